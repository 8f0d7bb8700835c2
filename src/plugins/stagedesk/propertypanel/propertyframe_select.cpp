// Property panel: what a selection shows, the fills of the three pages, the cut range
// and the highlight of the selected layer.
#include "propertyframe.h"

#include "advancewidget.h"
#include "graphicsscene.h"
#include "imagequalitywidget.h"
#include "layoutpropertywidget.h"
#include "osdmodel.h"
#include "outputmodel.h"
#include "propertycapability.h"
#include "sendwritemsgtocontroller.h"
#include "windowitemmanager.h"
#include "windowmodel.h"

#include <capabilityproperties.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <scenesdatamodel.h>

#include <QDebug>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

using StateModel::DeviceBaseInfo;

// Gives a null pointer when the model knows no control data for the device. selectItemChanged
// turns that into the empty page, getDeviceMode into mode 0.
StateModel::DeviceControlData *controlDataOf(const DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

// The input size of a window; a source that reports none counts as 1920 x 1080.
QSize inputSizeOf(const WindowModel *model)
{
    // The fallback needs both sides to be 0. A size with a single zero side is returned as it is,
    // so callers may still meet a zero width or height.
    const QSize size = model->getInputSize();
    return size.width() == 0 && size.height() == 0 ? QSize(1920, 1080) : size;
}

// Placeholder cut used by parkCutEditor. The two-point QRect constructor includes both corners, so
// this rectangle is 65 x 65, not 64 x 64.
const QRect kParking(QPoint(0, 0), QPoint(64, 64));

// A null item, an item that is in no scene and a scene of another class all end as a null pointer,
// so callers need just one check.
GraphicsScene *sceneOf(const QGraphicsItem *item)
{
    return item ? qobject_cast<GraphicsScene *>(item->scene()) : nullptr;
}

} // namespace

// For a live clone the pages show the values of its main window, because this hands out the main
// window's model. A clone without a main window falls back to its own model. Code that needs the
// selected item's own model has to ask the item directly, as setAdvanceInfo and
// updateCloneWindowParam do.
WindowModel *PropertyFrame::shownWindowModel() const
{
    if (!m_pCurWindowItem)
        return nullptr;
    if (isLiveClone(m_pCurWindowItem) && m_pCurWindowItem->getMainWinItem())
        return m_pCurWindowItem->getMainWinItem()->windowModel();
    return m_pCurWindowItem->windowModel();
}

// Both conditions count: a window of a type other than normal whose clone switch is off is treated
// like an ordinary window. A null item gives false.
bool PropertyFrame::isLiveClone(const WindowItem *item) const
{
    return item && item->getWindowType() != WindowItem::WINDOW_NORMAL && item->getCloneWindowEnable();
}

// ---- connections of the selected items ----

void PropertyFrame::disconnectWindowItem()
{
    // The null signal and slot act as wildcards: every link from this item to the panel goes,
    // while the item's links to other receivers stay. It has to happen before the pointer is
    // cleared, since afterwards the sender is no longer known.
    if (m_pCurWindowItem)
        disconnect(m_pCurWindowItem.data(), nullptr, this, nullptr);
    m_pCurWindowItem.clear();
}

void PropertyFrame::disconnectOsdItem()
{
    if (m_pCurOsdItem)
        disconnect(m_pCurOsdItem.data(), nullptr, this, nullptr);
    m_pCurOsdItem.clear();
}

void PropertyFrame::disconnectDeviceItem()
{
    if (m_pCurDeviceItem)
        disconnect(m_pCurDeviceItem.data(), nullptr, this, nullptr);
    m_pCurDeviceItem.clear();
}

void PropertyFrame::disconnectItems()
{
    disconnectWindowItem();
    disconnectOsdItem();
    disconnectDeviceItem();
}

// The unique connection type lets the same item be selected again without a slot running twice per
// signal. signal_windowSwitchSignalInfo feeds two slots, and Qt runs them in the order of
// connection: slot_OnSignalInfoChanged first, then slot_windowSwitchSignalInfo.
void PropertyFrame::connectWindowItem(WindowItem *item)
{
    constexpr Qt::ConnectionType unique = Qt::UniqueConnection;
    connect(item, &WindowItem::signal_signalInfoChanged, this, &PropertyFrame::slot_OnSignalInfoChanged, unique);
    connect(item, &WindowItem::signal_windowSwitchSignalInfo, this, &PropertyFrame::slot_OnSignalInfoChanged, unique);
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this, &PropertyFrame::slot_OnOtherInfoChanged,
            unique);
    connect(item, &WindowItem::signal_lockItemChanged, this, &PropertyFrame::slot_lockIWindowsItem, unique);
    connect(item, &WindowItem::signal_windowSwitchSignalInfo, this, &PropertyFrame::slot_windowSwitchSignalInfo, unique);
    connect(item, &WindowItem::signal_CloneWindowRectChanged, this, &PropertyFrame::slot_OnWindowInfoChanged, unique);
    connect(item, &WindowItem::signal_InputSolutionModelchange, this, &PropertyFrame::slot_inputSolutionChanged, unique);
}

// Cuts the rectangle traffic in both directions, from the layout page to the panel and from the
// window item to the panel, so that a change made by code does not come back as a new edit. The
// window's other links, such as lock and signal changes, stay active. resumeWindowConnections is
// the counterpart.
void PropertyFrame::pauseWindowConnections()
{
    disconnect(m_pLayoutWidget, &LayoutPropertyWidget::signal_OnWindowRectValueChanged, this,
               &PropertyFrame::slot_OnWindowRectValueChanged);
    if (m_pCurWindowItem) {
        disconnect(m_pCurWindowItem.data(), &Programming::IGraphicsItem::signal_itemRectfChanged, this,
                   &PropertyFrame::slot_OnOtherInfoChanged);
        disconnect(m_pCurWindowItem.data(), &WindowItem::signal_CloneWindowRectChanged, this,
                   &PropertyFrame::slot_OnWindowInfoChanged);
    }
}

