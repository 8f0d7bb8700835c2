#include "packagerequestreadmemdata.h"

#include "internal/formhelpers.h"

#include <QStringList>

PackageRequestReadMemData::PackageRequestReadMemData()
{
    setClientPackageType(OrinEnum::ClientPackageType::memory);
}

PackageRequestReadMemData::PackageRequestReadMemData(QString deviceKey, uchar srcAddr,
                                                     uchar desAddr, uchar deviceType,
                                                     uchar portAddr, ushort scanBoardAddr,
                                                     ushort highAddr, ushort lowAddr,
                                                     uchar reserved, int timeout, QString tag,
                                                     OrinEnum::CommResults commResult,
                                                     int replyDataLength, long offset)
    : PackageRequestRead(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                         highAddr, lowAddr, reserved, timeout, tag, commResult, replyDataLength,
                         OrinEnum::ClientPackageType::memory)
    , m_offset(offset)
{
}

PackageRequestReadMemData::PackageRequestReadMemData(QString deviceKey, uchar srcAddr,
                                                     uchar desAddr, uchar deviceType,
                                                     uchar portAddr, ushort scanBoardAddr,
                                                     ushort highAddr, ushort lowAddr,
                                                     uchar reserved, int timeout, QString tag,
                                                     int replyDataLength, long offset)
    : PackageRequestReadMemData(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                                highAddr, lowAddr, reserved, timeout, tag,
                                OrinEnum::CommResults::ok, replyDataLength, offset)
{
}

long PackageRequestReadMemData::offset() const { return long(m_offset); }
void PackageRequestReadMemData::setOffset(long offset) { m_offset = offset; }

QString PackageRequestReadMemData::makePackageRequest() const
{
    return PackageRequestRead::makePackageRequest() + QLatin1Char(',') + QString::number(m_offset);
}

QString PackageRequestReadMemData::makePackageReply() const
{
    return PackageRequestRead::makePackageReply() + QLatin1Char(',') + QString::number(m_offset);
}

bool PackageRequestReadMemData::requestTextValid(const QStringList &fields) const
{
    return fields.size() >= 19 && PackageRequestRead::requestTextValid(fields);
}

void PackageRequestReadMemData::readRequestText(const QStringList &fields)
{
    PackageRequestRead::readRequestText(fields);
    m_offset = PackageForms::toLongLong(fields.at(18));
}

bool PackageRequestReadMemData::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 20 && PackageRequestRead::replyTextValid(fields);
}

void PackageRequestReadMemData::readReplyText(const QStringList &fields)
{
    PackageRequestRead::readReplyText(fields);
    m_offset = PackageForms::toLongLong(fields.at(19));
}
