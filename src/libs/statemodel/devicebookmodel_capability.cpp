// What one device can do, from its capability description: the description is the
// one stored under the device's exact key; without it every query gives its fixed
// answer.
#include "devicebookmodel.h"

#include "devicecontroldatamodel.h"
#include "internal/devicebookmodel_p.h"
#include "scenesdatamodel.h"

#include <devicecapability.h>

#include <QDebug>
#include <QWriteLocker>

namespace StateModel {

// The lookup needs version and model both to match: a description stored for version 2.0 of a
// model is not found for a device of that model at 2.3. The stored pointer itself is handed out,
// not a copy, and callers must expect null.
DeviceCapability *DeviceBookModel::getDeviceXmlConfigInfo(const DeviceBaseInfo &dev) const
{
    auto it = d->m_deviceCapMap.constFind(DeviceBookModelPrivate::translateDeviceBaseInfo2CabiltyKey(dev));
    return it == d->m_deviceCapMap.cend() ? nullptr : it.value();
}

// Shared by the generated queries, the splice and take lists and the preset functions. An invalid
// QVariant stands for no description, no such part or no such property, and callers turn it into
// their own fallback, so they need not tell the three cases apart.
QVariant DeviceBookModel::capabilityField(const DeviceBaseInfo &dev, int slot, const char *field) const
{
    DeviceCapability *capability = getDeviceXmlConfigInfo(dev);
    if (!capability)
        return QVariant();
    // SlotCount lies outside the real slots and is used as a marker: with it the field is read
    // from the capability object itself instead of from one of its parts.
    QObject *part = slot == DeviceCapability::SlotCount
                        ? capability
                        : capability->getSlotObject(DeviceCapability::Slot(slot));
    if (!part)
        return QVariant();
    // QObject::property gives an invalid QVariant for a name the object does not have. Only that
    // case is logged, because the description and the part exist and just the field name did not
    // match.
    const QVariant value = part->property(field);
    if (!value.isValid())
        qWarning() << "DeviceBookModel capability field missing" << field;
    return value;
}

// Each entry of the included list expands to one const method that reads a single field and
// converts it to the return type. The fallback is used only when the value is invalid; a field
// that is present but holds 0 or false is returned as it is. The macro must be defined before the
// include and is dropped right after it.
#define STATEMODEL_CAPABILITY_QUERY(type, name, slot, field, fallback) \
    type DeviceBookModel::name(const DeviceBaseInfo &dev) const \
    { \
        const QVariant value = capabilityField(dev, DeviceCapability::slot, field); \
        return value.isValid() ? value.value<type>() : type(fallback); \
    }
#include "internal/capabilityqueries.inc"
#undef STATEMODEL_CAPABILITY_QUERY

// Only the model ID is compared, so the protocol version has no influence on the answer. The ID
// list is a function-local static, built on the first call of each generated method and reused
// afterwards.
#define STATEMODEL_MODEL_PREDICATE(name, ...) \
    bool DeviceBookModel::name(const DeviceBaseInfo &dev) const \
    { \
        static const QList<int> ids = {__VA_ARGS__}; \
        return ids.contains(dev.getDevModelID()); \
    }

// The predicates are not mutually exclusive: 0x7102 satisfies both isDeviceWG41 and isDeviceWG3,
// and 0x6203 satisfies isDeviceWF8 as well as isDeviceWF8L. A chain of tests on them therefore
// depends on its order.
STATEMODEL_MODEL_PREDICATE(isDeviceKovra, 0x7504)
STATEMODEL_MODEL_PREDICATE(isDeviceWG41, 0x7102, 0x7103)
STATEMODEL_MODEL_PREDICATE(isDeviceWG3, 0x7102)
STATEMODEL_MODEL_PREDICATE(isDeviceWG5, 0x7103)
STATEMODEL_MODEL_PREDICATE(isDeviceYH3, 0x7104)
STATEMODEL_MODEL_PREDICATE(isDeviceWG9, 0x7107)
STATEMODEL_MODEL_PREDICATE(isDevice4KDurn, 0x7109)
STATEMODEL_MODEL_PREDICATE(isDeviceBY2, 0x710C)
STATEMODEL_MODEL_PREDICATE(isDeviceBY5, 0x710D)
STATEMODEL_MODEL_PREDICATE(isDeviceWF7L, 0x6202)
STATEMODEL_MODEL_PREDICATE(isDeviceWF8, 0x6203)
STATEMODEL_MODEL_PREDICATE(isDeviceWF8L, 0x6203)
STATEMODEL_MODEL_PREDICATE(isDeviceZW38, 0x6204)
STATEMODEL_MODEL_PREDICATE(isDeviceKovraKi, 0x6205)
STATEMODEL_MODEL_PREDICATE(isDeviceZW2L, 0x6206)
STATEMODEL_MODEL_PREDICATE(isDeviceW2170, 0x6207)
STATEMODEL_MODEL_PREDICATE(isDeviceW2370, 0x6208)
STATEMODEL_MODEL_PREDICATE(isDevice4KQuarn, 0x6209)
STATEMODEL_MODEL_PREDICATE(isDeviceYF7500B, 0x620A)
STATEMODEL_MODEL_PREDICATE(isDeviceWF32L, 0x620B)
STATEMODEL_MODEL_PREDICATE(isDeviceWF900, 0x620C)
STATEMODEL_MODEL_PREDICATE(isDeviceW2270, 0x620D)
STATEMODEL_MODEL_PREDICATE(isDeviceWF500, 0x620E)
STATEMODEL_MODEL_PREDICATE(isDeviceW2170m, 0x620F)
STATEMODEL_MODEL_PREDICATE(isDeviceWF300, 0x6211)
STATEMODEL_MODEL_PREDICATE(isDeviceW3570, 0x6212, 0x621A)
STATEMODEL_MODEL_PREDICATE(isDeviceW2370m, 0x6214)
STATEMODEL_MODEL_PREDICATE(isDeviceWB21, 0x6215)
STATEMODEL_MODEL_PREDICATE(isDeviceBQF500, 0x6216)
STATEMODEL_MODEL_PREDICATE(isDeviceBQF300, 0x6217)
STATEMODEL_MODEL_PREDICATE(isAleradyConfigXMl, 0x7102, 0x7103, 0x7104, 0x710C, 0x7107, 0x7109, 0x710D, 0x6202,
                           0x6203, 0x6204, 0x6205, 0x6206, 0x6207, 0x6208, 0x6209, 0x620A, 0x620B, 0x620C, 0x620D,
                           0x620E, 0x620F, 0x6211, 0x6212, 0x6214, 0x6215, 0x6216, 0x6217, 0x621A)

#define STATEMODEL_PROTOCOL_PREDICATE(name, low, high) \
    bool DeviceBookModel::name(const DeviceBaseInfo &dev) const \
    { \
        const double v = dev.getProtolVersion(); \
        return v > (low) && v < (high); \
    }

STATEMODEL_PROTOCOL_PREDICATE(isProtocolBefore2_0, -1e300, 2.0)
STATEMODEL_PROTOCOL_PREDICATE(isProtocol1_0, 0.9999, 1.0001)
STATEMODEL_PROTOCOL_PREDICATE(isProtocol1_1, 1.0999, 1.1001)
STATEMODEL_PROTOCOL_PREDICATE(isProtocol2_0, 1.9999, 2.0001)
STATEMODEL_PROTOCOL_PREDICATE(isProtocol2_1, 2.0999, 2.1001)
STATEMODEL_PROTOCOL_PREDICATE(isProtocol2_3, 2.2999, 1e300)
STATEMODEL_PROTOCOL_PREDICATE(isProtocol2_4, 2.3999, 2.4001)
STATEMODEL_PROTOCOL_PREDICATE(isProtocol3_0, 2.9999, 3.0001)

QStringList DeviceBookModel::splitOutputItems(const DeviceBaseInfo &dev, const char *field) const
{
    const QVariant value = capabilityField(dev, DeviceCapability::Slot_outputProperty, field);
    // A text such as "a|b" becomes two items. An empty but present text still gives a list with
    // one empty item, while a missing field gives an empty list, so the two can be told apart.
    return value.isValid() ? value.toString().split(QLatin1Char('|')) : QStringList();
}

QStringList DeviceBookModel::getSingleLinkSpliceModleIterms(const DeviceBaseInfo &dev) const
{
    return splitOutputItems(dev, "singleLinkSpliceModleIterms");
}

QStringList DeviceBookModel::getSingleLinkTakeModleIterms(const DeviceBaseInfo &dev) const
{
    return splitOutputItems(dev, "singleLinkTakeModleIterms");
}

QStringList DeviceBookModel::getDualLinkSpliceModleIterms(const DeviceBaseInfo &dev) const
{
    return splitOutputItems(dev, "dualLinkSpliceModleIterms");
}

QStringList DeviceBookModel::getDualLinkTakeModleIterms(const DeviceBaseInfo &dev) const
{
    return splitOutputItems(dev, "dualLinkTakeModleIterms");
}

QList<int> DeviceBookModel::getSupportPresetFunctions(const DeviceBaseInfo &dev) const
{
    const QVariant value = capabilityField(dev, DeviceCapability::Slot_presetProperty, "IsSupportPresetFunctions");
    QList<int> functions;
    if (!value.isValid())
        return functions;
    // "1|3|4" becomes 1, 3, 4 in that order. Parts that are not numbers become 0, since toInt
    // reports failure that way when no flag is passed.
    for (const QString &part : value.toString().split(QLatin1Char('|')))
        functions.append(part.toInt());
    return functions;
}

namespace {

// The four references are both input and output: the caller fills in its presets first, and they
// survive only when the part is null. Otherwise all four are overwritten. Height comes before
// width and maximum before minimum, and as all are plain int, a swapped argument would compile
// unnoticed.
void readImageLimits(const QObject *part, int &maxHeight, int &minHeight, int &maxWidth, int &minWidth)
{
    if (!part)
        return;
    maxHeight = part->property("ImageMaxHeight").toInt();
    minHeight = part->property("ImageMinHeight").toInt();
    maxWidth = part->property("ImageMaxWidth").toInt();
    minWidth = part->property("ImageMinWidth").toInt();
}

} // namespace

void DeviceBookModel::getOsdImageMaxMinWidthHeight(const DeviceBaseInfo &dev, int &maxHeight, int &minHeight,
                                                   int &maxWidth, int &minWidth) const
{
    // The presets are written before the lookup, so the caller gets usable limits of 64 to 8192
    // even when the device has no description or the description has no such part.
    maxHeight = 8192;
    minHeight = 64;
    maxWidth = 8192;
    minWidth = 64;
    if (DeviceCapability *capability = getDeviceXmlConfigInfo(dev))
        readImageLimits(capability->getOSDProperty(), maxHeight, minHeight, maxWidth, minWidth);
}

void DeviceBookModel::getLogoImageMaxMinWidthHeight(const DeviceBaseInfo &dev, int &maxHeight, int &minHeight,
                                                    int &maxWidth, int &minWidth) const
{
    // Logos have a smaller preset range than the other two image kinds, 64 to 512 in both
    // directions, and it is replaced in the same way when the description has a logo part.
    maxHeight = 512;
    minHeight = 64;
    maxWidth = 512;
    minWidth = 64;
    if (DeviceCapability *capability = getDeviceXmlConfigInfo(dev))
        readImageLimits(capability->getLogoProperty(), maxHeight, minHeight, maxWidth, minWidth);
}

void DeviceBookModel::getBkgImageMaxMinWidthHeight(const DeviceBaseInfo &dev, int &maxHeight, int &minHeight,
                                                   int &maxWidth, int &minWidth) const
{
    maxHeight = 8192;
    minHeight = 64;
    maxWidth = 8192;
    minWidth = 64;
    if (DeviceCapability *capability = getDeviceXmlConfigInfo(dev))
        readImageLimits(capability->getBkgProperty(), maxHeight, minHeight, maxWidth, minWidth);
}

// Moves a listed device to the protocol version it really speaks, or drops it when no description
// exists for that version. The caller's device is changed only on the successful path; when the
// device is not listed or is dropped, it keeps its old version.
void DeviceBookModel::updateDeviceProtocolVersion(DeviceBaseInfo &device, double version)
{
    const DeviceBaseInfo *found = nullptr;
    for (auto it = d->m_DeviceDataMap.cbegin(); it != d->m_DeviceDataMap.cend(); ++it) {
        const DeviceBaseInfo &r = it.value();
        // The version is left out of the comparison on purpose of the search: it is the very value
        // that may differ between the caller's device and the listed one. Model, port and
        // connection ID together identify the device.
        if (r.getDevModelID() == device.getDevModelID() && r.getCommPortName() == device.getCommPortName()
            && r.getConnectID() == device.getConnectID()) {
            found = &it.key();
            break;
        }
    }
    if (!found)
        return;
    // A copy is needed because found points at a key inside the map, and that key goes away when
    // the entry is removed further down.
    const DeviceBaseInfo oldKey = *found;
    DeviceControlDataModel *controls = DeviceControlDataModel::getInstance();
    // The test uses the new version, not the listed one. A device listed as 2.0 that reports 2.4
    // stays only if there is a description for 2.4 of its model.
    if (!d->m_deviceCapMap.contains(ST_DeviceCabiltyKey(version, device.getDevModelID()))) {
        // Nothing could talk to it: it is left out, and the operator is told which one.
        const DeviceBaseInfo leftOut = d->m_DeviceDataMap.value(oldKey);
        delDevice(oldKey);
        {
            // Its group may hold it under the key it was read by before this list: it goes
            // from there too, and the group is what remains.
            QWriteLocker locker(&m_lock);
            // keys() returns a separate list, so leaveGroup can remove entries from the map while
            // this loop runs.
            const QList<DeviceBaseInfo> grouped = m_deviceBaseKeyDeviceDataInfo.keys();
            for (const DeviceBaseInfo &member : grouped)
                if (member.getDevModelID() == oldKey.getDevModelID() && member.getCommPortName() == oldKey.getCommPortName()
                    && member.getConnectID() == oldKey.getConnectID())
                    leaveGroup(member);
            // Taking the device out may leave a combined group with a single member; this turns
            // such a group back into an ordinary one.
            updateDeviceCombineInfo();
        }
        if (controls->findDeviceControlData(oldKey))
            controls->deleteDevBaseAndControlData(oldKey);
        d->m_unknownVersions.append(qMakePair(leftOut, version));
        // Sent after the inner block has released m_lock, so directly connected slots do not run
        // while the lock is held.
        emit signal_unknownVersionDevicesChanged();
        return;
    }
    DeviceBaseInfo copy = d->m_DeviceDataMap.value(oldKey);
    copy.setProtolVersion(version);
    // The device serves as its own map key, so a version change means removing the old entry and
    // inserting the changed copy as both key and value.
    d->m_DeviceDataMap.remove(oldKey);
    d->m_DeviceDataMap.insert(copy, copy);
    // Nothing stays under the old key: a group it was in holds it under the new one, and
    // the records made for the listed version go (they were made for another protocol).
    {
        QWriteLocker locker(&m_lock);
        if (DeviceDataInfo *group = m_deviceBaseKeyDeviceDataInfo.value(oldKey, nullptr)) {
            // The swap is done directly on the group and not through leaveGroup, which would
            // destroy a group of one as soon as its only member was taken out.
            group->deleteDevice(oldKey);
            group->addDevice(copy);
            m_deviceBaseKeyDeviceDataInfo.remove(oldKey);
            m_deviceBaseKeyDeviceDataInfo.insert(copy, group);
        }
    }
    if (controls->findDeviceControlData(oldKey))
        controls->deleteDevBaseAndControlData(oldKey);
    // From here on the caller's device carries the new version, and the scenes, the preset limit
    // and the control data are all set up with it.
    device = copy;
    ScenesDataModel::getInstance()->initSceneDataByXMLData(device, getPresetLimit(device));
    controls->init(device);
}

// Gives one entry per stored description, with only model and version filled in. A model described
// for two versions therefore appears twice.
QList<DeviceBaseInfo> DeviceBookModel::getDeviceInfoFromXmlConfig() const
{
    QList<DeviceBaseInfo> devices;
    for (auto it = d->m_deviceCapMap.cbegin(); it != d->m_deviceCapMap.cend(); ++it) {
        DeviceBaseInfo dev;
        dev.setDevModelID(it.key().modelId);
        dev.setProtolVersion(it.key().version);
        devices.append(dev);
    }
    return devices;
}

} // namespace StateModel
