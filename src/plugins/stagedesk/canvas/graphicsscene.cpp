#include "graphicsscene.h"

#include "containerwidget.h"
#include "deviceitem.h"
#include "deviceitemmanager.h"
#include "windowitem.h"
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"
#include "windowwrite.h"

#include <commandkeys.h>
#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <iconfigure.h>
#include <resultmodel.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QPainter>

using StateModel::DeviceBaseInfo;

namespace {

// The window-side kinds in the order they are shown.
constexpr int kWindowSideKinds[] = {65539, 65540, 65544, 65543, 65545, 65546};

DeviceCapability *capabilityOf(const QList<DeviceBaseInfo> &devices)
{
    return devices.isEmpty() ? nullptr
                             : StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first());
}

// The devices that took a change that emptied the canvases are written the emptied preview,
// and taken to their program where a program canvas shows it; those that refused are read
// again.
WindowWrite::Plan emptiedCanvasesPlan(GraphicsScene *pvw, GraphicsScene *pgm, const QList<DeviceBaseInfo> &took,
                                      const QList<DeviceBaseInfo> &refused,
                                      const QMap<DeviceBaseInfo, HeldScene> &held,
                                      const QMap<DeviceBaseInfo, HeldScene> &heldProgram)
{
    WindowWrite::Plan plan;
    WindowItemManager *windows = pvw ? pvw->getWindowItemManger() : nullptr;
    if (!windows)
        return plan;
    plan.held = held;
    plan.presetIndex = windows->getPresetIndex();
    plan.mode = pvw->getCurMode();
    plan.readAlways = refused;
    if (pgm) {
        plan.alsoCanvas = pgm->getWindowItemManger();
        plan.alsoHeld = heldProgram;
    }
    if (!took.isEmpty()) {
        plan.sends.append({took, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Table), true});
        for (const DeviceBaseInfo &device : took)
            plan.windows.insert(device, CommandKeys::Window::Table);
        if (pgm)
            plan.sends.append({took, CommandKeys::globalInfo(CommandKeys::GlobalInfo::Take), false});
    }
    return plan;
}

} // namespace

// The program-wide PGM state lives in the shell, where the centre panel's freeze and
// black-screen buttons set it; the canvases draw from the same value.
void GraphicsScene::setPvwPgmValue(int value)
{
    IConfigure::setPvwPgmValue(value);
}

int GraphicsScene::pvwPgmValue()
{
    return IConfigure::getPvwPgmValue();
}

GraphicsScene::GraphicsScene(QObject *parent)
    : Programming::IGraphicsScene(parent)
{
    // An item's bounds follow its model, which many places resize without the item telling
    // the scene first: a tree index would keep such an item under its old bounds, and once
    // it is removed and freed, hand it out again to collidingItems and items(). The canvas
    // holds a few dozen items, which need no index.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_deviceManager = new DeviceItemManager(this);
    m_windowManager = new WindowItemManager(this);
    connect(m_windowManager, &WindowItemManager::signal_updateUndoStatus, this, &GraphicsScene::slot_updateUndoStatus);
    connect(m_windowManager, &WindowItemManager::signal_startSendOsdData, this, &GraphicsScene::slot_startSendOsdData);
    connect(m_windowManager, &WindowItemManager::signal_startSendDataProcess, this,
            &GraphicsScene::slot_startSendDataProcess);
    connect(m_windowManager, &WindowItemManager::signal_changeOsdSwitch, this, &GraphicsScene::slot_changeOsdSwitch);
    connect(m_windowManager, &WindowItemManager::signal_presetDataIsEmpty, this,
            &GraphicsScene::signal_presetDataIsEmpty);
    connect(m_windowManager, &WindowItemManager::signal_isShowWindowSwap, this,
            &GraphicsScene::signal_IsShowSwapWindow);
    connect(m_windowManager, &WindowItemManager::signal_closeOsd, this, &GraphicsScene::slot_closeOsd);
    connect(m_windowManager, &WindowItemManager::signal_enableSwitchSourceEffect, this,
            &GraphicsScene::slot_enableSwitchSourceEffect);
    connect(m_windowManager, &WindowItemManager::signal_hasDVIMosasicWindow, this,
            &GraphicsScene::slot_hasDVIMosasicWindow);
}

