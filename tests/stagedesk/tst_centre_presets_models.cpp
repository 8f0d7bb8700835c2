// A preset saved from a tile's menu on a selection the main controller writes as two
// batches, through the real main controller on the threaded fake proxy with register
// images: one model at two protocol versions, one of them refusing and answering before or
// after the other. The status bar tells the outcome once both answered and names the one
// that did not save; each device's record and the tile show what the devices hold. Two
// different models selected together are controlled as one: the dialog offers no save.
#include "centrefixture.h"

#include <devicecontrolproxy.h>
#include <dispatch/maincontroller.h>
#include <fakezelserverproxy.h>
#include <fancywidget.h>
#include <mainwindow.h>
#include <modalanswer.h>
#include <navigationmsg.h>
#include <operationdialog.h>
#include <presetdataframe.h>
#include <qtwait.h>
#include <registerimageresponder.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <stagedeskmsg.h>
#include <stitchingwindow.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace CentreTest;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;

constexpr int kOtherModel = 0x6208;
// A WF900 family model: each protocol version has an adapter of its own.
constexpr int kTwoVersionModel = 0x620C;

// One per process: the main controller exists before the capabilities are loaded, as at
// start-up, and talks to the fake proxy whose answers the register images give.
struct World
{
    World() : fake(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread)
    {
        images.attachTo(fake);
        DevControl::setServerProxy(&fake);
        SYSTEM_CONTROL::MainController::getInstance();
    }
    LumeoTest::FakeZelServerProxy fake;
    RegisterImageResponder images;
};

World &world()
{
    static World w;
    return w;
}

class TwoModelPresetSave : public CentreFixture
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<QList<StateModel::ST_ResultData>>("QList<ST_ResultData>");
        World &w = world();
        CentreFixture::SetUp();
        StateModelTest::resetModels(
            {StateModelTest::Capability{QStringLiteral("2.0"), kModel, QStringLiteral("W2170"), 2, capabilityElements()},
             StateModelTest::Capability{QStringLiteral("2.0"), kTwoVersionModel, QStringLiteral("WF900"), 2,
                                        capabilityElements()},
             StateModelTest::Capability{QStringLiteral("2.4"), kTwoVersionModel, QStringLiteral("WF900"), 2,
                                        capabilityElements()},
             StateModelTest::Capability{QStringLiteral("2.0"), kOtherModel, QStringLiteral("W2370"), 2,
                                        capabilityElements()}});
        w.images.clearFaults();
        w.images.clearRecords();
        w.images.attachTo(w.fake);
        w.fake.clearSent();
        StateModel::ResultModel::getInstance()->setIsRuning(false);
        StateModel::ResultModel::getInstance()->setIsNotifyResult(true);
        // The devices' answers, not the recording sink, decide here.
        SendWriteMsgToController::setCommandSink(nullptr);
    }
    void TearDown() override
    {
        World &w = world();
        w.images.clearFaults();
        w.fake.releaseHeld();
        LumeoTest::waitUntil([&] { return w.fake.pendingCount() == 0; }, 5000);
        w.images.attachTo(w.fake);
        OperationDialog::close();
        if (centre && centre->getPresetDialog())
            centre->getPresetDialog()->hide();
        mainWindow.reset();
        CentreFixture::TearDown();
    }
    presetDialog *dialog() const { return centre->getPresetDialog(); }
    PresetDataFrame *tile(int id) const { return dialog()->getPresetDataFrameById(id); }
    // The tree's word that the selection changed, then PresetNew from the tool strip.
    void openDialog()
    {
        NavigationTreeStatusChanged navigation;
        navigation.subType = 0;
        plugin->mode()->notifyMessage(&navigation);
        ToolToStageDeskMsg msg;
        msg.subType = 16;
        plugin->mode()->notifyMessage(&msg);
        QCoreApplication::processEvents();
    }
    // A right click on the tile and the menu's Save, as the operator does; the entries seen.
    QStringList saveFromMenu(PresetDataFrame *t)
    {
        QStringList entries;
        QTimer::singleShot(100, t, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *save = nullptr;
            for (QAction *action : menu->actions()) {
                entries << action->text();
                if (action->text() == QStringLiteral("Save"))
                    save = action;
            }
            if (save)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
            else
                menu->close();
        });
        const QPoint at = t->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, t->mapToGlobal(at));
        QApplication::sendEvent(t, &rightClick);
        return entries;
    }
    // An open window in the device's edit scene, so that there is something to save.
    static void putWindow(const StateModel::DeviceBaseInfo &device)
    {
        StateModel::DeviceScenesData *edit = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
            CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PVW);
        ASSERT_NE(edit, nullptr);
        StateModel::StitchingWindow window;
        window.setSwitch(true);
        window.setInputSourceType(EInputSourceType(1));
        edit->setWindowsList({window});
        edit->setIsAvailable(true);
    }
    // The writes that reached the device itself.
    static QList<RegisterImageResponder::WriteRecord> writesTo(const StateModel::DeviceBaseInfo &device)
    {
        QList<RegisterImageResponder::WriteRecord> out;
        for (const auto &w : world().images.writes())
            if (w.key.commPort == device.getCommPortName())
                out << w;
        return out;
    }
    // Whether the device's image holds every write it was sent.
    static bool holdsWhatItWasSent(const StateModel::DeviceBaseInfo &device)
    {
        const auto sent = writesTo(device);
        if (sent.isEmpty())
            return false;
        for (const auto &w : sent)
            if (world().images.bytes(w.key, w.address, w.data.size()) != w.data)
                return false;
        return true;
    }
    // A registered online WF900 at `version`, read, in take mode, editing its PVW scene.
    StateModel::DeviceBaseInfo addDeviceAt(const QString &port, double version)
    {
        StateModel::DeviceBaseInfo d = centreDevice(port, kTwoVersionModel, version);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo g;
        g.setDevWorkMode(1);
        g.setIPvwPgmEditStatus(PresetEditStatusType(0));
        CommonType::em_DEVICEMODEL single = CommonType::em_DEVICEMODEL(1);
        g.setEmSplitMode(single);
        g.setPgmpvwStatus(3);
        data.setGlobalInfo(g);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
        return d;
    }
    std::unique_ptr<LumeoCore::Internal::MainWindow> mainWindow;
};

