// The canvas's notifications to the centre-operate plug-in object.
#include "containerwidget.h"

#include "graphicsscene.h"
#include "windowitemmanager.h"
#include "programplugin.h"

#include <iconfigure.h>

// The plug-in pointer is stored before the scene check, so a container without a scene can still
// pass reports to the plug-in. Only the scene's connections and hooks are skipped then.
ContainerWidget::ContainerWidget(ProgramPlugin *plugin, int kind, QWidget *parent) : ContainerWidget(kind, parent)
{
    m_plugin = plugin;
    if (!m_scene)
        return;
    // The scene falls back on this function while it has no container set. It looks the window up
    // at each call instead of keeping a pointer, but it captures a bare this, so it must not be
    // called once the container is gone.
    m_scene->setStageDeskrWidgetSource([this] { return getStageDeskrWidget(); });
    // These two reports arrive as signals; the scene's other reports call the container directly
    // through its own pointer.
    connect(m_scene, &GraphicsScene::signal_presetDataStatusChanged, this, &ContainerWidget::presetDataStatusChanged);
    connect(m_scene, &GraphicsScene::signal_lockedWindowsStatusChanged, this,
            &ContainerWidget::lockedWindowsStatusChanged);
    // The WG41 re-read after a source switch pauses the shell's device-change check and
    // shows its progress dialog.
    if (WindowItemManager *manager = m_scene->getWindowItemManger()) {
        WindowItemManager::WG41Hooks hooks;
        // The sense is inverted on the way: a pause of true passes false, which asks for the check
        // thread to be off. The hooks capture nothing, so they do not depend on this container's
        // lifetime.
        hooks.stopDeviceCheck = [](bool pause) { IConfigure::changeCheckDeviceThreadStat(!pause); };
        hooks.showProgress = [](const QString &text) { IConfigure::showProcessDialog(text, false); };
        manager->setWG41Hooks(hooks);
    }
}

void ContainerWidget::addOsdInfo(OSDChanged msg)
{
    if (m_scene)
        m_scene->addOsdInfo(msg);
}

void ContainerWidget::removeAllOSD()
{
    if (m_scene)
        m_scene->removeAllOSD();
}

void ContainerWidget::removeAllBKG()
{
    if (m_scene)
        m_scene->removeAllBKG();
}

QWidget *ContainerWidget::getStageDeskrWidget() const
{
    // Null without a plug-in, so callers have to test the result before using it as a parent.
    return m_plugin ? m_plugin->getMainWindow() : nullptr;
}

// A PGM canvas that cannot be edited keeps these to itself.
void ContainerWidget::updateUndoStatus(bool canUndo, bool canRedo)
{
    if (m_plugin && getIsSupportPGMEdit())
        m_plugin->updateUndoStatus(canUndo, canRedo);
}

void ContainerWidget::startSendOsdData(bool write, int pictureKind)
{
    if (m_plugin && getIsSupportPGMEdit())
        m_plugin->startSendOsdData(write, pictureKind);
}

void ContainerWidget::startSendDataProcess(bool withPercent)
{
    if (m_plugin && getIsSupportPGMEdit())
        m_plugin->startSendDataProcess(withPercent);
}

void ContainerWidget::presetDataStatusChanged(int presetNo, bool hasData)
{
    if (m_plugin && getIsSupportPGMEdit())
        m_plugin->presetDataStatusChanged(presetNo, hasData);
}

void ContainerWidget::lockedWindowsStatusChanged(bool locked)
{
    // The test is on the canvas kind here, not on getIsSupportPGMEdit(): a PGM canvas that can be
    // edited reports its undo state, but its lock state never reaches the plug-in.
    if (m_plugin && m_kind != PgmCanvas)
        m_plugin->lockedWindowsStatusChanged(locked);
}

void ContainerWidget::refreshPvwWindows()
{
    // Forwarded from every kind of canvas, since no edit check stands in the way.
    if (m_plugin)
        m_plugin->refreshPvwWindows();
}

// The result says only whether a plug-in was there to take the call: 1 if it was handed over, 0 if
// not. It tells nothing about what the plug-in did with it. The three methods that follow keep the
// same convention.
int ContainerWidget::changeOsdSwitch()
{
    if (!m_plugin)
        return 0;
    m_plugin->changeOsdSwitch();
    return 1;
}

int ContainerWidget::closeOsd()
{
    if (!m_plugin)
        return 0;
    m_plugin->closeOsd();
    return 1;
}

