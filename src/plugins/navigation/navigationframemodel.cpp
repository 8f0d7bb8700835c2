/*
 * Keeps the rows of the device tree and builds signal rows from the device registry and the
 * control data. A build copies devices into m_listDeviceBaseInfo and fills m_listDeviceRoot and
 * m_listDeviceChild, two lists in which entry i of one belongs to entry i of the other, so rows
 * are added and removed in both together. Each built row carries a token: the address of a model
 * record for a device, or of the registry's own object for a group. Edits look rows up by path,
 * change the registry as well as the rows, and pass stitching changes to writeSplice. Edits shift
 * rows, so a path taken before one must not be reused after it; the token still finds the row.
 */
#include "navigationframemodel.h"

#include <combinedevicedata.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <dispatch/maincontroller.h>

#include <QDebug>
#include <QSet>
#include <QTextCodec>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceDataInfo;

// Loads the device records alone. The tree rows stay empty until a build or
// setDeviceDataInfoToLocal fills them.
NavigationFrameModel::NavigationFrameModel()
{
    updateAllDatas();
}

NavigationFrameModel::~NavigationFrameModel() = default;

// Drops every record and loads the registry's devices afresh. Rows built earlier still hold the
// addresses of the dropped records, so the tree has to be built again before device tokens are
// followed.
void NavigationFrameModel::updateAllDatas()
{
    m_listDeviceBaseInfo.clear();
    m_listInputProperty.clear();
    m_pCurSelDevice = nullptr;
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    if (!registry)
        return;
    for (DeviceBaseInfo device : registry->getAllDeviceBaseList()) {
        // Each record is a heap object of its own, so its address stays the same while the vector
        // grows; nodes keep that address as their token.
        m_listDeviceBaseInfo.push_back(std::make_unique<DeviceBaseInfo>(device));
        addInputPropertyInfoOnTheDevice(device);
    }
}

// Compares with the == of DeviceBaseInfo, not by address. `index` is written on a hit only, so on
// false it still holds what the caller put there.
bool NavigationFrameModel::isContainsDeviceInfo(DeviceBaseInfo &device, int &index) const
{
    for (size_t i = 0; i < m_listDeviceBaseInfo.size(); ++i) {
        if (*m_listDeviceBaseInfo[i] == device) {
            index = int(i);
            return true;
        }
    }
    return false;
}

void NavigationFrameModel::addDeviceListDeviceInfo(DeviceBaseInfo device)
{
    m_listDeviceBaseInfo.push_back(std::make_unique<DeviceBaseInfo>(device));
}

// Works for a device without control data too: an empty list is then appended.
void NavigationFrameModel::addInputPropertyInfoOnTheDevice(DeviceBaseInfo &device)
{
    QList<StateModel::InputPropertyData> inputs;
    if (StateModel::DeviceControlDataModel *controls = StateModel::DeviceControlDataModel::getInstance())
        if (StateModel::DeviceControlData *data = controls->findDeviceControlData(device))
            data->getInputResolution(inputs);
    m_listInputProperty.append(inputs);
}

DeviceBaseInfo *NavigationFrameModel::deviceRecord(int i) const
{
    return i >= 0 && i < int(m_listDeviceBaseInfo.size()) ? m_listDeviceBaseInfo[size_t(i)].get() : nullptr;
}

// Returns the record index for a device and adds a record when none equals it. A known record is
// overwritten in place rather than replaced, which keeps its address and so the tokens of the rows
// that show it.
int NavigationFrameModel::findOrAdd(const DeviceBaseInfo &device)
{
    DeviceBaseInfo registered = device;
    // A result of 0 means the registry filled `registered` with its own copy. With any other
    // result an existing record is left as it is.
    const bool known = DeviceBookModel::getInstance()->getDeviceBaseInfo(registered) == 0;
    int index = -1;
    if (isContainsDeviceInfo(registered, index)) {
        // A rebuilt registry may list the device at another place (its number in the tree)
        // or under another state: the row shows the registry's copy.
        if (known)
            *m_listDeviceBaseInfo[size_t(index)] = registered;
        return index;
    }
    m_listDeviceBaseInfo.push_back(std::make_unique<DeviceBaseInfo>(registered));
    addInputPropertyInfoOnTheDevice(registered);
    return int(m_listDeviceBaseInfo.size()) - 1;
}

// Builds the row for one record. `index` must be valid, as results of findOrAdd are, because the
// record is used without a null check. The first text line joins the name and the number counted
// from 1: name "Wall" with getDevIndex() 0 gives "Wall-1". With live names a single device without
// a name gets an empty line instead of "-1".
st_NodeInfoDevice NavigationFrameModel::deviceNode(int index, bool liveNames, bool groupMember) const
{
    DeviceBaseInfo *device = deviceRecord(index);
    st_NodeInfoDevice node;
    const QString name = device->getDeviceName();
    const QString upper = (liveNames && name.isEmpty() && !groupMember)
                              ? QString()
                              : name + QStringLiteral("-") + QString::number(device->getDevIndex() + 1);
    node.strNodeName = QStringList{upper, device->getLinkPortDescName()};
    node.isOnline = device->getIsOnlineState();
    const StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(*device);
    node.isNotRead = control && control->getReadFailed();
    node.cDeviceType = DeviceBookModel::getInstance()->getDeviceType() ? 1 : 0;
    // Entry 1 is the delete button. In a live build a group member gets it whatever its state; in
    // the other cases only an offline device does. updateDeviceShowDelete may change this
    // afterwards.
    node.showOpBtn = (groupMember && liveNames) ? QList<bool>{false, true} : QList<bool>{false, !node.isOnline};
    node.iType = groupMember ? CombineRootItem : DeviceRootItem;
    node.pUserToken = device;
    return node;
}

