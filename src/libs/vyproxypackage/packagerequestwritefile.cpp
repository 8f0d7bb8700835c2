#include "packagerequestwritefile.h"

#include "internal/formhelpers.h"

#include <QFileInfo>
#include <QStringList>

namespace {

qint64 fileSize(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

} // namespace

PackageRequestWriteFile::PackageRequestWriteFile()
{
    setWriteClientPackageType(OrinEnum::ClientPackageType::file);
}

PackageRequestWriteFile::PackageRequestWriteFile(QString deviceKey, uchar srcAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved, int timeout,
                                                 QString tag, OrinEnum::CommResults commResult,
                                                 bool bBroadcast, QString fileNameWithPath,
                                                 int offset)
    : PackageRequestWrite(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved, timeout, tag, commResult, bBroadcast,
                          OrinEnum::ClientPackageType::file)
    , m_fileNameWithPath(fileNameWithPath)
    , m_offset(offset)
{
}

PackageRequestWriteFile::PackageRequestWriteFile(QString deviceKey, uchar srcAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved, int timeout,
                                                 QString tag, bool bBroadcast,
                                                 QString fileNameWithPath, int offset)
    : PackageRequestWriteFile(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                              highAddr, lowAddr, reserved, timeout, tag, OrinEnum::CommResults::ok,
                              bBroadcast, fileNameWithPath, offset)
{
}

QString PackageRequestWriteFile::fileNameWithPath() const { return m_fileNameWithPath; }
void PackageRequestWriteFile::setFileNameWithPaht(const QString &path) { m_fileNameWithPath = path; }
int PackageRequestWriteFile::Offset() const { return m_offset; }
bool PackageRequestWriteFile::isBroadcastRspToAllApp() const { return m_broadcastRspToAllApp; }
void PackageRequestWriteFile::set_isBroadcastRspToAllApp(bool broadcast) { m_broadcastRspToAllApp = broadcast; }

int PackageRequestWriteFile::getPackageDataLength() const
{
    return int(fileSize(m_fileNameWithPath));
}

void PackageRequestWriteFile::AppendDataToPackage(bool withRequestFields, QByteArray *out) const
{
    PackageRequestWrite::AppendDataToPackage(withRequestFields, out);
    if (!withRequestFields)
        return;
    PackageForms::appendText(out, 4, m_fileNameWithPath);
    PackageForms::appendInt(out, 4, m_offset);
}

bool PackageRequestWriteFile::ParseDataFromPackage(bool withRequestFields, QByteArray data,
                                                   int start, int *consumed)
{
    int baseConsumed = 0;
    if (!PackageRequestWrite::ParseDataFromPackage(withRequestFields, data, start, &baseConsumed))
        return false;
    PackageForms::ByteReader in(data, start + baseConsumed);
    if (withRequestFields) {
        QString path;
        int offset = 0;
        if (!(in.takeText(4, &path) && in.takeInt(4, &offset)))
            return false;
        m_fileNameWithPath = path;
        m_offset = offset;
    }
    if (consumed)
        *consumed = in.position() - start;
    return true;
}

QString PackageRequestWriteFile::makePackageRequest() const
{
    return PackageRequestWrite::makePackageRequest() + QLatin1Char(',') + m_fileNameWithPath
        + QLatin1Char(',') + QString::number(m_offset);
}

QString PackageRequestWriteFile::makePackageReply() const
{
    return PackageRequestWrite::makePackageReply() + QLatin1Char(',') + m_fileNameWithPath
        + QLatin1Char(',') + QString::number(m_offset);
}

bool PackageRequestWriteFile::requestTextValid(const QStringList &fields) const
{
    return fields.size() >= 20 && PackageRequestWrite::requestTextValid(fields)
        && int(PackageForms::toUInt(fields.at(15))) > 0;
}

void PackageRequestWriteFile::readRequestText(const QStringList &fields)
{
    PackageRequestWrite::readRequestText(fields);
    m_fileNameWithPath = fields.at(18);
    m_offset = PackageForms::toInt(fields.at(19));
    setPartCount(PackageForms::partCountOf(fileSize(m_fileNameWithPath) - m_offset,
                                           getMaxPartSize()));
}

bool PackageRequestWriteFile::replyTextValid(const QStringList &fields) const
{
    return fields.size() >= 21 && PackageRequestWrite::replyTextValid(fields);
}

void PackageRequestWriteFile::readReplyText(const QStringList &fields)
{
    PackageRequestWrite::readReplyText(fields);
    m_fileNameWithPath = fields.at(19);
    m_offset = PackageForms::toInt(fields.at(20));
}
