/*
 * Draws a device on the canvas and turns a left drag over it into a new window. Press, move and
 * release share the frame state: the press arms it and puts the frame items into the scene, each
 * move recomputes the rectangle through getDragRect, and the release takes the items out and asks
 * the scene for a window if the frame is large enough. Mouse events of a background layer reach
 * the same handlers through sceneEventFilter. itemChange keeps the separate layer host in step
 * with the device, and a count of live devices sets the priority the next one starts with.
 */
#include "ideviceitem.h"

#include "igraphicsscene.h"
#include "iitemmanager.h"
#include "iosditem.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace Programming {

namespace {
// Number of live device items: the constructor adds one and the destructor takes one off.
int g_deviceRanks = 0;

// Changes the count and the next priority together so they cannot drift apart. With two live
// devices the next one starts two steps above kDefaultPriority, which is rank 2.
void setDeviceCounter(int ranks)
{
    g_deviceRanks = ranks;
    IDeviceItem::m_staticDevicePriority = IDeviceItem::kDefaultPriority + ranks * IGraphicsItem::kPriorityStep;
}

// The tolerance is absolute and tiny, so this is nearly exact equality.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}
} // namespace

double IDeviceItem::m_staticDevicePriority = IDeviceItem::kDefaultPriority;

DeviceLayerHost::DeviceLayerHost(IDeviceItem *device)
    : m_device(device)
{
    setFlag(ItemHasNoContents, true);
    // The host declines buttons and hover itself; the layers hung on it keep their own settings.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setZValue(kZValue);
}

// The type is tested before the static cast. A null layer, a layer without a parent, or a parent
// that is no IGraphicsItem gives null.
IGraphicsItem *DeviceLayerHost::deviceOf(const QGraphicsItem *layer)
{
    QGraphicsItem *parent = layer ? layer->parentItem() : nullptr;
    if (parent && parent->type() == DeviceLayerHost::Type)
        return static_cast<DeviceLayerHost *>(parent)->device();
    return dynamic_cast<IGraphicsItem *>(parent);
}

DeviceLayerHost *IDeviceItem::layerHost()
{
    if (!m_layerHost) {
        m_layerHost = new DeviceLayerHost(this);
        // The host is a top-level item and does not follow the device by itself, so it starts from
        // the device's current state and itemChange carries later changes over.
        m_layerHost->setPos(scenePos());
        m_layerHost->setVisible(isVisible());
        if (scene())
            scene()->addItem(m_layerHost);
        // Without this flag Qt sends no ItemScenePositionHasChanged and the host would stay behind
        // when the device moves.
        setFlag(ItemSendsScenePositionChanges, true);
    }
    return m_layerHost;
}

IDeviceItem::IDeviceItem(IItemManager *manager, QGraphicsItem *parent)
    : IGraphicsItem(parent)
    , m_manager(manager)
{
    // The priority is taken before the count goes up, so the first device gets kDefaultPriority
    // itself.
    setPriority(m_staticDevicePriority);
    setDeviceCounter(g_deviceRanks + 1);
    const QString picture = m_manager ? m_manager->getDeviceImage() : QString();
    if (!picture.isEmpty())
        m_deviceImage.load(picture);
    // The frame and labels have no parent and enter a scene only during a drag, so the destructor
    // must delete them. The documents belong to this object and outlive the labels showing them.
    m_frameItem = new QGraphicsRectItem();
    m_startLabel = new QGraphicsTextItem();
    m_startDocument = new QTextDocument(this);
    m_sizeLabel = new QGraphicsTextItem();
    m_sizeDocument = new QTextDocument(this);
    m_sizeLabel->setDocument(m_sizeDocument);
    // As top-level items these compare directly with the layer host at 3.9, so the frame and its
    // labels show above the device's layers.
    m_frameItem->setZValue(6.1);
    m_startLabel->setZValue(6.2);
    m_sizeLabel->setZValue(6.3);
    setBItemPasteOpen(true);
}

IDeviceItem::~IDeviceItem()
{
    setDeviceCounter(g_deviceRanks - 1);
    // The layers on the host go with the device, as its children do.
    delete m_layerHost;
    // itemChange tests this pointer, so it must not be left dangling.
    m_layerHost = nullptr;
    // The frame items have no parent item: deleting them takes them out of any scene.
    delete m_frameItem;
    delete m_startLabel;
    delete m_sizeLabel;
}

// Reaches past the device on each side, which leaves room for the outer half of the pen. A 200 by
// 100 device with the margin of 30 gives (-30, -30, 260, 160).
QRectF IDeviceItem::boundingRect() const
{
    return QRectF(-m_margin, -m_margin, getwidth() + 2 * m_margin, getheight() + 2 * m_margin);
}

