#include "packagerequestwrite.h"

#include "internal/formhelpers.h"

#include <QStringList>

namespace {
constexpr uchar QuillReserved = 48; // the character "0"
}

PackageRequestWrite::PackageRequestWrite()
{
    setReadWriteCode(OrinEnum::ReadWriteCode::write);
}

PackageRequestWrite::PackageRequestWrite(QString deviceKey, uchar srcAddr, uchar desAddr,
                                         uchar deviceType, uchar portAddr, ushort scanBoardAddr,
                                         ushort highAddr, ushort lowAddr, uchar reserved,
                                         int timeout, QString tag,
                                         OrinEnum::CommResults commResult, bool bBroadcast,
                                         OrinEnum::ClientPackageType clientPackageType)
    : PackageBase(deviceKey, 0, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                  lowAddr, OrinEnum::ReadWriteCode::write, reserved, timeout, tag, commResult, true)
    , m_bBroadcast(bBroadcast)
{
    if (reserved == QuillReserved)
        setTagProto(QStringLiteral("3rdQuill-proto"));
    setWriteClientPackageType(clientPackageType);
}

PackageRequestWrite::PackageRequestWrite(QString deviceKey, uchar srcAddr, uchar desAddr,
                                         uchar deviceType, uchar portAddr, ushort scanBoardAddr,
                                         ushort highAddr, ushort lowAddr, uchar reserved,
                                         int timeout, QString tag, bool bBroadcast,
                                         OrinEnum::ClientPackageType clientPackageType)
    : PackageRequestWrite(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved, timeout, tag, OrinEnum::CommResults::ok,
                          bBroadcast, clientPackageType)
{
}

PackageRequestWrite::PackageRequestWrite(const PackageRequestWrite &other)
    : PackageBase(other)
    , m_clientPackageType(other.m_clientPackageType)
    , m_bBroadcast(other.m_bBroadcast)
    , m_packageDataLength(other.m_packageDataLength)
{
}

PackageRequestWrite &PackageRequestWrite::operator=(const PackageRequestWrite &other)
{
    if (this != &other) {
        PackageBase::operator=(other);
        m_clientPackageType = other.m_clientPackageType;
        m_bBroadcast = other.m_bBroadcast;
        m_packageDataLength = other.m_packageDataLength;
    }
    return *this;
}

OrinEnum::ClientPackageType PackageRequestWrite::getClientPackageType() const
{
    return m_clientPackageType;
}

void PackageRequestWrite::setWriteClientPackageType(OrinEnum::ClientPackageType type)
{
    m_clientPackageType = type;
    PackageBase::setClientPackageType(type);
}

bool PackageRequestWrite::bBroadcast() const { return m_bBroadcast; }
int PackageRequestWrite::getDataLength() const { return getPackageDataLength(); }
void PackageRequestWrite::setPackageDataLength(int length) { m_packageDataLength = length; }
int PackageRequestWrite::getPackageDataLength() const { return m_packageDataLength; }

void PackageRequestWrite::AppendDataToPackage(bool withRequestFields, QByteArray *out) const
{
    PackageBase::AppendDataToPackage(withRequestFields, out);
    if (withRequestFields) {
        PackageForms::appendInt(out, 1, m_bBroadcast ? 1 : 0);
        PackageForms::appendInt(out, 1, int(m_clientPackageType));
    }
}

bool PackageRequestWrite::ParseDataFromPackage(bool withRequestFields, QByteArray data, int start,
                                               int *consumed)
{
    int baseConsumed = 0;
    if (!PackageBase::ParseDataFromPackage(withRequestFields, data, start, &baseConsumed))
        return false;
    PackageForms::ByteReader in(data, start + baseConsumed);
    if (withRequestFields) {
        int broadcast = 0, type = 0;
        if (!(in.takeInt(1, &broadcast) && in.takeInt(1, &type)))
            return false;
        m_bBroadcast = broadcast == 1;
        setWriteClientPackageType(OrinEnum::ClientPackageType(type));
    }
    if (consumed)
        *consumed = in.position() - start;
    return true;
}

QString PackageRequestWrite::makePackageRequest() const
{
    return PackageBase::makePackageRequest() + QLatin1Char(',')
        + QString::number(m_bBroadcast ? 1 : 0) + QLatin1Char(',')
        + QString::number(int(m_clientPackageType));
}

QString PackageRequestWrite::makePackageReply() const
{
    return PackageBase::makePackageReply() + QLatin1Char(',')
        + QString::number(m_bBroadcast ? 1 : 0) + QLatin1Char(',')
        + QString::number(int(m_clientPackageType));
}

bool PackageRequestWrite::requestTextValid(const QStringList &fields) const
{
    return fields.size() >= 18 && PackageBase::requestTextValid(fields);
}

void PackageRequestWrite::readRequestText(const QStringList &fields)
{
    PackageBase::readRequestText(fields);
    m_bBroadcast = PackageForms::toInt(fields.at(16)) != 0;
    setWriteClientPackageType(OrinEnum::ClientPackageType(int(PackageForms::toUInt(fields.at(17)))));
}

bool PackageRequestWrite::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 19 && PackageBase::replyTextValid(fields);
}

void PackageRequestWrite::readReplyText(const QStringList &fields)
{
    PackageBase::readReplyText(fields);
    m_bBroadcast = PackageForms::toInt(fields.at(17)) != 0;
    setWriteClientPackageType(OrinEnum::ClientPackageType(int(PackageForms::toUInt(fields.at(18)))));
}