void PropertyFrame::resumeWindowConnections()
{
    if (m_pCurWindowItem) {
        connect(m_pCurWindowItem.data(), &Programming::IGraphicsItem::signal_itemRectfChanged, this,
                &PropertyFrame::slot_OnOtherInfoChanged, Qt::UniqueConnection);
        connect(m_pCurWindowItem.data(), &WindowItem::signal_CloneWindowRectChanged, this,
                &PropertyFrame::slot_OnWindowInfoChanged, Qt::UniqueConnection);
    }
    resumePageRect();
}

// Pauses are not counted. One resumePageRect restores the link however many pauses came before, so
// a setWindowRect call inside a paused stretch ends that stretch for the page.
void PropertyFrame::pausePageRect()
{
    disconnect(m_pLayoutWidget, &LayoutPropertyWidget::signal_OnWindowRectValueChanged, this,
               &PropertyFrame::slot_OnWindowRectValueChanged);
}

void PropertyFrame::resumePageRect()
{
    // Only while the page is wired at all: an empty selection leaves it unwired.
    if (m_pageConnectionsMade)
        connect(m_pLayoutWidget, &LayoutPropertyWidget::signal_OnWindowRectValueChanged, this,
                &PropertyFrame::slot_OnWindowRectValueChanged, Qt::UniqueConnection);
}

// ---- tabs ----

void PropertyFrame::selectFirstTab(const QMap<int, int> &ranks)
{
    // The key is the rank among the visible tabs, starting at 1, and the value is the page index.
    // Without a visible tab the index falls back to 0, and the size check covers an empty button
    // list.
    const int page = ranks.value(1, 0);
    // The page change goes through the button's own signal, so the code connected to a real click
    // does the work here too.
    if (page < m_listTabButton.size())
        emit m_listTabButton.at(page)->clicked(false);
}

// Decides which tabs an item kind gets and when the panel jumps back to the first one. The jump
// happens when the kind differs from the last one shown or when the caller forces it; otherwise
// the user's tab is kept.
void PropertyFrame::chooseTabs(int kind, bool withImageQuality, bool withAdvance, bool forceFirst)
{
    QMap<int, int> ranks;
    for (int i = 0; i < m_listPage.size() && i < m_listTabButton.size(); ++i) {
        const bool shown = (m_listPage.at(i) != m_pImageQualityWidget || withImageQuality) &&
                           (m_listPage.at(i) != m_pAdvanceWidget || withAdvance);
        m_listTabButton.at(i)->setVisible(shown);
        // Hidden pages get no rank. If page 1 of three is hidden, the map becomes 1 to 0 and 2 to
        // 2, so rank 1 is still the first page that can be seen.
        if (shown)
            ranks.insert(ranks.size() + 1, i);
    }
    // With one page left there is nothing to switch between, so its button is hidden as well.
    if (ranks.size() == 1)
        for (QPushButton *button : m_listTabButton)
            button->hide();
    if (m_iCurItemType != kind) {
        m_iCurItemType = kind;
        selectFirstTab(ranks);
    }
    if (forceFirst) {
        updateTableBtnSytle(0);
        selectFirstTab(ranks);
    }
}

// ---- selection ----

int PropertyFrame::getDeviceMode() const
{
    // The first current device speaks for the whole group. No device or no control data gives 0,
    // which the callers treat like every mode other than 1.
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return 0;
    StateModel::DeviceControlData *control = controlDataOf(devices.first());
    if (!control)
        return 0;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    return int(global.getDeviceModel());
}

void PropertyFrame::clearSelectItem()
{
    disconnectItems();
    showNoItem();
}

void PropertyFrame::showNoItem()
{
    // The values of an item that is gone (or no longer selected) are never shown: the
    // panel shows its empty page, as after a change of the device tree.
    m_iTitleType = 0;
    setTitleName(tr("Property"));
    deviceUIPropertyUpdate();
    setAllControlsEnable(false);
}

// Rebuilds the panel from nothing for a new selection: drop the old items, unwire the page, fill
// it for each entry, wire it again. Entries are handled in list order, so with several windows the
// last one is what stays on show. The returns for an empty selection, for missing control data and
// during destruction come before the rewiring at the end.
void PropertyFrame::selectItemChanged(QList<QGraphicsItem *> items)
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    StateModel::DeviceControlData *control = devices.isEmpty() ? nullptr : controlDataOf(devices.first());
    if (!control) {
        // The items shown before may be gone with the devices: never keep them.
        disconnectItems();
        showNoItem();
        return;
    }
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    const int deviceMode = int(global.getDeviceModel());

    // Starts from a disabled panel; the select methods below switch the controls on again as far
    // as the item's lock allows.
    setAllControlsEnable(false);
    disconnectItems();
    if (m_bDestroying)
        return;
    // The fills below set many values in the page. With the page still wired, these could be taken
    // for edits by the user and written back to the item.
    disconnectAllSignalSlot();
    // A refused edit taken back puts each window back and selects along the way; only the
    // selection it ends with is told to the devices, once.
    m_highlightHeld = false;
    // Must be settled before the loop that selects, because sendSelectHighLightCmd reads the flag.
    // It is worked out anew for each selection, so an earlier hold does not linger. Null entries
    // and items outside a scene simply do not count.
    for (QGraphicsItem *entry : items)
        if (GraphicsScene *scene = sceneOf(entry))
            if (WindowItemManager *manager = scene->getWindowItemManger())
                m_highlightHeld = m_highlightHeld || manager->isTakingBack();
    if (items.isEmpty()) {
        showNoItem();
        return;
    }
    // The text controls are off by default; selectOsd brings them back for a text OSD.
    m_pLayoutWidget->setTextWidgetVisible(false);
    for (QGraphicsItem *entry : items) {
        // A null entry cancels a window or OSD taken from earlier entries but leaves a device in
        // place.
        if (!entry) {
            disconnectWindowItem();
            disconnectOsdItem();
            continue;
        }
        switch (entry->type()) {
        case kWindowItemType:
            // The type number alone is not relied on: an entry whose class does not match its
            // number is skipped.
            if (auto *window = dynamic_cast<WindowItem *>(entry))
                selectWindow(window, deviceMode);
            break;
        case kDeviceItemType:
            if (auto *device = dynamic_cast<DeviceItem *>(entry))
                selectDevice(device);
            break;
        case kOsdItemType:
            if (auto *osd = dynamic_cast<OSDItem *>(entry))
                selectOsd(osd);
            break;
        default:
            break;
        }
    }
    // Only items of other kinds (an output): nothing to show.
    if (!m_pCurWindowItem && !m_pCurOsdItem && !m_pCurDeviceItem)
        showNoItem();
    reconnectAllsignalSlot();
}

