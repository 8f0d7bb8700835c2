#pragma once

#include "packagerequestwrite.h"

// A write of a length of device memory at an offset. Client package type 2. Taken by
// value by the proxy interface, so it is copyable and a registered meta type; no
// sender delivers it. Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestWriteMemData : public PackageRequestWrite
{
public:
    // Needed by the meta type system to pass it by value.
    PackageRequestWriteMemData();
    PackageRequestWriteMemData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                               uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                               ushort lowAddr, uchar reserved, int timeout, QString tag,
                               OrinEnum::CommResults commResult, bool bBroadcast, long offset,
                               int length);
    PackageRequestWriteMemData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                               uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                               ushort lowAddr, uchar reserved, int timeout, QString tag,
                               bool bBroadcast, long offset, int length);
    PackageRequestWriteMemData(const PackageRequestWriteMemData &other);
    PackageRequestWriteMemData &operator=(const PackageRequestWriteMemData &other);

    long offset() const;
    void setOffset(long offset);

    using PackageRequestWrite::unPackageReply;
    QString makePackageReply() const override;
    QString makePackageRequest() const override;

protected:
    bool requestTextValid(const QStringList &fields) const override;
    void readRequestText(const QStringList &fields) override;
    bool replyTextValid(const QStringList &fields) const override;
    void readReplyText(const QStringList &fields) override;

private:
    qint64 m_offset = 0;
};

Q_DECLARE_METATYPE(PackageRequestWriteMemData)
