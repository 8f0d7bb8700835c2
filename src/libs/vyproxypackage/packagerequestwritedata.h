#pragma once

#include "packagerequestwrite.h"

// A write of bytes to a register area. Client package type 0.
// Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestWriteData : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteData();
    // Holds the first `length` bytes of data (none when length is 0 or less); the
    // package data length is `length`.
    PackageRequestWriteData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved, int timeout, QString tag,
                            OrinEnum::CommResults commResult, bool bBroadcast, QByteArray data,
                            int length);
    PackageRequestWriteData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved, int timeout, QString tag, bool bBroadcast,
                            QByteArray data, int length);
    PackageRequestWriteData(const PackageRequestWriteData &other);
    PackageRequestWriteData &operator=(const PackageRequestWriteData &other);

    QByteArray data() const override;
    // Replaces the bytes; the package data length stays as it was.
    void setData(const QByteArray &data) override;

    void AppendDataToPackage(bool withRequestFields, QByteArray *out) const override;
    bool ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                              int *consumed) override;

    using PackageRequestWrite::unPackageReply;
    // A data bytes field that does not hold the package data length's bytes refuses the
    // text after the fields before it were stored.
    bool unPackageRequest(QString text) override;
    QString makePackageReply() const override;
    QString makePackageRequest() const override;

    // The request frame of the direct device link: 20 bytes plus the data.
    QByteArray ParseSendRequest_Linux() const;
    bool unPackageReply_Linux(QByteArray frame);

protected:
    bool requestTextValid(const QStringList &fields) const override;
    void readRequestText(const QStringList &fields) override;
    bool replyTextValid(const QStringList &fields) const override;
    void readReplyText(const QStringList &fields) override;

private:
    QByteArray m_data;
};
