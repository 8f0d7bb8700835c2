// Property panel: page edits applied to the selected item, refreshes from the item,
// matting and crosshair, clones, image quality and the advance page.
#include "propertyframe.h"

#include "advancewidget.h"
#include "graphicsscene.h"
#include "imagequalitywidget.h"
#include "layoutpropertywidget.h"
#include "osdmodel.h"
#include "propertycapability.h"
#include "sendwritemsgtocontroller.h"
#include "windowitemmanager.h"
#include "windowmodel.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <lumeowidgets.h>

#include <capabilityproperties.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <edidata.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>

#include <QDebug>
#include <QMetaEnum>
#include <QSignalBlocker>

#include <cmath>

namespace {

using StateModel::DeviceBaseInfo;

// The fallback needs both sides to be zero. A size with just one zero side is returned unchanged.
QSize inputSizeOf(const WindowModel *model)
{
    const QSize size = model->getInputSize();
    return size.width() == 0 && size.height() == 0 ? QSize(1920, 1080) : size;
}

// Resting place for the cut editor while its range is replaced. The two-point constructor includes
// both corners, so this is 65 x 65 at the origin. Callers park the editor here, set the new
// maximum and then set the real cut; an editor already parked is not set a second time.
const QRect kParking(QPoint(0, 0), QPoint(64, 64));

// Null for a null item, for an item that is in no scene, and for a scene of another class, so
// callers need this one test before they ask for the manager.
GraphicsScene *sceneOf(const QGraphicsItem *item)
{
    return item ? qobject_cast<GraphicsScene *>(item->scene()) : nullptr;
}

// The window's rectangle in whole pixels, as the panel shows it.
QRect shownRect(const WindowItem *window)
{
    // Adding 0.5 and taking the floor sends halves upwards on both sides of zero: 10.5 gives 11
    // and -2.5 gives -2, where std::round would give -3. The position is the scene position, which
    // differs from pos() for an item with a parent.
    return QRect(int(std::floor(window->scenePos().x() + 0.5)), int(std::floor(window->scenePos().y() + 0.5)),
                 int(std::floor(window->getwidth() + 0.5)), int(std::floor(window->getheight() + 0.5)));
}

bool samePosition(QPointF pos, QPoint target)
{
    // Both sides are whole numbers once the floor is taken, so the tolerance amounts to a test for
    // equality. An item at 99.6 counts as being at 100, and typing the number already shown is
    // therefore no move.
    return std::fabs(std::floor(pos.x() + 0.5) - target.x()) < 1e-12 &&
           std::fabs(std::floor(pos.y() + 0.5) - target.y()) < 1e-12;
}

} // namespace

// ---- layout page: the item rectangle ----

