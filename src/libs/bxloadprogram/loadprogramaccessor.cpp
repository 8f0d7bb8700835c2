#include "loadprogramaccessor.h"

#include "serializetoxml.h"

#include <QDebug>
#include <QDir>

namespace Bx {
namespace Load {

namespace {

// Depth-first, document order.
void collectNamed(const QObject *node, const QString &name, QList<const QObject *> &out)
{
    for (const QObject *child : node->children()) {
        if (child->objectName() == name)
            out.append(child);
        collectNamed(child, name, out);
    }
}

// Direct children first, then deeper levels.
template <typename T>
const T *firstBreadthFirst(const QObject *root, const QString &name)
{
    QList<const QObject *> level{root};
    while (!level.isEmpty()) {
        QList<const QObject *> next;
        for (const QObject *node : level) {
            for (const QObject *child : node->children()) {
                if (child->objectName() == name)
                    if (const T *t = qobject_cast<const T *>(child))
                        return t;
                next.append(child);
            }
        }
        level = next;
    }
    return nullptr;
}

void copyCommands(const QObject *under, NLoad::CommandList &target)
{
    target.clear();
    if (!under)
        return;
    QList<const QObject *> found;
    collectNamed(under, QStringLiteral("CommandConfig"), found);
    for (const QObject *o : found)
        if (const auto *c = qobject_cast<const NLoad::CommandConfig *>(o))
            target.append(*c);
}

} // namespace

LoadProgramAccessor::LoadProgramAccessor(QObject *parent) : QObject(parent) {}

LoadProgramAccessor::~LoadProgramAccessor() = default;

bool LoadProgramAccessor::readXmlFile(const QString &filePath, NLoad::DataPackage &package)
{
    Serializer::ObjectFactory factory;
    factory.registerCreator(QStringLiteral("DataPackage"), NLoad::createDataPackage);
    factory.registerCreator(QStringLiteral("EndSendCmd"), NLoad::createEndSendCmd);
    factory.registerCreator(QStringLiteral("BeforeStartCmd"), NLoad::createBeforeStartCmd);
    factory.registerCreator(QStringLiteral("CommandConfig"), NLoad::createCommandConfig);
    factory.registerCreator(QStringLiteral("FileInfo"), NLoad::createFileInfo);

    NLoad::DataPackage root;
    SerializeToXML serializer;
    const bool ok = serializer.loadXml(&root, filePath, factory);
    if (!ok)
        qWarning() << "LoadProgramAccessor: cannot read the command configuration" << filePath
                   << serializer.errorString();

    // The root's own lists are empty; the serializer's objects are its children.
    NLoad::DataPackage result;
    result.m_deviceTypes = root.m_deviceTypes;
    result.m_version = root.m_version;
    result.m_moduleID = root.m_moduleID;
    result.m_isSupportFromScratch = root.m_isSupportFromScratch;
    result.m_stepType = root.m_stepType;
    copyCommands(firstBreadthFirst<NLoad::EndSendCmd>(&root, QStringLiteral("EndSendCmd")), *result.m_endSend);
    copyCommands(firstBreadthFirst<NLoad::BeforeStartCmd>(&root, QStringLiteral("BeforeStartCmd")),
                 *result.m_beforeStart);
    QList<const QObject *> files;
    collectNamed(&root, QStringLiteral("FileInfo"), files);
    for (const QObject *o : files) {
        const auto *f = qobject_cast<const NLoad::FileInfo *>(o);
        if (!f)
            continue;
        NLoad::FileInfo copy;
        copy.m_isSupportBroadcast = f->m_isSupportBroadcast;
        copy.m_isMCUFile = f->m_isMCUFile;
        copy.m_isFileAddrNoIncrease = f->m_isFileAddrNoIncrease;
        copy.m_version = f->m_version;
        copy.m_remark = f->m_remark;
        copy.m_fileName = f->m_fileName;
        copy.m_fileLabel = f->m_fileLabel;
        copy.m_address = f->m_address;
        copy.m_extendNum = f->m_extendNum;
        copyCommands(f, copy);
        result.appendFile(copy);
    }
    package = result;
    return ok;
}

void LoadProgramAccessor::getXmlInfo(const QString &filePath, NLoad::DataPackage &package)
{
    readXmlFile(filePath, package);
}

int LoadProgramAccessor::moduleIdOf(const NLoad::DataPackage &package)
{
    bool ok = false;
    const int id = package.m_moduleID.trimmed().toInt(&ok, 16);
    return ok ? id : 0;
}

bool LoadProgramAccessor::isListed(const NLoad::DataPackage &package, const NLoad::FileInfo &file, int board)
{
    if (package.m_stepType != 1 || board == -1)
        return true;
    const int e = file.m_extendNum;
    if (board == 0 || board == 3 || board == 255)
        return e == 0 || e == 3 || e == board;
    return e == 0 || e == board;
}

bool LoadProgramAccessor::readXmlFileInfo(const QString &filePath, int &modelId, QString &version)
{
    NLoad::DataPackage package;
    if (!readXmlFile(filePath, package))
        return false;
    modelId = moduleIdOf(package);
    version = package.m_version;
    return true;
}

bool LoadProgramAccessor::readXmlFileInfo(const QString &filePath, int &modelId, QString &version,
                                          QStringList &labels)
{
    NLoad::DataPackage package;
    if (!readXmlFile(filePath, package))
        return false;
    modelId = moduleIdOf(package);
    version = package.m_version;
    for (const NLoad::FileInfo *f : package.m_files) {
        if (isListed(package, *f, m_iDeviceUpdateVersion))
            labels.append(f->m_fileLabel);
        else
            qDebug().noquote() << "LoadProgramAccessor::readXmlFileInfo xmlcfg.istepType == " << package.m_stepType
                               << "   m_iDeviceUpdateVersion == " << m_iDeviceUpdateVersion
                               << "   (*it)->strFileLabel == " << f->m_fileLabel;
    }
    return true;
}

QString LoadProgramAccessor::configFileName(const QString &folder)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QString found;
    for (const QString &name : entries) {
        if (!name.endsWith(QLatin1String("Config.xml"), Qt::CaseInsensitive))
            continue;
        if (!found.isEmpty()) {
            qWarning() << "LoadProgramAccessor: more than one command configuration in" << folder;
            return QString();
        }
        found = name;
    }
    return found;
}

bool LoadProgramAccessor::getFileInfo(const QString &folder, int &modelId, QString &version)
{
    const QString name = configFileName(folder);
    return !name.isEmpty() && readXmlFileInfo(folder + QLatin1Char('/') + name, modelId, version);
}

bool LoadProgramAccessor::getFileInfo(const QString &folder, int &modelId, QString &version, QStringList &labels)
{
    const QString name = configFileName(folder);
    return !name.isEmpty() && readXmlFileInfo(folder + QLatin1Char('/') + name, modelId, version, labels);
}

} // namespace Load
} // namespace Bx
