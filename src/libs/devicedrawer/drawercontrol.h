#pragma once

#include "devicedrawerdefine.h"

#include <clanguagetranslateframe.h>

#include <QPoint>
#include <QPointer>

class QDrag;
class QFrame;
class QVBoxLayout;
class RootItem;
class SecondItem;

// One device drawer: a root row (a device or a group) over a foldable list of members. It keeps the
// selection (row, node, path), forwards the button signals with the selected path and
// carries the drag of its rows. Removed only through releaseSelf(), since it may be
// the source of a drag that is still running.
class DrawerControl : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit DrawerControl(QWidget *parent = nullptr);
    ~DrawerControl() override;

    void initControls(DeviceTreeRootItemType type, int index);
    void setRootControlType(DeviceTreeRootItemType type);
    void updateRootData(st_NodeInfoDevice &node);
    st_NodeInfoDevice getRootInfo() const;
    void setRootUpperName(QString name);
    void setRootDownName(QString name);
    void setRootIsOnline(bool online);
    void setRootItemIsSelected(bool selected);

    void addSecond(QList<st_NodeInfoDevice> nodes);
    void addSecondItem(st_NodeInfoDevice node, int rootIndex, int childIndex);
    void deleteSecondItem(int childIndex);
    void updateSecondData(int childIndex, st_NodeInfoDevice &node);
    int getSecondInfo(int childIndex, st_NodeInfoDevice &out) const;
    QList<st_NodeInfoDevice> getSecondInfo() const { return m_lstChildNodes; }
    int secondItemCount() const { return m_lstSecondItems.size(); }
    SecondItem *secondItemAt(int i) const { return m_lstSecondItems.value(i); }
    RootItem *rootItem() const { return m_pRootItem; }

    void updateControlIndex(int index);
    int getIndex() const { return m_iIndex; }
    void setIsMultySelect(bool on) { m_bMultySelect = on; }
    void itemClickedChangeState(int childIndex);
    void setSecondItemSelected(int childIndex);
    bool getIsDragRoot() const { return m_bDragRoot; }
    bool getIsDargedItem() const { return m_bDargedItem; }
    bool getReceiveItem() const { return m_bReceiveItem; }
    QList<int> selectedPath() const { return m_lstSelPath; }
    void reTranslateUI() override;
    void releaseSelf();

    // Drag and drop.
    void setIsDrag(bool enable);
    bool isCanBeDragged() const;
    void performDrag();
    int getDragedInWhichSecondItem(QPoint globalPos) const;
    // What a drag of the current selection carries and shows.
    QString dragPayload() const;
    QString dragLabel() const;
    QPixmap dragPixmap() const;
    // The drop handling, with the payload and the drop position in drawer coordinates.
    void handleDrop(QObject *source, const QString &payload, QPoint pos);
    bool hasLiveDrag() const { return !m_pDrag.isNull(); }

signals:
    void signal_OnCurrentItemClicked(QList<int>);
    void signal_OnItemsIsDraged(QList<int>, QList<int>);
    void signal_OnCompleteDraged();
    void signal_OnEditBtnClicked(QList<int>);
    void signal_OnDeleteBtnClicked(QList<int>);
    void signal_OnRemoveBtnClicked(QList<int>);

private slots:
    void slot_OnRootItemClicked();
    void slot_OnSecondItemClicked();
    void slot_OnIsShowChildItems(bool bIsShow);
    void slot_OnEditBtnClicked();
    void slot_OnDeleteBtnClicked();
    void slot_OnRemoveBtnClicked();
    void slot_releaseDrag();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool acceptsSource(QObject *source) const;
    void connectRow(SecondItem *row);
    void rebuildChildLayout();

    RootItem *m_pRootItem = nullptr;
    QList<SecondItem *> m_lstSecondItems;
    bool m_bMultySelect = false;
    bool m_bDragRoot = true;
    bool m_bDargedItem = false;
    bool m_bReceiveItem = false;
    QPoint m_ptDragStart;
    st_NodeInfoDevice m_stSelNodeInfo;
    QList<st_NodeInfoDevice> m_lstChildNodes;
    int m_iIndex = -1;
    int m_iSelChild = -1;
    bool m_bDragEnabled = false;
    bool m_bShowChildren = false;
    QVBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pChildLayout = nullptr;
    QFrame *m_pChildContainer = nullptr;
    QList<int> m_lstSelPath;
    QPointer<QDrag> m_pDrag;
};
