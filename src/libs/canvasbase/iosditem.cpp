/*
 * Stacks on-screen-display layers and limits how far they can be dragged. A count of live layers
 * drives the shared next priority: the constructor takes the current value and raises the count,
 * the destructor lowers it. Logo and background get a fixed priority when their type is set, while
 * pictures and texts keep theirs until moved to the top or bottom. Mouse events on a background
 * are ignored; for other layers IGraphicsItem handles them first, and a move is then corrected.
 */
#include "iosditem.h"

#include "ideviceitem.h"
#include "igraphicsscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

namespace Programming {

namespace {
int g_osdRanks = 0;

// Recomputes the priority from the whole count instead of adding or subtracting a step, so
// rounding errors cannot pile up and a count of 0 gives exactly 4.0 again.
void setOsdCounter(int ranks)
{
    g_osdRanks = ranks;
    IOSDItem::m_staticTopOsdPriority = IOSDItem::kDefaultPriority + ranks * IGraphicsItem::kPriorityStep;
}

// Ranks of the layer moved just under the windows and of the background under it.
constexpr double kBottomPriority = 3.0;
} // namespace

double IOSDItem::m_staticTopOsdPriority = IOSDItem::kDefaultPriority;
double IOSDItem::m_staticBottomOsdPriority = kBottomPriority;

IOSDItem::IOSDItem(QGraphicsItem *parent)
    : IGraphicsItem(parent)
{
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setPriority(m_staticTopOsdPriority);
    setOsdCounter(g_osdRanks + 1);
}

IOSDItem::~IOSDItem() { setOsdCounter(g_osdRanks - 1); }

double IOSDItem::getBottomPriority() { return m_staticBottomOsdPriority; }

double IOSDItem::getTopPriority() { return kLogoPriority; }

// The margin grows all four sides: a 100 by 50 layer gets a rectangle starting at -20, -20 that is
// 140 wide and 90 high. shape() uses the same area for hit tests.
QRectF IOSDItem::boundingRect() const
{
    return QRectF(-m_margin, -m_margin, getwidth() + 2 * m_margin, getheight() + 2 * m_margin);
}

QPainterPath IOSDItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void IOSDItem::applyFixedPriority()
{
    if (m_osdType == OSD_TYPE_LOGO) {
        setPriority(kLogoPriority);
        setPriorityNum(0);
    } else if (m_osdType == OSD_TYPE_BKG) {
        setPriority(m_staticBottomOsdPriority - getPriortyStep());
        setPriorityNum(0);
    }
}

void IOSDItem::setOsdType(OSD_TYPE type)
{
    m_osdType = type;
    applyFixedPriority();
    if (type == OSD_TYPE_BKG)
        disableItem(false);
}

void IOSDItem::updateItemPriority() { applyFixedPriority(); }

void IOSDItem::updateItemProperty()
{
    if (m_osdType == OSD_TYPE_BKG)
        disableItem(false);
}

bool IOSDItem::setPriorityTop()
{
    // One step above the newest layer of the band; the counter itself stays. A layer
    // already there is set again, so the device is told once more.
    setPriority(m_staticTopOsdPriority);
    setPriorityNum(1);
    return true;
}

bool IOSDItem::setPriorityBottom()
{
    // A layer numbered 0 at 3.0 plus one step or lower counts as being at the bottom already,
    // which also leaves a background where it is.
    if (getPriorityNum() == 0 && getPriority() <= m_staticBottomOsdPriority + getPriortyStep())
        return false;
    setPriority(m_staticBottomOsdPriority);
    setPriorityNum(0);
    return true;
}

void IOSDItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_osdType == OSD_TYPE_BKG) {
        event->ignore();
        return;
    }
    IGraphicsItem::mousePressEvent(event);
}

void IOSDItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_osdType == OSD_TYPE_BKG) {
        event->ignore();
        return;
    }
    IGraphicsItem::mouseReleaseEvent(event);
}

void IOSDItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_osdType == OSD_TYPE_BKG) {
        event->ignore();
        return;
    }
    IGraphicsItem::mouseMoveEvent(event);
    auto *s = qobject_cast<IGraphicsScene *>(scene());
    if (s && s->isSupportAnyPosWindow()) {
        const QRectF r = s->sceneRect();
        if (x() + getwidth() > r.left() + r.width())
            setX(r.left() + r.width() - getwidth());
        if (y() + getheight() > r.top() + r.height())
            setY(r.top() + r.height() - getheight());
    } else {
        // Left and top limits come first, so the right and bottom ones win for a layer larger than
        // its device: 120 wide in 100 ends at x = -20.
        if (x() < 0)
            setX(0);
        if (y() < 0)
            setY(0);
        if (auto *parent = DeviceLayerHost::deviceOf(this)) {
            if (x() + getwidth() > parent->getwidth())
                setX(parent->getwidth() - getwidth());
            if (y() + getheight() > parent->getheight())
                setY(parent->getheight() - getheight());
        }
    }
    // Runs after the limits so that the subclass works from the final position.
    updateValidReginPoly();
}

} // namespace Programming