// Rebuilds both row lists from the registry, groups first and single devices after them, the same
// order moveCombineDrawersToTop restores after an edit. Without a registry both lists end up
// empty. `live` affects how names and buttons are made, not which rows appear.
void NavigationFrameModel::build(bool live)
{
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    m_listDeviceRoot.clear();
    m_listDeviceChild.clear();
    if (!registry)
        return;
    for (DeviceDataInfo *group : registry->getAllCombineDevice()) {
        st_NodeInfoDevice root;
        root.strNodeName = QStringList{group->getCombinDevName()};
        root.showOpBtn = {true, true};
        // The kind of a group is taken from m_mapGroupKind by group name, and a name without an
        // entry counts as CombineRootItem. Forming, renaming and deleting a group therefore have
        // to keep that map in step, or a OneControlOverRootItem group would turn into a stitching
        // group at the next build.
        root.iType = m_mapGroupKind.value(group->getCombinDevName(), CombineRootItem);
        root.pUserToken = group;
        if (live)
            qDebug() << "p_CombineDevs.count():" << group->getDeviceData().size();
        QList<st_NodeInfoDevice> children;
        for (const DeviceBaseInfo &member : group->getDeviceData().keys())
            children.append(deviceNode(findOrAdd(member), live, true));
        m_mapDeviceTree.insert(root, children);
        m_listDeviceRoot.append(root);
        m_listDeviceChild.append(children);
    }
    for (DeviceDataInfo *group : registry->getDeviceNonCombineDataInfoList()) {
        // A group without members has nothing to show.
        if (group->getDeviceData().isEmpty())
            continue;
        // A single device is listed as a group of its own in the registry; its first key is the
        // device the row shows.
        const st_NodeInfoDevice root = deviceNode(findOrAdd(group->getDeviceData().firstKey()), live, false);
        m_mapDeviceTree.insert(root, {});
        m_listDeviceRoot.append(root);
        m_listDeviceChild.append(QList<st_NodeInfoDevice>());
    }
}

void NavigationFrameModel::getDeviceDataInfo(QList<st_NodeInfoDevice> &roots, QList<QList<st_NodeInfoDevice>> &children)
{
    // The selection is reset first. The delete flags are worked out between the build and the
    // copying, because they depend on the finished rows and the caller receives copies.
    m_pCurSelDevice = nullptr;
    build(true);
    updateDeviceShowDelete();
    roots = m_listDeviceRoot;
    children = m_listDeviceChild;
}

void NavigationFrameModel::loadDeviceDataInfoFromDeviceControlDataModel()
{
    build(false);
}

void NavigationFrameModel::getDeviceDataInfo(QMap<st_NodeInfoDevice, QList<st_NodeInfoDevice>> &map)
{
    const QList<st_NodeInfoDevice> roots = m_listDeviceRoot;
    const QList<QList<st_NodeInfoDevice>> children = m_listDeviceChild;
    build(false);
    m_listDeviceRoot = roots + m_listDeviceRoot;
    m_listDeviceChild = children + m_listDeviceChild;
    map = m_mapDeviceTree;
}

namespace {
// Sets entry 1 of the flags; true when the list was written.
bool setDeleteFlag(QList<bool> &flags, bool value)
{
    if (flags.isEmpty()) {
        flags = {false, false};
        return true;
    }
    if (flags.size() == 1) {
        flags.append(value);
        return true;
    }
    if (flags.at(1) == value)
        return false;
    flags[1] = value;
    return true;
}
} // namespace

// Decides which rows offer deletion. While some device is online, online single devices lose both
// buttons, offline ones can be deleted, and group members can be taken out. With none online,
// single devices can be deleted unless the node count is exactly 1. The result tells whether flags
// were written; the assignments to group members in the online case do not count towards it.
bool NavigationFrameModel::updateDeviceShowDelete()
{
    bool written = false;
    if (isHasOnlineDevices()) {
        for (int i = 0; i < m_listDeviceRoot.size(); ++i) {
            st_NodeInfoDevice &root = m_listDeviceRoot[i];
            if (root.iType == DeviceRootItem) {
                if (root.isOnline) {
                    root.showOpBtn = {false, false};
                    written = true;
                } else {
                    // The call stands to the left of ||, so it runs even when `written` is already
                    // true; the other way round, the rows after the first change would be skipped.
                    written = setDeleteFlag(root.showOpBtn, true) || written;
                }
            } else if (root.iType == CombineRootItem || root.iType == OneControlOverRootItem) {
                for (st_NodeInfoDevice &child : m_listDeviceChild[i])
                    child.showOpBtn = {false, true};
            }
        }
        return written;
    }
    const bool value = getDeviceNodeCount() != 1;
    for (int i = 0; i < m_listDeviceRoot.size(); ++i) {
        st_NodeInfoDevice &root = m_listDeviceRoot[i];
        if (root.iType == DeviceRootItem) {
            written = setDeleteFlag(root.showOpBtn, value) || written;
        } else if (root.iType == CombineRootItem) {
            for (st_NodeInfoDevice &child : m_listDeviceChild[i])
                if (child.iType == DeviceRootItem)
                    written = setDeleteFlag(child.showOpBtn, value) || written;
        }
    }
    return written;
}

