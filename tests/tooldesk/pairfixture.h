/*
 * Sets up a complete running system for each test and gives the test helpers that work its widgets
 * and wait for the outcome. A click goes through the program's widgets and models to the client
 * and server and over a serial link to an emulator, whose memory and request list then show what
 * arrived. SetUp() builds this chain from the devices upwards, and TearDown() takes it down from
 * the widgets back to the server. The program's models are singletons shared by all tests of the
 * process, so what a test enters there is removed at its end. A derived fixture chooses its
 * devices with members() and prepares them in beforeFirstRead().
 */
#pragma once

// Two emulated devices of different models on links of their own (a YH3 and a WG9, both
// at protocol 2.0), through the real relay client and server, with the device tree, the
// tool strip and the main window of the program in this process, under Xvfb. The devices
// are read once as the program's start reads them; each test then acts as the operator:
// clicks in the device tree, on the tool strip and in the dialogs.
#include "backend.h"
#include "tooldeskfixture.h"

#include <commandkeys.h>
#include <devicebook.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicedrawer.h>
#include <dispatch/maincontroller.h>
#include <mainwindow.h>
#include <modalanswer.h>
#include <navigationframe.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <pluginmanager.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <inputresolutionframe.h>
#include <tooldeskinputwiget.h>
#include <tooldeskplugin.h>
#include <tooldesksetwidget.h>
#include <tooldesksystemwidget.h>
#include <tooldeskwait.h>
#include <tooldeskwidgetmanager.h>
#include <customtoolbutton.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pairtest {

using StateModel::DeviceBaseInfo;
using e2e::waitUntil;

// The limit in milliseconds for the server's start, and again for the device book to list all
// devices.
constexpr int kDiscoveryMs = 30000;
constexpr quint32 kScreenBlock = 0x13030000;
constexpr quint32 kWindowTable = 0x13020000;
constexpr quint32 kInputTiming = 0x13014200; // where an input's timing is set
constexpr quint32 kInputTable = 0x13010001;  // the inputs as the device reports them, 32 bytes each
constexpr quint32 kNetwork = 0x13000006;

// One device of the fixture. The tree is searched by the beginning of a label, so no name should
// be the beginning of another.
struct Member
{
    QString model;  // capability file prefix, e.g. "YH3_V2.0"
    QString name;   // the device's name (the tree adds its number: "WG9-1")
};

// The first screen of a screen structure: x, y, width, height.
inline QRect firstScreen(const devemu::Bytes &block)
{
    // Reads 16 bits with the low byte first: the bytes 0x80 0x07 give 0x0780, which is 1920. A
    // block that is too short gives -1 instead of a read past its end.
    auto at16 = [&](std::size_t i) { return i + 1 < block.size() ? int(block[i]) | (int(block[i + 1]) << 8) : -1; };
    return QRect(at16(16), at16(20), at16(24), at16(26));
}

// Counts the requests from index `from` on that carry register data, which leaves out plain reads.
// A test notes the number of requests before it acts and passes it here afterwards.
inline std::size_t writesSince(const devemu::EmulatedDevice &device, std::size_t from)
{
    std::size_t n = 0;
    // A copy, so the size and the entries stay in step while the device goes on receiving.
    const auto requests = device.requests();
    for (std::size_t i = from; i < requests.size(); ++i)
        n += !requests[i].registerData.empty();
    return n;
}

