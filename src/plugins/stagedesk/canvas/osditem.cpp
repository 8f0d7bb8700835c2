/*
 * Draws one OSD layer on the canvas and turns mouse, keyboard and menu input into changes of that
 * layer. The property accessors go to the layer's model and fall back to a member or a fixed value
 * while there is none. Hovering decides what a press will do: it sets the edge bits and the close
 * flag, the press stores the pointer position, moves then drag or resize, and the release may ask
 * for closing. Painting feeds input too, since it works out the zoom that sizes the close square.
 * Requests that reach beyond the item leave as signals.
 */
#include "osditem.h"

#include "graphicsscene.h"
#include "osdmodel.h"
#include "windowitemmanager.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <iconfigure.h>
#include <ideviceitem.h>
#include <picturecutdll.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QtMath>

using StateModel::DeviceBaseInfo;

namespace {

// Looks a text up at run time in the one context the menu texts share. Callers wrap the literal in
// QT_TRANSLATE_NOOP with the same context, so that Qt's extraction tool finds it; a different
// context there would leave the text untranslated.
QString trWindow(const char *text)
{
    return QCoreApplication::translate("WindowWidgetTranslate", text);
}

// Fetched anew at each call, so a changed selection takes effect at the next paint, hover or menu.
// The list may be empty, and callers test for that before they take the first entry.
QList<DeviceBaseInfo> selectedDevices()
{
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

// Goes clockwise from the top left and repeats that corner at the end, which gives five points for
// one rectangle.
QPolygonF closedPolygon(const QRectF &r)
{
    QPolygonF p;
    p << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft() << r.topLeft();
    return p;
}

// The scene rectangle the arrow keys keep layers inside, read once.
QRectF &arrowLimit()
{
    // One rectangle serves all layers of the process. It starts null, which keyPressEvent takes as
    // not read yet.
    static QRectF limit;
    return limit;
}

} // namespace

// Without hover events neither the resize edges nor the close square would ever be detected, since
// both are worked out in the hover handlers.
OSDItem::OSDItem(QGraphicsItem *parent)
    : Programming::IOSDItem(parent)
{
    setAcceptHoverEvents(true);
}

OSDItem::~OSDItem()
{
    // Unselected while still whole: a selected item leaving the scene tells the scene's
    // listeners, which would otherwise meet this layer half destroyed.
    setSelected(false);
    // Deleting the dialog emits its destroyed signal, and the lambda connected in slot_osdCutout
    // then clears m_cutDialog, so this has to happen while the members still exist. If the dialog
    // went earlier together with its parent widget, the pointer is already null and the delete
    // does nothing.
    delete m_cutDialog;
    // An item owns its model.
    setModel(nullptr);
}

// Null when no model is set or when it is of another type, so each caller tests the result before
// use.
OSDModel *OSDItem::osdModel() const
{
    return dynamic_cast<OSDModel *>(getModel());
}

// Only the first selected device is asked, and its answer stands for the whole selection. Without
// a selection the old scheme applies.
bool OSDItem::supportsNewOsd() const
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return false;
    // The registry's rule, which the controllers follow too: a device without a
    // capability entry uses the new scheme.
    DeviceBaseInfo first = devices.first();
    return StateModel::DeviceBookModel::getInstance()->isThisDevIsSupportNewOSD(first);
}

// False as well for a layer that is in no scene or in a scene of another class, because the cast
// then gives null.
bool OSDItem::anyPosition() const
{
    auto *canvas = qobject_cast<GraphicsScene *>(scene());
    return canvas && canvas->isSupportAnyPosWindow();
}

// Keeps the full picture and shows a cut of it, so that a later cut can start from the whole
// again. A null picture only clears m_hasImage: m_shown keeps its old content, but paint no longer
// draws it and falls back to the plain fill and the title.
void OSDItem::setImage(QImage &img)
{
    m_original = img;
    m_bgIsImage = true;
    if (img.isNull()) {
        m_hasImage = false;
        return;
    }
    // The rectangle comes from the model when there is one. QImage::copy takes a null rectangle as
    // the whole picture and fills parts outside the picture with transparent pixels.
    m_shown = m_original.copy(getCutImageSize());
    m_hasImage = true;
}

// Leaves m_hasImage alone, so the cut becomes visible only once setImage has stored a real
// picture, and only while the cut switch is on.
void OSDItem::setCutImage(QImage img, QRect r)
{
    m_shown = img;
    if (OSDModel *m = osdModel())
        m->setCutRect(r);
}

void OSDItem::setCutImageSize(QRect r)
{
    if (OSDModel *m = osdModel())
        m->setCutRect(r);
}

