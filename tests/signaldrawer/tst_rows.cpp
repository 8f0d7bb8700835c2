// Signal rows and drawers: what the operator sees on a row, the order of the signals,
// and what a drag carries.
#include <drawercontrol.h>
#include <rootitem.h>
#include <seconditem.h>
#include <treelistframe.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace SignalDrawerControlBackImagePath;

// Checks signal rows, root rows and the drawers that hold them, from one widget up to a drop
// between two drawers. Rows receive a record through setNodeInfo and show it as picture, labels
// and buttons; their look is read back from dynamic properties. Clicks on a row travel up to its
// drawer, which reports them as a path of drawer index and row index. Drops are simulated by
// calling handleDrop with a source drawer, a "drawer,row" text and a point, so no drag loop runs
// here.
st_NodeInfoSignal input(const QString &upper, const QString &lower = QString(), int type = 1, bool online = true)
{
    st_NodeInfoSignal n;
    n.strNodeName = lower.isNull() ? QStringList{upper} : QStringList{upper, lower};
    n.iType = type;
    n.isOnline = online;
    n.strSourceName = upper + QStringLiteral("-source");
    return n;
}

// Delivers the event synchronously and without moving the pointer, so the row's reaction can be
// checked on the next line.
void hover(QWidget *w, bool in)
{
    QEvent e(in ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

TEST(SignalSecondItem, TypePictureByInputKindAndOnlineState)
{
    struct Case {
        int type;
        bool online;
        QString path;
    };
    // Several type numbers share a picture, for example 0 and 16 for DVI, and each picture has a
    // separate offline variant. Numbers without a picture of their own, such as 15, 25 and 255,
    // fall back to the unknown one.
    const Case cases[] = {
        {0, true, strSignalTypeDVI},       {16, false, strSignalTypeDisableDVI},
        {9, true, strSignalTypeHDMI},      {2, true, strSignalTypeVGA},
        {13, true, strSignalTypeSDI},      {4, false, strSignalTypeDisableCVBS},
        {8, true, strSignalTypeDP},        {10, true, strSignalTypeUSB},
        {11, true, strSignalTypeWLan},     {14, true, strSignalTypeDVIMosic},
        {18, false, strSignalTypeDisableDVIMosic}, {17, true, strSignalTypeOPT},
        {15, true, strSignalTypeUnKnow},   {25, true, strSignalTypeUnKnow},
        {255, false, strSignalTypeDisableUnKnow},
    };
    SecondItem row;
    row.initControls(0, 0);
    for (const Case &c : cases) {
        st_NodeInfoSignal n = input("In1", "1920x1080@60Hz", c.type, c.online);
        row.setNodeInfo(n);
        EXPECT_EQ(row.signalTypeImagePath(), c.path) << c.type;
        // Loading the picture catches a path constant that matches but has no image behind it.
        EXPECT_FALSE(QPixmap(c.path).isNull()) << qPrintable(c.path);
    }
}

TEST(SignalSecondItem, LongNamesAreCutToFitAndLabelsShareOneWidth)
{
    SecondItem row;
    row.initControls(0, 0);
    const QString longName = QStringLiteral("A very long input name that cannot fit");
    st_NodeInfoSignal n = input(longName, "1080p");
    row.setNodeInfo(n);
    auto *upper = row.findChild<QLabel *>("m_qlUpper");
    auto *lower = row.findChild<QLabel *>("m_qlDown");
    ASSERT_TRUE(upper && lower);
    EXPECT_TRUE(upper->text().endsWith("..."));
    EXPECT_LE(QFontMetrics(upper->font()).horizontalAdvance(upper->text()), 139);
    // Without its three dots the shown text must be a plain prefix of the full name, so the cut is
    // at the end and not in the middle.
    EXPECT_TRUE(longName.startsWith(upper->text().chopped(3)));
    EXPECT_EQ(lower->text(), QStringLiteral("1080p"));
    EXPECT_EQ(upper->width(), 139);
    EXPECT_EQ(lower->width(), 139);

    st_NodeInfoSignal one = input("In1");
    row.setNodeInfo(one);
    // The row is never shown, so isVisible() would be false for every label; isVisibleTo() tells
    // whether the label would appear along with the row.
    EXPECT_FALSE(lower->isVisibleTo(&row));
    st_NodeInfoSignal three = input("a");
    // Neither one nor two names: with three, the upper label is hidden as well.
    three.strNodeName = QStringList{"a", "b", "c"};
    row.setNodeInfo(three);
    EXPECT_FALSE(upper->isVisibleTo(&row));
}

TEST(SignalSecondItem, CaptureOnlyFrameFloatsAtTheRightEnd)
{
    QWidget host;
    auto *row = new SecondItem(&host);
    row->initControls(0, 0);
    row->setFixedWidth(240);
    st_NodeInfoSignal n = input("In1", "x");
    // The third flag belongs to the capture button, so the button frame shrinks to that one
    // button.
    n.showOpBtn = {false, false, true};
    row->setNodeInfo(n);
    host.show();
    hover(row, true);
    auto *frame = row->findChild<QFrame *>("m_qfBtns");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->width(), 36);
    // QRect::right() is left + width - 1, so a frame flush with a 240 pixel row ends at 239.
    EXPECT_EQ(frame->geometry().right(), row->width() - 1);
    hover(row, false);
    EXPECT_FALSE(frame->isVisible());
}

TEST(SignalSecondItem, ClickComesBeforeTheButtonAndPressedPersists)
{
    QWidget host;
    auto *row = new SecondItem(&host);
    // The first number is the drawer and the second the row, which is why the index text reads
    // "1-3" once the row is renumbered to 3.
    row->initControls(1, 0);
    st_NodeInfoSignal n = input("In1", "x");
    n.showOpBtn = {true, true, true};
    row->setNodeInfo(n);
    QStringList order;
    QObject::connect(row, &SecondItem::signal_OnItemClicked, [&] { order << "click"; });
    QObject::connect(row, &SecondItem::signal_OnEditBtnClicked, [&] { order << "edit"; });
    QObject::connect(row, &SecondItem::signal_OnCaptureBtnClicked, [&] { order << "capture"; });
    host.show();
    hover(row, true);
    // The buttons are addressed by their position among the row's children: 0 is capture and 1 is
    // edit. Reordering their creation would break the clicks below.
    const auto buttons = row->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 4);
    buttons.at(0)->click(); // capture: no pressed look
    EXPECT_EQ(row->property("isSecondItem").toString(), QStringLiteral("hover"));
    buttons.at(1)->click();
    // Each button click reports the row click first, so a listener already knows the row when the
    // button's own signal arrives.
    EXPECT_EQ(order, (QStringList{"click", "capture", "click", "edit"}));
    EXPECT_EQ(row->property("isSecondItem").toString(), QStringLiteral("press"));
    // Leaving the row resets a hover look but must not clear a pressed one.
    hover(row, false);
    EXPECT_EQ(row->property("isSecondItem").toString(), QStringLiteral("press"));
    row->updateControlIndex(3);
    EXPECT_EQ(row->getItemIndex(), QStringLiteral("1-3"));
}

