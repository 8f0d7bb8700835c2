// The signal side of the navigation model (inputs of the selected device or group,
// combined inputs, input names) and the selection and online-state updates.
#include "navigationframemodel.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>

#include <QDebug>

using StateModel::CombineSourceData;
using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;
using StateModel::DeviceDataInfo;
using StateModel::InputPropertyData;

namespace {
// Source type, number and group together identify an input; the name is left out, so a renamed
// input still matches. Type 1, number 2, group 0 does not match type 1, number 2, group 1.
bool sameInput(const StateModel::InputInfo &info, int type, int number, int group)
{
    return int(info.getInputSourceType()) == type && info.getInputSourceNo() == number && info.getGroupNo() == group;
}

// The first input of the device's control data that the row stands for.
bool findInputOfRow(const DeviceBaseInfo &device, const st_NodeInfoSignal &row, InputPropertyData &input)
{
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    // On either failure the caller's input stays as it was passed in, so callers must go by the
    // result or check what they hold.
    if (!data)
        return false;
    QList<InputPropertyData> inputs;
    data->getInputResolution(inputs);
    for (const InputPropertyData &candidate : qAsConst(inputs)) {
        if (sameInput(candidate.getInputInfo(), int(row.eInputSourceType), row.iInputSourceNo, row.iSignalGroupNo)) {
            input = candidate;
            return true;
        }
    }
    return false;
}
} // namespace

// Finds the stored combined input whose address equals the token and returns it writable, so
// callers edit the shared record in place. The token is only compared, which lets an outdated one
// end in nullptr. Callers look the record up afresh for each use instead of keeping the pointer,
// since it is good only while the element stays in the list.
CombineSourceData *NavigationFrameModel::combineOfToken(const void *token) const
{
    if (!token)
        return nullptr;
    // Tokens are checked against the live list: a record it no longer holds is never followed.
    QList<CombineSourceData> &list = DeviceControlDataModel::getInstance()->getCombineSourceData();
    for (int i = 0; i < list.size(); ++i)
        if (&list[i] == token)
            return &list[i];
    return nullptr;
}

// Searches the member keys of each combined input. The scan does not stop at a hit, so the last
// record wins: a device in records 0 and 2 gives 2, and a device in none gives -1.
int NavigationFrameModel::combineIndexOfDevice(const DeviceBaseInfo &device) const
{
    int match = -1;
    const QList<CombineSourceData> &list = DeviceControlDataModel::getInstance()->getCombineSourceData();
    for (int q = 0; q < list.size(); ++q) {
        const QList<DeviceBaseInfo> members = const_cast<CombineSourceData &>(list.at(q)).getCombineSignalData().keys();
        for (const DeviceBaseInfo &member : members)
            if (member == device)
                match = q;
    }
    return match;
}

// Goes by InputInfo's own equality, not by the three numbers of sameInput. The first match wins,
// and index is -1 when the result is false.
bool NavigationFrameModel::getInputPropertyInfoOnInputInfo(const StateModel::InputInfo &input,
                                                           const QList<InputPropertyData> &list, int &index)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).getInputInfo() == input) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

// Builds one root row for combined input q and a child row for each member that can be shown, then
// adds them to the shown lists as well as to the map. An index outside the list changes nothing.
void NavigationFrameModel::getCombineSignalInfo(int q, SignalMap &map)
{
    QList<CombineSourceData> &list = DeviceControlDataModel::getInstance()->getCombineSourceData();
    if (q < 0 || q >= list.size())
        return;
    CombineSourceData combine = list.at(q);
    st_NodeInfoSignal root;
    root.strNodeName = QStringList{combine.getInputName()};
    root.showOpBtn = {false, false};
    root.iType = 1;
    // The token must be the address of the element in the shared list, not of the local copy
    // above, because combineOfToken compares addresses.
    root.pUserToken = &list[q];
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    QList<st_NodeInfoSignal> rows;
    const QMap<DeviceBaseInfo, StateModel::InputInfo> members = combine.getCombineSignalData();
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        DeviceBaseInfo member = it.key();
        int k = -1;
        // A member the model does not list has no row.
        if (!isContainsDeviceInfo(member, k))
            continue;
        // The index k found for the member serves both the input cache and the device records.
        // Where the cache has no entry for k, value() gives an empty list and the member gets no
        // row.
        const QList<InputPropertyData> cached = m_listInputProperty.value(k);
        int position = -1;
        if (!getInputPropertyInfoOnInputInfo(it.value(), cached, position))
            continue;
        rows.append(inputRow(member, deviceRecord(k), cached.at(position), registry->isSupportInputSourceRename(member)));
    }
    // Both lists are indexed by the same root number, so they grow together, even when no member
    // produced a row.
    m_listSignalRoot.append(root);
    m_listSignalChild.append(rows);
    map.insert(root, rows);
}

