// Real drags on an X server: a device dropped on another device forms a group, a
// signal row dropped on another drawer is reported, and a tree rebuilt while a drag
// runs survives it.
#include "statemodelfixture.h"
#include "widgettestsupport.h"
#include "dragdrop.h"

#include <devicedrawer.h>
#include <drawercontrol.h>
#include <rootitem.h>
#include <seconditem.h>
#include <treelistframe.h>

#include <qtwait.h>

#include <QDrag>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <deque>

namespace {

using namespace StateModelTest;
using StateModel::DeviceBaseInfo;

// A macro rather than a function, because FAIL and GTEST_SKIP return from the function they stand
// in, which must be the test body itself. With CI set, a missing X server is a failure, so the
// drag tests cannot drop out unnoticed there; elsewhere they are skipped.
#define REQUIRE_X_SERVER()                                                                                   \
    do {                                                                                                     \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "Xvfb is needed";                                                              \
            GTEST_SKIP() << "needs Xvfb (an X server)";                                                  \
        }                                                                                                    \
    } while (0)

// The capability entry and both devices share this model id, so the SupportDeviceCombine setting
// applies to A and B alike.
constexpr int kModel = 0x6204;

// Presses on `from`, then moves with the button held until the drawer starts its drag;
// `during` runs inside the drag loop, which ends with a release over `to`.
void dragBetween(QWidget *from, QWidget *to, const std::function<void()> &during = {})
{
    // From (20, 10) to (40, 20) the pointer travels 30 pixels in Manhattan length, well over Qt's
    // default start distance of 10.
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(20, 10));
    LumeoTest::dragPressedTo(from, QPoint(40, 20), to, to->rect().center(), during);
}

struct DeviceTreeOnX : ::testing::Test {
    void SetUp() override
    {
        // The capability is registered before any device is made or added, so the tree is filled
        // with the model already known.
        resetModels({Capability{QStringLiteral("2.0"), kModel, QStringLiteral("ZW38"), 2,
                                {{QString(), {{QStringLiteral("SupportDeviceCombine"), QStringLiteral("true")}}}}}});
        page.resize(274, 500);
        page.move(40, 40);
        drawer.initControls();
        drawer.setIsDrag(true);
        frame = drawer.getDeviceDrawerFrame();
        // Without a context object the connection is direct: the name is set before the emitting
        // call returns, and the group can take it within the same step.
        QObject::connect(&drawer, &DeviceDrawer::signal_OnGetNewRootName,
                         [this](DeviceTreeRootItemType) { drawer.setDeviceRootName(QStringLiteral("Stitching1")); });
        for (const char *name : {"A", "B"}) {
            devices.push_back(device(kModel, QString::fromLatin1(name)));
            st_NodeInfoDevice n;
            n.strNodeName = QStringList{QString::fromLatin1(name), QStringLiteral("COM-%1").arg(name)};
            n.isOnline = true;
            // The node carries a bare pointer into the deque, so the element must stay where it is
            // for as long as the tree uses the token.
            n.pUserToken = &devices.back();
            drawer.addRootItem(n);
        }
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    QWidget page;
    // Declared after page, so it is built on a live page and destroyed before it.
    DeviceDrawer drawer{&page};
    TreeListFrame *frame = nullptr;
    // A deque, because push_back leaves the addresses of earlier elements valid; a growing vector
    // would move A when B is added.
    std::deque<DeviceBaseInfo> devices;
};

TEST_F(DeviceTreeOnX, DroppingADeviceOnAnotherFormsAGroup)
{
    REQUIRE_X_SERVER();
    QSignalSpy combined(&drawer, &DeviceDrawer::signal_OnAddCombineItem);
    WidgetTest::checkScreenshot(frame, QStringLiteral("devicetree-before"),
                                {frame->drawerAt(0)->rootItem(), frame->drawerAt(1)->rootItem()});
    dragBetween(frame->drawerAt(0)->rootItem(), frame->drawerAt(1)->rootItem());
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return combined.count() == 1; }, 5000));
    EXPECT_EQ(combined.at(0).at(0).toString(), QStringLiteral("Stitching1"));
    // A was added first and is row 0, B is row 1. The lists hold the indexes from before the
    // merge, since one drawer is left afterwards.
    EXPECT_EQ(combined.at(0).at(1).value<QList<int>>(), QList<int>{0});
    EXPECT_EQ(combined.at(0).at(2).value<QList<int>>(), QList<int>{1});
    ASSERT_EQ(frame->drawerCount(), 1);
    DrawerControl *group = frame->drawerAt(0);
    EXPECT_EQ(group->secondItemCount(), 2);
    // The two children have to be unfolded and laid out before the screenshot can compare them.
    group->rootItem()->setIsShowChildItem(true);
    QCoreApplication::processEvents();
    WidgetTest::checkScreenshot(frame, QStringLiteral("devicetree-group"),
                                {group->rootItem(), group->secondItemAt(0), group->secondItemAt(1)});
}

TEST_F(DeviceTreeOnX, ARefreshDuringTheDragDoesNotCrash)
{
    REQUIRE_X_SERVER();
    // The QPointer turns null when the drawer is destroyed, which shows that the source of the
    // running drag really went away.
    QPointer<DrawerControl> source = frame->drawerAt(0);
    QSignalSpy combined(&drawer, &DeviceDrawer::signal_OnAddCombineItem);
    bool rebuilt = false;
    dragBetween(source->rootItem(), frame->drawerAt(1)->rootItem(), [&] {
        // The drag is cancelled first, then its source and target are removed, all while the drag
        // loop is still on the stack.
        QDrag::cancel();
        drawer.clearTree();
        st_NodeInfoDevice fresh;
        fresh.strNodeName = QStringList{"Fresh"};
        drawer.addRootItem(fresh);
        rebuilt = true;
    });
    // Waiting for the null pointer also covers a source that is deleted only after the drag loop
    // has unwound.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return rebuilt && source.isNull(); }, 5000));
    EXPECT_EQ(frame->drawerCount(), 1);
    EXPECT_EQ(combined.count(), 0);
}

} // namespace
