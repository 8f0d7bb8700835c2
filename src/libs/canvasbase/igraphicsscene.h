#pragma once

#include "canvasbase_global.h"

#include <QGraphicsScene>
#include <QPointF>
#include <QRectF>

class QGraphicsRectItem;
class QGraphicsTextItem;
class QTextDocument;
class QGraphicsSceneDragDropEvent;

namespace Programming {

class IGraphicsItem;
class IItemManager;

// The abstract scene of every editing canvas. It holds the logical size (a rectangle
// centred on the origin), a status and a mode the concrete scene sets, and a flag
// raised while a transition effect plays; it drops every input event while the canvas
// may not be edited, turns a selection frame of at least 64 x 64 into a new window,
// decides which drags may be dropped and turns a drop into a window, turns Ctrl+V into
// a paste and aligns the selected items through the item manager. GUI thread only.
class CANVASBASE_EXPORT IGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // Item kinds of the item operations (the items' type() values).
    static constexpr int kDeviceKind = 65537;
    static constexpr int kOutputKind = 65538;
    static constexpr int kWindowKind = 65539;
    static constexpr int kOsdKind = 65540;
    // Asks the concrete scene for a pasted copy of the copied window.
    static constexpr int kPasteWindowKind = 65542;
    // A selection frame below this on either side opens nothing.
    static constexpr int kMinimumBand = 64;
    // The preset dialog's tiles, which the canvas refuses.
    static const char *const kPresetDragFormat;

    explicit IGraphicsScene(QObject *parent = nullptr);
    ~IGraphicsScene() override;

    virtual QGraphicsItem *addGraphicsItem(int type, QGraphicsItem *parent) = 0;
    virtual QGraphicsItem *addGraphicsItem(int type, QPointF pos, QSizeF size, QGraphicsItem *parent) = 0;
    virtual QGraphicsItem *addGraphicsItem(int type, QPointF pos, QRectF rect, QGraphicsItem *parent) = 0;
    virtual void delGraphicsItem(int type, Programming::IGraphicsItem *item) = 0;
    virtual signed char getSceneStatus();
    virtual void setSceneStatus(signed char status, bool refresh = false, bool force = false);
    virtual void enableItemByType(int type, bool interactive) = 0;
    virtual void showItemByType(int type, bool visible) = 0;
    virtual void initData() = 0;
    virtual void refreshData() = 0;
    virtual void refreshWindows() = 0;
    virtual void setCurMode(signed char mode);
    virtual signed char getCurMode();
    virtual bool isSupportAnyPosWindow() = 0;
    virtual bool isSupportPGMEdit() = 0;
    virtual bool isSupportSplittingPGMEdit() = 0;
    virtual int getWorkModel() = 0;
    virtual bool getIsSupportPGMEdit() = 0;
    virtual IItemManager *getItemManager(int kind) = 0;

    void setSize(int width, int height);
    int getSceneWidth() const { return m_width; }
    int getSceneHeight() const { return m_height; }
    void setSceneWidth(int const &width) { m_width = width; }
    void setSceneHeight(int const &height) { m_height = height; }
    void setIsEffecting(bool effecting) { m_effecting = effecting; }
    bool getIsEffecting() const { return m_effecting; }
    void setAcceptDrog(bool accept) { m_acceptDrops = accept; }
    bool getAcceptDrog() const { return m_acceptDrops; }

    QRectF getDragRect(QPointF const &a, QPointF const &b);
    IGraphicsItem *getDragOnDeviceItem(QGraphicsSceneDragDropEvent *event);
    void clearShapeRectItems();
    void alignItems(Qt::Alignment flags);

    bool isBandActive() const { return m_bandActive; }
    QRectF getBandRect() const { return m_bandRect; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool inputAllowed();
    void endBand();

    signed char m_status = 1;
    signed char m_mode = 0;
    bool m_acceptDrops = false;
    QPointF m_bandStart;
    QRectF m_bandRect;
    int m_pressedKind = 0;
    bool m_bandActive = false;
    QGraphicsRectItem *m_bandItem = nullptr;
    QGraphicsTextItem *m_startLabel = nullptr;
    QTextDocument *m_startDocument = nullptr;
    QGraphicsTextItem *m_sizeLabel = nullptr;
    QTextDocument *m_sizeDocument = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_effecting = false;
};

} // namespace Programming
