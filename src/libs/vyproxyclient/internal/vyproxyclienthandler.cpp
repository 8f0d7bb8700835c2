/*
 * Receives the calls a server makes back to this client and matches each answer to the request
 * waiting for it. Requests enter a pending list with a deadline. Data and address-change answers
 * are queued for one reply thread, which also expires overdue entries, while file, special and
 * combination answers complete their request on the callback thread. A callback's server is known
 * by the thread it runs on, which the connection events at the end record when a peer connects.
 * The reply mutex may be held while taking the pending mutex, so it must not be taken the other
 * way round.
 */
#include "internal/vyproxyclienthandler.h"
#include "internal/relaylog.h"

#include "internal/serverconnectionmanager.h"
#include "vyproxytools.h"
#include "zelservermessageproxy.h"

#include "equipmentinfo.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"
#include "packagerequestwriteip.h"
#include "specialpackagerequest.h"

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <QDebug>

#include <algorithm>
#include <chrono>

namespace {

// Set for the life of each callback connection on its thread, whatever its peer: a
// refused peer's call runs there too.
thread_local bool t_onCallbackConnection = false;

// Text for the log only. 255, which setOutcome stores for a request that ended without a server
// answer, falls to the default and reads "invalid".
const char *ackName(int value)
{
    switch (value) {
    case 0: return "ok";
    case 1: return "timeout";
    case 2: return "requestCrcErr";
    case 3: return "replyCrcErr";
    case 4: return "unknownCmd";
    case 5: return "ErrInvalidLength";
    case 6: return "ErrDVIEncrypt";
    case 33: return "crcSumErr";
    case 34: return "modelIdErr";
    case 35: return "slotIdErr";
    default: return "invalid";
    }
}

// The array index is the result value itself, so the order of the names matters: 1 is "ok", 5 is
// "timeout" and 7 is "forcedCancel". The range check keeps any other value from reading outside
// the array.
const char *commName(int value)
{
    static const char *names[] = {"pending", "ok", "crcErr", "lengthErr", "portErr", "timeout", "codeErr", "forcedCancel"};
    return value >= 0 && value <= 7 ? names[value] : "unknownCommResults!";
}

// Package results come in two runs with a few single values between. 0 to 14 index the first table
// directly and 245 to 255 index the second after subtracting 245, so 253 gives high[8], "cancel".
// A value in neither run, such as 15, gives an empty text.
const char *packName(int value)
{
    static const char *low[] = {"ok", "fileErr", "memErr", "fileDeleteErr", "directoryCreateErr", "invalidPort",
                                "parseFailure", "messageDisconnect", "forceCancel", "sendError", "parsePackAddrFailure",
                                "busy", "crcProtoErr", "crcOtherErr", "invalidCmd"};
    static const char *high[] = {"failure", "disConnect", "fileNoExist", "fileReadFailure", "fileCreatFailure",
                                 "fileWriteFailure", "deviceSpaceNoEnough", "cancelWait", "cancel", "abort", "timeOut"};
    if (value >= 0 && value <= 14)
        return low[value];
    if (value == 50)
        return "unAuthorized";
    if (value == 51)
        return "Ignored";
    if (value == 52)
        return "unKnownResultValue";
    if (value >= 245 && value <= 255)
        return high[value - 245];
    return "";
}

// Logs one line for an answer that did not succeed on all three levels. The values 0, 1 and 0 are
// success for acknowledge, communication and package, so a communication result of 0 ("pending")
// is logged as well.
void logResults(const rec::ST_Package_Response_Header &header)
{
    if (header.m_ackResult == 0 && header.m_commResult == 1 && header.m_packageResult == 0)
        return;
    const QString line = QStringLiteral(" [VYProxyClientHandler] recv pack:[%1][%2][%3]    [%4][%5][%6]    [%7][%8][%9]")
                             .arg(QStringLiteral("Ack"))
                             .arg(header.m_ackResult)
                             .arg(QLatin1String(ackName(header.m_ackResult)))
                             .arg(QStringLiteral("Comm"))
                             .arg(header.m_commResult)
                             .arg(QLatin1String(commName(header.m_commResult)))
                             .arg(QStringLiteral("Package"))
                             .arg(header.m_packageResult)
                             .arg(QLatin1String(packName(header.m_packageResult)));
    qCritical().noquote() << " [VYProxyClientHandler] [Serious error] " << line;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// Little-endian fields of a reply; missing bytes read as zero.
int byteAt(const std::string &bytes, std::size_t index)
{
    // The cast to unsigned char matters where char is signed: a byte 0xFF must count as 255, not
    // as -1, in the sums made from it.
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

// Copies the frame's addressing into a package. The register address is four bytes, low half
// first: the bytes 1, 2, 3, 4 give a low address of 1 + 256 * 2 = 513 and a high address of 3 +
// 256 * 4 = 1027. A reserved value of 49 marks the package as a hardware subscription.
void fillFrame(PackageBase *package, const rec::ST_ProtoData_ThirdGenerationComm &frame)
{
    package->setReadWriteCode(static_cast<OrinEnum::ReadWriteCode>(int(frame.m_code)));
    package->setDeviceType(frame.m_deviceType);
    package->setReserved2(frame.m_reserved);
    package->setSubcribeHardware(frame.m_reserved == 49);
    package->setScanBoardAddr(byteAt(frame.m_boardAddress, 0) + 256 * byteAt(frame.m_boardAddress, 1));
    package->setHighAddr(ushort(byteAt(frame.m_registerUnitAddress, 2) + 256 * byteAt(frame.m_registerUnitAddress, 3)));
    package->setLowAddr(ushort(byteAt(frame.m_registerUnitAddress, 0) + 256 * byteAt(frame.m_registerUnitAddress, 1)));
    package->setScrAddr(frame.m_sourceAddress);
    package->setDesAddr(frame.m_destinationAddress);
    package->setPortAddr(frame.m_portAddress);
}

// The label is widened through a signed 64-bit value, so a negative label is sign-extended: -1
// becomes the largest quint64. The lookups in the pending list widen it in the same way, and both
// must agree or an answer misses its request. The acknowledge goes through 16 unsigned bits
// instead, where -1 becomes 65535.
void fillResults(PackageBase *package, const rec::ST_Package_Response_Header &header)
{
    package->setCommResult(static_cast<OrinEnum::CommResults>(int(header.m_commResult)));
    package->setPackResult(static_cast<OrinEnum::PackageResults>(int(header.m_packageResult)));
    package->setAckCode(static_cast<uint>(static_cast<std::uint16_t>(header.m_ackResult)));
    package->setSerialNum(static_cast<quint64>(static_cast<std::int64_t>(header.m_label)));
}

// A read (0) or write (1) code; -1 for any other value, which names neither.
int directionOf(int code)
{
    // canAnswer reads -1 as "direction unknown", which fits a read as well as a write.
    return code == 0 || code == 1 ? code : -1;
}

QByteArray bytesOf(const std::string &data)
{
    // Makes a deep copy with an explicit length, so zero bytes inside the data are kept and the
    // result does not depend on the life of the message.
    return QByteArray(data.data(), int(data.size()));
}

// Marks a package that ended here without an answer from the server. The acknowledge of 255 is
// outside the values ackName knows, so it cannot be taken for the 0 of success.
void setOutcome(PackageBase *package, int comm, int pack)
{
    package->setAckCode(255);
    package->setCommResult(static_cast<OrinEnum::CommResults>(comm));
    package->setPackResult(static_cast<OrinEnum::PackageResults>(pack));
}

// Absolute time in milliseconds at which a request is given up: now, plus its own time-out, plus a
// fixed margin. A negative time-out counts as 0, so even such a request waits for the margin.
std::int64_t deadlineOf(const PackageBase *package)
{
    return VyProxyTools::getCurMillisecond() + std::max(0, package->getTimeout())
           + ZelServerMessageProxy::PendingDeadlineMarginMs;
}

} // namespace

VYProxyClientHandler::VYProxyClientHandler(std::weak_ptr<ZelServerMessageProxy> relayClient)
    : m_relayClient(std::move(relayClient))
{
    // Started in the body, when all members have been constructed, because the thread uses the
    // mutexes, lists and flags at once.
    createThread();
}

VYProxyClientHandler::~VYProxyClientHandler()
{
    {
        // The flag changes under the reply mutex. Otherwise the reply thread could test it, find
        // it still true, and start to wait just after the notification had passed.
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_running = false;
    }
    m_replySignal.notify_all();
    qDebug("VYProxyClientHandler Thread runningStatus:%d ", m_replyThread.joinable() ? 1 : 0);
    // The thread must have ended before the lists below are emptied, since it takes replies from
    // them and completes packages.
    if (m_replyThread.joinable())
        m_replyThread.join();
    // Replies still queued belong to this class and are deleted undelivered. The requests they
    // would have answered are completed as cancelled below.
    qDeleteAll(m_replies);
    m_replies.clear();
    // Nobody can answer these any more.
    removeAllSendPackage();
}

void VYProxyClientHandler::createThread()
{
    m_replyThread = std::thread(&VYProxyClientHandler::runThread, this);
}

void VYProxyClientHandler::ping()
{
    qDebug() << "ping";
}

// ---------------------------------------------------------------- pending list

void VYProxyClientHandler::pushSendPackage(PackageBase *package)
{
    if (!package)
        return;
    // The size is taken under the lock and logged after it, so that logging does not hold up the
    // threads that want the pending list.
    std::size_t size = 0;
    const std::int64_t deadline = deadlineOf(package);
    AnswerKind kind = AnswerKind::Data;
    // The kind is fixed when the request is sent and later limits which answers may complete it.
    // Reads and writes of plain data match none of these casts and keep the default.
    if (dynamic_cast<SpecialPackageRequest *>(package))
        kind = AnswerKind::Special;
    else if (dynamic_cast<PackageRequestWriteIP *>(package))
        kind = AnswerKind::AddressChange;
    else if (dynamic_cast<PackageRequestReadFile *>(package) || dynamic_cast<PackageRequestWriteFile *>(package))
        kind = AnswerKind::File;
    const int direction = directionOf(static_cast<int>(package->getReadWriteCode()));
    {
        // The entry must be in the list before the reply thread's wake time is looked at below. A
        // thread that is not yet waiting then finds the new deadline by itself in nextDeadline.
        // This lock is released first because the reply thread takes the two mutexes in the other
        // order.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        // Serial, keys, kind and direction are copied into the entry, so matching an answer does
        // not need to touch the package.
        m_pending.push_back({package, package->getSerialNum(), package->getSeverConnectionKey().toUtf8().toStdString(),
                             deadline, package->getDeviceKey().toUtf8().toStdString(), kind, direction});
        size = m_pending.size();
    }
    qCDebug(lcRelayRequests) << " [VYProxyClientHandler] send list size() is   " << size;
    bool sooner = false;
    {
        // The reply thread waits for its earliest deadline. Only a package due before that
        // needs it earlier; a later one (deadlines grow with the time of sending) is seen
        // when the thread next looks, and waking it for every request would cost the
        // sender a system call and a thread switch per send.
        std::lock_guard<std::mutex> lock(m_replyMutex);
        // With the thread due to wake at 10000, a package due at 9000 must wake it and one due at
        // 12000 need not. The flag set with it is part of the wait condition; without it the
        // thread would wake, find nothing changed and sleep on.
        sooner = m_replyThreadWaiting && deadline < m_replyThreadWakeAt;
        if (sooner)
            m_pendingChanged = true;
    }
    if (sooner)
        m_replySignal.notify_all();
}

// Notes that a device search awaits its list. There is no package to complete, so the entry holds
// just the label, the connection and a deadline. The full list under the same label removes it,
// and expireDeadlines reports a time-out if that comes first.
void VYProxyClientHandler::expectSearchAnswer(std::int32_t label, const std::string &connectionKey, int waitMs)
{
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        // A negative wait counts as 0, which makes the entry due at once.
        m_searchWaits.push_back({label, connectionKey, VyProxyTools::getCurMillisecond() + std::max(0, waitMs)});
    }
    {
        // Unlike pushSendPackage this wakes the reply thread whatever the deadline, so that it
        // works out its next wake time with the new entry in it.
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_pendingChanged = true;
    }
    m_replySignal.notify_all();
}

// Takes a request back without completing it. True means the caller has it to itself again, as no
// answer or time-out can find it any more. False means it was not in the list, for instance
// because an answer or its deadline took it first.
bool VYProxyClientHandler::removePackage(PackageBase *package)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                 [package](const Pending &p) { return p.package == package; });
    if (it == m_pending.end()) {
        qCritical() << " Pack is not in sendList .  SerialNum is  " << (package ? package->getSerialNum() : 0);
        return false;
    }
    m_pending.erase(it);
    return true;
}

