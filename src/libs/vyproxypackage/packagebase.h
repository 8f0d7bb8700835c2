#pragma once

#include "orinenum.h"
#include "vyproxypackage_global.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class PackageBasePrivate;

namespace VYPROXY_LINUX_CLIENT {
class PackageTimerOut;
}

// One read or write of a device register area on its way to the device-access server
// and back: the frame addressing, the routing, the correlation (serial number, tag,
// user token) and the outcome written by the proxy before it completes the package.
//
// Ownership: created without a parent by whoever sends it and deleted by that sender's
// completion handling (or clear()); a proxy only keeps a pointer while it is pending.
// Threads: no lock. Created and deleted on the sender's thread; a proxy fills it and
// emits its signals from its own reply thread, so receivers connect with
// Qt::AutoConnection. The serial counter is the only state shared between threads.
class VYPROXYPACKAGE_EXPORT PackageBase : public QObject
{
    Q_OBJECT
public:
    PackageBase();
    PackageBase(QString deviceKey, uchar ackCode, uchar srcAddr, uchar desAddr, uchar deviceType,
                uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                OrinEnum::ReadWriteCode code, uchar reserved, int timeout, QString tag,
                OrinEnum::CommResults commResult, bool registerAddrSelfIncreasing);
    PackageBase(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType, uchar portAddr,
                ushort scanBoardAddr, ushort highAddr, ushort lowAddr, uchar reserved, int timeout,
                QString tag, OrinEnum::CommResults commResult,
                OrinEnum::ClientPackageType clientPackageType, OrinEnum::ReadWriteCode code,
                bool registerAddrSelfIncreasing);
    // Copies every field except the server connection key (a copy starts without one;
    // assignment keeps the target's).
    PackageBase(const PackageBase &other);
    PackageBase &operator=(const PackageBase &other);
    ~PackageBase() override;

    uint getAckCode() const;
    void setAckCode(uint ackCode);
    uchar getScrAddr() const;
    void setScrAddr(int srcAddr);
    uchar getDesAddr() const;
    void setDesAddr(int desAddr);
    int getDeviceType() const;
    void setDeviceType(int deviceType);
    uchar getPortAddr() const;
    void setPortAddr(int portAddr);
    ushort getHighAddr() const;
    void setHighAddr(ushort highAddr);
    ushort getLowAddr() const;
    void setLowAddr(ushort lowAddr);
    OrinEnum::ReadWriteCode getReadWriteCode() const;
    void setReadWriteCode(OrinEnum::ReadWriteCode code);
    ushort getScanBoardAddr() const;
    void setScanBoardAddr(int scanBoardAddr); // keeps the low 16 bits
    int getReserved2() const;
    void setReserved2(int reserved);
    QString getDeviceKey() const;
    void setDeviceKey(QString deviceKey);
    int getMaxPartSize() const;
    void setMaxPartSize(int maxPartSize);
    int getPartCount() const;
    void setPartCount(int partCount);
    int getCurPartIndex() const;
    void setCurPartIndex(int curPartIndex);
    quint64 getSerialNum() const;
    void setSerialNum(quint64 serialNum);
    QString getTag() const;
    void setTag(QString tag);
    QString getTagProto() const;
    void setTagProto(QString tagProto);
    void *getUserToken() const;
    void setUserToken(void *token); // not owned
    int getTimeout() const;         // milliseconds
    void setTimeout(int timeout);
    OrinEnum::ClientPackageType getClientPackageType() const;
    void setClientPackageType(OrinEnum::ClientPackageType type);
    bool getSubcribeHardware() const;
    void setSubcribeHardware(bool subscribe);
    bool getIsRegisterAddrSelfIncreasing() const;
    void setIsRegisterAddrSelfIncreasing(bool selfIncreasing);
    OrinEnum::CommResults getCommResult() const;
    void setCommResult(OrinEnum::CommResults result);
    OrinEnum::PackageResults getPackResult() const;
    void setPackResult(OrinEnum::PackageResults result);
    VYPROXY_LINUX_CLIENT::PackageTimerOut *getTimeOutTimer() const;
    void setTimeOutTimer(VYPROXY_LINUX_CLIENT::PackageTimerOut *timer); // not owned

    QString getSeverConnectionKey() const;
    void setServerConnectionKey(const QString &key);

    // The 32-bit register address the two halves make.
    quint32 registerAddress() const { return (quint32(getHighAddr()) << 16) | getLowAddr(); }

