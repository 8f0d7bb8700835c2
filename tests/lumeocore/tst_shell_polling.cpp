// Change polling and data sync of the main window with the real main controller over
// the threaded fake proxy, whose register images play the devices: which flag images
// lead to a quiet input read and which to the sync question, one question at a time,
// what its answer does, and one full refresh per list of version results.
#include "statemodelfixture.h"

#include <iconfigure.h>
#include <mainwindow.h>

#include <devicecontroldata.h>
#include <devicecontrolproxy.h>
#include <dispatch/maincontroller.h>
#include <fakezelserverproxy.h>
#include <globalinfo.h>
#include <logcapture.h>
#include <qtwait.h>
#include <registerimageresponder.h>
#include <resultmodel.h>

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using LumeoCore::Internal::MainWindow;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;
using namespace StateModelTest;

namespace {

constexpr quint32 FlagAddress = 0x13001004; // data-changed flags, protocol 2.0
constexpr int PollMs = 40;

// One per process: the controllers keep the proxy they were built with.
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

class Polling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<QList<StateModel::ST_ResultData>>("QList<ST_ResultData>");
        World &w = world();
        w.images.clearFaults();
        w.images.clearRecords();
        resetModels({Capability{QStringLiteral("2.0"), 0x6202, QStringLiteral("WF7L"), 2, {}}});
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::ResultModel::getInstance()->setIsRuning(false);
        StateModel::ResultModel::getInstance()->setIsNotifyResult(true);
        window = std::make_unique<MainWindow>(nullptr, nullptr);
        // Nothing registered yet: the first sync has nothing to do; results now reach the window.
        window->delayedInitialize();
        window->setCheckInterval(PollMs);
        devices.clear();
        for (const char *port : {"COM1", "COM2"}) {
            DeviceBaseInfo d = device(0x6202, port);
            d.setDeviceName(port);
            d.setIsOnlineState(true);
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, StateModel::DeviceControlData());
            devices << d;
        }
    }
    void TearDown() override
    {
        window->stopCheckHWDAtaChangedTimer();
        LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; });
        window.reset();
        world().images.clearFaults();
    }

    // What the device's front panel did: `hex` is its ten flag bytes.
    void flags(int device, const char *hex)
    {
        world().images.setBytes(ImageKey{devices.at(device).getCommPortName(), 0, 0, 0}, FlagAddress,
                                QByteArray::fromHex(hex));
    }
    int flagReads() const { return world().images.readsOf(FlagAddress).size(); }
    // Reads other than the flag reads, per port.
    QStringList otherReads() const
    {
        QStringList out;
        for (const auto &r : world().images.reads())
            if (r.address != FlagAddress)
                out << r.key.commPort;
        return out;
    }
    QList<QDialog *> questions() const
    {
        QList<QDialog *> open;
        for (QDialog *dialog : window->findChildren<QDialog *>())
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (dialog->isVisible() && button->text() == QStringLiteral("ok"))
                    open << dialog;
        return open;
    }
    // Polls until `n` more flag reads were answered and evaluated.
    bool pollTimes(int n)
    {
        const int target = flagReads() + n * devices.size();
        return LumeoTest::waitUntil([&] { return flagReads() >= target && world().fake.pendingCount() == 0; });
    }

    std::unique_ptr<MainWindow> window;
    QList<DeviceBaseInfo> devices;
};

} // namespace

TEST_F(Polling, TheChangeFlagsDecideBetweenAQuietInputReadAndTheQuestion)
{
    const struct
    {
        const char *first;
        const char *second;
        bool asks;
        QStringList quietReads;
        const char *what;
    } rows[] = {
        {"00000000000000000000", "00000000000000000000", false, {}, "nothing changed"},
        {"01000100000000000000", "00000000000000000000", false, {"COM1"}, "inputs of one device"},
        {"01000100000000000000", "01000100000000000000", false, {"COM1", "COM2"}, "inputs of both"},
        {"01000001000000000000", "01000100000000000000", true, {}, "first: more than inputs, last: inputs"},
        {"01000100000000000000", "01000001000000000000", true, {}, "last: more than inputs"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        flags(0, row.first);
        flags(1, row.second);
        window->startCheckHWDataChanged();
        ASSERT_TRUE(pollTimes(1));
        if (row.asks) {
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return window->hasSyncQuestion(); }));
            EXPECT_FALSE(window->isChecking()) << "polling stops while the question is open";
            EXPECT_EQ(questions().size(), 1);
        } else {
            // Another tick comes and goes without a question.
            ASSERT_TRUE(pollTimes(1));
            EXPECT_FALSE(window->hasSyncQuestion());
            EXPECT_TRUE(window->isChecking());
            QStringList ports = otherReads();
            ports.removeDuplicates();
            ports.sort();
            EXPECT_EQ(ports, row.quietReads);
        }
    }
}