// The margin belongs to the shape too, so a press just outside the drawn rectangle still hits the
// device, and collision tests count it.
QPainterPath IDeviceItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void IDeviceItem::setDeviceStatus(signed char status)
{
    if (status == m_deviceStatus)
        return;
    m_deviceStatus = status;
    liftWhenMarked();
    update();
}

// Being lost outranks both the mark and the selection, so a lost device keeps its place. The lift
// passes notify as true, so a real change of order also reaches the model and the listeners.
void IDeviceItem::liftWhenMarked()
{
    if (m_deviceStatus == StatusLost)
        return;
    if (m_deviceStatus == StatusMarked || isSelected())
        setPriority(PRIORITY_TOP, true);
}

QVariant IDeviceItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedHasChanged && value.toBool())
        liftWhenMarked();
    if (m_layerHost) {
        switch (change) {
        case ItemScenePositionHasChanged: m_layerHost->setPos(value.toPointF()); break;
        case ItemVisibleHasChanged: m_layerHost->setVisible(value.toBool()); break;
        // The value is the new scene, or null when the device has left one. The host leaves its
        // old scene before joining the new one.
        case ItemSceneHasChanged: {
            auto *now = value.value<QGraphicsScene *>();
            if (m_layerHost->scene() && m_layerHost->scene() != now)
                m_layerHost->scene()->removeItem(m_layerHost);
            if (now && m_layerHost->scene() != now)
                now->addItem(m_layerHost);
            m_layerHost->setPos(scenePos());
            break;
        }
        default: break;
        }
    }
    return IGraphicsItem::itemChange(change, value);
}

// Undoes zooming out so the text keeps its size on screen: at a zoom of 0.25 the factor is 4, and
// a 36 point font is set to 144. Zooming in leaves 1. Inside a group the group's ratio replaces
// the view's.
double IDeviceItem::paintScale(QPainter *painter) const
{
    const double m11 = painter->worldTransform().m11();
    double k = (m11 < 1.0 && m11 > 0.0) ? 1.0 / m11 : 1.0;
    if (getIsItemInGroup())
        k = getScaledRatio();
    return k;
}

void IDeviceItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(QBrush(QColor(147, 146, 146), Qt::SolidPattern));
    QPen pen = painter->pen();
    const bool highlighted = m_deviceStatus != StatusLost && (m_deviceStatus == StatusMarked || isSelected());
    if (highlighted) {
        pen.setColor(QColor(66, 145, 240));
        pen.setWidth(5);
    } else {
        pen.setColor(QColor(56, 56, 56));
        pen.setWidth(2);
    }
    painter->setPen(pen);
    painter->drawRect(QRectF(0, 0, getwidth(), getheight()));
    drawDevName(painter, m_deviceStatus == StatusLost);
}

// The name band starts 16 units above the middle and is 48 high, both times k, and is cut at the
// device's lower edge. With k = 2 and a height of 100 it starts at 18, and its 96 units shrink to
// 82.
QRectF IDeviceItem::getDrawDevNameRect(double &k)
{
    const double w = getwidth();
    const double h = getheight();
    const int y = qRound(h / 2 - 16 * k);
    double width = qRound(w);
    double height = qRound(48 * k);
    // Rounding up could make the band wider than the device.
    if (width > w)
        width = w;
    if (y + height > h)
        height = h - y;
    return QRectF(0, y, width, height);
}

