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
//   quit                                         -> "bye", exit code 0
// The server is found by name, as the desktop program finds it.
#include "equipmentinfo.h"
#include "eventargs.h"
#include "packagerequestreaddata.h"
#include "packagerequestwritedata.h"
#include "zelservermessageproxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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
        // The completion comes once, on the relay client's thread or posted to this
        // one; the package goes on this thread afterwards.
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
        const bool sent = read ? m_proxy->SendRequestReadData(static_cast<PackageRequestReadData *>(package))
                               : m_proxy->SendRequestWriteData(static_cast<PackageRequestWriteData *>(package));
        if (!ok || !sent)
            std::fprintf(stderr, "request %s not sent\n", qPrintable(tag));
    }

    std::shared_ptr<ZelServerMessageProxy> m_proxy;
    std::atomic<int> m_completeAll{0};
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