void PropertyFrame::slot_OnWindowRectValueChanged(QRect rect)
{
    // The current devices decide the path below: with none there is nothing to edit, and with two
    // or more a window edit must first pass the manager's spliced checks.
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceDataInfo group = *StateModel::DeviceBookModel::getInstance()->getCurSelDevice();

    // A device item takes just the position from the rectangle; its size is not touched.
    if (m_iCurItemType == kDeviceItemType && m_pCurDeviceItem) {
        DeviceItem *device = m_pCurDeviceItem;
        // The signal emitted below would otherwise come straight back to
        // slot_OnDeviceInfoChanged() and refill the page in the middle of the edit. Other
        // receivers still get it.
        disconnect(device, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
                   &PropertyFrame::slot_OnDeviceInfoChanged);
        // Nothing is moved or announced when the rounded position is already the one asked for.
        if (!samePosition(device->pos(), rect.topLeft())) {
            device->setPos(rect.topLeft());
            emit device->signal_itemRectfChanged(device);
        }
        // UniqueConnection keeps a second edit from stacking another connection, which would run
        // the refresh twice for each move.
        connect(device, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
                &PropertyFrame::slot_OnDeviceInfoChanged, Qt::UniqueConnection);
        return;
    }

    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem) {
        // The new rectangle is put on the item before the budget is checked, so the refusal below
        // has to take the size off again.
        OSDItem *osd = m_pCurOsdItem;
        osd->setPos(rect.topLeft());
        osd->setWidth(rect.width());
        osd->setHeight(rect.height());
        GraphicsScene *scene = sceneOf(osd);
        WindowItemManager *manager = scene ? scene->getWindowItemManger() : nullptr;
        // Zero stands for no limit, which is also the result when the item has no scene or the
        // scene has no manager.
        const int budget = manager ? manager->getOSDItemTotalPixels() : 0;
        // The limit applies to OSD text on devices with the new OSD. The product is taken in 64
        // bits because two large int sides can overflow 32: 65536 x 65536 does. With a budget of
        // 2,000,000, a text of 1920 x 1080 is 2,073,600 pixels and is refused.
        if (budget > 0 && PropertyCapability::isThisDevIsSupportNewOSD(devices.first()) && osd->getIsOSDText() &&
            qint64(rect.width()) * rect.height() > budget) {
            // Over the pixel budget the text keeps its last accepted size, never below 1.
            const QSize last = manager->getLastOSDSize();
            osd->setWidth(qMax(1, last.width()));
            osd->setHeight(qMax(1, last.height()));
            // This path emits no change signal, so the repaint is asked for here.
            osd->update();
            return;
        }
        emit osd->signal_itemRectfChanged(osd);
        return;
    }

    // From here on the edit concerns a window. A type code whose item has been deleted also ends
    // here.
    if (m_iCurItemType != kWindowItemType || !m_pCurWindowItem)
        return;
    WindowItem *window = m_pCurWindowItem;
    GraphicsScene *scene = sceneOf(window);
    WindowItemManager *manager = scene ? scene->getWindowItemManger() : nullptr;
    // One typed value is one edit: the members the window leaves and those it enters or
    // stays on are written together, as a drag writes them.
    WindowItemManager::EditScope edit(manager);
    // The window's signals must not refill the page while its position and size are being set one
    // after the other, or half an edit would be shown.
    pauseWindowConnections();
    // Read before the window is touched: this is the rectangle to show again after a refusal, and
    // the one compared later to detect a refusal.
    const QRect before = shownRect(window);
    // The scope can be refused as soon as it is opened. The window has not been changed yet, so
    // only the page has to go back.
    if (edit.refused()) {
        setWindowRect(before);
        resumeWindowConnections();
        return;
    }
    // With several devices the window takes the new rectangle first and the manager then judges it
    // against the old position and size passed along.
    if (devices.size() >= 2) {
        const QPointF oldPos = window->pos();
        const QSizeF oldSize(window->getwidth(), window->getheight());
        // The same position and size means no edit at all. The position is compared rounded and
        // the size cut to whole pixels, so a width of 800.7 counts as 800 here.
        if (samePosition(oldPos, rect.topLeft()) && int(oldSize.width()) == rect.width() &&
            int(oldSize.height()) == rect.height()) {
            resumeWindowConnections();
            return;
        }
        window->setPos(rect.topLeft());
        window->setSize(QSizeF(rect.size()), false);
        // Spliced write-back: the manager checks every device before anything is sent.
        bool changed = false;
        const QSize keptSize(int(oldSize.width()), int(oldSize.height()));
        // The second call runs only if the first one accepts, and a missing manager counts as a
        // refusal.
        const bool accepted = manager && manager->updateSplicingWF900Window(window, oldPos, keptSize, changed) &&
                              manager->updateSplicingDeviceScenceData(window, oldPos, keptSize, changed);
        if (!accepted) {
            // Both the window and the page go back to the values saved above, since both already
            // carry the new rectangle.
            window->setPos(oldPos);
            window->setSize(oldSize, false);
            setWindowRect(QRect(int(std::floor(oldPos.x() + 0.5)), int(std::floor(oldPos.y() + 0.5)),
                                int(std::floor(oldSize.width() + 0.5)), int(std::floor(oldSize.height() + 0.5))));
            resumeWindowConnections();
            return;
        }
    }
    // A single device, or a group with splicing off, goes in without a further test. With splicing
    // on, isChangeWindowRect() has to accept the rectangle; otherwise control drops to the end,
    // where the page is reset from the model.
    if (devices.size() < 2 || !group.getSplicetatus() || window->isChangeWindowRect(rect)) {
        window->changedRect(rect);
        // changedRect() is not asked for a result, so a refusal is recognised by its effect: a
        // different rectangle was requested, yet the window still shows the old one.
        if (before != rect && shownRect(window) == before) {
            // The devices refused it: the panel shows what they still hold.
            setWindowRect(before);
            resumeWindowConnections();
            return;
        }
        // The allowed range may depend on where the window now is, so it is read again after the
        // change has been accepted.
        updateWindowRectRange();
        updateCloneWindowParam();
        resumeWindowConnections();
        WindowModel *model = window->windowModel();
        if (!model)
            return;
        // A page edit passes true: if the width stays the same, the mask keeps its size even when
        // its origin moves with the height.
        const QRect mask = rescaleMask(rect, true);
        {
            // The page must not report the rescaled mask as a user edit; it is written once,
            // explicitly, below.
            const QSignalBlocker quiet(m_pLayoutWidget);
            m_pLayoutWidget->setMaskRect(mask, model->getStitchWindowInfo()->getMaskSwitch());
            m_pLayoutWidget->setMaskMaxRect(QSize(int(model->getWidth()), int(model->getHeigth())));
        }
        // With the mask on, the new rectangle goes through the window item like a mask edit. With
        // it off, the rectangle is just kept in the window's record, ready for when the mask is
        // switched on.
        if (model->getStitchWindowInfo()->getMaskSwitch())
            slot_OnMaskRectValueChanged(m_pLayoutWidget->getMaskRect());
        else
            model->getStitchWindowInfo()->setMask(m_pLayoutWidget->getMaskRect());
        return;
    }
    // A spliced group with splicing on: a rectangle off every device is refused.
    if (WindowModel *model = window->windowModel()) {
        // Puts the model's rectangle back on the page with its signals blocked, so that the
        // correction does not start another edit.
        const QSignalBlocker quiet(m_pLayoutWidget);
        m_pLayoutWidget->setWindowSize(
            QRect(model->getPos().x(), model->getPos().y(), int(model->getWidth()), int(model->getHeigth())));
    }
    resumeWindowConnections();
}


// Scales the base mask held by the page from the base window rectangle to the window `n`. Example:
// a base window of 800 x 600 with a 200 x 100 mask at (40, 30), resized to 1200 x 900. The origin
// becomes 40 * 900 / 600 = 60 and 30 * 900 / 600 = 45. The extent becomes 200 * 1200 / 800 = 300
// and 100 * 1200 / 800 = 150.
QRect PropertyFrame::rescaleMask(QRect n, bool keepExtent) const
{
    // The origin follows the height ratio and the extent the width ratio. With the width
    // unchanged a page edit keeps the mask's extent, a refresh from the item its far corners.
    const QRect o = m_pLayoutWidget->getOriMaskWindowRect();
    const QRect p = m_pLayoutWidget->getOriMaskRect();
    int left = p.left(), top = p.top();
    // A base height of zero would divide by zero, so the origin then stays as it was. An origin of
    // zero or less is kept, and a positive one does not shrink below 1: 1 * 300 / 600 is 0 in
    // whole numbers and becomes 1.
    if (n.height() != o.height() && o.height() != 0) {
        left = p.left() <= 0 ? p.left() : qMax(1, p.left() * n.height() / o.height());
        top = p.top() <= 0 ? p.top() : qMax(1, p.top() * n.height() / o.height());
    }
    int right, bottom;
    // Take the mask above with an unchanged width and an origin that moved from 40 to 60. Keeping
    // the extent gives a right edge of 259 and 200 columns; keeping the far corner leaves it at
    // 239 and 180 columns.
    if (n.width() == o.width() || o.width() == 0) {
        right = keepExtent ? left + (p.right() - p.left()) : p.right();
        bottom = keepExtent ? top + (p.bottom() - p.top()) : p.bottom();
    } else {
        // QRect corners are inclusive, hence the - 1: a mask starting at 60 and 300 wide ends at
        // 359. The extent is at least 1 pixel, and an empty base mask keeps its old far edge.
        right = p.width() > 0 ? left + qMax(1, p.width() * n.width() / o.width()) - 1 : p.right();
        bottom = p.height() > 0 ? top + qMax(1, p.height() * n.width() / o.width()) - 1 : p.bottom();
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void PropertyFrame::updateWindowRectRange()
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (!m_pCurWindowItem || devices.isEmpty())
        return;
    // Without the device's configuration the page keeps the ranges it had.
    if (!StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first())) {
        qWarning() << "PropertyFrame::setWindowInfo getCurSelDevice current device is empty";
        return;
    }
    // The first rectangle holds the minimums and the second the maximums.
    const QPair<QRect, QRect> range = m_pCurWindowItem->getWindowItemRange();
    // Narrowing a range can change the value an editor holds, and that change must not be taken
    // for something the user typed.
    const QSignalBlocker quiet(m_pLayoutWidget);
    m_pLayoutWidget->setWindowMinRect(range.first);
    m_pLayoutWidget->setWindowMaxRect(range.second);
    // The ratio limits pair one end of the range with 64. For a maximum of 3840 x 2160 the largest
    // scale is given as 3840 and 64, and the smallest as 64 and 2160.
    m_pLayoutWidget->setMaxScale(range.second.width(), 64);
    m_pLayoutWidget->setMinScale(64, range.second.height());
}