GraphicsScene::~GraphicsScene()
{
    disconnect(m_windowManager, nullptr, this, nullptr);
    delete m_windowManager;
    m_windowManager = nullptr;
    delete m_deviceManager;
    m_deviceManager = nullptr;
}

void GraphicsScene::showWindowKinds()
{
    for (int kind : kWindowSideKinds)
        showItemByType(kind, true);
}

void GraphicsScene::enableWindowKinds(bool normal, bool rest)
{
    enableItemByType(65539, normal);
    enableItemByType(65540, rest);
    enableItemByType(kLogoKind, rest);
    // Background layers are placed from their own page, never on the canvas.
    enableItemByType(kBkgKind, false);
    enableItemByType(kCopyCloneKind, rest);
    enableItemByType(kMirrorCloneKind, rest);
}

void GraphicsScene::setSceneStatus(signed char status, bool allPresetsEmpty, bool pgmHidden)
{
    Programming::IGraphicsScene::setSceneStatus(status);
    m_pvwAndPresetEmpty = true;
    m_pgmHidden = pgmHidden;
    if (status == 0) {
        setAcceptDrog(false);
        enableItemByType(kDeviceKind, true);
        enableItemByType(kOutputKind, true);
        for (int kind : kWindowSideKinds) {
            showItemByType(kind, false);
            enableItemByType(kind, false);
        }
        const int n = getCurrentDevices().size();
        if (n == 1 || (n >= 2 && (!allPresetsEmpty || m_windowManager->IsHasPresetData()))) {
            m_pvwAndPresetEmpty = false;
            enableItemByType(kOutputKind, false);
            m_deviceManager->setSelectedEnableItemByType(kDeviceKind, false);
        }
    } else if (status == 1) {
        setAcceptDrog(true);
        enableItemByType(kDeviceKind, false);
        enableItemByType(kOutputKind, false);
        showWindowKinds();
        // A frozen PGM with its container folded away leaves the PVW canvas on air.
        const bool onAir = pvwPgmValue() == PvwPgmFrozen && pgmHidden;
        if (onAir)
            setAcceptDrog(false);
        enableWindowKinds(!onAir, true);
        m_windowManager->updateWindowItem();
        m_windowManager->refresDeviceRectList();
    } else if (status == 2 && !getIsSupportPGMEdit()) {
        setAcceptDrog(false);
        enableItemByType(kDeviceKind, false);
        enableItemByType(kOutputKind, false);
        showWindowKinds();
        enableWindowKinds(false, false);
    } else {
        setAcceptDrog(true);
        enableItemByType(kDeviceKind, false);
        enableItemByType(kOutputKind, false);
        showWindowKinds();
        enableWindowKinds(true, true);
        m_windowManager->updateWindowItem();
    }
    update();
}

void GraphicsScene::initData()
{
    m_deviceManager->initDeviceData();
    setSceneStatus(getSceneStatus(), true, false);
    update();
}

void GraphicsScene::refreshData()
{
    clearShapeRectItems();
    // The window side first: its items leave the scene before it is cleared.
    removeEffect();
    clearTBarEffectGroup();
    m_windowManager->clearAllPresetItem();
    m_deviceManager->clearDeviceItem();
    clear();
    m_deviceManager->refreshDevice();
    m_windowManager->refreshWindow();
    setSceneStatus(getSceneStatus(), true, false);
    update();
}

void GraphicsScene::refreshWindows()
{
    m_windowManager->refreshWindow();
    update();
}

void GraphicsScene::changedSelected(DeviceBaseInfo &device)
{
    if (getSceneStatus() == 0)
        m_deviceManager->changedDevice(device);
}

