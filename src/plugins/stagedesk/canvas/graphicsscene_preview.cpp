// The transition preview of a canvas: take and preset effects on item groups, the
// T-bar fade, and the lock-out of the centre panel's controls meanwhile.
#include "graphicsscene.h"

#include "deviceitemmanager.h"
#include "osdmodel.h"
#include "windowitemmanager.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <igraphicsitem.h>
#include <iosditem.h>

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

using StateModel::DeviceBaseInfo;

namespace {

// Types that bring the new content in play on the new group; all others take the old
// content away.
bool bringsNewContentIn(int type)
{
    // With these bounds 10 and 29 count as bringing content in, while 9, 23, 24, 28 and 30 do not.
    // Type 0, the fallback when no device settings are found, therefore plays on the old group.
    return type >= 10 && type <= 29 && type != 23 && type != 24 && type != 28;
}

// Besides choosing what joins a take group, this list drives the clean-up. A destroyed item is
// struck from the manager's list of each of these kinds, because its own kind is not looked up
// there. A kind added to a group but missing here would leave a dangling pointer in the manager.
const QList<int> kTakeKinds{WindowItemManager::kWindowKind, WindowItemManager::kCopyCloneKind,
                            WindowItemManager::kMirrorCloneKind, WindowItemManager::kOsdKind,
                            WindowItemManager::kLogoKind, WindowItemManager::kBkgKind};
const QList<int> kTbarKinds{WindowItemManager::kWindowKind, WindowItemManager::kOsdKind,
                            WindowItemManager::kBkgKind, WindowItemManager::kLogoKind};

// The new group lies one step above the old T-bar group, so during a stroke the preview fades in
// over the programme content.
constexpr double kTakeGroupZ = 65535;
constexpr double kTbarOldGroupZ = 65534;

// Returns a default-constructed GlobalInfo with *found false when no device is selected or the
// first one has no control data. Callers must test *found before using the values. With several
// devices selected, only the first decides.
StateModel::GlobalInfo firstDeviceGlobal(bool *found)
{
    StateModel::GlobalInfo global;
    *found = false;
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return global;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return global;
    control->getGlobalInfo(global);
    *found = true;
    return global;
}

} // namespace

// Null means the type lies outside 0 to 29. refreshTakeEffectItem() then finishes the transition
// without an animation, so a caller must be ready for null.
EffectBase *GraphicsScene::getEffect(Model::ScreenswitchEffect::Type type, Model::ScreenswitchEffect::TimeLine timeline,
                                     int duration, bool levelDriven)
{
    if (type < 0 || type > 29) {
        qDebug() << "GraphicsScene::getEffect effectType" << int(type);
        return nullptr;
    }
    return makeEffect(int(type), timeline, duration, levelDriven);
}

void GraphicsScene::getEffectParameter()
{
    // The defaults are set before the lookup, so without a usable device the transition does not
    // inherit the type or duration of an earlier one.
    m_effectType = 0;
    m_effectDuration = 500;
    bool found = false;
    const StateModel::GlobalInfo global = firstDeviceGlobal(&found);
    if (!found)
        return;
    m_effectType = global.getTakeEffect();
    // The factor 1000 turns the stored time into the unit of the default above: 0.5 becomes 500.
    // The cast drops any remaining fraction.
    m_effectDuration = int(global.getChannelSwitchTime() * 1000);
}

// Writes the same two members as getEffectParameter(), so whichever ran last decides the next
// effect. runTransition() calls exactly one of them before it reads the type.
void GraphicsScene::getPresetEffectParameter()
{
    m_effectType = 0;
    m_effectDuration = 500;
    bool found = false;
    const StateModel::GlobalInfo global = firstDeviceGlobal(&found);
    if (!found)
        return;
    m_effectType = global.getPresetEffect();
    m_effectDuration = int(global.getPresetSwitchTime() * 1000);
}

void GraphicsScene::takePVWToPGMData()
{
    runTransition(false);
}

void GraphicsScene::presetEffect()
{
    runTransition(true);
}

