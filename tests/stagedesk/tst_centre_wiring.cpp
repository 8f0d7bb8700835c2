// What the canvas reports reaches the centre panel: the lock state to the tool bar, the
// preset's has-data flag to its tile; and the strip's heavy load clears the PVW layers.
#include "centrefixture.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <graphicsscene.h>
#include <graphicsview.h>
#include <osditem.h>
#include <osdmodel.h>
#include <presetdataframe.h>
#include <scenesdatamodel.h>
#include <tooldeskosdwidget.h>
#include <tooldeskplugin.h>
#include <tooldeskwidgetmanager.h>
#include <windowitemmanager.h>
#include <mainwindow.h>
#include <resultmodel.h>

#include <customwindowbase.h>
#include <exporttextimage.h>
#include <textpicturefactory.h>

#include <busywait.h>
#include <dialog_processing.h>
#include <operationdialog.h>
#include <qtwait.h>
#include <modalanswer.h>
#include <QTest>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QTimer>

#include <type_traits>

#include <gtest/gtest.h>

using namespace CentreTest;

namespace {

class CanvasReports : public CentreFixture
{
protected:
    void TearDown() override
    {
        toolPlugin.reset();
        CentreFixture::TearDown();
    }
    void startWithStrip()
    {
        start();
        toolPlugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(toolPlugin->initialize({}, &error));
        toolPlugin->extensionsInitialized();
        strip = toolPlugin->widgetManager();
    }
    static WindowItemManager *managerOf(ContainerWidget *container)
    {
        return container->getScene()->getWindowItemManger();
    }
    static OSDItem *layer(ContainerWidget *container, int kind, int index,
                          const StateModel::DeviceBaseInfo *device = nullptr)
    {
        WindowItemManager *manager = managerOf(container);
        OSDItem *item = manager->createOSDItem(index, kind, nullptr);
        if (device) {
            StateModel::DeviceBaseInfo d = *device;
            StateModel::ImageControlData control;
            control.setOsdNo(index);
            StateModel::ImageFileData file;
            const signed char osdType = kind == WindowItemManager::kBkgKind ? 4 : 0;
            item->setOsdType(Programming::OSD_TYPE(osdType));
            item->setModel(new OSDModel(d, control, file, osdType));
        }
        container->getScene()->addItem(item);
        manager->addItem(kind, item);
        return item;
    }

    std::unique_ptr<Tooldesk::TooldeskPlugin> toolPlugin;
    Tooldesk::TooldeskWidgetManager *strip = nullptr;
};

} // namespace

TEST_F(CanvasReports, HeavyLoadFromTheStripRemovesThePvwBackgroundAndOsdLayersOnlyWhenSwitchedOn)
{
    const auto a = addDevice("COM1");
    select({a});
    startWithStrip();
    ContainerWidget *pvw = centre->pvwContainer();
    layer(pvw, WindowItemManager::kOsdKind, 1, &a);
    layer(pvw, WindowItemManager::kBkgKind, 2, &a);

    strip->sendHeavyLoadToCenter(false);
    EXPECT_EQ(managerOf(pvw)->getItemListByType(WindowItemManager::kOsdKind).size(), 1u);
    EXPECT_EQ(managerOf(pvw)->getItemListByType(WindowItemManager::kBkgKind).size(), 1u);

    strip->sendHeavyLoadToCenter(true);
    EXPECT_TRUE(managerOf(pvw)->getItemListByType(WindowItemManager::kOsdKind).empty());
    EXPECT_TRUE(managerOf(pvw)->getItemListByType(WindowItemManager::kBkgKind).empty());
}

TEST_F(CanvasReports, TheToolBarsLockFollowsTheEditedCanvasAndNeverThePgm)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    ContainerWidget *pvw = centre->pvwContainer();
    OSDItem *item = layer(pvw, WindowItemManager::kOsdKind, 1);
    item->setLocked(true);
    emit managerOf(pvw)->signal_lockedWindowsChanged();
    EXPECT_TRUE(centre->toolWidget()->isLocked());
    item->setLocked(false);
    emit managerOf(pvw)->signal_lockedWindowsChanged();
    EXPECT_FALSE(centre->toolWidget()->isLocked());

    // A canvas with nothing on it reports nothing; a PGM canvas never reaches the bar.
    item->setLocked(true);
    emit managerOf(pvw)->signal_lockedWindowsChanged();
    ASSERT_TRUE(centre->toolWidget()->isLocked());
    ContainerWidget *pgm = centre->pgmContainer();
    ASSERT_NE(pgm, nullptr);
    emit managerOf(pgm)->signal_lockedWindowsChanged();
    OSDItem *open = layer(pgm, WindowItemManager::kOsdKind, 3);
    open->setLocked(false);
    emit managerOf(pgm)->signal_lockedWindowsChanged();
    EXPECT_TRUE(centre->toolWidget()->isLocked());
}

