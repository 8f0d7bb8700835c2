/*
 * Answers the packages a fake proxy passes in from sparse byte maps, one map per ImageKey, with
 * faults and hooks able to change the answer. Control runs through respond(): it takes a matching
 * fault, records the request, then returns a failure or goes on to a hook or the map. One mutex
 * guards images, faults, hooks and records; the private helpers expect it held, while the public
 * calls lock it themselves and so must not be called with it held.
 */
#include "registerimageresponder.h"

#include <packagerequestread.h>
#include <packagerequestreaddata.h>

#include <tuple>

namespace LumeoTest {

// The order QMap needs for m_images. It has to compare the same four fields as operator==; a field
// left out here would make two different images share one map entry.
bool ImageKey::operator<(const ImageKey &o) const
{
    return std::tie(commPort, destination, port, card) < std::tie(o.commPort, o.destination, o.port, o.card);
}

ImageKey ImageKey::of(const PackageBase &package)
{
    ImageKey key;
    key.commPort = package.getDeviceKey();
    key.destination = package.getDesAddr();
    key.port = package.getPortAddr();
    key.card = package.getScanBoardAddr();
    return key;
}

// The lambda keeps a bare pointer to this object, so the responder must outlive the last package
// the fake answers through it.
void RegisterImageResponder::attachTo(FakeZelServerProxy &fake)
{
    fake.setResponder([this](const PackageBase &package) { return respond(package); });
}

// The first matching entry in the order of the setFault() calls wins, so an earlier fault hides a
// later one for the same request until it is used up. Returns `copy` when a fault matched,
// otherwise null with `copy` untouched.
const RegisterImageResponder::FaultEntry *RegisterImageResponder::takeFault(const ImageKey &key, quint32 address,
                                                                            bool isRead, FaultEntry *copy)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        FaultEntry &entry = m_faults[i];
        const bool any = (entry.address == AnyWrite && !isRead) || (entry.address == AnyRead && isRead);
        // A key with destination -1 stands for every image of its link.
        const bool keyMatches = !entry.key || *entry.key == key
                                || (entry.key->destination == -1 && entry.key->commPort == key.commPort);
        if ((entry.address != address && !any) || !keyMatches)
            continue;
        *copy = entry;
        // A count of 2 goes to 1 and stays, then to 0 and is removed, so a third request finds no
        // fault. Counts of 0 or less are not decremented and last until clearFaults(). The removal
        // ends the life of `entry`, which is why the caller gets a copy made before it.
        if (entry.remaining > 0 && --entry.remaining == 0)
            m_faults.removeAt(i);
        return copy;
    }
    return nullptr;
}

FakeZelServerProxy::Reply RegisterImageResponder::respond(const PackageBase &package)
{
    using Reply = FakeZelServerProxy::Reply;
    // A unique_lock, because the lock is given up while a hook runs.
    std::unique_lock<std::mutex> locker(m_mutex);
    const ImageKey key = ImageKey::of(package);
    const quint32 address = package.registerAddress();
    const bool isRead = package.getReadWriteCode() == OrinEnum::ReadWriteCode::read;
    const auto *read = qobject_cast<const PackageRequestRead *>(&package);
    const int length = read ? read->getReplyDataLength() : 0;

    FaultEntry faultCopy;
    // Taken before the zero-length check below, so a refused read uses up one count of a matching
    // fault too.
    const FaultEntry *fault = takeFault(key, address, isRead, &faultCopy);
    const Fault kind = fault ? fault->fault : Fault::None;

    if (isRead) {
        m_reads.append(ReadRecord{key, address, length, package.getTimeout(), package.getTag(),
                                  package.getIsRegisterAddrSelfIncreasing()});
    } else {
        m_writes.append(WriteRecord{key, address, package.data(), package.getTag(),
                                    package.getIsRegisterAddrSelfIncreasing()});
    }

    // The server takes no read of zero bytes: it answers at once, the device sees nothing.
    if (isRead && length == 0 && qobject_cast<const PackageRequestReadData *>(&package)) {
        Reply refused = Reply::failure(OrinEnum::CommResults::forcedCancel, OrinEnum::PackageResults::sendError, 255);
        refused.data = QByteArray();
        return refused;
    }

    // A refusing or silent device sends no data bytes.
    if (kind == Fault::AckError || kind == Fault::TimeOut) {
        // With AckError both results stay ok and the acknowledge value alone tells of the refusal;
        // with TimeOut the communication result tells it. Returning here also keeps the hooks from
        // running.
        Reply failed = kind == Fault::AckError
            ? Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, fault->ack)
            : Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::ok, 0);
        if (isRead)
            failed.data = QByteArray();
        return failed;
    }

    Reply reply;
    if (isRead) {
        std::optional<QByteArray> bytes;
        // value() returns a copy, so the hook stays alive even if setReadHook() replaces it during
        // the unlocked call. An address without a hook gives an empty function, which tests false.
        if (const auto hook = m_readHooks.value(address)) {
            // The mutex is not recursive: a hook that calls bytes(), setBytes() or setFault()
            // would deadlock if it were still held.
            locker.unlock();
            bytes = hook(key, length);
            locker.lock();
        }
        // Read after the hook has returned, so a hook that calls setBytes() and returns nullopt
        // has its new bytes in the reply.
        QByteArray data = bytes ? *bytes : readImage(key, address, length);
        // Length faults apply to hook bytes as well as image bytes: a read of 4 gives 3 or 5. An
        // empty reply stays empty under OneShort.
        if (kind == Fault::OneShort)
            data.chop(1);
        else if (kind == Fault::OneLong)
            data.append('\0');
        reply = Reply::success();
        reply.data = data;
    } else {
        bool store = true;
        if (const auto hook = m_writeHooks.value(address)) {
            locker.unlock();
            store = hook(key, package.data());
            locker.lock();
        }
        if (store)
            writeImage(key, address, package.data());
        reply = Reply::success();
    }
    // By now a held write is already in the image, so bytes() shows it while the package is still
    // pending.
    reply.hold = kind == Fault::Held;
    return reply;
}

