#pragma once

#include "signaldrawerdefine.h"
#include "internal/drawershared.h"

#include <clanguagetranslateframe.h>

#include <QPoint>
#include <QPointer>

class QDrag;
class QFrame;
class QVBoxLayout;
class RootItem;
class SecondItem;

// Compiled once, in drawercontrol.cpp, where the row classes are complete.
extern template class DrawerShared::DrawerRows<st_NodeInfoSignal, em_SignalDrawerControlType, RootItem, SecondItem>;

// One signal drawer: a root row over a foldable list of input rows. It keeps the
// selection (row, node, path), forwards the button signals with the selected path and
// carries the drag of its rows. Removed only through releaseSelf(), since it may be
// the source of a drag that is still running.
class DrawerControl : public CLanguageTranslateFrame,
                      public DrawerShared::DrawerRows<st_NodeInfoSignal, em_SignalDrawerControlType, RootItem, SecondItem>
{
    Q_OBJECT
public:
    explicit DrawerControl(QWidget *parent = nullptr);
    ~DrawerControl() override;

    void initControls(em_SignalDrawerControlType type, int index);
    void setIsShowChildItem(bool show);

    void addSecond(QList<st_NodeInfoSignal> nodes);
    void addSecondItem(st_NodeInfoSignal node, int rootIndex, int childIndex);
    void updateSecondData(int childIndex, st_NodeInfoSignal &node);

    void setSecondItemSelected(int childIndex);
    void reTranslateUI() override;
    void releaseSelf();

    // Drag and drop.
    void setIsDrag(bool enable);
    bool isCanBeDragged() const;
    void performDrag();
    QPixmap dragPixmap() const;
    // The drop handling, with the payload and the drop position in drawer coordinates.
    void handleDrop(QObject *source, const QString &payload, QPoint pos);

signals:
    void signal_OnCurrentItemClicked(QList<int>);
    void signal_OnItemsIsDraged(QList<int>, QList<int>);
    void signal_OnCompleteDraged();
    void signal_OnEditBtnClicked(QList<int>);
    void signal_OnDeleteBtnClicked(QList<int>);
    void signal_OnCaptureBtnClicked(QList<int>);

private slots:
    void slot_OnRootItemClicked();
    void slot_OnSecondItemClicked();
    void slot_OnIsShowChildItems(bool bIsShow);
    void slot_OnEditBtnClicked();
    void slot_OnDeleteBtnClicked();
    void slot_OnSecondItemCaptureBtnClicked();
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
    void setRowTip(SecondItem *row, const st_NodeInfoSignal &node, bool onUpdate);
};
