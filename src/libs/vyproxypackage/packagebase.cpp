#include "packagebase.h"

#include "internal/formhelpers.h"
#include "internal/packagebaseprivate.h"

#include <QDebug>
#include <QEvent>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

std::atomic<quint64> PackageBase::SERIALNUM{1};

// Threads inside an emission of the package's signals. Shared with the emitters, so
// that an emission that outlives the package (deleted by a slot on the emitting
// thread) still has somewhere to sign off.
struct PackageBase::Emissions
{
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::thread::id> threads;
};

class PackageBase::EmissionGuard
{
public:
    explicit EmissionGuard(std::shared_ptr<Emissions> emissions)
        : m_emissions(std::move(emissions))
    {
        std::lock_guard<std::mutex> lock(m_emissions->mutex);
        m_emissions->threads.push_back(std::this_thread::get_id());
    }
    ~EmissionGuard()
    {
        std::lock_guard<std::mutex> lock(m_emissions->mutex);
        auto &threads = m_emissions->threads;
        threads.erase(std::find(threads.begin(), threads.end(), std::this_thread::get_id()));
        m_emissions->done.notify_all();
    }
    EmissionGuard(const EmissionGuard &) = delete;
    EmissionGuard &operator=(const EmissionGuard &) = delete;

private:
    std::shared_ptr<Emissions> m_emissions;
};

namespace {

struct CommText
{
    OrinEnum::CommResults value;
    const char *text;
};

struct PackText
{
    OrinEnum::PackageResults value;
    const char *text;
};

using C = OrinEnum::CommResults;
using P = OrinEnum::PackageResults;

const CommText commTexts[] = {
    {C::pending, "pending"}, {C::ok, "ok"},           {C::crcErr, "crcErr"},
    {C::lengthErr, "lengthErr"}, {C::portErr, "portErr"}, {C::timeout, "timeout"},
    {C::codeErr, "codeErr"}, {C::forcedCancel, "forcedCancel"},
};

const PackText packTexts[] = {
    {P::ok, "ok"},
    {P::fileErr, "fileErr"},
    {P::memErr, "memErr"},
    {P::fileDeleteErr, "fileDeleteErr"},
    {P::directoryCreateErr, "directoryCreateErr"},
    {P::invalidPort, "invalidPort"},
    {P::parseFailure, "parseFailure"},
    {P::messageDisconnect, "messageDisconnect"},
    {P::forceCancel, "forceCancel"},
    {P::sendError, "sendError"},
    {P::parsePackAddrFailure, "parsePackAddrFailure"},
    {P::failure, "failure"},
    {P::disConnect, "disConnect"},
    {P::fileNoExist, "fileNoExist"},
    {P::fileReadFailure, "fileReadFailure"},
    {P::fileCreatFailure, "fileCreatFailure"},
    {P::fileWriteFailure, "fileWriteFailure"},
    {P::deviceSpaceNoEnough, "deviceSpaceNoEnough"},
    {P::cancelWait, "cancelWait"},
    {P::cancel, "cancel"},
    {P::abort, "abort"},
    {P::timeOut, "timeOut"},
};

uchar byteAt(const QByteArray &array, qint64 index)
{
    return index >= 0 && index < array.size() ? uchar(array.at(int(index))) : 0;
}

// Device frames: two start bytes and a 16-byte head (18 bytes), the data, a 16-bit checksum.
constexpr int FrameHeadSize = 18;
constexpr int FrameOverhead = 20;

} // namespace

PackageBase::PackageBase()
    : m_pPackageBasePri(new PackageBasePrivate)
    , m_emissions(std::make_shared<Emissions>())
{
}

PackageBase::PackageBase(QString deviceKey, uchar ackCode, uchar srcAddr, uchar desAddr,
                         uchar deviceType, uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                         ushort lowAddr, OrinEnum::ReadWriteCode code, uchar reserved, int timeout,
                         QString tag, OrinEnum::CommResults commResult,
                         bool registerAddrSelfIncreasing)
    : m_pPackageBasePri(new PackageBasePrivate)
    , m_emissions(std::make_shared<Emissions>())
{
    PackageBasePrivate &d = *m_pPackageBasePri;
    d.deviceKey = deviceKey;
    d.ackCode = ackCode;
    d.srcAddr = srcAddr;
    d.desAddr = desAddr;
    d.deviceType = deviceType;
    d.portAddr = portAddr;
    d.scanBoardAddr = scanBoardAddr;
    d.highAddr = highAddr;
    d.lowAddr = lowAddr;
    d.readWriteCode = code;
    d.reserved2 = reserved;
    d.timeout = timeout;
    d.tag = tag;
    d.commResult = commResult;
    d.registerAddrSelfIncreasing = registerAddrSelfIncreasing;
    d.serialNum = makeSerialNum();
    d.tagProto = QStringLiteral("3rd-proto");
}