// Stored in the model and in the member, so getCutImageStitch gives the same answer if the model
// is taken away later. The size of the layer stays; slot_selectShowArea is the caller that adapts
// it.
void OSDItem::setCutImageStitch(bool on)
{
    if (OSDModel *m = osdModel())
        m->setCutStitch(on);
    m_cutSwitch = on;
}

// Of this call and setImage the later one wins: it decides whether a background layer is painted
// as a picture or in one colour.
void OSDItem::setBgColor(const QColor &colour)
{
    m_bgColour = colour;
    m_bgIsImage = false;
}

int OSDItem::getOsdIndex() const
{
    OSDModel *m = osdModel();
    return m ? m->getOsdNo() : getItemId();
}

// Writes the number to the model and to the item id, because getOsdIndex reads the id when there
// is no model.
void OSDItem::setOsdIndex(int index)
{
    if (OSDModel *m = osdModel())
        m->setOsdNo(index);
    setItemId(index);
}

int OSDItem::getOsdTransparentValue() const
{
    OSDModel *m = osdModel();
    return m ? m->getTransparentValue() : 100;
}

// An equal value is not written again, and without a model the value is dropped. No repaint is
// asked for, as paint does not use this value; the same holds for the text speed and direction
// below.
void OSDItem::setOsdTransparentValue(int value)
{
    OSDModel *m = osdModel();
    if (m && m->getTransparentValue() != value)
        m->setTransparentValue(value);
}

int OSDItem::getOsdTextSpeedValue() const
{
    OSDModel *m = osdModel();
    return m ? m->getOsdTextSpeedValue() : 0;
}

void OSDItem::setOsdTextSpeedValue(int value)
{
    OSDModel *m = osdModel();
    if (m && m->getOsdTextSpeedValue() != value)
        m->setOsdTextSpeedValue(value);
}

int OSDItem::getOsdTextDirectionValue() const
{
    OSDModel *m = osdModel();
    return m ? m->getOsdTextDirectionValue() : 0;
}

void OSDItem::setOsdTextDirectionValue(int value)
{
    OSDModel *m = osdModel();
    if (m && m->getOsdTextDirectionValue() != value)
        m->setOsdTextDirectionValue(value);
}

// A zero-based index; getOsdTitle adds one to it. Without a model it is 0, the same as for the
// first picture.
int OSDItem::getImageId() const
{
    OSDModel *m = osdModel();
    return m ? m->getImageFileData()->imageIndex() : 0;
}

bool OSDItem::getCutImageStitch() const
{
    OSDModel *m = osdModel();
    return m ? m->getCutStitch() : m_cutSwitch;
}

// With neither model nor picture the answer is 100 x 200, so callers that size the layer from it
// get no empty rectangle.
QSize OSDItem::getImageSize() const
{
    if (OSDModel *m = osdModel())
        return m->getImageSize();
    return m_hasImage ? m_shown.size() : QSize(100, 200);
}

QRect OSDItem::getCutImageSize() const
{
    if (OSDModel *m = osdModel())
        return m->getCutRect();
    return m_hasImage ? QRect(0, 0, m_shown.width(), m_shown.height()) : QRect(0, 0, 100, 200);
}

QString OSDItem::getOsdText() const
{
    OSDModel *m = osdModel();
    return m ? m->getOsdText() : QString();
}

// Type 1 of the model marks text that is drawn from its string. This getOSDType belongs to the
// model and is a different value from the item's own getOsdType, which tells picture, text, logo
// and background apart.
bool OSDItem::getIsOSDText() const
{
    OSDModel *m = osdModel();
    return m && m->getOSDType() == 1;
}

QColor OSDItem::getBackgroundColor() const
{
    OSDModel *m = osdModel();
    return m ? m->getBackgroundColor() : QColor();
}

// Like the other look setters below, it repaints at once because paint reads the value straight
// from the model. Without a model the value is lost and the repaint shows no change.
void OSDItem::setBackgroundColor(QColor colour)
{
    if (OSDModel *m = osdModel())
        m->setBackgroundColor(colour);
    update();
}

QColor OSDItem::getTextColor() const
{
    OSDModel *m = osdModel();
    return m ? m->getTextColor() : QColor();
}

void OSDItem::setTextColor(QColor colour)
{
    if (OSDModel *m = osdModel())
        m->setTextColor(colour);
    update();
}

int OSDItem::getBackgroundOpacity() const
{
    OSDModel *m = osdModel();
    return m ? m->getBackgroundOpacity() : 100;
}

void OSDItem::setBackgroundOpacity(int value)
{
    if (OSDModel *m = osdModel())
        m->setBackgroundOpacity(value);
    update();
}

int OSDItem::getTextSize() const
{
    OSDModel *m = osdModel();
    return m ? m->getTextSize() : 100;
}

void OSDItem::setTextSize(int value)
{
    if (OSDModel *m = osdModel())
        m->setTextSize(value);
    update();
}