// Looks at single devices and at the members of CombineRootItem groups; members of
// OneControlOverRootItem groups are not asked.
bool NavigationFrameModel::isHasOnlineDevices() const
{
    // The device records decide: a node's own flag is written only after this answer.
    const auto online = [this](const st_NodeInfoDevice &node) {
        // A token that matches no record gives index -1, for which deviceRecord returns null, so
        // such a row counts as offline.
        const DeviceBaseInfo *record = deviceRecord(indexOfRecord(node.pUserToken));
        return record && record->getIsOnlineState();
    };
    for (int i = 0; i < m_listDeviceRoot.size(); ++i) {
        const st_NodeInfoDevice &root = m_listDeviceRoot.at(i);
        if (root.iType == DeviceRootItem && online(root))
            return true;
        if (root.iType != CombineRootItem || i >= m_listDeviceChild.size())
            continue;
        for (const st_NodeInfoDevice &child : m_listDeviceChild.at(i))
            if (online(child))
                return true;
    }
    return false;
}

// Counts the rows whose kind is DeviceRootItem. Children are looked at only if the tree has a
// CombineRootItem root. Members made by build carry CombineRootItem and are not counted, while
// members placed by addCombineItem or addDeviceSecondItem carry DeviceRootItem and are.
int NavigationFrameModel::getDeviceNodeCount() const
{
    int count = 0;
    bool hasCombine = false;
    for (const st_NodeInfoDevice &root : m_listDeviceRoot)
        hasCombine = hasCombine || root.iType == CombineRootItem;
    for (int i = 0; i < m_listDeviceRoot.size(); ++i) {
        if (m_listDeviceRoot.at(i).iType == DeviceRootItem)
            ++count;
        if (hasCombine)
            for (const st_NodeInfoDevice &child : m_listDeviceChild.at(i))
                if (child.iType == DeviceRootItem)
                    ++count;
    }
    return count;
}

// A path is {root} or {root, member}. An empty path, one longer than two entries and any index out
// of range are refused, so callers can use at() without further checks once this returns true.
bool NavigationFrameModel::isValidDeviceNodeIndex(const QList<int> &path) const
{
    if (path.isEmpty() || path.size() > 2)
        return false;
    const int r = path.at(0);
    if (r < 0 || r >= m_listDeviceRoot.size())
        return false;
    return path.size() == 1 || (path.at(1) >= 0 && path.at(1) < m_listDeviceChild.at(r).size());
}

bool NavigationFrameModel::isValidDeviceNodeIndex(int root) const
{
    return isValidDeviceNodeIndex(QList<int>{root});
}

// Result codes: 0 is a single device, 1 a stitching group, 2 a member of a group of either kind, 3
// a OneControlOverRootItem group, 4 an invalid path or another kind.
int NavigationFrameModel::getDeviceTypeByIndexList(const QList<int> &path) const
{
    if (!isValidDeviceNodeIndex(path))
        return 4;
    if (path.size() == 2)
        return 2;
    switch (m_listDeviceRoot.at(path.at(0)).iType) {
    case DeviceRootItem:
        return 0;
    case CombineRootItem:
        return 1;
    case OneControlOverRootItem:
        return 3;
    default:
        return 4;
    }
}

int NavigationFrameModel::getDeviceTypeByIndexList(int root) const
{
    return getDeviceTypeByIndexList(QList<int>{root});
}

QList<NavigationFrameModel::DevicePair> NavigationFrameModel::getDeviceDataInfoFromLocal() const
{
    QList<DevicePair> pairs;
    for (int i = 0; i < m_listDeviceRoot.size(); ++i)
        pairs.append({m_listDeviceRoot.at(i), m_listDeviceChild.at(i)});
    return pairs;
}

// Replaces the tree rows as whole pairs, which keeps the two lists the same length. The registry
// is not touched.
void NavigationFrameModel::setDeviceDataInfoToLocal(const QList<DevicePair> &pairs)
{
    m_listDeviceRoot.clear();
    m_listDeviceChild.clear();
    for (const DevicePair &pair : pairs) {
        m_listDeviceRoot.append(pair.first);
        m_listDeviceChild.append(pair.second);
    }
}

QPair<bool, st_NodeInfoDevice> NavigationFrameModel::getDeviceRootItem(int root) const
{
    if (root >= 0 && root < m_listDeviceRoot.size())
        return {true, m_listDeviceRoot.at(root)};
    return {false, st_NodeInfoDevice()};
}

