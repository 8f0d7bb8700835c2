#include "devicecapabilitycollection.h"

#include "internal/capabilitycheck.h"
#include "internal/capabilityslots.h"
#include "internal/capabilityxmlreader.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

using namespace LumeoXmlParse::Internal;

DeviceCapabilityCollection *DeviceCapabilityCollection::m_instance = nullptr;

namespace {

// Direct children first, then each child's subtree, the first match winning.
QObject *findDescendant(const QObject *parent, const QMetaObject *meta, const QString &name)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children) {
        if (child->objectName() == name && meta->cast(child))
            return child;
    }
    for (QObject *child : children) {
        if (QObject *found = findDescendant(child, meta, name))
            return found;
    }
    return nullptr;
}

void storeLoadedGroups(DeviceCapability *capability)
{
    for (int i = 0; i < DeviceCapability::SlotCount; ++i) {
        const auto slot = DeviceCapability::Slot(i);
        const SlotInfo &info = slotInfo(slot);
        if (info.neverLoaded)
            continue;
        QObject *found = findDescendant(capability, info.metaObject, QString::fromLatin1(info.element));
        if (!found)
            continue;
        capability->setSlotObject(slot, found);
        if (info.inputType >= 0)
            capability->InsertInputSource(static_cast<EInputSourceType>(info.inputType),
                                          static_cast<IInputSource *>(found));
        if (slot == DeviceCapability::Slot_ProgramProperty)
            static_cast<ProgramProperty *>(found)->initData();
    }
}

} // namespace

DeviceCapabilityCollection::DeviceCapabilityCollection() = default;

DeviceCapabilityCollection::~DeviceCapabilityCollection()
{
    while (!m_deviceCapMap.isEmpty()) {
        auto first = m_deviceCapMap.begin();
        DeviceCapability *capability = first.value();
        m_deviceCapMap.erase(first);
        delete capability;
    }
}

DeviceCapabilityCollection *DeviceCapabilityCollection::getInstance()
{
    if (!m_instance)
        m_instance = new DeviceCapabilityCollection;
    return m_instance;
}

void DeviceCapabilityCollection::deleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

void DeviceCapabilityCollection::loadDevicesFromXML(QString folder)
{
    // Files are opened by their full path: the process's current directory, which
    // other threads may rely on, is never changed.
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        qWarning() << "DeviceCapabilityCollection: capability folder not found:" << folder;
        return;
    }
    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });

    for (const QString &name : qAsConst(names)) {
        if (!name.endsWith(QLatin1String(".xml"), Qt::CaseSensitive))
            continue;
        const QString path = dir.filePath(name);
        auto *capability = new DeviceCapability;
        QString error;
        WrittenKeys written;
        if (!readCapabilityFile(path, capability, &error, &written)) {
            qWarning().noquote() << "DeviceCapabilityCollection: skipped" << path << "-" << error;
            delete capability;
            continue;
        }
        storeLoadedGroups(capability);
        checkCapability(name, capability, written);

        // Six significant digits, so 1.1000000000000001 keys as 1.1.
        const double version = QString::number(capability->getVersion(), 'g', 6).toDouble();
        const ST_DeviceCabiltyKey key(version, capability->getModelID());
        auto existing = m_deviceCapMap.find(key);
        if (existing != m_deviceCapMap.end()) {
            qInfo().noquote() << "DeviceCapabilityCollection:" << path << "replaces the record of version"
                              << existing.key().version << "model" << key.modelId;
            delete existing.value();
            existing.value() = capability;
        } else {
            m_deviceCapMap.insert(key, capability);
        }
    }
}

QMap<ST_DeviceCabiltyKey, DeviceCapability *> DeviceCapabilityCollection::getDeviceCapMap() const
{
    return m_deviceCapMap;
}
