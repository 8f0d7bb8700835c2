/*
 * Runs an emulated device on up to three links, TCP, a pseudo-terminal and UDP discovery, each
 * served by its own thread. The TCP and terminal threads collect bytes into frames, give requests
 * to one shared request engine and carry out the reply plan it returns, with its delays and forced
 * closes. The public calls start links, inspect or change the engine under one mutex and wait on a
 * condition variable for what the threads record. A second mutex guards the list of TCP sessions.
 * Stopping joins the threads before it closes the descriptors they use.
 */
#include "emulateddevice.h"

#include "internal/ptyspeed.h"
#include "internal/requestengine.h"
#include "filestore.h"
#include "functionfileport.h"
#include "streamport.h"
#include "internal/session.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace devemu {

using internal::ReplyPlan;
using internal::Session;

namespace {
// Longest an idle link thread stays in poll, and so the delay before it notices stop() or a close
// request.
constexpr int kPollIntervalMs = 50;
constexpr std::size_t kReadChunk = 65536;
constexpr char kDiscoveryRequest[] = "rqKemTa:";
constexpr std::size_t kDiscoveryDatagramLimit = 2048;

bool isHeadAt(const Bytes &b, std::size_t i)
{
    return i + 1 < b.size()
        && ((b[i] == frame::kRequestHead0 && b[i + 1] == frame::kRequestHead1)
            || (b[i] == frame::kReplyHead0 && b[i + 1] == frame::kReplyHead1));
}

bool makeAddress(const std::string &host, std::uint16_t port, sockaddr_in &out)
{
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    return ::inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1;
}

// The state file: a first line, then one line a memory page or a stream port's blob,
// numbers in decimal, bytes in hex:
//   mem DEST TYPE PORT CARD ADDRESS HEX
//   blob SELECTOR-REGISTER DEST TYPE PORT CARD SELECTOR-HEX BLOB-HEX
constexpr char kStateHead[] = "lumeo-devemu-state 1";

std::string hexOf(const Bytes &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Takes both letter cases and an even number of digits: a7 gives 10 * 16 + 7 = 167. Empty text
// succeeds with no bytes, and after a failure out may hold the bytes read so far.
bool bytesOf(const std::string &hex, Bytes &out)
{
    if (hex.size() % 2 != 0)
        return false;
    out.clear();
    out.reserve(hex.size() / 2);
    auto nibble = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(std::uint8_t(hi * 16 + lo));
    }
    return true;
}

// "-" stands for no bytes, so that every field of a line has a word.
std::string field(const Bytes &bytes)
{
    return bytes.empty() ? std::string("-") : hexOf(bytes);
}

// An empty word is refused here although bytesOf would accept it, since it means that the line
// lacks a field.
bool fieldBytes(const std::string &word, Bytes &out)
{
    if (word == "-") {
        out.clear();
        return true;
    }
    return !word.empty() && bytesOf(word, out);
}

std::string spaceText(const RegisterSpace &s)
{
    return std::to_string(s.destination) + ' ' + std::to_string(s.deviceType) + ' ' + std::to_string(s.port) + ' '
           + std::to_string(s.card);
}

bool readSpace(std::istream &in, RegisterSpace &s)
{
    // Read as unsigned first: >> into a std::uint8_t would take one character, so 7 would become
    // 55, and a value like 256 has to be refused before the cast turns it into 0.
    unsigned destination = 0, type = 0, port = 0, card = 0;
    if (!(in >> destination >> type >> port >> card) || destination > 0xFF || type > 0xFF || port > 0xFF || card > 0xFFFF)
        return false;
    s = RegisterSpace{std::uint8_t(destination), std::uint8_t(type), std::uint8_t(port), std::uint16_t(card)};
    return true;
}

std::string errnoText(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}
} // namespace

// State shared by the link threads and the public calls. mutex guards the engine, the counters and
// the error text, sessionMutex the list of TCP sessions and the accepted count. Descriptors and
// the terminal session are set before their thread starts, so the threads read them without a
// lock.
class EmulatedDevice::Private
{
public:
    explicit Private(const DeviceConfig &c)
        : config(c)
        , engine(c)
    {
        if (config.cascadeCount == 0)
            config.cascadeCount = 1;
    }

