/*
 * Converts between a window's place on the canvas and the whole-pixel place in a device's record,
 * and hangs windows on the item that should carry them. Nothing is cached: device rectangles are
 * read from the canvas items on each call, so results follow the current selection and layout.
 * Covering, origin and point lookups all build on those rectangles. Placing a window first
 * refreshes its device items from its model, then picks the host from them, and sets the position
 * last, in the host's coordinates.
 */
#include "windowplacement.h"

#include "graphicsscene.h"
#include "windowitem.h"
#include "windowitemmanager.h"
#include "windowmodel.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <stitchingwindow.h>

#include <cmath>

using StateModel::DeviceBaseInfo;

namespace {

QList<DeviceBaseInfo> selectedGroup()
{
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

} // namespace

QPoint WindowPlacement::rounded(QPointF p)
{
    // Floor of the value plus a half keeps halves going one way across zero: 2.5 gives 3 and -2.5
    // gives -2, where std::round would give -3.
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}

QGraphicsItem *WindowPlacement::deviceItemOf(const DeviceBaseInfo &device) const
{
    auto *canvas = dynamic_cast<GraphicsScene *>(m_windows.getScene());
    return canvas ? canvas->getDeviceItemByDeviceBase(device) : nullptr;
}

QMap<DeviceBaseInfo, QRectF> WindowPlacement::deviceRects() const
{
    QMap<DeviceBaseInfo, QRectF> rects;
    for (const DeviceBaseInfo &device : selectedGroup()) {
        auto *item = dynamic_cast<Programming::IGraphicsItem *>(deviceItemOf(device));
        // A selected device without an item on the canvas gets no entry, so callers can't expect
        // one rectangle per selected device.
        if (item)
            rects.insert(device, QRectF(item->scenePos(), QSizeF(item->getwidth(), item->getheight())));
    }
    return rects;
}

QList<DeviceBaseInfo> WindowPlacement::covered(const QRectF &rect) const
{
    QList<DeviceBaseInfo> devices;
    if (rect.width() <= 0 || rect.height() <= 0)
        return devices;
    const QMap<DeviceBaseInfo, QRectF> rects = deviceRects();
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        const QRectF overlap = it.value() & rect;
        if (overlap.width() > 0 && overlap.height() > 0)
            devices.append(it.key());
    }
    return devices;
}

QRectF WindowPlacement::canvasRect(const WindowItem *window)
{
    return QRectF(window->scenePos(), QSizeF(window->getwidth(), window->getheight()));
}

QPoint WindowPlacement::recordPlace(const DeviceBaseInfo &, QPointF canvas) const
{
    return rounded(canvas);
}

QPointF WindowPlacement::canvasPlace(const DeviceBaseInfo &, const StateModel::StitchingWindow &record) const
{
    return QPointF(record.getLocation());
}

QPointF WindowPlacement::originOf(const DeviceBaseInfo &device) const
{
    const QMap<DeviceBaseInfo, QRectF> rects = deviceRects();
    if (rects.contains(device))
        return rects.value(device).topLeft();
    return rects.isEmpty() ? QPointF() : rects.first().topLeft();
}

DeviceBaseInfo WindowPlacement::deviceAt(QPointF canvas) const
{
    const QMap<DeviceBaseInfo, QRectF> rects = deviceRects();
    // QRectF::contains counts the edges as inside, so a point on an edge shared by two devices
    // goes to the one first in key order.
    for (auto it = rects.cbegin(); it != rects.cend(); ++it)
        if (it.value().contains(canvas))
            return it.key();
    const QList<DeviceBaseInfo> group = selectedGroup();
    return group.isEmpty() ? DeviceBaseInfo() : group.first();
}

void WindowPlacement::follow(WindowItem *window) const
{
    // A window of another type than WINDOW_NORMAL has its devices taken from its main window's
    // model; with no model to ask, the device items stay as they were.
    WindowItem *owner = window->getWindowType() == WindowItem::WINDOW_NORMAL ? window : window->getMainWinItem();
    WindowModel *model = owner ? owner->windowModel() : nullptr;
    if (!model)
        return;
    QList<QGraphicsItem *> items;
    for (const DeviceBaseInfo &device : model->getDeviceBaseList())
        if (QGraphicsItem *item = deviceItemOf(device))
            items.append(item);
    window->setDeviceItemList(items);
}

bool WindowPlacement::windowsOnCanvas() const
{
    return m_windows.getSupportAnyPosWindow() || selectedGroup().size() > 1;
}

QGraphicsItem *WindowPlacement::hostOf(const WindowItem *window) const
{
    if (windowsOnCanvas())
        return nullptr;
    const QList<QGraphicsItem *> items = window->getDeviceItemList();
    return items.isEmpty() ? nullptr : items.first();
}

void WindowPlacement::put(WindowItem *window, QPointF canvas) const
{
    // Must come before hostOf, which picks the host from the device items set here.
    follow(window);
    QGraphicsItem *host = hostOf(window);
    if (window->parentItem() != host)
        window->setParentItem(host);
    if (!host && m_windows.getScene() && window->scene() != m_windows.getScene())
        m_windows.getScene()->addItem(window);
    // Reparenting keeps an item's local position, not its canvas place, so the position is set
    // after it. With an unscaled host at (1920, 0), canvas place (2000, 50) becomes (80, 50).
    window->setPos(host ? host->mapFromScene(canvas) : canvas);
}

void WindowPlacement::put(WindowItem *window) const
{
    put(window, window->scenePos());
}

void WindowPlacement::takeOff(WindowItem *window)
{
    // Read while the parent still counts; once the window has no parent, its own position is its
    // canvas place, which a later put reads back.
    const QPointF at = window->scenePos();
    if (window->parentItem())
        window->setParentItem(nullptr);
    if (window->scene())
        window->scene()->removeItem(window);
    window->setPos(at);
}

void WindowPlacement::moveTo(WindowItem *window, QPointF canvas) const
{
    QGraphicsItem *host = window->parentItem();
    window->setPos(host ? host->mapFromScene(canvas) : canvas);
}
