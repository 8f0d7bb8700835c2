#pragma once

#include "packagebase.h"

// A read of a register area: the number of bytes expected back. Read/write code 0.
// Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestRead : public PackageBase
{
    Q_OBJECT
public:
    PackageRequestRead();
    // Reserved "0" (48) selects the Quill dialect ("3rdQuill-proto").
    PackageRequestRead(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                       uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                       uchar reserved, int timeout, QString tag, OrinEnum::CommResults commResult,
                       int replyDataLength, OrinEnum::ClientPackageType clientPackageType);
    PackageRequestRead(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                       uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                       uchar reserved, int timeout, QString tag, int replyDataLength,
                       OrinEnum::ClientPackageType clientPackageType);
    PackageRequestRead(const PackageRequestRead &other);
    PackageRequestRead &operator=(const PackageRequestRead &other);

    int getDataLength() const override;
    virtual int getReplyDataLength() const;
    void setReplyDataLength(int length);

    void AppendDataToPackage(bool withRequestFields, QByteArray *out) const override;
    bool ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                              int *consumed) override;

    using PackageBase::unPackageReply;
    QString makePackageReply() const override;
    QString makePackageRequest() const override;

protected:
    bool requestTextValid(const QStringList &fields) const override;
    void readRequestText(const QStringList &fields) override;
    bool replyTextValid(const QStringList &fields) const override;
    void readReplyText(const QStringList &fields) override;

private:
    int m_replyDataLength = 0;
};
