// Device rows and drawers: looks, questions, the order of signals, and a drawer that
// is released while its drag is alive.
#include <devicedrawer.h>
#include <drawercontrol.h>
#include <rootitem.h>
#include <seconditem.h>
#include <treelistframe.h>

#include <modalanswer.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;

// The buttons flags are read by position: edit and delete on a root row, edit, move-out and remove
// on a member row. The default is an empty list.
st_NodeInfoDevice device(const QString &name, bool online, QList<bool> buttons = {})
{
    st_NodeInfoDevice n;
    n.strNodeName = QStringList{name, QStringLiteral("COM-%1").arg(name)};
    n.isOnline = online;
    n.showOpBtn = buttons;
    return n;
}

// Delivers the enter or leave event directly, so the operate buttons appear or vanish without a
// real cursor over the row.
void hover(QWidget *w, bool in)
{
    QEvent e(in ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Finds a button by a dynamic property set to true. A property that was not set converts to false,
// so other buttons are passed over, and the result is null when none matches.
QToolButton *buttonWith(QWidget *row, const char *property)
{
    for (QToolButton *b : row->findChildren<QToolButton *>())
        if (b->property(property).toBool())
            return b;
    return nullptr;
}

TEST(DeviceRootItem, ControlsFollowTheKindOfRow)
{
    QWidget host;
    auto *root = new RootItem(&host);
    root->initControls(CombineRootItem, 0);
    // A child of a hidden window reports isVisible() as false, so the host must be shown before
    // the checks below can mean anything.
    host.show();
    auto *box = root->findChild<QCheckBox *>();
    auto *lower = root->findChild<QLabel *>("m_qlDown");
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(lower->isVisible());
    root->setControlType(DeviceRootItem);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(lower->isVisible());
    EXPECT_TRUE(buttonWith(root, "isOnlineBtn")->isVisible());

    const QString longName = QStringLiteral("A device name far wider than the label");
    st_NodeInfoDevice n = device(longName, true, {false, true});
    root->setNodeInfo(n);
    auto *upper = root->findChild<QLabel *>("m_qlUpper");
    // The label holds a shortened text, and the tooltip keeps the full name for the operator.
    EXPECT_NE(upper->text(), longName);
    EXPECT_EQ(upper->toolTip(), longName);
    hover(root, true);
    // The first flag is false, so hovering shows the delete button alone.
    EXPECT_FALSE(buttonWith(root, "isEditBtn")->isVisible());
    EXPECT_TRUE(buttonWith(root, "isDelBtn")->isVisible());
    EXPECT_EQ(buttonWith(root, "isDelBtn")->toolTip(), QStringLiteral("Delete the current device!"));
    hover(root, false);
    EXPECT_FALSE(buttonWith(root, "isDelBtn")->isVisible());
}

TEST(DeviceRootItem, OfflineDeleteAsksByKindAndNoChangesNothing)
{
    struct Case {
        DeviceTreeRootItemType type;
        const char *question;
    };
    const Case cases[] = {
        {DeviceRootItem, "Do you want to delete this offline device really?"},
        {CombineRootItem, "Do you want to break up this combine?"},
        {OneControlOverRootItem, "Do you want to break up this multi control?"},
    };
    for (const Case &c : cases) {
        RootItem root;
        root.initControls(c.type, 0);
        st_NodeInfoDevice n = device("Dev", false, {true, true});
        root.setNodeInfo(n);
        QSignalSpy selected(&root, &RootItem::signal_OnSelectRootItem);
        QSignalSpy deleted(&root, &RootItem::signal_OnDeleteBtnClicked);
        {
            // The helper must be in place before the slot is called, because the question box
            // blocks the slot until it is answered.
            ModalAnswer no(ModalAction::click(QStringLiteral("No")));
            root.slot_OnDeleteBtnClicked();
            EXPECT_TRUE(no.allAnswered());
            EXPECT_TRUE(no.texts(0).contains(QString::fromLatin1(c.question))) << no.texts(0).join('|').toStdString();
        }
        EXPECT_EQ(deleted.count(), 0);
        // A row is selected as part of a confirmed delete, so a No has to leave the selection as
        // it was too.
        EXPECT_FALSE(root.isSelected());
        ModalAnswer yes(ModalAction::click(QStringLiteral("Yes")));
        root.slot_OnDeleteBtnClicked();
        // The spies have been counting since before the No, so a total of one shows that the Yes
        // alone caused both signals.
        EXPECT_EQ(selected.count(), 1);
        EXPECT_EQ(deleted.count(), 1);
    }
    RootItem online;
    online.initControls(DeviceRootItem, 0);
    st_NodeInfoDevice n = device("Dev", true);
    online.setNodeInfo(n);
    QStringList order;
    QObject::connect(&online, &RootItem::signal_OnSelectRootItem, [&] { order << "select"; });
    QObject::connect(&online, &RootItem::signal_OnDeleteBtnClicked, [&] { order << "delete"; });
    online.slot_OnDeleteBtnClicked(); // no question: a box would hang this test
    // The row is selected before the delete is reported, so a receiver that looks at the current
    // item finds the right one.
    EXPECT_EQ(order, (QStringList{"select", "delete"}));
    // The delete above left the row selected. Selecting it again is silent, and after a deselect
    // two calls in a row give one signal, since just the change is reported.
    QSignalSpy again(&online, &RootItem::signal_OnSelectRootItem);
    online.setRootItemIsSelected(true);
    EXPECT_EQ(again.count(), 0);
    online.setRootItemIsSelected(false);
    online.setRootItemIsSelected(true);
    online.setRootItemIsSelected(true);
    EXPECT_EQ(again.count(), 1);
}

TEST(DeviceSecondItem, MoveOutAsksOnlyWhenOfflineAndRemoveAlwaysAsks)
{
    QWidget host;
    auto *row = new SecondItem(&host);
    row->initControls(2, 0);
    st_NodeInfoDevice n = device("Member", true, {true, true, true});
    row->setNodeInfo(n);
    // One list takes all three signals, so the checks cover their order as well as their number. A
    // row reports its click before the action the operator asked for.
    QStringList order;
    QObject::connect(row, &SecondItem::signal_OnItemClicked, [&] { order << "click"; });
    QObject::connect(row, &SecondItem::signal_OnDeleteBtnClicked, [&] { order << "moveout"; });
    QObject::connect(row, &SecondItem::signal_OnRemoveBtnClicked, [&] { order << "remove"; });
    host.show();
    hover(row, true);
    QToolButton *moveOut = buttonWith(row, "isMoveoutBtn");
    QToolButton *remove = buttonWith(row, "isRemoveBtn");
    ASSERT_TRUE(moveOut && remove);
    EXPECT_EQ(moveOut->toolTip(), QStringLiteral("Move-out the device from the current combine!"));
    moveOut->click();
    EXPECT_EQ(order, (QStringList{"click", "moveout"}));

    order.clear();
    {
        ModalAnswer no(ModalAction::click(QStringLiteral("No")));
        // The member is online here and the question comes all the same, with the same text as for
        // an offline device. After a No not even the click is reported.
        remove->click();
        EXPECT_TRUE(no.texts(0).contains(QStringLiteral("Do you want to delete this offline device really?")));
    }
    EXPECT_TRUE(order.isEmpty());
    {
        ModalAnswer yes(ModalAction::click(QStringLiteral("Yes")));
        remove->click();
    }
    EXPECT_EQ(order, (QStringList{"click", "remove"}));

    order.clear();
    // The same button that acted at once before now has to ask, because the online state is read
    // from the record set last.
    n.isOnline = false;
    row->setNodeInfo(n);
    {
        ModalAnswer yes(ModalAction::click(QStringLiteral("Yes")));
        moveOut->click();
        EXPECT_TRUE(yes.texts(0).contains(QStringLiteral("Do you want to remove this device from the current stitching?")));
    }
    EXPECT_EQ(order, (QStringList{"click", "moveout"}));
}

// The length of the list decides which flags count: one flag sets edit, two set edit and move-out,
// three set all of them. An empty list or one of four shows no button, even if all four are true.
TEST(DeviceSecondItem, ButtonFlagsByListLength)
{
    struct Case {
        QList<bool> flags;
        bool edit, moveOut, remove;
    };
    const Case cases[] = {
        {{true}, true, false, false},
        {{false, true, true}, false, true, true},
        {{true, true}, true, true, false},
        {{true, true, true, true}, false, false, false},
        {{}, false, false, false},
    };
    for (const Case &c : cases) {
        QWidget host;
        auto *row = new SecondItem(&host);
        row->initControls(0, 0);
        row->updateOperateBtnVisible(c.flags);
        host.show();
        hover(row, true);
        EXPECT_EQ(buttonWith(row, "isEditBtn")->isVisible(), c.edit);
        EXPECT_EQ(buttonWith(row, "isMoveoutBtn")->isVisible(), c.moveOut);
        EXPECT_EQ(buttonWith(row, "isRemoveBtn")->isVisible(), c.remove);
    }
}

TEST(DeviceDrawer, RootClickReportsThePathAndKeepsTheRowPressed)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *d = new DrawerControl(&host);
    layout->addWidget(d);
    // The index 4 is handed in although the drawer stands alone, which makes it easy to recognise
    // in the paths: member 1 reports {4, 1} and the root {4}.
    d->initControls(CombineRootItem, 4);
    st_NodeInfoDevice root = device("Group", true);
    root.iType = CombineRootItem;
    d->updateRootData(root);
    d->addSecond({device("a", true), device("b", true), device("c", true)});
    host.show();
    QSignalSpy clicked(d, &DrawerControl::signal_OnCurrentItemClicked);
    QSignalSpy removed(d, &DrawerControl::signal_OnRemoveBtnClicked);
    QTest::mouseClick(d->secondItemAt(1), Qt::LeftButton);
    QTest::mouseClick(d->rootItem(), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).value<QList<int>>(), (QList<int>{4, 1}));
    EXPECT_EQ(clicked.at(1).at(0).value<QList<int>>(), QList<int>{4});
    // The click on the root came after the one on the member, yet the member's row keeps its
    // pressed look.
    EXPECT_TRUE(d->secondItemAt(1)->isPressed());
    // A group root is not dragged; its payload would be the root index.
    EXPECT_FALSE(d->isCanBeDragged());
    EXPECT_EQ(d->dragPayload(), QStringLiteral("4"));
    d->setIsMultySelect(false);
    EXPECT_FALSE(d->getIsDargedItem());
    EXPECT_FALSE(d->getReceiveItem());
    EXPECT_EQ(removed.count(), 0);
}

