#include "packagerequestread.h"

#include "internal/formhelpers.h"

#include <QStringList>

namespace {
constexpr uchar QuillReserved = 48; // the character "0"
}

PackageRequestRead::PackageRequestRead() = default;

PackageRequestRead::PackageRequestRead(QString deviceKey, uchar srcAddr, uchar desAddr,
                                       uchar deviceType, uchar portAddr, ushort scanBoardAddr,
                                       ushort highAddr, ushort lowAddr, uchar reserved, int timeout,
                                       QString tag, OrinEnum::CommResults commResult,
                                       int replyDataLength,
                                       OrinEnum::ClientPackageType clientPackageType)
    : PackageBase(deviceKey, 0, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                  lowAddr, OrinEnum::ReadWriteCode::read, reserved, timeout, tag, commResult, true)
{
    if (reserved == QuillReserved)
        setTagProto(QStringLiteral("3rdQuill-proto"));
    m_replyDataLength = replyDataLength;
    setClientPackageType(clientPackageType);
}

PackageRequestRead::PackageRequestRead(QString deviceKey, uchar srcAddr, uchar desAddr,
                                       uchar deviceType, uchar portAddr, ushort scanBoardAddr,
                                       ushort highAddr, ushort lowAddr, uchar reserved, int timeout,
                                       QString tag, int replyDataLength,
                                       OrinEnum::ClientPackageType clientPackageType)
    : PackageRequestRead(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                         lowAddr, reserved, timeout, tag, OrinEnum::CommResults::ok,
                         replyDataLength, clientPackageType)
{
}

PackageRequestRead::PackageRequestRead(const PackageRequestRead &other)
    : PackageBase(other)
    , m_replyDataLength(other.getReplyDataLength())
{
}

PackageRequestRead &PackageRequestRead::operator=(const PackageRequestRead &other)
{
    if (this != &other) {
        PackageBase::operator=(other);
        m_replyDataLength = other.getReplyDataLength();
    }
    return *this;
}

int PackageRequestRead::getDataLength() const { return getReplyDataLength(); }
int PackageRequestRead::getReplyDataLength() const { return m_replyDataLength; }
void PackageRequestRead::setReplyDataLength(int length) { m_replyDataLength = length; }

void PackageRequestRead::AppendDataToPackage(bool withRequestFields, QByteArray *out) const
{
    PackageBase::AppendDataToPackage(withRequestFields, out);
    if (withRequestFields) {
        PackageForms::appendInt(out, 4, getReplyDataLength());
        PackageForms::appendInt(out, 1, int(getClientPackageType()));
    }
}

bool PackageRequestRead::ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                                              int *consumed)
{
    int baseConsumed = 0;
    if (!PackageBase::ParseDataFromPackage(withRequestFields, data, start, &baseConsumed))
        return false;
    PackageForms::ByteReader in(data, start + baseConsumed);
    if (withRequestFields) {
        int length = 0, type = 0;
        if (!(in.takeInt(4, &length) && in.takeInt(1, &type)))
            return false;
        setReplyDataLength(length);
        setClientPackageType(OrinEnum::ClientPackageType(type));
    }
    if (consumed)
        *consumed = in.position() - start;
    return true;
}

QString PackageRequestRead::makePackageRequest() const
{
    return PackageBase::makePackageRequest() + QLatin1Char(',')
        + QString::number(getReplyDataLength()) + QLatin1Char(',')
        + QString::number(int(getReadWriteCode()));
}

QString PackageRequestRead::makePackageReply() const
{
    return PackageBase::makePackageReply() + QLatin1Char(',')
        + QString::number(getReplyDataLength()) + QLatin1Char(',')
        + QString::number(int(getReadWriteCode()));
}

bool PackageRequestRead::requestTextValid(const QStringList &fields) const
{
    // The part count divides by the maximum part size of field 15.
    return fields.size() >= 18 && PackageBase::requestTextValid(fields)
        && int(PackageForms::toUInt(fields.at(15))) > 0;
}

void PackageRequestRead::readRequestText(const QStringList &fields)
{
    PackageBase::readRequestText(fields);
    setReplyDataLength(PackageForms::toInt(fields.at(16)));
    // The writers put the read/write code here; taking it back as such keeps the
    // client package type of the read-file and read-memory kinds.
    setReadWriteCode(OrinEnum::ReadWriteCode(PackageForms::toInt(fields.at(17))));
    setPartCount(PackageForms::partCountOf(getReplyDataLength(), getMaxPartSize()));
}

bool PackageRequestRead::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 19 && PackageBase::replyTextValid(fields);
}

void PackageRequestRead::readReplyText(const QStringList &fields)
{
    PackageBase::readReplyText(fields);
    setReplyDataLength(PackageForms::toInt(fields.at(17)));
    setReadWriteCode(OrinEnum::ReadWriteCode(PackageForms::toInt(fields.at(18))));
}