// Common path of take and preset change. It reads the effect settings, puts either the outgoing or
// the incoming items into a group, rebuilds the canvas from the managers and starts the effect on
// that group.
void GraphicsScene::runTransition(bool preset)
{
    // A T-bar stroke owns both groups: the transition follows once the stroke has ended.
    if (isTbarTaking()) {
        // Only one request is held, so a later take or preset change during the same stroke
        // replaces the earlier one.
        m_pendingTransition = preset ? 2 : 1;
        return;
    }
    // Started before removeEffect() can run. An unlock still owed by the previous effect is then
    // measured against the fresh clock and postponed, and by the time it fires the new lock has
    // made it void.
    m_transitionClock.start();
    if (preset) {
        getPresetEffectParameter();
        // Has to follow the parameter read, which would otherwise overwrite the forced type 0.
        if (!m_windowManager->isSupportOtherPresetEffect())
            m_effectType = 0;
    } else {
        getEffectParameter();
    }
    if (bringsNewContentIn(m_effectType)) {
        m_deviceManager->clearDeviceItem();
        m_windowManager->clearAllPresetItem();
        // Must precede clear(), which deletes every item in the scene, the groups included, and
        // would leave m_oldGroup and m_newGroup dangling.
        removeEffect();
        clear();
        m_deviceManager->takeDeviceItem();
        m_windowManager->takeWindowItem();
        // Grouping comes after the rebuild here because the effect plays on the incoming items. In
        // the other branch the outgoing items are grouped first, before takeWindowItem() replaces
        // them.
        initNewItemGroup();
    } else {
        initOldItemGroup();
        m_deviceManager->takeDeviceItem();
        m_windowManager->takeWindowItem();
    }
    // Neither group exists when the manager listed no items to animate. The controls are still
    // locked and released, so an empty canvas keeps the same minimum lock-out.
    if (m_oldGroup || m_newGroup) {
        refreshTakeEffectItem();
    } else {
        removeEffect();
        lockForTransition();
        releaseTransitionLock();
    }
    update();
}

// The group must already exist and be in this scene. The in-group flag set here is taken back when
// the item leaves a new group alive.
void GraphicsScene::joinGroup(GraphicsItemGroup *group, Programming::IGraphicsItem *item)
{
    item->setIsItemInGroup(true);
    item->setScaledRatio(scale());
    group->addItemToGroup(item);
}

// Creates the group on the first non-empty kind and reuses one that is already there. With no
// items at all, group stays null, which runTransition() relies on to tell that there is nothing to
// animate.
void GraphicsScene::groupWindowSide(GraphicsItemGroup *&group, QMutex &lock, const QList<int> &kinds,
                                    const QRectF &rect)
{
    for (int kind : kinds) {
        const Programming::IItemManager::ItemList items = m_windowManager->getItemListByType(kind);
        if (items.empty())
            continue;
        {
            // The lock covers only the creation of the group; the items join after it is released.
            const QMutexLocker locked(&lock);
            if (!group) {
                // The group stays at the origin and is in the scene before items join, so
                // every item keeps its place on the canvas.
                group = new GraphicsItemGroup;
                group->setBoundingRect(rect);
                addItem(group);
            }
        }
        for (Programming::IGraphicsItem *item : items)
            joinGroup(group, item);
    }
    if (group)
        group->update();
}

void GraphicsScene::initOldItemGroup()
{
    qDebug() << "---[lumeo]:void GraphicsScene::initOldItemGroup()---";
    groupWindowSide(m_oldGroup, m_oldGroupLock, kTakeKinds, getDeviceItemBoundingRect());
}

void GraphicsScene::initNewItemGroup()
{
    qDebug() << "---[lumeo]:void GraphicsScene::initNewItemGroup()---";
    groupWindowSide(m_newGroup, m_newGroupLock, kTakeKinds, getDeviceItemBoundingRect());
}

void GraphicsScene::refreshTakeEffectItem()
{
    EffectBase *effect = getEffect(Model::ScreenswitchEffect::Type(m_effectType), m_effectTimeline,
                                   qMax(0, m_effectDuration), false);
    if (effect) {
        lockForTransition();
        // Queued, so the handler runs from the event loop after the effect has finished emitting.
        // A direct call would delete the effect inside its own signal, since removeEffect() takes
        // it off the group.
        connect(effect, &EffectBase::effectFinished, this, &GraphicsScene::onEffectFinished, Qt::QueuedConnection);
        addEffect(effect);
        // Whatever ends this effect (its end, a rebuild, the next transition) owes the unlock.
        m_effectOwesUnlock = true;
        return;
    }
    // Without an effect the old group would stay on top of the rebuilt canvas, so it is removed at
    // once. An unlock owed by an earlier effect is issued here too, before the new lock raises the
    // turn.
    removeEffect();
    lockForTransition();
    update();
    releaseTransitionLock();
}