// ---- layout page: mask, cut, ratio ----

void PropertyFrame::slot_OnMaskRectValueChanged(QRect rect)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->changedMaskRect(rect);
}

void PropertyFrame::slot_OnMaskCheckValueChanged(bool on)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->changedMaskSwitch(on);
}

void PropertyFrame::slot_OnMaskRectValueReseted()
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->resetMask();
}

void PropertyFrame::slot_OnCutRectValueChanged(QRect rect)
{
    if (!m_pCurWindowItem)
        return;
    // The order matters: the crop goes to the window, the range is read again, and the page then
    // announces its window rectangle as if it had been typed. The listeners thus apply that
    // rectangle under the new crop and range.
    m_pCurWindowItem->changedCropRect(rect);
    updateWindowRectRange();
    emit m_pLayoutWidget->signal_OnWindowRectValueChanged(m_pLayoutWidget->getWindowRect());
}

void PropertyFrame::slot_OnCutCheckdValueChanged(bool on)
{
    if (!m_pCurWindowItem)
        return;
    // Switching the crop on or off takes the same three steps as changing its rectangle.
    m_pCurWindowItem->changedCropSwitch(on);
    updateWindowRectRange();
    emit m_pLayoutWidget->signal_OnWindowRectValueChanged(m_pLayoutWidget->getWindowRect());
}

void PropertyFrame::slot_onWindowCutInputSolutionChange()
{
    if (!m_pCurWindowItem || !m_pCurWindowItem->windowModel())
        return;
    WindowModel *model = m_pCurWindowItem->windowModel();
    // A source without a size resets to 1920 x 1080, as every other range does.
    const QSize input = inputSizeOf(model);
    const int W = input.width(), H = input.height();
    // The model is written directly, so this method by itself does not pass the new crop to the
    // window item.
    model->setCutX(0);
    model->setCutY(0);
    model->setCutWidth(W);
    model->setCutHeigth(H);
    // The last column and row are W - 1 and H - 1 because the corners are inclusive: 1920 x 1080
    // runs from (0, 0) to (1919, 1079), and width() gives 1920 again.
    const QRect whole(QPoint(0, 0), QPoint(W - 1, H - 1));
    const QSignalBlocker quiet(m_pLayoutWidget);
    // Park, set the maximum, then set the crop. The old crop may not fit the new source, so it is
    // taken out of the editor before the range changes.
    if (m_pLayoutWidget->getCutRect() != kParking)
        m_pLayoutWidget->setCutRect(kParking, whole);
    m_pLayoutWidget->setCutMaxRect(whole);
    model->setMaxCropRect(whole);
    if (m_pLayoutWidget->getCutRect() != whole)
        m_pLayoutWidget->setCutRect(whole, whole);
}

void PropertyFrame::slot_OnCustomAspectRadioChanged(int value)
{
    if (!m_pCurWindowItem)
        return;
    // Setting the ratio can make the window report a change; with the connections paused it does
    // not return here as a refresh.
    pauseWindowConnections();
    m_pCurWindowItem->setCustomAspectRate(double(value));
    resumeWindowConnections();
}

void PropertyFrame::slot_OnCustomAspectRadioFChanged(double value)
{
    // Absorbs the rounding of a double editor: with 1.7778 stored, a report of 1.7780 differs by
    // 0.0002 and is dropped.
    if (!m_pCurWindowItem || std::fabs(value - m_pCurWindowItem->getCustomAspectRate()) < 0.001)
        return;
    m_pCurWindowItem->setCustomAspectRate(value);
    m_pCurWindowItem->setIsbtnCombine(true);
}

void PropertyFrame::slot_OnAspectRadioComboxChanged(int index)
{
    // A combo box reports -1 when it has no selection, for example while its list is being
    // replaced, and that must not reach the window as a ratio.
    if (!m_pCurWindowItem || index == -1)
        return;
    m_pCurWindowItem->setAspectRate(index);
    m_pCurWindowItem->setIsbtnCombine(true);
}

void PropertyFrame::slot_OnbtnCombine(bool on)
{
    if (m_pCurWindowItem && m_iTitleType == 1)
        m_pCurWindowItem->setIsbtnCombine(on);
}

// ---- layout page: OSD text ----

void PropertyFrame::slot_OnOSDlogoTransparentValueChanged(int value)
{
    if (m_iCurItemType != kOsdItemType || !m_pCurOsdItem)
        return;
    m_pCurOsdItem->setOsdTransparentValue(value);
    // Sent at once, unlike the text values below, which wait for slot_OnTextApply().
    emit m_pCurOsdItem->signal_itemRectfChanged(m_pCurOsdItem);
}

void PropertyFrame::slot_OnTextSpeedValueChanged(int value)
{
    // Sets the value on the item without emitting its change signal; the other text slots below
    // work in the same way.
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setOsdTextSpeedValue(value);
}

void PropertyFrame::slot_OnTextDirectionValueChanged(int value)
{
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setOsdTextDirectionValue(value);
}

void PropertyFrame::slot_OnTextSizeChanged(int value)
{
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setTextSize(value);
}

void PropertyFrame::slot_OnTextRowDistanceChanged(double value)
{
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setTextRowDiatance(value);
}

void PropertyFrame::slot_OnTextColorChanged(QColor color)
{
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setTextColor(color);
}

void PropertyFrame::slot_OnTextOpacityChanged(int value)
{
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setTextOpacity(value);
}

