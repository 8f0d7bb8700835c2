#pragma once

#include "navigation_global.h"

#include <clanguagetranslatewidget.h>
#include <devicedrawerdefine.h>
#include <signaldrawerdefine.h>

#include <inputinfo.h>
#include <inputpropertydata.h>
#include <resultmodel.h>

#include <QMap>
#include <QPointer>
#include <QTimer>

#include <functional>

class CLanguageTranslateFrame;
class DeviceDrawer;
class NavigationFrameModel;
class QHBoxLayout;
class QPushButton;
class RenameFrame;
class QVBoxLayout;
class SignalDrawer;

namespace StateModel {
class DeviceDataInfo;
}

namespace Navigation {

class NavigationWidgetManager;

// The left area: "Device" and "Signal" tabs over the device tree and the signal tree.
// Selecting a device stores it in the device registry first and then announces it.
class NAVIGATION_EXPORT NavigationFrame : public CLanguageTranslateWidget
{
    Q_OBJECT
public:
    explicit NavigationFrame(NavigationWidgetManager *manager);
    ~NavigationFrame() override;

    void initControls();
    void reTranslateUI() override;
    void isRefreshDeviceTreeUI(bool refresh) { m_bRefreshDeviceTreeUI = refresh; }
    bool refreshDeviceTreeUI() const { return m_bRefreshDeviceTreeUI; }
    void refreshTreeList();
    void refreshTreeListFromLocal();
    void selectDeviceTreeFirstItem();
    // The root row that holds exactly these devices (a device or a group), 0 when none does.
    int rootHolding(const QList<StateModel::DeviceBaseInfo> &devices, int roots) const;
    // The devices of root row `root` (a device or a group's members).
    QList<StateModel::DeviceBaseInfo> rootDevices(int root) const;
    // The first of the `roots` rows holding any of `devices`, by identity; -1 when none does.
    int rootHoldingAnyOf(const QList<StateModel::DeviceBaseInfo> &devices, int roots) const;
    // The box asking for sync mode after a drag that would make a group without it.
    void selectSyncSourceTipForCreateCombinet();