TEST(DeviceDrawer, ReleasedDuringItsDragIsDeletedOnlyAfterTheDrag)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // The drawer is going to delete itself, so the test holds it through a QPointer, which turns
    // null at that moment.
    QPointer<DrawerControl> d = new DrawerControl(&host);
    layout->addWidget(d);
    d->initControls(DeviceRootItem, 0);
    st_NodeInfoDevice root = device("Single", true);
    d->updateRootData(root);
    d->setIsDrag(true);
    host.show();
    // The click selects the root. Together with setIsDrag this makes the drawer ready to be
    // dragged.
    QTest::mouseClick(d->rootItem(), Qt::LeftButton);
    ASSERT_TRUE(d->isCanBeDragged());
    EXPECT_EQ(d->dragLabel(), QStringLiteral("Single"));
    QSignalSpy completed(d.data(), &DrawerControl::signal_OnCompleteDraged);
    d->performDrag(); // offscreen the drag ends at once, refused; its object lives on
    EXPECT_EQ(completed.count(), 0);
    ASSERT_TRUE(d->hasLiveDrag());
    // With its drag object still alive, the drawer cannot be deleted at once. It leaves its parent
    // and hides straight away, and the deletion follows when the drag object is gone.
    d->releaseSelf();
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_FALSE(d->isVisible());
    // The drag object and the drawer go through deferred deletes that may come one after the
    // other, hence several passes.
    for (int i = 0; i < 3 && d; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

} // namespace