void PropertyFrame::slot_OnBackgroundColorChanged(QColor color)
{
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setBackgroundColor(color);
}

void PropertyFrame::slot_OnBackgroundOpacityChanged(int value)
{
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        m_pCurOsdItem->setBackgroundOpacity(value);
}

void PropertyFrame::slot_OnTextApply()
{
    // Emits one signal after a group of text changes, so that listeners handle the finished text
    // and not each step.
    if (m_iCurItemType == kOsdItemType && m_pCurOsdItem)
        emit m_pCurOsdItem->signal_itemRectfChanged(m_pCurOsdItem);
}

// ---- refreshes from the items ----

void PropertyFrame::slot_OnOtherInfoChanged(Programming::IGraphicsItem *item)
{
    pausePageRect();
    auto *window = dynamic_cast<WindowItem *>(item);
    // The signal carries the general item type, so the item may be no window. This exit still has
    // to undo the pause made above.
    if (!window) {
        resumePageRect();
        return;
    }
    // A refresh from another window makes that window the current one. The old connections are
    // dropped before the pointer changes, since they can be found only through it.
    if (window != m_pCurWindowItem) {
        disconnectWindowItem();
        m_pCurWindowItem = window;
        connectWindowItem(window);
    }
    const bool clone = isLiveClone(window);
    // A live clone with a main window is described by the main window's model, so the size and y
    // below are the main window's and just x is the clone's own.
    WindowModel *model = clone && window->getMainWinItem() ? window->getMainWinItem()->windowModel() : window->windowModel();
    if (!model) {
        resumePageRect();
        return;
    }
    pauseWindowConnections();
    updateWindowRectRange();
    const int x = clone ? model->getCloneStartX() : model->getPos().x();
    const int width = int(model->getWidth()), height = int(model->getHeigth());
    const QRect shown = m_pLayoutWidget->getWindowRect();
    // Compared before setWindowRect() below overwrites what the page shows. A size that changed
    // elsewhere than on the page ends the combined sizing, on the page and in the window alike.
    if (model->getIsbtnCombine() && (width != shown.width() || height != shown.height())) {
        m_pLayoutWidget->setWindowIsCombine(false);
        window->setIsbtnCombine(false);
    }
    const QRect rect(x, model->getPos().y(), width, height);
    setWindowRect(rect);
    pausePageRect();
    // A refresh passes false: with an unchanged width, the mask's far corners stay where they are.
    const QRect mask = rescaleMask(rect, false);
    {
        const QSignalBlocker quiet(m_pLayoutWidget);
        m_pLayoutWidget->setMaskRect(mask, model->getStitchWindowInfo()->getMaskSwitch());
        m_pLayoutWidget->setMaskMaxRect(QSize(width, height));
    }
    // The same split as after a page edit: an active mask goes out as a mask change, an inactive
    // one is just remembered by the window.
    if (model->getStitchWindowInfo()->getMaskSwitch())
        slot_OnMaskRectValueChanged(m_pLayoutWidget->getMaskRect());
    else
        window->setMask(m_pLayoutWidget->getMaskRect());
    syncCrop(model);
    const QList<StateModel::InputPropertyData> inputs = model->getInputInfoList();
    // The first entry of the input list stands for the window here; with an empty list the signal
    // check is skipped.
    if (!inputs.isEmpty())
        applySignalCheck(inputs.first().getInputInfo());
    resumeWindowConnections();
}

void PropertyFrame::syncCrop(WindowModel *model)
{
    const QSize input = inputSizeOf(model);
    const int W = input.width(), H = input.height();
    const QRect bounds(QPoint(0, 0), QPoint(W - 1, H - 1));
    const int cw = model->getCutwidth(), ch = model->getCutHeigth();
    const QSignalBlocker quiet(m_pLayoutWidget);
    // The parking step lets the range change without the previous crop in the editor.
    if (m_pLayoutWidget->getCutRect() != kParking)
        m_pLayoutWidget->setCutRect(kParking, bounds);
    // The origin of the limit is the furthest start at which the crop still fits, and its size is
    // that of the source. For a 1280 x 720 crop of a 1920 x 1080 source, mx is 640 and my is 360,
    // giving a limit of 1920 x 1080 at (640, 360). A crop larger than the source gets 0 instead of
    // a negative start.
    const int mx = cw > W ? 0 : W - cw;
    const int my = ch > H ? 0 : H - ch;
    const QRect limit(QPoint(mx, my), QPoint(mx + W - 1, my + H - 1));
    m_pLayoutWidget->setCutMaxRect(limit);
    model->setMaxCropRect(limit);
    const QRect cut(model->getCutX(), model->getCutY(), cw, ch);
    // Only differences are written, so an editor that already agrees is left alone.
    if (m_pLayoutWidget->getCutRect() != cut)
        m_pLayoutWidget->setCutRect(cut, bounds);
    if (m_pLayoutWidget->getIsCut() != model->getCutOpen())
        m_pLayoutWidget->setIsCut(model->getCutOpen());
}

void PropertyFrame::slot_OnWindowInfoChanged(Programming::IGraphicsItem *item, bool)
{
    slot_OnOtherInfoChanged(item);
}

void PropertyFrame::slot_OnSignalInfoChanged(WindowItem *item)
{
    if (!item)
        return;
    const QList<DeviceBaseInfo> devices = item->getDeviceList();
    if (!devices.isEmpty()) {
        DeviceBaseInfo device = devices.first();
        // The signal check runs for whichever window reports; the crop refresh further down is
        // limited to the window being shown.
        applySignalCheck(item->getCurrentInputInfo(device));
    }
    if (item != m_pCurWindowItem || !item->windowModel())
        return;
    WindowModel *model = item->windowModel();
    const QRect cut(model->getCutX(), model->getCutY(), model->getCutwidth(), model->getCutHeigth());
    // A changed crop needs its range rebuilt as well, and syncCrop() also brings the switch up to
    // date. If the rectangle agrees, just the switch has to be compared.
    if (m_pLayoutWidget->getCutRect() != cut) {
        syncCrop(model);
    } else if (m_pLayoutWidget->getIsCut() != model->getCutOpen()) {
        const QSignalBlocker quiet(m_pLayoutWidget);
        m_pLayoutWidget->setIsCut(model->getCutOpen());
    }
}