// With 1 stored at 0x10 and 3 at 0x12, a read of three bytes from 0x10 gives 1, 0, 3. The const
// lookup creates no image, so reading leaves hasImage() as it was.
QByteArray RegisterImageResponder::readImage(const ImageKey &key, quint32 address, int length) const
{
    QByteArray out(qMax(0, length), '\0');
    const auto image = m_images.constFind(key);
    if (image == m_images.constEnd())
        return out;
    for (int i = 0; i < out.size(); ++i) {
        const auto byte = image->constFind(address + quint32(i));
        if (byte != image->constEnd())
            out[i] = *byte;
    }
    return out;
}

void RegisterImageResponder::writeImage(const ImageKey &key, quint32 address, const QByteArray &data)
{
    // operator[] creates the image on first use, so even an empty payload makes hasImage() true.
    QMap<quint32, char> &image = m_images[key];
    for (int i = 0; i < data.size(); ++i)
        image.insert(address + quint32(i), data.at(i));
}

// Goes straight to the image: no record, fault or hook is involved.
void RegisterImageResponder::setBytes(const ImageKey &key, quint32 address, const QByteArray &bytes)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    writeImage(key, address, bytes);
}

QByteArray RegisterImageResponder::bytes(const ImageKey &key, quint32 address, int length) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return readImage(key, address, length);
}

bool RegisterImageResponder::hasImage(const ImageKey &key) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_images.contains(key);
}

// Appends and replaces nothing; to change a fault that lasts until cleared, call clearFaults()
// first.
void RegisterImageResponder::setFault(quint32 address, Fault fault, int count, uint ack)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_faults.append(FaultEntry{std::nullopt, address, fault, count, ack});
}

void RegisterImageResponder::setFault(const ImageKey &key, quint32 address, Fault fault, int count, uint ack)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_faults.append(FaultEntry{key, address, fault, count, ack});
}

void RegisterImageResponder::clearFaults()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_faults.clear();
}

// Replaces an earlier hook for the address; an empty function hands the address back to the image.
void RegisterImageResponder::setReadHook(quint32 address, ReadHook hook)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_readHooks.insert(address, std::move(hook));
}

void RegisterImageResponder::setWriteHook(quint32 address, WriteHook hook)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_writeHooks.insert(address, std::move(hook));
}

QList<RegisterImageResponder::WriteRecord> RegisterImageResponder::writes() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_writes;
}

// Compares start addresses: a longer write that begins lower and runs over `address` is not
// listed.
QList<RegisterImageResponder::WriteRecord> RegisterImageResponder::writesTo(quint32 address) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    QList<WriteRecord> out;
    for (const WriteRecord &w : m_writes)
        if (w.address == address)
            out.append(w);
    return out;
}

QList<RegisterImageResponder::ReadRecord> RegisterImageResponder::reads() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_reads;
}

QList<RegisterImageResponder::ReadRecord> RegisterImageResponder::readsOf(quint32 address) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    QList<ReadRecord> out;
    for (const ReadRecord &r : m_reads)
        if (r.address == address)
            out.append(r);
    return out;
}

// Forgets the requests so far; images, faults and hooks stay in force.
void RegisterImageResponder::clearRecords()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_writes.clear();
    m_reads.clear();
}

} // namespace LumeoTest
