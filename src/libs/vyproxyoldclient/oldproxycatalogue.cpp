// The message catalogue of the older client: what its requests look like as message
// texts, and how reply texts and equipment tables are read back.
#include "zelservermessageoldproxy.h"

#include <QDebug>

namespace {

OrinEnum::ClientPackageType clientTypeOf(const PackageBase &package)
{
    if (package.getReadWriteCode() == OrinEnum::ReadWriteCode::write) {
        if (auto *write = qobject_cast<const PackageRequestWrite *>(&package))
            return write->getClientPackageType();
    }
    return package.getClientPackageType();
}

// The offset of a package's kind among the three ids or types of its direction, or -1.
int kindIndex(const PackageBase &package)
{
    const int type = int(clientTypeOf(package));
    if (type < 0 || type > 2)
        return -1;
    switch (package.getReadWriteCode()) {
    case OrinEnum::ReadWriteCode::read:
        return type;
    case OrinEnum::ReadWriteCode::write:
        return 3 + type;
    }
    return -1;
}

} // namespace

void ZelServerMessageOldProxy::ParseSendPackageInfo(PackageBase *package, OrinEnum::MessageIDs *id,
                                                    QString *text)
{
    if (!package)
        return;
    if (id)
        *id = OrinEnum::MessageIDs::ReadData;
    if (text)
        text->clear();
    const int index = kindIndex(*package);
    if (index < 0)
        return;
    if (id)
        *id = OrinEnum::MessageIDs(int(OrinEnum::MessageIDs::ReadData) + index);
    if (text)
        *text = package->makePackageRequest();
}

void ZelServerMessageOldProxy::ParseSendPackageQByteArrayInfo(PackageBase *package,
                                                              OrinEnum::MessageIDs *id,
                                                              QByteArray *bytes)
{
    if (!package)
        return;
    if (id)
        *id = OrinEnum::MessageIDs::ReadData;
    if (bytes)
        bytes->clear();
    const int index = kindIndex(*package);
    if (index < 0)
        return;
    if (id)
        *id = OrinEnum::MessageIDs(int(OrinEnum::MessageIDs::ReadData) + index);
    if (bytes)
        *bytes = index <= 3 ? package->MackPackageRequest() : package->makePackageRequest().toLatin1();
}

void ZelServerMessageOldProxy::ParsePackageInfo(PackageBase *package, OrinEnum::NotifyTypes *type,
                                                QString *text)
{
    if (type)
        *type = OrinEnum::NotifyTypes::BroadcastReply;
    if (text)
        text->clear();
    if (!package)
        return;
    const int index = kindIndex(*package);
    if (index < 0)
        return;
    if (type)
        *type = OrinEnum::NotifyTypes(int(OrinEnum::NotifyTypes::ReadDataReply) + index);
    if (text)
        *text = package->makePackageReply();
}

PackageBase *ZelServerMessageOldProxy::newReplyPackage(OrinEnum::NotifyTypes type)
{
    switch (type) {
    case OrinEnum::NotifyTypes::ReadDataReply:
        return new PackageRequestReadData();
    case OrinEnum::NotifyTypes::ReadFileReply:
        return new PackageRequestReadFile();
    case OrinEnum::NotifyTypes::ReadMemDataReply:
        return new PackageRequestReadMemData();
    case OrinEnum::NotifyTypes::WriteDataReply:
        return new PackageRequestWriteData();
    case OrinEnum::NotifyTypes::WriteFileReply:
        return new PackageRequestWriteFile();
    default:
        return new PackageBase();
    }
}

PackageBase *ZelServerMessageOldProxy::ParseCompleteRequest(QString text, OrinEnum::NotifyTypes type)
{
    PackageBase *package = newReplyPackage(type);
    package->unPackageReply(text);
    return package;
}

PackageBase *ZelServerMessageOldProxy::ParseCompleteRequest(QByteArray, OrinEnum::NotifyTypes)
{
    qCritical() << "ZelServerMessageOldProxy::ParseCompleteRequest QByteArray not spport";
    return nullptr;
}

bool ZelServerMessageOldProxy::ParseEquipmentTable(QString text)
{
    if (text.isEmpty()) {
        clearEquipmentTable();
        return false;
    }
    QMap<QString, EquipmentInfo> table;
    const QStringList entries = text.split(QLatin1Char(','));
    for (const QString &entry : entries) {
        const QStringList fields = entry.split(QLatin1Char('/'));
        if (fields.size() < 5)
            continue;
        QString key = fields.at(0);
        key.replace(QStringLiteral("*#*"), QStringLiteral(","));
        key.replace(QStringLiteral("#*#"), QStringLiteral("/"));
        EquipmentInfo &info = table[key];
        info.setModuleID(ushort(fields.at(1).toInt()));
        bool ok = false;
        const qint64 count = fields.at(2).toLongLong(&ok);
        info.setDeviceCount(ok && count > 0 ? quint64(count) : 0);
        info.setFirstSenderSN(fields.at(3));
        info.setMaxHugePacketLen(fields.at(4).toInt());
        qDebug() << "ZelServerMessageOldProxy::ParseEquipmentTable maxCommuPackageSize == "
                 << info.getMaxHugePacketLen();
        info.setDeviceKey(key);
        info.setLinkPortDesc(key);
    }
    setEquipmentTable(table);
    return true;
}

bool ZelServerMessageOldProxy::GetInfo(QString text, QString *out)
{
    const QStringList parts = text.split(QLatin1Char('>'));
    if (parts.size() < 2)
        return false;
    const QString &content = parts.at(1);
    const int end = content.lastIndexOf(QLatin1Char('<'));
    if (out)
        *out = end < 0 ? content : content.left(end);
    return true;
}