void PropertyFrame::slot_OnDeviceInfoChanged(Programming::IGraphicsItem *)
{
    // Reads the current device rather than the argument, so a late signal from another device item
    // cannot put foreign values on the page.
    setDeviceScreenInfo(m_pCurDeviceItem);
}

void PropertyFrame::slot_OnOSDInfoChanged(Programming::IGraphicsItem *)
{
    // The paused rectangle connection keeps the values filled in here from returning as an OSD
    // edit.
    pausePageRect();
    setOSDInfo(m_pCurOsdItem);
    resumePageRect();
}

void PropertyFrame::slot_itemClosed(QGraphicsItem *item)
{
    if (!item)
        return;
    // The cast brings both pointers to the same base class before they are compared. The closing
    // item's address is compared and nothing is called on it.
    if (m_pCurOsdItem && item == static_cast<QGraphicsItem *>(m_pCurOsdItem.data())) {
        disconnectOsdItem();
        setAllControlsEnable(false);
    } else if (m_pCurWindowItem && item == static_cast<QGraphicsItem *>(m_pCurWindowItem.data())) {
        disconnectWindowItem();
        setAllControlsEnable(false);
    }
}

// ---- matting and crosshair ----

// The control data of the first current device, while a window with a model is shown.
StateModel::DeviceControlData *PropertyFrame::currentWindowControl() const
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (!m_pCurWindowItem || !m_pCurWindowItem->windowModel() || devices.isEmpty())
        return nullptr;
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
}

void PropertyFrame::updateCutUI()
{
    // Returns before any connection is touched, so a call without a window, model or control data
    // leaves the wiring as it was.
    if (!currentWindowControl())
        return;
    // Cut while the page is filled, so that a signal_updateCutUI raised during the fill does not
    // start the fill again.
    disconnect(m_pCurWindowItem.data(), &WindowItem::signal_updateCutUI, this, &PropertyFrame::slot_onUpdateCutUI);
    fillMatting();
    connect(m_pCurWindowItem.data(), &WindowItem::signal_updateCutUI, this, &PropertyFrame::slot_onUpdateCutUI,
            Qt::UniqueConnection);
    // Made here as well, so a window has this connection once its matting page has been filled;
    // repeated calls add no second one.
    connect(m_pCurWindowItem.data(), &WindowItem::signal_changeWindowSize, this, &PropertyFrame::slot_changeWindowSize,
            Qt::UniqueConnection);
}

void PropertyFrame::fillMatting()
{
    StateModel::DeviceControlData *control = currentWindowControl();
    if (!control)
        return;
    // Two sources feed this part of the page: the crosshair comes from the device's record, the
    // matting values from the window's.
    const StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
    const StateModel::StitchingWindow *record = m_pCurWindowItem->windowModel()->getStitchWindowInfo();
    // The fill shows the stored state; nothing of it goes back to the window.
    const QSignalBlocker quiet(m_pAdvanceWidget);
    m_pAdvanceWidget->setCutEnable(record->getCutEnable());
    m_pAdvanceWidget->setCutXValue(mvr.getLineXValue());
    m_pAdvanceWidget->setCutYValue(mvr.getLineYValue());
    // The stored colour is shown just while the line is on; otherwise the page shows the line as
    // closed.
    if (mvr.getLineEnable())
        m_pAdvanceWidget->setLineColor(mvr.getLineColor());
    else
        m_pAdvanceWidget->setLineClose();
    m_pAdvanceWidget->setForeBkgValue(record->getForeBkgThreshold());
    m_pAdvanceWidget->setBkgValue(record->getBkgThreshold());
    // Two hexadecimal digits per channel, padded with zeros: 0, 255, 0 becomes "#00ff00". Without
    // the padding the comparison below would not match.
    const QString rgb = QStringLiteral("#%1%2%3")
                            .arg(record->getBkgRValue(), 2, 16, QLatin1Char('0'))
                            .arg(record->getBkgGValue(), 2, 16, QLatin1Char('0'))
                            .arg(record->getBkgBValue(), 2, 16, QLatin1Char('0'))
                            .toLower();
    // A pure green background gets narrow threshold ranges, 0 to 0.4 and 15 to 25. Other colours
    // get 0 to 100 for both.
    if (rgb == QLatin1String("#00ff00")) {
        m_pAdvanceWidget->setBkgRange(0.0f, 0.4f);
        m_pAdvanceWidget->setForeBkgRange(15.0f, 25.0f);
    } else {
        m_pAdvanceWidget->setBkgRange(0.0f, 100.0f);
        m_pAdvanceWidget->setForeBkgRange(0.0f, 100.0f);
    }
    m_pAdvanceWidget->setPointRGB(rgb);
}

void PropertyFrame::slot_onUpdateCutUI()
{
    updateCutUI();
}

void PropertyFrame::slot_onEnableCut(bool on)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->EnableCut(on);
}

void PropertyFrame::slot_onGetColor()
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->getColorRGB();
}

void PropertyFrame::slot_onForeBkgValueChange(double value)
{
    // Rounding is needed because the product may fall just short of a whole number: 0.29 * 100 is
    // 28.999999999999996 in a double, and cutting it off would give 28.
    if (m_pCurWindowItem)
        m_pCurWindowItem->ForeBkgValueChange(std::round(value * 100.0));
}

void PropertyFrame::slot_onBkgValueChange(double value)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->BkgValueChange(std::round(value * 100.0));
}

void PropertyFrame::writeCrosshair(const std::function<void(StateModel::MVRDataInfo &)> &change)
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (!m_pCurWindowItem || !m_pCurWindowItem->windowModel() || devices.isEmpty())
        return;
    StateModel::DeviceControlDataModel *data = StateModel::DeviceControlDataModel::getInstance();
    // The first device decides: without a record for it nothing is changed or sent, even if other
    // devices have one. The target list below is therefore not empty when it is sent.
    if (!data->findDeviceControlData(devices.first()))
        return;
    const StateModel::StitchingWindow *record = m_pCurWindowItem->windowModel()->getStitchWindowInfo();
    // Every device the write goes to gets the change in its own record, so none is
    // written a stale copy; one without a record is not written a default one.
    QList<DeviceBaseInfo> targets;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *control = data->findDeviceControlData(device);
        if (!control)
            continue;
        // Read, change and store back for each device: the record is a copy, so the edit takes
        // hold only with setMvrDataInfo() below.
        StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
        change(mvr);
        // Packs the source type above the source number, sixteen numbers to a type: type 3 with
        // number 2 gives 3 * 16 + 2 = 50. These two fields are refreshed with each write, so the
        // crosshair follows the source the window has now.
        mvr.setMvrInterfaceCode(int(record->getInputSourceType()) * 16 + record->getInputSourceNo());
        mvr.setSubCardNumber(record->getHardGroupNo());
        control->setMvrDataInfo(mvr);
        targets.append(device);
    }
    // Sent once after the loop, when each target's record already holds the new values.
    SendWriteMsgToController::sendWriteMsgToController(targets,
                                                       CommandKeys::key(CommonType::SYSMDL_DATA_MVR_PARAS,
                                                                        CommandKeys::MvrParas::Lines));
}