    DeviceDrawer *deviceDrawer() const { return m_pDeviceDrawer; }
    SignalDrawer *signalDrawer() const { return m_pSignalDrawer; }
    NavigationFrameModel *model() const { return m_pModel; }
    QPushButton *deviceButton() const { return m_pDeviceBtn; }
    QPushButton *signalButton() const { return m_pSignalBtn; }
    RenameFrame *deviceRenameFrame() const { return m_pDeviceRenameFrame; }
    RenameFrame *signalRenameFrame() const;
    bool isRenamePending() const { return m_bRenamePending; }
    // How long an input-name write (and then the read of the names) may wait for the
    // device's answer: the name write's own time-out is 40 s.
    static constexpr int DefaultRenameTimeoutMs = 45000;
    void setRenameTimeoutMs(int ms) { m_renameTimeout.setInterval(ms); }

signals:
    void signal_refreshAllDeviceCompleted(bool isSuccessfull);

public slots:
    void slot_OnDevicePushButtonClicked();
    void slot_OnSignalPushButtonClicked();
    void slot_OnDeviceDrawerItemClicked(QList<int> lstIndex);
    void slot_OnGetNewDeviceRootName(DeviceTreeRootItemType itemType);
    void slot_OnAddCombinetItem(const QString &rootItemName, const QList<int> &srcIndex, const QList<int> &dstIndex,
                                DeviceTreeRootItemType itemType);
    void slot_OnCompleteDragDear();
    void slot_OnDeviceDeleteBtnClicked(QList<int> path);
    void slot_OnEditBtnClicked(QList<int> rootItemIndex);
    void slot_OnSignalDrawerItemClicked(QList<int> lstIndex);
    void slot_UpdateControls(bool isSuccessfull);
    void slot_OnRefreshDeviceData();
    void slot_ChangeCobineRootName(QString newName);
    void slot_OnDeviceRemoveBtnClicked(QList<int> path);
    void slot_OnDeviceAddSecondItem(QList<int> lstSrc, QList<int> lstDst, DeviceTreeRootItemType type);
    void slot_OnSignalEditbtnClicked(QList<int> lstIndex);
    void slot_OnCompleteSettingChildItem(QString str);
    void slot_OnRenameSignalChanged(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_OnSignalStateChanged(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_OnAutoSignalStateChanged(int changeDataType, int subType);
    void slot_OnUpdateDeviceState(QList<StateModel::DeviceBaseInfo> &onlineDev,
                                  QList<StateModel::DeviceBaseInfo> &offlineDev);
    void slot_OnDeviceDeleteItem(QList<int> lstIndex);
    void slot_OnDeviceAddRootItem(QString str);
    void slot_OnGetNewSignalRootName();
    void slot_OnSignalAddRootItem(QString str);
    void slot_OnSignalAddSecondItem(QList<int> lstSrc, QList<int> lstDst);
    void slot_OnSignalDeleteItem(QList<int> lstIndex);
    void slot_OnCaptureBtnClicked(QList<int> lstIndex);
    void slot_ClearAllScenceData();

public:
    static bool isSignalStateChanged(const QList<StateModel::st_ResultData> &result);
    bool isCombineDeviceRootItem(int root);
    bool isInvalidCombineGroup(int root);
    // The single group root of a group's signal tree: the first entry's inputs, each
    // online only where every member's input of that name is online.
    static QPair<st_NodeInfoSignal, QList<st_NodeInfoSignal>>
    makeCombineRootNodeGroupOfSignalTree(const QString &name, QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> &signalInfo);
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> getRootNodeSignalInfo(int rootIndex);
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> getSignalInfoByDevice(const StateModel::DeviceBaseInfo &device);
    // Merges the device's current inputs into the signal tree's rows.
    void updateSignalStateForNonCombineDevice(StateModel::DeviceBaseInfo &device);
    void keepPickedInputPressed();
    // Rebuilds the signal tree of a selected group, its first input current.
    void updateSignalStateForCombineDevice(StateModel::DeviceDataInfo &group);

private:
    // A tree row as it stays while the tree is rebuilt: its group (or device) and member.
    struct TreeRow
    {
        const void *token = nullptr;
        int kind = -1;
        QString name;
        bool child = false;
        StateModel::DeviceBaseInfo member;
    };
    TreeRow treeRow(const QList<int> &path) const;
    QList<int> pathOf(const TreeRow &row) const; // empty when the row is gone
    // Runs `change` on the rows at `paths` once no window write is awaited, at their paths
    // then; when one is gone nothing is changed and the status line says so.
    void afterWindowWrites(const QList<QList<int>> &paths,
                           std::function<void(NavigationFrame &, const QList<QList<int>> &)> change);
    void addDeviceSecondItem(const QList<int> &lstSrc, const QList<int> &lstDst, DeviceTreeRootItemType type);
    void addCombine(const QString &name, const QList<int> &src, const QList<int> &dst, DeviceTreeRootItemType type);
    // The splice writes of a group formed or joined, then the group shown (the tree redrawn
    // when none was made).
    void showGroupOnceWritten(int root, const QList<QList<StateModel::DeviceBaseInfo>> &splices,
                              DeviceTreeRootItemType type);
    // A group formed or joined once its splice writes ended: shown and announced when every
    // member took them, else the members that did not leave it again.
    void groupWritten(const void *group, DeviceTreeRootItemType type, const QList<StateModel::DeviceBaseInfo> &refused);
    // The model's group writes as writes of the canvases' transaction (at once without a
    // desk that owns them); then `then` with the devices that did not take them.
    void writeSplicesThen(const QList<QList<StateModel::DeviceBaseInfo>> &splices,
                          std::function<void(NavigationFrame &, const QList<StateModel::DeviceBaseInfo> &)> then);
    void deleteDeviceRow(QList<int> path);
    void removeDeviceRow(QList<int> path);
    // Path -> the group or the device it names; false when it names nothing.
    bool getOneDeviceInfo(const QList<int> &path, bool &isGroup, StateModel::DeviceDataInfo &group,
                          StateModel::DeviceBaseInfo &device) const;
    void showSignalTree(const QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> &map);
    // Hands the model the rows the signal drawer shows.
    void syncShownSignalTree();
    // Where the input the name dialog is bound to sits in the signal tree now.
    QList<int> pathOfEditedInput() const;
    void showTab(bool deviceTab);
    // Redraws the device tree from the model and selects (and announces) a root again.
    void redrawAndSelect(int root);
    void onBreakupCombineGroup(QList<int> lstIndex);
    // After a group edit: redraw, then store and announce the first root again (or
    // empty the signal tree when no device is left).
    void updateDeviceStatus();

    // The input a signal-tree row shows: its device (refreshed from the registry) and
    // the input in that device's control data.
    bool resolveSignalRow(const QList<int> &path, StateModel::DeviceBaseInfo &device,
                          StateModel::InputPropertyData &input) const;
    // Gives the input (type, number, group as in `input`) the name in the control data
    // and makes it the current source; false when the device or input is gone.
    static bool setInputName(const StateModel::DeviceBaseInfo &device, const StateModel::InputPropertyData &input,
                             const QString &name);
    void showRenamedRow(const QString &name);
    // Ends a pending input-name write; a failure puts back the name the device was read to
    // hold (`held`), else the old one.
    void finishRename(bool success, const QString &held = QString());
    // After a name write's answer: reads the device's names; the read's answer ends the rename.
    void readNameBack();
    void endReadBack(bool readOk);
    void closeSignalRenameFrame();

    QVBoxLayout *m_pMainLayout = nullptr;
    QHBoxLayout *m_pTabLayout = nullptr;
    QHBoxLayout *m_pTreeLayout = nullptr;
    CLanguageTranslateFrame *m_pTabFrame = nullptr;
    CLanguageTranslateFrame *m_pTreeFrame = nullptr;
    QPushButton *m_pDeviceBtn = nullptr;
    QPushButton *m_pSignalBtn = nullptr;
    DeviceDrawer *m_pDeviceDrawer = nullptr;
    SignalDrawer *m_pSignalDrawer = nullptr;
    NavigationWidgetManager *m_pManager = nullptr;
    NavigationFrameModel *m_pModel = nullptr;
    bool m_bRefreshDeviceTreeUI = true;
    RenameFrame *m_pDeviceRenameFrame = nullptr;
    QList<int> m_lstEditDeviceIndex;
    // The group the open name dialog is for: the dialog acts on that group wherever
    // its root is now, and on nothing once it is gone.
    const void *m_pEditGroupToken = nullptr;
    // The input the open name dialog (or the pending write) is for.
    QPointer<RenameFrame> m_pSignalRenameFrame;
    StateModel::DeviceBaseInfo m_editSignalDevice;
    StateModel::InputPropertyData m_editSignalInput;
    QList<int> m_lstEditSignalIndex;
    QString m_strOldSignalName;
    QString m_strNewSignalName;
    bool m_bRenamePending = false;
    // The rename waits for the names the device holds, read after a name write's answer.
    bool m_bRenameReadingBack = false;
    QTimer m_renameTimeout;
};

} // namespace Navigation
