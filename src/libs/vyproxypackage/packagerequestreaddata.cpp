#include "packagerequestreaddata.h"

#include "internal/formhelpers.h"

#include <QStringList>

PackageRequestReadData::PackageRequestReadData() = default;

PackageRequestReadData::PackageRequestReadData(QString deviceKey, uchar srcAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved, int timeout,
                                               QString tag, OrinEnum::CommResults commResult,
                                               int replyDataLength)
    : PackageRequestRead(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                         highAddr, lowAddr, reserved, timeout, tag, commResult, replyDataLength,
                         OrinEnum::ClientPackageType::data)
{
}

PackageRequestReadData::PackageRequestReadData(QString deviceKey, uchar srcAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved, int timeout,
                                               QString tag, int replyDataLength)
    : PackageRequestReadData(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                             highAddr, lowAddr, reserved, timeout, tag, OrinEnum::CommResults::ok,
                             replyDataLength)
{
}

PackageRequestReadData::PackageRequestReadData(QString deviceKey, uchar srcAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved, int timeout,
                                               QString tag, QByteArray data, int replyDataLength)
    : PackageRequestReadData(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                             highAddr, lowAddr, reserved, timeout, tag, OrinEnum::CommResults::ok,
                             replyDataLength)
{
    m_data = data;
}

PackageRequestReadData::PackageRequestReadData(const PackageRequestReadData &other)
    : PackageRequestRead(other)
    , m_data(other.m_data)
{
}

PackageRequestReadData &PackageRequestReadData::operator=(const PackageRequestReadData &other)
{
    if (this != &other) {
        PackageRequestRead::operator=(other);
        m_data = other.m_data;
    }
    return *this;
}

PackageRequestReadData::~PackageRequestReadData() = default;

QByteArray PackageRequestReadData::data() const { return m_data; }

void PackageRequestReadData::setData(const QByteArray &data)
{
    m_data = data;
    setReplyDataLength(data.size());
}

void PackageRequestReadData::AppendDataToPackage(bool withRequestFields, QByteArray *out) const
{
    PackageRequestRead::AppendDataToPackage(withRequestFields, out);
    const int length = getReplyDataLength();
    PackageForms::appendInt(out, 4, length);
    // A request usually holds no data and announces only the length it wants back;
    // data it does hold is written as exactly that many bytes so the form stays
    // readable.
    if (!m_data.isEmpty() && length > 0 && length <= MaxDataLength) {
        QByteArray bytes = m_data.left(length);
        bytes.append(QByteArray(length - bytes.size(), '\0'));
        out->append(bytes);
    }
}

bool PackageRequestReadData::ParseDataFromPackage(bool withRequestFields, QByteArray data,
                                                  int start, int *consumed)
{
    int baseConsumed = 0;
    if (!PackageRequestRead::ParseDataFromPackage(withRequestFields, data, start, &baseConsumed))
        return false;
    PackageForms::ByteReader in(data, start + baseConsumed);
    int count = 0;
    if (!in.takeInt(4, &count) || count > MaxDataLength)
        return false;
    QByteArray bytes;
    if (count >= 1 && !(withRequestFields && isReadingRequestForm() && in.remaining() == 0)) {
        // A request form that ends right after its length is a request without data;
        // anything else must carry the bytes it announces.
        if (!in.takeBytes(count, &bytes))
            return false;
    }
    m_data = bytes;
    setReplyDataLength(count);
    if (consumed)
        *consumed = in.position() - start;
    return true;
}

QString PackageRequestReadData::makePackageReply() const
{
    const int length = getReplyDataLength();
    return PackageRequestRead::makePackageReply() + QLatin1Char(',') + QString::number(length)
        + QLatin1Char(',') + PackageForms::bytesField(m_data, length);
}

bool PackageRequestReadData::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 21 && PackageRequestRead::replyTextValid(fields);
}

namespace {
// A reply holds the length asked and exactly that many bytes; an empty bytes field is
// one empty part (a byte 0), so only a length of 0 takes it as no data.
bool replyBytes(const QStringList &fields, QByteArray *bytes)
{
    const int length = PackageForms::toInt(fields.at(19));
    if (length == 0) {
        bytes->clear();
        return fields.at(20).isEmpty();
    }
    return PackageForms::bytesFromField(fields.at(20), length, bytes);
}
} // namespace

void PackageRequestReadData::readReplyText(const QStringList &fields)
{
    PackageRequestRead::readReplyText(fields);
    setReplyDataLength(PackageForms::toInt(fields.at(19)));
    QByteArray bytes;
    if (replyBytes(fields, &bytes))
        m_data = bytes;
}

bool PackageRequestReadData::unPackageReply(QString text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (!replyTextValid(fields))
        return false;
    readReplyText(fields);
    QByteArray bytes;
    return replyBytes(fields, &bytes);
}

QByteArray PackageRequestReadData::ParseSendRequest_Linux() const
{
    return PackageForms::buildRequestFrame(*this, getReplyDataLength(), m_data);
}

bool PackageRequestReadData::unPackageReply_Linux(QByteArray frame)
{
    if (!unBasePackageReply_Linux(frame))
        return false;
    // Appended to what the package holds; the length is the frame's own.
    m_data.append(PackageForms::replyFrameData(frame));
    setReplyDataLength(PackageForms::replyFrameLength(frame));
    return true;
}