void PropertyFrame::slot_onLineColorChanged(QColor color)
{
    writeCrosshair([color](StateModel::MVRDataInfo &mvr) {
        // Choosing a colour also switches the line on.
        mvr.setLineEnable(true);
        mvr.setLineColor(color);
    });
}

void PropertyFrame::slot_onCloseLine()
{
    // Just the switch is cleared; colour and position remain stored for the next time.
    writeCrosshair([](StateModel::MVRDataInfo &mvr) { mvr.setLineEnable(false); });
}

void PropertyFrame::slot_onLineXValueChange(int x)
{
    writeCrosshair([x](StateModel::MVRDataInfo &mvr) { mvr.setLineXValue(x); });
}

void PropertyFrame::slot_onLineYValueChange(int y)
{
    writeCrosshair([y](StateModel::MVRDataInfo &mvr) { mvr.setLineYValue(y); });
}

QPair<int, int> PropertyFrame::getMaxCutPoint(WindowModel *model) const
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return {1920, 1080};
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return {-1, -1};
    // The first device's view of the window's input tells which source to look for in the list
    // below.
    const StateModel::InputPropertyData shown = model->getInputPropertyData(devices.first());
    const StateModel::InputInfo wanted = shown.getInputInfo();
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    QSize size;
    for (const StateModel::InputPropertyData &input : inputs) {
        const StateModel::InputInfo info = input.getInputInfo();
        // Number and type must both match, since a number alone may occur under more than one
        // type. The loop does not stop at a hit, so the last match counts.
        if (info.getInputSourceNo() == wanted.getInputSourceNo() && info.getInputSourceType() == wanted.getInputSourceType())
            size = input.getEDIDData().getActiveSize();
    }
    // A source that is not listed, or that has a zero side in its EDID size, falls back to 1920 x
    // 1080.
    if (size.width() != 0 && size.height() != 0)
        return {size.width(), size.height()};
    return {1920, 1080};
}

void PropertyFrame::changeCutMaxPoint()
{
    if (!m_pCurWindowItem || m_pCurWindowItem->getWindowType() != WindowItem::WINDOW_NORMAL ||
        !m_pCurWindowItem->windowModel())
        return;
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return;
    // The control data of the same device was found above, so {-1, -1} does not arise here.
    const QPair<int, int> max = getMaxCutPoint(m_pCurWindowItem->windowModel());
    const StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
    const QSignalBlocker quiet(m_pAdvanceWidget);
    // If either stored coordinate lies outside the source, both editors move to an eighth of the
    // maximum: 240 and 135 for 1920 x 1080. Signals are blocked, so this does not write a new
    // crosshair position.
    if (mvr.getLineXValue() > max.first || mvr.getLineYValue() > max.second) {
        m_pAdvanceWidget->setCutXValue(max.first / 8);
        m_pAdvanceWidget->setCutYValue(max.second / 8);
    }
    m_pAdvanceWidget->setMaxXValue(max.first);
    m_pAdvanceWidget->setMaxYValue(max.second);
}

// ---- clones ----

bool PropertyFrame::isSupprotWindowCloneMirror() const
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return false;
    const DeviceBaseInfo &d = devices.first();
    return PropertyCapability::isSupportWindowClone(d) || PropertyCapability::isSupportWindowLeftMirror(d) ||
           PropertyCapability::isSupportWindowRightMirror(d);
}

bool PropertyFrame::isCloneWindowEnable() const
{
    // A window whose clone is already on passes before the limits are looked at, so a full clone
    // count does not shut out its own settings.
    if (m_pCurWindowItem && m_pCurWindowItem->getCloneWindowEnable())
        return true;
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return false;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return false;
    GraphicsScene *scene = sceneOf(m_pCurWindowItem);
    const int clones = scene ? scene->getCloneWindowCount() : 0;
    // With no scene the count is 0. A device that supports 0 clones is still refused, because 0 >=
    // 0.
    if (clones >= PropertyCapability::getSupportCloneWindowCount(devices.first()))
        return false;
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    const int columns = mosaic.getColumn();
    const bool outputSwitch = PropertyCapability::outputFlag(devices.first(), "OutputSwitch");
    // Without the OutputSwitch flag the answer depends on the layout alone: one column of outputs
    // allows a clone, more do not.
    if (!outputSwitch)
        return columns == 1;
    if (columns < 2 || !m_pCurWindowItem)
        return false;
    // The outputs the window covers, as indexes counted row by row. The window has to touch at
    // least two.
    const QList<int> outputs = control->getItemContainDeviceID(
        m_pCurWindowItem->pos(), QSize(int(m_pCurWindowItem->getwidth()), int(m_pCurWindowItem->getheight())), false);
    if (outputs.size() < 2)
        return false;
    const int last = outputs.last();
    // An index divisible by the column count is the first output of its row. With 4 columns, a
    // window whose last output is 4 is refused.
    if (last % columns == 0)
        return false;
    QList<StateModel::OutputInfo> list;
    mosaic.getOutputInfoList(list);
    QRect united;
    // Joins the outputs from the last covered one to the end of its row. With 4 columns and last =
    // 5 the bound is (5 / 4 + 1) * 4 - 1 = 7, so outputs 5, 6 and 7 are joined. The second
    // condition stops at the end of a list that is shorter than the layout. Starting from a null
    // rectangle is fine, as united() then returns the other one.
    for (int i = last; i <= (last / columns + 1) * columns - 1 && i < list.size(); ++i)
        united = united.united(QRect(list.at(i).getLocation(), list.at(i).getSize()));
    const QRectF bounds = scene ? scene->getDeviceItemBoundingRect() : QRectF();
    // The joined area must be at least as wide as the window, and the window may not start left of
    // the device area.
    return m_pCurWindowItem->x() >= bounds.x() && m_pCurWindowItem->getwidth() <= united.width();
}