// Completes a request that could not be sent, with the values the name tables call "forcedCancel"
// and "sendError". It does not touch the pending list, so an entry for the package has to be taken
// off separately or it could be completed a second time.
void VYProxyClientHandler::replysendPackError(PackageBase *package)
{
    setOutcome(package, 7, 9);
    package->emitCompleteRequest(nullptr);
}

// Compares addresses without reading the package, so the pointer may belong to one that is already
// deleted. The answer can be out of date as soon as the lock is released.
bool VYProxyClientHandler::isPending(const PackageBase *package)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    return std::any_of(m_pending.begin(), m_pending.end(), [package](const Pending &p) { return p.package == package; });
}

// Counts requests only; device searches being waited for are kept in a list of their own and are
// not included.
int VYProxyClientHandler::pendingCount()
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    return int(m_pending.size());
}

// Expects packages that have been taken off the pending list, and no lock held. Listeners run
// inside the emission and may send a new request, which takes the pending mutex again. They may
// also delete the package, so it is not touched after its signal.
void VYProxyClientHandler::completeAll(const std::vector<PackageBase *> &packages, int commResult, int packResult)
{
    for (PackageBase *package : packages) {
        setOutcome(package, commResult, packResult);
        package->emitCompleteRequest(nullptr);
    }
}

// Ends the waiting requests as cancelled, but leaves the reply thread running and device searches
// waiting.
void VYProxyClientHandler::releaseSource()
{
    removeAllSendPackage();
}

void VYProxyClientHandler::removeAllSendPackage()
{
    // The list is emptied under the lock and the packages are completed after it. Whoever erases
    // an entry is the one to complete it, so an answer arriving meanwhile finds nothing and no
    // package completes twice.
    std::vector<PackageBase *> taken;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (const Pending &p : m_pending)
            taken.push_back(p.package);
        m_pending.clear();
    }
    // These are the values the name tables call "forcedCancel" and "cancel".
    completeAll(taken, 7, 253);
    qInfo() << " [VYProxyClientHandler] removeAllSendPackage ok!!!";
}

// Ends the requests sent over one connection and leaves those of other connections waiting. It
// works in three steps: take the matching entries under the lock, log the remaining ones, then
// complete the taken ones.
void VYProxyClientHandler::removeSendPackage(const std::string &connectionKey)
{
    // An empty key names no connection and is refused, so that it cannot match requests which were
    // stored without a key.
    if (connectionKey.empty()) {
        qCritical() << " [VYProxyClientHandler] removeSendPackage error connectionKey is empty!";
        return;
    }
    std::vector<PackageBase *> taken;
    std::vector<std::string> others;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (!it->connectionKey.empty() && it->connectionKey == connectionKey) {
                taken.push_back(it->package);
                // erase returns the entry that follows, so the iterator moves on in the other
                // branch alone. Stepping here as well would skip an entry.
                it = m_pending.erase(it);
            } else {
                // The keys of entries that stay are copied, so that the log lines below can be
                // written without holding the lock.
                others.push_back(it->connectionKey);
                ++it;
            }
        }
    }
    for (const std::string &other : others)
        qCritical() << " [VYProxyClientHandler] removeSendPackage error connectionKey is empty or not match!"
                    << other.c_str();
    completeAll(taken, 7, 253);
    // The text this removal has always logged, misnomer included.
    qInfo() << " [VYProxyClientHandler] removeAllSendPackage ok!!!   connectionKey : " << connectionKey.c_str();
}

// Cancels the requests for one device, whatever connection they went out on.
void VYProxyClientHandler::removeDevicePackages(const std::string &deviceKey)
{
    std::vector<PackageBase *> taken;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            // Reads the key from the package as it is now, not the copy in the entry.
            // applyProgress may have changed it to the device named by a progress notice, and does
            // so under this same lock.
            if (it->package->getDeviceKey().toUtf8().toStdString() == deviceKey) {
                taken.push_back(it->package);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    completeAll(taken, 7, 253);
}

// An empty key on either side matches, so a request stored without a device also accepts an answer
// that names one. Two keys that are both present must be equal.
bool VYProxyClientHandler::sameDevice(const Pending &pending, const std::string &deviceKey)
{
    // An answer naming no device (a refusal before any device was looked at) goes by its
    // serial and connection alone.
    return deviceKey.empty() || pending.deviceKey.empty() || pending.deviceKey == deviceKey;
}

// Decides whether an answer may complete a request whose serial and connection already agree.
// Kind, device and direction are checked so that an answer of another sort which happens to carry
// the same serial does not end the request.
bool VYProxyClientHandler::canAnswer(const AnswerOf &answer, const Pending &pending)
{
    // A member of a combination package is matched by serial and connection alone.
    if (answer.member)
        return true;
    if (answer.kind != pending.kind)
        return false;
    // An unknown direction (-1) on either side matches. An answer to a write (1) does not fit a
    // pending read (0), but an answer with -1 fits both.
    const bool sameDirection = answer.direction < 0 || pending.direction < 0 || answer.direction == pending.direction;
    if (!answer.deviceKey.empty())
        return sameDevice(pending, answer.deviceKey) && sameDirection;
    // The server names the request's device in every answer that tells its direction;
    // one refused before it was looked at tells neither.
    return answer.direction < 0 || (pending.deviceKey.empty() && sameDirection);
}

// Finds the request an answer belongs to and removes it in one step. The caller must hold the
// pending mutex, and gets either null or a package that no other thread can find any more. It must
// then complete that package itself, after letting go of the lock.
PackageBase *VYProxyClientHandler::takePending(std::uint64_t serial, const std::string &connectionKey,
                                               const AnswerOf &answer)
{
    const auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending &p) {
        return p.serial == serial && p.connectionKey == connectionKey && canAnswer(answer, p);
    });
    if (it == m_pending.end())
        return nullptr;
    PackageBase *package = it->package;
    m_pending.erase(it);
    return package;
}