int OSDItem::getTextOpacity() const
{
    OSDModel *m = osdModel();
    return m ? m->getTextOpacity() : 50;
}

void OSDItem::setTextOpacity(int value)
{
    if (OSDModel *m = osdModel())
        m->setTextOpacity(value);
    update();
}

double OSDItem::getTextRowDiatance() const
{
    OSDModel *m = osdModel();
    return m ? m->getTextRowDistance() : 1.0;
}

void OSDItem::setTextRowDiatance(double value)
{
    if (OSDModel *m = osdModel())
        m->setTextRowDistance(value);
    update();
}

QFont OSDItem::getTextFont() const
{
    OSDModel *m = osdModel();
    return m ? m->getTextFont() : QFont();
}

void OSDItem::setTextFont(QFont font)
{
    if (OSDModel *m = osdModel())
        m->setTextFont(font);
    update();
}

bool OSDItem::getLocked() const
{
    OSDModel *m = osdModel();
    return m ? m->getLocked() : m_locked;
}

// The comparison comes before any write, since getLocked reads the very values written here. An
// unchanged state therefore emits nothing, which keeps a listener that calls back from looping.
void OSDItem::setLocked(bool locked)
{
    if (locked == getLocked())
        return;
    if (OSDModel *m = osdModel())
        m->setLocked(locked);
    m_locked = locked;
    emit signal_lockChanged(locked);
}

// Returns true while the model reports the layer as available, and also without a model. Read the
// result as "may be shown": paint skips the layer when the model's value is false.
bool OSDItem::getInvalid() const
{
    OSDModel *m = osdModel();
    return m ? m->getIsAvailable() : true;
}

bool OSDItem::getImageControlData() const
{
    OSDModel *m = osdModel();
    return m && m->getIsOsdImage();
}

QPair<QRect, QRect> OSDItem::getOSDItemRange()
{
    auto *canvas = qobject_cast<GraphicsScene *>(scene());
    if (!canvas)
        return {QRect(), QRect()};
    return canvas->getWindowItemManger()->getOSDItemRange(this);
}

double OSDItem::getTotalWidth() const
{
    auto *parent = Programming::DeviceLayerHost::deviceOf(this);
    return parent ? parent->getwidth() : 0;
}

double OSDItem::getTotalHeight() const
{
    auto *parent = Programming::DeviceLayerHost::deviceOf(this);
    return parent ? parent->getheight() : 0;
}

// Resizes nothing; it reports whether the layer still lies wholly on its device. With a device now
// 1280 x 720, a layer 400 wide at x = 1000 ends at 1400 and gives false. A layer without a device
// has nothing to leave and gives true.
bool OSDItem::updateSizeWithChangeOutputResolution()
{
    auto *parent = Programming::DeviceLayerHost::deviceOf(this);
    if (!parent)
        return true;
    if (!collidesWithItem(parent))
        return false;
    return QRectF(0, 0, parent->getwidth(), parent->getheight())
        .contains(QRectF(pos(), QSizeF(getwidth(), getheight())));
}

// Bits are 1 left, 2 top, 4 right and 8 bottom, each set within 10 units of that edge. For a size
// of 200 x 100 the point (195, 3) is 5 from the right and 3 from the top, so the result is 4 + 2 =
// 6. A side of 20 or less can set both opposite bits at once.
uchar OSDItem::getCursorPosition(QSize s, QPoint p)
{
    uchar bits = 0;
    if (qAbs(p.x()) <= 10)
        bits |= 1;
    if (qAbs(p.y()) <= 10)
        bits |= 2;
    if (qAbs(p.x() - s.width()) <= 10)
        bits |= 4;
    if (qAbs(p.y() - s.height()) <= 10)
        bits |= 8;
    return bits;
}

// The square in the top right corner, in item coordinates. Its side grows with the title zoom so
// that it keeps its size on screen, but never beyond the shorter side of the layer. A 200 x 100
// layer has a square of 20 at x = 180 with zoom 1; zoom 10 would ask for 200, so it gets 100 at x
// = 100. Painting, hovering and pressing all use this rectangle and so agree on the spot.
QRectF OSDItem::closeOsdRect() const
{
    const double least = qMin(getwidth(), getheight());
    double c = 20 * m_titleZoom;
    if (least - c <= 0)
        c = least;
    return QRectF(getwidth() - c, 0, c, c);
}

// Numbers shown to the user start at one: image index 2 of a logo reads LOGO3. Without a model the
// number is 1.
QString OSDItem::getOsdTitle() const
{
    OSDModel *m = osdModel();
    const int number = m ? m->getImageFileData()->imageIndex() + 1 : 1;
    switch (getOsdType()) {
    case Programming::OSD_TYPE_LOGO:
        return QStringLiteral("LOGO%1").arg(number);
    case Programming::OSD_TYPE_BKG:
        return QStringLiteral("BKG%1").arg(number);
    default:
        return QStringLiteral("OSD%1").arg(number);
    }
}

