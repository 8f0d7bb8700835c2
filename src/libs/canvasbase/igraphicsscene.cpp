/*
 * Turns mouse, key and drag events on a canvas into item operations, which the concrete scene
 * carries out in its addGraphicsItem overloads. A left press starts a selection frame, moves
 * stretch it, and the release takes it down and requests a window if it is large enough;
 * m_pressedKind suppresses the frame for a gesture that began on a window. Mouse, key and context
 * menu handlers first ask inputAllowed, whereas the drag handlers go by m_acceptDrops. Whether
 * windows may lie anywhere or only on a device is asked of the concrete scene and decides both
 * framing and dropping.
 */
#include "igraphicsscene.h"

#include "igraphicsitem.h"
#include "iitemmanager.h"
#include "iosditem.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace Programming {

namespace {
// How far a drop may reach into the scene before it is pulled back to leave room for a
// window of this size.
constexpr double kDropReachX = 800;
constexpr double kDropReachY = 600;
// A drop nearer than this to the right or bottom edge is moved back to exactly this distance.
constexpr double kDropRoom = 64;

// Tells whether a press on the item belongs to a window and so must not start a frame. An OSD item
// is decided by its own type alone, even when its parent is a window; other items count if their
// direct parent is one.
bool isWindowLike(QGraphicsItem *item)
{
    if (!item)
        return false;
    if (item->type() == IGraphicsScene::kWindowKind)
        return true;
    if (item->type() == IGraphicsScene::kOsdKind)
        return static_cast<IOSDItem *>(item)->getOsdType() != OSD_TYPE_BKG;
    return item->parentItem() && item->parentItem()->type() == IGraphicsScene::kWindowKind;
}
} // namespace

const char *const IGraphicsScene::kPresetDragFormat = "preset/copy_preset_drag";

IGraphicsScene::IGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
    // The frame and its labels start outside the scene: a press adds them and endBand removes
    // them. The documents are children of the scene object, so they outlive the labels, which the
    // destructor deletes.
    m_bandItem = new QGraphicsRectItem();
    m_startLabel = new QGraphicsTextItem();
    m_startDocument = new QTextDocument(this);
    m_sizeLabel = new QGraphicsTextItem();
    m_sizeDocument = new QTextDocument(this);
    m_sizeLabel->setDocument(m_sizeDocument);
    m_bandItem->setZValue(6.1);
    m_startLabel->setZValue(6.2);
    m_sizeLabel->setZValue(6.3);
}

IGraphicsScene::~IGraphicsScene()
{
    // The helpers belong to the scene only while a frame is drawn.
    for (QGraphicsItem *helper : {static_cast<QGraphicsItem *>(m_bandItem), static_cast<QGraphicsItem *>(m_startLabel),
                                  static_cast<QGraphicsItem *>(m_sizeLabel)}) {
        if (helper->scene() == this)
            removeItem(helper);
        delete helper;
    }
}

signed char IGraphicsScene::getSceneStatus() { return m_status; }

void IGraphicsScene::setSceneStatus(signed char status, bool, bool) { m_status = status; }

void IGraphicsScene::setCurMode(signed char mode) { m_mode = mode; }

signed char IGraphicsScene::getCurMode() { return m_mode; }

void IGraphicsScene::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // The halves are integer divisions: 1920 x 1080 spans (-960,-540) to (960,540), while a width
    // of 1921 runs from -960 to 961.
    setSceneRect(-(width / 2), -(height / 2), width, height);
}

QRectF IGraphicsScene::getDragRect(QPointF const &a, QPointF const &b)
{
    // The result is also kept as the current frame: the move handler reads its size for the label
    // and the release handler turns it into a window.
    m_bandRect = QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(a.x() - b.x()), qAbs(a.y() - b.y()));
    return m_bandRect;
}

IGraphicsItem *IGraphicsScene::getDragOnDeviceItem(QGraphicsSceneDragDropEvent *event)
{
    // Walks down the whole stack, so a device covered by windows is still found; of several
    // devices the topmost wins.
    const QList<QGraphicsItem *> under = items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : under) {
        if (item->type() == kDeviceKind)
            return static_cast<IGraphicsItem *>(item);
    }
    return nullptr;
}