bool GraphicsScene::isSupportAnyPosWindow()
{
    DeviceCapability *capability = capabilityOf(getCurrentDevices());
    return capability && capability->getWindowProperty() && capability->getWindowProperty()->getAnyPositionWindow();
}

bool GraphicsScene::isSupportPGMEdit()
{
    DeviceCapability *capability = capabilityOf(getCurrentDevices());
    return capability && capability->getPresetProperty() && capability->getPresetProperty()->getIsSupportPgmEdit();
}

bool GraphicsScene::isSupportSplittingPGMEdit()
{
    DeviceCapability *capability = capabilityOf(getCurrentDevices());
    return capability && capability->getPresetProperty() &&
           capability->getPresetProperty()->getIsSupportSplittingPgmEdit();
}

int GraphicsScene::getWorkModel()
{
    const auto &devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return 1;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return 1;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    return int(global.getWorkMode());
}

bool GraphicsScene::getIsSupportPGMEdit()
{
    const int w = getWorkModel();
    const signed char m = getCurMode();
    bool a;
    if (w == 1)
        a = isSupportSplittingPGMEdit();
    else if (w != 0)
        a = true;
    else
        a = m == 2 ? isSupportPGMEdit() : true;
    if (w == 0 && getSceneStatus() == 0 && m == 2)
        a = true;
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (!devices.isEmpty() && book->isDeviceBY5(devices.first())) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        if (control) {
            StateModel::GlobalInfo global;
            control->getGlobalInfo(global);
            a = a && global.getIPvwPgmEditStatus() == PRESET_EDIT_PGM;
        }
    }
    if (pvwPgmValue() == PvwPgmFrozen && m_pgmHidden)
        return false;
    return m != 2 ? true : a;
}

Programming::IItemManager *GraphicsScene::getItemManager(int kind)
{
    if (kind != 0)
        return m_windowManager;
    return m_deviceManager;
}

QGraphicsItem *GraphicsScene::addGraphicsItem(int kind, QGraphicsItem *)
{
    switch (kind) {
    case kDeviceKind:
        return m_deviceManager->addDeviceItem();
    case kOutputKind:
        return m_deviceManager->addOuputItem(nullptr);
    case 65539:
        return m_windowManager->addWindowItem();
    case 65542:
        return m_windowManager->copyWindowItem();
    default:
        // OSD layers are opened by the OSD messages, not by the generic entry.
        return nullptr;
    }
}

QGraphicsItem *GraphicsScene::addGraphicsItem(int kind, QPointF pos, QSizeF size, QGraphicsItem *)
{
    return kind == 65539 ? m_windowManager->addWindowItem(pos, size) : nullptr;
}

QGraphicsItem *GraphicsScene::addGraphicsItem(int kind, QPointF pos, QRectF rect, QGraphicsItem *)
{
    return kind == 65539 ? m_windowManager->addWindowItem(pos, rect) : nullptr;
}

void GraphicsScene::delGraphicsItem(int kind, Programming::IGraphicsItem *item)
{
    if (kind == kDeviceKind)
        m_deviceManager->deleteDeviceItem(item);
    else if (kind == kOutputKind)
        m_deviceManager->deleteOutputItem(item);
    else if (kind == 65539)
        m_windowManager->deleteWindowItem(item);
    else if (kind == 65540)
        m_windowManager->deleteOSDItem(item, true);
}

int GraphicsScene::getCloneWindowCount()
{
    return m_windowManager ? m_windowManager->getCloneWindowCount() : 0;
}

void GraphicsScene::deleteWindowItem(Programming::IGraphicsItem *item)
{
    m_windowManager->deleteWindowItem(item);
}