PackageBase::PackageBase(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                         uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                         uchar reserved, int timeout, QString tag, OrinEnum::CommResults commResult,
                         OrinEnum::ClientPackageType clientPackageType, OrinEnum::ReadWriteCode code,
                         bool registerAddrSelfIncreasing)
    : PackageBase(deviceKey, 0, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                  lowAddr, code, reserved, timeout, tag, commResult, registerAddrSelfIncreasing)
{
    m_pPackageBasePri->clientPackageType = clientPackageType;
}

PackageBase::PackageBase(const PackageBase &other)
    : QObject()
    , m_pPackageBasePri(new PackageBasePrivate(*other.m_pPackageBasePri))
    , m_emissions(std::make_shared<Emissions>())
{
}

PackageBase &PackageBase::operator=(const PackageBase &other)
{
    if (this != &other)
        *m_pPackageBasePri = *other.m_pPackageBasePri;
    return *this;
}

PackageBase::~PackageBase()
{
    // Before QObject's destructor: the emission reads the signal's connection data.
    waitForEmissionsOfOtherThreads();
    delete m_pPackageBasePri;
}

bool PackageBase::event(QEvent *event)
{
    // deleteLater() ends here: wait before the derived parts go, too.
    if (event->type() == QEvent::DeferredDelete)
        waitForEmissionsOfOtherThreads();
    return QObject::event(event);
}

void PackageBase::waitForEmissionsOfOtherThreads() const
{
    std::unique_lock<std::mutex> lock(m_emissions->mutex);
    const auto self = std::this_thread::get_id();
    // An emission of this thread is further up its own stack; Qt copes with that one.
    m_emissions->done.wait(lock, [&] {
        return std::all_of(m_emissions->threads.begin(), m_emissions->threads.end(),
                           [&](std::thread::id id) { return id == self; });
    });
}

void PackageBase::emitRequestProcess(void *sender)
{
    const EmissionGuard guard(m_emissions);
    emit requestProcessEvent(sender, this);
}

void PackageBase::emitCompleteRequest(void *sender)
{
    const EmissionGuard guard(m_emissions);
    emit CompleteRequestEvent(sender, this);
}

uint PackageBase::getAckCode() const { return m_pPackageBasePri->ackCode; }
void PackageBase::setAckCode(uint ackCode) { m_pPackageBasePri->ackCode = ackCode; }
uchar PackageBase::getScrAddr() const { return m_pPackageBasePri->srcAddr; }
void PackageBase::setScrAddr(int srcAddr) { m_pPackageBasePri->srcAddr = uchar(srcAddr); }
uchar PackageBase::getDesAddr() const { return m_pPackageBasePri->desAddr; }
void PackageBase::setDesAddr(int desAddr) { m_pPackageBasePri->desAddr = uchar(desAddr); }
int PackageBase::getDeviceType() const { return m_pPackageBasePri->deviceType; }
void PackageBase::setDeviceType(int deviceType) { m_pPackageBasePri->deviceType = deviceType; }
uchar PackageBase::getPortAddr() const { return m_pPackageBasePri->portAddr; }
void PackageBase::setPortAddr(int portAddr) { m_pPackageBasePri->portAddr = uchar(portAddr); }
ushort PackageBase::getHighAddr() const { return m_pPackageBasePri->highAddr; }
void PackageBase::setHighAddr(ushort highAddr) { m_pPackageBasePri->highAddr = highAddr; }
ushort PackageBase::getLowAddr() const { return m_pPackageBasePri->lowAddr; }
void PackageBase::setLowAddr(ushort lowAddr) { m_pPackageBasePri->lowAddr = lowAddr; }
OrinEnum::ReadWriteCode PackageBase::getReadWriteCode() const { return m_pPackageBasePri->readWriteCode; }
void PackageBase::setReadWriteCode(OrinEnum::ReadWriteCode code) { m_pPackageBasePri->readWriteCode = code; }
ushort PackageBase::getScanBoardAddr() const { return m_pPackageBasePri->scanBoardAddr; }
void PackageBase::setScanBoardAddr(int scanBoardAddr) { m_pPackageBasePri->scanBoardAddr = ushort(scanBoardAddr & 0xFFFF); }
int PackageBase::getReserved2() const { return m_pPackageBasePri->reserved2; }
void PackageBase::setReserved2(int reserved) { m_pPackageBasePri->reserved2 = reserved; }
QString PackageBase::getDeviceKey() const { return m_pPackageBasePri->deviceKey; }
void PackageBase::setDeviceKey(QString deviceKey) { m_pPackageBasePri->deviceKey = deviceKey; }
int PackageBase::getMaxPartSize() const { return m_pPackageBasePri->maxPartSize; }
void PackageBase::setMaxPartSize(int maxPartSize) { m_pPackageBasePri->maxPartSize = maxPartSize; }
int PackageBase::getPartCount() const { return m_pPackageBasePri->partCount; }
void PackageBase::setPartCount(int partCount) { m_pPackageBasePri->partCount = partCount; }
int PackageBase::getCurPartIndex() const { return m_pPackageBasePri->curPartIndex; }
void PackageBase::setCurPartIndex(int curPartIndex) { m_pPackageBasePri->curPartIndex = curPartIndex; }

