#pragma once

#include "devicedrawerdefine.h"

#include <clanguagetranslateframe.h>

#include <QPair>

namespace StateModel {
class DeviceBaseInfo;
}

class DrawerControl;
class QFrame;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// Scrolling body of the device tree: drawer k always has index k, one root is
// selected, and a completed drag forms or extends a device group after checking that
// the two devices may be grouped.
class TreeListFrame : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit TreeListFrame(QWidget *parent = nullptr);
    ~TreeListFrame() override;

    void initControls();
    void addItem(st_NodeInfoDevice node, QList<st_NodeInfoDevice> children, int index);
    void addRootItem(st_NodeInfoDevice &node);
    void addRootItem(st_NodeInfoDevice &node, QList<st_NodeInfoDevice> children);
    void addSecondItem(int root, QList<st_NodeInfoDevice> children);
    void deleteItem(int root);
    void deleteSecondItem(int root, int child);
    void clearItems();
    void modifyItemData(QList<int> path, st_NodeInfoDevice &node);
    void getItemInfo(QList<int> path, st_NodeInfoDevice &out) const;
    // Found when the path has one or two entries and names an existing drawer and,
    // for two entries, an existing row of it.
    QPair<bool, st_NodeInfoDevice> getItemDeviceNode(const QList<int> &path) const;
    void setIsDrag(bool drag);
    void setNewRootName(QString name) { m_lstNewRootName = QStringList{name}; }
    void setCurSelItem(QList<int> path);
    void updateDrawerControlsIndex();
    void reTranslateUI() override;
    static QWidget *getMainWindow();

    // Drag completion.
    void completeDragedDeal();
    st_NodeInfoDevice getNewDrawerInfo(DeviceTreeRootItemType itemType);
    QPair<st_NodeInfoDevice, st_NodeInfoDevice> getDeviceNodesByItemsIndex(const QList<int> &src,
                                                                          const QList<int> &dst) const;
    QPair<bool, StateModel::DeviceBaseInfo> getDeviceInfoByItemIndex(const QList<int> &path) const;
    QPair<bool, QPair<StateModel::DeviceBaseInfo, StateModel::DeviceBaseInfo>>
    getDeviceInfosByItemsIndex(const QList<int> &src, const QList<int> &dst) const;
    QPair<bool, StateModel::DeviceBaseInfo> getDeviceBaseInfoByDeviceNode(const st_NodeInfoDevice &node) const;

    int drawerCount() const { return m_lstDrawerControls.size(); }
    DrawerControl *drawerAt(int i) const { return m_lstDrawerControls.value(i); }
    QList<int> sourceIndex() const { return m_lstSourceIndex; }
    QList<int> destinationIndex() const { return m_lstDestinationIndex; }

    // The pause before asking for a refresh after grouping models that need one.
    static int refreshDelayMs();
    static void setRefreshDelayMs(int ms);

signals:
    void signal_OnCurrentItemClicked(QList<int>);
    void signal_OnEditBtnClicked(QList<int>);
    void signal_OnDeleteBtnClicked(QList<int>);
    void signal_OnRemoveBtnClicked(QList<int>);
    void signal_OnAddSecondItems(QList<int>, QList<int>, DeviceTreeRootItemType);
    void signal_OnAddCombineItem(const QString &rootItemName, const QList<int> &secondItem1,
                                 const QList<int> &secondItem2, DeviceTreeRootItemType itemType);
    void signal_OnGetNewRootName(DeviceTreeRootItemType itemType);
    void signal_OnRefreshDevice();
    void signal_OnCompleteDragDeal();
    void signal_OnDeleteItem(QList<int>);
    void signal_OnDeleteRootItem(int);
    void signal_OnDeleteSecondItem(int, int);
    void signal_OnAddRootItem(QString);

public slots:
    void slot_OnCurrentItemClicked(QList<int> lst);
    void slot_OnItemsIsDraged(QList<int> lstSrc, QList<int> lstDst);
    void slot_OnCompleteDraged();

private:
    void rebuildLayout();
    void removeSource(const QList<int> &path);
    void detach(DrawerControl *drawer);

    QFrame *m_pDrawerContainer = nullptr;
    QVBoxLayout *m_pDrawerLayout = nullptr;
    QHBoxLayout *m_pMainLayout = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QList<DrawerControl *> m_lstDrawerControls;
    bool m_bIsDrag = false;
    QList<int> m_lstSourceIndex;
    QList<int> m_lstDestinationIndex;
    QStringList m_lstNewRootName;
};

// Adds the root of a dragged drawer to another drawer as a child; a drawer that is not
// being dragged changes nothing. The tree list itself never uses it.
class ItemChangeControllor
{
public:
    virtual ~ItemChangeControllor() = default;
    bool changeDrawerControl(QFrame *frame, DrawerControl *dragged, DrawerControl *target);
};