// Makes the window the current item, then fills the pages and reports the highlight. The order
// matters: m_pCurWindowItem is set first because the fills read the window from it and not from a
// parameter.
void PropertyFrame::selectWindow(WindowItem *item, int deviceMode)
{
    disconnectDeviceItem();
    // An OSD whose index is negative stays current next to the window. selectOsd applies the same
    // test to the window index.
    if (m_pCurOsdItem && m_pCurOsdItem->getOsdIndex() >= 0)
        disconnectOsdItem();
    // Has to be read before the pointer is replaced below. No current window counts as a changed
    // type, which makes chooseTabs go to the first tab.
    const bool typeChanged = !m_pCurWindowItem || m_pCurWindowItem->getWindowType() != item->getWindowType();
    if (m_pCurWindowItem && m_pCurWindowItem != item)
        disconnectWindowItem();
    m_pCurWindowItem = item;
    connectWindowItem(item);

    if (WindowModel *model = item->windowModel()) {
        const QList<StateModel::InputPropertyData> inputs = model->getInputInfoList();
        if (!inputs.isEmpty())
            applySourceRule(inputs.first());
    }
    const bool liveClone = isLiveClone(item);
    m_iTitleType = 1;
    setTitleName(titleText());

    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    // value(0) yields a default-built device for an empty list, where first() would be invalid.
    const DeviceBaseInfo first = devices.value(0);
    const bool quality = PropertyCapability::isSupportWindowImgQuality(first);
    // On a BY5 a live clone gets no advance page, even though the device supports it for normal
    // windows.
    const bool advance = PropertyCapability::isSupportWindowAdvance(first) &&
                         !(StateModel::DeviceBookModel::getInstance()->isDeviceBY5(first) && liveClone);
    chooseTabs(kWindowItemType, quality, advance, typeChanged);

    m_pLayoutWidget->setControlType(LayoutPropertyWidget::LAYOUT_TYPE_WINDOW);
    if (deviceMode == 1) {
        m_pLayoutWidget->setIsCut(false);
        m_pLayoutWidget->enableWindowSize(false);
        m_pImageQualityWidget->setTransparentValue(100);
        m_pImageQualityWidget->setAllControlsEnable(false);
    } else {
        // The widgets are reused from one selection to the next, so this branch has to switch on
        // again what mode 1 switched off for an earlier window.
        m_pLayoutWidget->enableWindowSize(true);
        m_pImageQualityWidget->setAllControlsEnable(true);
    }
    // The false leaves the aspect ratio selector as it is. For a clone the first two fills use the
    // main window's model, while setAdvanceInfo returns at once because the type is not normal.
    setWindowInfo(false);
    setImageQualityInfo();
    setAdvanceInfo();
    setAllControlsEnable(!item->getLocked());
    // Comes after the lock has been applied, so the panel can still be folded when the window is
    // locked.
    m_pShrinkButton->setEnabled(true);
    // On a spliced group each member numbers the window itself, and only the members
    // holding a piece of it are told: another member's window of that number is not it.
    QMap<DeviceBaseInfo, int> own;
    if (WindowModel *model = item->windowModel()) {
        // With a single device the map stays empty and the window index passed below is used.
        // Example for three devices: the window is number 3 on the first, 5 on the second and -1
        // on the third, so the map holds 3 and 5 and the third is not told.
        if (devices.size() > 1)
            for (const DeviceBaseInfo &device : model->getDeviceBaseList())
                if (model->getDeviceWindowNum(device) >= 0)
                    own.insert(device, model->getDeviceWindowNum(device));
    }
    // The code is 16 for a window and 17 for a live clone.
    sendSelectHighLightCmd(OSD_TYPE(16 + (liveClone ? 1 : 0)), item->getWindowIndex(), own);
}

// Shows an output device. Image quality and advance tabs are switched off, so what remains is the
// layout page, filled by setDeviceScreenInfo.
void PropertyFrame::selectDevice(DeviceItem *item)
{
    setAllControlsEnable(true);
    if (m_pCurDeviceItem && m_pCurDeviceItem != item)
        disconnectDeviceItem();
    m_pCurDeviceItem = item;
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this, &PropertyFrame::slot_OnDeviceInfoChanged,
            Qt::UniqueConnection);
    m_iTitleType = 5;
    setTitleName(titleText());
    chooseTabs(kDeviceItemType, false, false, false);
    m_pLayoutWidget->setControlType(LayoutPropertyWidget::LAYOUT_TYPE_DEVICE);
    m_pAdvanceWidget->setControlType(AdvanceWidget::LAYOUT_TYPE_DEVICE);
    setDeviceScreenInfo(item);
    m_pShrinkButton->setEnabled(true);
    GraphicsScene *scene = sceneOf(item);
    // Set last, after setAllControlsEnable has enabled the panel, so this narrower condition wins.
    // An item without a GraphicsScene leaves the page disabled.
    m_pLayoutWidget->setEnabled(scene && scene->isPVWAndPresetEmpty());
}

