/*
 * Serves stored answers and takes posted backups over a plain TCP socket. start() binds the
 * listener and runs serve() on a thread of its own, which hands one accepted client at a time to
 * answer() and closes it afterwards. answer() collects the whole request before it looks at the
 * method and path. The setters and lastPost() may run on other threads, so they share the answers,
 * posts, callback and model id with answer() under m_lock. stop() ends the thread before the
 * listener is closed.
 */
#include "webservice.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devemu {

namespace {

constexpr std::size_t kMaxRequestBytes = 64u << 20; // a backup file is a few megabytes at most
constexpr int kIdleMs = 10000;                      // a client that stops sending is dropped

// The model id a label ends in ("YH3 V2.0 0x1234" -> "0x1234").
std::string modelIdOf(const std::string &label)
{
    // A label without a space is taken whole as the id.
    const std::size_t space = label.find_last_of(' ');
    return space == std::string::npos ? label : label.substr(space + 1);
}

// A backup names its model on its first line ("BACKUP <label>"); a file without that line
// is no backup this emulator made and is left to the restore's own handling.
bool backupFits(const std::string &body, const std::string &modelId)
{
    static const std::string head = "BACKUP ";
    // The marker is looked for in the whole body, not only at its start.
    const std::size_t at = body.find(head);
    if (at == std::string::npos)
        return true;
    // The label runs from behind the marker to the line end: "BACKUP YH3 V2.0 0x1234" gives
    // "0x1234" to compare. A marker line without an end counts as not fitting.
    const std::size_t end = body.find('\n', at);
    if (end == std::string::npos)
        return false;
    return modelIdOf(body.substr(at + head.size(), end - at - head.size())) == modelId;
}

// Repeats send() until all bytes are handed over, since one call may take only part of them.
// MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end the
// process.
bool sendAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

std::string reply(int status, const char *reason, const std::string &type, const std::string &body)
{
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// above 127 give where char is signed.
std::string lower(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

WebService::~WebService() { stop(); }

void WebService::setAnswer(const std::string &path, const std::string &body)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_answers[path] = body;
}

void WebService::setOnRestore(std::function<bool(const std::string &body)> restore)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_onRestore = std::move(restore);
}

void WebService::setModelLabel(const std::string &label)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_modelId = modelIdOf(label);
}

std::string WebService::lastPost(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_posts.find(path);
    return it == m_posts.end() ? std::string() : it->second;
}

bool WebService::start(const std::string &bindAddress, std::uint16_t port)
{
    // A second start() first ends the running service, so there is at most one listener and one
    // thread.
    stop();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, bindAddress.c_str(), &addr.sin_addr) != 1) {
        ::close(fd);
        m_error = "not an IPv4 address: " + bindAddress;
        return false;
    }
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0) {
        // The message is built before close(), which may change errno.
        m_error = "web service port " + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Reads back the bound address, so port() gives the real port when 0 was asked for.
    socklen_t length = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &length);
    m_port = ntohs(addr.sin_port);
    // Set only once everything has succeeded, and before the thread starts, because serve() polls
    // it and stop() takes a negative value as not running.
    m_listener = fd;
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void WebService::stop()
{
    if (m_listener < 0)
        return;
    // The flag goes up before shutdown() wakes the poll, so the loop sees it. The listener is
    // closed only after the join; otherwise serve() could poll a descriptor number already reused
    // for something else.
    m_stop = true;
    ::shutdown(m_listener, SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listener);
    m_listener = -1;
}

void WebService::serve()
{
    while (!m_stop) {
        pollfd p{m_listener, POLLIN, 0};
        // Waking every 200 ms bounds how long an idle loop takes to notice m_stop.
        const int ready = ::poll(&p, 1, 200);
        if (ready <= 0)
            continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        answer(client);
        ::close(client);
    }
}

void WebService::answer(int fd)
{
    std::string request;
    std::size_t headEnd = std::string::npos;
    std::size_t bodyLength = 0;
    char buffer[65536];
    for (;;) {
        // Complete once the head, its four-byte blank line and the body are there: a head of 100
        // bytes with a content length of 50 needs 154 bytes.
        if (headEnd != std::string::npos && request.size() >= headEnd + 4 + bodyLength)
            break;
        pollfd p{fd, POLLIN, 0};
        // The idle limit starts anew with each wait, so it bounds the pause between two pieces and
        // not the whole transfer.
        if (m_stop || ::poll(&p, 1, kIdleMs) <= 0)
            return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, std::size_t(n));
        if (request.size() > kMaxRequestBytes) {
            sendAll(fd, reply(413, "Payload Too Large", "text/plain", "too large"));
            return;
        }
        // The search ends with the first blank line found, so the length is read once. Header
        // names are case-insensitive, hence the lowered copy; 17 is the length of the searched
        // text including its leading line break. Without the header the body length stays 0.
        if (headEnd == std::string::npos && (headEnd = request.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = lower(request.substr(0, headEnd));
            const std::size_t at = head.find("\r\ncontent-length:");
            if (at != std::string::npos)
                bodyLength = std::strtoull(head.c_str() + at + 17, nullptr, 10);
        }
    }
    const std::size_t firstSpace = request.find(' ');
    // If the first search failed, npos + 1 wraps to 0 and this one fails as well, so both are
    // checked together below.
    const std::size_t secondSpace = request.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) {
        sendAll(fd, reply(400, "Bad Request", "text/plain", "bad request"));
        return;
    }
    const std::string method = request.substr(0, firstSpace);
    std::string path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // The query is cut off: "/getlogfile?x=1" looks up "/getlogfile". Without a question mark the
    // path stays whole.
    path = path.substr(0, path.find('?'));
    // Held until the reply is sent, including the restore callback. That callback must not call
    // the setters or lastPost(), as the mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_lock);
    if (method == "GET") {
        const auto it = m_answers.find(path);
        if (it == m_answers.end()) {
            sendAll(fd, reply(404, "Not Found", "text/plain", "not found"));
            return;
        }
        sendAll(fd, reply(200, "OK", "application/octet-stream", it->second));
        return;
    }
    if (method == "POST" && path == "/uploadBackup") {
        // Kept before the checks, so lastPost() also shows a body that was refused.
        m_posts[path] = request.substr(headEnd + 4, bodyLength);
        // No model id set means no model check. The check comes before the callback, which
        // therefore never sees another model's backup.
        if (!m_modelId.empty() && !backupFits(m_posts[path], m_modelId)) {
            sendAll(fd, reply(500, "Internal Server Error", "application/json", "{\"result\":2}"));
            return;
        }
        if (m_onRestore && !m_onRestore(m_posts[path])) {
            sendAll(fd, reply(500, "Internal Server Error", "application/json", "{\"result\":1}"));
            return;
        }
        sendAll(fd, reply(200, "OK", "application/json", "{\"result\":0}"));
        return;
    }
    sendAll(fd, reply(404, "Not Found", "text/plain", "not found"));
}

} // namespace devemu