// The preview canvas's undo stack drives the tool bar's undo and redo buttons, and the
// layer reports reach the tool plug-in's messages.
TEST_F(CanvasReports, TheCanvasStackDrivesTheToolBarsUndoAndRedo)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    WindowItemManager *pvw = managerOf(centre->pvwContainer());
    CenterToolWidget *tools = centre->toolWidget();
    emit pvw->signal_updateUndoStatus(true, false);
    EXPECT_TRUE(tools->undoButton()->isEnabled());
    EXPECT_FALSE(tools->redoButton()->isEnabled());
    emit pvw->signal_updateUndoStatus(false, true);
    EXPECT_FALSE(tools->undoButton()->isEnabled());
    EXPECT_TRUE(tools->redoButton()->isEnabled());

    heard.clear();
    emit pvw->signal_changeOsdSwitch();
    emit pvw->signal_closeOsd();
    emit pvw->signal_enableSwitchSourceEffect(true);
    emit pvw->signal_hasDVIMosasicWindow(true);
    int toTool = 0;
    for (const auto &h : heard)
        toTool += h.first == QLatin1String("tool") ? 1 : 0;
    EXPECT_EQ(toTool, 4) << "each report is one message to the tool plug-in";

    // An OSD transfer started on the canvas shows the progress with its Cancel, which ends it.
    emit pvw->signal_startSendOsdData(true, 42);
    Dialog_Processing *progress = centre->processingDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    QPushButton *cancel = nullptr;
    for (QPushButton *button : progress->findChildren<QPushButton *>())
        if (button->text().compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0)
            cancel = button;
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible()) << "the transfer can be cancelled";
    {
        LumeoTest::ModalAnswer yes(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_TRUE(yes.texts(0).contains(QStringLiteral("Do you want cancel?")));
    }
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(CanvasReports, ThePresetBeingEditedShowsOnItsTileWhetherItHoldsLayers)
{
    // Tiles follow the canvas on first-generation devices.
    StateModel::DeviceBaseInfo d = centreDevice(QStringLiteral("COM1"), kModel, 1.1);
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo g;
    g.setDevWorkMode(1);
    g.setPgmpvwStatus(3);
    data.setGlobalInfo(g);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
    select({d});
    start();
    WindowItemManager *manager = managerOf(centre->pvwContainer());
    manager->setPresetIndex(2);
    PresetDataFrame *tile = centre->getPresetDialog()->getPresetDataFrameById(2);
    ASSERT_NE(tile, nullptr);
    emit manager->signal_presetDataIsEmpty(true);
    EXPECT_TRUE(tile->getPresetDataStatus());
    emit manager->signal_presetDataIsEmpty(false);
    EXPECT_FALSE(tile->getPresetDataStatus());
}

// Deleting the background pictures on the strip's OSD page closes the background layers of
// the canvas being edited (PVW in take mode without PGM editing); the OSD layer stays.
TEST_F(CanvasReports, DeletingTheBackgroundsOnTheStripClosesTheCanvasBackgroundLayers)
{
    const auto a = addDevice("COM1");
    select({a});
    startWithStrip();
    ContainerWidget *pvw = centre->pvwContainer();
    layer(pvw, WindowItemManager::kOsdKind, 1, &a);
    layer(pvw, WindowItemManager::kBkgKind, 2, &a);
    ASSERT_NE(strip->osdWidget(), nullptr);

    strip->osdWidget()->slot_deleteCurrentImage(4, 1);

    EXPECT_TRUE(managerOf(pvw)->getItemListByType(WindowItemManager::kBkgKind).empty());
    EXPECT_EQ(managerOf(pvw)->getItemListByType(WindowItemManager::kOsdKind).size(), 1u);
}

// A text layer on a first-generation device is drawn in the text-picture editor; what the
// editor exports becomes the canvas's text layer.
TEST_F(CanvasReports, AFirstGenerationTextLayerOpensTheTextEditorWhoseExportLandsOnTheCanvas)
{
    StateModel::DeviceBaseInfo d = centreDevice(QStringLiteral("COM1"), kModel, 1.1);
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo g;
    g.setDevWorkMode(1);
    g.setPgmpvwStatus(3);
    data.setGlobalInfo(g);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
    select({d});
    start();
    ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->isProtocol1_1(d));

    ToolToStageDeskMsg msg;
    msg.subType = ToolToStageDeskMsg::MsgType_OSDChanged;
    msg.osdChanged.msgType = OSDChanged::Text;
    plugin->mode()->notifyMessage(&msg);

    QList<TextPictureFactory *> editors;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = qobject_cast<TextPictureFactory *>(w))
            editors.append(f);
    ASSERT_EQ(editors.size(), 1);
    ASSERT_NE(editors[0]->window(), nullptr);
    EXPECT_TRUE(editors[0]->window()->isVisible());

    QSignalSpy switched(managerOf(centre->pvwContainer()), &WindowItemManager::signal_changeOsdSwitch);
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::white);
    emit editors[0]->signal_exportTextImage(&picture, Qt::red, QFont(), QStringLiteral("Hello"));
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(managerOf(centre->pvwContainer())->getItemListByType(WindowItemManager::kOsdKind).size(), 1u);
    editors[0]->window()->close();
}

