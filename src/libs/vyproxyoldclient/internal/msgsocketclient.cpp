#include "msgsocketclient.h"

#include <QDebug>

constexpr char MsgSocketClient::DefaultServerName[];

MsgSocketClient::MsgSocketClient(const QString &serverName)
    : m_serverName(serverName)
    , m_socket(new QLocalSocket())
{
    connect(m_socket, &QLocalSocket::readyRead, this, &MsgSocketClient::readyRead);
}

MsgSocketClient::~MsgSocketClient()
{
    disconnectFromServer();
    delete m_socket;
}

bool MsgSocketClient::connectServer()
{
    if (!m_socket)
        return false;
    // A socket whose peer went away stays open as a device; only a live connection
    // counts, or a lost one could never be made again.
    if (m_socket->state() == QLocalSocket::ConnectedState)
        return true;
    disconnectFromServer();
    // Bytes left from an earlier connection belong to a stream that has ended; kept,
    // they would be read as the head of the new one.
    m_buffer.clear();
    m_socket->connectToServer(m_serverName, QIODevice::ReadWrite);
    if (m_socket->waitForConnected(ConnectTimeoutMs)) {
        qDebug() << "connect server ok";
        return true;
    }
    qDebug() << "connect server error!" << m_socket->errorString();
    return false;
}

bool MsgSocketClient::disconnectFromServer()
{
    if (!m_socket || !m_socket->isOpen())
        return false;
    m_socket->disconnectFromServer();
    m_socket->abort();
    m_socket->close();
    if (m_socket->state() != QLocalSocket::ConnectedState)
        return true;
    return m_socket->waitForDisconnected(DisconnectTimeoutMs);
}

bool MsgSocketClient::SendData(const QByteArray &message)
{
    if (!m_socket || m_socket->state() != QLocalSocket::ConnectedState)
        return false;
    const quint32 length = quint32(message.size());
    QByteArray frame;
    frame.reserve(4 + message.size());
    for (int shift = 0; shift < 32; shift += 8)
        frame.append(char((length >> shift) & 0xFF));
    frame.append(message);
    return m_socket->write(frame) == frame.size();
}

void MsgSocketClient::readyRead()
{
    if (sender() != m_socket)
        return;
    m_buffer.append(m_socket->readAll());
    while (!m_buffer.isEmpty()) {
        if (m_buffer.size() < 4)
            return;
        const quint32 length = quint32(uchar(m_buffer.at(0))) | (quint32(uchar(m_buffer.at(1))) << 8)
                               | (quint32(uchar(m_buffer.at(2))) << 16)
                               | (quint32(uchar(m_buffer.at(3))) << 24);
        if (length > MaxMessageLength) {
            qWarning() << "MsgSocketClient: frame length" << length << "above"
                       << MaxMessageLength << ", connection dropped";
            m_buffer.clear();
            m_socket->abort();
            return;
        }
        if (quint64(m_buffer.size()) < 4 + quint64(length))
            return;
        const QByteArray message = m_buffer.mid(4, int(length));
        m_buffer.remove(0, 4 + int(length));
        emit receivedInfos(message);
    }
}
