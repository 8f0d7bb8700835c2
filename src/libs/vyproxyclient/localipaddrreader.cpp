#include "localipaddrreader.h"

#include "vyproxytools.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>

#include <chrono>

LocalIpAddrReader::LocalIpAddrReader()
{
    init();
}

LocalIpAddrReader::~LocalIpAddrReader()
{
    uninit();
    m_thread.reset();
}

bool LocalIpAddrReader::init()
{
    if (m_thread)
        return true;
    m_thread = std::make_shared<std::thread>(&LocalIpAddrReader::getLocalIpSetThreadFun, this);
    qDebug() << "getLocalIpSetThreadFun start ...";
    return true;
}

void LocalIpAddrReader::uninit()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
    }
    if (m_thread) {
        qDebug("LocalIpAddrReader Thread runningStatus:%d ", m_thread->joinable() ? 1 : 0);
        if (m_thread->joinable())
            m_thread->join();
    }
    qInfo() << "LocalIpAddrReader unInit ok!\n";
}

void LocalIpAddrReader::doWork(std::set<std::string> &out)
{
    out.clear();
    const QList<QHostAddress> all = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : all) {
        if (address == QHostAddress(QHostAddress::LocalHost))
            continue;
        bool ok = false;
        const quint32 v4 = address.toIPv4Address(&ok);
        if (!ok || v4 == 0)
            continue;
        out.insert(QHostAddress(v4).toString().toUtf8().toStdString());
    }
    if (out.empty())
        out.insert(LOCAL_CLIENT_IP);
}

void LocalIpAddrReader::getLocalIpSetThreadFun()
{
    std::set<std::string> fresh;
    while (!m_stop) {
        doWork(fresh);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_addresses.swap(fresh);
        if (m_stop)
            break;
        m_wake.wait_for(lock, std::chrono::milliseconds(RefreshIntervalMs), [this] { return m_stop.load(); });
    }
}

void LocalIpAddrReader::getLocalIpList(std::set<std::string> &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    out = m_addresses;
    if (out.empty()) {
        out.insert(LOCAL_CLIENT_IP);
        qInfo() << " [LocalIpAddrReader] getLocalIpList empty! set default 127.0.0.1...";
    }
}

std::string LocalIpAddrReader::getAllLocalIpListLog()
{
    std::set<std::string> copy;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        copy = m_addresses;
    }
    std::string text = " LocalNetCardIpList's count: " + std::to_string(copy.size()) + ", has: ";
    for (const std::string &address : copy)
        text += address + "  ";
    qInfo() << text.c_str();
    return text;
}

bool LocalIpAddrReader::waitThreadStartSuccess(const std::string &desc, const std::atomic<bool> &flag,
                                               std::uint64_t limitMs)
{
    qDebug() << "wait thread(desc:" << desc.c_str() << " StartSuccess...";
    const std::int64_t start = VyProxyTools::getCurMillisecond();
    while (!flag) {
        if (std::uint64_t(VyProxyTools::getCurMillisecond() - start) > limitMs) {
            qCritical() << "warn,wait thread(desc:" << desc.c_str() << " Start:"
                        << (flag ? "true" : "false") << "... timeout ! timeout:" << limitMs;
            return flag;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    qDebug() << "thread(desc:" << desc.c_str() << " StartSuccess !";
    return true;
}

void LocalIpAddrReader::waitThreadExit(const std::string &desc, const std::atomic<bool> &flag,
                                       std::uint64_t limitMs)
{
    qDebug() << "wait thread(desc:" << desc.c_str() << "exit...";
    const std::int64_t start = VyProxyTools::getCurMillisecond();
    while (flag) {
        if (std::uint64_t(VyProxyTools::getCurMillisecond() - start) > limitMs) {
            qCritical() << "warn,wait thread(desc:" << desc.c_str() << "exit timeout ! timeout:" << limitMs;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    qInfo() << "thread(desc:" << desc.c_str() << "already exit!";
}