class PairEndToEnd : public ::testing::Test
{
protected:
    // The position in this list is also the index into `emulators`, `versions` and `devices`, and
    // the first entry is selected when SetUp() ends. indexOf() calls this again, so it has to
    // return the same list each time.
    virtual QList<Member> members() const
    {
        return {{QStringLiteral("YH3_V2.0"), QStringLiteral("YH3")}, {QStringLiteral("WG9_V2.0"), QStringLiteral("WG9")}};
    }
    // What happens to the devices before the program's first read of them.
    virtual void beforeFirstRead() {}

    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        const QList<Member> all = members();
        QStringList keys;
        QList<int> models;
        for (int i = 0; i < all.size(); ++i) {
            std::string error;
            const auto model = devemu::findModelProfile(LUMEO_DEVICES_DIR, all.at(i).model.toStdString(), &error);
            ASSERT_TRUE(model.has_value()) << error;
            devemu::DeviceConfig config;
            config.identity = e2e::identity(i);
            config.model = std::make_shared<const devemu::ModelProfile>(*model);
            config.nakAbsentDevices = true;
            auto device = std::make_unique<devemu::EmulatedDevice>(config);
            ASSERT_TRUE(device->startPty(bundle.serialFolder().toStdString(), e2e::serialName(i)));
            // Keys, models, versions and emulators grow together in this loop, so one index fits
            // them all.
            keys << e2e::deviceKey(device->config().identity);
            models << int(device->config().identity.modelId);
            versions << model->version;
            emulators.push_back(std::move(device));
        }
        // The call returns an error text, and an empty one means that both processes are up.
        ASSERT_EQ(e2e::startServerAndClient(bundle, keys, kDiscoveryMs, server, client), "");
        DevControl::setServerProxy(client->get());
        DeviceBook *book = DeviceBook::getInstance();
        DeviceBook::setListingProxy(client->get());
        // The book gets its models and its connection to the server's signals before
        // reconnectAll(), since the wait below counts what it has collected by then.
        book->setNeedTogetModeIdList(models);
        book->setServerSignalSlotConnect(true);
        ASSERT_TRUE(client->reconnectAll());
        ASSERT_TRUE(waitUntil([&] { return book->getUsefulDevice().size() == all.size(); }, kDiscoveryMs))
            << "the device manager lists " << book->getUsefulDevice().size() << " devices";
        SYSTEM_CONTROL::MainController::getInstance();
        ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->loadXmlConfig(QStringLiteral(LUMEO_DEVICES_DIR)));
        for (int i = 0; i < all.size(); ++i) {
            DeviceBaseInfo d;
            d.setDevModelID(emulators.at(i)->config().identity.modelId);
            // Each device has a link to itself, so the link's key serves as port name and as link
            // name. For the same reason the index is 0 and the count 1.
            d.setCommPortName(keys.at(i));
            d.setLinkPortDescName(keys.at(i));
            d.setConnectID(0);
            d.setDevIndex(0);
            d.setPortCount(1);
            d.setProtolVersion(versions.at(i));
            d.setDeviceName(all.at(i).name);
            d.setIsOnlineState(true);
            // Every device is entered in the book, the control data and the scene data under the
            // same base information, and only then can one of them be selected.
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            StateModel::DeviceControlData data;
            data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 1);
            devices.append(d);
        }
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(devices.first()));

        window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        // Created bare and handed to the plugin manager as an auto-released object, so the fixture
        // does not delete it.
        stage = new TooldeskTest::StageMode;
        manager->addAutoReleasedObject(stage);
        plugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error));
        plugin->extensionsInitialized();
        strip = plugin->widgetManager();
        page = strip->setWidget();
        beforeFirstRead();
        // A failed ASSERT leaves only the function it stands in. Without this check SetUp() would
        // go on after a failure in the hook, and the same holds for firstRead() below.
        if (HasFatalFailure())
            return;
        firstRead();
        if (HasFatalFailure())
            return;
        // The tree is built only after the first read. Until then `tree` is null, so
        // beforeFirstRead() must not use the helpers that search or click in it.
        treePlugin = std::make_unique<::Navigation::NavigationPlugin>();
        ASSERT_TRUE(treePlugin->initialize({}, &error)) << error.toStdString();
        treePlugin->extensionsInitialized();
        tree = treePlugin->widgetManager()->getWidget();
        ASSERT_NE(tree, nullptr);
        view = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(view.get());
        tree->setFixedWidth(280);
        // The layout makes the tree a child of `view`, which would delete it along with itself.
        // TearDown() gives it back to its manager first.
        layout->addWidget(tree);
        view->resize(400, 700);
        view->show();
        // The helpers look only at visible widgets, so the window has to be on the screen before
        // the first click.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_TRUE(clickTab(QStringLiteral("Device")));
        ASSERT_TRUE(select(all.first().name));
    }
    // GoogleTest calls this even when SetUp() stopped halfway, so anything here may still be null.
    void TearDown() override
    {
        // Settings still awaited get up to 20 seconds to finish while the widgets and the client
        // that serve them exist. The rest is taken down in either case.
        waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 20000);
        if (tree && treePlugin)
            tree->setParent(treePlugin->widgetManager());
        view.reset();
        treePlugin.reset();
        plugin.reset();
        manager.reset();
        window.reset();
        // The models outlive the test, so the selection, the control data and the device list are
        // emptied for the next one.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        for (const DeviceBaseInfo &d : qAsConst(devices))
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(d);
        StateModel::DeviceBookModel::getInstance()->clearDevice();
        // The book must let go of the client's proxy before the client is destroyed.
        DeviceBook::setListingProxy(nullptr);
        DeviceBook::getInstance()->deletedeviceInfoListLater();
        client.reset();
        // The processes are stopped before their reports are collected, because a sanitizer may
        // write its findings only when a process exits.
        bundle.stopAll();
        EXPECT_EQ(e2e::sanitizerReports(bundle), QStringList());
        if (HasFailure())
            e2e::printLogTail(bundle);
    }

    // The program's read of every device, as its start makes it.
    void firstRead()
    {
        // The spy listens before the read is started, so that an end signalled early is not
        // missed.
        QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
        window->syncDevData();
        ASSERT_TRUE(waitUntil([&] { return ends.count() >= 1; }, 90000)) << "the first read ends";
        ASSERT_TRUE(quiet());
    }

    // Until no setting is awaited and no device has heard anything new for a while.
    ::testing::AssertionResult quiet()
    {
        // The two waits follow each other: first no setting may be awaited, then the devices must
        // hear nothing for 400 ms. The second catches requests that no waiter stands for.
        const bool idle = waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000);
        std::uint64_t heard = 0;
        const bool still = LumeoTest::quietFor(
            [&] {
                std::uint64_t n = 0;
                // The requests of all devices are added up, so a request to any one of them breaks
                // the quiet.
                for (const auto &e : emulators)
                    n += e->requestCount();
                return n;
            },
            400, 60000, &heard);
        if (idle && still)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "awaited 400 ms in which no device hears anything new and no setting is "
                                                "awaited; "
                                             << Tooldesk::ResultWaiter::liveCount() << " settings awaited";
    }

    devemu::Bytes memory(int device, quint32 address, std::size_t length) const
    {
        // Read straight from the emulator and not through the program, so it shows what really
        // reached the device. An index out of range throws.
        return emulators.at(device)->readMemory(devemu::RegisterSpace{0, 0, 0, 0}, address, length);
    }

    // --- the operator's hands ------------------------------------------------------------
    bool clickTab(const QString &text) const
    {
        // A hidden button with the same text is passed over. If no visible one is found, nothing
        // is clicked and the result is false.
        for (QAbstractButton *b : tree->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        return false;
    }
    QWidget *deviceRow(const QString &name) const
    {
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>()) {
            // Rows are recognised by the name of their class.
            if (QLatin1String(w->metaObject()->className()) != QLatin1String("RootItem") || !w->isVisible())
                continue;
            // The tree adds a number to the name, so "WG9" has to find the label "WG9-1". The
            // first row that fits is taken.
            for (QLabel *label : w->findChildren<QLabel *>())
                if (label->text().startsWith(name))
                    return w;
        }
        return nullptr;
    }
    // The names the tree shows for its rows, top first.
    QStringList rowNames() const
    {
        QList<QWidget *> rows;
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>())
            if (QLatin1String(w->metaObject()->className()) == QLatin1String("RootItem") && w->isVisible())
                rows << w;
        // findChildren() returns the rows in the order of the object tree, which need not be the
        // order on the screen, so they are sorted by their global height.
        std::sort(rows.begin(), rows.end(),
                  [](QWidget *a, QWidget *b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
        QStringList names;
        for (QWidget *row : rows) {
            QStringList texts;
            for (QLabel *label : row->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    texts << label->text();
            // A row with several labels gives one entry, its texts joined by a slash, so the
            // number of entries is the number of rows.
            names << texts.join(QLatin1Char('/'));
        }
        return names;
    }
    // A click on the device's row in the device tree (under its Device tab, which a
    // refresh leaves for the Signal tab).
    bool select(const QString &name)
    {
        clickTab(QStringLiteral("Device"));
        QWidget *row = deviceRow(name);
        if (!row)
            return false;
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(40, 10));
        // Success is judged by the program's own selection, so a click that reached the row
        // without selecting the device counts as a failure.
        return selectedName() == name;
    }
    // The second device's row dragged onto the first one's, as the operator forms a
    // spliced group: a press, a move far enough to start the drag, then, inside the drag's
    // own loop, moves onto the target row and the release there, each once the one before
    // took effect. True once the tree shows the group.
    bool join(const QString &source, const QString &target)
    {
        // The tree may replace its rows while the group forms. A QPointer then turns null where a
        // bare pointer would dangle.
        QPointer<QWidget> from(deviceRow(source)), onto(deviceRow(target));
        if (!from || !onto)
            return false;
        // The timer's function refers to locals of join() by reference, so the timer is stopped by
        // its own conditions and deleted before join() returns.
        auto *steps = new QTimer;
        steps->setInterval(50);
        int turns = 0, step = 0;
        QObject::connect(steps, &QTimer::timeout, steps, [&, steps] {
            QDrag *drag = nullptr;
            // A QDrag is a child of the widget that started it. That may be the row or a widget
            // around it, so the search climbs from the row through its parents.
            for (QObject *up = from.data(); up && !drag; up = up->parent())
                for (QDrag *d : up->findChildren<QDrag *>(QString(), Qt::FindDirectChildrenOnly))
                    drag = d;
            // Gives up after 200 turns of 50 ms, about 10 seconds, or when the target row is gone.
            // The third condition is the normal end: once the steps have begun, a missing drag
            // means that the drop is over.
            if (++turns > 200 || !onto || (step > 0 && !drag)) {
                steps->stop();
                return;
            }
            if (!drag)
                return;
            const QPoint drop = onto->rect().center();
            auto moveTo = [&](QPoint at) {
                QMouseEvent move(QEvent::MouseMove, at, onto->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(onto, &move);
            };
            // One action for each turn, so the drag's loop can handle a move before the next event
            // comes. After the release the turns only wait for the drag to disappear.
            switch (step++) {
            case 0:
                moveTo(drop - QPoint(10, 0));
                break;
            case 1:
                moveTo(drop);
                break;
            case 2:
                QTest::mouseRelease(onto, Qt::LeftButton, {}, drop);
                break;
            default:
                break;
            }
        });
        // Started before the events are sent: the drag runs a loop of its own inside sendEvent()
        // below, and only the timer can act until that loop ends.
        steps->start();
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(20, 10));
        // From (20, 10) to (60, 20) is 50 pixels counted along both axes, well over Qt's default
        // distance of 10 for starting a drag.
        QMouseEvent far(QEvent::MouseMove, QPointF(60, 20), QPointF(from->mapToGlobal(QPoint(60, 20))), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &far);
        // First the steps have to end, then the tree has to shrink to a single row. This sign of a
        // group holds only for a fixture of two devices.
        const bool grouped = waitUntil([&] { return !steps->isActive(); }, 20000)
                             && waitUntil([&] { return rowNames().size() == 1; }, 20000);
        delete steps;
        return grouped;
    }
    // The first device of the program's selection.
    static QString selectedName()
    {
        const QList<DeviceBaseInfo> chosen =
            StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
        return chosen.isEmpty() ? QString() : chosen.first().getDeviceName();
    }
    // Turns a device's name into the index that memory() takes. An unknown name gives -1, which
    // must not be passed on.
    int indexOf(const QString &name) const
    {
        const QList<Member> all = members();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).name == name)
                return i;
        return -1;
    }
    static void clickTool(Tooldesk::TooldeskSetWidget *on, const QString &name)
    {
        QPushButton *host = on->toolButton(name);
        ASSERT_NE(host, nullptr) << name.toStdString();
        // The strip's button is only the host, and the CustomToolButton inside it receives the
        // click.
        CustomToolButton *face = host->findChild<CustomToolButton *>();
        ASSERT_NE(face, nullptr);
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    }
    // Opens the Input dialog from the tool strip and gives it with its timing page.
    void openInputDialog(Tooldesk::TooldeskInputWiget *&dialog, InputResolutionFrame *&frame)
    {
        // A failed check in clickTool() ends only that call, so the dialog is checked again here.
        // The results go out through references because ASSERT needs a function that returns void.
        clickTool(page, QStringLiteral("Input"));
        dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
        frame = dialog->inputResolutionPage();
        ASSERT_NE(frame, nullptr);
    }
    // What the status line says now.
    QString statusText() const
    {
        QLabel *message = window->findChild<QLabel *>(QStringLiteral("pLabelMsg"));
        // Without the label the text is empty, the same as for a status line that says nothing.
        return message ? message->text().trimmed() : QString();
    }
    static void shoot(QWidget *widget, const QString &name)
    {
        // Pictures go to a folder named after the running test, so this can only be called while a
        // test runs.
        const QString dir = QStringLiteral(LUMEO_SCREENSHOT_DIR "/")
                            + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(dir);
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<devemu::EmulatedDevice>> emulators;
    QList<double> versions;
    // Set by startServerAndClient() and never deleted here: the bundle stops the process.
    QProcess *server = nullptr;
    std::unique_ptr<e2e::Client> client;
    QList<DeviceBaseInfo> devices;
    std::unique_ptr<LumeoCore::Internal::MainWindow> window;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<Tooldesk::TooldeskPlugin> plugin;
    // This pointer and the two after it lead to objects that the manager and the plugin hold, so
    // they are valid only until TearDown() resets those.
    TooldeskTest::StageMode *stage = nullptr;
    Tooldesk::TooldeskWidgetManager *strip = nullptr;
    Tooldesk::TooldeskSetWidget *page = nullptr;
    std::unique_ptr<::Navigation::NavigationPlugin> treePlugin;
    ::Navigation::NavigationFrame *tree = nullptr;
    std::unique_ptr<QWidget> view;
};

} // namespace pairtest