void GraphicsScene::enableItemByType(int kind, bool interactive)
{
    if (kind == kDeviceKind || kind == kOutputKind)
        m_deviceManager->enableItemByType(kind, interactive);
    else if (kind == 65539 || kind == 65540 || (kind >= kLogoKind && kind <= kMirrorCloneKind))
        m_windowManager->enableItemByType(kind, interactive);
}

void GraphicsScene::showItemByType(int kind, bool visible)
{
    if (kind == kDeviceKind || kind == kOutputKind)
        m_deviceManager->showItemByType(kind, visible);
    else if (kind == 65539 || kind == 65540 || (kind >= kLogoKind && kind <= kMirrorCloneKind))
        m_windowManager->showItemByType(kind, visible);
}

void GraphicsScene::addDeviceItem()
{
    m_deviceManager->addDeviceItem();
}

void GraphicsScene::deleteDeviceItem(Programming::IGraphicsItem *item)
{
    m_deviceManager->deleteDeviceItem(item);
}

void GraphicsScene::addOuputItem(QGraphicsItem *)
{
    m_deviceManager->addOuputItem(nullptr);
}

void GraphicsScene::deleteOutputItem(Programming::IGraphicsItem *item)
{
    m_deviceManager->deleteOutputItem(item);
}

void GraphicsScene::splittingOutput(int mode)
{
    m_deviceManager->splittingOutput(mode);
}

void GraphicsScene::splittingDevice(int mode)
{
    m_deviceManager->splittingDevice(mode);
}

QList<DeviceBaseInfo> GraphicsScene::getCurrentDevices()
{
    return m_deviceManager ? m_deviceManager->getCurrentDevices() : QList<DeviceBaseInfo>();
}

QList<QGraphicsItem *> GraphicsScene::getDeviceItemByDeviceBase(const QList<DeviceBaseInfo> &devices)
{
    return m_deviceManager->getDeviceItemByDeviceBase(devices);
}

QGraphicsItem *GraphicsScene::getDeviceItemByDeviceBase(const DeviceBaseInfo &device)
{
    return m_deviceManager->getDeviceItemByDeviceBase(device);
}

void GraphicsScene::deviceConnectStatusChanged(QList<DeviceBaseInfo> &offline)
{
    m_deviceManager->deviceConnectStatusChanged(offline);
}

void GraphicsScene::outputSplitModeChanged(int splitMode)
{
    if (getCurMode() == 2)
        m_deviceManager->outputSplitModeChangedNoSend(splitMode);
    else
        m_deviceManager->outputSplitModeChanged(splitMode);
    if (isSupportAnyPosWindow())
        m_windowManager->updateAllItem();
}

