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
    chain.context = context;
    chain.start = std::move(start);
    add(laneKey(device), std::move(chain));
}

void FileStoreLane::enqueue(TampInfo *token, QObject *context, std::function<void(TampInfo *)> start)
{
    if (!token)
        return;
    Chain chain;
    chain.context = context;
    chain.token = token;
    chain.tokenBound = true;
    chain.startWithToken = std::move(start);
    add(laneKey(token->m_devInfo), std::move(chain));
}

void FileStoreLane::add(const QString &key, Chain chain)
{
    Lane &lane = m_lanes[key];
    lane.waiting.append(std::move(chain));
    if (!lane.busy) {
        lane.busy = true;
        QMetaObject::invokeMethod(this, [this, key]() { startNext(key); }, Qt::QueuedConnection);
    }
}

void FileStoreLane::finish(const StateModel::DeviceBaseInfo &device)
{
    const QString key = laneKey(device);
    auto it = m_lanes.find(key);
    if (it == m_lanes.end() || !it->busy) {
        qDebug() << "FileStoreLane::finish no chain running for" << key;
        return;
    }
    if (it->waiting.isEmpty()) {
        it->busy = false;
        return;
    }
    // Stays busy: the next chain owns the lane from now on, even before it starts.
    QMetaObject::invokeMethod(this, [this, key]() { startNext(key); }, Qt::QueuedConnection);
}

void FileStoreLane::startNext(const QString &key)
{
    auto it = m_lanes.find(key);
    if (it == m_lanes.end())
        return;
    while (!it->waiting.isEmpty()) {
        Chain chain = it->waiting.takeFirst();
        // Skipped: its controller is gone, or its token was deleted while it waited.
        if (!chain.context || (chain.tokenBound && !chain.token))
            continue;
        run(key, std::move(chain));
        return;
    }
    it->busy = false;
}

void FileStoreLane::run(const QString &key, Chain chain)
{
    Q_UNUSED(key)
    if (chain.tokenBound) {
        TampInfo *token = chain.token.data();
        token->m_holdsFileStoreLane = true;
        chain.startWithToken(token);
    } else {
        chain.start();
    }
}

bool FileStoreLane::isBusy(const StateModel::DeviceBaseInfo &device) const
{
    const auto it = m_lanes.constFind(laneKey(device));
    return it != m_lanes.constEnd() && it->busy;
}

int FileStoreLane::queuedCount(const StateModel::DeviceBaseInfo &device) const
{
    const auto it = m_lanes.constFind(laneKey(device));
    return it == m_lanes.constEnd() ? 0 : it->waiting.size();
}