QString OSDItem::getUnlockedText() const
{
    return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Unlock Layer"));
}

QString OSDItem::getLockedText() const
{
    return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Lock Layer"));
}

QString OSDItem::getOsdRemoveActionText() const
{
    if (getOsdType() == Programming::OSD_TYPE_LOGO)
        return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "RemoveLOGO"));
    if (getOsdType() == Programming::OSD_TYPE_BKG)
        return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "RemoveBKG"));
    return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "RemoveOSD"));
}

QString OSDItem::getReadBackText() const
{
    if (getOsdType() == Programming::OSD_TYPE_LOGO)
        return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "ReadBackLogoInfo"));
    if (getOsdType() == Programming::OSD_TYPE_BKG)
        return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "ReadBackBkgInfo"));
    return trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "ReadBackOSDInfo"));
}

// The entries depend on the state at the time of the call, so build a new menu for each opening. A
// locked layer offers nothing but unlocking. Reading back is offered only while there is no
// picture and the layer counts as a picture layer, that is, after setImage was given a null one or
// setBkgIsImage(true) was called.
QMenu *OSDItem::buildContextMenu()
{
    const int type = getOsdType();
    const bool pictureOrText = type == Programming::OSD_TYPE_PICTURE || type == Programming::OSD_TYPE_TEXT;
    const QList<DeviceBaseInfo> devices = selectedDevices();
    // This test also protects devices.first() further down, which needs a non-empty list.
    if (pictureOrText && devices.isEmpty())
        return nullptr;
    auto *menu = new QMenu;
    menu->setProperty("isLumeo", true);
    menu->setProperty("isOSDMenu", true);
    // Opened before a window write, its choice waits while the write is awaited.
    menu->setProperty(IConfigure::WaitsForWindowWrites, true);
    if (getLocked()) {
        connect(menu->addAction(getUnlockedText()), &QAction::triggered, this, &OSDItem::slot_lockedItem);
        return menu;
    }
    if (pictureOrText) {
        auto *book = StateModel::DeviceBookModel::getInstance();
        OSDModel *m = osdModel();
        // Top and bottom are left out for a device that isDeviceWG41 accepts, and for a text layer
        // under the new scheme. A layer without a model still gets them.
        const bool order = !book->isDeviceWG41(devices.first()) &&
                           (!supportsNewOsd() || !m || m->getOSDType() != 1);
        if (order) {
            connect(menu->addAction(trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "top"))), &QAction::triggered,
                    this, &OSDItem::slot_setTop);
            connect(menu->addAction(trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "bottom"))),
                    &QAction::triggered, this, &OSDItem::slot_setBottom);
        }
    }
    connect(menu->addAction(getOsdRemoveActionText()), &QAction::triggered, this, &OSDItem::slot_removeAllImages);
    if (!m_hasImage && m_bgIsImage)
        connect(menu->addAction(getReadBackText()), &QAction::triggered, this, &OSDItem::slot_readBackOsdInfo);
    connect(menu->addAction(getLockedText()), &QAction::triggered, this, &OSDItem::slot_lockedItem);
    return menu;
}

void OSDItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *)
{
    QMenu *menu = buildContextMenu();
    if (!menu)
        return;
    // popup returns at once while the menu stays open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

void OSDItem::slot_setTop()
{
    setPriority(PRIORITY_TOP, true);
}

void OSDItem::slot_setBottom()
{
    setPriority(PRIORITY_BOTTOM, true);
}

// The signal carries the layer type and not this item, so the request concerns the type as a
// whole. The lock is tested again here because the slot is public and can be reached without the
// menu.
void OSDItem::slot_removeAllImages()
{
    if (!getLocked())
        emit signal_closeAllOsdItem(getOsdType());
}

void OSDItem::slot_readBackOsdInfo()
{
    // The centre starts the check again when the read-back ends.
    IConfigure::changeCheckDeviceThreadStat(false);
    emit signal_readBackOsdInfo(this);
}

// Switches to the opposite of the current state, so unlike setLocked it always emits. The new
// state is worked out once at the start, since getLocked would already give the new value after
// the model is written.
void OSDItem::slot_lockedItem()
{
    const bool locked = !getLocked();
    if (OSDModel *m = osdModel())
        m->setLocked(locked);
    m_locked = locked;
    emit signal_lockChanged(locked);
    update();
}

void OSDItem::slot_editText()
{
    qDebug() << "OSDItem::slot_editText";
}

// Creates the dialog on first use and keeps it for later calls. The destroyed connection resets
// the pointer if the dialog goes away by itself, and the next call then makes a new one.
void OSDItem::slot_osdCutout()
{
    if (!m_cutDialog) {
        auto *canvas = qobject_cast<GraphicsScene *>(scene());
        m_cutDialog = new PictureCutDLL(canvas ? canvas->getStageDeskrWidget() : nullptr);
        connect(m_cutDialog, &QObject::destroyed, this, [this] { m_cutDialog = nullptr; });
        connect(m_cutDialog, &PictureCutDLL::applyCutImage, this, &OSDItem::slot_applyCutImage);
        m_cutDialog->setWindowModality(Qt::ApplicationModal);
    }
    const QSize size = getImageSize();
    m_cutDialog->setCutApplyImage(size, m_original, false);
    // A cut as large as the picture counts as no cut yet, and a start frame of at most 100 x 100
    // is proposed in the corner. A 640 x 480 picture gets 100 x 100, an 80 x 60 one gets 80 x 60.
    // A real cut is shown again as it was left.
    const QRect current = getCutImageSize();
    if (current.width() == size.width() && current.height() == size.height())
        m_cutDialog->setCutImageSize(QRect(0, 0, qMin(size.width(), 100), qMin(size.height(), 100)));
    else
        m_cutDialog->setCutImageSize(current);
    m_cutDialog->show();
}

void OSDItem::slot_applyCutImage(QImage image)
{
    OSDModel *m = osdModel();
    // The rectangle goes into the model first, because getCutImageSize below reads it back from
    // there to size the layer.
    if (m_cutDialog && m)
        m->setCutRect(m_cutDialog->getCutImageSize());
    m_shown = image;
    // While the cut switch is off, the new cut is only remembered; the layer keeps its size and
    // goes on showing the whole picture.
    if (getCutImageStitch()) {
        const QRect cut = getCutImageSize();
        setWidth(cut.width());
        setHeight(cut.height());
        emit signal_itemRectfChanged(this);
        update();
    }
}

// Switches between the cut and the whole picture and gives the layer the matching size. With a 640
// x 480 picture cut to 100 x 100, turning it on makes the layer 100 x 100 and turning it off makes
// it 640 x 480 again.
void OSDItem::slot_selectShowArea()
{
    const bool on = !getCutImageStitch();
    setCutImageStitch(on);
    const QSize size = on ? getCutImageSize().size() : getImageSize();
    setWidth(size.width());
    setHeight(size.height());
    emit signal_itemRectfChanged(this);
}

// Leaves in m_region the part of the layer that none of the canvas's colliding rectangles covers.
// If such a rectangle covers the left 150 of a 200 x 100 layer, a strip 50 wide at x = 150
// remains. The region is empty when the canvas does not allow free placement.
void OSDItem::updateValidReginPoly()
{
    m_region.clear();
    auto *canvas = qobject_cast<GraphicsScene *>(scene());
    if (!canvas || !canvas->isSupportAnyPosWindow())
        return;
    m_region = closedPolygon(QRectF(0, 0, getwidth(), getheight()));
    // The canvas gives scene coordinates, while the region is drawn in item coordinates, hence the
    // mapping before the subtraction.
    for (const QRectF &r : canvas->getCollidingListWithDevice(this))
        m_region = m_region.subtracted(closedPolygon(mapRectFromScene(r)));
}

void OSDItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (getOsdType() == Programming::OSD_TYPE_BKG) {
        // A background layer stays where the device puts it, but a click on it makes it
        // the one selection, so the property panel shows it and edits reach it alone.
        if (event->button() == Qt::LeftButton && scene()) {
            // clearSelection comes before setSelected, or it would undo it. The flag must be set
            // as well, since Qt ignores setSelected on an item that is not selectable.
            setFlag(QGraphicsItem::ItemIsSelectable, true);
            scene()->clearSelection();
            setSelected(true);
        }
        // A press on its close square is the background's own: its release closes it.
        if (event->button() == Qt::LeftButton && m_closeHovered && !getLocked() && closeOsdRect().contains(event->pos())) {
            m_lastX = event->scenePos().x();
            m_lastY = event->scenePos().y();
            m_pressed = true;
            // Only the item that accepts the press receives the release from Qt, and the release
            // is what closes.
            event->accept();
            return;
        }
        // Where windows stay on their devices, the device under the background still
        // takes the press, to draw the frame of a new window.
        if (event->button() == Qt::LeftButton && scene() && anyPosition())
            event->accept();
        else
            event->ignore();
        return;
    }
    Programming::IOSDItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_lastX = event->scenePos().x();
        m_lastY = event->scenePos().y();
        m_pressed = true;
    }
}