// Shows an OSD layer. Title type and highlight code are chosen together: 4 with the picture code
// by default, 2 for a logo, 3 for a background.
void PropertyFrame::selectOsd(OSDItem *item)
{
    disconnectDeviceItem();
    if (m_pCurWindowItem && m_pCurWindowItem->getWindowIndex() >= 0)
        disconnectWindowItem();
    if (m_pCurOsdItem && m_pCurOsdItem != item)
        disconnectOsdItem();
    m_pCurOsdItem = item;
    m_iTitleType = 4;
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this, &PropertyFrame::slot_OnOSDInfoChanged,
            Qt::UniqueConnection);
    connect(item, &OSDItem::signal_lockChanged, this, &PropertyFrame::slot_lockIOsdItem, Qt::UniqueConnection);
    m_pLayoutWidget->setControlType(LayoutPropertyWidget::LAYOUT_TYPE_OSD);
    OSD_TYPE code = OSD_TYPE_PICTURE;
    if (int(item->getOsdType()) == int(OSD_TYPE_LOGO)) {
        m_iTitleType = 2;
        code = OSD_TYPE_LOGO;
    } else if (int(item->getOsdType()) == int(OSD_TYPE_BKG)) {
        m_iTitleType = 3;
        code = OSD_TYPE_BKG;
    }
    setTitleName(titleText());
    m_pLayoutWidget->setTextWidgetVisible(item->getIsOSDText());
    chooseTabs(kOsdItemType, false, false, false);
    setOSDInfo(item);
    m_pShrinkButton->setEnabled(true);
    setAllControlsEnable(!item->getLocked());
    // An item with a model of another class is still shown but sends no highlight, since the layer
    // number comes from OSDModel.
    if (auto *model = dynamic_cast<OSDModel *>(item->getModel()))
        sendSelectHighLightCmd(code, model->getOsdNo());
}

// ---- fills ----

void PropertyFrame::setWindowRect(QRect rect)
{
    pausePageRect();
    {
        // The blocker restores the state it found, so when a caller such as setWindowInfo already
        // blocks the widget, the end of this block does not lift that.
        const QSignalBlocker quiet(m_pLayoutWidget);
        m_pLayoutWidget->setWindowRect(rect);
        if (m_pCurWindowItem && m_pCurWindowItem->windowModel())
            m_pLayoutWidget->setWindowIsCombine(m_pCurWindowItem->windowModel()->getIsbtnCombine());
    }
    updateCloneWindowParam();
    resumePageRect();
}

// Fills the layout page from shownWindowModel. Limits go in before the values they apply to, so
// the new rectangle is not paired with the range of the item shown before.
void PropertyFrame::setWindowInfo(bool withAspectRatio)
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty() || !m_pCurWindowItem)
        return;
    WindowModel *model = shownWindowModel();
    if (!model)
        return;
    const QSignalBlocker quiet(m_pLayoutWidget);
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (m_pCurWindowItem->getItemId() != 0 && (book->isDeviceW2270(devices.first()) || book->isDeviceWB21(devices.first()))) {
        m_pLayoutWidget->setIsLimitedWH(true);
        m_pLayoutWidget->setLimitedValue(3250000);
    } else {
        // The flag must be cleared explicitly, since setOSDInfo or another window may have left it
        // on.
        m_pLayoutWidget->setIsLimitedWH(false);
    }
    updateWindowRectRange();
    const StateModel::StitchingWindow *record = model->getStitchWindowInfo();
    if (withAspectRatio)
        m_pLayoutWidget->setAspectRadioIndexNoSigal(record->getAspectRate());
    // A live clone differs from its main window only in x. With the main window at 0, 0 sized 1920
    // x 1080 and a clone start of 1924, the page shows 1924, 0 and the same size.
    const int x = isLiveClone(m_pCurWindowItem) ? model->getCloneStartX() : model->getPos().x();
    const int width = int(model->getWidth());
    const int height = int(model->getHeigth());
    setWindowRect(QRect(x, model->getPos().y(), width, height));
    m_pLayoutWidget->setMaskRect(record->getMask(), record->getMaskSwitch());
    m_pLayoutWidget->setMaskMaxRect(QSize(width, height));
    // The shown mask is the reference a later resize scales from; without it the first
    // resize would replace the stored mask by an empty one.
    m_pLayoutWidget->setOriMaskRect(record->getMask());
    m_pLayoutWidget->setOriMaskWindowRect(QRect(x, model->getPos().y(), width, height));
    setupCutRange(model);
}

void PropertyFrame::setImageQualityInfo()
{
    WindowModel *model = shownWindowModel();
    if (!model)
        return;
    const QSignalBlocker quiet(m_pImageQualityWidget);
    const StateModel::ImageQualityAdjustment q = model->getImageQuality();
    // QRect serves here as a box for four numbers: x holds the common value, then red, green and
    // blue follow as y, width and height. Common 50, red 40, green 45 and blue 60 become QRect(50,
    // 40, 45, 60). Nothing geometric may be done with it.
    m_pImageQualityWidget->setLightRect(QRect(q.getBright(), q.getRedBright(), q.getGreenBright(), q.getBlueBright()));
    m_pImageQualityWidget->setContrastRect(
        QRect(q.getContrast(), q.getRedContrast(), q.getGreenContrast(), q.getBlueContrast()));
    m_pImageQualityWidget->setTemperatureRect(QRect(q.getColorTemperature(), 0, 0, 0));
    m_pImageQualityWidget->setSaturationValue(q.getSaturation());
    m_pImageQualityWidget->setTonalValue(q.getHue());
    m_pImageQualityWidget->setGamaValue(q.getGamma());
    // Transparency is kept in the window record, not among the image quality values.
    m_pImageQualityWidget->setTransparentValue(model->getStitchWindowInfo()->getTransparentValue());
    m_pImageQualityWidget->setMonochromaInvertColorValue(q.getMonochromaSwitch(), q.getColorInvertSwitch());
}