// Works out when the reply thread must look at the lists again: the earliest deadline of any
// request or search, capped by a regular interval. The result may lie in the past when something
// is already overdue, and runThread then waits for 0 milliseconds. It is called with the reply
// mutex held, which sets the order of the two locks.
std::int64_t VYProxyClientHandler::nextDeadline(bool active)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    // A package pushed later with an earlier deadline wakes the thread. While requests
    // come and go the thread looks again within the deadline margin, before any package
    // pushed meanwhile can be due, so that their senders need not wake it; idle, it
    // sleeps the whole wait time, and the first request after wakes it.
    const bool soon = active || !m_pending.empty();
    // At 10000 with an interval of 500 the cap is 10500. A request due at 10200 brings the result
    // down to 10200, while one due at 12000 leaves it at 10500.
    std::int64_t next = VyProxyTools::getCurMillisecond()
                        + (soon ? std::min(nWaitTime, ZelServerMessageProxy::PendingDeadlineMarginMs) : nWaitTime);
    for (const Pending &p : m_pending)
        next = std::min(next, p.deadline);
    // Search waits do not shorten the interval, but their deadlines still limit the sleep.
    for (const SearchWait &w : m_searchWaits)
        next = std::min(next, w.deadline);
    return next;
}

// Runs on the reply thread. It collects what is due under the lock and reports it afterwards, so
// that listeners can send new requests from their handlers.
void VYProxyClientHandler::expireDeadlines()
{
    std::vector<PackageBase *> expired;
    std::vector<SearchWait> searches;
    {
        const std::int64_t now = VyProxyTools::getCurMillisecond();
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (auto it = m_searchWaits.begin(); it != m_searchWaits.end();) {
            // An entry due exactly now counts as expired. runThread calls this as soon as its wake
            // time is reached, so a strict comparison would leave the entry in place and make the
            // thread come straight back.
            if (it->deadline <= now) {
                searches.push_back(*it);
                it = m_searchWaits.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it->deadline <= now) {
                expired.push_back(it->package);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The serial numbers are logged before the packages are completed, because a listener may
    // delete a package when its completion signal arrives.
    for (PackageBase *package : expired)
        qWarning() << " [VYProxyClientHandler] no answer in time, SerialNum is " << package->getSerialNum();
    // In the name tables these values are "forcedCancel" and "timeOut", which tells an expired
    // request apart from a cancelled one (253).
    completeAll(expired, 7, 255);
    if (searches.empty())
        return;
    // The relay client may already be gone. The expired searches are then logged and dropped, as
    // nobody is left to be told.
    const auto relay = m_relayClient.lock();
    for (const SearchWait &search : searches) {
        qWarning() << " [VYProxyClientHandler] no answer to the device search in time, ProxyLabelNo:" << search.label
                   << " serverConnectionKey: " << search.connectionKey.c_str();
        if (!relay)
            continue;
        // Ends the search for the listeners with the same event a device list raises, but with
        // communication result 5, which commName calls "timeout".
        EventArgs args(11);
        args.setCommResult(5);
        emit relay->CompleteConnectAllController(this, args);
    }
}

// ---------------------------------------------------------------- reply thread

void VYProxyClientHandler::pushReplyPackage(PackageBase *reply)
{
    {
        // The queue takes over the reply object. The reply thread deletes it after use, or the
        // destructor does if the thread has stopped.
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_replies.append(reply);
    }
    m_replySignal.notify_all();
}

// Each round waits for a reply, an earlier deadline or the stop flag, then delivers the queued
// answers and finally expires what is overdue. Completion signals for data and address-change
// answers are raised here, so a slow listener delays the answers and time-outs behind it.
void VYProxyClientHandler::runThread()
{
    qInfo() << " [VYProxyClientHandler] deal recv reply packages thread start !!!";
    // Remembers whether the last round saw traffic. nextDeadline then keeps the interval short for
    // one more round, even if the pending list has just become empty.
    bool active = false;
    for (;;) {
        QList<PackageBase *> batch;
        std::int64_t wakeAt = 0;
        {
            std::unique_lock<std::mutex> lock(m_replyMutex);
            // Taken under the reply mutex: a package pushed after this sees the time the
            // thread waits for, and wakes it when its own deadline comes first.
            wakeAt = nextDeadline(active);
            // A wake time already past gives 0, so the wait returns at once and the overdue
            // entries are handled in this round.
            const std::int64_t waitMs = std::max<std::int64_t>(0, wakeAt - VyProxyTools::getCurMillisecond());
            // Flag and wake time are set under the same mutex that wait_for releases as it goes to
            // sleep. A sender that gets the mutex therefore sees the time the thread is really
            // waiting for.
            m_replyThreadWaiting = true;
            m_replyThreadWakeAt = wakeAt;
            // The condition is tested again after every wake-up, so a spurious one does not end
            // the wait early. Reaching the time-out does end it, with the condition still false.
            m_replySignal.wait_for(lock, std::chrono::milliseconds(waitMs),
                                   [this] { return !m_running || !m_replies.isEmpty() || m_pendingChanged; });
            m_replyThreadWaiting = false;
            // Leaves without delivering queued replies; the destructor deletes them.
            if (!m_running)
                break;
            active = m_pendingChanged || !m_replies.isEmpty();
            m_pendingChanged = false;
            // Takes the whole queue in one step, so callback threads can add new replies while
            // this batch is worked through.
            batch.swap(m_replies);
        }
        // Before the time waited for no package is due: a package pushed since is due
        // at least its deadline margin after its push. The pending list is then left
        // alone, which the sender of the next request takes meanwhile.
        const auto expireDue = [this, wakeAt] {
            if (VyProxyTools::getCurMillisecond() >= wakeAt)
                expireDeadlines();
        };
        // The wait ran out or a new deadline was announced, and there is nothing to deliver. At
        // most the expiry is due before the next round.
        if (batch.isEmpty()) {
            expireDue();
            continue;
        }
        bool nothingPending = false;
        size_t pendingCount = 0;
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            nothingPending = m_pending.empty();
            pendingCount = m_pending.size();
        }
        if (nothingPending) {
            // Late answers to packages already given up: nothing to complete, nothing to report.
            qDeleteAll(batch);
            // Skips the expiry check. A search that is overdue by now makes the next wait 0
            // milliseconds long and is reported in that round.
            continue;
        }
        qInfo() << " [[send pack]] size is  : " << pendingCount;
        for (PackageBase *reply : batch) {
            const std::string connectionKey = reply->getSeverConnectionKey().toUtf8().toStdString();
            AnswerOf answer;
            answer.deviceKey = reply->getDeviceKey().toUtf8().toStdString();
            // The class of the reply object carries what sort of answer it is: sendReplyData
            // creates a read or write object and sendReplyModifyIPPackage an address change. The
            // answer description used for matching is built back from that class.
            if (dynamic_cast<PackageRequestWriteIP *>(reply))
                answer.kind = AnswerKind::AddressChange;
            else if (dynamic_cast<SpecialPackageRequest *>(reply))
                answer.kind = AnswerKind::Special;
            else
                answer.direction = dynamic_cast<PackageRequestWriteData *>(reply) ? 1 : 0;
            // The lock covers the lookup only, since the completion signal below may lead back to
            // methods that take it.
            PackageBase *package = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_pendingMutex);
                package = takePending(reply->getSerialNum(), connectionKey, answer);
            }
            // The request has been answered, cancelled or expired in the meantime. Such an answer
            // is logged and dropped.
            if (!package) {
                qCritical() << " [VYProxyClientHandler] recv pack serialNum was not found in send pack list !!!  delete!!! "
                            << " recv serialNum is : " << reply->getSerialNum();
                delete reply;
                continue;
            }
            package->setAckCode(reply->getAckCode());
            package->setCommResult(reply->getCommResult());
            package->setPackResult(reply->getPackResult());
            package->setData(reply->data());
            package->setSubcribeHardware(reply->getReserved2() == 49);
            package->setPackageDataLength(reply->getPackageDataLength());
            // Everything needed has been copied by now. The reply goes before the signal is
            // raised, and the request object itself is what listeners receive.
            delete reply;
            package->emitCompleteRequest(nullptr);
        }
        // Expiry comes after delivery on purpose: a request whose answer is already in this batch
        // is completed with that answer, even if its deadline has just passed.
        expireDue();
    }
    qInfo() << " [VYProxyClientHandler] deal recv reply packages thread exit !!!";
}

// ---------------------------------------------------------------- callback identity

std::string VYProxyClientHandler::callerKey(const char *operation, std::int32_t label)
{
    // The server is identified by the thread its connection runs on, not by anything in the
    // message, so a message cannot pass itself off as another server's.
    const std::string key = getConnectionKeyByThread();
    qCDebug(lcRelayRequests) << " [VYProxyClientHandler] recv  " << operation << " ProxyLabelNo:[" << label << "]"
                             << " serverConnectionKey: " << key.c_str();
    if (key.empty())
        qWarning() << " [VYProxyClientHandler] callback from a peer that is not a connected server refused:"
                   << operation;
    // An empty key means the caller is refused; the callbacks test for it and return false.
    return key;
}