// Formats with two decimals and then drops trailing zeros: 60.00 becomes "60", 59.90 becomes
// "59.9" and 59.94 stays as it is.
QString NavigationFrameModel::getMyNumberText(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    else if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

// Compares addresses without following the token, so it can be asked about a token whose record is
// gone. Code here calls it before casting a device token taken from a row.
int NavigationFrameModel::indexOfRecord(const void *token) const
{
    for (size_t i = 0; i < m_listDeviceBaseInfo.size(); ++i)
        if (m_listDeviceBaseInfo[i].get() == token)
            return int(i);
    return -1;
}

// `position` is an index into the device records, not a tree row. Without a record, control data
// or inputs nothing is added to `map`. After a successful call m_mapSignalTree holds this device
// alone, while m_listSignalRoot and m_listSignalChild have grown by one entry.
void NavigationFrameModel::getDeviceSignalDataInfo(int position, QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> &map)
{
    DeviceBaseInfo *record = deviceRecord(position);
    if (!record)
        return;
    m_mapSignalTree.clear();
    // Works on a copy refreshed from the registry, so names and online state are current, while
    // the rows keep the record's address as their token.
    DeviceBaseInfo device = *record;
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    registry->getDeviceBaseInfo(device);
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return;
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    bool dualLink = false;
    for (const StateModel::InputPropertyData &input : qAsConst(inputs))
        dualLink = dualLink || input.getInputInfo().getISingleDuilnk() != 0;
    // When at least one input reports dual link, the attribute groups named by external sources
    // are hidden. If such a source names group 2, the rows whose group number is 2 are left out
    // below.
    QSet<int> hiddenGroups;
    if (dualLink)
        for (const StateModel::InputPropertyData &input : qAsConst(inputs))
            if (input.getInputInfo().getIsExternalSource())
                hiddenGroups.insert(input.getInputInfo().getIsExternalAttributeGroupNo());
    if (inputs.isEmpty())
        return;
    const QString deviceLine = device.getDeviceName() + QStringLiteral("-") + QString::number(device.getDevIndex() + 1);
    st_NodeInfoSignal root;
    root.strNodeName = QStringList{deviceLine};
    root.showOpBtn = {false, false};
    root.pUserToken = record;
    const bool renameSupported = registry->isSupportInputSourceRename(device);
    const bool by5 = registry->isDeviceBY5(device);
    QList<st_NodeInfoSignal> rows;
    for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
        const StateModel::InputInfo info = input.getInputInfo();
        // For a device that isDeviceBY5 accepts, neither filter applies and every input gets a
        // row.
        if (!by5 && (int(info.getInputSourceType()) == 255 || hiddenGroups.contains(info.getGroupNo())))
            continue;
        rows.append(inputRow(device, record, input, renameSupported));
    }
    m_listSignalRoot.append(root);
    m_listSignalChild.append(rows);
    m_mapSignalTree.insert(root, rows);
    map.insert(root, rows);
}

// Makes the row of one input: its name, then a format line if a signal is present. The token names
// only the device, which all its inputs share; group number, source type and source number tell
// the inputs apart.
st_NodeInfoSignal NavigationFrameModel::inputRow(const DeviceBaseInfo &device, DeviceBaseInfo *record,
                                                const StateModel::InputPropertyData &input, bool renameSupported) const
{
    const StateModel::InputInfo info = input.getInputInfo();
    const QString deviceLine = device.getDeviceName() + QStringLiteral("-") + QString::number(device.getDevIndex() + 1);
    st_NodeInfoSignal row;
    row.strNodeName = QStringList{info.getName()};
    // An input counts as active only if its device is online and its timing state is not 0. An
    // inactive row has the name line alone, so readers of strNodeName cannot rely on a second
    // entry.
    const bool active = device.getIsOnlineState() && int(info.getTimingState()) != 0;
    const StateModel::EDIDData edid = input.getEDIDData();
    const QSize size = edid.getActiveSize();
    if (active && size.width() != 0 && size.height() != 0) {
        QString format = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        if (int(info.getScanState()) != 0)
            format += QLatin1Char('i');
        if (int(info.getInputSourceType()) != 14) {
            format += QLatin1Char('@') + getMyNumberText(edid.getframerateCount() / 100.0) + QStringLiteral("Hz");
            qDebug() << "strChild:" << format << ", ediddData.getframerateCount:" << edid.getframerateCount()
                     << ", fCheckValue:" << 0 << ", static_cast<double>:" << edid.getframerateCount() / 100.0;
        }
        row.strNodeName.append(format);
    }
    row.strSourceName = deviceLine + QStringLiteral("-") + device.getLinkPortDescName();
    row.pUserData = record;
    row.isOnline = active;
    row.showOpBtn = {renameSupported, false, false};
    row.iType = int(info.getInputSourceType());
    row.pUserToken = record;
    row.iSignalGroupNo = info.getGroupNo();
    row.eInputSourceType = info.getInputSourceType();
    row.iInputSourceNo = info.getInputSourceNo();
    return row;
}

namespace {
// Both variables belong to the file and not to a model object, so every NavigationFrameModel
// shares the same writer and the same holding list. A null g_heldSplices means that writes are not
// being held.
NavigationFrameModel::CombineWriter g_combineWriter;
QList<QList<DeviceBaseInfo>> *g_heldSplices = nullptr;

// The single way out for group writes. A holding list comes first and just collects the batch;
// next comes the installed writer; with neither, the devices go to the main controller in one map.
void writeSplice(const QList<DeviceBaseInfo> &devices)
{
    if (g_heldSplices) {
        g_heldSplices->append(devices);
        return;
    }
    if (g_combineWriter) {
        g_combineWriter(devices);
        return;
    }
    SYSTEM_CONTROL::MainController::DeviceCommandMap map;
    for (const DeviceBaseInfo &device : devices)
        map.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::SpliceStatusAndName));
    SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

void logDevice(const DeviceBaseInfo &device)
{
    qDebug() << "device:" << "deviceName:" << device.getDeviceName() << ";" << "ModelID:" << device.getDevModelID()
             << ";" << "CommPortName:" << device.getCommPortName() << ";" << "LinkPortDescName:"
             << device.getLinkPortDescName() << ";" << "ConnectID:" << int(device.getConnectID());
}
} // namespace

// Replaces the writer for all models. An empty writer brings back the direct path through the main
// controller.
void NavigationFrameModel::setCombineWriter(CombineWriter writer)
{
    g_combineWriter = std::move(writer);
}

