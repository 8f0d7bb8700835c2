// A desktop client of the server in a process of its own: the real relay client,
// driven by one command per line on standard input, answering one line per result on
// standard output.
//
//   lumeo-relayclient --port <server port>
//   connect <server bundle>                      -> "connected 1|0"
//   devices                                      -> "devices <key>,<key>,..."
//   read <tag> <key> <hex address> <length> <timeout ms>
//   write <tag> <key> <hex address> <hex data> <timeout ms>
//                                                -> "done <tag> <comm> <package> <ack> <hex data>"
//   burst <tag> <count> <in flight> <timeout ms> <hex address> <key>=<hex data>,...
//                                                -> "burst <tag> <ended> <failed> <us> <us in send calls>"
//       reads `count` packages round robin over the keys, at most `in flight` open at
//       once; a read fails unless it ends well with the data given for its key
//   special <tag> start|end <key> <end timeout ms>
//                                                -> "done <tag> <comm> <package> <ack> <hex data>"
//   exclusive <tag> <key> 1|0                    -> "exclusive <tag> <0 taken or given back|1 refused>"
//   logout                                       -> "loggedout 1|0"
//   quit                                         -> "bye", exit code 0
// The server is found by name, as the desktop program finds it.
#include "equipmentinfo.h"
#include "eventargs.h"
#include "packagerequestreaddata.h"
#include "packagerequestwritedata.h"
#include "specialpackagerequest.h"
#include "zelservermessageproxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::mutex g_outputMutex;