// Reading a layer back pauses the main window's device-change check; the centre resumes it
// when the read's own result arrives, and not on any other result.
TEST_F(CanvasReports, AReadBackResumesTheDeviceChangeCheckWhenItsReadEnds)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    LumeoCore::Internal::MainWindow window(nullptr, nullptr);
    window.startCheckHWDataChanged();
    ASSERT_TRUE(window.isChecking());
    const auto answer = [&a](int dataType) {
        StateModel::ST_ResultData r;
        r.dataType = dataType;
        r.operationType = 0; // a read
        r.success = true;
        r.notifyType = -1;
        r.device = a;
        emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {r});
    };

    OSDItem *background = layer(centre->pvwContainer(), WindowItemManager::kBkgKind, 2, &a);
    sink.calls.clear();
    background->slot_readBackOsdInfo();
    EXPECT_FALSE(window.isChecking());
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].kind, QStringLiteral("read"));
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), int(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE));
    Dialog_Processing *progress = centre->processingDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());

    answer(CommonType::SYSMDL_DATA_INPUT_RESOLUTION);
    EXPECT_FALSE(window.isChecking()) << "another read's result leaves the check paused";
    EXPECT_TRUE(progress->isVisible());
    answer(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE);
    EXPECT_TRUE(window.isChecking());
    EXPECT_FALSE(progress->isVisible());
}