// From here on writeSplice collects into m_writes instead of sending. The previous list is
// remembered first, so holders can be nested; the inner one then collects for itself and passes
// nothing to the outer one.
NavigationFrameModel::HeldSplices::HeldSplices() : m_outer(g_heldSplices)
{
    g_heldSplices = &m_writes;
}

// Puts the outer list back but sends nothing. The collected batches go out only if somebody hands
// them to writeSplices. Nested holders must end in the reverse order of their creation, or
// g_heldSplices would point to a list that is gone.
NavigationFrameModel::HeldSplices::~HeldSplices()
{
    g_heldSplices = m_outer;
}

// Sends batches one by one in the order they were collected. This also passes through writeSplice,
// so while a holder is alive the batches are collected again instead of going out.
void NavigationFrameModel::writeSplices(const QList<QList<DeviceBaseInfo>> &writes)
{
    for (const QList<DeviceBaseInfo> &devices : writes)
        writeSplice(devices);
}

// Writes all members of the group as one batch, unlike the overload for a single device, whose
// batch has one entry.
void NavigationFrameModel::sendCombineChangedInfoToHardware(DeviceDataInfo &group)
{
    qDebug() << "currentCombinet..getCombinDevName():" << group.getCombinDevName();
    qDebug() << "deviceMap.count:" << group.getDeviceData().size();
    const QList<DeviceBaseInfo> members = group.getDeviceData().keys();
    for (const DeviceBaseInfo &device : members)
        logDevice(device);
    writeSplice(members);
}

void NavigationFrameModel::sendCombineChangedInfoToHardware(DeviceBaseInfo &device)
{
    logDevice(device);
    writeSplice({device});
}

// Gives the registry's group object for a root row, or null for a bad index, a single device or a
// group that is gone. For a single device the token is really a record address; the cast pointer
// is only compared with the registry's list and is not followed here.
DeviceDataInfo *NavigationFrameModel::groupOfRoot(int root) const
{
    if (root < 0 || root >= m_listDeviceRoot.size())
        return nullptr;
    auto *token = static_cast<DeviceDataInfo *>(m_listDeviceRoot.at(root).pUserToken);
    if (!token)
        return nullptr;
    // Never follow a token the registry no longer lists.
    const QList<DeviceDataInfo *> groups = DeviceBookModel::getInstance()->getAllCombineDevice();
    return groups.contains(token) ? token : nullptr;
}

bool NavigationFrameModel::isCombineRootItem(int root) const
{
    return root >= 0 && root < m_listDeviceRoot.size() && m_listDeviceRoot.at(root).iType == CombineRootItem;
}

bool NavigationFrameModel::isOneControlOverRootItem(int root) const
{
    return root >= 0 && root < m_listDeviceRoot.size() && m_listDeviceRoot.at(root).iType == OneControlOverRootItem;
}

QStringList NavigationFrameModel::getAllCombineDeviceNodeName() const
{
    QStringList names;
    for (const st_NodeInfoDevice &root : m_listDeviceRoot)
        if (root.iType == CombineRootItem)
            names += root.strNodeName;
    return names;
}

QStringList NavigationFrameModel::getAllOneControlOverDeviceNodeName() const
{
    QStringList names;
    for (const st_NodeInfoDevice &root : m_listDeviceRoot)
        if (root.iType == OneControlOverRootItem)
            names += root.strNodeName;
    return names;
}

// The flag tells a bad index from a root without members: a single device gives true with an empty
// list.
QPair<bool, QList<st_NodeInfoDevice>> NavigationFrameModel::getDeviceCombineSecondItem(int root) const
{
    if (root < 0 || root >= m_listDeviceChild.size())
        return {false, {}};
    return {true, m_listDeviceChild.at(root)};
}

QPair<bool, NavigationFrameModel::DevicePair> NavigationFrameModel::getDeviceCombineData(int root) const
{
    if (root < 0 || root >= m_listDeviceRoot.size() || root >= m_listDeviceChild.size())
        return {false, DevicePair()};
    return {true, DevicePair(m_listDeviceRoot.at(root), m_listDeviceChild.at(root))};
}

// Returns a copy made through the token with no check beyond null. The node must be a group root
// whose group still exists; a device row belongs to getDeviceUserTokenObject.
DeviceDataInfo NavigationFrameModel::getCombineUserTokenObject(const st_NodeInfoDevice &node)
{
    return node.pUserToken ? *static_cast<const DeviceDataInfo *>(node.pUserToken) : DeviceDataInfo();
}

DeviceBaseInfo NavigationFrameModel::getDeviceUserTokenObject(const st_NodeInfoDevice &node)
{
    return node.pUserToken ? *static_cast<const DeviceBaseInfo *>(node.pUserToken) : DeviceBaseInfo();
}

QList<DeviceDataInfo *> NavigationFrameModel::getAllCombineDevice()
{
    return DeviceBookModel::getInstance()->getAllCombineDevice();
}

// Leaves `node` unchanged for an invalid path, so callers pass in a default node or check the path
// themselves.
void NavigationFrameModel::getItemInfo(QList<int> path, st_NodeInfoDevice &node) const
{
    if (!isValidDeviceNodeIndex(path))
        return;
    node = path.size() == 1 ? m_listDeviceRoot.at(path.at(0)) : m_listDeviceChild.at(path.at(0)).at(path.at(1));
}