void say(const QString &line)
{
    std::lock_guard<std::mutex> lock(g_outputMutex);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class Driver
{
public:
    explicit Driver(std::uint16_t port)
        : m_proxy(std::make_shared<ZelServerMessageProxy>())
    {
        m_proxy->setServerPort(port);
        m_proxy->setCallbackListenAddress("127.0.0.1");
        m_proxy->setCallTimeout(5000);
        m_proxy->setLoginWaitTimeout(10000);
        m_proxy->setStartLimit(10000);
        m_proxy->initHandle();
        QObject::connect(
            m_proxy.get(), &IZelServerBaseProxy::CompleteConnectAllController, m_proxy.get(),
            [this](void *, EventArgs) { ++m_completeAll; }, Qt::DirectConnection);
        // One exclusive request is answered at a time, in the order they were made.
        QObject::connect(
            m_proxy.get(), &IZelServerBaseProxy::signal_makeDeviceExclusive, m_proxy.get(),
            [this](void *, bool refused) {
                QString tag;
                {
                    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
                    if (m_exclusiveTags.empty())
                        return;
                    tag = m_exclusiveTags.front();
                    m_exclusiveTags.erase(m_exclusiveTags.begin());
                }
                say(QStringLiteral("exclusive %1 %2").arg(tag).arg(refused ? 1 : 0));
            },
            Qt::DirectConnection);
    }

    ~Driver() { m_proxy->UnRegister(); }

    void run(const QString &line)
    {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            return;
        const QString command = words[0];
        if (command == QLatin1String("connect") && words.size() == 2)
            say(QStringLiteral("connected %1").arg(connect(words[1]) ? 1 : 0));
        else if (command == QLatin1String("devices"))
            say(QStringLiteral("devices ") + QStringList(m_proxy->equipmentTable().keys()).join(QLatin1Char(',')));
        else if ((command == QLatin1String("read") || command == QLatin1String("write")) && words.size() == 6)
            send(command == QLatin1String("read"), words);
        else if (command == QLatin1String("burst") && words.size() == 7)
            burst(words);
        else if (command == QLatin1String("special") && words.size() == 5)
            special(words);
        else if (command == QLatin1String("exclusive") && words.size() == 4)
            exclusive(words);
        else if (command == QLatin1String("logout"))
            say(QStringLiteral("loggedout %1").arg(m_proxy->UnRegister() ? 1 : 0));
        else if (command == QLatin1String("quit"))
            QCoreApplication::quit();
        else
            say(QStringLiteral("error unknown command: ") + line);
    }

private:
    bool connect(const QString &serverApp)
    {
        QString version;
        if (!m_proxy->startServer(serverApp) || !m_proxy->Register(QString(), &version, QStringLiteral("second")))
            return false;
        const int before = m_completeAll;
        if (!m_proxy->ConnectController())
            return false;
        QElapsedTimer timer;
        timer.start();
        while (m_completeAll == before && timer.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        return m_completeAll > before;
    }

    void send(bool read, const QStringList &words)
    {
        const QString tag = words[1];
        bool ok = false;
        const quint32 address = words[3].toUInt(&ok, 16);
        PackageBase *package = nullptr;
        if (read) {
            auto *p = new PackageRequestReadData();
            p->setReplyDataLength(words[4].toInt());
            package = p;
        } else {
            auto *p = new PackageRequestWriteData();
            const QByteArray data = QByteArray::fromHex(words[4].toLatin1());
            p->setReadWriteCode(OrinEnum::ReadWriteCode::write);
            p->setPackageDataLength(data.size());
            p->setData(data);
            package = p;
        }
        package->setSerialNum(PackageBase::makeSerialNum());
        package->setDeviceKey(words[2]);
        package->setHighAddr(ushort(address >> 16));
        package->setLowAddr(ushort(address & 0xFFFF));
        package->setTimeout(words[5].toInt());
        reportCompletion(tag, package);
        const bool sent = read ? m_proxy->SendRequestReadData(static_cast<PackageRequestReadData *>(package))
                               : m_proxy->SendRequestWriteData(static_cast<PackageRequestWriteData *>(package));
        if (!ok || !sent)
            std::fprintf(stderr, "request %s not sent\n", qPrintable(tag));
    }

    // The completion comes once, on the relay client's thread or posted to this one; the
    // package goes on this thread afterwards.
    static void reportCompletion(const QString &tag, PackageBase *package)
    {
        QObject::connect(
            package, &PackageBase::CompleteRequestEvent, package,
            [tag](void *, PackageBase *p) {
                say(QStringLiteral("done %1 %2 %3 %4 %5")
                        .arg(tag)
                        .arg(int(p->getCommResult()))
                        .arg(int(p->getPackResult()))
                        .arg(p->getAckCode())
                        .arg(QString::fromLatin1(p->data().toHex())));
                p->deleteLater();
            },
            Qt::DirectConnection);
    }

    void special(const QStringList &words)
    {
        const QString tag = words[1];
        const bool start = words[2] == QLatin1String("start");
        auto *package = new SpecialPackageRequest(1, words[4].toInt(), words[3]);
        package->setSerialNum(PackageBase::makeSerialNum());
        reportCompletion(tag, package);
        int result = 0;
        const bool sent = start ? m_proxy->SendStartRequestSpecialPacke(package, &result)
                                : m_proxy->SendEndRequestSpecialPacke(package, &result);
        if (!sent)
            std::fprintf(stderr, "special request %s not sent\n", qPrintable(tag));
    }

    void exclusive(const QStringList &words)
    {
        {
            std::lock_guard<std::mutex> lock(m_exclusiveMutex);
            m_exclusiveTags.push_back(words[1]);
        }
        bool take = words[3] == QLatin1String("1");
        if (!m_proxy->makeDeviceExclusive(words[2], 3000, take))
            std::fprintf(stderr, "exclusive request %s not sent\n", qPrintable(words[1]));
    }

    // Blocks the main thread for the whole burst: completions arrive on the relay
    // client's reply thread and are counted there.
    void burst(const QStringList &words)
    {
        const QString tag = words[1];
        const quint64 count = words[2].toULongLong();
        const quint64 inFlight = std::max<quint64>(1, words[3].toULongLong());
        const int timeoutMs = words[4].toInt();
        const quint32 address = words[5].toUInt(nullptr, 16);
        QStringList keys;
        QList<QByteArray> expected;
        for (const QString &entry : words[6].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int equals = entry.indexOf(QLatin1Char('='));
            keys << entry.left(equals);
            expected << QByteArray::fromHex(entry.mid(equals + 1).toLatin1());
        }
        if (keys.isEmpty()) {
            say(QStringLiteral("error burst without keys"));
            return;
        }
        // Shared with the completion slots: a package still open when the burst gives up
        // may be completed later.
        struct Tally
        {
            std::mutex mutex;
            std::condition_variable changed;
            quint64 ended = 0;
            quint64 failed = 0;
        };
        const auto tally = std::make_shared<Tally>();
        std::vector<std::unique_ptr<PackageRequestReadData>> packages;
        packages.reserve(count);
        double sendSeconds = 0;
        const auto wait = std::chrono::milliseconds(timeoutMs + 10000);
        const auto start = std::chrono::steady_clock::now();
        bool stalled = false;
        for (quint64 sent = 0; sent < count && !stalled;) {
            {
                std::unique_lock<std::mutex> lock(tally->mutex);
                if (sent - tally->ended >= inFlight) {
                    stalled = !tally->changed.wait_for(lock, wait, [&] { return sent - tally->ended < inFlight; });
                    continue;
                }
            }
            const int k = int(sent % quint64(keys.size()));
            auto *read = new PackageRequestReadData();
            packages.emplace_back(read);
            read->setSerialNum(PackageBase::makeSerialNum());
            read->setDeviceKey(keys[k]);
            read->setHighAddr(ushort(address >> 16));
            read->setLowAddr(ushort(address & 0xFFFF));
            read->setReplyDataLength(expected[k].size());
            read->setTimeout(timeoutMs);
            const QByteArray want = expected[k];
            QObject::connect(
                read, &PackageBase::CompleteRequestEvent, read,
                [tally, want](void *, PackageBase *p) {
                    const bool ok = p->getCommResult() == OrinEnum::CommResults::ok
                                    && p->getPackResult() == OrinEnum::PackageResults::ok && p->data() == want;
                    std::lock_guard<std::mutex> lock(tally->mutex);
                    ++tally->ended;
                    if (!ok)
                        ++tally->failed;
                    tally->changed.notify_all();
                },
                Qt::DirectConnection);
            const auto before = std::chrono::steady_clock::now();
            m_proxy->SendRequestReadData(read);
            sendSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
            ++sent;
        }
        std::unique_lock<std::mutex> lock(tally->mutex);
        const bool all = tally->changed.wait_for(lock, wait, [&] { return tally->ended >= count; });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        say(QStringLiteral("burst %1 %2 %3 %4 %5")
                .arg(tag)
                .arg(tally->ended)
                .arg(tally->failed + (count - tally->ended))
                .arg(qint64(seconds * 1e6))
                .arg(qint64(sendSeconds * 1e6)));
        lock.unlock();
        // Packages still open may yet be completed by the relay client: they are left.
        if (!all) {
            for (auto &package : packages)
                package.release();
        }
    }

    std::shared_ptr<ZelServerMessageProxy> m_proxy;
    std::atomic<int> m_completeAll{0};
    std::mutex m_exclusiveMutex;
    std::vector<QString> m_exclusiveTags;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--port"));
    const std::uint16_t port = at > 0 && at + 1 < args.size() ? std::uint16_t(args[at + 1].toUInt()) : 0;
    if (port == 0) {
        std::fprintf(stderr, "usage: lumeo-relayclient --port <server port>\n");
        return 2;
    }
    auto driver = std::make_unique<Driver>(port);
    // Standard input is read on a thread of its own; each line runs on the main thread.
    std::thread reader([&app, &driver] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString text = QString::fromStdString(line);
            QMetaObject::invokeMethod(&app, [&driver, text] { driver->run(text); }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    reader.detach(); // blocked in a read of standard input until the process ends
    const int code = app.exec();
    driver.reset();
    say(QStringLiteral("bye"));
    return code;
}