void GraphicsScene::writeLayout(int layout, const QList<DeviceBaseInfo> &selected, GraphicsScene *program,
                                const std::function<void()> &cleared)
{
    // A member not read holds stand-in records: the layout is not planned from them. It is
    // left out, read once the others have taken it, and told as not written.
    QList<DeviceBaseInfo> devices, leftOut;
    for (const DeviceBaseInfo &device : selected) {
        const StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        (control && control->getReadFailed() ? leftOut : devices) << device;
    }
    StateModel::BatchVerdict notRead;
    notRead.failed = leftOut;
    const QString notWritten =
        notRead.describe(QCoreApplication::translate("StageDeskTranslate", "The device was not read: the layout was not "
                                                                          "written to it."));
    if (devices.isEmpty()) {
        if (!leftOut.isEmpty())
            IConfigure::setStatusBarMsg(notWritten, QColor(Qt::red));
        return;
    }
    // The layout empties both canvases, and is the first write of one window transaction:
    // while it is awaited the canvases take no edit. The devices that take it are given
    // the emptied preview, and taken to their program where a program canvas shows it, or
    // they would keep windows no canvas draws; one that refuses it (or stays silent) is
    // written nothing and is read again, so both canvases draw what it holds.
    const QMap<DeviceBaseInfo, HeldScene> held = heldRecords(devices);
    const QMap<DeviceBaseInfo, HeldScene> heldProgram =
        program ? program->heldRecords(devices) : QMap<DeviceBaseInfo, HeldScene>();
    clearAllPresetData();
    if (cleared)
        cleared();
    WindowWrite::Plan plan;
    WindowWrite::Send send{devices, CommandKeys::key(CommonType::SYSMDL_DATA_SCREEN, CommandKeys::Screen::OutputLayout),
                           false, true};
    // The canvas sends the layout it draws, and hears its own answers for the screens.
    QPointer<GraphicsScene> preview(this);
    send.sender = [preview, layout] {
        if (preview)
            preview->outputSplitModeChanged(layout);
        return true;
    };
    plan.sends.append(send);
    plan.presetIndex = m_windowManager->getPresetIndex();
    plan.mode = getCurMode();
    QPointer<GraphicsScene> pgm(program);
    plan.then = [preview, pgm, held, heldProgram, leftOut, notWritten](const QList<DeviceBaseInfo> &took,
                                                                       const QList<DeviceBaseInfo> &refused) {
        // Those that did not take it in time, silent ones and those it never reached
        // included, are drawn with the screens they hold.
        for (GraphicsScene *canvas : {preview.data(), pgm.data()})
            if (canvas)
                canvas->getDeviceItemManager()->layoutNotTaken(refused);
        WindowWrite::Plan next = emptiedCanvasesPlan(preview, pgm, took, refused, held, heldProgram);
        // One that gave no answer in time may hold the layout or not: its screens are read
        // with its scene, as a refused take's devices are read, and it is drawn as it holds
        // them. A NAK leaves the screens it held.
        const QList<DeviceBaseInfo> unanswered =
            preview ? preview->getDeviceItemManager()->layoutUnanswered(refused) : QList<DeviceBaseInfo>();
        next.readScreens = unanswered;
        for (const DeviceBaseInfo &device : leftOut)
            if (!next.readAlways.contains(device))
                next.readAlways << device;
        // Their read brings back their layers too, which the emptied canvases no longer
        // draw: once it has ended, both canvases are built again from the records.
        if (!refused.isEmpty() || !leftOut.isEmpty())
            next.ended = [preview, pgm, unanswered, leftOut, notWritten](const QList<DeviceBaseInfo> &) {
                for (GraphicsScene *canvas : {preview.data(), pgm.data()})
                    if (canvas)
                        canvas->refreshData();
                // The read's own word ("read successful") does not stand for a layout they
                // never said they took.
                StateModel::BatchVerdict notTaken;
                if (preview)
                    notTaken.failed = preview->getDeviceItemManager()->layoutNotTakenOf(unanswered);
                if (!notTaken.failed.isEmpty())
                    IConfigure::setStatusBarMsg(
                        notTaken.describe(QCoreApplication::translate("LumeoCore::Internal::MainWindow",
                                                                      "Reading outputresolution data fail!")),
                        QColor(Qt::red));
                else if (!leftOut.isEmpty())
                    IConfigure::setStatusBarMsg(notWritten, QColor(Qt::red));
            };
        return next;
    };
    if (program)
        program->getDeviceItemManager()->holdLayoutsAsDrawn();
    m_windowManager->writeWindows(std::move(plan));
    if (program) {
        takePresetData();
        program->getDeviceItemManager()->holdLayoutUntilAnswered();
        program->refreshData();
    }
}

void GraphicsScene::writeEmptiedCanvases(const QList<DeviceBaseInfo> &took, const QMap<DeviceBaseInfo, HeldScene> &held,
                                         const QMap<DeviceBaseInfo, HeldScene> &heldProgram, GraphicsScene *program)
{
    m_windowManager->writeWindows(emptiedCanvasesPlan(this, program, took, {}, held, heldProgram));
}