// Works like callerKey and also drops a repeated answer, by remembering each combination of
// connection, operation and label for a minute. Callbacks that act on every call, such as login
// answers and device lists, need this. Data answers do without it, because a repeated one no
// longer finds its request.
std::string VYProxyClientHandler::answerKey(const char *operation, std::int32_t label)
{
    const std::string key = callerKey(operation, label);
    // Label 0 is not tracked, so answers carrying it are accepted each time. An empty key is
    // passed on as a refusal.
    if (key.empty() || label == 0)
        return key;
    // The server repeats a call within its receive time-out and one connect: a minute
    // covers that on a loaded machine, and labels do not come round again in it.
    constexpr std::int64_t KeptMs = 60000;
    const std::int64_t now = VyProxyTools::getCurMillisecond();
    // For connection K, operation send_Login_Response and label 42 this is
    // "K|send_Login_Response|42". The operation is part of it because a begin and a complete
    // answer may share one label.
    const std::string seen = key + '|' + operation + '|' + std::to_string(label);
    std::lock_guard<std::mutex> lock(m_answersSeenMutex);
    // The oldest records stand in front, so the loop can stop at the first one that is still
    // fresh. A record made at 1000 is still kept at 61000 and is dropped from 61001 on. Set and
    // queue must lose the same entry together, or a label would stay blocked.
    while (!m_answersSeenOrder.empty() && m_answersSeenOrder.front().first + KeptMs < now) {
        m_answersSeen.erase(m_answersSeenOrder.front().second);
        m_answersSeenOrder.pop_front();
    }
    // insert reports false when the text is already there. A repeat does not renew the record, so
    // the minute counts from the first arrival.
    if (!m_answersSeen.insert(seen).second) {
        qWarning() << " [VYProxyClientHandler] repeated callback dropped:" << operation << "label" << label
                   << "serverConnectionKey:" << key.c_str();
        return std::string();
    }
    m_answersSeenOrder.emplace_back(now, seen);
    return key;
}

// Gives the key of the server whose callback runs on the calling thread, or an empty string if
// there is none. It must therefore be called on the callback thread itself, not on one to which
// the work was handed over.
std::string VYProxyClientHandler::getConnectionKeyByThread()
{
    std::string ip;
    getCleintIpOfThreadId(VyProxyTools::getThreadIdOfString(), ip);
    // The connection table is asked again on each call. A peer accepted when it connected is
    // refused from the moment its address has left the table.
    if (ip.empty() || !ServerConnectionManager::instance()->hasServerAddress(ip))
        return std::string();
    const auto relay = m_relayClient.lock();
    // The key is made from the server's listening port, not the port the callback came from, so
    // that it equals the key under which requests were sent.
    const std::uint16_t port = relay ? relay->serverPort() : ZelServerMessageProxy::DefaultServerPort;
    return VyProxyTools::createServerConnectionKey(ip, port);
}

// Looks up the peer address recorded for a thread. The address is cleared when the thread is
// unknown, so the caller has to test for an empty string.
void VYProxyClientHandler::getCleintIpOfThreadId(const std::string &thread, std::string &ip)
{
    std::map<std::string, std::string> copy;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
        // Works on a copy, so that the search and the error log run without the lock.
        copy = m_threadidServerIpMap;
    }
    const auto it = copy.find(thread);
    if (it == copy.end()) {
        ip.clear();
        qCritical(" [VYProxyClientHandler] no find strThreadId: %s' clientIp!", thread.c_str());
        return;
    }
    ip = it->second;
}

// Thread ids can be used again. Assigning replaces an entry left from an earlier connection on the
// same id.
void VYProxyClientHandler::updateConnKeyMap(const std::string &thread, const std::string &ip)
{
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    m_threadidServerIpMap[thread] = ip;
}

void VYProxyClientHandler::removeConnKeyMap(const std::string &thread)
{
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    m_threadidServerIpMap.erase(thread);
    qDebug() << " [VYProxyClientHandler] m_threadidServerIpMap size: " << m_threadidServerIpMap.size();
}

void VYProxyClientHandler::clearConnKeyMap()
{
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    m_threadidServerIpMap.clear();
}

// Searches the recorded addresses rather than the threads, as one server may have several callback
// connections open.
bool VYProxyClientHandler::findServerIP(const std::string &ip)
{
    std::lock_guard<std::recursive_mutex> lock(m_mapMutex);
    return std::any_of(m_threadidServerIpMap.begin(), m_threadidServerIpMap.end(),
                       [&ip](const auto &entry) { return entry.second == ip; });
}

// Answers for the calling thread alone, because the flag is thread-local.
bool VYProxyClientHandler::isCallbackThread()
{
    return t_onCallbackConnection;
}

// Clean-up after a callback connection has ended, run on that connection's thread. It forgets the
// thread and, if that was the last connection of a local server, waits a while before asking the
// relay client to judge the connection. The wait can hold the thread for about three seconds.
void VYProxyClientHandler::clearClientInfo(const std::string &threadId)
{
    if (m_relayClient.expired()) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return;
    }
    std::string ip;
    getCleintIpOfThreadId(threadId, ip);
    // The thread's own entry must go before the search below, or the search would find it and take
    // the server for still connected.
    removeConnKeyMap(threadId);
    if (ip.empty())
        return;
    // Another callback connection from the same address is open, so the server has not been lost.
    if (findServerIP(ip)) {
        qCritical() << " [VYProxyClientHandler] serverIP: " << ip.c_str() << " still exist .";
        return;
    }
    // Only the local server's loss leads anywhere; wait without holding the relay client.
    {
        const auto relay = m_relayClient.lock();
        if (!relay)
            return;
        std::string address = ip;
        std::set<std::string> own;
        relay->getLocalAllIpAddr(own);
        // Goes on only for the loopback address or an address of this machine. Leaving this block
        // also releases the relay client, which can then be destroyed during the wait.
        if (address != "127.0.0.1" && own.count(address) == 0)
            return;
    }
    // 300 steps of 10 ms make about 3 seconds. The short steps let the thread give up soon after
    // the handler stops or the relay client disappears.
    for (int i = 0; i < 300; ++i) {
        {
            std::lock_guard<std::mutex> lock(m_replyMutex);
            // The flag is read under the reply mutex, the lock under which the destructor clears
            // it.
            if (!m_running)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (m_relayClient.expired())
            return;
    }
    if (const auto relay = m_relayClient.lock())
        relay->judgeServerConnectInfo(ip);
}

// ---------------------------------------------------------------- login and logout

bool VYProxyClientHandler::send_Login_Response(const rec::ST_Register_Response &pack)
{
    // Runs before the checks below, so the label is recorded as seen even if the answer is then
    // turned down.
    const std::string key = answerKey("send_Login_Response", pack.m_rspHeader.m_label);
    logResults(pack.m_rspHeader);
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    if (key.empty())
        return false;
    const bool accepted = pack.m_rspHeader.m_ackResult == 0;
    {
        std::lock_guard<std::mutex> lock(relay->m_registeredMutex);
        const auto it = relay->m_outstandingLogins.find(key);
        // The label must be that of the login still outstanding on this connection. If login 7 is
        // waiting, a late answer to login 6 is refused and login 7 goes on waiting.
        if (it == relay->m_outstandingLogins.end() || it->second != pack.m_rspHeader.m_label) {
            qWarning() << " [VYProxyClientHandler] login response answers no login of this connection:"
                       << key.c_str() << pack.m_rspHeader.m_label;
            return false;
        }
        // Removed at the first matching answer, so a login can be answered once only.
        relay->m_outstandingLogins.erase(it);
        relay->setServerVer(fromUtf8(pack.m_strServerVersion));
        // A refused login is stored too, as false, which keeps it apart from a server that has not
        // answered yet.
        relay->m_registeredServers[key] = accepted;
    }
    m_registered = accepted;
    relay->setRegisted(accepted);
    // Raised after the registration mutex is released, so that listeners may use relay methods
    // which take it. The state has been updated by then and they see the result of this login.
    relay->CallBackNotifyRegisterEvent(this, NotifyRegisterEventArgs());
    qInfo() << " [VYProxyClientHandler]  connect server version is :" << fromUtf8(pack.m_strServerVersion);
    return true;
}

bool VYProxyClientHandler::send_Logout_Response(const rec::ST_UnRegister_Response &pack)
{
    const std::string key = answerKey("send_Logout_Response", pack.m_rspHeader.m_label);
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    if (key.empty())
        return false;
    // An acknowledge of 0 means the logout was accepted and clears the flag. Any other value means
    // the server refused, and the client still counts as registered.
    m_registered = pack.m_rspHeader.m_ackResult != 0;
    relay->CallBackNotifyUnRegisterEvent(this, NotifyRegisterEventArgs());
    // Listeners have been told at this point, but without a connection key in the answer the
    // server's registration entry is kept and the call reports false.
    if (pack.m_strConnectionKey.empty()) {
        qCritical() << " [VYProxyClientHandler] send_Logout_Response'sConnectionKey =empty";
        return false;
    }
    // The entry of the connection that answered; a key the server names is not trusted.
    relay->removeRegistedServer(key);
    return true;
}

// ---------------------------------------------------------------- heartbeat