void GraphicsScene::lockForTransition()
{
    // Raising the turn makes every pending unlock void, so each lock needs its own
    // releaseTransitionLock() afterwards or the controls stay disabled.
    ++m_transitionLockTurn;
    emit signals_EnablePVWWhenTAKE(false);
}

void GraphicsScene::releaseTransitionLock()
{
    // Unlocked no earlier than the lock-out time after the start; an unlock owed to an
    // earlier transition does not free the controls a later one locked.
    const quint64 turn = m_transitionLockTurn;
    const auto unlock = [this, turn] {
        if (turn == m_transitionLockTurn)
            slot_enableTakeEnableTrue();
    };
    // An effect that ends 500 ms after the start leaves 1500 ms on the timer; one that ends after
    // 3000 ms gives -1000 and unlocks at once. If the clock was never started, the full 2000 ms
    // apply.
    const qint64 left = kTransitionLockMs - (m_transitionClock.isValid() ? m_transitionClock.elapsed() : 0);
    if (left > 0)
        QTimer::singleShot(int(left), Qt::PreciseTimer, this, unlock);
    else
        unlock();
}

// Takes ownership of the effect: the group it is installed on owns it from then on, and
// setGraphicsEffect() deletes the effect that group had before.
void GraphicsScene::addEffect(EffectBase *effect)
{
    const QRectF area = m_deviceManager->getMaxRectRange();
    // One effect plays on one group: the new one when it exists, else the old one.
    const auto install = [&](GraphicsItemGroup *group) {
        group->setZValue(kTakeGroupZ);
        effect->setBoundingRect(area);
        group->setGraphicsEffect(effect);
    };
    {
        const QMutexLocker locked(&m_newGroupLock);
        if (m_newGroup) {
            install(m_newGroup);
            return;
        }
    }
    {
        const QMutexLocker locked(&m_oldGroupLock);
        if (m_oldGroup) {
            install(m_oldGroup);
            return;
        }
    }
    // No group took the effect over, so it has to be freed here.
    delete effect;
}

void GraphicsScene::onEffectFinished()
{
    // The final frame is painted while the lock-out time runs out instead of blocking the
    // interface; removing the effect releases its lock.
    removeEffect();
    update();
}

// Frees the controls immediately, whichever lock is current. The check against the lock turn is
// made only in the timed unlock of releaseTransitionLock().
void GraphicsScene::slot_enableTakeEnableTrue()
{
    emit signals_EnablePVWWhenTAKE(true);
}