    void setError(std::string text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        error = std::move(text);
    }

    // Waits, but gives way at once to stop().
    bool sleepFor(int ms)
    {
        std::unique_lock<std::mutex> lock(sleepMutex);
        sleepCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping.load(); });
        return !stopping.load();
    }

    void processInput(Session &s, const std::uint8_t *data, std::size_t size);
    void execute(Session &s, const ReplyPlan &plan);
    void tcpLoop();
    void ptyLoop();
    void discoveryLoop();
    void removePtyLink();
    void dropConnections(bool reset);

    DeviceConfig config;

    mutable std::mutex mutex; // engine, counters, error
    mutable std::condition_variable changed;
    internal::RequestEngine engine;
    std::size_t badChecksums = 0;
    std::size_t strayBytes = 0;
    std::size_t discoveryRequests = 0;
    std::string error;

    // Set once by stop() and not cleared again, so a stopped device cannot start a link.
    std::atomic<bool> stopping{false};
    std::mutex sleepMutex;
    std::condition_variable sleepCv;

    int listenFd = -1;
    std::atomic<std::uint16_t> tcpPort{0};
    std::thread tcpThread;
    // waitForConnections locks this one while it holds mutex. Code that holds sessionMutex must
    // therefore not lock mutex, or two threads could wait for each other.
    mutable std::mutex sessionMutex;
    std::vector<std::shared_ptr<Session>> tcpSessions;
    std::size_t accepted = 0;

    std::shared_ptr<Session> pty;
    int ptySlaveFd = -1;
    std::string ptyPath;
    std::string ptyLink;
    std::atomic<std::uint32_t> requiredBaud{0};
    std::thread ptyThread;

    int udpFd = -1;
    std::atomic<std::uint16_t> discoveryPort{0};
    std::thread discoveryThread;
};

// Takes bytes in whatever pieces they arrive and works off the frames that are complete. The
// receive buffer belongs to the session, so half a frame waits there for the next read. A turn of
// the loop drops noise, checks size and checksum, then records an acknowledgement or answers a
// request; the loop ends when more bytes are needed or a reply plan has closed the session.
void EmulatedDevice::Private::processInput(Session &s, const std::uint8_t *data, std::size_t size)
{
    Bytes &buf = s.receiveBuffer;
    buf.insert(buf.end(), data, data + size);
    while (s.isOpen()) {
        std::size_t head = 0;
        while (head < buf.size() && !isHeadAt(buf, head))
            ++head;
        // A last lone 55 or AA may be the first half of a head.
        if (head == buf.size() && head > 0
            && (buf.back() == frame::kRequestHead0 || buf.back() == frame::kReplyHead0))
            --head;
        // From 00 11 55 the scan runs to 3 and steps back to 2: two bytes count as stray and the
        // 55 waits for the AA that may follow.
        if (head > 0) {
            std::lock_guard<std::mutex> lock(mutex);
            strayBytes += head;
            buf.erase(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(head));
        }
        const auto expected = frame::expectedSize(buf.data(), buf.size());
        if (!expected || buf.size() < *expected)
            return;
        if (!frame::checksumOk(buf.data(), *expected)) {
            // Skip the head and look for the next one, as a device resynchronises.
            std::lock_guard<std::mutex> lock(mutex);
            ++badChecksums;
            strayBytes += 1;
            // One byte goes, not the announced size, since a wrong length could swallow good
            // frames behind it. What follows counts as stray as far as the next scan passes over
            // it.
            buf.erase(buf.begin());
            continue;
        }
        Bytes f(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(*expected));
        buf.erase(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(*expected));
        // A frame with a reply head answers a report pushed by the device, so it is recorded and
        // gets no reply.
        if (f[0] == frame::kReplyHead0) {
            std::lock_guard<std::mutex> lock(mutex);
            engine.recordAcknowledgement(f);
            changed.notify_all();
            continue;
        }
        const std::uint32_t baud = requiredBaud.load();
        // Tested before the engine sees the frame, so a request at the wrong speed is neither
        // recorded nor answered.
        if (s.kind() == Session::Kind::Pty && baud != 0 && internal::terminalSpeed(ptySlaveFd) != baud) {
            // At a wrong line speed a serial device sees only noise.
            std::lock_guard<std::mutex> lock(mutex);
            strayBytes += f.size();
            continue;
        }
        ReplyPlan plan;
        {
            // The lock ends before execute(), because a plan may sleep or write slowly and the
            // public calls need the mutex meanwhile.
            std::lock_guard<std::mutex> lock(mutex);
            plan = engine.handleRequest(f);
            changed.notify_all();
        }
        execute(s, plan);
    }
}

