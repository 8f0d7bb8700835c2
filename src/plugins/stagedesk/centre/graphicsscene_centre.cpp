// The canvas's reports to the container that holds it, for the centre panel.
#include "graphicsscene.h"

#include "containerwidget.h"
#include "windowitemmanager.h"

// Sent as a signal, which the container connects to in its constructor; this route therefore does
// not depend on setContainerWidget().
void GraphicsScene::presetDataStatusChanged(int presetNo, bool hasData)
{
    emit signal_presetDataStatusChanged(presetNo, hasData);
}

void GraphicsScene::lockedWindowsStatusChanged(bool locked)
{
    emit signal_lockedWindowsStatusChanged(locked);
}

void GraphicsScene::refreshPvwWindows()
{
    if (m_container)
        m_container->refreshPvwWindows();
    // Runs with or without a container, so the scene repaints even when nobody is there to refresh
    // the other windows.
    update();
}

QWidget *GraphicsScene::getStageDeskrWidget() const
{
    if (m_container)
        return m_container->getStageDeskrWidget();
    // Second choice, used while no container is set: the container's constructor installs this
    // source. The result is null when neither is available.
    return m_centreWidgetSource ? m_centreWidgetSource() : nullptr;
}

void GraphicsScene::setContainerWidget(ContainerWidget *container)
{
    // Null is accepted and detaches the scene, since each use of the pointer in these methods
    // tests it first.
    m_container = container;
}

// The window side's reports, each passed to the container's operation of the same name.
void GraphicsScene::slot_updateUndoStatus(bool canUndo, bool canRedo)
{
    // The container applies its own filter next and drops the report if the canvas does not
    // support editing.
    if (m_container)
        m_container->updateUndoStatus(canUndo, canRedo);
}

void GraphicsScene::slot_startSendOsdData(bool write, int pictureKind)
{
    if (m_container)
        m_container->startSendOsdData(write, pictureKind);
}

void GraphicsScene::slot_startSendDataProcess(bool withPercent)
{
    if (m_container)
        m_container->startSendDataProcess(withPercent);
}

void GraphicsScene::slot_changeOsdSwitch()
{
    // The container's 0 or 1 is ignored: the window side does not learn whether a plug-in took the
    // request.
    if (m_container)
        m_container->changeOsdSwitch();
}

void GraphicsScene::slot_closeOsd()
{
    if (m_container)
        m_container->closeOsd();
}

void GraphicsScene::slot_enableSwitchSourceEffect(bool enable)
{
    if (m_container)
        m_container->enableSwitchSourceEffect(enable);
}

void GraphicsScene::slot_hasDVIMosasicWindow(bool has)
{
    if (m_container)
        m_container->hasDVIMosasicWindow(has);
}

void GraphicsScene::removeAllBKG()
{
    m_windowManager->slot_closeAllOsdItem(4);
}
