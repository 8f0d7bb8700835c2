#include "scriptedhttpserver.h"

#include <QDateTime>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace LumeoTest {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Closes with RST instead of FIN.
void resetConnection(QTcpSocket *socket)
{
    const linger hard{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    socket->abort();
}

} // namespace

QByteArray ScriptedHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

ScriptedHttpServer::ScriptedHttpServer()
    : m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::onConnection);
}

ScriptedHttpServer::~ScriptedHttpServer() = default;

bool ScriptedHttpServer::listen()
{
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    return m_server->listen(QHostAddress(QHostAddress::LocalHost), 0);
}

quint16 ScriptedHttpServer::port() const { return m_server->serverPort(); }

void ScriptedHttpServer::setAnswer(const QByteArray &path, const Answer &answer) { m_answers.insert(path, answer); }

void ScriptedHttpServer::queueAnswer(const QByteArray &path, const Answer &answer) { m_queued[path].append(answer); }

QList<ScriptedHttpServer::Request> ScriptedHttpServer::requestsTo(const QByteArray &path) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.path == path)
            out.append(r);
    return out;
}

int ScriptedHttpServer::openConnections() const { return m_buffers.size(); }

void ScriptedHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ScriptedHttpServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    it->append(socket->readAll());
    const int headEnd = it->indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = it->left(headEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    if (it->size() - headEnd - 4 < length)
        return; // the body is still on its way
    request.body = it->mid(headEnd + 4, int(length));
    request.receivedAtMs = QDateTime::currentMSecsSinceEpoch() - m_startMs;
    it->clear();
    m_requests.append(request);
    answer(socket, request);
}

void ScriptedHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    Answer a;
    QByteArray key = request.path;
    if (m_queued.value(key).isEmpty() && !m_answers.contains(key) && key.contains('?'))
        key = key.left(key.indexOf('?'));
    QList<Answer> &queued = m_queued[key];
    if (!queued.isEmpty())
        a = queued.takeFirst();
    else if (m_answers.contains(key))
        a = m_answers.value(key);
    else
        a.status = 404;
    if (a.silent)
        return;
    QPointer<QTcpSocket> guard(socket);
    auto send = [guard, a]() {
        if (!guard)
            return;
        if (a.reset) {
            resetConnection(guard);
            return;
        }
        QByteArray response = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason(a.status) + "\r\n";
        response += "Content-Type: application/octet-stream\r\n";
        for (const auto &h : a.headers)
            response += h.first + ": " + h.second + "\r\n";
        if (a.chunkBytes > 0) {
            response += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
            for (int at = 0; at < a.body.size(); at += a.chunkBytes) {
                const QByteArray chunk = a.body.mid(at, a.chunkBytes);
                response += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            response += "0\r\n\r\n";
        } else {
            response += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
            response += "Connection: close\r\n\r\n";
            response += a.stallAfter >= 0 ? a.body.left(a.stallAfter) : a.body;
        }
        guard->write(response);
        if (a.stallAfter < 0)
            guard->disconnectFromHost();
    };
    if (a.delayMs > 0)
        QTimer::singleShot(a.delayMs, socket, send);
    else
        send();
}

} // namespace LumeoTest
