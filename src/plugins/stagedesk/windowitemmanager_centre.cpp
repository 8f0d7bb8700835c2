// The window side's reports to its canvas, which the centre panel shows: whether the
// preset being edited holds layers and whether every window and layer is locked.
#include "windowitemmanager.h"

#include "graphicsscene.h"
#include "osditem.h"
#include "windowitem.h"

void WindowItemManager::slot_presetDataIsEmpty(bool hasData)
{
    if (auto *scene = dynamic_cast<GraphicsScene *>(getScene()))
        scene->presetDataStatusChanged(m_presetIndex, hasData);
}

void WindowItemManager::slot_lockedWindowsChanged()
{
    bool allLocked = true;
    bool anyItem = false;
    const ItemList windows = getItemListByType(kWindowKind);
    anyItem = !windows.empty();
    for (Programming::IGraphicsItem *item : windows) {
        auto *window = dynamic_cast<WindowItem *>(item);
        if (window && !window->getLocked()) {
            allLocked = false;
            break;
        }
    }
    // BKG layers and clones never count.
    for (int kind : {kOsdKind, kLogoKind}) {
        if (!allLocked)
            break;
        const ItemList layers = getItemListByType(kind);
        anyItem = anyItem || !layers.empty();
        for (Programming::IGraphicsItem *item : layers) {
            auto *layer = dynamic_cast<OSDItem *>(item);
            if (layer && !layer->getLocked()) {
                allLocked = false;
                break;
            }
        }
    }
    if (!anyItem)
        return;
    if (auto *scene = dynamic_cast<GraphicsScene *>(getScene()))
        scene->lockedWindowsStatusChanged(allLocked);
}