bool VYProxyClientHandler::send_HandShake_Response(const rec::ST_HandShake_Response &pack)
{
    // Changes no device or login state. The result tells the server whether it is known here and
    // whether this label is new.
    return !answerKey("send_HandShake_Response", pack.m_rspHeader.m_label).empty();
}

bool VYProxyClientHandler::send_ServerConnectStatus_Response(const rec::ST_ServerConnectStatus_Response &pack)
{
    // This message carries no label of its own, so 0 is passed for the log line.
    const std::string key = callerKey("send_ServerConnectStatus_Response", 0);
    qDebug() << " [VYProxyClientHandler] recv  send_ServerConnectStatus_Response " << " serverStatus : "
             << (pack.m_serverStatus ? "true" : "false") << " serverConnectionKey:[" << pack.m_connectionKey.c_str()
             << "]" << " serverName : " << pack.m_serverName.c_str() << " serverVersion : "
             << pack.m_serverVersion.c_str();
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    if (key.empty())
        return false;
    // A status of true is just logged. On false, the loss of the local server ends all server
    // connections, while another server ends its own.
    if (!pack.m_serverStatus) {
        // Only the reporting server's own connection: a server cannot drop another one.
        if (relay->isLocalSerConnection(key))
            relay->disconnectAllServerConnection();
        else
            relay->disconnectServerConnection(key);
    }
    return true;
}

// ---------------------------------------------------------------- device lists

EquipmentInfo VYProxyClientHandler::portEntry(const rec::ST_OneDeviceInfoPort_Data &port, bool withProtocol,
                                              const QString &presetKey)
{
    // Turns one reported port into a table entry modelled on its first device. A port with three
    // devices gives a copy of the first, a device count of 3 and a cascade list holding that first
    // one. A port without devices gives an entry with nothing but the preset key.
    EquipmentInfo entry;
    entry.setDeviceKey(presetKey);
    for (const rec::ST_Cascade_Data &device : port.m_cascadelist) {
        EquipmentInfo c;
        c.setModuleID(static_cast<ushort>(device.m_moduleID));
        c.setFirstSenderSN(fromUtf8(device.m_firstSenderSN));
        c.setDeviceKey(fromUtf8(device.m_strCascadeDevKey));
        c.setLinkPortDesc(fromUtf8(device.m_strLinkPortDesc));
        c.setMaxHugePacketLen(device.m_nMaxHugePacketLen);
        c.setDeviceMAC(fromUtf8(device.m_deviceMAC));
        // The protocol is an optional field of the message. It is copied only when the caller asks
        // for it and the server has set it.
        if (withProtocol && device.__isset.m_communicationProtocol)
            c.setCommunicationProtocol(device.m_communicationProtocol);
        // The link type decides which additional record is filled in: 0 carries network settings
        // and 1 a USB name.
        switch (static_cast<int>(device.m_linkType)) {
        case 0: {
            LanAdditionalInfo lan;
            lan.setCommunicationIp(fromUtf8(device.m_lanAdditionalInfo.m_strCommunicationIp));
            // A port number: its 16 bits are unsigned.
            lan.setCommunicationPort(static_cast<std::uint16_t>(device.m_lanAdditionalInfo.m_nCommunicationPort));
            lan.setSubnetMask(fromUtf8(device.m_lanAdditionalInfo.m_strSubnetMask));
            lan.setGateway(fromUtf8(device.m_lanAdditionalInfo.m_strNetGateway));
            c.setLinkType(0);
            c.setLanAdditionalInfo(lan);
            break;
        }
        case 1: {
            UsbAdditionalInfo usb;
            usb.setUsbCommunicationName(fromUtf8(device.m_usbAdditionalInfo.m_strUsbCommunicationName));
            c.setLinkType(1);
            c.setUsbAdditionalInfo(usb);
            break;
        }
        // These two link types are kept as they are and have no additional record to copy.
        case 2:
        case 3:
            c.setLinkType(static_cast<int>(device.m_linkType));
            break;
        default:
            qCritical() << " [VYProxyClientHandler] devices link type error";
            // An unknown type is stored as 0 without network settings, so the device stays in the
            // list.
            c.setLinkType(0);
            break;
        }
        // True for the first device alone, because the list is filled right below. Assigning the
        // whole device also replaces the preset key with the device's own key.
        if (entry.getCascadeList().isEmpty()) {
            entry = c;
            entry.setDeviceCount(static_cast<quint64>(port.m_cascadelist.size()));
            entry.setCascadeList({c});
        }
    }
    return entry;
}

bool VYProxyClientHandler::send_Reconnect_SingleDeviceBegin_Response(
    const rec::ST_ReconnectSingleDeviceBegin_Response &pack)
{
    // The repeat check keeps listeners from being told twice that the same reconnect has begun.
    if (answerKey("send_Reconnect_SingleDeviceBegin_Response", pack.m_rspHeader.m_label).empty())
        return false;
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    relay->CallBackBeginConnectEquipment(this, ConnectEquipmentEventArgs(fromUtf8(pack.m_strDeviceKey)));
    return true;
}

bool VYProxyClientHandler::send_Reconnect_SingleDeviceComplete_Response(
    const rec::ST_ReconnectSingleDeviceComplete_Response &pack)
{
    const std::string key = answerKey("send_Reconnect_SingleDeviceComplete_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    // The tables are updated before the event is raised, so listeners that look the device up find
    // its new data.
    updateEquipmentInfo(pack, key);
    relay->CallBackCompleteConnectEquipment(this, ConnectEquipmentEventArgs(fromUtf8(pack.m_strDeviceKey)));
    return true;
}

// Enters one reconnected device into the relay's equipment table and then into this class's own
// tables. The two table locks are taken one after the other, not nested.
void VYProxyClientHandler::updateEquipmentInfo(const rec::ST_ReconnectSingleDeviceComplete_Response &response,
                                               const std::string &connectionKey)
{
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return;
    }
    const rec::ST_OneDeviceInfoPort_Data &port = response.m_deviceData;
    const QString key = fromUtf8(response.m_strDeviceKey);
    // The device key is the index of the tables; without it the answer cannot be filed.
    if (key.isEmpty()) {
        qWarning() << " [VYProxyClientHandler] !!! ERROR!!! device.strDeviceKey.empty!!!";
        return;
    }
    qInfo() << QStringLiteral("[VYProxyClientHandler] updateEquipmentInfo devKey:%1  . current strDeviceKey's deviceCount: %2")
                   .arg(key)
                   .arg(port.m_cascadelist.size());
    const EquipmentInfo entry = portEntry(port, false, key);
    {
        // The connection is checked with the table lock already held. Checked before locking, the
        // connection could be dropped and the table cleared in between, and the device would then
        // be entered again.
        std::lock_guard<std::recursive_mutex> table(relay->m_tableMutex);
        if (!connectionOpen(connectionKey))
            return;
        relay->updateEquipmentTableValue(entry);
    }
    std::set<std::string> cards = port.m_netCardList;
    // Without any reported address the device is taken to be reachable through the loopback
    // address, so its entry is not left empty.
    if (cards.empty()) {
        qWarning() << " [VYProxyClientHandler] updateEquipmentInfo device.m_netCardList is empty. default ip is setted.";
        cards = {"127.0.0.1"};
    }
    std::lock_guard<std::mutex> lock(m_tableMutex);
    m_netcards[port.m_strDeviceKey] = cards;
    m_deviceServer[entry.getDeviceKey().toUtf8().toStdString()] = connectionKey;
    // Counted up under the table mutex whenever a device update or list has been entered, so a
    // change can be noticed by comparing two values.
    ++m_deviceListGeneration;
}

bool VYProxyClientHandler::send_Reconnect_AllDevicesBegin_Response(const rec::ST_ReconnectAllDevicesBegin_Response &pack)
{
    if (answerKey("send_Reconnect_AllDevicesBegin_Response", pack.m_rspHeader.m_label).empty())
        return false;
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    relay->CallBackBeginConnectAllController(this, EventArgs());
    return true;
}

bool VYProxyClientHandler::send_Reconnect_AllDevicesComplete_Response(
    const rec::ST_ReconnectAllDevicesComplete_Response &pack)
{
    // A busy answer is no answer yet: the list that follows it under the same label is.
    if (pack.m_rspHeader.m_packageResult == 11) {
        // Uses callerKey for its log line rather than answerKey. answerKey would record the label
        // as seen, and the real list that follows under the same label would be dropped as a
        // repeat.
        callerKey("send_Reconnect_AllDevicesComplete_Response", pack.m_rspHeader.m_label);
        qDebug() << " [VYProxyClientHandler] server is busy for searching .";
        return false;
    }
    const std::string key = answerKey("send_Reconnect_AllDevicesComplete_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    {
        // The search has been answered, so its wait is removed before the reply thread can report
        // it as timed out. Label and connection must both match, as other searches may still be
        // waiting.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_searchWaits.erase(std::remove_if(m_searchWaits.begin(), m_searchWaits.end(),
                                           [&](const SearchWait &w) {
                                               return w.label == pack.m_rspHeader.m_label && w.connectionKey == key;
                                           }),
                            m_searchWaits.end());
    }
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    // The order matters to listeners: first the tables are replaced, then servers no longer needed
    // are dropped, and the event comes last, when both are up to date.
    dealDevListPackage(pack.m_deviceDataList, key);
    updateConnectionInfo();
    EventArgs args(11);
    // A list answered in full (package 0) whose port error says a port was not searched;
    // a refused request (package 50, port error 4 too) is no list at all.
    if (pack.m_rspHeader.m_packageResult == 0)
        args.setCommResult(pack.m_rspHeader.m_commResult);
    emit relay->CompleteConnectAllController(this, args);
    return true;
}

