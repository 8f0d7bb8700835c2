#pragma once

#include "packagebase.h"

// A write of a register area. Read/write code 1. Keeps a client package type of its
// own, which getClientPackageType() here returns; the constructors set the PackageBase
// one to the same value, so a sender holding a PackageBase* reads the same kind.
// Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestWrite : public PackageBase
{
    Q_OBJECT
public:
    PackageRequestWrite();
    PackageRequestWrite(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                        uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                        uchar reserved, int timeout, QString tag, OrinEnum::CommResults commResult,
                        bool bBroadcast, OrinEnum::ClientPackageType clientPackageType);
    PackageRequestWrite(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                        uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                        uchar reserved, int timeout, QString tag, bool bBroadcast,
                        OrinEnum::ClientPackageType clientPackageType);
    PackageRequestWrite(const PackageRequestWrite &other);
    PackageRequestWrite &operator=(const PackageRequestWrite &other);

    OrinEnum::ClientPackageType getClientPackageType() const;
    bool bBroadcast() const;

    int getDataLength() const override;
    void setPackageDataLength(int length) override;
    int getPackageDataLength() const override;

    void AppendDataToPackage(bool withRequestFields, QByteArray *out) const override;
    bool ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                              int *consumed) override;

    using PackageBase::unPackageReply;
    QString makePackageReply() const override;
    QString makePackageRequest() const override;

protected:
    void setWriteClientPackageType(OrinEnum::ClientPackageType type);
    bool requestTextValid(const QStringList &fields) const override;
    void readRequestText(const QStringList &fields) override;
    bool replyTextValid(const QStringList &fields) const override;
    void readReplyText(const QStringList &fields) override;

private:
    OrinEnum::ClientPackageType m_clientPackageType = OrinEnum::ClientPackageType::data;
    bool m_bBroadcast = false;
    int m_packageDataLength = 0;
};
