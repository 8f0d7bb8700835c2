#pragma once

#include "packagerequestread.h"

// A read of a length of device memory at an offset. Client package type 2. Accepted
// by the proxy interface, but no sender delivers it. Ownership and threads as
// PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestReadMemData : public PackageRequestRead
{
public:
    PackageRequestReadMemData();
    PackageRequestReadMemData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                              uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                              ushort lowAddr, uchar reserved, int timeout, QString tag,
                              OrinEnum::CommResults commResult, int replyDataLength, long offset);
    PackageRequestReadMemData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                              uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                              ushort lowAddr, uchar reserved, int timeout, QString tag,
                              int replyDataLength, long offset);

    long offset() const;
    void setOffset(long offset);

    using PackageRequestRead::unPackageReply;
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
