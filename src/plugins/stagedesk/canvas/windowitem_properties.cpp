// The window properties the property panel reads and edits. Each setter writes the
// window's record (or its model) and, where a device must learn of it, emits the signal
// the window item manager answers with the command.
#include "windowitem.h"

#include "propertycapability.h"
#include "windowmodel.h"
#include "windowshaoweffect.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <mvrdatainfo.h>

#include <QCoreApplication>
#include <QGraphicsScene>

#include <cmath>

namespace {

// QGraphicsItem::UserType + 1 (65536 + 1), the first value above Qt's base for custom items. It
// must equal what device items return from type(), or isChangeWindowRect() finds none.
constexpr int kDeviceItemType = 65537;
// Stands in for the crop of a window without a model, both in getCropRect() and in the comparison
// in changedCropRect().
const QRect kNoCrop(0, 0, 60, 60);

// Points at the model's own record, so what the setters write through it takes effect at once. It
// is null for a window without a model, which the callers have to test.
StateModel::StitchingWindow *recordOf(const WindowItem *item)
{
    WindowModel *model = item->windowModel();
    return model ? model->getStitchWindowInfo() : nullptr;
}

// A clone reports through its main window; a clone without one reports nothing.
WindowItem *reporter(WindowItem *item)
{
    return item->getWindowType() == WindowItem::WINDOW_NORMAL ? item : item->getMainWinItem();
}

// Works on the device selection, not on the window's own devices. The result is null when nothing
// is selected and may be null when the device has no control data.
StateModel::DeviceControlData *firstSelectedControlData()
{
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return nullptr;
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
}

} // namespace

// Stores the rectangle and reports it, but stops early if nothing changed, so repeated equal
// values cause no repeated signals. setMask() writes the same field without a signal.
void WindowItem::changedMaskRect(QRect rect)
{
    StateModel::StitchingWindow *record = recordOf(this);
    if (rect == (record ? record->getMask() : QRect()))
        return;
    if (record)
        record->setMask(rect);
    // The value was written to this item's record, yet the signal is sent by the main window if
    // this is a clone.
    if (WindowItem *source = reporter(this))
        emit source->signal_itemMaskRectfChanged(source);
}

void WindowItem::setMask(QRect rect)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setMask(rect);
}

QRect WindowItem::getMask() const
{
    StateModel::StitchingWindow *record = recordOf(this);
    return record ? record->getMask() : QRect();
}

void WindowItem::changedMaskSwitch(bool on)
{
    StateModel::StitchingWindow *record = recordOf(this);
    if (on == (record ? record->getMaskSwitch() : false))
        return;
    if (record)
        record->setMaskSwitch(on);
    if (WindowItem *source = reporter(this))
        emit source->signal_itemMaskRectfChanged(source);
}

bool WindowItem::getMaskSwitch() const
{
    StateModel::StitchingWindow *record = recordOf(this);
    return record && record->getMaskSwitch();
}

void WindowItem::setMaskSwitch(bool on)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setMaskSwitch(on);
}

// Stores a null rectangle, the same value getMask() gives without a record. There is no comparison
// first, so the signal goes out even if the mask was already empty.
void WindowItem::resetMask()
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setMask(QRect());
    if (WindowItem *source = reporter(this))
        emit source->signal_itemMaskRectfChanged(source);
}

// Crop values live in the model and not in the window record. A change is announced as a change of
// the input signal, the same signal changedCropSwitch() uses.
void WindowItem::changedCropRect(QRect rect)
{
    WindowModel *model = windowModel();
    if (rect == (model ? model->getCutRect() : kNoCrop))
        return;
    if (model)
        model->setCutRect(rect);
    if (WindowItem *source = reporter(this))
        emit source->signal_signalInfoChanged(source);
}

QRect WindowItem::getCropRect() const
{
    WindowModel *model = windowModel();
    return model ? model->getCutRect() : kNoCrop;
}

void WindowItem::setCropRect(QRect rect)
{
    if (WindowModel *model = windowModel())
        model->setCutRect(rect);
}

