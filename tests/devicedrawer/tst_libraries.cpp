// Both tree libraries in one process, as the navigation loads them: the classes of
// equal names stay apart and every picture path of both resolves (the device tree's
// drag picture is the signal library's).
#include <devicedrawer.h>
#include <signaldrawer.h>

#include <QPixmap>
#include <QResource>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Gathers the paths from the constants and from name patterns, then loads each one. QPixmap
// reports a missing or unreadable picture just by being null, so a lost resource would otherwise
// show up as nothing more than a blank icon.
TEST(DrawerLibraries, EveryPicturePathOfBothLibrariesResolves)
{
    using namespace SignalDrawerControlBackImagePath;
    // Both libraries have a constant strDragImagePath. The qualified name is the device tree's,
    // the bare one the signal tree's through the using directive above. A second using directive
    // for the device namespace would make the bare name ambiguous.
    QStringList paths{DeviceDrawerControlBackImagePath::strDragImagePath, strDragImagePath,
                      strSignalTypeDVI, strSignalTypeDisableDVI, strSignalTypeHDMI, strSignalTypeDisableHDMI,
                      strSignalTypeCVBS, strSignalTypeDisableCVBS, strSignalTypeDP, strSignalTypeDisableDP,
                      strSignalTypeSDI, strSignalTypeDisableSDI, strSignalTypeUSB, strSignalTypeDisableUSB,
                      strSignalTypeVGA, strSignalTypeDisableVGA, strSignalTypeWLan, strSignalTypeDisableWLan,
                      strSignalTypeDVIMosic, strSignalTypeDisableDVIMosic, strSignalTypeUnKnow,
                      strSignalTypeDisableUnKnow, strSignalTypeOPT, strSignalTypeDisableOPT};
    for (const char *group : {"rootitem_checkbox_normal.png", "rootitem_checkbox_checked.png", "rootitem_drag_tip.png"})
        paths << QStringLiteral(":/rootitem/resource/rootitem/") + group;
    // The two loops give eight paths, from settings_normal.png to moveout_pressed.png.
    for (const char *op : {"settings", "delete", "remove", "moveout"})
        for (const char *state : {"_normal.png", "_pressed.png"})
            paths << QStringLiteral(":/operate/resource/operate/") + op + state;
    paths << ":/operate/resource/operate/moveout_normal2x.png" << ":/operate/resource/operate/moveout_pressed2x.png";
    for (const char *dir : {"up", "down", "left", "right"})
        for (const char *state : {"_normal.png", "_pressed.png"})
            paths << QStringLiteral(":/scrollbar/resource/scrollbar/") + dir + state;
    paths << ":/signaltype/resource/signaltype/OPT_normal@2x.png" << ":/signaltype/resource/signaltype/DVI_normal.png";
    // EXPECT lets the loop go on after a failure, so one run lists all the paths that do not load.
    for (const QString &path : paths)
        EXPECT_FALSE(QPixmap(path).isNull()) << qPrintable(path);
}

TEST(DrawerLibraries, BothTreesWorkSideBySide)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *devicePane = new QWidget;
    auto *signalPane = new QWidget;
    layout->addWidget(devicePane);
    layout->addWidget(signalPane);
    // Declared after host, so the device tree is destroyed before the widgets it was built on.
    DeviceDrawer devices(devicePane);
    devices.initControls();
    auto *signalsTree = new SignalDrawer(signalPane);
    signalsTree->initControls();

    st_NodeInfoDevice dev;
    dev.strNodeName = QStringList{"Device-1", "COM1"};
    st_NodeInfoDevice member;
    member.strNodeName = QStringList{"Member"};
    devices.addRootItem(dev, {member});
    st_NodeInfoSignal group;
    // The signal group has the same name as the device root, so a lookup that reached the wrong
    // tree could not be noticed by the root's name. The checks below therefore compare the full
    // name lists, with "COM1" on one side and the HDMI1 row on the other.
    group.strNodeName = QStringList{"Device-1"};
    st_NodeInfoSignal in;
    in.strNodeName = QStringList{"HDMI1", "1920x1080@60Hz"};
    in.iType = 1;
    signalsTree->addRootItem(group, {in});
    host.show();

    // One spy per tree: a selection in one must raise its own count to one and leave the other
    // alone. The device tree is given a root path and the signal tree a member path.
    QSignalSpy deviceClicks(&devices, &DeviceDrawer::signal_OnCurrentItemClicked);
    QSignalSpy signalClicks(signalsTree, &SignalDrawer::signal_OnCurrentItemClicked);
    devices.setCurSelItem({0});
    signalsTree->setCurSelItem({0, 0});
    EXPECT_EQ(deviceClicks.count(), 1);
    EXPECT_EQ(signalClicks.count(), 1);
    EXPECT_EQ(devices.getItemDeviceNode({0}).second.strNodeName, dev.strNodeName);
    EXPECT_EQ(signalsTree->getItemSignalNode({0, 0}).second.strNodeName, in.strNodeName);
    // Each tree built its own row classes.
    EXPECT_NE(signalsTree->signalDrawerFrameWidget()->findChild<QWidget *>("SignalSecondItem"), nullptr);
    EXPECT_NE(devices.deviceDrawerFrameWidget()->findChild<QWidget *>("SecondItem"), nullptr);
    // findChild matches the object name here, not the class. The signal tree's row name must be
    // absent from the device tree, which would fail if the device tree had built the other
    // library's rows.
    EXPECT_EQ(devices.deviceDrawerFrameWidget()->findChild<QWidget *>("SignalSecondItem"), nullptr);
}

} // namespace