// The operator picks the read-back entry of a layer's menu on the canvas: the layer pauses
// the device-change check first. When the read cannot start (the layer has no model, its
// device no control data, or the read is refused) the check runs again at once; before, it
// stayed paused until the window was next activated, so the device's own changes went
// unnoticed.
TEST_F(CanvasReports, AReadBackThatCannotStartResumesTheDeviceChangeCheckAtOnce)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    QWidget *top = centre->window();
    top->resize(1200, 700);
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    LumeoCore::Internal::MainWindow window(nullptr, nullptr);
    ContainerWidget *pvw = centre->pvwContainer();
    QGraphicsView *view = pvw->getView();
    const struct
    {
        const char *path;
        bool withModel;
        bool answer;
        bool dropControlData;
        int reads;
    } cases[] = {
        {"a layer without a model", false, true, false, 0},
        {"a refused read", true, false, false, 1},
        {"a device without control data", true, true, true, 0},
    };
    int column = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        OSDItem *item = layer(pvw, WindowItemManager::kBkgKind, 2, c.withModel ? &a : nullptr);
        item->setOsdType(Programming::OSD_TYPE_BKG);
        // As a rebuild leaves a layer whose picture the device has not sent yet.
        QImage none;
        item->setImage(none);
        item->setWidth(120);
        item->setHeight(80);
        item->setPos(20 + 160 * column++, 20);
        if (c.dropControlData)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(a);
        sink.answer = c.answer;
        sink.calls.clear();
        window.startCheckHWDataChanged();
        ASSERT_TRUE(window.isChecking());

        // A refused read is told in the shell's box.
        std::unique_ptr<LumeoTest::ModalAnswer> told;
        if (!c.answer)
            told = std::make_unique<LumeoTest::ModalAnswer>(LumeoTest::ModalAction::click(QStringLiteral("ok")), 5000);
        QString entries;
        bool picked = false;
        QTimer::singleShot(100, view, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                entries += action->text() + QLatin1Char('|');
                if (!picked && action->text() == QStringLiteral("ReadBackBkgInfo")) {
                    picked = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
            menu->close();
        });
        const QPoint at = view->mapFromScene(item->mapToScene(QPointF(60, 40)));
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &rightClick);
        // The menu pops up and the operator picks the entry; the read-back runs from it.
        LumeoTest::waitUntil([&] { return picked; }, 3000);
        QApplication::processEvents();
        ASSERT_TRUE(picked) << "the layer's menu offers its read-back: " << entries.toStdString();

        if (told) {
            LumeoTest::waitUntil([&] { return told->allAnswered(); }, 5000);
            EXPECT_TRUE(told->allAnswered()) << "the refusal is told";
        }
        EXPECT_TRUE(window.isChecking()) << "the check runs again";
        int reads = 0;
        for (const auto &call : sink.calls)
            reads += call.kind == QStringLiteral("read");
        EXPECT_EQ(reads, c.reads);
        Dialog_Processing *progress = centre->processingDialog();
        EXPECT_FALSE(progress && progress->isVisible()) << "no read-back progress is left up";
    }
    sink.answer = true;
    top->hide();
}

// "Yes" to "Whether to clear this preset?" after a click on the tool bar's clear button:
// every layer of the canvas is closed and the closes are written (before: the canvas went
// empty and nothing was written, so the devices kept their layers).
TEST_F(CanvasReports, ClearingTheEditingAreaWritesTheClosesOfEveryLayer)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    ContainerWidget *pvw = centre->pvwContainer();
    layer(pvw, WindowItemManager::kOsdKind, 1, &a);
    layer(pvw, WindowItemManager::kLogoKind, 2, &a);
    layer(pvw, WindowItemManager::kBkgKind, 3, &a);
    ASSERT_TRUE(pvw->IsHasPresetData());
    QPushButton *clear = centre->toolWidget()->clearButton();
    ASSERT_NE(clear, nullptr);
    clear->setEnabled(true);
    sink.calls.clear();
    {
        LumeoTest::ModalAnswer yes(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(clear, Qt::LeftButton);
        ASSERT_TRUE(yes.allAnswered());
        EXPECT_TRUE(yes.texts(0).contains(QStringLiteral("Whether to clear this preset?")));
    }
    for (int kind : {WindowItemManager::kOsdKind, WindowItemManager::kLogoKind, WindowItemManager::kBkgKind})
        EXPECT_TRUE(managerOf(pvw)->getItemListByType(kind).empty()) << kind;
    EXPECT_FALSE(pvw->IsHasPresetData());
    EXPECT_GE(writeCount(), 3) << "one close per layer family: " << writes().join(", ").toStdString();
}

// The WG41 screen reset waits for the device's global record, read after the reset; a
// global-info write answering meanwhile does not end the wait (before it did).
TEST_F(CanvasReports, TheWg41ResetWaitEndsWithTheGlobalReadNotWithAWrite)
{
    const auto d = addDevice("COM1", 1, 0, 0x7102);
    select({d});
    start();
    LumeoCore::Internal::MainWindow window(nullptr, nullptr);
    const double scale = BusyWait::timeScale();
    BusyWait::setTimeScale(0.001);
    ToolToStageDeskMsg layout;
    layout.subType = ToolToStageDeskMsg::MsgType_LayoutSetting;
    layout.layoutValue = 1;
    sink.calls.clear();
    plugin->mode()->notifyMessage(&layout);
    BusyWait::setTimeScale(scale);
    Dialog_Processing *wait = window.processDialog();
    ASSERT_NE(wait, nullptr);
    ASSERT_TRUE(wait->isVisible()) << "Reset screen, please wait";
    ASSERT_FALSE(sink.calls.isEmpty());
    EXPECT_EQ(sink.calls.last().kind, QStringLiteral("read"));
    EXPECT_EQ(int(sink.calls.last().devices.first().masterCmd), int(CommonType::SYSMDL_DATA_GLOBAL_INFO));

    const auto answer = [&d](int operation, int notify) {
        StateModel::ST_ResultData r;
        r.dataType = CommonType::SYSMDL_DATA_GLOBAL_INFO;
        r.operationType = operation;
        r.success = true;
        r.notifyType = notify;
        r.device = d;
        emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {r});
    };
    answer(1, 2); // a write of another operation
    EXPECT_TRUE(wait->isVisible()) << "before: the write ended the wait";
    answer(0, -1); // the read
    EXPECT_FALSE(wait->isVisible());
}