quint64 PackageBase::getSerialNum() const
{
    if (!m_pPackageBasePri) {
        qCritical() << "ERROR!!!  m_pPackageBasePri is nullptr!!! ";
        return 0;
    }
    return m_pPackageBasePri->serialNum;
}

void PackageBase::setSerialNum(quint64 serialNum) { m_pPackageBasePri->serialNum = serialNum; }
QString PackageBase::getTag() const { return m_pPackageBasePri->tag; }
void PackageBase::setTag(QString tag) { m_pPackageBasePri->tag = tag; }
QString PackageBase::getTagProto() const { return m_pPackageBasePri->tagProto; }
void PackageBase::setTagProto(QString tagProto) { m_pPackageBasePri->tagProto = tagProto; }
void *PackageBase::getUserToken() const { return m_pPackageBasePri->userToken; }
void PackageBase::setUserToken(void *token) { m_pPackageBasePri->userToken = token; }
int PackageBase::getTimeout() const { return m_pPackageBasePri->timeout; }
void PackageBase::setTimeout(int timeout) { m_pPackageBasePri->timeout = timeout; }
OrinEnum::ClientPackageType PackageBase::getClientPackageType() const { return m_pPackageBasePri->clientPackageType; }
void PackageBase::setClientPackageType(OrinEnum::ClientPackageType type) { m_pPackageBasePri->clientPackageType = type; }
bool PackageBase::getSubcribeHardware() const { return m_pPackageBasePri->subcribeHardware; }
void PackageBase::setSubcribeHardware(bool subscribe) { m_pPackageBasePri->subcribeHardware = subscribe; }
bool PackageBase::getIsRegisterAddrSelfIncreasing() const { return m_pPackageBasePri->registerAddrSelfIncreasing; }
void PackageBase::setIsRegisterAddrSelfIncreasing(bool selfIncreasing) { m_pPackageBasePri->registerAddrSelfIncreasing = selfIncreasing; }
OrinEnum::CommResults PackageBase::getCommResult() const { return m_pPackageBasePri->commResult; }
void PackageBase::setCommResult(OrinEnum::CommResults result) { m_pPackageBasePri->commResult = result; }
OrinEnum::PackageResults PackageBase::getPackResult() const { return m_pPackageBasePri->packResult; }
void PackageBase::setPackResult(OrinEnum::PackageResults result) { m_pPackageBasePri->packResult = result; }
VYPROXY_LINUX_CLIENT::PackageTimerOut *PackageBase::getTimeOutTimer() const { return m_pPackageBasePri->timeOutTimer; }
void PackageBase::setTimeOutTimer(VYPROXY_LINUX_CLIENT::PackageTimerOut *timer) { m_pPackageBasePri->timeOutTimer = timer; }

QString PackageBase::getSeverConnectionKey() const { return m_serverConnectionKey; }
void PackageBase::setServerConnectionKey(const QString &key) { m_serverConnectionKey = key; }