    bool isPackageSuccess() const;
    bool operator<(const PackageBase &other) const;
    bool partSendComplete(int index) const;

    virtual int getDataLength() const;
    virtual QByteArray data() const;
    virtual void setData(const QByteArray &data);
    virtual void setPackageDataLength(int length);
    virtual int getPackageDataLength() const;

    // Binary form. The readers return false on a buffer that does not hold every field
    // or announces more bytes than it carries.
    virtual QByteArray MackPackageRequest() const;
    virtual bool UnPackageRequest(QByteArray data, int start, int *consumed);
    virtual QByteArray MackPackageReply(bool full) const;
    virtual bool UnPackageReply(QByteArray data, int start, int *consumed, bool *full);
    virtual void AppendDataToPackage(bool withRequestFields, QByteArray *out) const;
    virtual bool ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                                      int *consumed);

    // Text form: fields joined by ",". A reader that returns false leaves the package
    // unchanged.
    virtual QString makePackageReply() const;
    virtual QString makePackageRequest() const;
    virtual bool unPackageReply(QString text);
    virtual bool unPackageRequest(QString text);

    virtual bool unPackageReply(void *buffer, int length);
    // Reads the head of a device reply frame; false (package unchanged) for a frame that
    // is short, has no reply head, a length that disagrees with its size or a bad
    // checksum.
    virtual bool unBasePackageReply_Linux(QByteArray frame);

    virtual QString makePackage() const;
    virtual bool unPackage(QString text);
    bool unPackage(void *buffer, int length);

    // Raise requestProcessEvent / CompleteRequestEvent from any thread. A receiver on the
    // package's own thread may delete the package as soon as its queued slot has run,
    // while this emission is still returning: until it has, the package's destruction
    // on another thread waits.
    void emitRequestProcess(void *sender);
    void emitCompleteRequest(void *sender);

    static quint64 makeSerialNum();
    // Disconnects every receiver of the completion and begin signals, then deletes p.
    static void clear(PackageBase *p);

    static bool ArrayCopy(QByteArray source, int sourceIndex, QByteArray *dest, int destIndex,
                          int length);
    static bool SetBytesFromInt(QByteArray *array, int startIndex, int count, int value,
                                int *endIndex);
    static int GetVauleFromBytes(QByteArray array, int startIndex, int count, int *endIndex);

    static void calcRevise(const QByteArray &array, int start, int length, int *sum);
    static bool ReviseOk(const QByteArray &array, int start, int length);

    static QString GetCommResultsToStr(OrinEnum::CommResults result);
    static OrinEnum::CommResults GetCommResults(QString text);
    static QString GetPackageResultsToStr(OrinEnum::PackageResults result);
    static OrinEnum::PackageResults GetPackageResultsStr(QString text);

    // Process-wide serial counter: 1 when the library loads; draws run 2 .. 10,000,000,
    // then 1 again.
    static std::atomic<quint64> SERIALNUM;
    static constexpr quint64 MaxSerialNum = 10000000;
    // The most data bytes one read or write may carry: what one reply of the server can
    // hold (its RPC string limit of 64 MiB less the reply record's own fields). Readers
    // of the forms refuse longer lengths before building anything of that size.
    static constexpr int MaxDataLength = 64 * 1024 * 1024 - 64 * 1024;

signals:
    void BeginRequestEvent(void *sender, PackageBase *args);
    void requestProcessEvent(void *sender, PackageBase *pack);
    void CompleteRequestEvent(void *sender, PackageBase *args);

protected:
    bool event(QEvent *event) override;

    // True while UnPackageRequest reads the kind part of a request form.
    bool isReadingRequestForm() const { return m_readingRequestForm; }

    // Text form in steps, so that each kind checks its fields before anything changes.
    // valid*() look at the fields only; read*() store them and run after every check of
    // the chain passed.
    virtual bool packageTextValid(const QStringList &fields) const;
    virtual void readPackageText(const QStringList &fields);
    virtual bool requestTextValid(const QStringList &fields) const;
    virtual void readRequestText(const QStringList &fields);
    virtual bool replyTextValid(const QStringList &fields) const;
    virtual void readReplyText(const QStringList &fields);

private:
    struct Emissions;
    class EmissionGuard;
    void waitForEmissionsOfOtherThreads() const;

    PackageBasePrivate *m_pPackageBasePri = nullptr;
    std::shared_ptr<Emissions> m_emissions;
    QString m_serverConnectionKey;
    bool m_readingRequestForm = false;
};

Q_DECLARE_METATYPE(PackageBase *)