// Hands out the registry's copy of the device, not the model's record. For a group root, a token
// without a record or a device the registry no longer lists, `device` stays as it was. The edit
// methods pass in an empty DeviceBaseInfo and read an empty port name as failure.
void NavigationFrameModel::getItemInfo(QList<int> path, DeviceBaseInfo &device) const
{
    if (!isValidDeviceNodeIndex(path))
        return;
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    if (path.size() == 1) {
        const st_NodeInfoDevice &root = m_listDeviceRoot.at(path.at(0));
        if (root.iType != DeviceRootItem || indexOfRecord(root.pUserToken) < 0)
            return;
        const DeviceBaseInfo &record = *static_cast<DeviceBaseInfo *>(root.pUserToken);
        const auto &map = registry->getDeviceBaseKeyDeviceDataInfo();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it.key() == record) {
                device = it.key();
                return;
            }
        return;
    }
    DeviceDataInfo *group = groupOfRoot(path.at(0));
    const st_NodeInfoDevice &child = m_listDeviceChild.at(path.at(0)).at(path.at(1));
    if (!group || indexOfRecord(child.pUserToken) < 0)
        return;
    const DeviceBaseInfo &record = *static_cast<DeviceBaseInfo *>(child.pUserToken);
    for (const DeviceBaseInfo &member : group->getDeviceData().keys())
        if (member == record) {
            device = member;
            return;
        }
}