bool PackageBase::isPackageSuccess() const
{
    return getCommResult() == OrinEnum::CommResults::ok
        && getPackResult() == OrinEnum::PackageResults::ok && getAckCode() == 0;
}

bool PackageBase::operator<(const PackageBase &other) const
{
    return getSerialNum() < other.getSerialNum();
}

bool PackageBase::partSendComplete(int index) const
{
    return getPartCount() <= index;
}

int PackageBase::getDataLength() const { return 0; }
QByteArray PackageBase::data() const { return QByteArray(); }
void PackageBase::setData(const QByteArray &) {}
void PackageBase::setPackageDataLength(int) {}
int PackageBase::getPackageDataLength() const { return 0; }

quint64 PackageBase::makeSerialNum()
{
    // Several threads draw (the GUI thread and the relay client's login job); a lost
    // update would hand two requests one serial and complete the wrong one.
    quint64 current = SERIALNUM.load();
    quint64 next = 0;
    do {
        next = current + 1;
        if (next > MaxSerialNum)
            next = 1;
    } while (!SERIALNUM.compare_exchange_weak(current, next));
    return next;
}

void PackageBase::clear(PackageBase *p)
{
    if (!p)
        return;
    QObject::disconnect(p, &PackageBase::CompleteRequestEvent, nullptr, nullptr);
    QObject::disconnect(p, &PackageBase::BeginRequestEvent, nullptr, nullptr);
    delete p;
}

bool PackageBase::ArrayCopy(QByteArray source, int sourceIndex, QByteArray *dest, int destIndex,
                            int length)
{
    if (qint64(source.size()) < qint64(sourceIndex) + length) {
        qDebug() << QString::fromUtf8("sourceArray 长度小于 sourceIndex与length之和");
        return false;
    }
    if (length < 1)
        return true;
    if (!dest || sourceIndex < 0 || destIndex < 0)
        return false;
    if (dest->size() < destIndex + length) {
        // A gap before destIndex would otherwise keep whatever the heap held.
        const int oldSize = dest->size();
        dest->resize(destIndex + length);
        if (destIndex > oldSize)
            std::fill(dest->begin() + oldSize, dest->begin() + destIndex, '\0');
    }
    for (int k = 0; k < length; ++k)
        (*dest)[destIndex + k] = source.at(sourceIndex + k);
    return true;
}

bool PackageBase::SetBytesFromInt(QByteArray *array, int startIndex, int count, int value,
                                  int *endIndex)
{
    if (endIndex)
        *endIndex = startIndex + count;
    if (count <= 0 || !array || startIndex < 0)
        return false;
    if (qint64(startIndex) + count - 1 > array->size())
        return false;
    if (array->size() < startIndex + count)
        array->resize(startIndex + count);
    for (int k = 0; k < count; ++k)
        (*array)[startIndex + k] = char((uint(value) >> (8 * (k % 4))) & 0xFF);
    return true;
}

int PackageBase::GetVauleFromBytes(QByteArray array, int startIndex, int count, int *endIndex)
{
    if (startIndex < 0 || qint64(array.size()) < qint64(startIndex) + count)
        return 0;
    if (endIndex)
        *endIndex = startIndex + count;
    if (count <= 0)
        return 0;
    uint value = 0;
    for (int k = 0; k < count; ++k)
        value |= uint(uchar(array.at(startIndex + k))) << (8 * (k % 4));
    return int(value);
}

void PackageBase::calcRevise(const QByteArray &array, int start, int length, int *sum)
{
    if (!sum)
        return;
    qint64 total = 0x5555;
    for (qint64 i = start; i < qint64(start) + length; ++i)
        total += byteAt(array, i);
    *sum = int(total);
}

bool PackageBase::ReviseOk(const QByteArray &array, int start, int length)
{
    // A frame has two head and two checksum bytes at least; shorter ranges would
    // compare the seed against nothing and pass.
    if (length < 4)
        return false;
    int sum = 0;
    calcRevise(array, start + 2, length - 4, &sum);
    const qint64 last = qint64(start) + length;
    const uint stored = byteAt(array, last - 2) + 256u * byteAt(array, last - 1);
    return (uint(sum) & 0xFFFF) == stored;
}