// Closing needs a press that began on this layer and a pointer over the close square at the last
// hover. The pressed flag is cleared after the signal returns, so the item has to outlive the
// slots connected to it.
void OSDItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    Programming::IOSDItem::mouseReleaseEvent(event);
    if (m_closeHovered && m_pressed && !getLocked())
        emit signal_closeAllOsdItem(getOsdType());
    m_pressed = false;
}

// The edge bits come from the last hover: with none set the base class drags the layer, otherwise
// the drag resizes it.
void OSDItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (getLocked())
        return;
    setMouseMove(true);
    if (m_edges == 0)
        Programming::IOSDItem::mouseMoveEvent(event);
    else
        resizeWidget(m_edges, event->scenePos());
}

// Finds the edges under the pointer and picks the matching cursor. Only text layers under the new
// scheme can be resized by the edges; for others the bits are cleared, so a drag always moves
// them.
void OSDItem::changeCursor(QPoint p)
{
    if (selectedDevices().isEmpty())
        return;
    OSDModel *m = osdModel();
    if (!(supportsNewOsd() && m && m->getOSDType() == 1)) {
        m_edges = 0;
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int w = int(getwidth()), h = int(getheight());
    m_edges = 0;
    if (qAbs(p.x()) < 11)
        m_edges |= 1;
    if (qAbs(p.y()) < 11)
        m_edges |= 2;
    if (qAbs(p.x() - w) < 11)
        m_edges |= 4;
    if (qAbs(p.y() - h) < 11)
        m_edges |= 8;
    // Tests that both edges of a corner are set. Corners come before single edges, as a corner
    // also satisfies the single-edge tests below.
    const auto has = [this](uchar bits) { return (m_edges & bits) == bits; };
    if (getLocked())
        setCursor(Qt::ArrowCursor);
    else if (has(1 | 2) || has(4 | 8))
        setCursor(Qt::SizeFDiagCursor);
    else if (has(2 | 4) || has(1 | 8))
        setCursor(Qt::SizeBDiagCursor);
    else if (m_edges & (1 | 4))
        setCursor(Qt::SizeHorCursor);
    else if (m_edges & (2 | 8))
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::ArrowCursor);
}

// Moves the given edges by the distance the pointer went since the last step and keeps the
// opposite edges in place, within the limits of getOSDItemRange.
void OSDItem::resizeWidget(uchar edges, QPointF scenePos)
{
    if (edges == 0)
        return;
    const QPoint p = pos().toPoint();
    const double w = getwidth(), h = getheight();
    const QPoint mouse = scenePos.toPoint();
    const QPoint last = QPointF(m_lastX, m_lastY).toPoint();
    // Stored before the early return below, so that the next step measures from here and not from
    // the start of the drag.
    m_lastX = mouse.x();
    m_lastY = mouse.y();
    const int dx = mouse.x() - last.x(), dy = mouse.y() - last.y();
    if (!anyPosition()) {
        setPos(pos());
        setWidth(w);
        setHeight(h);
        return;
    }
    const QPair<QRect, QRect> range = getOSDItemRange();
    // The first rectangle holds the smallest position and size, the second the largest of both.
    const QRect a = range.first, b = range.second;
    double x = p.x(), y = p.y(), width = w, height = h;
    // The steps the left and top edges take; 0 while an edge stays.
    double ex = 0, ey = 0;
    if (edges & 1) {
        if (dx < 0) {
            ex = dx;
            if (p.x() + ex < a.x())
                ex = a.x() - p.x();
            // Growing to the left: at x = 100 and width 200, a step of -30 with the limit at 80
            // becomes -20, giving x = 80 and width 220. If the largest width is 210, x becomes 100
            // + 200 - 210 = 90. Either way the right edge stays at 300.
            width = qMin<double>(b.width(), w - ex);
            x = width < w - ex ? p.x() + w - b.width() : p.x() + ex;
        } else if (dx > 0) {
            // Shrinking from the left stops at the smallest width: with width 200, a smallest of
            // 180 and a step of 50, the step becomes 20, so x = 120 and the right edge again stays
            // at 300.
            ex = qMin<double>(dx, w - a.width());
            if (p.x() + ex > b.x())
                ex = b.x() - p.x();
            x = p.x() + ex;
            width = w - ex;
        }
    }
    if (edges & 4) {
        // When the left edge moves too, the right edge takes the same step.
        const double step = (edges & 1) ? ex : dx;
        width = qMin<double>(b.width(), qMax<double>(a.width(), width + step));
    }
    if (edges & 2) {
        if (dy < 0 && h < b.height()) {
            ey = dy;
            if (p.y() + ey < a.y())
                ey = a.y() - p.y();
            height = qMin<double>(b.height(), h - ey);
            y = height < h - ey ? p.y() + h - b.height() : p.y() + ey;
        } else if (dy > 0) {
            ey = qMin<double>(dy, h - a.height());
            if (p.y() + ey > b.y())
                ey = b.y() - p.y();
            y = p.y() + ey;
            height = h - ey;
        }
    }
    if (edges & 8) {
        const double step = (edges & 2) ? ey : dy;
        height = qMin<double>(b.height(), qMax<double>(a.height(), height + step));
    }
    setPos(x, y);
    setWidth(width);
    setHeight(height);
    qDebug() << "ps:" << pos();
    qDebug() << "cursorPosition:" << edges;
    if (scene())
        scene()->update();
}

