#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <utility>

class QTcpServer;
class QTcpSocket;

namespace LumeoTest {

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port that answers each path
// as a test scripts it and records every request whole. One request per connection
// (the answer closes it). Lives in the thread that creates it; its sockets run on that
// thread's event loop, so tests wait with waitUntil.
class ScriptedHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        Answer(int status = 200, QByteArray body = {}, int delayMs = 0, bool reset = false, bool silent = false)
            : status(status), body(std::move(body)), delayMs(delayMs), reset(reset), silent(silent)
        {
        }
        int status = 200;
        QByteArray body;
        int delayMs = 0;      // before the answer is written
        bool reset = false;   // the connection is reset instead of answered
        bool silent = false;  // never answered (the client's time-out ends it)
        QList<QPair<QByteArray, QByteArray>> headers; // extra headers ("Location" of a redirect)
        int chunkBytes = 0;   // > 0: the body goes in chunked transfer encoding, chunks of this size
        int stallAfter = -1;  // >= 0: only this many body bytes are sent, then the connection stays open
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers; // in the order received
        QByteArray body;
        qint64 receivedAtMs = 0; // since the server started
        QByteArray header(const QByteArray &name) const;
    };

    ScriptedHttpServer();
    ~ScriptedHttpServer() override;

    bool listen();
    quint16 port() const;

    // The answer of every request to this path ("/getlogfile"); unknown paths get 404. A
    // path scripted without a query also answers requests that carry one.
    void setAnswer(const QByteArray &path, const Answer &answer);
    // Answers for the next requests to this path, taken in order before the standing one.
    void queueAnswer(const QByteArray &path, const Answer &answer);

    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsTo(const QByteArray &path) const;
    int openConnections() const;

private:
    void onConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer *m_server = nullptr;
    QMap<QByteArray, Answer> m_answers;
    QMap<QByteArray, QList<Answer>> m_queued;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    qint64 m_startMs = 0;
};

} // namespace LumeoTest