// Carries out a reply plan on the link thread. The delay comes first, for a silent or closing plan
// too, and while it lasts the thread serves nothing else, which on TCP holds up the other
// connections as well.
void EmulatedDevice::Private::execute(Session &s, const ReplyPlan &plan)
{
    if (plan.delayMs > 0 && !sleepFor(plan.delayMs))
        return;
    switch (plan.end) {
    case ReplyPlan::End::Silence:
        return;
    case ReplyPlan::End::Close:
        s.close();
        return;
    case ReplyPlan::End::Reset:
        s.reset();
        return;
    case ReplyPlan::End::Send:
        break;
    }
    // A negative gap sends the chunk in one write. From 0 on it goes out byte by byte with a pause
    // between two bytes and none after the last: 20 bytes at 5 ms take at least 95 ms.
    if (plan.splitGapMs < 0) {
        s.write(plan.chunk.data(), plan.chunk.size(), stopping);
        return;
    }
    for (std::size_t i = 0; i < plan.chunk.size(); ++i) {
        if (!s.write(&plan.chunk[i], 1, stopping))
            return;
        if (i + 1 < plan.chunk.size() && !sleepFor(plan.splitGapMs))
            return;
    }
}

// One turn carries out the requested closes, forgets closed sessions, polls, accepts at most one
// connection and reads once from the sessions that are ready.
void EmulatedDevice::Private::tcpLoop()
{
    std::vector<std::uint8_t> buffer(kReadChunk);
    while (!stopping.load()) {
        std::vector<std::shared_ptr<Session>> sessions;
        {
            std::lock_guard<std::mutex> lock(sessionMutex);
            for (auto &s : tcpSessions)
                if (s->closeRequested())
                    s->resetRequested() ? s->reset() : s->close();
            tcpSessions.erase(std::remove_if(tcpSessions.begin(), tcpSessions.end(),
                                             [](const std::shared_ptr<Session> &s) { return !s->isOpen(); }),
                              tcpSessions.end());
            // The copy fixes the order for this turn: sessions[i] belongs to fds[i + 1], as the
            // listener is entry 0. A connection accepted below joins tcpSessions but is first
            // polled in the next turn.
            sessions = tcpSessions;
        }
        changed.notify_all();
        std::vector<pollfd> fds;
        fds.push_back({listenFd, POLLIN, 0});
        for (auto &s : sessions)
            fds.push_back({s->fd(), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), kPollIntervalMs) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0) {
                // Without TCP_NODELAY the kernel may hold back small writes and join the single
                // bytes of a split reply.
                const int one = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                std::lock_guard<std::mutex> lock(sessionMutex);
                tcpSessions.push_back(std::make_shared<Session>(fd, Session::Kind::Tcp));
                ++accepted;
            }
            changed.notify_all();
        }
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            // A hang-up or error is let through to recv(), whose 0 or error code then closes the
            // session.
            if (!(fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            Session &s = *sessions[i];
            const ssize_t n = ::recv(s.fd(), buffer.data(), buffer.size(), 0);
            if (n > 0)
                processInput(s, buffer.data(), static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                s.close();
        }
    }
    std::lock_guard<std::mutex> lock(sessionMutex);
    for (auto &s : tcpSessions)
        s->close();
    tcpSessions.clear();
}