TEST(DeviceDrawer, ADrawerThatIsNotDraggedIsNeverMovedIntoAnother)
{
    QWidget host;
    auto *dragged = new DrawerControl(&host);
    auto *target = new DrawerControl(&host);
    dragged->initControls(DeviceRootItem, 0);
    target->initControls(CombineRootItem, 1);
    ItemChangeControllor controllor;
    // Neither drawer was set up for dragging, so the move is turned down with false and the
    // target, although a group, takes no member.
    EXPECT_FALSE(controllor.changeDrawerControl(nullptr, dragged, target));
    EXPECT_EQ(target->secondItemCount(), 0);
}

namespace {

// A row whose question box is open while a finished sync rebuilds the tree: the tree's
// clear releases the row inside the box's event loop, and the answer arrives after.
TEST(DeviceDrawer, ARowFreedWhileItsQuestionIsOpenDoesNothingOnTheAnswer)
{
    // The cases cover the three buttons that open a question: delete on a root, and move-out and
    // remove on a member. The device is offline in all of them, since delete and move-out ask
    // nothing for an online one.
    struct Case {
        const char *name;
        DeviceTreeRootItemType root;
        bool second;          // the button is on a member row
        const char *property; // which button the operator presses
    };
    // Before: the handler went on with the freed row (AddressSanitizer: heap-use-after-free)
    // and reported a delete for a row that no longer exists. Now: nothing follows the answer.
    const Case cases[] = {
        {"offline device's delete", DeviceRootItem, false, "isDelBtn"},
        {"offline member's move-out", CombineRootItem, true, "isMoveoutBtn"},
        {"member's remove", CombineRootItem, true, "isRemoveBtn"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        host.resize(274, 400);
        DeviceDrawer drawer(&host);
        drawer.initControls();
        TreeListFrame *frame = drawer.getDeviceDrawerFrame();
        ASSERT_NE(frame, nullptr);
        st_NodeInfoDevice root = device("Dev", false, {true, true});
        root.iType = c.root;
        // A member case needs a root with members, because an empty member list would make the
        // root a single device.
        if (c.second)
            drawer.addRootItem(root, {device("Member", false, {true, true, true}), device("Other", false, {true, true, true})});
        else
            drawer.addRootItem(root);
        host.show();
        ASSERT_EQ(frame->drawerCount(), 1);
        DrawerControl *d = frame->drawerAt(0);
        // The cast gives both branches the common type QWidget pointer. The QPointer lets the test
        // see the row's deletion without touching the freed object.
        QPointer<QWidget> row = c.second ? static_cast<QWidget *>(d->secondItemAt(0)) : d->rootItem();
        ASSERT_TRUE(row);
        // Delete, remove and click are counted together, because none of them may follow the
        // answer.
        int reported = 0;
        QObject::connect(&drawer, &DeviceDrawer::signal_OnDeleteBtnClicked, [&] { ++reported; });
        QObject::connect(&drawer, &DeviceDrawer::signal_OnRemoveBtnClicked, [&] { ++reported; });
        QObject::connect(&drawer, &DeviceDrawer::signal_OnCurrentItemClicked, [&] { ++reported; });
        hover(row, true);
        QToolButton *button = buttonWith(row, c.property);
        ASSERT_NE(button, nullptr);
        bool cleared = false;
        // The action is tried again for as long as it returns false. The first try clears the
        // tree, and the flag keeps later tries from clearing it again. While the row still exists
        // the box is left open, so its event loop can run the deferred delete; once the row is
        // gone, the action presses Yes.
        ModalAnswer answer(ModalAction{[&](QWidget *modal) {
                                           if (!cleared) {
                                               drawer.clearTree();
                                               cleared = true;
                                           }
                                           if (row)
                                               return false; // its deferred delete runs in this loop
                                           return ModalAction::click(QStringLiteral("Yes")).act(modal);
                                       },
                                       QStringLiteral("sync clears the tree, then Yes")});
        // Returns after the box has closed. The button's handler therefore resumes inside this
        // call, at a time when its own row no longer exists.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(row.isNull());
        EXPECT_EQ(reported, 0);
        EXPECT_EQ(frame->drawerCount(), 0);
    }
}

} // namespace
