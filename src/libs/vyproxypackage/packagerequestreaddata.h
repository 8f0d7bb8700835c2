#pragma once

#include "packagerequestread.h"

// A read of a register area whose reply bytes arrive in the package's data. The kind
// nearly every register builder returns. Travels by value in the proxy's device
// auto-report signal, so it is a registered meta type.
// Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestReadData : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadData();
    PackageRequestReadData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved, int timeout, QString tag,
                           OrinEnum::CommResults commResult, int replyDataLength);
    PackageRequestReadData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved, int timeout, QString tag, int replyDataLength);
    // The reply data length stays replyDataLength whatever the size of data.
    PackageRequestReadData(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved, int timeout, QString tag, QByteArray data,
                           int replyDataLength);
    PackageRequestReadData(const PackageRequestReadData &other);
    PackageRequestReadData &operator=(const PackageRequestReadData &other);
    ~PackageRequestReadData() override;

    QByteArray data() const override;
    // Replaces the bytes and sets the reply data length to their number, so a completed
    // read reports the length it actually received.
    void setData(const QByteArray &data) override;

    void AppendDataToPackage(bool withRequestFields, QByteArray *out) const override;
    bool ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                              int *consumed) override;

    using PackageRequestRead::unPackageReply;
    // A data bytes field that does not hold the reply data length's bytes refuses the
    // text after the fields before it were stored.
    bool unPackageReply(QString text) override;
    QString makePackageReply() const override;

    // The 20-byte request frame of the direct device link.
    QByteArray ParseSendRequest_Linux() const;
    // Reads a reply frame: head, reply data length and data (replacing any held).
    bool unPackageReply_Linux(QByteArray frame);

protected:
    bool replyTextValid(const QStringList &fields) const override;
    void readReplyText(const QStringList &fields) override;

private:
    QByteArray m_data;
};

Q_DECLARE_METATYPE(PackageRequestReadData)