int ContainerWidget::enableSwitchSourceEffect(bool enable)
{
    if (!m_plugin)
        return 0;
    m_plugin->enableSwitchSourceEffect(enable);
    return 1;
}

int ContainerWidget::hasDVIMosasicWindow(bool has)
{
    if (!m_plugin)
        return 0;
    m_plugin->hasDVIMosasicWindow(has);
    return 1;
}

// From here on control runs the other way, from the centre panel into the scene. Without a scene
// the calls do nothing and report nothing, so a caller cannot tell that a command was dropped.
void ContainerWidget::takePVWToPGMData()
{
    if (m_scene)
        m_scene->takePVWToPGMData();
}

void ContainerWidget::presetEffect()
{
    if (m_scene)
        m_scene->presetEffect();
}

void ContainerWidget::takeSliderValueChanged(int level, bool swap)
{
    if (m_scene)
        m_scene->takeSliderValueChanged(level, swap);
}

void ContainerWidget::changePreset(int presetIndex, bool send, bool keepItems)
{
    if (m_scene)
        m_scene->changePreset(presetIndex, send, keepItems);
}

void ContainerWidget::clearPreset(int presetIndex)
{
    if (m_scene)
        m_scene->clearPreset(presetIndex);
}

void ContainerWidget::clearPreset()
{
    if (m_scene)
        m_scene->clearPreset();
}

void ContainerWidget::clearAllPreset()
{
    if (m_scene)
        m_scene->clearAllPreset();
}

void ContainerWidget::renamePreset(int presetIndex, QString name, std::function<void(const QString &)> refused)
{
    // The callback is moved on to the scene, so it must not be used here afterwards. Without a
    // scene it is never called, and a caller must not take its silence for a successful rename.
    if (m_scene)
        m_scene->renamePreset(presetIndex, name, std::move(refused));
}

void ContainerWidget::clearAllPresetData()
{
    if (m_scene)
        m_scene->clearAllPresetData();
}

void ContainerWidget::clearSceneData()
{
    if (m_scene)
        m_scene->clearSceneData();
}

void ContainerWidget::clearEditingArea()
{
    if (m_scene)
        m_scene->clearEditingArea();
}

void ContainerWidget::updataInputResolution()
{
    if (m_scene)
        m_scene->updataInputResolution();
}

// The scene keeps these on its window manager.
void ContainerWidget::lockAllWindow(bool lock)
{
    // The manager is tested apart from the scene because a scene may have none, a case the
    // constructor allows for too.
    if (m_scene && m_scene->getWindowItemManger())
        m_scene->getWindowItemManger()->lockAllWindows(lock);
}

void ContainerWidget::SwitchWindowSource(bool on)
{
    if (m_scene && m_scene->getWindowItemManger())
        m_scene->getWindowItemManger()->SwitchWindowSource(on);
}

void ContainerWidget::readBackOsdImageCompleted(int dataType)
{
    if (m_scene && m_scene->getWindowItemManger())
        m_scene->getWindowItemManger()->readBackOsdImageCompleted(dataType);
}

void ContainerWidget::writeOsdImageCompleted(bool ok)
{
    if (m_scene && m_scene->getWindowItemManger())
        m_scene->getWindowItemManger()->writeOsdImageCompleted(ok);
}

void ContainerWidget::writeOsdImageCompleted2_0(bool ok)
{
    // Goes to the scene itself, whereas writeOsdImageCompleted() goes to the window manager; the
    // two completions are not interchangeable.
    if (m_scene)
        m_scene->writeOsdImageCompleted2_0(ok);
}

void ContainerWidget::sendShapeInfoAfterSendPic()
{
    if (m_scene)
        m_scene->sendShapeInfoAfterSendPic();
}

void ContainerWidget::refreshLogoBkgOsdSwitchStatus()
{
    if (m_scene)
        m_scene->refreshLogoBkgOsdSwitchStatus();
}

void ContainerWidget::cancelSendOsdData(bool clear)
{
    if (m_scene && m_scene->getWindowItemManger())
        m_scene->getWindowItemManger()->cancelSendOsdData(clear);
}

void ContainerWidget::setIsHasOPTMOSIC(bool value)
{
    if (m_scene && m_scene->getWindowItemManger())
        m_scene->getWindowItemManger()->setIsHasOPTMOSIC(value);
}