// Ends a transition, finished or not. The old group's items are destroyed with it, while the new
// group's items are the live content and go back to the canvas. A group that does not exist is
// skipped.
void GraphicsScene::removeEffect()
{
    if (m_effectOwesUnlock) {
        // Cleared before the release so that one effect gives one unlock, however often this
        // method runs.
        m_effectOwesUnlock = false;
        releaseTransitionLock();
    }
    QMutexLocker oldLocked(&m_oldGroupLock);
    if (m_oldGroup) {
        m_oldGroup->clearDeviceItem();
        m_oldGroup->setSelected(false);
        m_oldGroup->setGraphicsEffect(nullptr);
        for (Programming::IGraphicsItem *item : m_oldGroup->itemList()) {
            if (!item)
                continue;
            item->setSelected(false);
            m_oldGroup->removeItemFromGroup(item);
            removeItem(item);
            // The manager has to forget the item before the delete, or its lists would keep a
            // pointer to freed memory.
            for (int kind : kTakeKinds)
                m_windowManager->deleteItem(kind, item);
            delete item;
        }
        m_oldGroup->clearItemList();
        removeItem(m_oldGroup);
        delete m_oldGroup;
        m_oldGroup = nullptr;
    }
    oldLocked.unlock();
    const QMutexLocker newLocked(&m_newGroupLock);
    if (m_newGroup) {
        m_newGroup->clearDeviceItem();
        m_newGroup->setGraphicsEffect(nullptr);
        m_newGroup->setSelected(false);
        QList<DeviceBaseInfo> devices = getCurrentDevices();
        const QList<QGraphicsItem *> deviceItems = getDeviceItemByDeviceBase(devices);
        for (Programming::IGraphicsItem *item : m_newGroup->itemList()) {
            if (!item)
                continue;
            item->setSelected(false);
            m_newGroup->removeItemFromGroup(item);
            item->setIsItemInGroup(false);
            if (item->scene() != this)
                addItem(item);
            // Windows and their clones are items of the canvas itself; the other layers
            // hang on the one device.
            const int type = item->type();
            const bool window = type == 65539 || type == 65545 || type == 65546;
            // With no device or several, host stays null here and the item remains at the top
            // level, unless the OSD rule below finds a parent for it.
            QGraphicsItem *host = deviceItems.size() == 1 && !window ? deviceItems.first() : nullptr;
            // On a group an OSD or logo hangs above the windows, on its device's layer host.
            if (deviceItems.size() > 1 && type == Programming::IOSDItem::Type
                && static_cast<Programming::IOSDItem *>(item)->getOsdType() != Programming::OSD_TYPE_BKG) {
                auto *model = dynamic_cast<OSDModel *>(item->getModel());
                if (model && !model->getDeviceBase()->isEmpty())
                    host = m_windowManager->layerParentOf(model->getDeviceBase()->first());
            }
            if (host) {
                // The position is taken before reparenting, because setParentItem() keeps pos()
                // and reads it in the new parent's coordinates. An item at scene (300, 200) under
                // an unscaled host at (100, 50) gets (200, 150) and does not jump.
                const QPointF at = host->mapFromScene(item->scenePos());
                item->setParentItem(host);
                item->setPos(at);
            }
        }
        removeItem(m_newGroup);
        delete m_newGroup;
        m_newGroup = nullptr;
    }
}

// Levels run from 0 to kTbarFullLevel. Leaving either end starts a stroke, returning to 0 abandons
// it, and reaching 64 completes it. The level stays at 64 afterwards, so a move down from there
// begins a new stroke.
void GraphicsScene::takeSliderValueChanged(int level, bool swap)
{
    if (level == 0 && m_tbarLevel > 0) {
        clearTBarEffectGroup();
        refreshWindows();
        // Must be 0 before runPendingTransition(); otherwise isTbarTaking() would still hold and
        // the waiting transition would be queued again.
        m_tbarLevel = 0;
        emit signals_EnablePVMWhenSliderTAKE(true);
        runPendingTransition();
        return;
    }
    if (level > 0 && (m_tbarLevel == 0 || m_tbarLevel == kTbarFullLevel)) {
        // The groups of an earlier stroke go before new ones are built.
        clearTBarEffectGroup();
        initPGMWinItemGroup();
        initPVWWinItemGroup();
        // Set before the refresh, which computes both opacities from m_tbarLevel.
        m_tbarLevel = level;
        refreshTBarEffectItem();
        update();
        emit signals_EnablePVMWhenSliderTAKE(false);
        // A stroke reported at full travel at once is complete as well.
        if (level >= kTbarFullLevel)
            completeTbarStroke(swap);
        return;
    }
    // Small moves are skipped to save repaints: from 20, level 23 is ignored and 24 is drawn. A
    // skipped level is not stored, so slow movement adds up until it passes the threshold. Both
    // end positions get through whatever the distance.
    if (level == 0 || level == kTbarFullLevel || qAbs(level - m_tbarLevel) > 3) {
        m_tbarLevel = level;
        refreshTBarEffectItem();
        update();
    }
    if (level == kTbarFullLevel)
        completeTbarStroke(swap);
}

void GraphicsScene::completeTbarStroke(bool swap)
{
    // At full level isTbarTaking() is false, which lets the pending transition at the end run
    // instead of being queued again.
    m_tbarLevel = kTbarFullLevel;
    // The groups go before the canvas is rebuilt, since they still hold the items of both sides
    // and their fades.
    clearTBarEffectGroup();
    if (swap) {
        m_windowManager->refreshLogoBkgOsdSwitchStatus();
        refreshPvwWindows();
    } else {
        m_windowManager->copyPvw2Pgm();
        refreshWindows();
    }
    emit signals_EnablePVMWhenSliderTAKE(true);
    runPendingTransition();
}

