#include "packagerequestwritedata.h"

#include "internal/formhelpers.h"

#include <QStringList>

PackageRequestWriteData::PackageRequestWriteData() = default;

PackageRequestWriteData::PackageRequestWriteData(QString deviceKey, uchar srcAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved, int timeout,
                                                 QString tag, OrinEnum::CommResults commResult,
                                                 bool bBroadcast, QByteArray data, int length)
    : PackageRequestWrite(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved, timeout, tag, commResult, bBroadcast,
                          OrinEnum::ClientPackageType::data)
    , m_data(length > 0 ? data.left(length) : QByteArray())
{
    setPackageDataLength(length);
}

PackageRequestWriteData::PackageRequestWriteData(QString deviceKey, uchar srcAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved, int timeout,
                                                 QString tag, bool bBroadcast, QByteArray data,
                                                 int length)
    : PackageRequestWriteData(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                              highAddr, lowAddr, reserved, timeout, tag, OrinEnum::CommResults::ok,
                              bBroadcast, data, length)
{
}

PackageRequestWriteData::PackageRequestWriteData(const PackageRequestWriteData &other)
    : PackageRequestWrite(other)
    , m_data(other.m_data)
{
}

PackageRequestWriteData &PackageRequestWriteData::operator=(const PackageRequestWriteData &other)
{
    if (this != &other) {
        PackageRequestWrite::operator=(other);
        m_data = other.m_data;
    }
    return *this;
}

QByteArray PackageRequestWriteData::data() const { return m_data; }
void PackageRequestWriteData::setData(const QByteArray &data) { m_data = data; }

void PackageRequestWriteData::AppendDataToPackage(bool withRequestFields, QByteArray *out) const
{
    PackageRequestWrite::AppendDataToPackage(withRequestFields, out);
    if (!withRequestFields)
        return;
    const int length = getPackageDataLength();
    PackageForms::appendInt(out, 4, length);
    if (length > 0) {
        // Exactly the announced bytes, whatever setData() left behind.
        QByteArray bytes = m_data.left(length);
        bytes.append(QByteArray(length - bytes.size(), '\0'));
        out->append(bytes);
    }
}

bool PackageRequestWriteData::ParseDataFromPackage(bool withRequestFields, QByteArray data,
                                                   int start, int *consumed)
{
    int baseConsumed = 0;
    if (!PackageRequestWrite::ParseDataFromPackage(withRequestFields, data, start, &baseConsumed))
        return false;
    PackageForms::ByteReader in(data, start + baseConsumed);
    if (withRequestFields) {
        int count = 0;
        if (!in.takeInt(4, &count))
            return false;
        QByteArray bytes;
        if (count >= 1 && !in.takeBytes(count, &bytes))
            return false;
        m_data = bytes;
        setPackageDataLength(count >= 1 ? count : 0);
    }
    if (consumed)
        *consumed = in.position() - start;
    return true;
}

QString PackageRequestWriteData::makePackageRequest() const
{
    const int length = getPackageDataLength();
    const QString bytes = m_data.isEmpty() ? QString()
                                           : PackageForms::bytesField(m_data, qMax(length, 1));
    return PackageRequestWrite::makePackageRequest() + QLatin1Char(',') + QString::number(length)
        + QLatin1Char(',') + bytes;
}

QString PackageRequestWriteData::makePackageReply() const
{
    const int length = getPackageDataLength();
    return PackageRequestWrite::makePackageReply() + QLatin1Char(',') + QString::number(length)
        + QLatin1Char(',') + PackageForms::bytesField(m_data, length);
}

// A text without a maximum part size could not be split into parts, and one announcing
// more bytes than any package holds would have them allocated when it is written again:
// both are refused unread.
bool PackageRequestWriteData::requestTextValid(const QStringList &fields) const
{
    return fields.size() >= 20 && PackageRequestWrite::requestTextValid(fields)
           && int(PackageForms::toUInt(fields.at(15))) > 0
           && PackageForms::toInt(fields.at(18)) <= MaxDataLength;
}

void PackageRequestWriteData::readRequestText(const QStringList &fields)
{
    PackageRequestWrite::readRequestText(fields);
    const int length = PackageForms::toInt(fields.at(18));
    setPackageDataLength(length);
    if (PackageForms::bytesFromField(fields.at(19), length, &m_data))
        setPartCount(PackageForms::partCountOf(length, getMaxPartSize()));
}

bool PackageRequestWriteData::unPackageRequest(QString text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (!requestTextValid(fields))
        return false;
    readRequestText(fields);
    QByteArray bytes;
    return PackageForms::bytesFromField(fields.at(19), PackageForms::toInt(fields.at(18)), &bytes);
}

// The reply takes its length whatever the number of parts (the bytes past the last part
// are 0, a negative length leaves no data). A length beyond what any package holds is
// refused: the text would otherwise have gigabytes allocated.
bool PackageRequestWriteData::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 21 && PackageRequestWrite::replyTextValid(fields)
           && PackageForms::toInt(fields.at(19)) <= MaxDataLength;
}

void PackageRequestWriteData::readReplyText(const QStringList &fields)
{
    PackageRequestWrite::readReplyText(fields);
    const int length = PackageForms::toInt(fields.at(19));
    setPackageDataLength(length);
    QByteArray bytes;
    if (length > 0)
        PackageForms::bytesFromFieldResized(fields.at(20), length, &bytes);
    m_data = bytes;
}

QByteArray PackageRequestWriteData::ParseSendRequest_Linux() const
{
    return PackageForms::buildRequestFrame(*this, getPackageDataLength(), m_data);
}

bool PackageRequestWriteData::unPackageReply_Linux(QByteArray frame)
{
    if (!unBasePackageReply_Linux(frame))
        return false;
    const int length = PackageForms::replyFrameLength(frame);
    setPackageDataLength(length);
    // As long as the length field says; what a short frame lacks stays zero.
    QByteArray data(length, '\0');
    const QByteArray carried = PackageForms::replyFrameData(frame);
    data.replace(0, carried.size(), carried);
    m_data = data;
    return true;
}
