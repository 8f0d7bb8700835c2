// The canvas's reports to the container that holds it, for the centre panel.
#include "graphicsscene.h"

#include "windowitemmanager.h"

void GraphicsScene::presetDataStatusChanged(int presetNo, bool hasData)
{
    emit signal_presetDataStatusChanged(presetNo, hasData);
}

void GraphicsScene::lockedWindowsStatusChanged(bool locked)
{
    emit signal_lockedWindowsStatusChanged(locked);
}

QWidget *GraphicsScene::getStageDeskrWidget() const
{
    return m_centreWidgetSource ? m_centreWidgetSource() : nullptr;
}

void GraphicsScene::removeAllBKG()
{
    m_windowManager->slot_closeAllOsdItem(4);
}