// Fills the advance page for normal windows; clones leave here. The border fill has to come first,
// as it clears the disabled states that the shape fill then sets.
void PropertyFrame::setAdvanceInfo()
{
    if (!m_pCurWindowItem || m_pCurWindowItem->getWindowType() != WindowItem::WINDOW_NORMAL)
        return;
    WindowModel *model = m_pCurWindowItem->windowModel();
    if (!model)
        return;
    const StateModel::StitchingWindow *record = model->getStitchWindowInfo();
    fillAdvanceBorder(record);
    changeCutMaxPoint();
    updateCutUI();
    {
        const QSignalBlocker quietLayout(m_pLayoutWidget);
        // A shaped window cannot have a mask as well, and a window used as background has its
        // layout controls held back.
        m_pLayoutWidget->setMaskIsEnable(!record->getIsShapedWindowEnable());
        m_pLayoutWidget->setEnableWithBKGState(record->getBkgEnable() != kBackgroundWindow);
    }
    fillAdvanceShape(model, record);
}

void PropertyFrame::fillAdvanceBorder(const StateModel::StitchingWindow *record)
{
    const QSignalBlocker quiet(m_pAdvanceWidget);
    m_pAdvanceWidget->clearDisabledStatus();
    // One set of controls serves both kinds of border. The flag picks which stored width and
    // colour are shown, so both must be read from the same kind.
    const bool outer = record->getIsOutBorder();
    m_pAdvanceWidget->setWidthValue(outer ? record->getBorderWidth() : record->getInBorderWidth());
    m_pAdvanceWidget->setBorderColor(outer ? record->getBorderColor() : record->getInBorderColor());
    m_pAdvanceWidget->setIsShowOutBorder(outer);
    m_pAdvanceWidget->setIsShowBorder(record->getBorderSwitch());
}

void PropertyFrame::fillAdvanceShape(const WindowModel *model, const StateModel::StitchingWindow *record)
{
    const QSignalBlocker quiet(m_pAdvanceWidget);
    // -1 stands for no shape; the stored shape id is ignored while the shape switch is off.
    m_pAdvanceWidget->setPolygon(record->getIsShapedWindowEnable() ? record->getShapedWindowID() : -1);
    const bool background = record->getBkgEnable() == kBackgroundWindow;
    m_pAdvanceWidget->setEnableBkg(background);
    m_pAdvanceWidget->enableBkgUseOrForbiddenUI(!background);
    // Sets the allowed x range before the clone's x is entered below.
    updateCloneWindowParam();
    if (model->getWindowCloneEnable()) {
        m_pAdvanceWidget->setCloneWindowType(model->getCloneType());
        m_pAdvanceWidget->setCloneWindowX(model->getCloneStartX());
    } else {
        m_pAdvanceWidget->clearCloneWindowData();
    }
    // Border and shadow are offered only when the window is neither shaped nor a background.
    m_pAdvanceWidget->setBorderAndShadowIsEnable(!record->getIsShapedWindowEnable() && !background);
    m_pAdvanceWidget->setWindowFlipStatus(CommonType::EM_WINDOW_WHIRL_TYPE(record->getRotationEffect()));
}

// Refreshes on which sides a clone may be placed and how far it may move. It leaves the page
// untouched for clones, for devices without clone support and for scenes that do not allow windows
// at any position.
void PropertyFrame::updateCloneWindowParam()
{
    if (!m_pCurWindowItem || !m_pAdvanceWidget)
        return;
    WindowModel *model = m_pCurWindowItem->windowModel();
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (!model || !isSupprotWindowCloneMirror() || m_pCurWindowItem->getWindowType() != WindowItem::WINDOW_NORMAL ||
        devices.isEmpty())
        return;
    GraphicsScene *scene = sceneOf(m_pCurWindowItem);
    if (!scene || !scene->isSupportAnyPosWindow())
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const QSignalBlocker quiet(m_pAdvanceWidget);
    if (book->isDeviceBY5(devices.first())) {
        m_pAdvanceWidget->setCloneRightEnable(isCloneWindowEnable());
        // On a BY5 the range is passed on only while a clone exists, unlike the Kovra branch,
        // which sets it each time.
        if (model->getWindowCloneEnable()) {
            const QPair<int, int> range = m_pCurWindowItem->getCloneWindowXRange();
            m_pAdvanceWidget->setCloneWindowXRange(range.first, range.second);
        }
    } else if (book->isDeviceKovra(devices.first())) {
        const int x = model->getPos().x();
        const int w = int(model->getWidth());
        const int left = PropertyCapability::windowInt(devices.first(), "WindowLeftX");
        const int right = PropertyCapability::windowInt(devices.first(), "WindowRightX");
        m_pAdvanceWidget->setCloneRightEnable(false);
        m_pAdvanceWidget->setCloneLeftEnabel(false);
        // A clone needs the window's full width plus a gap of 4 on its side. With limits 0 and
        // 7680 and a window at x 1924 of width 1920, the left has 1924 - 0 - 4 = 1920, which just
        // fits, and the right has 7680 - 3844 - 4 = 3832. At x 1923 the left side would be
        // refused.
        if (right - (x + w) - 4 >= w)
            m_pAdvanceWidget->setCloneRightEnable(true);
        if (x - left - 4 >= w)
            m_pAdvanceWidget->setCloneLeftEnabel(true);
        const QPair<int, int> range = m_pCurWindowItem->getCloneWindowXRange();
        m_pAdvanceWidget->setCloneWindowXRange(range.first, range.second);
    }
}