// A take shows the shared processing dialog with a deadline; a picture transfer that takes
// the dialog before the deadline keeps its progress and Cancel (before: the take's
// deadline hid them).
TEST_F(CanvasReports, ATakesDeadlineLeavesALaterTransfersProgressShown)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    const double scale = OperationDialog::deadlineScale();
    OperationDialog::setDeadlineScale(0.01); // the take's 15 s become 150 ms
    const int deadline = int(OperationDialog::kDefaultDeadlineMs * 0.01);
    ToolToStageDeskMsg take;
    take.subType = ToolToStageDeskMsg::MsgType_TakeSetting;
    take.takeSetting = 0;

    // The take alone: its deadline hides the dialog.
    plugin->mode()->notifyMessage(&take);
    Dialog_Processing *dialog = centre->processingDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return !dialog->isVisible(); }, 20 * deadline));

    // A take, then a transfer before the take's deadline.
    plugin->mode()->notifyMessage(&take);
    ASSERT_TRUE(dialog->isVisible());
    emit managerOf(centre->pvwContainer())->signal_startSendOsdData(true, 42);
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return dialog->isVisible(); }, 3 * deadline))
        << "before: hidden by the take's deadline";
    QPushButton *cancel = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text().compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0)
            cancel = button;
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    emit dialog->cancelClicked();
    EXPECT_FALSE(dialog->isVisible());
    OperationDialog::setDeadlineScale(scale);
}

// Each text layer opened builds a text-picture editor: opening one after another keeps one
// factory, one frameless window and one editor alive (before: one more of each per open).
TEST_F(CanvasReports, OpeningTextLayersOneAfterAnotherKeepsOneEditor)
{
    StateModel::DeviceBaseInfo d = centreDevice(QStringLiteral("COM1"), kModel, 1.1);
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo g;
    g.setDevWorkMode(1);
    g.setPgmpvwStatus(3);
    data.setGlobalInfo(g);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
    select({d});
    start();
    const auto count = [](auto *kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        int n = 0;
        for (QWidget *w : QApplication::allWidgets())
            n += qobject_cast<T *>(w) ? 1 : 0;
        return n;
    };
    for (int open = 1; open <= 3; ++open) {
        ToolToStageDeskMsg msg;
        msg.subType = ToolToStageDeskMsg::MsgType_OSDChanged;
        msg.osdChanged.msgType = OSDChanged::Text;
        plugin->mode()->notifyMessage(&msg);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(count(static_cast<TextPictureFactory *>(nullptr)), 1) << "after open " << open;
        EXPECT_EQ(count(static_cast<CustomWindowBase *>(nullptr)), 1) << "after open " << open;
        EXPECT_EQ(count(static_cast<ExportTextImage *>(nullptr)), 1) << "after open " << open;
    }
}

// The container passes these requests of the centre panel on to its scene.
TEST_F(CanvasReports, TheContainerPassesTheLayerAndPresetRequestsOnToItsScene)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    ContainerWidget *pvw = centre->pvwContainer();
    layer(pvw, WindowItemManager::kOsdKind, 1, &a);
    ASSERT_TRUE(pvw->IsHasPresetData());
    sink.calls.clear();
    pvw->clearPreset(); // the preset on show
    EXPECT_TRUE(managerOf(pvw)->getItemListByType(WindowItemManager::kOsdKind).empty());
    EXPECT_EQ(writes(), QStringList{"7/0"}) << "the devices clear it";
    // These act on what the canvas holds; with nothing there they write nothing.
    sink.calls.clear();
    pvw->sendShapeInfoAfterSendPic();
    pvw->refreshLogoBkgOsdSwitchStatus();
    pvw->writeOsdImageCompleted2_0(true);
    EXPECT_EQ(writeCount(), 0);
}