TEST(SignalRootItem, SelectingUnfoldsAndDeselectingFolds)
{
    RootItem root;
    root.initControls(em_GroupRootControl, 0);
    QSignalSpy shown(&root, &RootItem::signal_OnIsShowChildItems);
    QSignalSpy selected(&root, &RootItem::signal_OnSelectRootItem);
    root.setRootItemIsSelected(true);
    // Selecting an already selected root is not filtered out: both signals are emitted again.
    root.setRootItemIsSelected(true);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_TRUE(shown.at(1).at(0).toBool());
    root.setRootItemIsSelected(false);
    EXPECT_FALSE(shown.last().at(0).toBool());
    // Deselecting emits the select signal too, so listeners cannot take it to mean that the root
    // became selected.
    EXPECT_EQ(selected.count(), 3);
    EXPECT_FALSE(root.isSelected());
    EXPECT_EQ(root.property("isRootItem").toString(), QStringLiteral("normal"));
    hover(&root, true);
    EXPECT_EQ(root.property("isRootItem").toString(), QStringLiteral("hover"));
}

// Two visible drawers with indices 0 and 1 and dragging switched on. The root type is set to 0
// because input() defaults to 1, and the tooltip test depends on a single device's drawer.
struct SignalDrawerFixture : ::testing::Test {
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&host);
        for (int i = 0; i < 2; ++i) {
            drawers[i] = new DrawerControl(&host);
            layout->addWidget(drawers[i]);
            drawers[i]->initControls(em_GroupRootControl, i);
            drawers[i]->setIsDrag(true);
            st_NodeInfoSignal root = input(QStringLiteral("Device%1").arg(i));
            root.iType = 0;
            drawers[i]->updateRootData(root);
        }
        host.resize(300, 600);
        host.show();
    }
    QWidget host;
    DrawerControl *drawers[2] = {nullptr, nullptr};
};