QMap<DeviceBaseInfo, HeldScene> GraphicsScene::heldRecords(const QList<DeviceBaseInfo> &devices)
{
    QMap<DeviceBaseInfo, HeldScene> held;
    for (DeviceBaseInfo device : devices)
        if (const StateModel::DeviceScenesData *data =
                m_windowManager->getCurDeviceSceneData(device, m_windowManager->getPresetIndex(), getCurMode()))
            held.insert(device, HeldScene::of(*data));
    return held;
}

void GraphicsScene::takePresetData()
{
    m_deviceManager->takeOutputData();
    m_windowManager->takePresetData();
}

void GraphicsScene::switchPresetData()
{
    m_deviceManager->switchOutputData();
    m_windowManager->switchPresetData();
}

void GraphicsScene::refreshAddDeviceData(QList<DeviceBaseInfo> &added)
{
    m_deviceManager->refreshAddDeviceData(added);
    m_windowManager->refreshAddDeviceData(added);
    setSceneStatus(getSceneStatus(), true, false);
}

void GraphicsScene::refreshDelDeviceData(QList<DeviceBaseInfo> &removed)
{
    m_windowManager->refreshDelDeviceData(removed);
    m_deviceManager->refreshDelDeviceData(removed);
}

void GraphicsScene::clearDoUndoStack()
{
    m_windowManager->clearDoUndoStack();
}

QRectF GraphicsScene::getDeviceItemBoundingRect()
{
    QRectF bounds;
    for (Programming::IGraphicsItem *item : m_deviceManager->getItemListByType(kDeviceKind))
        bounds |= QRectF(item->pos(), QSizeF(item->getwidth(), item->getheight()));
    return bounds;
}

QList<QRectF> GraphicsScene::getCollidingListWithDevice(Programming::IGraphicsItem *item)
{
    QList<QRectF> list;
    if (!item)
        return list;
    const QRectF rect(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
    for (Programming::IGraphicsItem *device : m_deviceManager->getItemListByType(kDeviceKind))
        list.append(rect.intersected(QRectF(device->scenePos(), QSizeF(device->getwidth(), device->getheight()))));
    return list;
}

double GraphicsScene::scale() const
{
    return m_scaleSource ? m_scaleSource() : 1.0;
}

void GraphicsScene::refreshScreenForeground()
{
    m_screenAreas.clear();
    for (const DeviceBaseInfo &device : getCurrentDevices()) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control)
            continue;
        for (const QList<QPolygonF> &screen : control->getScreenData())
            m_screenAreas.append(screen);
    }
    update();
}

void GraphicsScene::drawBackground(QPainter *painter, const QRectF &)
{
    painter->save();
    painter->fillRect(sceneRect(), QBrush(m_backColor, Qt::SolidPattern));
    QPen pen(m_lineColor);
    pen.setWidth(0);
    pen.setCosmetic(true);
    painter->setPen(pen);
    const int s = qMax(1, m_moveStep);
    const int w = getSceneWidth(), h = getSceneHeight();
    for (int k = -((w / s) / 2); k <= (w / s) / 2 - 1; ++k)
        painter->drawLine(QLineF(k * s, -h / 2.0, k * s, h / 2.0));
    for (int k = -((h / s) / 2); k <= (h / s) / 2 - 1; ++k)
        painter->drawLine(QLineF(-w / 2.0, k * s, w / 2.0, k * s));
    painter->restore();
}