// Sets the ranges and the rectangle for a device item. The range rectangles are containers: x and
// y bound the position, width and height bound the size.
void PropertyFrame::setDeviceScreenInfo(DeviceItem *device)
{
    if (!device) {
        qWarning() << "PropertyFrame::setDeviceScreenInfo pDeviceItem is null";
        return;
    }
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first());
    if (!capability) {
        qWarning() << "PropertyFrame::setDeviceScreenInfo current device is empty";
        return;
    }
    auto *model = dynamic_cast<DeviceModel *>(device->getModel());
    if (!model) {
        qWarning() << "PropertyFrame::setDeviceScreenInfo model is empty";
        return;
    }
    const int x = int(model->getPos().x()), y = int(model->getPos().y());
    const int w = int(model->getWidth()), h = int(model->getHeigth());
    const QSignalBlocker quiet(m_pLayoutWidget);
    GraphicsScene *scene = sceneOf(device);
    windowProperty *window = capability->getWindowProperty();
    if (scene && scene->isSupportAnyPosWindow() && window) {
        m_pLayoutWidget->setWindowMaxRect(QRect(window->getWindowRightX(), window->getWindowDownY(),
                                                window->getWindowMaxWidth(), window->getWindowMaxHeight()));
        m_pLayoutWidget->setWindowMinRect(QRect(window->getWindowLeftX(), window->getWindowUpY(),
                                                window->getWindowMinWidth(), window->getWindowMinHeight()));
        m_pLayoutWidget->setMaxScale(window->getWindowMaxWidth(), 64);
        m_pLayoutWidget->setMinScale(64, window->getWindowMaxHeight());
    } else {
        // Here the position cannot change: largest and smallest x and y are both the present ones.
        // The size may run from 64 up to the present width and height.
        m_pLayoutWidget->setWindowMaxRect(QRect(x, y, w, h));
        m_pLayoutWidget->setWindowMinRect(QRect(x, y, 64, 64));
        m_pLayoutWidget->setMaxScale(w, 64);
        m_pLayoutWidget->setMinScale(64, h);
    }
    setWindowRect(QRect(x, y, w, h));
}

void PropertyFrame::setOSDInfo(OSDItem *osd)
{
    auto *model = osd ? dynamic_cast<OSDModel *>(osd->getModel()) : nullptr;
    if (!model)
        return;
    // The item on the scene is the master for geometry. Its position and size are copied into the
    // model first, so this fill also changes the model, even when no device is present.
    model->setPos(osd->pos());
    model->setWidth(osd->getwidth());
    model->setHeigth(osd->getheight());
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    DeviceCapability *capability = book->getDeviceXmlConfigInfo(devices.first());
    if (!capability) {
        qWarning() << "PropertyFrame::setOSDInfo current device is empty";
        return;
    }
    GraphicsScene *scene = sceneOf(osd);
    WindowItemManager *manager = scene ? scene->getWindowItemManger() : nullptr;
    if (!manager)
        return;
    const QSignalBlocker quiet(m_pLayoutWidget);
    const QSize device = model->getDeviceSize();
    const double w = model->getWidth(), h = model->getHeigth();
    if (scene->isSupportAnyPosWindow()) {
        QPair<QRect, QRect> range = manager->getOSDItemRange(osd);
        // Limits the height for text on devices with the new OSD, except W3570 and W2370m. QRect
        // counts the bottom line as inside, so top 0 gives bottom 4095 and a height of 4096.
        if (PropertyCapability::isThisDevIsSupportNewOSD(devices.first()) && osd->getIsOSDText() &&
            !book->isDeviceW3570(devices.first()) && !book->isDeviceW2370m(devices.first()))
            range.second.setBottom(range.second.top() + 4095);
        m_pLayoutWidget->setWindowMaxRect(range.second);
        m_pLayoutWidget->setWindowMinRect(range.first);
        m_pLayoutWidget->setIsLimitedWH(true);
        m_pLayoutWidget->setLimitedValue(manager->getOSDItemTotalPixels());
    } else {
        windowProperty *window = capability->getWindowProperty();
        // The largest position is what keeps the layer inside the device. On 1920 x 1080 a layer
        // of 400 x 100 may go to x 1520 and y 980.
        m_pLayoutWidget->setWindowMaxRect(QRect(int(device.width() - w), int(device.height() - h), device.width(),
                                                device.height()));
        m_pLayoutWidget->setWindowMinRect(
            QRect(0, 0, window ? window->getWindowMinWidth() : 64, window ? window->getWindowMinHeight() : 64));
        m_pLayoutWidget->setMaxScale(device.width(), 64);
        m_pLayoutWidget->setMinScale(64, device.height());
    }
    m_pLayoutWidget->setOsdRect(QRect(int(model->getPos().x()), int(model->getPos().y()), int(w), int(h)));
    m_pLayoutWidget->setOSDTransparentValue(osd->getOsdTransparentValue());
    m_pLayoutWidget->setOSDTextColorValue(osd->getTextColor());
    m_pLayoutWidget->setOSDTextOpacityValue(osd->getTextOpacity());
    m_pLayoutWidget->setOSDTextRoeDistanceValue(osd->getTextRowDiatance());
    m_pLayoutWidget->setOSDTextSizeValue(osd->getTextSize());
    m_pLayoutWidget->setOSDBackgroundColor(osd->getBackgroundColor());
    m_pLayoutWidget->setOSDBackgroundOpacity(osd->getBackgroundOpacity());
    m_pLayoutWidget->setOSDTextSpeedValueValue(osd->getOsdTextSpeedValue());
    m_pLayoutWidget->setOSDTextDirectionValue(osd->getOsdTextDirectionValue());
}