// Replaces what one server has reported before with its new list. The entries are built first
// without any lock, then this class's tables are changed, then the relay's equipment table. The
// connection is checked at the start and again under the relay's lock.
void VYProxyClientHandler::dealDevListPackage(const rec::ST_Device_List &list, const std::string &connectionKey)
{
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return;
    }
    qDebug() << " [VYProxyClientHandler] recv device count is : " << list.m_list_deviceData.size();
    if (!connectionOpen(connectionKey))
        return;
    QMap<QString, EquipmentInfo> reported;
    std::map<std::string, std::set<std::string>> cards;
    for (const rec::ST_OneDeviceInfoPort_Data &port : list.m_list_deviceData) {
        if (port.m_strDeviceKey.empty()) {
            qCritical() << " [VYProxyClientHandler] device.m_portName.empty!!!";
            continue;
        }
        qDebug() << " [VYProxyClientHandler] recv device count is : " << port.m_cascadelist.size();
        // Stored under the port's key, so if a key occurs twice in the list the later port wins.
        reported[fromUtf8(port.m_strDeviceKey)] = portEntry(port, true, QString());
        std::set<std::string> set = port.m_netCardList;
        if (set.empty()) {
            qWarning() << " [VYProxyClientHandler] device.m_netCardList is empty. default ip is setted.";
            set = {"127.0.0.1"};
        }
        cards[port.m_strDeviceKey] = set;
        std::string text;
        for (const std::string &address : set)
            text += address + " , ";
        qInfo() << QString(107, QLatin1Char('-'));
        qInfo() << " [VYProxyClientHandler] deviceKey: " << port.m_strDeviceKey.c_str()
                << "strNetCardListString: " << text.c_str() << " m_cascadelist size : " << port.m_cascadelist.size();
    }
    // This server's earlier entries go; the entries of other servers stay.
    std::set<std::string> previous;
    {
        std::lock_guard<std::mutex> lock(m_tableMutex);
        // If this server had reported A and B and now reports B and C, both old entries are
        // removed here and B and C are added below. A is gone afterwards, and the devices of other
        // servers are not touched.
        for (auto it = m_deviceServer.begin(); it != m_deviceServer.end();) {
            if (it->second == connectionKey) {
                // Remembered for the relay's table further down, since the record of which server
                // owned these devices is erased here.
                previous.insert(it->first);
                m_netcards.erase(it->first);
                it = m_deviceServer.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto &entry : cards) {
            m_netcards[entry.first] = entry.second;
            m_deviceServer[entry.first] = connectionKey;
        }
        ++m_deviceListGeneration;
    }
    std::lock_guard<std::recursive_mutex> lock(relay->m_tableMutex);
    if (!connectionOpen(connectionKey))
        return;
    // The changes are made on a copy and handed over in one call, so that the relay gets the
    // finished table and not a half-changed one.
    QMap<QString, EquipmentInfo> table = relay->m_equipmentTable;
    for (const std::string &key : previous)
        table.remove(fromUtf8(key));
    for (auto it = reported.constBegin(); it != reported.constEnd(); ++it)
        table[it.key()] = it.value();
    relay->setEquipmentTable(table);
}

// Whether the connection a device list came on is still held. The relay drops a connection
// before it clears the device table, and the table is changed only under its lock after this
// check: a list that comes as its connection drops can then not fill the table again after
// the clear (the program would list devices of a server it is no longer logged in to).
bool VYProxyClientHandler::connectionOpen(const std::string &connectionKey)
{
    if (ServerConnectionManager::instance()->getServerConnectionByKey(connectionKey))
        return true;
    qWarning() << " [VYProxyClientHandler] device list of a dropped connection ignored:" << connectionKey.c_str();
    return false;
}

// Drops servers that are of no use: when no device is left in the table, the registered servers
// other than the local one are disconnected.
void VYProxyClientHandler::updateConnectionInfo()
{
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return;
    }
    qDebug() << " [VYProxyClientHandler] updateConnectionInfo start ...";
    if (relay->getEquipmentCount() == 0) {
        qInfo() << " [VYProxyClientHandler] get device count is 0. start disconnect from server except local.";
        std::set<std::string> keys;
        relay->getRegistedOtherServerConnKeys(keys);
        for (const std::string &key : keys) {
            // The requests on the connection are completed as cancelled before it is closed, so
            // their senders need not wait for the deadline.
            removeSendPackage(key);
            relay->disconnectServerConnection(key);
        }
    }
    qDebug() << " [VYProxyClientHandler] updateConnectionInfo end ...";
}

bool VYProxyClientHandler::send_AutoReportAllDevices_Response(const rec::ST_AutoReportAllDevicesComplete_Response &pack)
{
    // Does not go through answerKey, because the server sends these lists unasked and each one is
    // to be taken.
    const std::string key = getConnectionKeyByThread();
    std::string address;
    getCleintIpOfThreadId(VyProxyTools::getThreadIdOfString(), address);
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] send_AutoReportAllDevices_Response: ZelServerMessageProxy invalid"
                    << " remote serverIP : " << address.c_str();
        return false;
    }
    // Only lists from a server on this machine are accepted unasked. Other servers report their
    // devices in answer to a search.
    if (key.empty() || !relay->checkIsLocalServerIP(address)) {
        qDebug() << " [VYProxyClientHandler] send_AutoReportAllDevices_Response: ServerIP is not local ip!!! Stop Report All Devices! "
                 << " remote serverIP : " << address.c_str();
        return false;
    }
    const std::string localKey = VyProxyTools::createServerConnectionKey(address, relay->serverPort());
    qDebug() << " [VYProxyClientHandler] recv  " << "send_AutoReportAllDevices_Response" << " ProxyLabelNo:["
             << pack.m_rspHeader.m_label << "]" << " serverConnectionKey: " << localKey.c_str();
    dealDevListPackage(pack.m_deviceDataList, localKey);
    updateConnectionInfo();
    // Both events carry 13, whereas the answer to a search carries 11, so a listener can tell an
    // unasked list from one it has requested.
    relay->autoReportAllEquipmentEvent(this, EventArgs(13));
    emit relay->CompleteConnectAllController(this, EventArgs(13));
    return true;
}

bool VYProxyClientHandler::send_DeviceAutoReport_Response(const rec::ST_DeviceAutoReport_Response &pack)
{
    if (callerKey("send_DeviceAutoReport_Response", pack.m_rspHeader.m_label).empty())
        return false;
    // The report lives on the stack and answers no request, so it does not pass through the
    // pending list or the reply thread. It is gone when this call returns, and a listener must
    // copy what it wants to keep.
    PackageRequestReadData report;
    report.setReplyDataLength(pack.m_hxcrd.m_validDataLength);
    report.setClientPackageType(OrinEnum::ClientPackageType::data);
    report.setDeviceKey(fromUtf8(pack.m_onePort_RspInfo.m_strDeviceKey));
    fillFrame(&report, pack.m_hxcrd);
    fillResults(&report, pack.m_rspHeader);
    report.setData(bytesOf(pack.m_hxcrd.m_data));
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    relay->deviceAutoReportEvent(this, report);
    return true;
}

void VYProxyClientHandler::dealDeviceOffline(const std::string &connectionKey, const std::string &deviceKey,
                                             int commResult, int packageResult)
{
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return;
    }
    // Both values together are taken as the sign of an offline device; the name tables call them
    // "forcedCancel" and "parseFailure". A result of 7 with 9, a send error, changes nothing here.
    if (commResult != 7 || packageResult != 6)
        return;
    qWarning() << " [VYProxyClientHandler] Device may offline. Disconnect and update device data."
               << " ConnectionKey is :" << connectionKey.c_str() << " DeviceKey is :" << deviceKey.c_str();
    // One device's trouble removes that device only; the server keeps its connection.
    relay->removeOfflineDevice(fromUtf8(deviceKey));
}

// ---------------------------------------------------------------- data and file replies

