// Device groups and the current selection. A group is destroyed only when no device
// points to it any more: operations take single devices out of groups rather than
// destroying a group other members still belong to.
#include "devicebookmodel.h"

#include "devicecontroldatamodel.h"
#include "internal/devicebookmodel_p.h"

#include <devicecapability.h>

#include <QDebug>

namespace StateModel {

// Registers the new group in both places the model relies on: the list, which is used to walk and
// destroy groups, and the map, which finds the group of a device. It takes no lock itself, as
// updateDeviceDataInfo calls it with m_lock already held. An earlier map entry for the device is
// overwritten, so the device has to be out of its former group first.
DeviceDataInfo *DeviceBookModel::newSingleGroup(const DeviceBaseInfo &dev, bool splice)
{
    auto *group = new DeviceDataInfo;
    group->setSpliceFlagProperty(splice);
    group->addDevice(dev);
    m_deviceDataInfoList.append(group);
    m_deviceBaseKeyDeviceDataInfo.insert(dev, group);
    return group;
}

// The one place that takes a device out and also cleans up after it. The group may be destroyed
// here, so a pointer to it must not be used after the call. A device without a group is ignored.
// The combine name and splice flag of a group that shrinks to one member are left alone;
// updateDeviceCombineInfo resets those.
void DeviceBookModel::leaveGroup(const DeviceBaseInfo &dev)
{
    DeviceDataInfo *group = m_deviceBaseKeyDeviceDataInfo.value(dev, nullptr);
    m_deviceBaseKeyDeviceDataInfo.remove(dev);
    if (!group)
        return;
    group->deleteDevice(dev);
    if (group->getDeviceData().isEmpty()) {
        // The list holds raw pointers, so the entry has to go before the group is deleted.
        m_deviceDataInfoList.removeAll(group);
        delete group;
    }
}

// Returns the first group in list order that carries the name, or null when there is none.
DeviceDataInfo *DeviceBookModel::findCombineGroup(const QString &name) const
{
    for (DeviceDataInfo *group : m_deviceDataInfoList) {
        if (group->getCombinDevName() == name)
            return group;
    }
    return nullptr;
}

void DeviceBookModel::addDeviceData(const DeviceBaseInfo &dev)
{
    // A known device keeps its present group, even a combined one, so adding it again changes
    // nothing.
    if (m_deviceBaseKeyDeviceDataInfo.contains(dev))
        return;
    newSingleGroup(dev, false);
}

void DeviceBookModel::addDeviceData(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &dev : devices)
        addDeviceData(dev);
}

void DeviceBookModel::delDeviceData()
{
    QWriteLocker locker(&m_lock);
    // Groups are destroyed through the list, where each is held once. The map points to a combined
    // group once per member, so deleting through it would free a group of three devices three
    // times.
    qDeleteAll(m_deviceDataInfoList);
    m_deviceDataInfoList.clear();
    m_deviceBaseKeyDeviceDataInfo.clear();
}

void DeviceBookModel::delDeviceData(const DeviceBaseInfo &dev)
{
    QWriteLocker locker(&m_lock);
    leaveGroup(dev);
}

// A device not yet known gets its own group, which takes the combine name if the device is
// spliced. A known device first leaves its present group and is then placed anew: into the group
// of its combine name, into a new group with that name, or into a plain one.
void DeviceBookModel::updateDeviceDataInfo(DeviceBaseInfo &dev)
{
    QWriteLocker locker(&m_lock);
    qDebug() << "DeviceBookModel::updateDeviceDataInfo(DeviceBaseInfo deviceInfo) begin";
    if (!m_deviceBaseKeyDeviceDataInfo.contains(dev)) {
        DeviceDataInfo *group = newSingleGroup(dev, dev.getDeviceSpliceStatus());
        if (dev.getDeviceSpliceStatus())
            group->setCombinDevNameProperty(dev.getCombinDevName());
        return;
    }
    // Leaving comes before the search by name. If the device was the only member, its old group is
    // destroyed here and can no longer be found, so a new one with the same name is created below.
    leaveGroup(dev);
    if (!dev.getCombinDevName().isEmpty() && dev.getDeviceSpliceStatus()) {
        if (DeviceDataInfo *group = findCombineGroup(dev.getCombinDevName())) {
            group->addDevice(dev);
            m_deviceBaseKeyDeviceDataInfo.insert(dev, group);
        } else {
            DeviceDataInfo *created = newSingleGroup(dev, true);
            created->setCombinDevNameProperty(dev.getCombinDevName());
        }
        return;
    }
    // Reached when the device is not spliced or has no combine name to search for.
    newSingleGroup(dev, dev.getDeviceSpliceStatus());
}

void DeviceBookModel::addCombineDeviceData(QString name, DeviceBaseInfo &dev)
{
    QWriteLocker locker(&m_lock);
    DeviceDataInfo *target = findCombineGroup(name);
    // With an unknown name nothing happens, and the splice flag of the caller's device stays as it
    // was.
    if (!target)
        return;
    dev.setDeviceSpliceStatus(true);
    // Without this check, leaveGroup would destroy the target when the device is its only member,
    // and the next line would use a deleted group.
    if (m_deviceBaseKeyDeviceDataInfo.value(dev, nullptr) == target)
        return;
    leaveGroup(dev);
    target->addDevice(dev);
    m_deviceBaseKeyDeviceDataInfo.insert(dev, target);
}