// Called at the end of ptyLoop() and again from stop(); the second time it finds the link gone or
// pointing elsewhere and does nothing.
void EmulatedDevice::Private::removePtyLink()
{
    if (ptyLink.empty())
        return;
    // Only our own link: a device plugged in again under the same name may already
    // have put its link there.
    char target[4096];
    const ssize_t n = ::readlink(ptyLink.c_str(), target, sizeof target - 1);
    if (n > 0 && std::string(target, std::size_t(n)) == ptyPath)
        ::unlink(ptyLink.c_str());
}

// Serves the one terminal session until stop() or a close request. Unlike on TCP, a hang-up or a
// failed read does not end the session; the loop polls again.
void EmulatedDevice::Private::ptyLoop()
{
    std::vector<std::uint8_t> buffer(kReadChunk);
    bool reset = false;
    while (!stopping.load() && pty->isOpen()) {
        if (pty->closeRequested()) {
            reset = pty->resetRequested();
            break;
        }
        pollfd p{pty->fd(), POLLIN, 0};
        if (::poll(&p, 1, kPollIntervalMs) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(pty->fd(), buffer.data(), buffer.size());
        if (n > 0)
            processInput(*pty, buffer.data(), static_cast<std::size_t>(n));
    }
    // The link name goes first, as the device file of an unplugged adapter does, so
    // that it is gone once the session reads as closed; then the closed master hangs
    // the terminal up.
    removePtyLink();
    reset ? pty->reset() : pty->close();
    changed.notify_all();
}

void EmulatedDevice::Private::discoveryLoop()
{
    std::vector<char> buffer(kDiscoveryDatagramLimit);
    while (!stopping.load()) {
        pollfd p{udpFd, POLLIN, 0};
        if (::poll(&p, 1, kPollIntervalMs) <= 0 || !(p.revents & POLLIN))
            continue;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n = ::recvfrom(udpFd, buffer.data(), buffer.size(), 0,
                                     reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (n <= 0)
            continue;
        // memmem() finds the text at any offset and past zero bytes; the - 1 leaves out the
        // terminating zero of the array, which a sender need not include.
        if (!::memmem(buffer.data(), static_cast<std::size_t>(n), kDiscoveryRequest, sizeof kDiscoveryRequest - 1))
            continue;
        {
            // Counted before the reply leaves, so a client that holds the reply finds its request
            // in the count.
            std::lock_guard<std::mutex> lock(mutex);
            ++discoveryRequests;
        }
        changed.notify_all();
        ::sendto(udpFd, config.discoveryReply.data(), config.discoveryReply.size(), 0,
                 reinterpret_cast<sockaddr *>(&from), fromLength);
    }
}

// Asks the link threads to close the sessions and waits until they have, for at most about two
// seconds in total. The list is copied because the TCP thread needs sessionMutex to carry the
// request out; waiting with it locked would hold up the close.
void EmulatedDevice::Private::dropConnections(bool reset)
{
    std::vector<std::shared_ptr<Session>> sessions;
    {
        std::lock_guard<std::mutex> lock(sessionMutex);
        sessions = tcpSessions;
    }
    if (pty)
        sessions.push_back(pty);
    for (auto &s : sessions)
        s->requestClose(reset);
    // The link threads carry the request out within one poll interval.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (auto &s : sessions)
        while (s->isOpen() && !stopping.load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

namespace {
// An explicit model wins over a named profile, and with neither the configured identity stays. It
// runs before Private is built, so the engine starts with the final values.
DeviceConfig withProfileIdentity(DeviceConfig config)
{
    if (config.model) {
        config.identity.modelId = config.model->facts.modelId;
        config.identity.protocolVersion = config.model->facts.protocolVersion;
    } else if (config.profile != DeviceProfile::None) {
        const ProfileFacts facts = profileFacts(config.profile);
        config.identity.modelId = facts.modelId;
        config.identity.protocolVersion = facts.protocolVersion;
    }
    return config;
}
} // namespace

EmulatedDevice::EmulatedDevice(DeviceConfig config)
    : d(std::make_unique<Private>(withProfileIdentity(std::move(config))))
{
}

EmulatedDevice::~EmulatedDevice()
{
    stop();
}

// Binds, listens and starts the thread. Port 0 lets the system choose a free port, and
// getsockname() then tells tcpPort() the real number. A failed attempt leaves listenFd at -1, so
// it may be repeated; a successful one may not.
bool EmulatedDevice::startTcp(std::uint16_t port)
{
    if (d->listenFd >= 0 || d->stopping.load()) {
        d->setError("TCP link already started or device stopped");
        return false;
    }
    sockaddr_in addr{};
    if (!makeAddress(d->config.bindAddress, port, addr)) {
        d->setError("not an IPv4 address: " + d->config.bindAddress);
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        d->setError(errnoText("socket"));
        return false;
    }
    // Lets the port be bound again while old connections on it are still in TIME_WAIT.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0) {
        d->setError(errnoText("bind/listen"));
        ::close(fd);
        return false;
    }
    socklen_t length = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &length);
    d->tcpPort = ntohs(addr.sin_port);
    d->listenFd = fd;
    d->tcpThread = std::thread([this] { d->tcpLoop(); });
    return true;
}

std::uint16_t EmulatedDevice::tcpPort() const
{
    return d->tcpPort.load();
}

// Opens a terminal pair, puts it into raw mode and, when both folder and name are given, links
// that name to the slave. A device does this once: the session object stays after
// closeConnections(), so a second call is refused.
bool EmulatedDevice::startPty(const std::string &linkFolder, const std::string &linkName)
{
    if (d->pty || d->stopping.load()) {
        d->setError("pseudo-terminal already started or device stopped");
        return false;
    }
    // Keeps the link inside linkFolder: a name with a slash or .. would lead out of it.
    if (linkName.find('/') != std::string::npos || linkName == "." || linkName == "..") {
        d->setError("link name must be a plain file name");
        return false;
    }
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        d->setError(errnoText("openpty"));
        return false;
    }
    // Raw mode turns off echo, line buffering and the translation of control characters, which
    // would alter binary frames.
    termios t{};
    if (::tcgetattr(slave, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    std::string link;
    if (!linkFolder.empty() && !linkName.empty()) {
        link = linkFolder + "/" + linkName;
        // A leftover symbolic link of that name is replaced. An ordinary file is left alone, and
        // symlink() then fails and ends the start.
        struct stat st {};
        if (::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(link.c_str());
        if (::symlink(name, link.c_str()) != 0) {
            d->setError(errnoText("symlink"));
            ::close(master);
            ::close(slave);
            return false;
        }
    }
    // Keeping a slave descriptor open ourselves lets the other side close and reopen
    // the terminal without the master seeing a hang-up.
    d->ptySlaveFd = slave;
    d->ptyPath = name;
    d->ptyLink = link;
    d->pty = std::make_shared<Session>(master, Session::Kind::Pty);
    d->ptyThread = std::thread([this] { d->ptyLoop(); });
    return true;
}

std::string EmulatedDevice::ptyPath() const
{
    return d->ptyPath;
}

std::string EmulatedDevice::ptyLinkPath() const
{
    return d->ptyLink;
}

std::uint32_t EmulatedDevice::ptyBaudRate() const
{
    return d->ptySlaveFd >= 0 ? internal::terminalSpeed(d->ptySlaveFd) : 0;
}

// Applies to terminal requests handled from now on, with 0 accepting whatever speed is set; TCP is
// not affected.
void EmulatedDevice::setRequiredBaudRate(std::uint32_t rate)
{
    d->requiredBaud = rate;
}

bool EmulatedDevice::startDiscovery(std::uint16_t port)
{
    if (d->udpFd >= 0 || d->stopping.load()) {
        d->setError("discovery already started or device stopped");
        return false;
    }
    sockaddr_in addr{};
    if (!makeAddress(d->config.bindAddress, port, addr)) {
        d->setError("not an IPv4 address: " + d->config.bindAddress);
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        d->setError(errnoText("socket"));
        return false;
    }
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        d->setError(errnoText("bind"));
        ::close(fd);
        return false;
    }
    socklen_t length = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &length);
    d->discoveryPort = ntohs(addr.sin_port);
    d->udpFd = fd;
    d->discoveryThread = std::thread([this] { d->discoveryLoop(); });
    return true;
}

std::uint16_t EmulatedDevice::discoveryPort() const
{
    return d->discoveryPort.load();
}

// The flag is set under sleepMutex so that the wake-up cannot fall between the test and the wait
// of sleepFor(). Threads are joined before their descriptors are closed, because a closed number
// could be given to another file while a thread still polls it. A second call, as from the
// destructor, finds nothing to join and descriptors of -1. A link thread must not call this, as it
// would wait for itself.
void EmulatedDevice::stop()
{
    {
        std::lock_guard<std::mutex> lock(d->sleepMutex);
        d->stopping = true;
    }
    d->sleepCv.notify_all();
    for (std::thread *t : {&d->tcpThread, &d->ptyThread, &d->discoveryThread})
        if (t->joinable())
            t->join();
    for (int *fd : {&d->listenFd, &d->udpFd, &d->ptySlaveFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    if (d->pty)
        d->pty->close();
    d->removePtyLink();
}

std::string EmulatedDevice::lastError() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->error;
}

Bytes EmulatedDevice::readMemory(const RegisterSpace &space, std::uint32_t address, std::size_t length) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->engine.memory().read(space, address, length);
}

void EmulatedDevice::writeMemory(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.memory().write(space, address, data);
}

// The text is put together in memory under the lock, so it shows one moment of the device, and the
// slower disk work happens after the lock is released. Of the ports, those that are a StreamPort
// have their blobs saved.
bool EmulatedDevice::saveState(const std::string &path) const
{
    std::ostringstream out;
    out << kStateHead << '\n';
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        for (const RegisterMemory::PageCopy &page : d->engine.memory().pages())
            out << "mem " << spaceText(page.space) << ' ' << page.address << ' ' << hexOf(page.bytes) << '\n';
        d->engine.visitPorts([&out](RegisterPort &port) {
            if (auto *stream = dynamic_cast<StreamPort *>(&port))
                for (const StreamPort::BlobCopy &blob : stream->allBlobs())
                    out << "blob " << stream->selectorAddress() << ' ' << spaceText(blob.space) << ' '
                        << field(blob.selector) << ' ' << field(blob.blob) << '\n';
            return false;
        });
    }
    // Written beside and renamed, so a stop half-way leaves the file before intact.
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        // Brings a write error such as a full disk to light before the rename; without it the
        // destructor would flush and the failure would go unseen.
        file.flush();
        if (!file) {
            d->setError("state file " + temporary + ": cannot be written");
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        d->setError(errnoText(("state file " + path).c_str()));
        return false;
    }
    return true;
}

// Reads and checks the whole file before the device is touched, so a bad line leaves the device as
// it was. The contents are laid over the present memory, where pages missing from the file are not
// written.
bool EmulatedDevice::loadState(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        d->setError("state file " + path + ": cannot be read");
        return false;
    }
    std::string line;
    if (!std::getline(file, line) || line != kStateHead) {
        d->setError("state file " + path + ": not a state file");
        return false;
    }
    struct Blob
    {
        std::uint32_t port;
        StreamPort::BlobCopy copy;
    };
    std::vector<RegisterMemory::PageCopy> pages;
    std::vector<Blob> blobs;
    for (std::size_t number = 2; std::getline(file, line); ++number) {
        std::istringstream in(line);
        std::string kind, hex, selector;
        bool ok = false;
        // An empty line or an unknown kind leaves ok false and fails the load.
        if ((in >> kind) && kind == "mem") {
            RegisterMemory::PageCopy page;
            ok = readSpace(in, page.space) && (in >> page.address >> hex) && bytesOf(hex, page.bytes);
            pages.push_back(page);
        } else if (kind == "blob") {
            Blob blob{};
            ok = (in >> blob.port) && readSpace(in, blob.copy.space) && (in >> selector >> hex)
                 && fieldBytes(selector, blob.copy.selector) && fieldBytes(hex, blob.copy.blob);
            blobs.push_back(blob);
        }
        if (!ok) {
            d->setError("state file " + path + ": line " + std::to_string(number) + " unreadable");
            return false;
        }
    }
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const RegisterMemory::PageCopy &page : pages)
        d->engine.memory().write(page.space, page.address, page.bytes);
    // Blobs find their port by its selector address, so the ports have to be added before the
    // load; a blob without a matching port is skipped.
    d->engine.visitPorts([&blobs](RegisterPort &port) {
        if (auto *stream = dynamic_cast<StreamPort *>(&port))
            for (const Blob &blob : blobs)
                if (blob.port == stream->selectorAddress())
                    stream->setBlob(blob.copy.space, blob.copy.selector, blob.copy.blob);
        return false;
    });
    return true;
}