QString NavigationFrameModel::getDeviceNewRootItemName(DeviceTreeRootItemType kind) const
{
    QString stem;
    if (kind == CombineRootItem)
        stem = tr("Stitching");
    else if (kind == OneControlOverRootItem)
        stem = tr("OneControlOver");
    else
        return QString();
    // Names are unique over both kinds: the registry finds groups by name.
    QStringList taken;
    for (DeviceDataInfo *group : DeviceBookModel::getInstance()->getAllCombineDevice())
        taken << group->getCombinDevName();
    for (const st_NodeInfoDevice &root : m_listDeviceRoot)
        if (root.iType == CombineRootItem || root.iType == OneControlOverRootItem)
            taken << root.strNodeName.value(0);
    // Takes the lowest free number from 1 up: with "Stitching1" and "Stitching3" taken, the result
    // is "Stitching2". The loop ends because the list of taken names is finite.
    for (int n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

// Groups go before single devices and each part keeps its own order: S1, G1, S2, G2 becomes G1,
// G2, S1, S2. Root indexes taken before the call may name other rows afterwards.
void NavigationFrameModel::moveCombineDrawersToTop()
{
    QList<DevicePair> groups;
    QList<DevicePair> singles;
    for (const DevicePair &pair : getDeviceDataInfoFromLocal())
        (pair.first.iType == DeviceRootItem ? singles : groups).append(pair);
    setDeviceDataInfoToLocal(groups + singles);
}

void NavigationFrameModel::deleteDeviceItem(QList<int> path)
{
    if (path.size() == 2)
        deleteDeviceSecondeItem(path.at(0), path.at(1));
    else if (path.size() == 1)
        deleteDeviceRootItem(path.at(0));
}

// Dissolves a group or takes out a single device. The members of a dissolved group do not become
// root rows here: takeOutSource adds them itself, otherwise they come with the next build. An
// online single device loses only its row.
void NavigationFrameModel::deleteDeviceRootItem(int root)
{
    if (root < 0 || root >= m_listDeviceRoot.size())
        return;
    const st_NodeInfoDevice node = m_listDeviceRoot.at(root);
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    if (node.iType == CombineRootItem || node.iType == OneControlOverRootItem) {
        DeviceDataInfo *group = groupOfRoot(root);
        if (!group)
            return;
        // Copied before the registry drops the group, because the name and the members are still
        // needed afterwards for the kind map and the write.
        DeviceDataInfo copy = *group;
        registry->setIsFirstCombine(StateModel::COMBINE_FLAG_DISSOLVING);
        registry->deleteCombineDeviceData(copy);
        m_mapGroupKind.remove(copy.getCombinDevName());
        if (node.iType == CombineRootItem)
            sendCombineChangedInfoToHardware(copy);
        m_listDeviceRoot.removeAt(root);
        m_listDeviceChild.removeAt(root);
        return;
    }
    if (node.iType != DeviceRootItem || indexOfRecord(node.pUserToken) < 0)
        return;
    DeviceBaseInfo device = *static_cast<DeviceBaseInfo *>(node.pUserToken);
    if (registry->getDeviceBaseKeyDeviceDataInfo().contains(device)) {
        // An offline device leaves the registry too, else the next build brings it back.
        if (!device.getIsOnlineState())
            registry->deleteOffLineDevice(device);
        m_listDeviceRoot.removeAt(root);
        m_listDeviceChild.removeAt(root);
    }
}

// Takes one member out of its group in the rows and the registry. For a stitching group the write
// goes to the leaving device alone. A group left with a single member is not dissolved here;
// takeOutSource does that. On false nothing has changed.
bool NavigationFrameModel::deleteDeviceSecondeItem(int root, int child)
{
    if (root < 0 || root >= m_listDeviceRoot.size() || root >= m_listDeviceChild.size())
        return false;
    const int kind = m_listDeviceRoot.at(root).iType;
    if (kind != CombineRootItem && kind != OneControlOverRootItem)
        return false;
    DeviceDataInfo *group = groupOfRoot(root);
    if (!group || child < 0 || child >= m_listDeviceChild.at(root).size())
        return false;
    const st_NodeInfoDevice node = m_listDeviceChild.at(root).at(child);
    if (indexOfRecord(node.pUserToken) < 0)
        return false;
    const DeviceBaseInfo &record = *static_cast<DeviceBaseInfo *>(node.pUserToken);
    // keys() returns a separate list, so taking the member out of the group does not disturb the
    // loop.
    for (DeviceBaseInfo member : group->getDeviceData().keys()) {
        if (!(member == record))
            continue;
        m_listDeviceChild[root].removeAt(child);
        DeviceBookModel::getInstance()->deleteCombineDeviceChild(member);
        if (kind == CombineRootItem)
            sendCombineChangedInfoToHardware(member);
        return true;
    }
    return false;
}

// Forms a group from a single device or a member (`src`) and a single device (`dst`) and returns
// the new root's row, or -1 if refused. With rows G, D0, D1 and a drag from {1} to {2}, D0 leaves
// and D1 moves to row 1, where its token finds it. The new group is appended behind G, so the
// result is 1.
int NavigationFrameModel::addCombineItem(const QString &rootItemName, const QList<int> &src, const QList<int> &dst,
                                         DeviceTreeRootItemType kind)
{
    qDebug() << "enter, rootItemName:" << rootItemName << ", srcIndex:" << src << ", dstIndex:" << dst;
    DeviceBaseInfo srcDevice;
    DeviceBaseInfo dstDevice;
    st_NodeInfoDevice srcNode;
    st_NodeInfoDevice dstNode;
    getItemInfo(src, srcDevice);
    getItemInfo(src, srcNode);
    getItemInfo(dst, dstDevice);
    getItemInfo(dst, dstNode);
    // Both must be devices the registry holds, else nothing changes at all.
    if (!isValidDeviceNodeIndex(src) || dst.size() != 1 || !isValidDeviceNodeIndex(dst)
        || srcDevice.getCommPortName().isEmpty() || dstDevice.getCommPortName().isEmpty())
        return -1;
    srcNode.showOpBtn = {false, true};
    dstNode.showOpBtn = {false, true};
    srcNode.iType = DeviceRootItem;
    dstNode.iType = DeviceRootItem;

    // Kept because takeOutSource shifts rows, and may also append one, so the index in `dst` no
    // longer has to name the target.
    const void *dstToken = dstNode.pUserToken;
    if (!takeOutSource(src))
        return -1;
    for (int r = 0; r < m_listDeviceRoot.size(); ++r) {
        if (m_listDeviceRoot.at(r).iType == DeviceRootItem && m_listDeviceRoot.at(r).pUserToken == dstToken) {
            m_listDeviceRoot.removeAt(r);
            m_listDeviceChild.removeAt(r);
            break;
        }
    }

    DeviceDataInfo formed;
    formed.addDevice(srcDevice);
    formed.addDevice(dstDevice);
    formed.setCombinDevName(rootItemName);
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    registry->addCombineDeviceData(formed);
    // Remembers the kind under the new name so that the next build shows the group as the same
    // kind.
    m_mapGroupKind.insert(rootItemName, kind);
    if (kind == CombineRootItem)
        sendCombineChangedInfoToHardware(formed);
    st_NodeInfoDevice root;
    root.strNodeName = QStringList{rootItemName};
    root.showOpBtn = {true, true};
    root.iType = kind;
    // The token must be the registry's own object. `formed` is a local that ends with this call,
    // and groupOfRoot accepts only addresses the registry lists.
    root.pUserToken = registry->getCombineDeviceInfo(rootItemName);
    m_listDeviceRoot.append(root);
    m_listDeviceChild.append(QList<st_NodeInfoDevice>{srcNode, dstNode});
    moveCombineDrawersToTop();
    registry->setIsFirstCombine(StateModel::COMBINE_FLAG_COMBINED);
    for (int r = 0; r < m_listDeviceRoot.size(); ++r)
        if (m_listDeviceRoot.at(r).strNodeName.value(0) == rootItemName)
            return r;
    return m_listDeviceRoot.size();
}

void NavigationFrameModel::updateDeviceShowDelete(QList<st_NodeInfoDevice> &roots,
                                                  QList<QList<st_NodeInfoDevice>> &children)
{
    updateDeviceShowDelete();
    roots = m_listDeviceRoot;
    children = m_listDeviceChild;
}

// Removes the dragged device from its present place; callers must have checked the path. A root
// row just disappears from the tree, with no change in the registry. If A leaves the group {A, B},
// the group's row goes and B is appended as the last root, so later row indexes change.
bool NavigationFrameModel::takeOutSource(const QList<int> &src)
{
    if (src.size() == 1) {
        m_listDeviceRoot.removeAt(src.at(0));
        m_listDeviceChild.removeAt(src.at(0));
        return true;
    }
    // A member first leaves its old group (written there); a group left with one
    // member is broken up, its last member becoming a single device again.
    const int oldRoot = src.at(0);
    if (!deleteDeviceSecondeItem(oldRoot, src.at(1)))
        return false;
    if (m_listDeviceChild.at(oldRoot).size() <= 1) {
        // Copied first, because deleteDeviceRootItem removes this child list together with the
        // root.
        const QList<st_NodeInfoDevice> rest = m_listDeviceChild.at(oldRoot);
        deleteDeviceRootItem(oldRoot);
        for (st_NodeInfoDevice node : rest) {
            node.showOpBtn = {false, !node.isOnline};
            node.iType = DeviceRootItem;
            m_listDeviceRoot.append(node);
            m_listDeviceChild.append(QList<st_NodeInfoDevice>());
        }
    }
    return true;
}

// Adds a single device or a member of another group to the group at `dst` and returns the group's
// row afterwards, or -1. The last argument is ignored. With G1 {A, B} and G2 {C, D}, dragging {0,
// 0} to {1} breaks up G1, G2 moves up to row 0 and B becomes a root behind it, so the result is 0.
int NavigationFrameModel::addDeviceSecondItem(QList<int> src, QList<int> dst, DeviceTreeRootItemType)
{
    DeviceBaseInfo device;
    st_NodeInfoDevice node;
    getItemInfo(src, device);
    getItemInfo(src, node);
    if (dst.size() != 1 || !isValidDeviceNodeIndex(dst) || !isValidDeviceNodeIndex(src)
        || device.getCommPortName().isEmpty())
        return -1;
    DeviceDataInfo *group = groupOfRoot(dst.at(0));
    // A join the registry cannot take is refused whole: the source stays where it was.
    if (!group || (src.size() == 2 && src.at(0) == dst.at(0)))
        return -1;
    const QString name = group->getCombinDevName();
    // The kind is the group root's, whatever node the item was dropped on.
    const int kind = m_listDeviceRoot.at(dst.at(0)).iType;
    if (!takeOutSource(src))
        return -1;
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    registry->addCombineDeviceData(name, device);
    if (kind == CombineRootItem) {
        registry->setIsFirstCombine(StateModel::COMBINE_FLAG_COMBINED);
        sendCombineChangedInfoToHardware(device);
    }
    node.showOpBtn = {false, true};
    node.iType = DeviceRootItem;
    for (int r = 0; r < m_listDeviceRoot.size(); ++r) {
        // Found by the group's address, since `dst` may be out of date once the source has left
        // its old place.
        if (m_listDeviceRoot.at(r).pUserToken == group) {
            m_listDeviceChild[r].append(node);
            return r;
        }
    }
    return -1;
}

// Copies a member's row to the end of the roots as a single device and adds it to the registry's
// devices. The member row stays in its group; taking it out is a separate step. An invalid path
// gives a default node.
st_NodeInfoDevice NavigationFrameModel::addDeviceRootItem(QList<int> path)
{
    if (path.size() != 2 || !isValidDeviceNodeIndex(path))
        return st_NodeInfoDevice();
    st_NodeInfoDevice node = m_listDeviceChild.at(path.at(0)).at(path.at(1));
    node.showOpBtn = {false, !node.isOnline};
    node.iType = DeviceRootItem;
    m_listDeviceRoot.append(node);
    m_listDeviceChild.append(QList<st_NodeInfoDevice>());
    if (indexOfRecord(node.pUserToken) >= 0)
        DeviceBookModel::getInstance()->addDeviceData(*static_cast<DeviceBaseInfo *>(node.pUserToken));
    return node;
}

// Besides counting members it works out the delete flags again, so a call can change the rows. A
// bad index counts as 0.
int NavigationFrameModel::getDeviceSecondItemsCountFromRoot(int root)
{
    const int count = (root >= 0 && root < m_listDeviceChild.size()) ? m_listDeviceChild.at(root).size() : 0;
    updateDeviceShowDelete();
    return count;
}

// Renames a group after all checks have passed, so a refusal changes nothing. The loops include
// the group itself, so its present name is refused as well. The group object stays the same and
// the root's token remains valid.
bool NavigationFrameModel::modifyCombineRootItemName(int root, const QString &name)
{
    if (root < 0 || root >= m_listDeviceRoot.size())
        return false;
    st_NodeInfoDevice &node = m_listDeviceRoot[root];
    if (node.iType != CombineRootItem && node.iType != OneControlOverRootItem)
        return false;
    // Unique over both kinds (the registry finds groups by name), and a name the
    // devices can store as GB2312 text of at most 64 bytes.
    for (const st_NodeInfoDevice &other : qAsConst(m_listDeviceRoot))
        if ((other.iType == CombineRootItem || other.iType == OneControlOverRootItem) && other.strNodeName.contains(name))
            return false;
    for (DeviceDataInfo *group : DeviceBookModel::getInstance()->getAllCombineDevice())
        if (group->getCombinDevName() == name)
            return false;
    QTextCodec *gb2312 = QTextCodec::codecForName("GB2312");
    // The limit is in encoded bytes: 32 Chinese characters at two bytes each make 64 and pass, 33
    // make 66 and are refused. If Qt offers no GB2312 codec, only the empty name is refused here.
    if (name.isEmpty() || (gb2312 && (!gb2312->canEncode(name) || gb2312->fromUnicode(name).size() > 64)))
        return false;
    DeviceDataInfo *group = groupOfRoot(root);
    if (!group)
        return false;
    const QString oldName = group->getCombinDevName();
    group->setCombinDevName(name);
    // A group read from the registry at start has no entry yet: its kind is the root's.
    m_mapGroupKind.remove(oldName);
    m_mapGroupKind.insert(name, node.iType);
    // A OneControlOverRootItem group ends here: its name changes in the registry, the kind map and
    // the row, and no device is written.
    if (node.iType == OneControlOverRootItem) {
        node.strNodeName[0] = name;
        return true;
    }
    qDebug() << "strNodeName:" << node.strNodeName;
    node.strNodeName[0] = name;
    // The model's records hold the group name too, so they are updated along with the registry's
    // group object before the write.
    for (const st_NodeInfoDevice &child : qAsConst(m_listDeviceChild[root]))
        if (indexOfRecord(child.pUserToken) >= 0)
            static_cast<DeviceBaseInfo *>(child.pUserToken)->setCombinDevName(name);
    sendCombineChangedInfoToHardware(*group);
    return true;
}
