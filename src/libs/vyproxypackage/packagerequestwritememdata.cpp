#include "packagerequestwritememdata.h"

#include "internal/formhelpers.h"

#include <QStringList>

PackageRequestWriteMemData::PackageRequestWriteMemData()
{
    setWriteClientPackageType(OrinEnum::ClientPackageType::memory);
}

PackageRequestWriteMemData::PackageRequestWriteMemData(QString deviceKey, uchar srcAddr,
                                                       uchar desAddr, uchar deviceType,
                                                       uchar portAddr, ushort scanBoardAddr,
                                                       ushort highAddr, ushort lowAddr,
                                                       uchar reserved, int timeout, QString tag,
                                                       OrinEnum::CommResults commResult,
                                                       bool bBroadcast, long offset, int length)
    : PackageRequestWrite(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved, timeout, tag, commResult, bBroadcast,
                          OrinEnum::ClientPackageType::memory)
    , m_offset(offset)
{
    setPackageDataLength(length);
}

PackageRequestWriteMemData::PackageRequestWriteMemData(QString deviceKey, uchar srcAddr,
                                                       uchar desAddr, uchar deviceType,
                                                       uchar portAddr, ushort scanBoardAddr,
                                                       ushort highAddr, ushort lowAddr,
                                                       uchar reserved, int timeout, QString tag,
                                                       bool bBroadcast, long offset, int length)
    : PackageRequestWriteMemData(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                                 highAddr, lowAddr, reserved, timeout, tag,
                                 OrinEnum::CommResults::ok, bBroadcast, offset, length)
{
}

PackageRequestWriteMemData::PackageRequestWriteMemData(const PackageRequestWriteMemData &other)
    : PackageRequestWrite(other)
    , m_offset(other.m_offset)
{
}

PackageRequestWriteMemData &
PackageRequestWriteMemData::operator=(const PackageRequestWriteMemData &other)
{
    if (this != &other) {
        PackageRequestWrite::operator=(other);
        m_offset = other.m_offset;
    }
    return *this;
}

long PackageRequestWriteMemData::offset() const { return long(m_offset); }
void PackageRequestWriteMemData::setOffset(long offset) { m_offset = offset; }

QString PackageRequestWriteMemData::makePackageRequest() const
{
    return PackageRequestWrite::makePackageRequest() + QLatin1Char(',') + QString::number(m_offset)
        + QLatin1Char(',') + QString::number(getPackageDataLength());
}

QString PackageRequestWriteMemData::makePackageReply() const
{
    return PackageRequestWrite::makePackageReply() + QLatin1Char(',') + QString::number(m_offset)
        + QLatin1Char(',') + QString::number(getPackageDataLength());
}

bool PackageRequestWriteMemData::requestTextValid(const QStringList &fields) const
{
    return fields.size() >= 20 && PackageRequestWrite::requestTextValid(fields)
        && int(PackageForms::toUInt(fields.at(15))) > 0;
}

void PackageRequestWriteMemData::readRequestText(const QStringList &fields)
{
    PackageRequestWrite::readRequestText(fields);
    m_offset = PackageForms::toLongLong(fields.at(18));
    setPackageDataLength(PackageForms::toInt(fields.at(19)));
    setPartCount(PackageForms::partCountOf(qint64(getPackageDataLength()) - m_offset,
                                           getMaxPartSize()));
}

bool PackageRequestWriteMemData::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 21 && PackageRequestWrite::replyTextValid(fields);
}

void PackageRequestWriteMemData::readReplyText(const QStringList &fields)
{
    PackageRequestWrite::readReplyText(fields);
    m_offset = PackageForms::toLongLong(fields.at(19));
    setPackageDataLength(PackageForms::toInt(fields.at(20)));
}