// Reaches the engine but not the configuration, so config() keeps giving the identity from the
// start.
void EmulatedDevice::setIdentity(std::uint8_t cascadeIndex, const DeviceIdentity &identity)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.setIdentity(cascadeIndex, identity);
}

// Needs no lock, as the configuration does not change after construction. It has the identity of
// the model or profile filled in.
const DeviceConfig &EmulatedDevice::config() const
{
    return d->config;
}

void EmulatedDevice::addPort(std::shared_ptr<RegisterPort> port)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.addPort(std::move(port));
}

// The visitor runs with the mutex held, so it must not call back into methods that lock it, such
// as readMemory(); the mutex is not recursive and the thread would block itself.
bool EmulatedDevice::visitPorts(const std::function<bool(RegisterPort &)> &visit)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->engine.visitPorts(visit);
}

void EmulatedDevice::setFunctionFile(std::uint8_t cascadeIndex, const Bytes &file, bool valid, long long announcedSize)
{
    withPort<FunctionFilePort>([&](FunctionFilePort &port) {
        port.setFile(RegisterSpace{cascadeIndex, 0, 0, 0}, file, valid, announcedSize);
    });
}

std::optional<Bytes> EmulatedDevice::storedFile(std::uint8_t cascadeIndex, std::uint8_t number, std::uint8_t kind)
{
    std::optional<Bytes> out;
    withPort<FileStore>([&](FileStore &store) { out = store.file(RegisterSpace{cascadeIndex, 0, 0, 0}, number, kind); });
    return out;
}