void OSDItem::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = QPoint(-1, 0); break;
    case Qt::Key_Up: step = QPoint(0, -1); break;
    case Qt::Key_Right: step = QPoint(1, 0); break;
    case Qt::Key_Down: step = QPoint(0, 1); break;
    default: return;
    }
    // Comes after the switch, so a locked layer swallows the arrow keys in the same way as other
    // keys.
    if (getLocked())
        return;
    const double w = getwidth(), h = getheight();
    QPointF next;
    if (anyPosition()) {
        if (arrowLimit().isNull() && scene())
            arrowLimit() = scene()->sceneRect();
        const QRectF limit = arrowLimit();
        // With a limit from 0 to 1000 and a layer 200 wide at x = 800, the right key gives 801,
        // whose end passes 1000, and x goes back to 800.
        next = pos() + step;
        if (next.x() + w >= limit.x() + limit.width())
            next.setX(limit.x() + limit.width() - w);
        if (next.y() + h >= limit.y() + limit.height())
            next.setY(limit.y() + limit.height() - h);
    } else {
        const double pw = getTotalWidth(), ph = getTotalHeight();
        const double x = pos().x(), y = pos().y();
        // Positions here are relative to the device. On a device 1920 wide, a layer of 400 at x =
        // 1520 stays there on the right key, and a step to 0 or below ends at 0.
        next.setX(x + step.x() <= 0 ? 0 : x + step.x() + w >= pw ? pw - w : x + step.x());
        next.setY(y + step.y() <= 0 ? 0 : y + step.y() + h >= ph ? ph - h : y + step.y());
    }
    setPos(next);
    emit signal_itemRectfChanged(this);
    update();
}

void OSDItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (!getLocked())
        changeCursor(event->pos().toPoint());
    Programming::IOSDItem::hoverEnterEvent(event);
}

void OSDItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // Cleared on each move, so the tooltip appears only while the pointer is over the close square
    // of an unlocked layer.
    setToolTip(QString());
    Programming::IOSDItem::hoverMoveEvent(event);
    changeCursor(event->pos().toPoint());
    if (closeOsdRect().contains(event->pos())) {
        m_closeHovered = !getLocked();
        if (m_closeHovered)
            setToolTip(trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Close")));
    } else {
        m_closeHovered = false;
    }
    update();
    // Has to come last, because changeCursor above may have chosen another shape.
    if (getOsdType() == Programming::OSD_TYPE_BKG)
        setCursor(Qt::ArrowCursor);
}

void OSDItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setToolTip(QString());
    if (!getLocked())
        changeCursor(event->pos().toPoint());
    Programming::IOSDItem::hoverLeaveEvent(event);
}

void OSDItem::drawOSDText(QPainter *painter)
{
    QColor colour = getTextColor();
    colour.setAlpha(int(getTextOpacity() * 2.55));
    painter->setPen(QPen(colour, 1, Qt::SolidLine));
    QFont font = getTextFont();
    const int size = int(getTextSize() * getheight() / 150);
    if (size > 0)
        font.setPointSize(size);
    font.setLetterSpacing(QFont::AbsoluteSpacing, (getTextRowDiatance() - 1) * size);
    painter->setFont(font);
    painter->drawText(QRectF(0, 0, getwidth(), getheight()), Qt::AlignLeft | Qt::AlignVCenter, getOsdText());
}

void OSDItem::drawTitle(QPainter *painter)
{
    const QString title = getOsdTitle();
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    QFont font(IConfigure::getFontFamily());
    font.setPointSize(qMax(1, int(m_titleZoom * 12)));
    // A narrow layer gets a lighter font. With weight 50, the four characters of OSD1 compare as
    // 200; in a layer 100 wide the weight drops to 25. The title always has its prefix, so the
    // division is never by zero.
    if (getwidth() < font.weight() * title.size())
        font.setWeight(qBound(0, int(getwidth() / title.size()), 99));
    painter->setFont(font);
    painter->drawText(QRectF(0, 0, getwidth(), getheight()), Qt::AlignCenter, title);
}