QString PackageBase::GetCommResultsToStr(OrinEnum::CommResults result)
{
    for (const CommText &entry : commTexts) {
        if (entry.value == result)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}

OrinEnum::CommResults PackageBase::GetCommResults(QString text)
{
    for (const CommText &entry : commTexts) {
        if (text == QLatin1String(entry.text))
            return entry.value;
    }
    // An unknown text must never read as success.
    return OrinEnum::CommResults::codeErr;
}

QString PackageBase::GetPackageResultsToStr(OrinEnum::PackageResults result)
{
    for (const PackText &entry : packTexts) {
        if (entry.value == result)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}

OrinEnum::PackageResults PackageBase::GetPackageResultsStr(QString text)
{
    for (const PackText &entry : packTexts) {
        if (text == QLatin1String(entry.text))
            return entry.value;
    }
    return OrinEnum::PackageResults::failure;
}

// Binary form -------------------------------------------------------------------------

QByteArray PackageBase::MackPackageRequest() const
{
    using namespace PackageForms;
    QByteArray out;
    appendInt(&out, 1, 0);
    appendText(&out, 2, getDeviceKey());
    appendText(&out, 2, getTag());
    appendInt(&out, 4, getTimeout());
    appendInt(&out, 2, qint64(getSerialNum() & 0xFFFF));
    appendInt(&out, 1, getScrAddr());
    appendInt(&out, 1, getDesAddr());
    appendInt(&out, 1, getDeviceType() & 0xFF);
    appendInt(&out, 1, getPortAddr());
    appendInt(&out, 2, getScanBoardAddr());
    appendInt(&out, 1, getReadWriteCode() == OrinEnum::ReadWriteCode::read ? 0 : 1);
    appendInt(&out, 1, getReserved2() & 0xFF);
    appendInt(&out, 2, getLowAddr());
    appendInt(&out, 2, getHighAddr());
    AppendDataToPackage(true, &out);
    return out;
}

bool PackageBase::UnPackageRequest(QByteArray data, int start, int *consumed)
{
    PackageForms::ByteReader in(data, start);
    int flag = 0, timeout = 0, serial = 0, src = 0, des = 0, type = 0, port = 0, card = 0;
    int code = 0, reserved = 0, low = 0, high = 0;
    QString key, tag;
    const bool ok = in.takeInt(1, &flag) && in.takeText(2, &key) && in.takeText(2, &tag)
        && in.takeInt(4, &timeout) && in.takeInt(2, &serial) && in.takeInt(1, &src)
        && in.takeInt(1, &des) && in.takeInt(1, &type) && in.takeInt(1, &port)
        && in.takeInt(2, &card) && in.takeInt(1, &code) && in.takeInt(1, &reserved)
        && in.takeInt(2, &low) && in.takeInt(2, &high);
    if (!ok)
        return false;
    setDeviceKey(key);
    setTag(tag);
    setTimeout(timeout);
    setSerialNum(quint64(serial & 0xFFFF));
    setScrAddr(src);
    setDesAddr(des);
    setDeviceType(type);
    setPortAddr(port);
    setScanBoardAddr(card);
    setReadWriteCode(code == 0 ? OrinEnum::ReadWriteCode::read : OrinEnum::ReadWriteCode::write);
    setReserved2(reserved);
    setLowAddr(ushort(low));
    setHighAddr(ushort(high));
    int kindConsumed = 0;
    m_readingRequestForm = true;
    const bool kindOk = ParseDataFromPackage(true, data, in.position(), &kindConsumed);
    m_readingRequestForm = false;
    if (!kindOk)
        return false;
    if (consumed)
        *consumed = in.position() - start + kindConsumed;
    return true;
}

QByteArray PackageBase::MackPackageReply(bool full) const
{
    using namespace PackageForms;
    QByteArray out;
    if (full) {
        out = MackPackageRequest();
        out[0] = 1;
        appendInt(&out, 1, getAckCode() & 0xFF);
        appendInt(&out, 1, int(getCommResult()));
        appendInt(&out, 1, int(getPackResult()));
        AppendDataToPackage(true, &out);
    } else {
        appendInt(&out, 1, 0);
        appendInt(&out, 2, qint64(getSerialNum() & 0xFFFF));
        appendInt(&out, 1, getAckCode() & 0xFF);
        appendInt(&out, 1, int(getCommResult()));
        appendInt(&out, 1, int(getPackResult()));
        AppendDataToPackage(false, &out);
    }
    return out;
}

bool PackageBase::UnPackageReply(QByteArray data, int start, int *consumed, bool *full)
{
    if (start < 0 || start >= data.size())
        return false;
    const bool isFull = data.at(start) != 0;
    int position = start;
    int ack = 0, comm = 0, pack = 0;
    if (isFull) {
        int requestConsumed = 0;
        if (!UnPackageRequest(data, start, &requestConsumed))
            return false;
        PackageForms::ByteReader in(data, start + requestConsumed);
        if (!(in.takeInt(1, &ack) && in.takeInt(1, &comm) && in.takeInt(1, &pack)))
            return false;
        position = in.position();
    } else {
        PackageForms::ByteReader in(data, start + 1);
        int serial = 0;
        if (!(in.takeInt(2, &serial) && in.takeInt(1, &ack) && in.takeInt(1, &comm)
              && in.takeInt(1, &pack)))
            return false;
        setSerialNum(quint64(serial));
        position = in.position();
    }
    setAckCode(uint(ack));
    setCommResult(OrinEnum::CommResults(comm));
    setPackResult(OrinEnum::PackageResults(pack));
    int kindConsumed = 0;
    if (!ParseDataFromPackage(isFull, data, position, &kindConsumed))
        return false;
    if (full)
        *full = isFull;
    if (consumed)
        *consumed = position - start + kindConsumed;
    return true;
}

void PackageBase::AppendDataToPackage(bool, QByteArray *) const {}

bool PackageBase::ParseDataFromPackage(bool, QByteArray, int, int *consumed)
{
    if (consumed)
        *consumed = 0;
    return true;
}

// Text form ---------------------------------------------------------------------------

QString PackageBase::makePackage() const
{
    QStringList f;
    f << QString::number(getSerialNum()) << PackageForms::escapeKey(getDeviceKey())
      << QString::number(getDeviceType()) << QString::number(getScrAddr())
      << QString::number(getDesAddr()) << QString::number(getPortAddr())
      << QString::number(getScanBoardAddr()) << QString::number(getHighAddr())
      << QString::number(getLowAddr()) << QString::number(getReserved2())
      << QString::number(int(getReadWriteCode())) << QString::number(getTimeout()) << getTag()
      << QString::number(int(getCommResult())) << QString::number(int(getPackResult()))
      << QString::number(getMaxPartSize());
    return f.join(QLatin1Char(','));
}

bool PackageBase::unPackage(QString text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (!packageTextValid(fields))
        return false;
    readPackageText(fields);
    return true;
}

bool PackageBase::unPackage(void *, int)
{
    return true;
}

QString PackageBase::makePackageRequest() const
{
    return makePackage();
}

QString PackageBase::makePackageReply() const
{
    return makePackage() + QLatin1Char(',') + QString::number(getAckCode());
}

bool PackageBase::unPackageRequest(QString text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (!requestTextValid(fields))
        return false;
    readRequestText(fields);
    return true;
}

bool PackageBase::unPackageReply(QString text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (!replyTextValid(fields))
        return false;
    readReplyText(fields);
    return true;
}

bool PackageBase::unPackageReply(void *, int)
{
    return true;
}

bool PackageBase::packageTextValid(const QStringList &fields) const
{
    return fields.size() >= 16;
}

void PackageBase::readPackageText(const QStringList &f)
{
    using namespace PackageForms;
    setSerialNum(quint64(qint64(toInt(f.at(0)))));
    setDeviceKey(unescapeKey(f.at(1)));
    setDeviceType(toInt(f.at(2)));
    setScrAddr(int(toUInt(f.at(3)) & 0xFF));
    setDesAddr(int(toUInt(f.at(4)) & 0xFF));
    setPortAddr(int(toUInt(f.at(5)) & 0xFF));
    setScanBoardAddr(int(toUInt(f.at(6)) & 0xFFFF));
    setHighAddr(ushort(toUInt(f.at(7)) & 0xFFFF));
    setLowAddr(ushort(toUInt(f.at(8)) & 0xFFFF));
    setReserved2(int(toUInt(f.at(9))));
    setReadWriteCode(OrinEnum::ReadWriteCode(toInt(f.at(10))));
    setTimeout(toInt(f.at(11)));
    setTag(f.at(12));
    setCommResult(OrinEnum::CommResults(int(toUInt(f.at(13)))));
    setPackResult(OrinEnum::PackageResults(int(toUInt(f.at(14)))));
    setMaxPartSize(int(toUInt(f.at(15))));
}

bool PackageBase::requestTextValid(const QStringList &fields) const
{
    return packageTextValid(fields);
}

void PackageBase::readRequestText(const QStringList &fields)
{
    readPackageText(fields);
}

bool PackageBase::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 17 && packageTextValid(fields);
}

void PackageBase::readReplyText(const QStringList &fields)
{
    readPackageText(fields);
    setAckCode(uint(PackageForms::toInt(fields.at(16))));
}

// Direct device frame -----------------------------------------------------------------

bool PackageBase::unBasePackageReply_Linux(QByteArray frame)
{
    // Bytes 0 and 1 are the link's business (it takes either order); the checksum covers
    // the rest. Each head field is read as far as the frame reaches.
    if (!ReviseOk(frame, 0, frame.size()))
        return false;
    const int ack = qint8(byteAt(frame, 2));
    setAckCode(uint(ack));
    setCommResult(OrinEnum::CommResults(ack + 1));
    setPackResult(OrinEnum::PackageResults(ack));
    setSerialNum(byteAt(frame, 3));
    setScrAddr(byteAt(frame, 4));
    setDesAddr(byteAt(frame, 5));
    setDeviceType(qint8(byteAt(frame, 6)));
    setPortAddr(byteAt(frame, 7));
    setScanBoardAddr(byteAt(frame, 8) | (byteAt(frame, 9) << 8));
    setReadWriteCode(OrinEnum::ReadWriteCode(qint8(byteAt(frame, 10))));
    setReserved2(qint8(byteAt(frame, 11)));
    setLowAddr(ushort(byteAt(frame, 12) | (byteAt(frame, 13) << 8)));
    setHighAddr(ushort(byteAt(frame, 14) | (byteAt(frame, 15) << 8)));
    return true;
}

namespace PackageForms {

QByteArray buildRequestFrame(const PackageBase &package, int dataLength, const QByteArray &data)
{
    if (dataLength < 0 || dataLength > 0xFFFF) {
        qWarning() << "request frame data length out of range:" << dataLength;
        return QByteArray();
    }
    const bool write = package.getReadWriteCode() == OrinEnum::ReadWriteCode::write;
    QByteArray frame;
    frame.reserve(FrameOverhead + (write ? dataLength : 0));
    frame.append(char(0x55));
    frame.append(char(0xAA));
    frame.append(char(0));
    frame.append(char(package.getSerialNum() & 0xFF));
    frame.append(char(package.getScrAddr()));
    frame.append(char(package.getDesAddr()));
    frame.append(char(package.getDeviceType() & 0xFF));
    frame.append(char(package.getPortAddr()));
    frame.append(char(package.getScanBoardAddr() & 0xFF));
    frame.append(char(package.getScanBoardAddr() >> 8));
    frame.append(char(int(package.getReadWriteCode()) & 0xFF));
    frame.append(char(package.getReserved2() & 0xFF));
    frame.append(char(package.getLowAddr() & 0xFF));
    frame.append(char(package.getLowAddr() >> 8));
    frame.append(char(package.getHighAddr() & 0xFF));
    frame.append(char(package.getHighAddr() >> 8));
    frame.append(char(dataLength & 0xFF));
    frame.append(char(dataLength >> 8));
    Q_ASSERT(frame.size() == FrameHeadSize);
    if (write && dataLength > 0) {
        QByteArray payload = data.left(dataLength);
        if (payload.size() < dataLength) {
            qWarning() << "request frame: data shorter than its length, padded with zeros";
            payload.append(QByteArray(dataLength - payload.size(), '\0'));
        }
        frame.append(payload);
    }
    int sum = 0;
    PackageBase::calcRevise(frame, 2, frame.size() - 2, &sum);
    frame.append(char(sum & 0xFF));
    frame.append(char((sum >> 8) & 0xFF));
    return frame;
}

int replyFrameLength(const QByteArray &frame)
{
    return byteAt(frame, 16) | (byteAt(frame, 17) << 8);
}

QByteArray replyFrameData(const QByteArray &frame)
{
    const int available = frame.size() - 2 - FrameHeadSize;
    return available > 0 ? frame.mid(FrameHeadSize, qMin(replyFrameLength(frame), available)) : QByteArray();
}

} // namespace PackageForms