void EmulatedDevice::setStoredFile(std::uint8_t cascadeIndex, std::uint8_t number, std::uint8_t kind,
                                   const Bytes &headerAndData)
{
    withPort<FileStore>(
        [&](FileStore &store) { store.setFile(RegisterSpace{cascadeIndex, 0, 0, 0}, number, kind, headerAndData); });
}

std::optional<std::vector<std::uint8_t>> EmulatedDevice::groupSelection() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->engine.groupSelection().selected();
}

void EmulatedDevice::injectFault(std::uint64_t frameNumber, const Fault &fault)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.injectFault(frameNumber, fault);
}

void EmulatedDevice::injectFaultAtAddress(std::uint32_t address, const Fault &fault)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.injectFaultAtAddress(address, fault);
}

void EmulatedDevice::injectStandingFaultAtAddress(std::uint32_t address, const Fault &fault)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.injectStandingFaultAtAddress(address, fault);
}

void EmulatedDevice::clearFaults()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.clearFaults();
}

// Sends the bytes as they are, with no check of their checksum, to the open TCP sessions and the
// terminal, and returns how many took them. The list is copied so that a slow write does not hold
// sessionMutex. No acknowledgement is awaited; waitForAcknowledgements() does that.
std::size_t EmulatedDevice::pushReport(const Bytes &frameBytes)
{
    std::vector<std::shared_ptr<Session>> sessions;
    {
        std::lock_guard<std::mutex> lock(d->sessionMutex);
        sessions = d->tcpSessions;
    }
    if (d->pty)
        sessions.push_back(d->pty);
    std::size_t written = 0;
    for (auto &s : sessions)
        if (s->isOpen() && s->write(frameBytes.data(), frameBytes.size(), d->stopping))
            ++written;
    return written;
}

