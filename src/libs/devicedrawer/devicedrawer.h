#pragma once

// The device tree list: one scrolling list of device and group drawers placed in the
// parent widget's layout.
#include "devicedrawerdefine.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>

class QWidget;
class TreeListFrame;
class DeviceDrawerPrivate;

class DEVICEDRAWER_EXPORT DeviceDrawer : public QObject
{
    Q_OBJECT
public:
    explicit DeviceDrawer(QWidget *parent = nullptr);
    ~DeviceDrawer() override;

    void initControls();
    void setIsDrag(bool drag);
    void updateTreeList(QMap<st_NodeInfoDevice, QList<st_NodeInfoDevice>> map);
    void updateTreeList(QList<QPair<st_NodeInfoDevice, QList<st_NodeInfoDevice>>> &list);
    void updateTreeListInfo(QList<st_NodeInfoDevice> roots, QList<QList<st_NodeInfoDevice>> children);
    void modifyItemData(QList<int> path, st_NodeInfoDevice &node);
    void clearTree();
    void addRootItem(st_NodeInfoDevice &node);
    void addRootItem(st_NodeInfoDevice &node, QList<st_NodeInfoDevice> children);
    void addChildItem(QList<int> path, QList<st_NodeInfoDevice> children);
    void deleteRootItem(int index);
    void deleteChildeItem(QList<int> path);
    QPair<bool, st_NodeInfoDevice> getItemDeviceNode(const QList<int> &path);
    TreeListFrame *getDeviceDrawerFrame();
    // The frame as a widget, for callers outside the library.
    QWidget *deviceDrawerFrameWidget();
    void setDeviceDrawerFrameVisiable(bool visible);
    void setDeviceRootName(QString name);
    void setCurSelItem(QList<int> path);
    void reTranslateUI();
    // The pause before a refresh is asked after grouping models that need one.
    static void setRefreshDelayMs(int ms);

signals:
    void signal_OnDeleteItem(QList<int>);
    void signal_OnDeleteRootItem(int);
    void signal_OnDeleteSecondItem(int, int);
    void signal_OnAddRootItem(QString);
    void signal_OnAddSecondItems(QList<int>, QList<int>, DeviceTreeRootItemType);
    void signal_OnCurrentItemClicked(QList<int>);
    void signal_OnGetNewRootName(DeviceTreeRootItemType itemType);
    void signal_OnEditBtnClicked(QList<int>);
    void signal_OnDeleteBtnClicked(QList<int>);
    void signal_OnRemoveBtnClicked(QList<int>);
    void signal_OnCompleteDragDeal();
    void signal_OnAddCombineItem(const QString &rootItemName, const QList<int> &secondItem1,
                                 const QList<int> &secondItem2, DeviceTreeRootItemType itemType);
    void signal_refreshDeviceData();

private:
    DeviceDrawerPrivate *d;
};