// Handlers that return on false skip the base class too, so the items do not see the event either.
bool IGraphicsScene::inputAllowed() { return getIsSupportPGMEdit() && !m_effecting; }

// Leaves m_bandRect as it is, because mouseReleaseEvent reads it after this call.
void IGraphicsScene::endBand()
{
    for (QGraphicsItem *helper : {static_cast<QGraphicsItem *>(m_bandItem), static_cast<QGraphicsItem *>(m_startLabel),
                                  static_cast<QGraphicsItem *>(m_sizeLabel)}) {
        if (helper->scene() == this)
            removeItem(helper);
    }
    m_startDocument->clear();
    m_sizeDocument->clear();
}

// Abandons a frame in progress without opening a window; a release that follows finds m_bandActive
// false and adds nothing.
void IGraphicsScene::clearShapeRectItems()
{
    if (isSupportAnyPosWindow()) {
        if (m_bandActive && getIsSupportPGMEdit() && m_pressedKind != kWindowKind)
            endBand();
        m_bandActive = false;
        m_bandStart = QPointF(0, 0);
        m_bandRect = QRectF(0, 0, 0, 0);
        m_pressedKind = 0;
    }
    update();
}

void IGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!inputAllowed())
        return;
    // Control-click never toggles the selection.
    event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
    if (event->button() != Qt::LeftButton) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    if (isSupportAnyPosWindow()) {
        const QList<QGraphicsItem *> under = items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder);
        // Only the topmost item counts: a window hidden under something else does not block the
        // frame.
        if (!under.isEmpty() && isWindowLike(under.first()))
            m_pressedKind = kWindowKind;
    }
    QGraphicsScene::mousePressEvent(event);
    // With status 0 the items have already received the press, but no frame starts.
    if (m_status == 0)
        return;
    if (isSupportAnyPosWindow() && getIsSupportPGMEdit() && m_pressedKind != kWindowKind) {
        m_bandActive = true;
        m_bandStart = event->scenePos();
        // endBand leaves the helpers without a scene, so the next frame has to add them again.
        if (m_bandItem->scene() != this) {
            addItem(m_bandItem);
            addItem(m_startLabel);
            addItem(m_sizeLabel);
        }
        m_startDocument->setPlainText(tr("(%1,%2)").arg(m_bandStart.x()).arg(m_bandStart.y()));
        m_startLabel->setDocument(m_startDocument);
        // The frame starts empty, so a click without a move fails the size test on release.
        m_bandRect = QRectF(m_bandStart, QSizeF(0, 0));
        m_bandItem->setRect(m_bandRect);
        m_startLabel->setPos(m_bandStart);
    }
    update();
}

void IGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!inputAllowed())
        return;
    QGraphicsScene::mouseMoveEvent(event);
    if (isSupportAnyPosWindow() && m_bandActive && getIsSupportPGMEdit() && m_pressedKind != kWindowKind) {
        // getDragRect must run before the size label is filled, since it updates the m_bandRect
        // read there.
        m_bandItem->setRect(getDragRect(m_bandStart, event->scenePos()));
        m_sizeLabel->setPos(event->scenePos());
        m_sizeDocument->setPlainText(tr("(%1,%2)").arg(m_bandRect.width()).arg(m_bandRect.height()));
    }
    update();
}

void IGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!inputAllowed())
        return;
    // Qt's items look at Control on release as well when they settle the selection, so it is
    // cleared here too.
    event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
    QGraphicsScene::mouseReleaseEvent(event);
    if (isSupportAnyPosWindow()) {
        if (m_bandActive && getIsSupportPGMEdit() && m_pressedKind != kWindowKind) {
            endBand();
            const QRectF band = m_bandRect;
            // A frame of exactly 64 x 64 opens a window; 63 x 200 does not.
            if (band.width() > 0 && band.height() > 0 && band.width() >= kMinimumBand && band.height() >= kMinimumBand)
                addGraphicsItem(kWindowKind, band.topLeft(), band.size(), nullptr);
        }
        m_bandActive = false;
        m_bandStart = QPointF(0, 0);
        m_bandRect = QRectF(0, 0, 0, 0);
        m_pressedKind = 0;
    }
    update();
}