bool VYProxyClientHandler::send_ProtoData_Response(const rec::ST_ProtolData_Response &pack)
{
    // No repeat check is needed: the first answer takes its request off the pending list, and a
    // second one finds nothing to complete.
    const std::string key = callerKey("send_ProtoData_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    logResults(pack.m_rspHeader);
    // The device leaves the table before the request is completed, so a sender that looks it up on
    // failure no longer finds it.
    dealDeviceOffline(key, pack.m_onePort_RspInfo.m_strDeviceKey, pack.m_rspHeader.m_commResult,
                      pack.m_rspHeader.m_packageResult);
    // The field is optional and has to be both present and non-zero. Members of a combination are
    // completed right here, all other answers go through the reply thread.
    if (pack.__isset.m_bIsSubPackageOfCombination && pack.m_bIsSubPackageOfCombination != 0) {
        dealCombinationPackage(pack, key);
        return true;
    }
    sendReplyData(pack, key);
    return true;
}

// Wraps the answer in a package object and queues it for the reply thread. The object's class,
// read or write, is how runThread learns the direction, and its serial and connection key are what
// it searches by.
void VYProxyClientHandler::sendReplyData(const rec::ST_ProtolData_Response &reply, const std::string &connectionKey)
{
    PackageBase *package = nullptr;
    const int rwType = reply.m_onePort_RspInfo.m_nPackageRWType;
    if (rwType == 1) {
        auto *write = new PackageRequestWriteData();
        write->setPackageDataLength(reply.m_hxcrd.m_validDataLength);
        package = write;
    } else if (rwType == 0) {
        auto *read = new PackageRequestReadData();
        read->setReplyDataLength(reply.m_hxcrd.m_validDataLength);
        package = read;
    } else {
        qCritical() << "errror RWType: " << rwType;
        // The request cannot be answered any more: end it instead of leaving it pending.
        PackageBase *pending = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            // The direction cannot be told, so -1 is passed and lets the request match whether it
            // was a read or a write. Kind and device still have to agree.
            pending = takePending(static_cast<std::uint64_t>(static_cast<std::int64_t>(reply.m_rspHeader.m_label)),
                                  connectionKey, {AnswerKind::Data, reply.m_onePort_RspInfo.m_strDeviceKey, -1});
        }
        // The request may already have been answered or expired. If it is still there it ends with
        // parseFailure, whatever package result the server sent.
        if (pending) {
            pending->setAckCode(static_cast<uint>(static_cast<std::uint16_t>(reply.m_rspHeader.m_ackResult)));
            pending->setCommResult(static_cast<OrinEnum::CommResults>(int(reply.m_rspHeader.m_commResult)));
            pending->setPackResult(OrinEnum::PackageResults::parseFailure);
            pending->emitCompleteRequest(nullptr);
        }
        return;
    }
    package->setClientPackageType(OrinEnum::ClientPackageType::data);
    package->setDeviceKey(fromUtf8(reply.m_onePort_RspInfo.m_strDeviceKey));
    fillFrame(package, reply.m_hxcrd);
    fillResults(package, reply.m_rspHeader);
    package->setData(bytesOf(reply.m_hxcrd.m_data));
    package->setServerConnectionKey(fromUtf8(connectionKey));
    // The queue owns the object from here on, and the reply thread may delete it at once, so it
    // must not be used after this line.
    pushReplyPackage(package);
}

// Handles a progress notice for a request that keeps waiting. The request stays in the list, gets
// a new deadline and passes the progress on to its listeners. Serial, connection and device are
// compared, but not kind or direction, so data and file requests share this path.
bool VYProxyClientHandler::applyProgress(std::int32_t label, const std::string &connectionKey,
                                         const rec::ST_Package_Response_Header &header, const std::string &deviceKey,
                                         int progress)
{
    const std::uint64_t serial = static_cast<std::uint64_t>(static_cast<std::int64_t>(label));
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    const auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending &p) {
        return p.serial == serial && p.connectionKey == connectionKey && sameDevice(p, deviceKey);
    });
    if (it == m_pending.end()) {
        qCritical() << " Pack is not in sendList .  SerialNum is  " << label;
        return false;
    }
    PackageBase *package = it->package;
    // The full time-out starts again from now. With a time-out of 3000, a notice at 10000 moves
    // the deadline to 13000 plus the margin. The reply thread need not be woken: at worst it looks
    // at the old time and finds nothing due.
    it->deadline = deadlineOf(package);
    package->setCommResult(static_cast<OrinEnum::CommResults>(int(header.m_commResult)));
    package->setPackResult(static_cast<OrinEnum::PackageResults>(int(header.m_packageResult)));
    package->setAckCode(static_cast<uint>(static_cast<std::uint16_t>(header.m_ackResult)));
    package->setDeviceKey(fromUtf8(deviceKey));
    package->setReserved2(progress);
    // Emitted under the lock so the package cannot be completed and deleted meanwhile.
    package->emitRequestProcess(this);
    // The lock is held during the signal above, so a listener called directly must not use methods
    // that take the pending mutex, such as isPending or removePackage. It would wait for itself.
    return true;
}

bool VYProxyClientHandler::send_ProtoDataDoing_Response(const rec::ST_ProtolDataDoing_Response &pack)
{
    const std::string key = callerKey("send_ProtoDataDoing_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    // The result is not passed on: a notice for a request that is no longer waiting is logged, and
    // the server still gets true.
    sendReplyProtolDataDoing(pack, key);
    return true;
}

bool VYProxyClientHandler::sendReplyProtolDataDoing(const rec::ST_ProtolDataDoing_Response &notice,
                                                    const std::string &connectionKey)
{
    return applyProgress(notice.m_rspHeader.m_label, connectionKey, notice.m_rspHeader,
                         notice.m_onePort_RspInfo.m_strDeviceKey, notice.m_process);
}

bool VYProxyClientHandler::sendReplyProtoFileDoing(const rec::ST_ProtolDataFileDoing_Response &notice,
                                                   const std::string &connectionKey)
{
    return applyProgress(notice.m_rspHeader.m_label, connectionKey, notice.m_rspHeader,
                         notice.m_onePort_RspInfo.m_strDeviceKey, notice.m_process);
}

// Progress of a file transfer. Each notice extends the deadline, so a long transfer does not
// expire while the server keeps reporting.
bool VYProxyClientHandler::send_ProtoDataFileDoing_Response(const rec::ST_ProtolDataFileDoing_Response &pack)
{
    const std::string key = callerKey("send_ProtoDataFileDoing_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    sendReplyProtoFileDoing(pack, key);
    return true;
}

// Completes a file request directly on the callback thread. The result tells the server whether a
// request was still waiting. Just the three result values are copied, as this path hands no data
// to the package.
bool VYProxyClientHandler::send_ProtoDataFile_Response(const rec::ST_ProtolDataFile_Response &pack)
{
    const std::string key = callerKey("send_ProtoDataFile_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    PackageBase *package = nullptr;
    {
        // A file answer fits only a request of the file kind. Its direction is used when it is 0
        // or 1; any other value matches a read and a write alike.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        package = takePending(static_cast<std::uint64_t>(static_cast<std::int64_t>(pack.m_rspHeader.m_label)), key,
                              {AnswerKind::File, pack.m_onePort_RspInfo.m_strDeviceKey,
                               directionOf(pack.m_onePort_RspInfo.m_nPackageRWType)});
    }
    if (!package)
        return false;
    package->setAckCode(static_cast<uint>(static_cast<std::uint16_t>(pack.m_rspHeader.m_ackResult)));
    package->setCommResult(static_cast<OrinEnum::CommResults>(int(pack.m_rspHeader.m_commResult)));
    package->setPackResult(static_cast<OrinEnum::PackageResults>(int(pack.m_rspHeader.m_packageResult)));
    package->emitCompleteRequest(nullptr);
    return true;
}

// ---------------------------------------------------------------- special, IP, combination

bool VYProxyClientHandler::send_SpecialProtoDataStarOrEnd_Response(const rec::ST_ProtolDataStartOrEnd_Response &pack)
{
    const std::string key = callerKey("send_SpecialProtoDataStarOrEnd_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    // Matched here rather than on the reply thread: the result tells the server whether a
    // request still waited for the answer. A start given up at its deadline does not, and
    // the server ends the mode it made, which nobody here would end.
    PackageBase *package = nullptr;
    {
        // Taking the request off the list under the lock decides between this answer and the
        // deadline. Whichever comes first completes the request, and the other finds nothing.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        package = takePending(static_cast<std::uint64_t>(static_cast<std::int64_t>(pack.m_rspHeader.m_label)), key,
                              {AnswerKind::Special, pack.m_strDeviceKey});
    }
    if (!package) {
        qCritical() << " [VYProxyClientHandler] recv pack serialNum was not found in send pack list !!!  delete!!! "
                    << " recv serialNum is : " << pack.m_rspHeader.m_label;
        return false;
    }
    // The device's acknowledge: a refusal must not read as success.
    package->setAckCode(static_cast<uint>(static_cast<std::uint16_t>(pack.m_rspHeader.m_ackResult)));
    package->setCommResult(static_cast<OrinEnum::CommResults>(int(pack.m_rspHeader.m_commResult)));
    package->setPackResult(static_cast<OrinEnum::PackageResults>(int(pack.m_rspHeader.m_packageResult)));
    package->emitCompleteRequest(nullptr);
    return true;
}

bool VYProxyClientHandler::send_ModifyDeviceIp_Response(const rec::ST_ModifyDeviceIp_Response &pack)
{
    const std::string key = callerKey("send_ModifyDeviceIp_Response", pack.m_rspHeader.m_label);
    if (key.empty())
        return false;
    // Logged before matching, so a failed address change appears in the log even if its request
    // has already expired.
    logResults(pack.m_rspHeader);
    sendReplyModifyIPPackage(pack, key);
    return true;
}

// Takes the same way through the reply thread as a data answer. The class of the object makes
// runThread look for a pending address change, so the answer cannot complete a read or write with
// the same serial.
void VYProxyClientHandler::sendReplyModifyIPPackage(const rec::ST_ModifyDeviceIp_Response &pack,
                                                    const std::string &connectionKey)
{
    auto *reply = new PackageRequestWriteIP();
    reply->setPackageDataLength(pack.m_hxcrd.m_validDataLength);
    reply->setClientPackageType(OrinEnum::ClientPackageType::data);
    reply->setDeviceKey(fromUtf8(pack.m_onePort_RspInfo.m_strDeviceKey));
    fillFrame(reply, pack.m_hxcrd);
    fillResults(reply, pack.m_rspHeader);
    reply->setData(bytesOf(pack.m_hxcrd.m_data));
    reply->setIPAddress(fromUtf8(pack.m_strNewIpAddr));
    reply->setServerConnectionKey(fromUtf8(connectionKey));
    pushReplyPackage(reply);
}

// Completes one member of a combination package on the callback thread. Each member waits in the
// list under its own serial.
void VYProxyClientHandler::dealCombinationPackage(const rec::ST_ProtolData_Response &reply,
                                                  const std::string &connectionKey)
{
    const std::uint64_t label = static_cast<std::uint64_t>(static_cast<std::int64_t>(reply.m_rspHeader.m_label));
    PackageBase *package = nullptr;
    {
        // The last value marks the answer as a member, which makes canAnswer skip kind, device and
        // direction. Serial and connection must still match.
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        package = takePending(label, connectionKey, {AnswerKind::Data, std::string(), -1, true});
    }
    if (!package) {
        qCritical() << " Pack is not in sendList .  SerialNum is  " << reply.m_rspHeader.m_label;
        return;
    }
    package->setAckCode(static_cast<uint>(static_cast<std::uint16_t>(reply.m_rspHeader.m_ackResult)));
    package->setCommResult(static_cast<OrinEnum::CommResults>(int(reply.m_rspHeader.m_commResult)));
    package->setPackResult(static_cast<OrinEnum::PackageResults>(int(reply.m_rspHeader.m_packageResult)));
    if (reply.m_onePort_RspInfo.m_nPackageRWType == 0) {
        // The server names the direction, but the package decides: the cast gives null if the
        // request found is not a read, and its data is then left as it was.
        if (auto *read = qobject_cast<PackageRequestReadData *>(package))
            read->setData(bytesOf(reply.m_hxcrd.m_data));
    }
    package->emitCompleteRequest(nullptr);
}

bool VYProxyClientHandler::send_CombinationPackage_Response(const rec::ST_CombinationPackage_Response &pack)
{
    // The returned key is not used; the call is made for its log lines and to record the label.
    answerKey("send_CombinationPackage_Response", pack.m_rspHeader.m_label);
    // Each member was completed by its own reply; this answer is only logged, its
    // list unread (the "%d" belongs to the line as it has always read).
    qCritical() << "subPackage check Error . maybe size below 0. CombiniationPack SerialNum is %d ."
                << pack.m_rspHeader.m_label;
    return true;
}

// ---------------------------------------------------------------- exclusive and switch

bool VYProxyClientHandler::send_MakeDeviceExclusive_Response(const rec::ST_MakeDeviceExclusive_Response &pack)
{
    if (answerKey("send_MakeDeviceExclusive_Response", pack.m_rspHeader.m_label).empty())
        return false;
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    // The event gets true for any acknowledge other than 0, the value ackName calls "ok".
    relay->makeDeviceExclusiveEvent(this, pack.m_rspHeader.m_ackResult != 0);
    return true;
}

bool VYProxyClientHandler::send_EnableLocalServerHLHT_Response(const rec::ST_EnableLocalServerHLHT_Response &pack)
{
    if (answerKey("send_EnableLocalServerHLHT_Response", pack.m_rspHeader.m_label).empty())
        return false;
    const auto relay = m_relayClient.lock();
    if (!relay) {
        qCritical() << " [VYProxyClientHandler] ZelServerMessageProxy invalid";
        return false;
    }
    // As with the exclusive answer, the flag handed to the listeners is true when the acknowledge
    // is not 0.
    relay->enableLocalServerHLHTEvent(this, pack.m_rspHeader.m_ackResult != 0);
    return true;
}

// ---------------------------------------------------------------- network-card table

void VYProxyClientHandler::getServerNetcardList(const std::string &deviceKey, std::set<std::string> &addresses)
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    const auto it = m_netcards.find(deviceKey);
    if (it == m_netcards.end()) {
        qCritical() << " [VYProxyClientHandler] ---error DeviceKey: " << deviceKey.c_str()
                    << " 's server_NetcardList is empty!";
        return;
    }
    addresses = it->second;
}

// Replaces all addresses of a known device by the loopback address. An unknown device is logged
// and gets no new entry. The next list from its server overwrites the change.
void VYProxyClientHandler::setServerNetcardListToLocalHost(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    const auto it = m_netcards.find(deviceKey);
    if (it == m_netcards.end()) {
        qCritical() << " [VYProxyClientHandler] ---error DeviceKey: " << deviceKey.c_str()
                    << " 's server_NetcardList is empty!";
        return;
    }
    it->second = {"127.0.0.1"};
}

// The table is indexed by device, so what is written to key is the key of the first device, in
// sorted order, that has this address. If none has it, key keeps its old value.
void VYProxyClientHandler::getConnectionKeyByIP(const std::string &ip, std::string &key)
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    for (const auto &entry : m_netcards) {
        if (entry.second.count(ip)) {
            key = entry.first;
            return;
        }
    }
}

