#pragma once

#include "packagerequestwrite.h"

// A write of a local file's content to a register area, from an offset in the file.
// Client package type 1; its data length is the file's size when asked.
// Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestWriteFile : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteFile();
    PackageRequestWriteFile(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved, int timeout, QString tag,
                            OrinEnum::CommResults commResult, bool bBroadcast,
                            QString fileNameWithPath, int offset);
    PackageRequestWriteFile(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved, int timeout, QString tag, bool bBroadcast,
                            QString fileNameWithPath, int offset);

    QString fileNameWithPath() const;
    void setFileNameWithPaht(const QString &path);
    int Offset() const;
    bool isBroadcastRspToAllApp() const;
    void set_isBroadcastRspToAllApp(bool broadcast);

    // Size of the named file in bytes (kept to 32 bits), 0 when it does not exist.
    int getPackageDataLength() const override;

    void AppendDataToPackage(bool withRequestFields, QByteArray *out) const override;
    bool ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                              int *consumed) override;

    using PackageRequestWrite::unPackageReply;
    QString makePackageReply() const override;
    QString makePackageRequest() const override;

protected:
    bool requestTextValid(const QStringList &fields) const override;
    void readRequestText(const QStringList &fields) override;
    bool replyTextValid(const QStringList &fields) const override;
    void readReplyText(const QStringList &fields) override;

private:
    QString m_fileNameWithPath;
    int m_offset = 0;
    bool m_broadcastRspToAllApp = true;
};