// Records the highlighted layer in ScenesDataModel and then tells the devices. An empty perDevice
// map means that all current devices are told; otherwise only those with an entry are.
void PropertyFrame::sendSelectHighLightCmd(OSD_TYPE code, int number, const QMap<DeviceBaseInfo, int> &perDevice)
{
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    if (StateModel::DeviceControlData *control = controlDataOf(devices.first())) {
        StateModel::GlobalInfo global;
        control->getGlobalInfo(global);
        // Only work mode 1 goes further, judged by the first device. If that device has no control
        // data, the check is skipped and the highlight goes on.
        if (int(global.getWorkMode()) != 1)
            return;
    }
    // Stored before anything is sent, because the message itself carries just the devices and a
    // command key. The values are also stored when the message is held back or not supported.
    StateModel::ScenesDataModel::getInstance()->setHighLightselectItermType(code);
    StateModel::ScenesDataModel::getInstance()->setHighLightselectItermId(number);
    StateModel::ScenesDataModel::getInstance()->setHighLightselectItermIds(perDevice);
    QList<DeviceBaseInfo> told;
    for (const DeviceBaseInfo &device : devices)
        if (perDevice.isEmpty() || perDevice.contains(device))
            told.append(device);
    if (m_highlightHeld)
        return;
    if (!told.isEmpty() && PropertyCapability::isSupportPresetHighLight(devices.first()))
        SendWriteMsgToController::sendWriteMsgToController(
            told, CommandKeys::key(CommonType::SYSMDL_DATA_MVR_PARAS, CommandKeys::MvrParas::HighlightItem));
}

// ---- cut range ----

int PropertyFrame::roundConvert(int v)
{
    // Turns a number with 16 fraction bits into the nearest integer by adding the highest fraction
    // bit. 98304 is 1.5 and gives 1 + 1 = 2; 81920 is 1.25 and gives 1 + 0 = 1.
    return (v >> 16) + ((v >> 15) & 1);
}

void PropertyFrame::setCutRect(QRect cut, QRect reset)
{
    if (m_pLayoutWidget->getCutRect() != cut)
        m_pLayoutWidget->setCutRect(cut, reset);
}

// Called before the cut limits change, so that the old cut is not held against new limits. It also
// makes the following setCutRect see a different rectangle and write the cut again, even when its
// numbers are the same as before.
void PropertyFrame::parkCutEditor(QRect reset)
{
    if (m_pLayoutWidget->getCutRect() != kParking)
        m_pLayoutWidget->setCutRect(kParking, reset);
}

// Brings the stored cut within the input size, corrects the model along the way, and then sets
// limits and cut in the page. The caller must block the layout page's signals, as this method does
// not do it.
void PropertyFrame::setupCutRange(WindowModel *model)
{
    const QSize input = inputSizeOf(model);
    const int W = input.width(), H = input.height();
    const QRect reset(0, 0, W, H);
    m_pLayoutWidget->setIsCut(model->getCutOpen());
    // Each value is checked on its own. For an input of 1920 x 1080, a cut at x 2000 with size
    // 3000 x 2160 becomes x 0 with size 1920 x 1080.
    if (model->getCutX() > W)
        model->setCutX(0);
    if (model->getCutY() > H)
        model->setCutY(0);
    if (model->getCutwidth() > W)
        model->setCutWidth(W);
    if (model->getCutHeigth() > H)
        model->setCutHeigth(H);
    parkCutEditor(reset);
    // Left and top are the largest allowed cut position, width and height the input size. Input
    // 1920 x 1080 with a cut of 960 x 540 gives 960, 540, 1920, 1080.
    const QRect upper(W - model->getCutwidth(), H - model->getCutHeigth(), W, H);
    m_pLayoutWidget->setCutMaxRect(upper);
    // The model keeps this for later: slot_inputSolutionChanged reads its width and height as the
    // previous input size when it scales the cut.
    model->setMaxCropRect(upper);
    const QList<DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    const bool durn = !devices.isEmpty() && StateModel::DeviceBookModel::getInstance()->isDevice4KDurn(devices.first());
    // Both corners are included, so the usual minimum is 64 x 64 and the one for the 4K Durn is 65
    // x 65.
    m_pLayoutWidget->setCutMinRect(durn ? QRect(QPoint(0, 0), QPoint(64, 64)) : QRect(QPoint(0, 0), QPoint(63, 63)));
    setCutRect(QRect(model->getCutX(), model->getCutY(), model->getCutwidth(), model->getCutHeigth()), reset);
}

void PropertyFrame::slot_connectinputSolutionChanged(WindowItem *item)
{
    if (!item)
        return;
    // Disconnecting first leaves exactly one link, however often this is called for the same item.
    disconnect(item, &WindowItem::signal_InputSolutionModelchange, this, &PropertyFrame::slot_inputSolutionChanged);
    connect(item, &WindowItem::signal_InputSolutionModelchange, this, &PropertyFrame::slot_inputSolutionChanged);
}