void IDeviceItem::drawDevName(QPainter *painter, bool lost)
{
    double k = paintScale(painter);
    const QRectF n = getDrawDevNameRect(k);
    const QString text = getText();
    QFont font(getTextFont());
    // QFont needs a point size above zero, hence the lower limit of 1 here and at each later size.
    const int s = qMax(1, static_cast<int>(36 * k));
    font.setPointSize(s);
    QFontMetrics metrics(font);
    QPen pen = painter->pen();

    if (!lost) {
        const int textWidth = metrics.horizontalAdvance(text);
        if (textWidth > 0 && n.width() < textWidth) {
            // Shrinks in proportion to the overflow: a 200 wide name in a 100 wide band goes from
            // 36 to 18 points.
            font.setPointSize(qMax(1, static_cast<int>(s * n.width() / textWidth)));
            metrics = QFontMetrics(font);
        }
        painter->setFont(font);
        pen.setColor(Qt::black);
        painter->setPen(pen);
        painter->drawText(QRectF(n.x(), n.y(), n.width(), metrics.height() + 2), Qt::AlignHCenter | Qt::AlignVCenter, text);
        return;
    }

    const double iw = m_deviceImage.width();
    const double ih = m_deviceImage.height();
    double g = k;
    bool shrunk = false;
    QRectF r;
    // Tests whether the space left of the centred name can take the picture. With a band of 200, a
    // name of 100, a picture 64 wide and k = 1, 50 - 72 is negative, so g becomes 200 / 244, about
    // 0.82, and the font drops from 36 to 29 points.
    if ((n.width() - metrics.horizontalAdvance(text)) * 0.5 - (iw + 8) * k < 0) {
        g = n.width() / (2 * iw + metrics.horizontalAdvance(text) + 16);
        font.setPointSize(qMax(1, static_cast<int>(s * g)));
        metrics = QFontMetrics(font);
        r = QRectF(n.x(), n.y(), n.width(), metrics.height() + 2);
        shrunk = true;
    } else {
        const int tw = metrics.horizontalAdvance(text);
        r = QRectF(n.x() + n.width() / 2 - tw / 2, n.y(), tw + 2, metrics.height() + 2);
    }
    painter->setFont(font);
    pen.setColor(Qt::black);
    painter->setPen(pen);
    painter->drawText(r, Qt::AlignCenter, text);

    const double w = getwidth();
    const int tw = metrics.horizontalAdvance(text);
    // The picture goes to the left of the name at half its width with a gap of 8. With w = 400, a
    // name of 100, a picture 64 wide and g = 1, the name starts at 150 and the picture spans 110
    // to 142.
    const QRectF target(static_cast<int>((w - tw) * 0.5 - (iw * 0.5 + 8) * g),
                        static_cast<int>(n.y() + metrics.height() + 4 * g - ih * 0.25 * g),
                        iw * 0.5 * g, ih * 0.5 * k);
    if (!m_deviceImage.isNull())
        painter->drawImage(target, m_deviceImage);

    const QString lose = lostText();
    if (shrunk) {
        r.moveTop(r.y() + r.height() + 8 * g);
        // Compares character counts, not pixels. A 20 character text under a 10 character name
        // fails 16 <= 10, so s = 36 gives 18; a shorter one gets 0.8 of s. The factor g is applied
        // afterwards.
        const double v = (0.8 * lose.length() <= text.length() || lose.isEmpty())
                             ? s * 0.8
                             : s * double(text.length()) / lose.length();
        font.setPointSize(qMax(1, static_cast<int>(g * static_cast<int>(v))));
    } else {
        r.moveTop(r.y() + r.height() + 8 * k);
        font.setPointSize(qMax(1, static_cast<int>(16 * k)));
    }
    const QFontMetrics loseMetrics(font);
    r.setHeight(loseMetrics.height() + 2);
    r.setWidth(tw + iw);
    painter->setFont(font);
    pen.setColor(QColor(239, 239, 239));
    painter->setPen(pen);
    painter->drawText(r, Qt::AlignCenter, lose);
}

QString IDeviceItem::lostText() const
{
    return m_manager ? m_manager->getDeviceLoseText() : QString();
}

// Works in scene coordinates. The anchor is the corner opposite the drag's start, taken from the
// frame as it stood before this call; if the start matches no corner, the anchor stays as it was.
QRectF IDeviceItem::getDragRect(QPointF const &start, QPointF const &current)
{
    const QRectF d = mapRectToScene(QRectF(0, 0, getwidth(), getheight()));
    const QRectF f = m_frameRect;
    if (samePoint(start, f.topLeft()))
        m_frameAnchor = f.bottomRight();
    else if (samePoint(start, f.topRight()))
        m_frameAnchor = f.bottomLeft();
    else if (samePoint(start, f.bottomLeft()))
        m_frameAnchor = f.topRight();
    else if (samePoint(start, f.bottomRight()))
        m_frameAnchor = f.topLeft();

    // Clips the frame to the device. On a 1920 by 1080 device at the origin, dragging from (100,
    // 100) to (50, 3000) gives left 50, top 100, width 50 and height 980. A drag wholly outside
    // can give a negative size, which the release refuses.
    const double left = qMax(d.left(), qMin(start.x(), current.x()));
    const double top = qMax(d.top(), qMin(start.y(), current.y()));
    const double width = qMin(d.left() + d.width(), qMax(start.x(), current.x())) - left;
    const double height = qMin(d.top() + d.height(), qMax(start.y(), current.y())) - top;
    m_frameRect = QRectF(left, top, width, height);
    return m_frameRect;
}

// Gives -1 without a scene or on a scene of another class, so the test for 1 in the mouse handlers
// fails there.
int IDeviceItem::sceneStatus() const
{
    auto *s = qobject_cast<IGraphicsScene *>(scene());
    return s ? s->getSceneStatus() : -1;
}

void IDeviceItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    IGraphicsItem::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || isSupportAnyPosition() || sceneStatus() != 1 || !scene())
        return;
    // The base handling may have ignored the press. Accepting it makes this item the mouse
    // grabber, so the moves and the release arrive here.
    event->accept();
    m_frameActive = true;
    // Only scene positions are used for the frame, because a press forwarded from a layer carries
    // item coordinates of that layer.
    const QPointF s = event->scenePos();
    m_frameStart = s;
    m_frameAnchor = s;
    // A background layer passes its press on twice: through the filter and by ignoring it.
    if (m_frameItem->scene() != scene()) {
        scene()->addItem(m_frameItem);
        scene()->addItem(m_startLabel);
        scene()->addItem(m_sizeLabel);
    }
    m_startDocument->setPlainText(tr("(%1,%2)").arg(qRound(s.x())).arg(qRound(s.y())));
    m_startLabel->setDocument(m_startDocument);
    m_frameItem->setRect(getDragRect(s, s));
    m_startLabel->setPos(s);
}

void IDeviceItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    IGraphicsItem::mouseMoveEvent(event);
    if (isSupportAnyPosition() || !m_frameActive || sceneStatus() != 1)
        return;
    const QPointF current = event->scenePos();
    if (current == QPointF(0, 0) && m_frameStart == QPointF(0, 0))
        return;
    m_frameItem->setRect(getDragRect(m_frameStart, current));
    // Must follow getDragRect, which may have moved the anchor.
    m_sizeLabel->setPos(m_frameAnchor);
    // Rounds outward to whole units: a frame from 10.2 to 20.1 is shown as 11 wide.
    const QRect aligned = m_frameRect.toAlignedRect();
    m_sizeDocument->setPlainText(tr("(%1,%2)").arg(aligned.width()).arg(aligned.height()));
}

void IDeviceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    IGraphicsItem::mouseReleaseEvent(event);
    if (isSupportAnyPosition())
        return;
    if (m_frameActive && sceneStatus() == 1) {
        // The items only leave the scene here and are kept for the next drag.
        if (QGraphicsScene *s = m_frameItem->scene()) {
            s->removeItem(m_frameItem);
            s->removeItem(m_startLabel);
            s->removeItem(m_sizeLabel);
        }
        m_startDocument->clear();
        m_sizeDocument->clear();
        const QRectF f = m_frameRect;
        // The limits are inclusive: 60 by 64 opens a window, 59.9 by 64 does not. The position
        // passed on is in scene coordinates.
        if (f.width() > 0 && f.height() > 0 && f.width() >= kMinimumFrameWidth && f.height() >= kMinimumFrameHeight) {
            if (auto *s = qobject_cast<IGraphicsScene *>(scene()))
                s->addGraphicsItem(IGraphicsScene::kWindowKind, f.topLeft(), f.size(), nullptr);
        }
    }
    // Clearing the state makes a second delivery of the same release do nothing, and keeps the
    // next press from matching a corner of the old frame.
    m_frameActive = false;
    m_frameStart = QPointF(0, 0);
    m_frameRect = QRectF(0, 0, 0, 0);
}

// Feeds mouse events of a background layer to the device's own handlers. The result is false on
// each path, so the layer still receives the event.
bool IDeviceItem::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    if (isSupportAnyPosition() || !watched || watched->type() != IOSDItem::Type)
        return false;
    auto *osd = static_cast<IOSDItem *>(watched);
    if (osd->getOsdType() != OSD_TYPE_BKG)
        return false;
    // The cast comes before the type is known, so the pointer may be used only in the three mouse
    // cases.
    auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove: mouseMoveEvent(mouse); break;
    case QEvent::GraphicsSceneMouseRelease: mouseReleaseEvent(mouse); break;
    case QEvent::GraphicsSceneMousePress: mousePressEvent(mouse); break;
    default: break;
    }
    return false;
}

// Removes the output children through the scene. Other children stay and are logged; without a
// scene the outputs stay too.
void IDeviceItem::clearOutputItem()
{
    prepareGeometryChange();
    auto *s = m_manager ? m_manager->getScene() : nullptr;
    // A copy of the list, so deleting a child does not disturb the loop.
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == IGraphicsScene::kOutputKind) {
            if (s)
                s->delGraphicsItem(IGraphicsScene::kOutputKind, static_cast<IGraphicsItem *>(child));
        } else {
            qDebug() << "IDeviceItem::clearOutputItem item type" << child->type();
        }
    }
    update();
}

} // namespace Programming