void PropertyFrame::slot_OnCloneWindowTypeChanged(int type)
{
    if (!m_pCurWindowItem)
        return;
    m_pCurWindowItem->setCloneWindowType(type);
    setAdvanceInfo();
}

void PropertyFrame::slot_onCloneWindowXChanged(int x)
{
    if (!m_pCurWindowItem)
        return;
    // The range is read after the move, because a new clone position can change what the window
    // may still do.
    m_pCurWindowItem->setCloneWindowX(x, true);
    updateWindowRectRange();
}

// ---- image quality ----

void PropertyFrame::editImageQuality(const std::function<void(StateModel::ImageQualityAdjustment &)> &change)
{
    // Image-quality slots pass a callback that sets their own fields on a copy of the window's
    // record, so the remaining fields go back as they were.
    if (!m_pCurWindowItem || !m_pCurWindowItem->windowModel())
        return;
    const StateModel::ImageQualityAdjustment before = m_pCurWindowItem->windowModel()->getImageQuality();
    StateModel::ImageQualityAdjustment quality = before;
    change(quality);
    // An editor reports one typed value more than once (Return, then focus loss; the
    // overall brightness row and the rect it drives): what changes nothing writes nothing.
    if (quality == before)
        return;
    m_pCurWindowItem->solt_SetWindowImgQuality(quality);
    // A refused write leaves the window with the quality the devices still show.
    if (!m_pCurWindowItem.isNull() && m_pCurWindowItem->windowModel()
        && !(m_pCurWindowItem->windowModel()->getImageQuality() == quality))
        setImageQualityInfo();
}

void PropertyFrame::slot_OnContrastRectValueChanged(QRect r)
{
    // QRect(50, 60, 70, 80) means overall contrast 50, red 60, green 70 and blue 80.
    editImageQuality([r](StateModel::ImageQualityAdjustment &q) {
        q.setContrast(r.x());
        q.setRedContrast(r.y());
        q.setGreenContrast(r.width());
        q.setBlueContrast(r.height());
    });
}

void PropertyFrame::slot_OnLightRectValueChanged(QRect r)
{
    // The same four-number layout as for contrast, applied to brightness.
    editImageQuality([r](StateModel::ImageQualityAdjustment &q) {
        q.setBright(r.x());
        q.setRedBright(r.y());
        q.setGreenBright(r.width());
        q.setBlueBright(r.height());
    });
}

void PropertyFrame::slot_OnTemperatureRectValueChanged(QRect r)
{
    // The temperature is a single number, carried in x.
    editImageQuality([r](StateModel::ImageQualityAdjustment &q) { q.setColorTemperature(r.x()); });
}

void PropertyFrame::slot_OnTonalValueChanged(int v)
{
    editImageQuality([v](StateModel::ImageQualityAdjustment &q) { q.setHue(v); });
}

void PropertyFrame::slot_OnSaturationValueChanged(int v)
{
    editImageQuality([v](StateModel::ImageQualityAdjustment &q) { q.setSaturation(v); });
}

void PropertyFrame::slot_OnGamaValueChanged(double v)
{
    editImageQuality([v](StateModel::ImageQualityAdjustment &q) { q.setGamma(v); });
}

void PropertyFrame::slot_OnSignleColorChanged(bool on)
{
    editImageQuality([on](StateModel::ImageQualityAdjustment &q) { q.setMonochromaSwitch(on); });
}

void PropertyFrame::slot_OnReverseColorChanged(bool on)
{
    editImageQuality([on](StateModel::ImageQualityAdjustment &q) { q.setColorInvertSwitch(on); });
}

void PropertyFrame::slot_OnTransparentValueChanged(int v)
{
    // Transparency is set on the window itself and is not part of the image-quality record.
    if (m_pCurWindowItem)
        m_pCurWindowItem->setWindowTransparent(v);
}

// ---- advance page ----

void PropertyFrame::slot_OnShowBorderChanged(bool on)
{
    qDebug() << "PropertyFrame::slot_OnShowBorderChanged" << on;
    if (!m_pCurWindowItem)
        return;
    m_pCurWindowItem->setBorderSwitch(on);
    // The border setters are followed by one propertyChanged(); the slots below keep to this
    // order, so several setters are announced together.
    m_pCurWindowItem->propertyChanged();
}

void PropertyFrame::slot_OnResetBorder()
{
    if (!m_pCurWindowItem)
        return;
    // Restores the border defaults: switched off, outer border selected, and 2 pixels of opaque
    // red for both the outer and the inner border.
    m_pCurWindowItem->setBorderSwitch(false);
    m_pCurWindowItem->setIsOutBorder(true);
    m_pCurWindowItem->setBorderWidth(2);
    m_pCurWindowItem->setInBorderWidth(2);
    m_pCurWindowItem->setBorderColor(QColor(255, 0, 0, 255));
    m_pCurWindowItem->setInBorderColor(QColor(255, 0, 0, 255));
    m_pCurWindowItem->propertyChanged();
}

void PropertyFrame::slot_OnShowOutBorder(bool)
{
    if (!m_pCurWindowItem)
        return;
    m_pCurWindowItem->setIsOutBorder(true);
    {
        // Showing the inner values must not write them back as the outer width.
        const QSignalBlocker quiet(m_pAdvanceWidget);
        m_pAdvanceWidget->setBorderColor(m_pCurWindowItem->getInBorderColor());
        m_pAdvanceWidget->setWidthValue(m_pCurWindowItem->getInBorderWidth());
    }
    m_pCurWindowItem->propertyChanged();
}

void PropertyFrame::slot_OnShowInBorder(bool)
{
    if (!m_pCurWindowItem)
        return;
    m_pCurWindowItem->setIsOutBorder(false);
    {
        // Without the blocker, setting the width and colour here could return through the width
        // and colour slots as user edits.
        const QSignalBlocker quiet(m_pAdvanceWidget);
        m_pAdvanceWidget->setBorderColor(m_pCurWindowItem->getInBorderColor());
        m_pAdvanceWidget->setWidthValue(m_pCurWindowItem->getInBorderWidth());
    }
    m_pCurWindowItem->propertyChanged();
}