// Rebuilds the shown signal tree for the selected device path and adds the result to the map,
// which is not cleared here. An invalid path returns before the lists are cleared, so the tree
// shown before stays.
void NavigationFrameModel::getSignalDataInfo(QList<int> path, SignalMap &map)
{
    if (!isValidDeviceNodeIndex(path))
        return;
    m_listSignalRoot.clear();
    m_listSignalChild.clear();
    const int r = path.at(0);
    // Types 0 and 2 show a single device, found through the root's or the child's token. Types 1
    // and 3 show the whole group at path[0]: its combined input first, then the inputs of its
    // devices.
    switch (getDeviceTypeByIndexList(path)) {
    case 0: {
        const int k = indexOfRecord(m_listDeviceRoot.at(r).pUserToken);
        if (k >= 0)
            getDeviceSignalDataInfo(k, map);
        break;
    }
    case 2: {
        const int k = indexOfRecord(m_listDeviceChild.at(r).at(path.at(1)).pUserToken);
        if (k >= 0)
            getDeviceSignalDataInfo(k, map);
        break;
    }
    case 1:
    case 3: {
        qDebug() << "p_Combine.count:" << DeviceControlDataModel::getInstance()->getCombineSourceData().size();
        // One combined input is shown for the group. When the children belong to different ones,
        // the last child that has any decides: results 0, -1 and 2 give 2.
        int match = -1;
        for (const st_NodeInfoDevice &child : m_listDeviceChild.at(r)) {
            const DeviceBaseInfo *record = deviceRecord(indexOfRecord(child.pUserToken));
            if (record) {
                const int q = combineIndexOfDevice(*record);
                if (q >= 0)
                    match = q;
            }
        }
        if (match >= 0)
            getCombineSignalInfo(match, map);
        for (const st_NodeInfoDevice &child : m_listDeviceChild.at(r)) {
            const int k = indexOfRecord(child.pUserToken);
            if (k < 0)
                continue;
            // Each device fills a map of its own, because insert would replace the value of a key
            // that is already there. The contains check keeps the entry that came first, including
            // the combined input's.
            SignalMap one;
            getDeviceSignalDataInfo(k, one);
            for (auto it = one.cbegin(); it != one.cend(); ++it)
                if (!map.contains(it.key()))
                    map.insert(it.key(), it.value());
        }
        break;
    }
    default:
        break;
    }
}

// Reads the device's inputs again into the cache, then rebuilds the tree for the current
// selection, which need not be this device. The rebuild runs in any case; the result only tells
// whether the device has control data.
bool NavigationFrameModel::updateSignalInfoByDevice(const DeviceBaseInfo &device, SignalMap &map)
{
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    QList<InputPropertyData> inputs;
    if (data)
        data->getInputResolution(inputs);
    DeviceBaseInfo copy = device;
    int k = -1;
    // Without control data the list is empty, so the cached inputs of a listed device are cleared
    // here.
    if (isContainsDeviceInfo(copy, k) && k < m_listInputProperty.size())
        m_listInputProperty[k] = inputs;
    getSignalDataInfo(m_listCurSelDeviceIndex, map);
    return data != nullptr;
}

