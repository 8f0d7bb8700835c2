/*
 * Declares the library's facade, which keeps its state behind a private pointer and repeats the
 * frame's signals, so users connect to this class alone. Call initControls before filling the
 * tree.
 */
#pragma once

// The signal tree list: one scrolling list of drawers inside the parent widget.
#include "signaldrawerdefine.h"

#include <clanguagetranslateframe.h>

#include <QMap>
#include <QPair>

class TreeListFrame;
class SignalDrawerPrivate;

class SIGNALDRAWER_EXPORT SignalDrawer : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit SignalDrawer(QWidget *parent = nullptr);
    ~SignalDrawer() override;

    void initControls();
    void setIsDrag(bool drag);
    // Keys become the roots and each value list holds that root's children. Nodes with the same
    // key text count as one key in the map.
    void updateTreeList(QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map);
    void clearTree();
    void addRootItem(st_NodeInfoSignal &node);
    void addRootItem(st_NodeInfoSignal &node, QList<st_NodeInfoSignal> children);
    void addChildItem(QList<int> path, QList<st_NodeInfoSignal> children);
    void deleteRootItem(int index);
    // Takes {root, child} for a child or {root} for a whole drawer.
    void deleteChildeItem(QList<int> path);
    void modifyItemData(QList<int> path, st_NodeInfoSignal &node);
    // The bool tells whether the node is valid to use.
    QPair<bool, st_NodeInfoSignal> getItemSignalNode(const QList<int> &path);
    TreeListFrame *getSignalDrawerFrame();
    // The frame as a widget, for callers outside the library.
    QWidget *signalDrawerFrameWidget();
    void setSignalDrawerFrameVisiable(bool visible);
    void setSignalRootName(QString name);
    void setIsShowChildItem(int root, bool show);
    void setCurSelItem(QList<int> path);
    void reTranslateUI() override;

signals:
    void signal_OnDeleteItem(QList<int>);
    void signal_OnDeleteRootItem(int);
    void signal_OnDeleteSecondItem(int, int);
    void signal_OnAddRootItem(QString);
    void signal_OnAddSecondItems(QList<int>, QList<int>);
    void signal_OnCurrentItemClicked(QList<int>);
    void signal_OnGetNewRootName();
    void signal_OnEditBtnClicked(QList<int>);
    void signal_OnDeleteBtnClicked(QList<int>);
    void signal_OnCaptureBtnClicked(QList<int>);

private:
    // Owned here and deleted in the destructor, after the frame it points to.
    SignalDrawerPrivate *d;
};
