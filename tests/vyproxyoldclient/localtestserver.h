#pragma once

#include "qtwait.h"

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

namespace OldClientTest {

using LumeoTest::waitUntil;

inline QByteArray frameOf(const QByteArray &message)
{
    const quint32 n = quint32(message.size());
    QByteArray frame;
    for (int shift = 0; shift < 32; shift += 8)
        frame.append(char((n >> shift) & 0xFF));
    return frame + message;
}

// A local server in a private folder standing in for the older client's server: it
// records every whole message it receives and lets the test answer. Lives on the
// test's thread.
class LocalTestServer : public QObject
{
public:
    LocalTestServer()
    {
        m_name = m_dir.filePath(QStringLiteral("orinSver"));
        m_server.listen(m_name);
        QObject::connect(&m_server, &QLocalServer::newConnection, this, [this]() {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                ++m_connections;
                m_socket = socket;
                QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
                    m_input.append(socket->readAll());
                    splitInput();
                });
            }
        });
    }

    QString name() const { return m_name; }
    bool listening() const { return m_server.isListening(); }
    int connections() const { return m_connections; }
    QList<QByteArray> messages() const { return m_messages; }
    QByteArray rawInput() const { return m_rawInput; }

    // Called for every whole message received (its type byte first).
    void setResponder(std::function<void(const QByteArray &)> responder)
    {
        m_responder = std::move(responder);
    }

    bool waitForConnection(int timeoutMs = 5000)
    {
        return waitUntil([this]() { return m_socket != nullptr; }, timeoutMs);
    }

    void writeRaw(const QByteArray &bytes)
    {
        if (!m_socket)
            return;
        m_socket->write(bytes);
        m_socket->flush();
    }

    // One message of the given type byte and Latin-1 text.
    void send(int type, const QString &text)
    {
        writeRaw(frameOf(QByteArray(1, char(type)) + text.toLatin1()));
    }

    void closeClient()
    {
        if (m_socket) {
            m_socket->disconnectFromServer();
            m_socket = nullptr;
        }
    }

private:
    void splitInput()
    {
        m_rawInput = m_input;
        while (m_input.size() >= 4) {
            const quint32 n = quint32(uchar(m_input[0])) | quint32(uchar(m_input[1])) << 8
                              | quint32(uchar(m_input[2])) << 16 | quint32(uchar(m_input[3])) << 24;
            if (quint32(m_input.size()) < 4 + n)
                return;
            const QByteArray message = m_input.mid(4, int(n));
            m_input.remove(0, 4 + int(n));
            m_messages << message;
            if (m_responder)
                m_responder(message);
        }
    }

    QTemporaryDir m_dir;
    QString m_name;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_socket;
    int m_connections = 0;
    QByteArray m_input;
    QByteArray m_rawInput;
    QList<QByteArray> m_messages;
    std::function<void(const QByteArray &)> m_responder;
};

} // namespace OldClientTest