void WindowItem::changedCropSwitch(bool on)
{
    WindowModel *model = windowModel();
    if (on == (model ? model->getCutOpen() : false))
        return;
    if (model)
        model->setCutOpen(on);
    if (WindowItem *source = reporter(this))
        emit source->signal_signalInfoChanged(source);
}

bool WindowItem::getCropSwitch() const
{
    WindowModel *model = windowModel();
    return model && model->getCutOpen();
}

void WindowItem::setCropSwitch(bool on)
{
    if (WindowModel *model = windowModel())
        model->setCutOpen(on);
}

// Needs both a record and the control data of the first selected device; if either is missing
// nothing changes and no signal is sent.
void WindowItem::EnableCut(bool on)
{
    StateModel::StitchingWindow *record = recordOf(this);
    StateModel::DeviceControlData *control = firstSelectedControlData();
    if (!record || !control)
        return;
    // Edited as a local value and handed back with setMvrDataInfo() before the signal, so a
    // directly connected receiver finds the new interface code and card number. Type 7 with source
    // number 2 gives code 7 x 16 + 2 = 114.
    StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
    record->setCutEnable(on);
    // Switching off puts both thresholds back to 20 and 2000, so earlier adjustments are not there
    // when the cut is switched on again.
    if (!on) {
        record->setBkgThreshold(20);
        record->setForeBkgThreshold(2000);
    }
    record->setCutXValue(mvr.getLineXValue());
    record->setCutYValue(mvr.getLineYValue());
    // The interface code is source type x 16 + source number, as every other writer of
    // the multiviewer record sets it: the type alone would name no single input.
    mvr.setMvrInterfaceCode(int(record->getInputSourceType()) * 16 + record->getInputSourceNo());
    mvr.setSubCardNumber(record->getHardGroupNo());
    control->setMvrDataInfo(mvr);
    emit signal_onGetColor(this);
}

// Differs from EnableCut() in that it switches the cut on in any case and leaves the device's
// multiviewer data as it is. It copies the line position into the record and sends the same
// signal.
void WindowItem::getColorRGB()
{
    StateModel::StitchingWindow *record = recordOf(this);
    StateModel::DeviceControlData *control = firstSelectedControlData();
    if (!record || !control)
        return;
    const StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
    record->setCutEnable(true);
    record->setCutXValue(mvr.getLineXValue());
    record->setCutYValue(mvr.getLineYValue());
    emit signal_onGetColor(this);
}

// The fraction is cut off, not rounded: 19.9 is stored as 19. Without a record no signal is sent.
void WindowItem::ForeBkgValueChange(double value)
{
    if (StateModel::StitchingWindow *record = recordOf(this)) {
        record->setForeBkgThreshold(int(value));
        emit signal_onBkgValueChange(this);
    }
}

void WindowItem::BkgValueChange(double value)
{
    if (StateModel::StitchingWindow *record = recordOf(this)) {
        record->setBkgThreshold(int(value));
        emit signal_onBkgValueChange(this);
    }
}

// This and the border setters that follow write the record and send no signal, so a caller that
// wants the device to learn of the change has to see to it separately.
void WindowItem::setBorderSwitch(bool on)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setBorderSwitch(on);
}

void WindowItem::setIsOutBorder(bool outer)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setIsOutBorder(outer);
}

void WindowItem::setBorderWidth(int width)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setBorderWidth(width);
}

void WindowItem::setInBorderWidth(int width)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setInBorderWidth(width);
}

void WindowItem::setBorderHeight(int height)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setBorderHeight(height);
}

void WindowItem::setBorderColor(QColor color)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setBorderColor(color);
}

void WindowItem::setInBorderColor(QColor color)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setInBorderColor(color);
}

// The signal depends on the record here, whereas setWindowTransparent() below sends its signal
// even if there was no record to write.
void WindowItem::setWindowFlipStatus(CommonType::EM_WINDOW_WHIRL_TYPE type)
{
    if (StateModel::StitchingWindow *record = recordOf(this)) {
        record->setRotationEffect(type);
        emit signal_windowFlipChanged(this);
    }
}

