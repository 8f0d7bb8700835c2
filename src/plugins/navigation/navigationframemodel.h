#pragma once

#include "navigation_global.h"

#include <devicedrawerdefine.h>
#include <signaldrawerdefine.h>

#include <combinedevicedata.h>
#include <inputinfo.h>
#include <inputpropertydata.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The model behind the navigation frame: the device tree built from the device
// registry, the show-delete flags, index paths and the in-memory tree. Nodes point at
// device records of a list that only grows and whose records never move.
class NAVIGATION_EXPORT NavigationFrameModel : public QObject
{
    Q_OBJECT
public:
    using DevicePair = QPair<st_NodeInfoDevice, QList<st_NodeInfoDevice>>;

    NavigationFrameModel();
    ~NavigationFrameModel() override;

    void updateAllDatas();
    void getDeviceDataInfo(QList<st_NodeInfoDevice> &roots, QList<QList<st_NodeInfoDevice>> &children);
    void loadDeviceDataInfoFromDeviceControlDataModel();
    void getDeviceDataInfo(QMap<st_NodeInfoDevice, QList<st_NodeInfoDevice>> &map);
    bool isContainsDeviceInfo(StateModel::DeviceBaseInfo &device, int &index) const;
    void addDeviceListDeviceInfo(StateModel::DeviceBaseInfo device);
    void addInputPropertyInfoOnTheDevice(StateModel::DeviceBaseInfo &device);
    bool updateDeviceShowDelete();
    int getDeviceNodeCount() const;
    bool isValidDeviceNodeIndex(const QList<int> &path) const;
    bool isValidDeviceNodeIndex(int root) const;
    int getDeviceTypeByIndexList(const QList<int> &path) const;
    int getDeviceTypeByIndexList(int root) const;
    QList<DevicePair> getDeviceDataInfoFromLocal() const;
    void setDeviceDataInfoToLocal(const QList<DevicePair> &pairs);
    QPair<bool, st_NodeInfoDevice> getDeviceRootItem(int root) const;
    using SignalMap = QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>>;
    // Signal tree of one device: its root and its input rows.
    void getDeviceSignalDataInfo(int position, SignalMap &map);
    // Signal tree of the device-tree node at `path`: a device's entry, or for a group
    // its combined input (when one spans a member) and every member's entry.
    void getSignalDataInfo(QList<int> path, SignalMap &map);
    // The entry of combined input q of the control data: its members' rows.
    void getCombineSignalInfo(int q, SignalMap &map);
    static bool getInputPropertyInfoOnInputInfo(const StateModel::InputInfo &input,
                                                const QList<StateModel::InputPropertyData> &list, int &index);
    // Refreshes the device's cached inputs, then the signal tree of the current
    // selection; whether the device has control data.
    bool updateSignalInfoByDevice(const StateModel::DeviceBaseInfo &device, SignalMap &map);
    // What a signal-tree row stands for: combined input (when `combined`), device, input.
    void getSignalDataInfo(QList<int> path, bool &combined, StateModel::DeviceBaseInfo &device,
                           StateModel::CombineSourceData &combine, StateModel::InputPropertyData &input);
    bool getSignalDataInfo(StateModel::DeviceBaseInfo &device, int child, StateModel::InputPropertyData &input,
                           int root);
    // The live combined input a signal root's token names, or null.
    StateModel::CombineSourceData *combineOfToken(const void *token) const;
    void addSignalRootItem(QString name);
    void addSignalSecondItem(QList<int> source, QList<int> target);
    QString getSignalNewRootItemName() const;
    void deleteSignalItem(QList<int> path);
    void deleteSignalRootItem(int root);
    void deleteSignalScondeItem(int root, int child);
    int getSignalSecondItemsCountFromRoot(int root) const;
    // False when the input cannot take the name; `exists` when an input of the device
    // already has it (the edited one included).
    bool renameSignalItem(QList<int> path, QString name, bool &exists, st_NodeInfoSignal &node);
    // Marks the device's input rows offline; true when a signal root stands for it.
    bool updateSignalOfflineOnDevice(StateModel::DeviceBaseInfo &device);
    // The signal tree as the drawer shows it: paths resolve against exactly these rows.
    void setShownSignalTree(const QList<st_NodeInfoSignal> &roots, const QList<QList<st_NodeInfoSignal>> &children);
    const QList<st_NodeInfoSignal> &signalRoots() const { return m_listSignalRoot; }
    const QList<QList<st_NodeInfoSignal>> &signalChildren() const { return m_listSignalChild; }

    // Selection and online state.
    bool getOneDeviceInfo(QList<int> path, bool &isGroup, StateModel::DeviceDataInfo &group,
                          StateModel::DeviceBaseInfo &device);
    void setCurSelDeviceInfo(StateModel::DeviceBaseInfo &device);
    StateModel::DeviceBaseInfo getCurSelDeviceInfo() const;
    QList<int> curSelDeviceIndex() const { return m_listCurSelDeviceIndex; }
    // Applies a connect-status report; the number of devices whose state changed.
    int updateDeviceInfo(QList<StateModel::DeviceBaseInfo> &online, QList<StateModel::DeviceBaseInfo> &offline);
    // Updates and hands out the tree node of changed device k.
    void getOneDeviceInfo(int k, QList<int> &path, st_NodeInfoDevice &node);
    static QString getMyNumberText(double value);
    // Index in the device list of a node's device record, or -1.
    int indexOfRecord(const void *token) const;

