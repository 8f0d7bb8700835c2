#include "packagerequestreadfile.h"

#include "internal/formhelpers.h"

#include <QStringList>

PackageRequestReadFile::PackageRequestReadFile()
{
    setClientPackageType(OrinEnum::ClientPackageType::file);
}

PackageRequestReadFile::PackageRequestReadFile(QString deviceKey, uchar srcAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved, int timeout,
                                               QString tag, OrinEnum::CommResults commResult,
                                               int replyDataLength, QString fileNameWithPath)
    : PackageRequestRead(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                         highAddr, lowAddr, reserved, timeout, tag, commResult, replyDataLength,
                         OrinEnum::ClientPackageType::file)
    , m_fileNameWithPath(fileNameWithPath)
{
}

PackageRequestReadFile::PackageRequestReadFile(QString deviceKey, uchar srcAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved, int timeout,
                                               QString tag, int replyDataLength,
                                               QString fileNameWithPath)
    : PackageRequestReadFile(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                             highAddr, lowAddr, reserved, timeout, tag, OrinEnum::CommResults::ok,
                             replyDataLength, fileNameWithPath)
{
}

QString PackageRequestReadFile::fileNameWithPath() const { return m_fileNameWithPath; }
void PackageRequestReadFile::setFileNameWithPath(const QString &path) { m_fileNameWithPath = path; }
bool PackageRequestReadFile::isBroadcastRspToAllApp() const { return m_broadcastRspToAllApp; }
void PackageRequestReadFile::set_isBroadcastRspToAllApp(bool broadcast) { m_broadcastRspToAllApp = broadcast; }

void PackageRequestReadFile::AppendDataToPackage(bool withRequestFields, QByteArray *out) const
{
    PackageRequestRead::AppendDataToPackage(withRequestFields, out);
    PackageForms::appendText(out, 2, m_fileNameWithPath);
}

bool PackageRequestReadFile::ParseDataFromPackage(bool withRequestFields, QByteArray data,
                                                  int start, int *consumed)
{
    int baseConsumed = 0;
    if (!PackageRequestRead::ParseDataFromPackage(withRequestFields, data, start, &baseConsumed))
        return false;
    PackageForms::ByteReader in(data, start + baseConsumed);
    QString path;
    if (!in.takeText(2, &path))
        return false;
    m_fileNameWithPath = path;
    if (consumed)
        *consumed = in.position() - start;
    return true;
}

QString PackageRequestReadFile::makePackageRequest() const
{
    return PackageRequestRead::makePackageRequest() + QLatin1Char(',') + m_fileNameWithPath;
}

QString PackageRequestReadFile::makePackageReply() const
{
    return PackageRequestRead::makePackageReply() + QLatin1Char(',') + m_fileNameWithPath;
}

bool PackageRequestReadFile::requestTextValid(const QStringList &fields) const
{
    return fields.size() >= 19 && PackageRequestRead::requestTextValid(fields);
}

void PackageRequestReadFile::readRequestText(const QStringList &fields)
{
    PackageRequestRead::readRequestText(fields);
    m_fileNameWithPath = fields.at(18);
}

bool PackageRequestReadFile::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 20 && PackageRequestRead::replyTextValid(fields);
}

void PackageRequestReadFile::readReplyText(const QStringList &fields)
{
    PackageRequestRead::readReplyText(fields);
    m_fileNameWithPath = fields.at(19);
}