void GraphicsScene::runPendingTransition()
{
    const int pending = m_pendingTransition;
    // Reset before the call, so the request runs once and a new one queued meanwhile is not wiped.
    m_pendingTransition = 0;
    if (pending)
        runTransition(pending == 2);
}

// Unlike groupWindowSide(), this creates the group even when there is nothing to put in it, so
// m_oldGroup can be used below without a null test.
void GraphicsScene::initPGMWinItemGroup()
{
    {
        const QMutexLocker locked(&m_oldGroupLock);
        if (!m_oldGroup) {
            m_oldGroup = new GraphicsItemGroup;
            addItem(m_oldGroup);
        }
    }
    for (int kind : kTbarKinds)
        for (Programming::IGraphicsItem *item : m_windowManager->getItemListByType(kind))
            joinGroup(m_oldGroup, item);
    m_oldGroup->setZValue(kTbarOldGroupZ);
    m_oldGroup->update();
}

void GraphicsScene::initPVWWinItemGroup()
{
    {
        const QMutexLocker locked(&m_newGroupLock);
        if (!m_newGroup) {
            m_newGroup = new GraphicsItemGroup;
            addItem(m_newGroup);
        }
    }
    // Windows, OSDs, logos and BKG layers are chained into one list and join the group in that
    // order. These items exist only for the stroke and are destroyed in clearTBarEffectGroup().
    Programming::IItemManager::ItemList items = m_windowManager->getPVWWindowItemList();
    items.splice(items.end(), m_windowManager->getPVWOsdItemList());
    items.splice(items.end(), m_windowManager->getPVWLogoItemList());
    items.splice(items.end(), m_windowManager->getPVWBkgItemList());
    for (Programming::IGraphicsItem *item : items)
        joinGroup(m_newGroup, item);
    m_newGroup->setZValue(kTakeGroupZ);
    m_newGroup->update();
}

void GraphicsScene::refreshTBarEffectItem()
{
    const QRectF area = m_deviceManager->getMaxRectRange();
    // At level 16 x is 0.25, so the old group is shown at 0.75 and the new one at 0.25.
    const double x = double(m_tbarLevel) / kTbarFullLevel;
    if (m_oldGroup) {
        if (!m_oldTbarEffect) {
            m_oldTbarEffect = makeEffect(Model::ScreenswitchEffect::FadeInFadeOut, m_effectTimeline,
                                         qMax(0, m_effectDuration), true);
            m_oldTbarEffect->setBoundingRect(area);
        }
        m_oldTbarEffect->setEffectLevel(1.0 - x);
        // The fade is created once per stroke and only its level changes afterwards. Setting the
        // effect that is already installed has no effect in Qt, so repeating the call is harmless.
        m_oldGroup->setGraphicsEffect(m_oldTbarEffect);
    }
    if (m_newGroup) {
        if (!m_newTbarEffect) {
            m_newTbarEffect = makeEffect(Model::ScreenswitchEffect::FadeInFadeOut, m_effectTimeline,
                                         qMax(0, m_effectDuration), true);
            m_newTbarEffect->setBoundingRect(area);
        }
        m_newTbarEffect->setEffectLevel(x);
        m_newGroup->setGraphicsEffect(m_newTbarEffect);
    }
}

// Treats the two sides differently: the programme items are only released from their group and
// stay listed by the window manager, while the preview items are struck from its lists and
// destroyed.
void GraphicsScene::clearTBarEffectGroup()
{
    QMutexLocker oldLocked(&m_oldGroupLock);
    if (m_oldGroup) {
        m_oldGroup->setSelected(false);
        removeItem(m_oldGroup);
        // The members are detached first because deleting a QGraphicsItem also deletes its
        // children.
        m_oldGroup->removeAllFromGroup();
        // The group owns the fade installed on it.
        delete m_oldGroup;
        m_oldGroup = nullptr;
    }
    // The fade died with the group. A pointer left here would make the next stroke reuse freed
    // memory instead of creating a new effect.
    m_oldTbarEffect = nullptr;
    oldLocked.unlock();
    const QMutexLocker newLocked(&m_newGroupLock);
    if (m_newGroup) {
        m_newGroup->setSelected(false);
        for (Programming::IGraphicsItem *item : m_newGroup->itemList()) {
            if (!item)
                continue;
            item->setSelected(false);
            m_newGroup->removeItemFromGroup(item);
            item->setIsItemInGroup(false);
            if (item->scene())
                item->scene()->removeItem(item);
            // The preview items were listed by the window manager: it must forget them.
            for (int kind : kTakeKinds)
                m_windowManager->deleteItem(kind, item);
            // Deletion waits for the event loop, so events already under way for the item can
            // finish. By now it has left the group, the scene and the manager's lists.
            item->deleteLater();
        }
        removeItem(m_newGroup);
        delete m_newGroup;
        m_newGroup = nullptr;
    }
    m_newTbarEffect = nullptr;
}