std::size_t EmulatedDevice::pushRegisterChange(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    return pushReport(registerChange(space, address, data));
}

// Memory is changed first, so a desktop that reads the register on receiving the report finds the
// new value. The space's destination becomes the report's source, because the addressed device is
// now the sender.
Bytes EmulatedDevice::registerChange(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    writeMemory(space, address, data);
    frame::Report report;
    report.source = space.destination;
    report.destination = 0xFE;
    report.deviceType = space.deviceType;
    report.port = space.port;
    report.card = space.card;
    report.code = frame::kPushNoAck;
    report.address = address;
    report.data = data;
    return frame::buildReport(report);
}

// Sends from a fresh socket on the device's address and takes the first datagram that comes back
// to it as the acknowledgement. The result is empty on an error, on a timeout and also after a
// good send when ackTimeoutMs is 0 or less, so an empty result does not prove that the send
// failed.
std::optional<Bytes> EmulatedDevice::sendUdpReport(const Bytes &frameBytes, const std::string &host,
                                                   std::uint16_t port, int ackTimeoutMs)
{
    sockaddr_in local{};
    sockaddr_in target{};
    if (!makeAddress(d->config.bindAddress, 0, local) || !makeAddress(host, port, target)) {
        d->setError("not an IPv4 address");
        return std::nullopt;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        d->setError(errnoText("socket"));
        return std::nullopt;
    }
    std::optional<Bytes> ack;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
        || ::sendto(fd, frameBytes.data(), frameBytes.size(), 0, reinterpret_cast<sockaddr *>(&target),
                    sizeof target)
            != static_cast<ssize_t>(frameBytes.size())) {
        d->setError(errnoText("send report"));
    } else if (ackTimeoutMs > 0) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ackTimeoutMs) > 0 && (p.revents & POLLIN)) {
            Bytes buffer(kReadChunk);
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n >= 0) {
                buffer.resize(static_cast<std::size_t>(n));
                std::lock_guard<std::mutex> lock(d->mutex);
                d->engine.recordAcknowledgement(buffer);
                d->changed.notify_all();
                ack = std::move(buffer);
            }
        }
    }
    ::close(fd);
    return ack;
}