    // Group editing. Combine groups are written to their devices after the registry
    // changed; one-control-over groups live only in the registry and the tree.
    int addCombineItem(const QString &rootItemName, const QList<int> &src, const QList<int> &dst,
                       DeviceTreeRootItemType kind);
    // The item at src joins the group whose root is dst; the group's root index, or -1
    // when nothing changed.
    int addDeviceSecondItem(QList<int> src, QList<int> dst, DeviceTreeRootItemType kind);
    void deleteDeviceItem(QList<int> path);
    // Appends a single-device root for the member at [r, c] (the member stays until the
    // caller removes it); an empty node for any other path.
    st_NodeInfoDevice addDeviceRootItem(QList<int> path);
    // Appends an empty combine root of that name (nothing is written for a group
    // without members).
    void addDeviceRootItem(QString name);
    int getDeviceSecondItemsCountFromRoot(int root);
    // False for a taken name (over both kinds), a name the devices cannot hold, or a
    // root that is no group.
    bool modifyCombineRootItemName(int root, const QString &name);
    void deleteDeviceRootItem(int root);
    // True when the member was taken out.
    bool deleteDeviceSecondeItem(int root, int child);
    QString getDeviceNewRootItemName(DeviceTreeRootItemType kind) const;
    void moveCombineDrawersToTop();
    void sendCombineChangedInfoToHardware(StateModel::DeviceDataInfo &group);
    void sendCombineChangedInfoToHardware(StateModel::DeviceBaseInfo &device);
    void getItemInfo(QList<int> path, StateModel::DeviceBaseInfo &device) const;
    void getItemInfo(QList<int> path, st_NodeInfoDevice &node) const;
    // The root nodes and their member lists after the show-delete pass.
    void updateDeviceShowDelete(QList<st_NodeInfoDevice> &roots, QList<QList<st_NodeInfoDevice>> &children);
    // The registry group a group root stands for, resolved against the live groups.
    StateModel::DeviceDataInfo *groupOfRoot(int root) const;
    bool isCombineRootItem(int root) const;
    bool isOneControlOverRootItem(int root) const;
    QStringList getAllCombineDeviceNodeName() const;
    QStringList getAllOneControlOverDeviceNodeName() const;
    QPair<bool, QList<st_NodeInfoDevice>> getDeviceCombineSecondItem(int root) const;
    QPair<bool, DevicePair> getDeviceCombineData(int root) const;
    // Copies of what a node's token points to; empty records for a null token.
    static StateModel::DeviceDataInfo getCombineUserTokenObject(const st_NodeInfoDevice &node);
    static StateModel::DeviceBaseInfo getDeviceUserTokenObject(const st_NodeInfoDevice &node);
    static QList<StateModel::DeviceDataInfo *> getAllCombineDevice();

    // Where group writes go; by default the main controller. Tests record them.
    using CombineWriter = std::function<void(const QList<StateModel::DeviceBaseInfo> &)>;
    static void setCombineWriter(CombineWriter writer);
    // While one lives, the group writes the model makes are kept, in their order, not sent:
    // its owner sends them (writeSplices) where they belong.
    class HeldSplices
    {
    public:
        HeldSplices();
        ~HeldSplices();
        HeldSplices(const HeldSplices &) = delete;
        HeldSplices &operator=(const HeldSplices &) = delete;
        QList<QList<StateModel::DeviceBaseInfo>> writes() const { return m_writes; }

    private:
        QList<QList<StateModel::DeviceBaseInfo>> m_writes;
        QList<QList<StateModel::DeviceBaseInfo>> *m_outer;
    };
    static void writeSplices(const QList<QList<StateModel::DeviceBaseInfo>> &writes);

    // Whether any device node of the tree is online.
    bool isHasOnlineDevices() const;

    int deviceListSize() const { return int(m_listDeviceBaseInfo.size()); }
    StateModel::DeviceBaseInfo *deviceRecord(int i) const;
    QList<StateModel::InputPropertyData> inputProperties(int i) const { return m_listInputProperty.value(i); }

signals:
    void signal_ClearAllScenceData();

private:
    // Index in the device list of the registry's copy of `device`, added when new.
    int findOrAdd(const StateModel::DeviceBaseInfo &device);
    static void setButtonFlag(QList<bool> &flags, bool value);
    // The control data's combined input whose members include `device`, last match.
    int combineIndexOfDevice(const StateModel::DeviceBaseInfo &device) const;
    st_NodeInfoSignal inputRow(const StateModel::DeviceBaseInfo &device, StateModel::DeviceBaseInfo *record,
                               const StateModel::InputPropertyData &input, bool renameSupported) const;
    st_NodeInfoDevice deviceNode(int index, bool liveNames, bool groupMember) const;
    void build(bool live);
    // Takes the dragged item out of the tree (and a member out of its group).
    bool takeOutSource(const QList<int> &src);

    QMap<st_NodeInfoDevice, QList<st_NodeInfoDevice>> m_mapDeviceTree;
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> m_mapSignalTree;
    std::vector<std::unique_ptr<StateModel::DeviceBaseInfo>> m_listDeviceBaseInfo;
    QList<QList<StateModel::InputPropertyData>> m_listInputProperty;
    QList<st_NodeInfoDevice> m_listDeviceRoot;
    QList<QList<st_NodeInfoDevice>> m_listDeviceChild;
    QList<st_NodeInfoSignal> m_listSignalRoot;
    QList<QList<st_NodeInfoSignal>> m_listSignalChild;
    QList<int> m_listChangedDeviceIndex;
    QList<int> m_listCurSelDeviceIndex;
    StateModel::DeviceBaseInfo *m_pCurSelDevice = nullptr;
    // The kind of every group formed here, by name: the registry keeps no kind, and a
    // rebuilt one-control-over group must not become a stitching group.
    QMap<QString, int> m_mapGroupKind;
};