void WindowItem::setWindowTransparent(int value)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setTransparentValue(value);
    emit signal_windowTransparentChanged(this);
}

void WindowItem::solt_SetWindowImgQuality(StateModel::ImageQualityAdjustment quality)
{
    WindowModel *model = windowModel();
    if (!model)
        return;
    // Image quality is kept in the model, so a window without one stops above and reports nothing.
    model->setImageQuality(quality);
    if (WindowItem *source = reporter(this))
        emit source->signal_windowImageQualityChanged(source);
}

void WindowItem::setEnableBkg(bool on)
{
    if (StateModel::StitchingWindow *record = recordOf(this)) {
        // Stores kBackgroundWindow, the value buildContextMenu() compares with to leave out the
        // stacking entries.
        record->setBkgEnable(on ? kBackgroundWindow : 0);
        emit signal_setBkg(this);
    }
}

void WindowItem::setAspectRate(int index)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setAspectRate(index);
}

int WindowItem::getAspectRate() const
{
    StateModel::StitchingWindow *record = recordOf(this);
    return record ? record->getAspectRate() : 0;
}

void WindowItem::setCustomAspectRate(double ratio)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setCustomAspectRate(ratio);
}

double WindowItem::getCustomAspectRate() const
{
    StateModel::StitchingWindow *record = recordOf(this);
    // A ratio of 1.0 and not 0 is the fallback, so a caller may divide by it when there is no
    // record.
    return record ? record->getCustomAspectRate() : 1.0;
}

void WindowItem::setIsbtnCombine(bool on)
{
    if (WindowModel *model = windowModel())
        model->setIsbtnCombine(on);
}

bool WindowItem::getIsbtnCombine() const
{
    WindowModel *model = windowModel();
    // Without a model this answers true, unlike the mask, crop and shape switches, which answer
    // false.
    return model ? model->getIsbtnCombine() : true;
}

void WindowItem::setPolygonType(int id)
{
    // A window without a record has type -1, so passing -1 to it ends here as no change.
    if (id == polygonType())
        return;
    // Sent before the record is written, so a directly connected receiver can still read the old
    // shape from polygonType().
    emit signal_resetShapeType(this);
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setShapedWindowID(id);
    setShapeImage(id);
    if (WindowItem *source = reporter(this))
        emit source->signal_windowShapeChanged(this, id);
    update();
}

int WindowItem::polygonType() const
{
    StateModel::StitchingWindow *record = recordOf(this);
    return record ? record->getShapedWindowID() : -1;
}

void WindowItem::setPolyonEnable(bool on)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setIsShapedWindowEnable(on);
}

bool WindowItem::getIsPolyonEnable() const
{
    StateModel::StitchingWindow *record = recordOf(this);
    return record && record->getIsShapedWindowEnable();
}

void WindowItem::changedRect(QRect rect)
{
    WindowItem *main = getMainWinItem();
    // A clone that has no main window is moved and resized like a normal window.
    if (getWindowType() == WINDOW_NORMAL || !main) {
        // The rectangle is the canvas's, as the panel shows it.
        setPos(parentItem() ? parentItem()->mapFromScene(QPointF(rect.topLeft())) : QPointF(rect.topLeft()));
        // The signal follows once position and size are both set, so its receivers see the
        // finished rectangle.
        setSize(QSizeF(rect.size()), false);
        emit signal_itemRectfChanged(this);
        return;
    }
    // A clone follows its main window: the change is made there.
    bool changed = false;
    // The main window's position is rounded before it is compared with the whole numbers of the
    // panel: a y of 99.6 equals 100 and causes no move.
    if (std::lround(main->y()) != rect.y()) {
        // The main window keeps its own x, since the x of the rectangle belongs to the clone and
        // is handled below.
        main->setPos(main->x(), rect.y());
        changed = true;
    }
    if (std::lround(main->getwidth()) != rect.width() || std::lround(main->getheight()) != rect.height()) {
        main->setSize(QSizeF(rect.size()), false);
        changed = true;
    }
    // One signal covers a new y, a new size or both.
    if (changed)
        emit main->signal_itemRectfChanged(main);
    WindowModel *mainModel = main->windowModel();
    // The clone's x is kept as the start position in the main window's model. A rectangle with x =
    // 500 sets that start to 500, leaves the main window where it is and sends its own signal.
    if (main->getWindowType() == WINDOW_NORMAL && mainModel && mainModel->getCloneStartX() != rect.x()) {
        mainModel->setCloneStartX(rect.x());
        emit main->signal_CloneWindowRectChanged(main, true);
    }
}