void DeviceBookModel::addCombineDeviceData(DeviceDataInfo &group)
{
    {
        QWriteLocker locker(&m_lock);
        // Fewer than two devices make no combination; the call ends without a change and without
        // the signal.
        if (group.getDeviceData().size() < 2) {
            qDebug() << "DeviceBookModel::addCombineDeviceData info device list count < 2";
            return;
        }
        // The model keeps its own copy, so the caller remains owner of the group passed in.
        auto *combined = new DeviceDataInfo(group);
        combined->setSplicetatus(true);
        for (const DeviceBaseInfo &member : combined->getDeviceData().keys()) {
            // Each member is detached from its former group before being pointed to the new one.
            // Groups of one vanish in this step, while a larger group lives on with its other
            // members.
            leaveGroup(member);
            m_deviceBaseKeyDeviceDataInfo.insert(member, combined);
        }
        m_deviceDataInfoList.append(combined);
    }
    // The inner block ends first, so the lock is already released when slots connected directly to
    // this signal run.
    emit signal_CombineDeviceDataModel_Changed();
}

int DeviceBookModel::deleteCombineDeviceData(DeviceDataInfo &group)
{
    QWriteLocker locker(&m_lock);
    DeviceDataInfo *found = nullptr;
    for (DeviceDataInfo *candidate : qAsConst(m_deviceDataInfoList)) {
        // The match is made by equal() and not by address, so the caller may pass a copy of a
        // stored group.
        if (candidate->equal(group)) {
            found = candidate;
            break;
        }
    }
    if (!found)
        return 0;
    for (const DeviceBaseInfo &member : found->getDeviceData().values()) {
        DeviceBaseInfo single = member;
        single.setDeviceSpliceStatus(false);
        auto *alone = new DeviceDataInfo;
        alone->addDevice(single);
        // Every member is pointed to its new group before the old one is deleted, so the map keeps
        // no pointer to freed memory. The return value is 0 whether or not a group was found.
        m_deviceBaseKeyDeviceDataInfo.insert(member, alone);
        m_deviceDataInfoList.append(alone);
    }
    m_deviceDataInfoList.removeAll(found);
    delete found;
    return 0;
}

int DeviceBookModel::deleteCombineDeviceData(QString name)
{
    QWriteLocker locker(&m_lock);
    // The loop runs over a copy because its body appends to and removes from the member list. The
    // new groups of one are not visited, and every group with this name is split, not just the
    // first.
    const QList<DeviceDataInfo *> groups = m_deviceDataInfoList;
    for (DeviceDataInfo *found : groups) {
        if (found->getCombinDevName() != name)
            continue;
        for (const DeviceBaseInfo &member : found->getDeviceData().values()) {
            DeviceBaseInfo single = member;
            single.setDeviceSpliceStatus(false);
            auto *alone = new DeviceDataInfo;
            alone->addDevice(single);
            m_deviceBaseKeyDeviceDataInfo.insert(member, alone);
            m_deviceDataInfoList.append(alone);
        }
        m_deviceDataInfoList.removeAll(found);
        delete found;
    }
    return 0;
}

int DeviceBookModel::deleteCombineDeviceChild(DeviceBaseInfo &dev)
{
    QWriteLocker locker(&m_lock);
    DeviceDataInfo *old = m_deviceBaseKeyDeviceDataInfo.value(dev, nullptr);
    // A group without a combine name is not a combination: the device stays where it is and its
    // splice flag is not touched.
    if (old && old->getCombinDevName().isEmpty()) {
        locker.unlock();
        qDebug() << "DeviceBookModel::deleteCombineDeviceData current device is not combine device";
        return 0;
    }
    dev.setDeviceSpliceStatus(false);
    auto *alone = new DeviceDataInfo;
    alone->addDevice(dev);
    if (old) {
        // What remains keeps its name and splice flag here, whereas deleteCombineDeviceData for a
        // single device resets them when one member is left.
        old->deleteDevice(dev);
        m_deviceBaseKeyDeviceDataInfo.insert(dev, alone);
    }
    m_deviceDataInfoList.append(alone);
    return 0;
}

int DeviceBookModel::deleteCombineDeviceData(DeviceBaseInfo &dev)
{
    QWriteLocker locker(&m_lock);
    DeviceDataInfo *old = m_deviceBaseKeyDeviceDataInfo.value(dev, nullptr);
    if (old && old->getCombinDevName().isEmpty()) {
        locker.unlock();
        qDebug() << "DeviceBookModel::deleteCombineDeviceData current device is not combine device";
        return 0;
    }
    dev.setDeviceSpliceStatus(false);
    auto *alone = new DeviceDataInfo;
    alone->addDevice(dev);
    if (old) {
        old->deleteDevice(dev);
        // The size after removal decides. From three members two remain and the combination
        // stands; from two, the last one becomes an ordinary group; from one, the empty group is
        // destroyed.
        if (old->getDeviceData().size() == 1) {
            old->setSplicetatus(false);
            old->setCombinDevName(QString());
        } else if (old->getDeviceData().isEmpty()) {
            m_deviceDataInfoList.removeAll(old);
            delete old;
        }
        m_deviceBaseKeyDeviceDataInfo.insert(dev, alone);
    }
    m_deviceDataInfoList.append(alone);
    return 0;
}

