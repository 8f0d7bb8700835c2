#pragma once

#include "fakezelserverproxy.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

namespace LumeoTest {

// Where a register area lives: the link (the package's device key, which the
// controllers fill with the device's comm port name), destination (connect ID, 255 for
// the whole link), output port and receiving card. Each key has an image of its own.
struct ImageKey
{
    QString commPort;
    int destination = 0;
    int port = 0;
    int card = 0;

    bool operator==(const ImageKey &o) const
    {
        return commPort == o.commPort && destination == o.destination && port == o.port && card == o.card;
    }
    bool operator<(const ImageKey &o) const;
    static ImageKey of(const PackageBase &package);
};

// Register images that answer the fake proxy's packages like devices would: a read
// returns the image's bytes at the register (bytes never written read as 0), a write
// stores its payload there. Every write is recorded, in order, whatever its fate.
//
// Faults are set per register address, for one image or for all, and for every
// request or the next n:
//   AckError   the device answers with acknowledge `ack` (default 1), nothing stored;
//   OneShort   a read returns one byte less than asked;
//   OneLong    a read returns one byte more than asked;
//   TimeOut    communication result 5 (time-out), nothing stored;
//   Held       the package stays pending until the fake's releaseHeld() or a cancel
//              (the reply it then gets is the image's normal one).
// Hooks replace the image for one address: a read hook gives the reply bytes (nullopt
// falls back to the image), a write hook sees the payload after it was recorded (and
// returns false to leave the image unchanged). Stream ports are written with hooks.
//
// Attach with attachTo(fake): it becomes the fake's responder and runs on the thread
// that sends (under the fake's lock); the inspection calls may be used from any thread.
class RegisterImageResponder
{
public:
    enum class Fault { None, AckError, OneShort, OneLong, TimeOut, Held };

    struct WriteRecord
    {
        ImageKey key;
        quint32 address = 0;
        QByteArray data;
        QString tag;
        bool selfIncreasing = true; // the register address advances with each part
    };
    struct ReadRecord
    {
        ImageKey key;
        quint32 address = 0;
        int length = 0;
        int timeout = 0;
        QString tag;
        bool selfIncreasing = true;
    };

    using ReadHook = std::function<std::optional<QByteArray>(const ImageKey &key, int length)>;
    using WriteHook = std::function<bool(const ImageKey &key, const QByteArray &data)>;

    void attachTo(FakeZelServerProxy &fake);
    FakeZelServerProxy::Reply respond(const PackageBase &package);

    // Image contents.
    void setBytes(const ImageKey &key, quint32 address, const QByteArray &bytes);
    QByteArray bytes(const ImageKey &key, quint32 address, int length) const;
    bool hasImage(const ImageKey &key) const;

    // Faults; `key` null means every image. count < 0: until cleared. The address AnyWrite
    // stands for every write (reads still answer), AnyRead for every read; a key with
    // destination -1 for every image of its link.
    static constexpr quint32 AnyWrite = 0xFFFFFFFFu;
    static constexpr quint32 AnyRead = 0xFFFFFFFEu;
    void setFault(quint32 address, Fault fault, int count = -1, uint ack = 1);
    void setFault(const ImageKey &key, quint32 address, Fault fault, int count = -1, uint ack = 1);
    void clearFaults();

    void setReadHook(quint32 address, ReadHook hook);
    void setWriteHook(quint32 address, WriteHook hook);

    QList<WriteRecord> writes() const;
    QList<WriteRecord> writesTo(quint32 address) const;
    QList<ReadRecord> reads() const;
    QList<ReadRecord> readsOf(quint32 address) const;
    void clearRecords();

private:
    struct FaultEntry
    {
        std::optional<ImageKey> key;
        quint32 address = 0;
        Fault fault = Fault::None;
        int remaining = -1;
        uint ack = 1;
    };

    // With m_mutex held.
    const FaultEntry *takeFault(const ImageKey &key, quint32 address, bool isRead, FaultEntry *copy);
    QByteArray readImage(const ImageKey &key, quint32 address, int length) const;
    void writeImage(const ImageKey &key, quint32 address, const QByteArray &data);

    mutable std::mutex m_mutex;
    QMap<ImageKey, QMap<quint32, char>> m_images; // sparse, byte by byte
    QList<FaultEntry> m_faults;
    QHash<quint32, ReadHook> m_readHooks;
    QHash<quint32, WriteHook> m_writeHooks;
    QList<WriteRecord> m_writes;
    QList<ReadRecord> m_reads;
};

} // namespace LumeoTest