// ---- Scene-sync forwarders -------------------------------------------------------------

void GraphicsScene::copyPvw2Pgm()
{
    m_windowManager->copyPvw2Pgm();
}

// Rebuilds the items without any animation or lock-out. takePVWToPGMData() is the way in for a
// take with its effect.
void GraphicsScene::takeWindowItem()
{
    m_windowManager->takeWindowItem();
}

void GraphicsScene::changePreset(int presetIndex, bool send, bool keepItems)
{
    m_windowManager->changePreset(presetIndex, send, keepItems);
}

void GraphicsScene::clearPreset(int presetIndex)
{
    m_windowManager->clearPreset(presetIndex);
}

void GraphicsScene::clearAllPreset()
{
    m_windowManager->clearAllPreset();
}

void GraphicsScene::renamePreset(int presetIndex, QString name, std::function<void(const QString &)> refused)
{
    // refused is an empty std::function when the caller passes none, and calling an empty one
    // throws, so it has to be tested before use.
    m_windowManager->renamePreset(presetIndex, name, std::move(refused));
}

void GraphicsScene::clearAllPresetData()
{
    m_windowManager->clearAllPresetData();
}

void GraphicsScene::clearSceneData()
{
    m_windowManager->clearSceneData();
}

void GraphicsScene::clearAllPresetItem()
{
    m_windowManager->clearAllPresetItem();
}

void GraphicsScene::clearEditingArea()
{
    m_windowManager->clearEditingArea();
}

void GraphicsScene::refreshLogoBkgOsdSwitchStatus()
{
    m_windowManager->refreshLogoBkgOsdSwitchStatus();
}

void GraphicsScene::updataInputResolution()
{
    m_windowManager->updataInputResolution();
}

// Separate from the overload with an index: this one names no preset and leaves the choice to the
// window manager.
void GraphicsScene::clearPreset()
{
    m_windowManager->clearPreset();
}

void GraphicsScene::deleteOSDItem(Programming::IGraphicsItem *item)
{
    m_windowManager->deleteOSDItem(item, true);
}

WindowItem *GraphicsScene::copyWindowItem()
{
    return m_windowManager->copyWindowItem();
}

void GraphicsScene::addOsdInfo(OSDChanged msg)
{
    m_windowManager->addOsdInfo(msg);
}

void GraphicsScene::removeAllOSD()
{
    m_windowManager->slot_closeAllOsdItem(0);
}

void GraphicsScene::readBackOsdImageCompleted(int dataType)
{
    m_windowManager->readBackOsdImageCompleted(dataType);
}

void GraphicsScene::cancelSendOsdData(bool clear)
{
    m_windowManager->cancelSendOsdData(clear);
}

void GraphicsScene::writeOsdImageCompleted(bool ok)
{
    m_windowManager->writeOsdImageCompleted(ok);
}

void GraphicsScene::writeOsdImageCompleted2_0(bool ok)
{
    m_windowManager->writeOsdImageCompleted2_0(ok);
}

void GraphicsScene::sendShapeInfoAfterSendPic()
{
    m_windowManager->sendShapeInfoAfterSendPic();
}

void GraphicsScene::SwitchWindowSource(bool unused)
{
    // Despite its name the argument is passed on to the manager, so callers should not treat its
    // value as irrelevant.
    m_windowManager->SwitchWindowSource(unused);
}

void GraphicsScene::lockAllWindow(bool lock)
{
    m_windowManager->lockAllWindows(lock);
}
