#pragma once

#include "stagedesk_global.h"

#include <inputinfo.h>

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRectF>

class QGraphicsItem;
class WindowItem;
class WindowItemManager;

namespace StateModel {
class StitchingWindow;
}

// Where a window lies, for every edit, rebuild and settling of a canvas.
//
// Each device of a canvas, each member of a spliced group too, numbers its screens as the
// canvas does: its screen structure starts where its device item stands. A device's window
// record therefore holds the window's place on the canvas. A window of one device whose
// windows stay on their screens hangs on that device's item; a window of a spliced group
// is an item of the canvas itself, as the child of one member's item would be drawn under
// the next member's item.
//
// This class turns a window into the place each device's record holds and back, and tells
// from a window's canvas rectangle which devices it covers. The numbering is asked per
// device, so a record can be put back for one device alone. Owned by its window item
// manager; GUI thread.
class STAGEDESK_EXPORT WindowPlacement
{
public:
    explicit WindowPlacement(const WindowItemManager &windows) : m_windows(windows) {}

    // The rectangles of the selected devices' items, as the canvas shows them now.
    QMap<StateModel::DeviceBaseInfo, QRectF> deviceRects() const;
    // The devices whose rectangle a canvas rectangle overlaps with a positive area (an
    // edge touched is none), in key order.
    QList<StateModel::DeviceBaseInfo> covered(const QRectF &rect) const;
    // The window's rectangle on the canvas.
    static QRectF canvasRect(const WindowItem *window);
    // The place a device's record holds for a window whose top left lies at `canvas`: whole
    // pixels, halves toward positive infinity.
    QPoint recordPlace(const StateModel::DeviceBaseInfo &device, QPointF canvas) const;
    // Where the canvas shows a window a device's record holds.
    QPointF canvasPlace(const StateModel::DeviceBaseInfo &device, const StateModel::StitchingWindow &record) const;
    // Where a device's screens start on the canvas; the first selected device's place for
    // one the canvas does not show.
    QPointF originOf(const StateModel::DeviceBaseInfo &device) const;
    // The selected device whose rectangle holds a canvas point, else the first one; an
    // invalid record without selection.
    StateModel::DeviceBaseInfo deviceAt(QPointF canvas) const;
    // Whether windows are items of the canvas itself rather than of their device's item.
    bool windowsOnCanvas() const;
    // The item a window hangs on: its device's item where windows stay on one device's
    // screens, else none (the canvas itself).
    QGraphicsItem *hostOf(const WindowItem *window) const;
    // Puts a window on the canvas at a canvas place, on its host. Its device items are
    // those of its model's devices, in their order.
    void put(WindowItem *window, QPointF canvas) const;
    // The same at the place it has (off the canvas: the place it had there).
    void put(WindowItem *window) const;
    // Takes a window off the canvas; it keeps its canvas place for a later put.
    static void takeOff(WindowItem *window);
    // Moves a window on the canvas to a canvas place.
    void moveTo(WindowItem *window, QPointF canvas) const;
    // Its device items follow its model's devices.
    void follow(WindowItem *window) const;

    static QPoint rounded(QPointF p);

private:
    QGraphicsItem *deviceItemOf(const StateModel::DeviceBaseInfo &device) const;

    const WindowItemManager &m_windows;
};