void OSDItem::drawTitleIcon(QPainter *painter)
{
    const QRectF square = closeOsdRect();
    if (m_closeHovered)
        painter->fillRect(square, m_pressed ? QColor(55, 55, 55, 255) : QColor(80, 80, 80, 255));
    // Loaded once and shared by all layers, which spares reading the resource at each hover
    // repaint.
    static const QImage close(QStringLiteral(":/window/close"));
    if (!close.isNull())
        painter->drawImage(square.toRect(), close);
}

void OSDItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    OSDModel *m = osdModel();
    if (m && !m->getIsAvailable()) {
        qDebug() << "[lumeo]::OSDItem:paint getInvalid";
        return;
    }
    const double w = getwidth(), h = getheight();
    // The title zoom undoes the canvas scale: at 0.5 it is 2. For low layers the scale is raised
    // first so that the title does not outgrow them: height 30 at 0.5 gives 15, below 20, so s
    // becomes 20 / 30 and the zoom 1.5. A canvas enlarged beyond 1 keeps zoom 1.
    double s = painter->worldTransform().m11();
    if (getIsItemInGroup())
        s = getScaledRatio();
    if (h > 0 && h * s < 20)
        s = 20 / h;
    m_titleZoom = s < 1 && s > 0 ? 1 / s : 1;
    if (selectedDevices().isEmpty())
        return;
    const QRectF body(0, 0, w, h);
    const auto fill = [&](const QColor &colour) {
        painter->setBrush(QBrush(colour, Qt::SolidPattern));
        painter->drawRect(body);
    };
    const int type = getOsdType();
    // The order of the cases matters. Text under the new scheme wins over any stored picture, then
    // comes the cut, then the whole picture, and the plain fills are left for layers that have
    // none.
    if (m && m->getOSDType() == 1 && supportsNewOsd()) {
        QColor colour = m->getBackgroundColor();
        colour.setAlpha(int(m->getBackgroundOpacity() * 2.55));
        fill(colour);
        drawOSDText(painter);
    } else if (m_hasImage && getCutImageStitch()) {
        painter->drawImage(body, m_shown);
    } else if (m_hasImage && type == Programming::OSD_TYPE_BKG) {
        if (m_bgIsImage)
            painter->drawImage(body, m_original);
        else
            fill(m_bgColour);
    } else if (m_hasImage) {
        painter->drawImage(body, m_original);
    } else if (type == Programming::OSD_TYPE_BKG) {
        fill(m_bgIsImage ? QColor(131, 175, 155, 255) : m_bgColour);
    } else if (type == Programming::OSD_TYPE_LOGO) {
        fill(QColor(249, 205, 173, 255));
    } else {
        fill(QColor(254, 67, 101, 255));
    }
    const bool hovered = option && (option->state & QStyle::State_MouseOver);
    if (!m_hasImage || hovered)
        drawTitle(painter);
    if (hovered)
        drawTitleIcon(painter);
    if (anyPosition() && type != Programming::OSD_TYPE_BKG) {
        // Worked out at each paint, as the layer or a device may have moved since. What lies
        // outside the devices is greyed.
        updateValidReginPoly();
        if (!m_region.isEmpty()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(QColor(205, 204, 204, 200), Qt::SolidPattern));
            painter->drawPolygon(m_region);
        }
    }
    if (getLocked()) {
        painter->fillRect(body, QColor(0, 0, 0, 72));
        QSvgRenderer lock(QStringLiteral(":/window/lockground"));
        if (lock.isValid()) {
            // Fits a picture of the ratio 42.5 : 32 into the layer with a margin of 1 on the
            // tighter side. A layer of 87 x 200 gets 85 x 64, placed at (1, 68).
            const QSizeF size = 32 * w <= 42.5 * h ? QSizeF(w - 2, (w - 2) * 32 / 42.5)
                                                   : QSizeF((h - 2) * 42.5 / 32, h - 2);
            lock.render(painter, QRectF(QPointF((w - size.width()) / 2, (h - size.height()) / 2), size));
        }
    }
    if (isSelected()) {
        painter->setPen(QPen(QColor(28, 28, 31, 255), 4, Qt::SolidLine));
        // Four corner marks, 4 units outside the layer, each arm a fifth of the shorter side. For
        // 200 x 100 the arms are 20 long and the far corner lies at (204, 104).
        const int a = int(qMin(w, h) / 5);
        const int r = int(w + 8) - 4, b = int(h + 8) - 4;
        painter->drawLine(-4, -4, -4, a - 4);
        painter->drawLine(-4, -4, a - 4, -4);
        painter->drawLine(r, -4, r - a, -4);
        painter->drawLine(r, -4, r, a - 4);
        painter->drawLine(-4, b, -4, b - a);
        painter->drawLine(-4, b, a - 4, b);
        painter->drawLine(r, b, r, b - a);
        painter->drawLine(r, b, r - a, b);
    }
}
