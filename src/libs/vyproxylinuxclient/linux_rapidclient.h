#pragma once

#include "vyproxylinuxclient_global.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <atomic>

namespace VYPROXY_LINUX_CLIENT {

// The transport of the direct-link client: carries whole device frames to and from a
// local device service. This build has no message bus behind it: Initialize reports a
// failed bus start, connectServer succeeds without connecting, and every SendData
// fails, so nothing is ever received. The operations are virtual so that another
// carrier (or a test's) can take its place.
// Lives on the thread that created it; SendData is called from the client's send
// thread.
class VYPROXYLINUXCLIENT_EXPORT Linux_RapidClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxLoggedBytes = 512;

    Linux_RapidClient();
    ~Linux_RapidClient() override;

    virtual bool Initialize();
    virtual bool CreateThread();
    virtual bool connectServer();
    virtual bool reconnectServer();
    virtual bool disconnectFromServer();
    virtual bool isConnectedServer();
    // True only when the whole frame was handed over.
    virtual bool SendData(QByteArray frame, int pId);
    int AddMessage(const char *buf, int len);
    static int ReceiveThreadProc(void *client);
    int ReceiveMsg();
    // Writes each byte as two upper-case hex digits and a space, then a zero byte;
    // returns 3 * len, or 0 (and an empty text) when out has no room for it all.
    static int Bytes2String(const char *data, int len, char *out, int outLen);

signals:
    void receivedInfos(QByteArray infos);
    void signal_socketStateChanged(QTcpSocket::SocketState socketState);
    void signal_receivedDispatchMsg(QString strDispatchName);

protected:
    static QString hexOf(const QByteArray &bytes);

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_connected{false};
};

} // namespace VYPROXY_LINUX_CLIENT
