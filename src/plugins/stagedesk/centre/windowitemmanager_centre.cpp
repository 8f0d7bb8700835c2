// The window side's reports to its canvas, which the centre panel shows: whether the
// preset being edited holds layers and whether every window and layer is locked.
#include "windowitemmanager.h"

#include "deviceitemmanager.h"
#include "graphicsscene.h"
#include "osditem.h"
#include "windowitem.h"
#include "windowitemmanager_p.h"

#include <config.h>
#include <customwindowbase.h>
#include <exporttextimage.h>
#include <devicebookmodel.h>
#include <iconfigure.h>
#include <textpicturefactory.h>

#include <QCoreApplication>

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

// The device switches the layer on: the shell's progress stays up, with the device-change
// check paused, until the device answers its model id again.
void WindowItemManager::waitForLayerSwitch(const QString &text)
{
    IConfigure::showProcessDialog(text, false);
    IConfigure::changeCheckDeviceThreadStat(false);
    if (IConfigure *configure = IConfigure::instance())
        configure->startReadModleId(IConfigure::WAIT_BKG_SWITCH);
    IConfigure::stopProcessDialog();
    IConfigure::changeCheckDeviceThreadStat(true);
}

// The first generation's text layer is drawn in the text-picture editor, centred over the
// centre widget; the editor shows itself and its picture comes to slot_OnExportTextImage.
void WindowItemManager::openTextPictureEditor()
{
    const QList<StateModel::DeviceBaseInfo> devices = WindowItemManagerSync::currentGroup();
    if (devices.isEmpty())
        return;
    const bool newOsd = StateModel::DeviceBookModel::getInstance()->isThisDevIsSupportNewOSD(devices.first());
    auto *scene = dynamic_cast<GraphicsScene *>(getScene());
    QWidget *centre = scene ? scene->getStageDeskrWidget() : nullptr;
    Config settings;
    auto *editor =
        new TextPictureFactory(centre, QCoreApplication::translate("StageDeskTranslate", "TextEdit"), newOsd, &settings);
    connect(editor, &ITextPictureFactory::signal_exportTextImage, this, &WindowItemManager::slot_OnExportTextImage);
    if (centre) {
        const QRect r = centre->geometry();
        const QRect place(r.x() + (r.width() - 600) / 2, r.y() + (r.height() - 100) / 2, 600, 350);
        editor->setGeometry(place);
        if (editor->window())
            editor->window()->setGeometry(place);
    }
    // The factory goes with its window, which the next editor opened deletes.
    if (editor->window())
        connect(editor->window(), &QObject::destroyed, editor, &QObject::deleteLater);
    QRectF range;
    if (scene && scene->getDeviceItemManager())
        range = scene->getDeviceItemManager()->getMaxRectRange();
    editor->setCnavasSize(QSize(qRound(range.width()), qRound(range.height())));
}