void GraphicsScene::drawForeground(QPainter *painter, const QRectF &)
{
    if (!m_screenAreas.isEmpty()) {
        const QRectF r = m_deviceManager->getMaxRectRange();
        QPolygonF mask;
        mask << r.topLeft() << r.bottomLeft() << r.bottomRight() << r.topRight();
        for (const QPolygonF &area : m_screenAreas)
            mask = mask.subtracted(area);
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(QColor(149, 149, 149, 200), Qt::SolidPattern));
        painter->drawPolygon(mask, Qt::OddEvenFill);
        painter->restore();
    }
    const signed char m = getCurMode();
    if (!(m == 2 || (m == 0 && getWorkModel() == 0)))
        return;
    const QList<QGraphicsItem *> devices = getDeviceItemByDeviceBase(getCurrentDevices());
    if (pvwPgmValue() == PvwPgmFrozen) {
        const QImage background(getFreezeBackgroundImage());
        const QImage snow(getFreezeSnowImage());
        for (QGraphicsItem *item : devices) {
            auto *device = static_cast<Programming::IGraphicsItem *>(item);
            const QRectF rect(device->pos(), QSizeF(device->getwidth(), device->getheight()));
            painter->drawImage(rect, background);
            if (snow.isNull())
                continue;
            const QImage flake = snow.scaledToHeight(int(qMin(rect.width(), rect.height()) / 3), Qt::FastTransformation);
            painter->drawImage(QPointF(rect.x() + (rect.width() - flake.width()) * 0.5,
                                       rect.y() + (rect.height() - flake.height()) * 0.5),
                               flake);
        }
    } else if (pvwPgmValue() == PvwPgmBlanked) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        for (QGraphicsItem *item : devices) {
            auto *device = static_cast<Programming::IGraphicsItem *>(item);
            painter->drawRect(QRectF(device->pos(), QSizeF(device->getwidth(), device->getheight())));
        }
        painter->restore();
    }
}

// Layer editing

WindowItem *GraphicsScene::addWindowItem()
{
    return m_windowManager->addWindowItem();
}

WindowItem *GraphicsScene::addWindowItem(QPointF pos, QRectF bounds)
{
    return m_windowManager->addWindowItem(pos, bounds);
}

WindowItem *GraphicsScene::addWindowItem(QPointF pos, QSizeF size)
{
    return m_windowManager->addWindowItem(pos, size);
}

bool GraphicsScene::IsHasPresetData()
{
    return m_windowManager->IsHasPresetData();
}

void GraphicsScene::undo(bool undo)
{
    m_windowManager->undoItem(undo);
}

void GraphicsScene::openMainAndClosePIP(bool open, bool setMainSize)
{
    m_windowManager->openMainAndClosePIP(open, setMainSize);
}

void GraphicsScene::refreshWindowPriority()
{
    m_windowManager->refreshWindowPriority();
}

void GraphicsScene::flybackAllWindows()
{
    m_windowManager->flybackAllWindows();
}

void GraphicsScene::swapWindows()
{
    m_windowManager->swapWindowsData();
}

void GraphicsScene::refresDeviceRectList()
{
    m_windowManager->refresDeviceRectList();
}

void GraphicsScene::updateAllItem()
{
    m_windowManager->updateAllItem();
}

void GraphicsScene::outputResolutionChanged(OutputResolutionChanged &change, int kind)
{
    const QList<DeviceBaseInfo> changed = m_deviceManager->changeOutputResolution(change);
    // A background only follows its device's size: drawn at the old one meanwhile, the
    // canvas would show a layer the device no longer has.
    m_windowManager->fitBackgroundsToDevices();
    // The windows follow once no write is awaited: what they write then is a transaction of
    // its own, not one dropped beside the awaited one (nor records the devices never got).
    QPointer<GraphicsScene> self(this);
    WindowWrite::afterAwaited(this, [self, changed, kind] {
        if (!self)
            return;
        // Moves and redos are checked against the outputs as they are now.
        self->m_windowManager->refresDeviceRectList();
        const QList<DeviceBaseInfo> devices = self->getCurrentDevices();
        DeviceBaseInfo first = devices.value(0);
        // Windows that follow the screen size are re-fitted by the scene sync, those of the
        // devices whose outputs changed; every other case re-lays out the layers here.
        if (devices.isEmpty() || kind != 1 || !StateModel::DeviceBookModel::getInstance()->isChangedWithScreenSize(first))
            self->m_windowManager->updateAllItem();
        else
            self->m_windowManager->changeOutputResolution(changed);
        self->m_windowManager->settleWindowsAfterOutputChange();
        self->update();
    });
}