// Scales the cut with the input when the resolution changes, so the same part of the picture stays
// selected. The model is updated first, then the page.
void PropertyFrame::slot_inputSolutionChanged(WindowItem *item)
{
    if (!item || !item->windowModel())
        return;
    WindowModel *model = item->windowModel();
    // Taken as a copy before the model gets its new range further down; its size is that of the
    // previous input.
    const QRect stored = model->getMaxCropRect();
    const QSize input = inputSizeOf(model);
    const int W = input.width(), H = input.height();
    const QRect reset(0, 0, W, H);
    // A width of 0 means there is no earlier input to scale from, so the cut keeps its numbers and
    // is only limited below.
    if (stored.width() != 0) {
        const int x = model->getCutX(), w = model->getCutwidth();
        // Fixed-point scaling with 16 fraction bits. From 1920 to 3840, x 480 gives 480 * 65536 /
        // 1920 = 16384, times 3840 and rounded back is 960. The int products need cut values and
        // input sizes below 32768.
        const int x1 = roundConvert((x * 65536 / stored.width()) * W);
        // x2 is the last column inside the cut, hence the -1 here and the +1 when the width is
        // stored.
        const int x2 = x1 + roundConvert((w * 65536 / stored.width()) * W) - 1;
        model->setCutX(x1);
        model->setCutWidth(x2 - x1 + 1);
    }
    if (stored.height() != 0) {
        const int y = model->getCutY(), h = model->getCutHeigth();
        const int y1 = roundConvert((y * 65536 / stored.height()) * H);
        const int y2 = y1 + roundConvert((h * 65536 / stored.height()) * H) - 1;
        model->setCutY(y1);
        model->setCutHeigth(y2 - y1 + 1);
    }
    if (model->getCutX() > W)
        model->setCutX(0);
    if (model->getCutY() > H)
        model->setCutY(0);
    if (model->getCutwidth() > W)
        model->setCutWidth(W);
    if (model->getCutHeigth() > H)
        model->setCutHeigth(H);
    const QSignalBlocker quiet(m_pLayoutWidget);
    parkCutEditor(reset);
    const QRect upper(W >= model->getCutwidth() ? W - model->getCutwidth() : 0,
                      H >= model->getCutHeigth() ? H - model->getCutHeigth() : 0, W, H);
    m_pLayoutWidget->setCutMaxRect(upper);
    // Makes the new input size the base for the next change. If the signal comes again for the
    // same size, the scale is 1 and the cut stays as it is.
    model->setMaxCropRect(upper);
    setCutRect(model->getCutRect(), reset);
    if (m_pLayoutWidget->getIsCut() != model->getCutOpen())
        m_pLayoutWidget->setIsCut(model->getCutOpen());
    // A change of resolution may come with a source going on or off, so the permission to cut is
    // worked out again.
    const QList<StateModel::InputPropertyData> inputs = model->getInputInfoList();
    if (!inputs.isEmpty())
        applySourceRule(inputs.first());
}

void PropertyFrame::slot_windowSwitchSignalInfo()
{
    // Reacts only to a signal from the selected window. A direct call has no sender and returns
    // here too.
    if (!m_pCurWindowItem || sender() != m_pCurWindowItem.data())
        return;
    WindowModel *model = m_pCurWindowItem->windowModel();
    if (!model)
        return;
    const QSize input = inputSizeOf(model);
    const int W = input.width(), H = input.height();
    const QRect reset(0, 0, W, H);
    QRect cut = model->getCutRect();
    const QSignalBlocker quiet(m_pLayoutWidget);
    parkCutEditor(reset);
    // Worked out from the cut before it is corrected. A cut wider than the input gives 0, which
    // also suits the full-width cut it is replaced by below.
    const QRect upper(qMax(0, W - cut.width()), qMax(0, H - cut.height()), W, H);
    m_pLayoutWidget->setCutMaxRect(upper);
    model->setMaxCropRect(upper);
    // After a switch of source the cut is not scaled: a side that does not fit is reset to the
    // full input. A width of 3840 on a 1920 input becomes left 0 and right 1919, which is 1920
    // columns.
    if (cut.left() < 0 || cut.width() > W) {
        cut.setLeft(0);
        cut.setRight(W - 1);
    }
    if (cut.top() < 0 || cut.height() > H) {
        cut.setTop(0);
        cut.setBottom(H - 1);
    }
    if (m_pLayoutWidget->getCutRect() != cut)
        m_pLayoutWidget->setCutRect(cut, reset);
    model->setCutRect(cut);
    if (m_pLayoutWidget->getIsCut() != model->getCutOpen())
        m_pLayoutWidget->setIsCut(model->getCutOpen());
    const QList<DeviceBaseInfo> windowDevices = m_pCurWindowItem->getDeviceList();
    if (!windowDevices.isEmpty()) {
        DeviceBaseInfo device = windowDevices.first();
        const StateModel::InputInfo info = m_pCurWindowItem->getCurrentInputInfo(device);
        // Cutting is blocked when the source has timing state 0 on the window's first device, or
        // when the device mode is 1.
        m_pLayoutWidget->setSignalCutIsDisable(int(info.getTimingState()) == 0 || getDeviceMode() == 1);
    }
    changeCutMaxPoint();
}

// Looks the source up on every current device by group, number and type. One device that lists it
// with a state other than 1 is enough for false; devices that do not list it, or have no control
// data, are passed over. Listed as 1 on one device and absent on another gives true, listed
// nowhere gives false.
bool PropertyFrame::getCurrentInputSourceIsOnLine(const StateModel::InputInfo &info) const
{
    bool found = false;
    for (const DeviceBaseInfo &device : PropertyCapability::currentDevices()) {
        StateModel::DeviceControlData *control = controlDataOf(device);
        if (!control)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        for (const StateModel::InputPropertyData &input : inputs) {
            const StateModel::InputInfo candidate = input.getInputInfo();
            if (candidate.getGroupNo() == info.getGroupNo() && candidate.getInputSourceNo() == info.getInputSourceNo() &&
                candidate.getInputSourceType() == info.getInputSourceType()) {
                if (int(candidate.getTimingState()) != 1)
                    return false;
                found = true;
                break;
            }
        }
    }
    return found;
}

// Cutting is allowed only for a source that is online by the check across the devices and while
// the device mode is not 1.
void PropertyFrame::applySourceRule(const StateModel::InputPropertyData &input)
{
    m_pLayoutWidget->setSignalCutIsDisable(!(getCurrentInputSourceIsOnLine(input.getInputInfo()) && getDeviceMode() != 1));
}

// Judges by the given info alone, without asking the devices. Any timing state but 0 counts as a
// signal here, while getCurrentInputSourceIsOnLine asks for exactly 1.
void PropertyFrame::applySignalCheck(const StateModel::InputInfo &info)
{
    if (int(info.getTimingState()) != 0)
        m_pLayoutWidget->setSignalCutIsDisable(getDeviceMode() == 1);
    else
        m_pLayoutWidget->setSignalCutIsDisable(true);
}