void EmulatedDevice::closeConnections()
{
    d->dropConnections(false);
}

void EmulatedDevice::resetConnections()
{
    d->dropConnections(true);
}

std::size_t EmulatedDevice::connectionCount() const
{
    std::lock_guard<std::mutex> lock(d->sessionMutex);
    // A closed session may stay in the list until the next turn of tcpLoop(), so isOpen() decides.
    // The terminal is not counted.
    return static_cast<std::size_t>(std::count_if(d->tcpSessions.begin(), d->tcpSessions.end(),
                                                  [](const std::shared_ptr<Session> &s) { return s->isOpen(); }));
}

bool EmulatedDevice::waitForConnections(std::size_t count, int timeoutMs) const
{
    // The link thread wakes the waiters at every turn, so a change is seen within
    // one poll interval.
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this, count] { return connectionCount() >= count; });
}

std::size_t EmulatedDevice::acceptedCount() const
{
    std::lock_guard<std::mutex> lock(d->sessionMutex);
    return d->accepted;
}

std::vector<ReceivedRequest> EmulatedDevice::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const auto &kept = d->engine.requests();
    return std::vector<ReceivedRequest>(kept.begin(), kept.end());
}

std::uint64_t EmulatedDevice::requestCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->engine.requestCount();
}

// count is a total, not a number of further requests: to wait for one more, take requestCount() +
// 1 before causing it. The condition asks the engine directly, since it runs with the mutex held
// and requestCount() would lock it again.
bool EmulatedDevice::waitForRequests(std::uint64_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this, count] { return d->engine.requestCount() >= count; });
}

std::vector<Bytes> EmulatedDevice::acknowledgements() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->engine.acknowledgements();
}

bool EmulatedDevice::waitForAcknowledgements(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this, count] { return d->engine.acknowledgements().size() >= count; });
}

std::size_t EmulatedDevice::badChecksumCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->badChecksums;
}

// Adds up noise between frames, the first byte of a frame with a bad checksum and whole requests
// that came at the wrong line speed.
std::size_t EmulatedDevice::strayByteCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->strayBytes;
}

std::size_t EmulatedDevice::discoveryRequestCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->discoveryRequests;
}

// The accepted count and the last error are kept.
void EmulatedDevice::clearRecords()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->engine.clearRecords();
    d->badChecksums = 0;
    d->strayBytes = 0;
    d->discoveryRequests = 0;
}

} // namespace devemu