void IGraphicsScene::keyPressEvent(QKeyEvent *event)
{
    if (!inputAllowed())
        return;
    // The focus item gets the key before the paste is requested.
    QGraphicsScene::keyPressEvent(event);
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_V)
        addGraphicsItem(kPasteWindowKind, nullptr);
    update();
}

void IGraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (!inputAllowed())
        return;
    QGraphicsScene::contextMenuEvent(event);
    update();
}

void IGraphicsScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    if (m_acceptDrops && event->mimeData() && !event->mimeData()->hasFormat(kPresetDragFormat))
        event->accept();
    else
        event->ignore();
}

void IGraphicsScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // Without free placement the drag must be over a device, which is tested again on each move as
    // the pointer crosses the canvas.
    if (m_acceptDrops && event->mimeData() && !event->mimeData()->hasFormat(kPresetDragFormat)
        && (isSupportAnyPosWindow() || getDragOnDeviceItem(event))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void IGraphicsScene::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (m_acceptDrops && getDragOnDeviceItem(event))
        event->accept();
    else
        event->ignore();
}

void IGraphicsScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!m_acceptDrops) {
        event->ignore();
        return;
    }
    if (isSupportAnyPosWindow()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        const QRectF r = sceneRect();
        const QPointF p = event->scenePos();
        // The scene rectangle is centred on the origin: pull back from its right and
        // bottom edges, not from its width and height.
        double x = p.x();
        double y = p.y();
        // With the right edge at 960, a drop at x = 930 leaves 30 and moves to 896; a drop at 500
        // leaves 460 and stays.
        if (r.right() < p.x() + kDropReachX && r.right() - p.x() < kDropRoom)
            x = r.right() - kDropRoom;
        if (r.bottom() < p.y() + kDropReachY && r.bottom() - p.y() < kDropRoom)
            y = r.bottom() - kDropRoom;
        // Passes the scene rectangle, not a window size: this is the QRectF overload, while a
        // drawn frame uses the QSizeF one.
        addGraphicsItem(kWindowKind, QPointF(x, y), r, nullptr);
        return;
    }
    IGraphicsItem *device = getDragOnDeviceItem(event);
    if (!device) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const double w = device->getwidth();
    const double h = device->getheight();
    const int bw = static_cast<int>(qMin(w, kDropReachX));
    const int bh = static_cast<int>(qMin(h, kDropReachY));
    // From here the edge test runs in the device's own coordinates, where its rectangle starts at
    // (0,0).
    const QPointF l = device->mapFromScene(event->scenePos());
    double x = l.x();
    double y = l.y();
    // On a device 1920 wide, a drop at local x = 1900 leaves 20 and moves to 1856.
    if (w < l.x() + bw && w - l.x() < kDropRoom)
        x = w - kDropRoom;
    if (h < l.y() + bh && h - l.y() < kDropRoom)
        y = h - kDropRoom;
    // The window opens where it was dropped: in canvas coordinates, within the device's
    // own rectangle, wherever the device lies in its group.
    addGraphicsItem(kWindowKind, device->mapToScene(QPointF(x, y)), device->mapRectToScene(QRectF(0, 0, w, h)),
                    nullptr);
}

void IGraphicsScene::alignItems(Qt::Alignment flags)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    QGraphicsItem *reference = focusItem();
    // The manager is looked up by the scene's status, not by an item kind.
    IItemManager *manager = getItemManager(m_status);
    if (!manager || selected.isEmpty())
        return;
    // Without a focus item the first selected one is the reference; Qt returns the selection in no
    // particular order.
    if (!reference)
        reference = selected.first();
    manager->alignSelectedItem(selected, reference, flags);
}

} // namespace Programming