// ---------------------------------------------------------------- connection events

VYProxyClientEventHandler::VYProxyClientEventHandler(std::weak_ptr<VYProxyClientHandler> handler)
    : m_handler(std::move(handler))
{
}

namespace {

// Digs the peer's address out of the connection's layers. It works for a buffered transport
// directly on a socket; any other stack, or a null protocol, gives an empty string, which both
// callers treat as nothing to do.
std::string peerAddress(const std::shared_ptr<apache::thrift::protocol::TProtocol> &input,
                        std::shared_ptr<apache::thrift::transport::TSocket> *socketOut = nullptr)
{
    using apache::thrift::transport::TBufferedTransport;
    using apache::thrift::transport::TSocket;
    auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(input ? input->getTransport() : nullptr);
    if (!buffered)
        return std::string();
    auto socket = std::dynamic_pointer_cast<TSocket>(buffered->getUnderlyingTransport());
    if (!socket)
        return std::string();
    // Filled in on success alone, so the caller's pointer stays as it was when an empty address is
    // returned.
    if (socketOut)
        *socketOut = socket;
    return socket->getPeerAddress();
}

} // namespace

// Runs on the connection's own thread before its first call. It records which server address this
// thread serves, and every later callback on the thread is identified by that record.
void *VYProxyClientEventHandler::createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                               std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    // Set before the first return, because the thread serves a callback connection whether or not
    // the peer is accepted.
    t_onCallbackConnection = true;
    std::shared_ptr<apache::thrift::transport::TSocket> socket;
    const std::string ip = peerAddress(input, &socket);
    if (ip.empty())
        return nullptr;
    const std::string thread = VyProxyTools::getThreadIdOfString();
    const auto handler = m_handler.lock();
    if (!handler) {
        qCritical() << " VYProxyClientHandler object is invalid!!!";
        return nullptr;
    }
    if (!ServerConnectionManager::instance()->hasServerAddress(ip)) {
        // Not a server this client talks to: its calls are refused.
        qWarning() << "[VYProxyClientEventHandler] refused callback connection from " << ip.c_str();
        // Nothing is recorded for the thread, so getConnectionKeyByThread later finds no address
        // and the callbacks refuse the peer's calls.
        return nullptr;
    }
    qInfo() << "[VYProxyClientEventHandler] client proxy: new client was connected . strServerIp  : " << ip.c_str()
            << " [VYProxyClientEventHandler] client proxy: threadId is :" << thread.c_str();
    handler->updateConnKeyMap(thread, ip);
    // No context object is needed, as the thread id leads back to the record; there is likewise
    // nothing to free in deleteContext.
    return nullptr;
}

// Runs on the same thread when the connection ends and undoes what createContext recorded. For a
// local server it may hold the thread during the wait in clearClientInfo.
void VYProxyClientEventHandler::deleteContext(void *, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                                              std::shared_ptr<apache::thrift::protocol::TProtocol>)
{
    // Still set while the clean-up below runs: the relay client may be let go in it.
    struct ConnectionEnd
    {
        // Done in a destructor so that the flag is cleared on every way out, early returns
        // included.
        ~ConnectionEnd() { t_onCallbackConnection = false; }
    } end;
    const std::string ip = peerAddress(input);
    if (ip.empty())
        return;
    const std::string thread = VyProxyTools::getThreadIdOfString();
    // Declared after the object that clears the flag, and so released before it. If this was the
    // last reference, the handler is destroyed while the thread still counts as a callback thread.
    const auto handler = m_handler.lock();
    if (!handler) {
        qCritical() << " VYProxyClientHandler object is invalid!!!";
        return;
    }
    std::string recorded;
    {
        // Only connections that were recorded were servers' ones.
        handler->getCleintIpOfThreadId(thread, recorded);
    }
    // A refused peer left no record, so there is nothing to clean up and its end must not be taken
    // for the loss of a server.
    if (recorded.empty())
        return;
    handler->clearClientInfo(thread);
    qInfo() << "[VYProxyClientEventHandler] client proxy: client was deleted .  ip clear : " << ip.c_str()
            << " [VYProxyClientEventHandler] client proxy: threadId is :" << thread.c_str();
}

