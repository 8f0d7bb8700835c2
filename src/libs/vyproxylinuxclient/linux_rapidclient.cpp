/*
 * Stands in the place of a device transport: sends are logged and reported as failed, and bytes
 * given to AddMessage are copied into a frame and emitted as receivedInfos. Two atomic flags carry
 * the state between threads, one for the connection and one that ends ReceiveMsg's loop.
 */
#include "linux_rapidclient.h"

#include <QDebug>

#include <vector>

namespace VYPROXY_LINUX_CLIENT {

Linux_RapidClient::Linux_RapidClient() = default;

Linux_RapidClient::~Linux_RapidClient()
{
    m_stop.store(true);
}

QString Linux_RapidClient::hexOf(const QByteArray &bytes)
{
    const QByteArray shown = bytes.left(MaxLoggedBytes);
    // Each byte takes three characters and the text one closing zero, so the longest dump, 512
    // bytes, needs 1537.
    std::vector<char> text(size_t(shown.size()) * 3 + 1);
    Bytes2String(shown.constData(), shown.size(), text.data(), int(text.size()));
    return QString::fromLatin1(text.data());
}

bool Linux_RapidClient::Initialize()
{
    qWarning("ZOBUS Init failed(%d)!", -1);
    return false;
}

bool Linux_RapidClient::CreateThread()
{
    return false;
}

bool Linux_RapidClient::connectServer()
{
    qDebug() << "Linux_RapidClient::connectServer";
    m_connected.store(true);
    qDebug() << "Linux_RapidClient::connectServer success";
    return true;
}

bool Linux_RapidClient::reconnectServer()
{
    return true;
}

bool Linux_RapidClient::disconnectFromServer()
{
    return true;
}

bool Linux_RapidClient::isConnectedServer()
{
    return m_connected.load();
}

bool Linux_RapidClient::SendData(QByteArray frame, int)
{
    qDebug().noquote() << "========Send Data========= \n data is: " << hexOf(frame);
    m_connected.store(true);
    qWarning() << "ZOBUS Send Failed!";
    return false;
}

int Linux_RapidClient::AddMessage(const char *buf, int len)
{
    qDebug() << "========Receive Data=========";
    if (buf && len > 0) {
        // The frame is a deep copy, so the caller may reuse buf once this returns.
        const QByteArray frame(buf, len);
        qDebug().noquote() << "receive data is: " << hexOf(frame);
        emit receivedInfos(frame);
    } else {
        qDebug() << "========Receive Data empty=========";
    }
    return 0;
}

int Linux_RapidClient::ReceiveThreadProc(void *client)
{
    qDebug() << "Enter ReceiveThreadProc";
    if (client)
        static_cast<Linux_RapidClient *>(client)->ReceiveMsg();
    return 0;
}

int Linux_RapidClient::ReceiveMsg()
{
    qDebug() << "Enter ReceiveMsg";
    while (!m_stop.load()) {
        qDebug() << "Enter zobus_loop_wait";
        qDebug() << "Exit zobus_loop_wait";
    }
    qDebug() << "Exit ReceiveMsg";
    return 0;
}

int Linux_RapidClient::Bytes2String(const char *data, int len, char *out, int outLen)
{
    static const char digits[] = "0123456789ABCDEF";
    // The product is taken in 64 bits because len * 3 could overflow an int. Two bytes need outLen
    // of at least 7: 0x0A 0xFF becomes "0A FF " plus the zero, and 6 is returned.
    if (!data || !out || len <= 0 || qint64(outLen) < qint64(len) * 3 + 1) {
        if (out && outLen > 0)
            out[0] = '\0';
        return 0;
    }
    for (int i = 0; i < len; ++i) {
        // Made unsigned first; a negative char shifted right would index before the digit table.
        const uchar b = uchar(data[i]);
        out[3 * i] = digits[b >> 4];
        out[3 * i + 1] = digits[b & 0x0F];
        out[3 * i + 2] = ' ';
    }
    out[3 * len] = '\0';
    return 3 * len;
}

} // namespace VYPROXY_LINUX_CLIENT