// Tells whether the rectangle overlaps at least one device item in the scene; without a scene the
// answer is false.
bool WindowItem::isChangeWindowRect(QRect rect) const
{
    if (!scene())
        return false;
    const QRectF target(rect.x(), rect.y(), rect.width(), rect.height());
    for (QGraphicsItem *item : scene()->items()) {
        if (item->type() != kDeviceItemType)
            continue;
        // The type number is tested first as the cheap filter, and the cast then gives access to
        // the item's width and height.
        auto *device = dynamic_cast<Programming::IGraphicsItem *>(item);
        if (!device)
            continue;
        // Touching edges do not count as overlap: a device from x = 0 to 1920 is not hit by a
        // rectangle that starts at 1920. A rectangle without width or height hits nothing.
        if (QRectF(device->scenePos(), QSizeF(device->getwidth(), device->getheight())).intersects(target))
            return true;
    }
    return false;
}

QString WindowItem::getWindowProteryTitle() const
{
    QString kind;
    if (getWindowType() == WINDOW_COPY)
        kind = QCoreApplication::translate("WindowItem", "copy");
    else if (getWindowType() == WINDOW_MIRROR)
        kind = QCoreApplication::translate("WindowItem", "mirror");
    // The index starts at 0 and the title at 1, so a mirror with index 2 reads "Layer3 mirror"
    // before translation. For a normal window the second part is empty and a space remains at the
    // end.
    return QCoreApplication::translate("WindowWidgetTranslate", "Layer") +
           QStringLiteral("%1 %2").arg(getWindowIndex() + 1).arg(kind);
}

// Shadow values go to the record and, while the shadow is shown, to its effect; the
// manager answers the change with the window's extended data.
void WindowItem::setShadowXValue(int value)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setShadowXValue(value);
    // There may be no effect object, and the value is then kept in the record alone. The same
    // holds for the shadow setters below.
    if (m_shadowEffect)
        m_shadowEffect->setOffsetX(value);
    emit signal_windowShadowChanged(this);
}

void WindowItem::setShadowYValue(int value)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setShadowYValue(value);
    if (m_shadowEffect)
        m_shadowEffect->setOffsetY(value);
    emit signal_windowShadowChanged(this);
}

void WindowItem::setShadowScaleValue(int value)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setShadowScaleValue(value);
    if (m_shadowEffect)
        m_shadowEffect->setScaleRatio(value);
    emit signal_windowShadowChanged(this);
}

void WindowItem::setShadowOpacity(int value)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setShadowOpacity(value);
    if (m_shadowEffect)
        m_shadowEffect->setOpacity(value);
    // Sent whether or not the value differs from the old one, as in the other shadow setters, so a
    // caller that repeats a value repeats the signal.
    emit signal_windowShadowChanged(this);
}

void WindowItem::setShadowBlurWidth(int value)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setShadowBlurWidth(value);
    if (m_shadowEffect)
        m_shadowEffect->setBlurRadius(value);
    emit signal_windowShadowChanged(this);
}

void WindowItem::setShadowColor(QColor &color)
{
    if (StateModel::StitchingWindow *record = recordOf(this))
        record->setShadowColor(color);
    if (m_shadowEffect) {
        m_shadowEffect->setColor(color);
        // The colour is followed by an explicit update() to have the effect redrawn; the setters
        // for the numeric values rely on the effect's own setter.
        m_shadowEffect->update();
    }
    emit signal_windowShadowChanged(this);
}