// Looks up the input behind one shown row, given as root and child index. True means that the
// device has control data, not that the input was found; an input with an empty name is only
// logged.
bool NavigationFrameModel::getSignalDataInfo(DeviceBaseInfo &device, int child, InputPropertyData &input, int root)
{
    st_NodeInfoSignal node;
    if (root >= 0 && root < m_listSignalChild.size() && child >= 0 && child < m_listSignalChild.at(root).size())
        node = m_listSignalChild.at(root).at(child);
    if (!DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        return false;
    findInputOfRow(device, node, input);
    if (input.getInputInfo().getName().isEmpty()) {
        qDebug() << "do not have correct signal info";
        qDebug() << "item.iInputSourceNo======" << node.iInputSourceNo << "item.iSignalGroupNo======"
                 << node.iSignalGroupNo << "item.eInputSourceType======" << int(node.eInputSourceType);
    }
    return true;
}

// Resolves a signal path of one or two indexes. The root decides combined for both lengths, so a
// row below a combined input reports true as well. Apart from combined, which is reset first, the
// output arguments keep the caller's values where nothing is resolved.
void NavigationFrameModel::getSignalDataInfo(QList<int> path, bool &combined, DeviceBaseInfo &device,
                                             CombineSourceData &combine, InputPropertyData &input)
{
    combined = false;
    // An empty path yields -1 here and fails the range check below.
    const int r = path.value(0, -1);
    if ((path.size() == 1 || path.size() == 2) && r >= 0 && r < m_listSignalRoot.size()) {
        const st_NodeInfoSignal &root = m_listSignalRoot.at(r);
        if (root.iType == 1) {
            // A root of type 1 whose record has left the shared list leaves combined false.
            if (CombineSourceData *live = combineOfToken(root.pUserToken)) {
                combine = *live;
                combined = true;
            }
        }
        if (path.size() == 2 && r < m_listSignalChild.size() && path.at(1) >= 0
            && path.at(1) < m_listSignalChild.at(r).size()) {
            const st_NodeInfoSignal &row = m_listSignalChild.at(r).at(path.at(1));
            if (const DeviceBaseInfo *record = deviceRecord(indexOfRecord(row.pUserToken)))
                device = *record;
            InputPropertyData found;
            // Only an input the row really names is handed out.
            if (findInputOfRow(device, row, found))
                input = found;
        }
    }
    DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
}

// Creates a combined input without members, both in the shared list and as a shown root.
void NavigationFrameModel::addSignalRootItem(QString name)
{
    CombineSourceData combine;
    combine.setInputName(name);
    QList<CombineSourceData> &list = DeviceControlDataModel::getInstance()->getCombineSourceData();
    list.append(combine);
    st_NodeInfoSignal root;
    root.strNodeName = QStringList{name};
    root.iType = 1;
    // Taken after the append, since the token has to be the address of the stored element and not
    // of the local one.
    root.pUserToken = &list.last();
    m_listSignalRoot.append(root);
    // The empty child list keeps root and child indexes in step.
    m_listSignalChild.append(QList<st_NodeInfoSignal>());
}

// Adds the input at source to the combined input at target. With source {1, 0} and target {0}, row
// 0 of root 1 joins the combined input at root 0. Only the stored record changes; the shown child
// rows are not touched here.
void NavigationFrameModel::addSignalSecondItem(QList<int> source, QList<int> target)
{
    bool combined = false;
    DeviceBaseInfo device;
    CombineSourceData combine;
    InputPropertyData input;
    getSignalDataInfo(source, combined, device, combine, input);
    // An input already shown below a combined input is refused as a source, and the target has to
    // be a root, not a row.
    if (combined || target.size() != 1 || target.at(0) < 0 || target.at(0) >= m_listSignalRoot.size())
        return;
    const st_NodeInfoSignal &root = m_listSignalRoot.at(target.at(0));
    if (root.iType != 1)
        return;
    if (CombineSourceData *live = combineOfToken(root.pUserToken))
        live->addCombineSignalData(device, input.getInputInfo());
}

// Returns the lowest free number, counted against the stored records and not the shown rows. With
// Combine1 and Combine3 present the result is Combine2. The loop ends because the list of taken
// names is finite.
QString NavigationFrameModel::getSignalNewRootItemName() const
{
    QStringList names;
    for (const CombineSourceData &combine : DeviceControlDataModel::getInstance()->getCombineSourceData())
        names << combine.getInputName();
    for (int n = 1;; ++n) {
        const QString candidate = QObject::tr("Combine") + QString::number(n);
        if (!names.contains(candidate))
            return candidate;
    }
}

// One index removes a root, two remove a child row; paths of other lengths are ignored.
void NavigationFrameModel::deleteSignalItem(QList<int> path)
{
    if (path.size() == 1)
        deleteSignalRootItem(path.at(0));
    else if (path.size() == 2)
        deleteSignalScondeItem(path.at(0), path.at(1));
}

// Takes the root and its rows out of the shown tree only; the record in the shared list stays.
// Both removals use the same index, so the two lists must be equally long.
void NavigationFrameModel::deleteSignalRootItem(int root)
{
    if (root < 0 || root >= m_listSignalRoot.size())
        return;
    m_listSignalRoot.removeAt(root);
    m_listSignalChild.removeAt(root);
}

// The root stays in the tree even when its last row goes.
void NavigationFrameModel::deleteSignalScondeItem(int root, int child)
{
    if (root < 0 || root >= m_listSignalChild.size() || child < 0 || child >= m_listSignalChild.at(root).size())
        return;
    m_listSignalChild[root].removeAt(child);
}

int NavigationFrameModel::getSignalSecondItemsCountFromRoot(int root) const
{
    return (root >= 0 && root < m_listSignalChild.size()) ? m_listSignalChild.at(root).size() : 0;
}

// Renames an input in the device's control data, in the cache and in the shown row. A name already
// taken gives true with exists set and changes nothing, so callers must check exists before they
// use node. The early false results leave both exists and node untouched.
bool NavigationFrameModel::renameSignalItem(QList<int> path, QString name, bool &exists, st_NodeInfoSignal &node)
{
    if (path.size() != 2)
        return false;
    const int r = path.at(0);
    const int c = path.at(1);
    if (r < 0 || r >= m_listSignalChild.size() || c < 0 || c >= m_listSignalChild.at(r).size())
        return false;
    st_NodeInfoSignal row = m_listSignalChild.at(r).at(c);
    const DeviceBaseInfo *record = deviceRecord(indexOfRecord(row.pUserToken));
    if (!record)
        return false;
    DeviceBaseInfo device = *record;
    InputPropertyData edited;
    // The input must be one the row really names, never a default record matching
    // whatever input happens to have number 0.
    if (!findInputOfRow(device, row, edited))
        return false;
    // Not checked for null, because findInputOfRow above succeeds only when this device has
    // control data.
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    QList<InputPropertyData> inputs;
    data->getInputResolution(inputs);
    exists = false;
    // The input being renamed is compared too, so giving it its present name also counts as taken.
    for (const InputPropertyData &input : qAsConst(inputs))
        exists = exists || input.getInputInfo().getName() == name;
    if (exists)
        return true;
    // Kept from before the change: both loops below find their entry by type, number and group,
    // which the new name does not affect.
    const StateModel::InputInfo wanted = edited.getInputInfo();
    const int type = int(wanted.getInputSourceType());
    bool written = false;
    for (InputPropertyData &input : inputs) {
        StateModel::InputInfo info = input.getInputInfo();
        if (!sameInput(info, type, wanted.getInputSourceNo(), wanted.getGroupNo()))
            continue;
        info.setName(name);
        // info is a copy, so it has to be put back. input refers into inputs, so this must come
        // before the whole list is handed over, or the list would still carry the old name.
        input.setInputInfo(info);
        data->setInputResolution(inputs);
        data->setCurrenSourcePropety(input);
        written = true;
        break;
    }
    // The cache holds its own copy of the inputs and would go on giving the old name to rows built
    // from it.
    int k = -1;
    if (isContainsDeviceInfo(device, k) && k < m_listInputProperty.size()) {
        for (InputPropertyData &input : m_listInputProperty[k]) {
            StateModel::InputInfo info = input.getInputInfo();
            if (sameInput(info, type, wanted.getInputSourceNo(), wanted.getGroupNo())) {
                info.setName(name);
                input.setInputInfo(info);
                break;
            }
        }
    }
    // The name is the first entry of strNodeName; further entries are kept. An empty list has no
    // entry 0 to assign to.
    if (row.strNodeName.isEmpty())
        row.strNodeName = QStringList{name};
    else
        row.strNodeName[0] = name;
    // row is a copy, so the shown tree changes only when it is written back.
    m_listSignalChild[r][c] = row;
    node = row;
    return written;
}

// Marks each child row of the device offline. The result says whether the device has a root row of
// type 0, not whether a row was changed, and the root rows keep their own state.
bool NavigationFrameModel::updateSignalOfflineOnDevice(DeviceBaseInfo &device)
{
    const auto stands = [&device](const st_NodeInfoSignal &node) {
        return node.pUserData && *static_cast<const DeviceBaseInfo *>(node.pUserData) == device;
    };
    bool rootFound = false;
    for (const st_NodeInfoSignal &root : qAsConst(m_listSignalRoot))
        rootFound = rootFound || (root.iType == 0 && stands(root));
    for (QList<st_NodeInfoSignal> &rows : m_listSignalChild)
        for (st_NodeInfoSignal &row : rows)
            if (stands(row))
                row.isOnline = false;
    return rootFound;
}

// Replaces the shown tree and fills up missing child lists, so that each root index is also valid
// for the children. Three roots with one child list get two empty lists added.
void NavigationFrameModel::setShownSignalTree(const QList<st_NodeInfoSignal> &roots,
                                              const QList<QList<st_NodeInfoSignal>> &children)
{
    m_listSignalRoot = roots;
    m_listSignalChild = children;
    while (m_listSignalChild.size() < m_listSignalRoot.size())
        m_listSignalChild.append(QList<st_NodeInfoSignal>());
}

// Finds what a device path selects: a device or a group. True means that the path names a row;
// isGroup, group and device are written only when the row's token leads to a record, so callers
// should set them beforehand. A group that can't be resolved gives false.
bool NavigationFrameModel::getOneDeviceInfo(QList<int> path, bool &isGroup, DeviceDataInfo &group,
                                            DeviceBaseInfo &device)
{
    // Stored before any check, so an invalid path becomes the selection as well.
    // updateSignalInfoByDevice later rebuilds from it, and getSignalDataInfo rejects it there.
    m_listCurSelDeviceIndex = path;
    if (path.size() == 2 && path.at(0) >= 0 && path.at(0) < m_listDeviceChild.size() && path.at(1) >= 0
        && path.at(1) < m_listDeviceChild.at(path.at(0)).size()) {
        const st_NodeInfoDevice &child = m_listDeviceChild.at(path.at(0)).at(path.at(1));
        if (child.iType == DeviceRootItem) {
            if (const DeviceBaseInfo *record = deviceRecord(indexOfRecord(child.pUserToken))) {
                device = *record;
                isGroup = false;
            }
        }
        return true;
    }
    if (path.size() == 1 && path.at(0) >= 0 && path.at(0) < m_listDeviceRoot.size()) {
        const st_NodeInfoDevice &root = m_listDeviceRoot.at(path.at(0));
        if (root.iType == CombineRootItem || root.iType == OneControlOverRootItem) {
            // Group tokens are resolved against the registry's live groups.
            DeviceDataInfo *live = groupOfRoot(path.at(0));
            if (!live)
                return false;
            group = *live;
            isGroup = true;
        } else if (root.iType == DeviceRootItem) {
            if (const DeviceBaseInfo *record = deviceRecord(indexOfRecord(root.pUserToken))) {
                device = *record;
                isGroup = false;
            }
        }
        return true;
    }
    return false;
}

// Points the selection at the model's own record, not at the caller's object, so later state
// changes show through it. Root rows are searched before children, and a device found in neither
// leaves the earlier selection in place.
void NavigationFrameModel::setCurSelDeviceInfo(DeviceBaseInfo &device)
{
    for (const st_NodeInfoDevice &root : qAsConst(m_listDeviceRoot)) {
        DeviceBaseInfo *record = deviceRecord(indexOfRecord(root.pUserToken));
        if (root.iType == DeviceRootItem && record && *record == device) {
            m_pCurSelDevice = record;
            return;
        }
    }
    for (const QList<st_NodeInfoDevice> &children : qAsConst(m_listDeviceChild)) {
        for (const st_NodeInfoDevice &child : children) {
            DeviceBaseInfo *record = deviceRecord(indexOfRecord(child.pUserToken));
            if (child.iType == DeviceRootItem && record && *record == device) {
                m_pCurSelDevice = record;
                // Leaves only this group's children; a match in a later group is still taken.
                break;
            }
        }
    }
}

// Returns a copy, or a default record while nothing is selected.
DeviceBaseInfo NavigationFrameModel::getCurSelDeviceInfo() const
{
    return m_pCurSelDevice ? *m_pCurSelDevice : DeviceBaseInfo();
}

// Applies the online and offline lists to the records and notes the index of each that changed.
// With states off, on, on, the first record in online and the third in offline, the noted indexes
// are 0 and 2 and the result is 2. Callers can then pass 0 up to the result minus 1 to
// getOneDeviceInfo.
int NavigationFrameModel::updateDeviceInfo(QList<DeviceBaseInfo> &online, QList<DeviceBaseInfo> &offline)
{
    m_listChangedDeviceIndex.clear();
    for (size_t i = 0; i < m_listDeviceBaseInfo.size(); ++i) {
        DeviceBaseInfo &record = *m_listDeviceBaseInfo[i];
        // Read once for both tests, so a record changes at most once per call. A device in both
        // lists simply flips: off becomes on, and on becomes off.
        const bool was = record.getIsOnlineState();
        bool changed = false;
        if (!was && online.contains(record)) {
            record.setIsOnlineState(true);
            changed = true;
        }
        if (was && offline.contains(record)) {
            record.setIsOnlineState(false);
            changed = true;
        }
        if (changed)
            m_listChangedDeviceIndex.append(int(i));
    }
    updateDeviceShowDelete();
    return m_listChangedDeviceIndex.size();
}

// Brings the shown row of the k-th changed device up to date and returns its path and a copy. k
// counts within the last updateDeviceInfo result and is not a record index. Indexes are appended
// to path, so it should come in empty; an unknown k leaves path and node as they were.
void NavigationFrameModel::getOneDeviceInfo(int k, QList<int> &path, st_NodeInfoDevice &node)
{
    if (k < 0 || k >= m_listChangedDeviceIndex.size())
        return;
    const DeviceBaseInfo *changed = deviceRecord(m_listChangedDeviceIndex.at(k));
    if (!changed)
        return;
    const bool state = changed->getIsOnlineState();
    auto equalsChanged = [&](const st_NodeInfoDevice &n) {
        const DeviceBaseInfo *record = deviceRecord(indexOfRecord(n.pUserToken));
        return record && *record == *changed;
    };
    for (int r = 0; r < m_listDeviceRoot.size(); ++r) {
        st_NodeInfoDevice &root = m_listDeviceRoot[r];
        if (root.iType == DeviceRootItem && equalsChanged(root)) {
            root.isOnline = state;
            // An offline root gets its second button only while isHasOnlineDevices() is true;
            // otherwise the flag is off. Child rows below follow their own state alone.
            setButtonFlag(root.showOpBtn, isHasOnlineDevices() ? !state : false);
            node = root;
            path.append(r);
            return;
        }
        if (r >= m_listDeviceChild.size())
            continue;
        QList<st_NodeInfoDevice> &children = m_listDeviceChild[r];
        for (int c = 0; c < children.size(); ++c) {
            if (!equalsChanged(children.at(c)))
                continue;
            children[c].isOnline = state;
            setButtonFlag(children[c].showOpBtn, !state);
            node = children.at(c);
            path.append(r);
            path.append(c);
            break;
        }
    }
}

// Sets the second flag and first fills a shorter list with false: an empty list and true give
// {false, true}.
void NavigationFrameModel::setButtonFlag(QList<bool> &flags, bool value)
{
    while (flags.size() < 2)
        flags.append(false);
    flags[1] = value;
}

// Adds a group without members to the registry and to the shown tree. The registry comes first,
// because the row's token is looked up there by name. The group kind is also kept by name, so an
// existing entry of that name is replaced.
void NavigationFrameModel::addDeviceRootItem(QString name)
{
    DeviceDataInfo empty;
    empty.setCombinDevName(name);
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    registry->addCombineDeviceData(empty);
    m_mapGroupKind.insert(name, CombineRootItem);
    // A group without members has nothing to write.
    if (!empty.getDeviceData().isEmpty())
        sendCombineChangedInfoToHardware(empty);
    st_NodeInfoDevice root;
    root.strNodeName = QStringList{name};
    root.iType = CombineRootItem;
    // Its own record when the registry took one, never another group's.
    root.pUserToken = registry->getCombineDeviceInfo(name);
    m_listDeviceRoot.append(root);
    // Each device root needs a child list at the same index, even an empty one.
    m_listDeviceChild.append(QList<st_NodeInfoDevice>());
}
