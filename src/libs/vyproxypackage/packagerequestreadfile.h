#pragma once

#include "packagerequestread.h"

// A read of a register area into a local file (gamma tables, card coordinates).
// Client package type 1. Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestReadFile : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadFile();
    PackageRequestReadFile(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved, int timeout, QString tag,
                           OrinEnum::CommResults commResult, int replyDataLength,
                           QString fileNameWithPath);
    PackageRequestReadFile(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved, int timeout, QString tag, int replyDataLength,
                           QString fileNameWithPath);

    QString fileNameWithPath() const;
    void setFileNameWithPath(const QString &path);
    bool isBroadcastRspToAllApp() const;
    void set_isBroadcastRspToAllApp(bool broadcast);

    void AppendDataToPackage(bool withRequestFields, QByteArray *out) const override;
    bool ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                              int *consumed) override;

    using PackageRequestRead::unPackageReply;
    QString makePackageReply() const override;
    QString makePackageRequest() const override;

protected:
    bool requestTextValid(const QStringList &fields) const override;
    void readRequestText(const QStringList &fields) override;
    bool replyTextValid(const QStringList &fields) const override;
    void readReplyText(const QStringList &fields) override;

private:
    QString m_fileNameWithPath;
    bool m_broadcastRspToAllApp = true;
};