TEST_F(SignalDrawerFixture, RowsAreNumberedOnAppendAndTheLastLooksPressed)
{
    DrawerControl *d = drawers[0];
    d->addSecond({input("a"), input("b"), input("c")});
    // A second append continues the numbering after the existing rows: d and e become 3 and 4.
    d->addSecond({input("d"), input("e")});
    ASSERT_EQ(d->secondItemCount(), 5);
    EXPECT_EQ(d->secondItemAt(3)->getItemIndex(), QStringLiteral("0-3"));
    EXPECT_EQ(d->secondItemAt(4)->getItemIndex(), QStringLiteral("0-4"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d->secondItemAt(i)->isPressed(), i == 4);
    // The pressed look of the last appended row is only a look; until something is clicked or
    // selected the drawer has no selected path.
    EXPECT_TRUE(d->selectedPath().isEmpty());
    // Rows of a single device's drawer carry the input's description as tooltip.
    EXPECT_EQ(d->secondItemAt(0)->toolTip(), QStringLiteral("a-source"));

    // The remaining four rows close the gap and read 0 to 3 again.
    d->deleteSecondItem(0);
    d->updateControlIndex(5);
    for (int i = 0; i < d->secondItemCount(); ++i)
        EXPECT_EQ(d->secondItemAt(i)->getItemIndex(), QStringLiteral("0-%1").arg(i));
    EXPECT_EQ(d->rootItem()->getItemIndex(), QStringLiteral("5"));
}

TEST_F(SignalDrawerFixture, ClicksReportPathsButTheRootClickStaysSilent)
{
    DrawerControl *d = drawers[1];
    d->addSecond({input("a"), input("b"), input("c")});
    // The rows were added while the drawer had index 1. The reported path must start with 4, the
    // drawer's index at the time of the click.
    d->updateControlIndex(4);
    d->setIsShowChildItem(true);
    QSignalSpy clicked(d, &DrawerControl::signal_OnCurrentItemClicked);
    QTest::mouseClick(d->secondItemAt(2), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QList<int>>(), (QList<int>{4, 2}));
    // A root click moves the selection to {4} without emitting the item signal, so the count stays
    // at 1, and row 2 keeps its pressed look.
    QTest::mouseClick(d->rootItem(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(d->selectedPath(), QList<int>{4});
    EXPECT_TRUE(d->secondItemAt(2)->isPressed());
    // Selecting a row from code emits the same signal as a mouse click.
    d->setSecondItemSelected(1);
    EXPECT_EQ(clicked.last().at(0).value<QList<int>>(), (QList<int>{4, 1}));
}

TEST_F(SignalDrawerFixture, OnlyRowsAreDraggedAndOnlyOtherDrawersTakeTheDrop)
{
    DrawerControl *src = drawers[0];
    DrawerControl *dst = drawers[1];
    src->addSecond({input("HDMI1"), input("ABCDEFGHIJ")});
    dst->addSecond({input("x"), input("y")});
    src->setIsShowChildItem(true);
    dst->setIsShowChildItem(true);
    QCoreApplication::processEvents(); // lay the rows out
    // With the root selected there is nothing to drag; clicking a row afterwards makes the drawer
    // draggable and fills the payload with that row's path.
    QTest::mouseClick(src->rootItem(), Qt::LeftButton);
    EXPECT_FALSE(src->isCanBeDragged());
    QTest::mouseClick(src->secondItemAt(1), Qt::LeftButton);
    EXPECT_TRUE(src->isCanBeDragged());
    EXPECT_EQ(src->dragPayload(), QStringLiteral("0,1"));
    // The ten letter name is cut to six letters plus dots for the drag picture.
    EXPECT_EQ(src->dragLabel(), QStringLiteral("ABCDEF..."));
    EXPECT_FALSE(src->dragPixmap().isNull());

    QSignalSpy own(src, &DrawerControl::signal_OnItemsIsDraged);
    // A drop back onto the source drawer is ignored and emits nothing.
    src->handleDrop(src, "0,1", QPoint(5, 5));
    EXPECT_EQ(own.count(), 0);

    QSignalSpy dropped(dst, &DrawerControl::signal_OnItemsIsDraged);
    // The point is converted to the drawer's coordinates and finds row 1, so the destination is
    // {1, 1}. This needs the rows to have been laid out already.
    dst->handleDrop(src, "0,1", dst->secondItemAt(1)->mapTo(dst, QPoint(3, 3)));
    // A part that is not a number reads as 0, turning "0,x" into {0, 0}. The point near the corner
    // is over no row, so the destination is the drawer alone, {1}.
    dst->handleDrop(src, "0,x", QPoint(1, 1));
    ASSERT_EQ(dropped.count(), 2);
    EXPECT_EQ(dropped.at(0).at(0).value<QList<int>>(), (QList<int>{0, 1}));
    EXPECT_EQ(dropped.at(0).at(1).value<QList<int>>(), (QList<int>{1, 1}));
    EXPECT_EQ(dropped.at(1).at(0).value<QList<int>>(), (QList<int>{0, 0}));
    EXPECT_EQ(dropped.at(1).at(1).value<QList<int>>(), QList<int>{1});
}

TEST_F(SignalDrawerFixture, ReleasedWithoutDragGoesAtTheNextLoop)
{
    // QPointer becomes null when the drawer is destroyed, which lets the test look at it after
    // deletion.
    QPointer<DrawerControl> d = drawers[0];
    d->releaseSelf();
    EXPECT_FALSE(d.isNull());
    // Deferred deletes are not handled by a plain processEvents() call, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

} // namespace

// Neither drawer was initialised or put into a drag, so the move must be refused with false and
// the target must gain no rows.
TEST(SignalDrawer, ADrawerThatIsNotDraggedIsNeverMovedIntoAnother)
{
    QWidget host;
    auto *dragged = new DrawerControl(&host);
    auto *target = new DrawerControl(&host);
    ItemChangeControllor controllor;
    EXPECT_FALSE(controllor.changeDrawerControl(nullptr, dragged, target));
    EXPECT_EQ(target->secondItemCount(), 0);
}
