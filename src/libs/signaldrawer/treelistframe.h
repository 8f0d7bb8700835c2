#pragma once

#include "signaldrawerdefine.h"

#include <clanguagetranslateframe.h>

#include <QPair>

class DrawerControl;
class QFrame;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// Scrolling body of the signal tree: drawer k always has index k. Clicks in one
// drawer do not deselect the others.
class TreeListFrame : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit TreeListFrame(QWidget *parent = nullptr);
    ~TreeListFrame() override;

    void initControls();
    void addItem(st_NodeInfoSignal node, QList<st_NodeInfoSignal> children, int index);
    void addRootItem(st_NodeInfoSignal &node);
    void addRootItem(st_NodeInfoSignal &node, QList<st_NodeInfoSignal> children);
    void addSecondItem(int root, QList<st_NodeInfoSignal> children);
    void deleteItem(int root);
    void deleteSecondItem(int root, int child);
    void clearItems();
    void modifyItemData(QList<int> path, st_NodeInfoSignal &node);
    void getItemInfo(QList<int> path, st_NodeInfoSignal &out) const;
    // Found when the path has one or two entries and names an existing drawer and,
    // for two entries, an existing row of it.
    QPair<bool, st_NodeInfoSignal> getItemSignalNode(const QList<int> &path) const;
    void setIsDrag(bool drag);
    void setNewRootName(QString name) { m_lstNewRootName = QStringList{name}; }
    void setCurSelItem(QList<int> path);
    void setIsShowChildItem(int root, bool show);
    st_NodeInfoSignal getNewDrawerInfo();
    QStringList getNewDrawerItemName() const;
    void updateControlOrder();
    void reTranslateUI() override;
    void completeDragedDeal();

    int drawerCount() const { return m_lstDrawerControls.size(); }
    DrawerControl *drawerAt(int i) const { return m_lstDrawerControls.value(i); }

signals:
    void signal_OnCurrentItemClicked(QList<int>);
    void signal_OnEditBtnClicked(QList<int>);
    void signal_OnDeleteBtnClicked(QList<int>);
    void signal_OnCaptureBtnClicked(QList<int>);
    void signal_OnGetNewRootName();
    void signal_OnAddRootItem(QString);
    void signal_OnAddSecondItems(QList<int>, QList<int>);
    void signal_OnDeleteItem(QList<int>);
    void signal_OnDeleteRootItem(int);
    void signal_OnDeleteSecondItem(int, int);

public slots:
    void slot_OnItemsIsDraged(QList<int> lstSrc, QList<int> lstDst);
    void slot_OnCompleteDraged();

private:
    void rebuildLayout();

    CLanguageTranslateFrame *m_pDrawerContainer = nullptr;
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