// Two models selected together are controlled as one: neither the tile's menu nor the
// dialog's Save button offers a save, whose answers would come as two batches.
TEST_F(TwoModelPresetSave, TwoModelsSelectedTogetherAreOfferedNoSave)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2", 1, 0, kOtherModel);
    ASSERT_NO_FATAL_FAILURE(putWindow(a));
    ASSERT_NO_FATAL_FAILURE(putWindow(b));
    select({a, b});
    start();
    openDialog();
    ASSERT_NE(tile(6), nullptr);
    world().images.clearRecords();
    EXPECT_EQ(saveFromMenu(tile(6)), QStringList()) << "the tile's menu offers nothing";
    EXPECT_FALSE(dialog()->saveContainer()->isEnabled()) << "the dialog's Save is off";
    EXPECT_TRUE(LumeoTest::holdsFor([] { return world().images.writes().isEmpty(); }, 100))
        << "written " << world().images.writes().size() << " times";
}

TEST_F(TwoModelPresetSave, ASaveInTwoBatchesIsToldOnceBothAnsweredAndNamesTheOneThatRefused)
{
    constexpr int kTile = 6;
    const struct
    {
        const char *name;
        bool refusingFirst;
    } rows[] = {{"the refusing model answers last", false}, {"the refusing model answers first", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        const auto a = addDeviceAt("COM1", 2.0);
        const auto b = addDeviceAt("COM2", 2.4);
        ASSERT_NO_FATAL_FAILURE(putWindow(a));
        ASSERT_NO_FATAL_FAILURE(putWindow(b));
        select({a, b});
        ASSERT_EQ(SYSTEM_CONTROL::MainController::getInstance()->writeBatchCount({a, b}), 2)
            << "each protocol version is a batch of its own";
        start();
        mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        mainWindow->stopCheckHWDAtaChangedTimer();
        QLabel *status = mainWindow->fancyWidget()->messageLabel();
        openDialog();
        ASSERT_NE(tile(kTile), nullptr);
        ASSERT_FALSE(tile(kTile)->getPresetDataStatus());
        status->clear();

        // The second batch's device refuses every write; the batch that answers last is held back.
        world().images.setFault(ImageKey{b.getCommPortName(), -1, 0, 0}, RegisterImageResponder::AnyWrite,
                                RegisterImageResponder::Fault::AckError);
        const QString later = row.refusingFirst ? a.getCommPortName() : b.getCommPortName();
        world().fake.setResponder([later](const PackageBase &package) {
            LumeoTest::FakeZelServerProxy::Reply reply = world().images.respond(package);
            if (ImageKey::of(package).commPort == later)
                reply.delayMs = 400;
            return reply;
        });
        // Told only once both answered: the first answer alone leaves the bar empty.
        bool toldEarly = false;
        const QString earlier = row.refusingFirst ? b.getCommPortName() : a.getCommPortName();
        const QMetaObject::Connection watch = QObject::connect(
            StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, status,
            [&](bool, const QList<StateModel::ST_ResultData> &result) {
                for (const auto &entry : result)
                    if (entry.operationType == 1 && entry.dataType == 10 && entry.device.getCommPortName() == earlier
                        && !status->text().trimmed().isEmpty())
                        toldEarly = true;
            },
            Qt::QueuedConnection);
        // Once both answered, the box on the refusal: what the bar, the records and the tile
        // show then, before the devices' data are read again.
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        QString toldAtBox;
        bool savedRecord = false, refusedRecord = true, marked = false;
        LumeoTest::ModalAnswer box(LumeoTest::ModalAction{[&](QWidget *modal) {
                                                              if (!modal->isVisible())
                                                                  return false;
                                                              toldAtBox = status->text().trimmed();
                                                              savedRecord = scenes->getUnspliceingPresetIsHasData(a, kTile);
                                                              refusedRecord = scenes->getUnspliceingPresetIsHasData(b, kTile);
                                                              marked = tile(kTile)->getPresetDataStatus();
                                                              return LumeoTest::ModalAction::click(QStringLiteral("OK")).act(modal);
                                                          },
                                                          QStringLiteral("look, then OK")},
                                   8000);
        const QStringList entries = saveFromMenu(tile(kTile));
        ASSERT_TRUE(entries.contains(QStringLiteral("Save"))) << entries.join('|').toStdString();
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return !status->text().trimmed().isEmpty(); }, 8000))
            << "the outcome is told";
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return box.allAnswered(); }, 8000)) << "the operator is told a device refused";
        EXPECT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }, 8000));
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return !toldEarly; }, 100)) << "told before the other model answered";
        QObject::disconnect(watch);
        EXPECT_FALSE(toldEarly) << "told before the other model answered";
        EXPECT_TRUE(box.texts(0).contains(QStringLiteral("The device did not take the change; its data are read again.")))
            << box.texts(0).join('|').toStdString();

        StateModel::BatchVerdict refusedByB;
        refusedByB.failed.append(b);
        EXPECT_EQ(status->text().trimmed(), refusedByB.describe(QStringLiteral("Save Preset Fail!")));
        EXPECT_EQ(status->styleSheet(), QStringLiteral("#pLabelMsg{color:#ff0000;}"));
        EXPECT_FALSE(OperationDialog::isOpen());

        // What the devices hold: the first took the save, the second stored nothing.
        EXPECT_TRUE(holdsWhatItWasSent(a)) << "the saving device holds the save";
        const auto refused = writesTo(b);
        EXPECT_FALSE(refused.isEmpty()) << "the refusing device was sent the save";
        for (const auto &w : refused) {
            if (w.data.count('\0') == w.data.size())
                continue;
            EXPECT_NE(world().images.bytes(w.key, w.address, w.data.size()), w.data)
                << "the refusing device holds " << QByteArray::number(w.address, 16).toStdString();
        }
        EXPECT_EQ(toldAtBox, status->text().trimmed()) << "the outcome is told before the box";
        EXPECT_TRUE(savedRecord) << "the saving device's record holds the preset";
        EXPECT_FALSE(refusedRecord) << "the refusing device's record holds none";
        EXPECT_TRUE(marked) << "the tile is marked where a device holds the preset";
    }
}

} // namespace
