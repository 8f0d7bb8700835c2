#include "filestorelane.h"

#include "tampinfo.h"

#include <inputinfo.h>

#include <QDebug>
#include <QMetaObject>

FileStoreLane *FileStoreLane::instance()
{
    static FileStoreLane *lane = new FileStoreLane; // lives as long as the process
    return lane;
}

FileStoreLane::FileStoreLane() = default;

QString FileStoreLane::laneKey(const StateModel::DeviceBaseInfo &device)
{
    return device.getCommPortName() + QLatin1Char('#') + QString::number(int(device.getConnectID()));
}

void FileStoreLane::enqueue(const StateModel::DeviceBaseInfo &device, QObject *context,
                            std::function<void()> start)
{
    Chain chain;
    chain.keys = QStringList{laneKey(device)};
    chain.context = context;
    chain.start = std::move(start);
    add(std::move(chain));
}

void FileStoreLane::enqueue(TampInfo *token, QObject *context, std::function<void(TampInfo *)> start)
{
    if (!token)
        return;
    enqueue(token, {token->m_devInfo}, context, std::move(start));
}

void FileStoreLane::enqueue(TampInfo *token, const QList<StateModel::DeviceBaseInfo> &devices, QObject *context,
                            std::function<void(TampInfo *)> start)
{
    if (!token)
        return;
    Chain chain;
    chain.keys.append(laneKey(token->m_devInfo));
    for (const StateModel::DeviceBaseInfo &device : devices) {
        const QString key = laneKey(device);
        if (!chain.keys.contains(key))
            chain.keys.append(key);
    }
    chain.context = context;
    chain.token = token;
    chain.tokenBound = true;
    chain.startWithToken = std::move(start);
    add(std::move(chain));
}

void FileStoreLane::add(Chain chain)
{
    const quint64 id = m_nextId++;
    for (const QString &key : qAsConst(chain.keys))
        m_lanes[key].waiting.append(id);
    m_chains.insert(id, std::move(chain));
    postStart();
}

void FileStoreLane::postStart()
{
    if (m_startPosted)
        return;
    m_startPosted = true;
    QMetaObject::invokeMethod(this, [this]() {
        m_startPosted = false;
        startReady();
    }, Qt::QueuedConnection);
}

void FileStoreLane::finish(const StateModel::DeviceBaseInfo &device)
{
    const QString key = laneKey(device);
    const auto it = m_lanes.constFind(key);
    if (it == m_lanes.constEnd() || !it->holder) {
        qDebug() << "FileStoreLane::finish no chain running for" << key;
        return;
    }
    release(it->holder);
    postStart();
}

void FileStoreLane::release(quint64 id)
{
    const auto chain = m_chains.find(id);
    if (chain == m_chains.end())
        return;
    for (const QString &key : qAsConst(chain->keys)) {
        Lane &lane = m_lanes[key];
        if (lane.holder == id)
            lane.holder = 0;
        lane.waiting.removeAll(id);
    }
    m_chains.erase(chain);
}

void FileStoreLane::startReady()
{
    // Skipped first: chains whose controller is gone or whose token was deleted while
    // they waited.
    for (const quint64 id : m_chains.keys()) {
        const Chain &chain = m_chains[id];
        if (!chain.running && (!chain.context || (chain.tokenBound && !chain.token)))
            release(id);
    }
    // Then every chain at the head of all its lanes, oldest first. A start may queue
    // or end chains; those changes are seen by the next pass.
    for (const quint64 id : m_chains.keys()) {
        const auto it = m_chains.find(id);
        if (it == m_chains.end() || it->running)
            continue;
        bool ready = true;
        for (const QString &key : qAsConst(it->keys)) {
            const Lane &lane = m_lanes[key];
            ready = ready && !lane.holder && !lane.waiting.isEmpty() && lane.waiting.first() == id;
        }
        if (!ready)
            continue;
        for (const QString &key : qAsConst(it->keys)) {
            Lane &lane = m_lanes[key];
            lane.waiting.removeFirst();
            lane.holder = id;
        }
        it->running = true;
        if (it->tokenBound) {
            TampInfo *token = it->token.data();
            auto start = it->startWithToken;
            token->m_holdsFileStoreLane = true;
            start(token);
        } else {
            auto start = it->start;
            start();
        }
    }
}

bool FileStoreLane::isBusy(const StateModel::DeviceBaseInfo &device) const
{
    const auto it = m_lanes.constFind(laneKey(device));
    return it != m_lanes.constEnd() && (it->holder || !it->waiting.isEmpty());
}

int FileStoreLane::queuedCount(const StateModel::DeviceBaseInfo &device) const
{
    const auto it = m_lanes.constFind(laneKey(device));
    return it == m_lanes.constEnd() ? 0 : it->waiting.size();
}
