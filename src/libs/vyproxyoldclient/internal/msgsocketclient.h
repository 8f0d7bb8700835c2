#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QString>

// The older client's local-socket transport. Every message travels as a frame: its
// length as 4 bytes, least significant first, then the bytes. Incoming frames are
// reassembled from the stream and emitted whole, without the length.
// Owns its socket. Lives on, and is used from, the thread that created it.
class MsgSocketClient : public QObject
{
    Q_OBJECT
public:
    static constexpr char DefaultServerName[] = "orinSver";
    // Longer frames do not occur; a larger length means the stream is out of step
    // (or hostile), so the connection is dropped instead of buffering without end.
    static constexpr quint32 MaxMessageLength = 16 * 1024 * 1024;
    static constexpr int ConnectTimeoutMs = 500;
    static constexpr int DisconnectTimeoutMs = 30000;

    explicit MsgSocketClient(const QString &serverName = QString::fromLatin1(DefaultServerName));
    ~MsgSocketClient() override;

    bool connectServer();
    bool disconnectFromServer();
    bool SendData(const QByteArray &message);
    void sendSpecialMessage(int, int) {}

    int bufferedBytes() const { return m_buffer.size(); }

signals:
    void receivedInfos(QByteArray infos);

public slots:
    void readyRead();

private:
    QString m_serverName;
    QLocalSocket *m_socket = nullptr;
    QByteArray m_buffer;
};