TEST_F(Polling, OneQuestionAtATimeAndItsAnswerDecidesAboutTheSync)
{
    flags(0, "01000001000000000000");
    window->startCheckHWDataChanged();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return window->hasSyncQuestion(); }));
    // Further evaluations while it is open ask nothing more.
    for (int i = 0; i < 3; ++i)
        emit window->signal_readDeviceDataChangedFlagCompleted();
    QCoreApplication::processEvents();
    ASSERT_EQ(questions().size(), 1);

    // Closed without its button: no sync, and polling stays stopped.
    const int reads = flagReads();
    QSignalSpy refreshes(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    questions().first()->reject();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !window->hasSyncQuestion(); }));
    EXPECT_FALSE(window->isChecking());
    EXPECT_EQ(flagReads(), reads);
    EXPECT_EQ(refreshes.count(), 0);

    // Asked again and answered with its button: the devices are synchronised once, the
    // flags are cleared, and polling starts again at the end.
    window->startCheckHWDataChanged();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return window->hasSyncQuestion(); }));
    flags(0, "00000000000000000000");
    for (QPushButton *button : questions().first()->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("ok"))
            button->click();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return refreshes.count() >= 1; }, 30000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return window->isChecking(); }));
    EXPECT_EQ(refreshes.count(), 1);
    // The refresh ran (and failed on the images' empty inputs): it was not refused, so the
    // refused path does not set the device-tree flag again behind the refresh's end.
    EXPECT_FALSE(window->getRefreshDeviceTree());
    EXPECT_FALSE(window->hasSyncQuestion());
    StateModel::HWDataChangeInfo info;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(0))->getHWDataChangeInfo(info);
    EXPECT_FALSE(info.hasDeviceDataChanged());
}

TEST_F(Polling, AListOfVersionResultsStartsExactlyOneFullRefresh)
{
    QSignalSpy refreshes(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    // The versions of both devices are read; their results come as one list of two.
    window->syncProtocolVersionAndDevData();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return refreshes.count() >= 1; }, 30000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return window->isSyncFinished() && window->isChecking(); }));
    ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    int versionLists = 0;
    for (const QList<QVariant> &args : results) {
        const auto list = args.at(1).value<QList<StateModel::st_ResultData>>();
        int versions = 0;
        for (const StateModel::st_ResultData &r : list)
            versions += r.dataType == 60;
        if (versions > 0) {
            ++versionLists;
            EXPECT_EQ(versions, 2);
        }
    }
    EXPECT_EQ(versionLists, 1);
}

// A refresh asked while one runs (nested in its wait, as a version result list or a
// second sync answer does). Before, the refusal reported a failed end at once: the
// window took it for the running refresh's end, closed the progress, showed a failure
// and, disconnected, never heard the real end. Now the running refresh alone reports,
// and its end is shown once, when it comes.
TEST_F(Polling, ARefreshAskedDuringARefreshLeavesTheFirstOneToShowItsEnd)
{
    auto *results = StateModel::ResultModel::getInstance();
    QSignalSpy ends(results, &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    logcapture::QtMessageCapture log;
    auto shownEnds = [&] { return log.messages().filter(QStringLiteral("slot_syncDeviceDataCompleted sync data")).size(); };
    struct
    {
        bool asked = false;
        bool finished = true;
        int ends = -1;
        int shown = -1;
    } duringRefresh;
    QTimer nested;
    nested.setInterval(0);
    QObject::connect(&nested, &QTimer::timeout, [&] {
        if (!results->getIsRuning())
            return;
        nested.stop();
        duringRefresh.asked = true;
        window->syncDevData();
        duringRefresh.finished = window->isSyncFinished();
        duringRefresh.ends = ends.count();
        duringRefresh.shown = shownEnds();
    });
    nested.start();
    window->syncDevData();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return ends.count() >= 1; }, 30000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return window->isSyncFinished() && window->isChecking(); }));
    ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(duringRefresh.asked);
    // input: a second refresh during the first | before: an end (false) at once, the sync
    // marked finished and its failure shown mid-refresh | now: nothing until the real end
    EXPECT_FALSE(duringRefresh.finished);
    EXPECT_EQ(duringRefresh.ends, 0);
    EXPECT_EQ(duringRefresh.shown, 0);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(shownEnds(), 1);
}

// Polling stopped while a flag read is still out. Before, stopping only paused the
// timer: the late read was still evaluated and its flags opened the sync question
// though nobody polled any more. Now the timer is gone and the late read unheard.
TEST_F(Polling, AFlagReadThatLandsAfterPollingStoppedAsksNothing)
{
    const struct
    {
        const char *what;
        std::function<void(MainWindow &)> stop;
    } rows[] = {
        {"window made inactive", [](MainWindow &w) { w.inactiveMainWindow(); }},
        {"paused for a long device operation", [](MainWindow &w) { w.stopCheckHWDAtaChangedTimer(); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        world().images.clearFaults();
        QList<DeviceBaseInfo> all = devices;
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceChangedFlags(all);
        flags(0, "01000001000000000000");
        world().images.setFault(ImageKey{devices.at(0).getCommPortName(), 0, 0, 0}, FlagAddress,
                                RegisterImageResponder::Fault::Held, 1);
        // One tick, at a time of the test's choosing.
        window->setCheckInterval(600000);
        window->startCheckHWDataChanged();
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "slot_checkDeviceChange"));
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.heldCount() >= 1; }));
        row.stop(*window);
        EXPECT_FALSE(window->isChecking());
        flags(0, "00000000000000000000");
        world().fake.releaseHeld();
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }));
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(window->hasSyncQuestion());
        EXPECT_TRUE(questions().isEmpty());
        EXPECT_FALSE(window->isChecking());
    }
}