void PropertyFrame::slot_OnHeightValueChanged(int height)
{
    if (!m_pCurWindowItem)
        return;
    m_pCurWindowItem->setBorderHeight(height);
    m_pCurWindowItem->propertyChanged();
}

void PropertyFrame::slot_OnWidthValueChanged(int width)
{
    if (!m_pCurWindowItem)
        return;
    // The page has one width editor for both borders, so the outer and inner widths are kept
    // equal.
    m_pCurWindowItem->setBorderWidth(width);
    m_pCurWindowItem->setInBorderWidth(width);
    m_pCurWindowItem->propertyChanged();
}

void PropertyFrame::slot_OnBorderColorChanged(QColor color)
{
    if (!m_pCurWindowItem)
        return;
    // As with the width, one colour goes to both borders.
    m_pCurWindowItem->setBorderColor(color);
    m_pCurWindowItem->setInBorderColor(color);
    m_pCurWindowItem->propertyChanged();
}

void PropertyFrame::slot_OnFlipChanged(CommonType::EM_WINDOW_WHIRL_TYPE type)
{
    qDebug() << "PropertyFrame::slot_OnFlipChanged"
             << QMetaEnum::fromType<CommonType::EM_WINDOW_WHIRL_TYPE>().valueToKey(type);
    if (m_pCurWindowItem)
        m_pCurWindowItem->setWindowFlipStatus(type);
}

void PropertyFrame::slot_OnEnableBkgChanged(bool on)
{
    qDebug() << "PropertyFrame::slot_OnEnableBkgChanged" << on;
    if (m_pCurWindowItem)
        m_pCurWindowItem->setEnableBkg(on);
    // These controls follow the switch even when no window is current.
    m_pLayoutWidget->setEnableWithBKGState(!on);
    m_pAdvanceWidget->enableBkgUseOrForbiddenUI(!on);
    // Border and shadow stay locked while either the background or a shape is on. Switching the
    // background off on a shaped window therefore does not unlock them.
    const bool shaped = m_pCurWindowItem && m_pCurWindowItem->getIsPolyonEnable();
    m_pAdvanceWidget->setBorderAndShadowIsEnable(!(on || shaped));
}

void PropertyFrame::slot_OnPolygonChanged(int index)
{
    if (!m_pCurWindowItem)
        return;
    WindowItem *window = m_pCurWindowItem;
    // Asked just on the step from no shape to a shape, and only if the page shows a border, shadow
    // or mask. Changing from one shape to another finds the shape already enabled and skips the
    // question.
    if (index > 0 && !window->getIsPolyonEnable() &&
        (m_pAdvanceWidget->getIsShowBorder() || m_pAdvanceWidget->getIsShowShadow() || m_pLayoutWidget->getIsShowMask())) {
        QWidget *main = Lumeowidgets::getInstance()->getMainWindow();
        const int answer = CustomMegBox::questionMessageBox(
            main ? main : this, tr("Tip"), tr("Window Shape changed will remove border/shadow/mask, yes or no?"),
            tr("Yes"), tr("No"));
        // The box runs its own event loop, so the window may be deleted while it is open. The
        // plain pointer `window` would not show that; the watched one does.
        if (!m_pCurWindowItem)
            return;
        // Answers other than 1, closing the box among them, leave the window as it was and clear
        // the choice on the page.
        if (answer != 1) {
            m_pAdvanceWidget->setPolygon(-1);
            return;
        }
    }
    // The border, shadow and mask taken off and the shape put on are one window write.
    auto *scene = dynamic_cast<GraphicsScene *>(window->scene());
    // Opened after the question, so the scope is not held while the user decides. It lasts to the
    // end of the method and covers the setters below.
    WindowItemManager::EditScope edit(scene ? scene->getWindowItemManger() : nullptr);
    if (index > 0 && !window->getIsPolyonEnable()) {
        if (m_pAdvanceWidget->getIsShowBorder()) {
            {
                // The page is switched off silently and the slot is then called once by hand, so
                // the window gets exactly one border change.
                const QSignalBlocker quiet(m_pAdvanceWidget);
                m_pAdvanceWidget->setIsShowBorder(false);
            }
            slot_OnShowBorderChanged(false);
        }
        if (m_pLayoutWidget->getIsShowMask()) {
            {
                const QSignalBlocker quiet(m_pLayoutWidget);
                // The rectangle is passed back unchanged and just the switch goes off, so the mask
                // can be switched on again later with its old size.
                m_pLayoutWidget->setMaskRect(m_pLayoutWidget->getMaskRect(), false);
            }
            slot_OnMaskCheckValueChanged(false);
        }
    }
    // A mask can be edited only while no shape is chosen.
    m_pLayoutWidget->setMaskIsEnable(index <= 0);
    window->setPolyonEnable(index > 0);
    // The list has "no shape" in front: index 1 stores type 0, and index 0 stores -1 together with
    // the shape disabled.
    window->setPolygonType(index - 1);
    // The same rule as in slot_OnEnableBkgChanged(), read back from the window after the shape has
    // been set.
    m_pAdvanceWidget->setBorderAndShadowIsEnable(!window->getIsPolyonEnable() && !window->getEnableBkg());
}

void PropertyFrame::slot_OnShowShadowChanged(bool on)
{
    // Shadow values go straight to the window setters, with no propertyChanged() call here, unlike
    // the border slots.
    if (m_pCurWindowItem)
        m_pCurWindowItem->setIsShowShadow(on, true);
}

void PropertyFrame::slot_OnShadowXValueChanged(int value)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->setShadowXValue(value);
}

void PropertyFrame::slot_OnShadowYValueChanged(int value)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->setShadowYValue(value);
}

void PropertyFrame::slot_OnShadowScaleChanged(int value)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->setShadowScaleValue(value);
}

void PropertyFrame::slot_OnShadowOpacityChanged(int value)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->setShadowOpacity(value);
}

void PropertyFrame::slot_OnShadowBlurChanged(int value)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->setShadowBlurWidth(value);
}

void PropertyFrame::slot_OnShadowColorChanged(QColor color)
{
    if (m_pCurWindowItem)
        m_pCurWindowItem->setShadowColor(color);
}