// Takes no lock, since updateDeviceProtocolVersion calls it with m_lock already held. Groups are
// only reset, not destroyed, so pointers to them stay valid.
void DeviceBookModel::updateDeviceCombineInfo()
{
    for (DeviceDataInfo *group : qAsConst(m_deviceDataInfoList)) {
        if (group->isCombined() && group->getDeviceData().size() <= 1) {
            group->setSplicetatus(false);
            group->setCombinDevName(QString());
        }
    }
}

bool DeviceBookModel::breakupInvalidCombine(DeviceDataInfo *group)
{
    // contains() compares addresses without reading the group, so a pointer to a group that is
    // already gone is turned down here and not dereferenced.
    if (!group || !m_deviceDataInfoList.contains(group))
        return false;
    if (!group->getDeviceData().isEmpty()) {
        // One call moves one member, the first by key order, into a group of its own. The caller
        // must not rely on its pointer afterwards, as the group may have been deleted.
        const DeviceBaseInfo first = group->getDeviceData().firstKey();
        group->getDeviceData().remove(first);
        m_deviceBaseKeyDeviceDataInfo.remove(first);
        newSingleGroup(first, false);
    }
    // Members left behind still point to the group, so only an empty one goes.
    if (group->getDeviceData().isEmpty()) {
        m_deviceDataInfoList.removeAll(group);
        delete group;
    }
    return true;
}

void DeviceBookModel::deleteOffLineDevice(DeviceBaseInfo &dev)
{
    if (DeviceDataInfo *group = m_deviceBaseKeyDeviceDataInfo.value(dev, nullptr)) {
        group->deleteDevice(dev);
        if (group->getDeviceData().size() == 1) {
            group->setSplicetatus(false);
            group->setCombinDevName(QString());
        } else if (group->getDeviceData().isEmpty()) {
            m_deviceDataInfoList.removeAll(group);
            delete group;
        }
        m_deviceBaseKeyDeviceDataInfo.remove(dev);
    }
    // Runs whether or not the device was in a group, so its control data is dropped in either
    // case.
    DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(dev);
}

DeviceDataInfo *DeviceBookModel::getCombineDeviceInfo(QString name) const
{
    return findCombineGroup(name);
}

// The list is new, but its pointers lead to the model's own groups. They must not be deleted by
// the caller and become invalid when the model destroys a group.
QList<DeviceDataInfo *> DeviceBookModel::getAllCombineDevice() const
{
    QList<DeviceDataInfo *> combined;
    for (DeviceDataInfo *group : m_deviceDataInfoList) {
        if (group->isCombined())
            combined.append(group);
    }
    qDebug() << "DeviceBookModel::getAllCombineDevice" << combined.size();
    return combined;
}

QList<DeviceDataInfo *> DeviceBookModel::getDeviceNonCombineDataInfoList() const
{
    QList<DeviceDataInfo *> single;
    for (DeviceDataInfo *group : m_deviceDataInfoList) {
        if (!group->isCombined())
            single.append(group);
    }
    return single;
}

void DeviceBookModel::setCurSelDevice(DeviceDataInfo group)
{
    QWriteLocker locker(&m_lock);
    // The selection is an object of its own and not a pointer into the list, so destroying a group
    // does not leave it dangling.
    m_curSelDevice.assignKeepingSelection(group);
}

void DeviceBookModel::setCombineCurSelDevice(QString name, DeviceBaseInfo &dev)
{
    if (m_curSelDevice.getCombinDevName() == name)
        m_curSelDevice.setCurSelectDevice(dev);
    else
        qDebug() << "DeviceBookModel::setCombineCurSelDevice current device is not combine device";
}

// The result is -1 without a selection, 0 for one device, 1 for several that can be combined and 2
// for several that cannot. Two devices of model 0x6205 whose descriptions both allow combining
// give 1; replace one by a 0x6207 and the result is 2.
int DeviceBookModel::getCurrentDevicesType()
{
    const QList<DeviceBaseInfo> members = m_curSelDevice.getDeviceData().values();
    if (members.isEmpty())
        return -1;
    if (members.size() == 1)
        return 0;
    const int model = members.first().getDevModelID();
    for (const DeviceBaseInfo &member : members) {
        DeviceCapability *capability = getDeviceXmlConfigInfo(member);
        // The description is looked up per member, because devices of one model may differ in
        // version and so in description. A member without one counts as not combinable.
        if (member.getDevModelID() != model || !capability || !capability->getSupportDeviceCombine())
            return 2;
    }
    return 1;
}

} // namespace StateModel
