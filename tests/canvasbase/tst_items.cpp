// The item bases as the operator meets them: stacking moves inside each band, what a
// finished drag reports, snapping, keeping items in the scene, models and OSD layers.
#include "canvasfixture.h"

#include <QPointer>
#include <QSignalSpy>

#include <algorithm>

#include <functional>

using namespace CanvasTest;

namespace {

// Distance between neighbours in a band: the third device sits at 1.1 + 2 x 0.001 = 1.102.
constexpr double kStep = 0.001;

struct Band
{
    const char *name;
    double base;
    std::function<IGraphicsItem *()> make;
    bool ownTopAndBottom; // OSD layers go over or under the windows instead
};

// Windows are left out, because they move by their numbers and have their own test below.
const Band kBands[] = {
    {"device", 1.1, [] { return new Device(); }, false},
    {"output", 2.1, [] { return new Output(); }, false},
    {"osd text", 4.0, [] { return new Osd(); }, true},
};

struct MoveCase
{
    int item; // 0 lowest, 1 middle, 2 top
    IGraphicsItem::PRIORITY_TYPE move;
    bool changes;
    int ranks[3]; // expected ranks of the three items after the move
};

// Items that the moved one passes shift by one place to close the gap: sending item 0 to the top
// gives {2, 0, 1}. A move by an item already at its limit changes nothing.
const MoveCase kMoves[] = {
    {0, IGraphicsItem::PRIORITY_TOP, true, {2, 0, 1}},
    {2, IGraphicsItem::PRIORITY_TOP, false, {0, 1, 2}},
    {2, IGraphicsItem::PRIORITY_BOTTOM, true, {1, 2, 0}},
    {0, IGraphicsItem::PRIORITY_BOTTOM, false, {0, 1, 2}},
    {0, IGraphicsItem::PRIORITY_UP, true, {1, 0, 2}},
    {2, IGraphicsItem::PRIORITY_UP, false, {0, 1, 2}},
    {2, IGraphicsItem::PRIORITY_DOWN, true, {0, 2, 1}},
    {0, IGraphicsItem::PRIORITY_DOWN, false, {0, 1, 2}},
    {1, IGraphicsItem::PRIORITY_UP, true, {0, 2, 1}},
};

} // namespace

TEST(ItemPriority, ThreeItemsMadeInARowMoveInsideTheirBand)
{
    for (const Band &band : kBands) {
        for (const MoveCase &c : kMoves) {
            const bool topOrBottom = c.move == IGraphicsItem::PRIORITY_TOP || c.move == IGraphicsItem::PRIORITY_BOTTOM;
            if (band.ownTopAndBottom && topOrBottom)
                continue;
            SCOPED_TRACE(std::string(band.name) + " item " + std::to_string(c.item) + " move " + std::to_string(c.move));
            // Every case starts from fresh items, because a new item's place depends on how many
            // of its band exist.
            Scene scene;
            IGraphicsItem *items[3];
            for (int i = 0; i < 3; ++i) {
                items[i] = band.make();
                scene.addItem(items[i]);
                EXPECT_DOUBLE_EQ(items[i]->getPriority(), band.base + i * kStep);
                EXPECT_DOUBLE_EQ(items[i]->zValue(), band.base + i * kStep);
            }
            QSignalSpy changed(items[c.item], &IGraphicsItem::signal_itemPriorityChanged);
            items[c.item]->setPriority(c.move, true);
            EXPECT_EQ(changed.count(), c.changes ? 1 : 0);
            for (int i = 0; i < 3; ++i) {
                EXPECT_DOUBLE_EQ(items[i]->getPriority(), band.base + c.ranks[i] * kStep) << "item " << i;
                EXPECT_DOUBLE_EQ(items[i]->zValue(), items[i]->getPriority());
            }
            // Leftover items would push the next case's items higher than band.base, so all three
            // go before the next round.
            for (IGraphicsItem *item : items)
                delete item;
        }
    }
}

TEST(ItemPriority, ADeletionLeavesNoDuplicatePlaceAfterAMove)
{
    for (const Band &band : kBands) {
        SCOPED_TRACE(band.name);
        Scene scene;
        IGraphicsItem *a = band.make();
        IGraphicsItem *b = band.make();
        IGraphicsItem *c = band.make();
        for (IGraphicsItem *i : {a, b, c})
            scene.addItem(i);
        // Leaves a at base and c at base + 0.002 with the middle place free.
        delete b;
        // The band counter counts items: the newcomer takes the place c holds.
        IGraphicsItem *d = band.make();
        scene.addItem(d);
        EXPECT_DOUBLE_EQ(d->getPriority(), c->getPriority());

        EXPECT_TRUE(a->setPriorityUp());
        // Two steps bring a over both c and d, though these shared one place before.
        EXPECT_TRUE(a->setPriorityUp());
        EXPECT_DOUBLE_EQ(a->getPriority(), band.base + 2 * kStep);
        // Sorted, because the test leaves open whether c or d ends up lower.
        QList<double> others{c->getPriority(), d->getPriority()};
        std::sort(others.begin(), others.end());
        EXPECT_DOUBLE_EQ(others[0], band.base);
        EXPECT_DOUBLE_EQ(others[1], band.base + kStep);
        EXPECT_FALSE(a->setPriorityUp());
        delete a;
        delete c;
        delete d;
    }
}

TEST(ItemPriority, WindowsMoveByTheirNumbers)
{
    Scene scene;
    Window w[3];
    CountingModel *models[3];
    for (int i = 0; i < 3; ++i) {
        models[i] = new CountingModel();
        // Number and priority are set as a matching pair: number i goes with 3.1 + i x 0.001.
        w[i].setPriorityNum(i);
        w[i].setPriority(IWindowItem::kDefaultPriority + i * kStep);
        // The window owns its model from here on; the setModel(nullptr) at the end deletes it.
        w[i].setModel(models[i]);
        scene.addItem(&w[i]);
    }
    EXPECT_FALSE(w[2].setPriorityTop());
    EXPECT_FALSE(w[2].setPriorityUp());
    EXPECT_FALSE(w[0].setPriorityDown());
    EXPECT_FALSE(w[0].setPriorityBottom());

    // The windows numbered 1 and 2 slide down to 0 and 1, and the models receive the number, not
    // the fractional priority.
    EXPECT_TRUE(w[0].setPriorityTop());
    EXPECT_EQ(w[0].getPriorityNum(), 2);
    EXPECT_DOUBLE_EQ(w[0].getPriority(), 3.102);
    EXPECT_EQ(w[1].getPriorityNum(), 0);
    EXPECT_EQ(w[2].getPriorityNum(), 1);
    EXPECT_EQ(models[0]->priority, 2);
    EXPECT_EQ(models[1]->priority, 0);

    // A gap in the numbers: down still lowers the window by one number.
    w[1].setPriorityNum(5);
    w[1].setPriority(IWindowItem::kDefaultPriority + 5 * kStep);
    EXPECT_TRUE(w[1].setPriorityDown());
    // Goes from 5 to 4 although nobody holds 4 and the next window below is at 2.
    EXPECT_EQ(w[1].getPriorityNum(), 4);
    EXPECT_DOUBLE_EQ(w[1].getPriority(), 3.104);
    for (Window &win : w)
        win.setModel(nullptr), scene.removeItem(&win);
}

TEST(ItemPriority, AFrozenZKeepsTheStackingWhileThePriorityMoves)
{
    Osd item;
    const double z = item.zValue();
    // From here on setPriority() records the priority but leaves alone the z value that Qt stacks
    // by.
    item.disableChangePriority(true);
    item.setPriority(3.2);
    EXPECT_DOUBLE_EQ(item.getPriority(), 3.2);
    EXPECT_DOUBLE_EQ(item.zValue(), z);
}

TEST(ItemDrag, AFinishedDragReportsPerKind)
{
    Scene scene;
    scene.setSize(1920, 1080);
    Window window;
    window.setWidth(200);
    window.setHeight(100);
    window.setPriority(3.1);
    window.disableItem(true);
    scene.addItem(&window);
    Osd osd;
    osd.setWidth(100);
    osd.setHeight(50);
    osd.setPos(-600, -400);
    osd.disableItem(true);
    scene.addItem(&osd);

    // Signals from both items are written to one list, so the checks cover their order as well as
    // their values.
    std::vector<std::string> order;
    for (IGraphicsItem *item : {static_cast<IGraphicsItem *>(&window), static_cast<IGraphicsItem *>(&osd)}) {
        QObject::connect(item, &IGraphicsItem::signal_itemUndoRectChanged, [&](IGraphicsItem *, QPointF p, QSize s) {
            order.push_back("undo " + std::to_string(int(p.x())) + "," + std::to_string(s.width()));
        });
        QObject::connect(item, &IGraphicsItem::signal_sendOsdPara, [&](bool send) {
            order.push_back(send ? "para true" : "para false");
        });
        QObject::connect(item, &IGraphicsItem::signal_setosdLastSize, [&](QSize s, QPointF p) {
            order.push_back("last " + std::to_string(s.width()) + "@" + std::to_string(int(p.x())));
        });
        QObject::connect(item, &IGraphicsItem::signal_itemRectfChanged, [&](IGraphicsItem *) { order.push_back("rect"); });
    }

    // A press and release without a move reports nothing.
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 50));
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(50, 50));
    EXPECT_TRUE(order.empty());

    // A move that ends where it began (after rounding) reports nothing either.
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 50));
    // The move is 0.3 units and counts as none once rounded. The window still keeps the fraction,
    // which is why the next drag ends at 100.3.
    mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(50.3, 50));
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(50.3, 50));
    EXPECT_TRUE(order.empty());

    drag(scene, QPointF(50, 50), QPointF(150, 80));
    EXPECT_EQ(window.pos(), QPointF(100.3, 30));
    // A window reports an undo step alone, with the x it had before the drag (0.3, cut to 0) and
    // its width.
    ASSERT_EQ(order, (std::vector<std::string>{"undo 0,200"}));

    order.clear();
    drag(scene, QPointF(-580, -380), QPointF(-480, -380));
    EXPECT_EQ(osd.pos(), QPointF(-500, -400));
    // An OSD layer gives no undo signal: first comes the parameter flag, then its former size and
    // place, -600 before the move by 100, and the changed rectangle last.
    EXPECT_EQ(order, (std::vector<std::string>{"para false", "last 100@-600", "rect"}));
    EXPECT_GT(osd.validRegionUpdates, 0);
    scene.removeItem(&window);
    scene.removeItem(&osd);
}

TEST(ItemDrag, AnItemDraggedPastTheRightEdgeStopsInsideTheScene)
{
    Scene scene;
    scene.setSize(1920, 1080);
    // The limits below follow from a scene centred on the origin, from -960 to 960 and -540 to
    // 540.
    ASSERT_EQ(scene.sceneRect(), QRectF(-960, -540, 1920, 1080));
    Window window;
    window.setWidth(200);
    window.setHeight(100);
    window.setPriority(3.1);
    window.setPos(600, 0);
    window.disableItem(true);
    scene.addItem(&window);
    drag(scene, QPointF(650, 50), QPointF(1100, 60));
    // The drag alone would reach 600 + 450 = 1050, but x stops at 960 - 200 = 760. y is within its
    // range and follows the full 10 units.
    EXPECT_EQ(window.pos(), QPointF(760, 10));
    drag(scene, QPointF(800, 50), QPointF(-2000, -2000));
    EXPECT_EQ(window.pos(), QPointF(-960, -540));
    scene.removeItem(&window);
}

TEST(ItemDrag, AFrozenItemIgnoresTheMouse)
{
    Scene scene;
    scene.setSize(1920, 1080);
    Window window;
    window.setWidth(200);
    window.setHeight(100);
    window.setPriority(3.1);
    window.disableItem(true);
    // Turned on first, so the checks show that freezing takes the flags away again.
    window.disableItem(false);
    EXPECT_FALSE(window.flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_FALSE(window.flags() & QGraphicsItem::ItemIsSelectable);
    scene.addItem(&window);
    QSignalSpy undo(&window, &IGraphicsItem::signal_itemUndoRectChanged);
    drag(scene, QPointF(50, 50), QPointF(150, 80));
    EXPECT_EQ(window.pos(), QPointF(0, 0));
    EXPECT_FALSE(window.isSelected());
    EXPECT_EQ(undo.count(), 0);
    scene.removeItem(&window);
}

namespace {
struct SnapCase
{
    const char *what;
    QPointF end;      // where the drag alone would leave the moved device
    QPointF snapped;  // where it ends
};

// A is 200 x 100 at (0, 0); the moved device B is 200 x 100 as well; snap range 20.
const SnapCase kSnaps[] = {
    {"right of A, 12 units into the range", QPointF(212, 10), QPointF(200, 10)},
    {"below A, 15 units off", QPointF(10, 115), QPointF(10, 100)},
    {"left of A, 10 units overlapping", QPointF(-190, 0), QPointF(-200, 0)},
    {"right of A, beyond the range", QPointF(225, 10), QPointF(225, 10)},
};
} // namespace

TEST(ItemDrag, EdgeSnappingPullsAnItemOntoItsNeighbour)
{
    // A spans x 0 to 200: a left edge at 212 is pulled to 200, and with B at -190 its right edge
    // at 10 is pulled back to 0, which puts B at -200. At 225 the gap of 25 exceeds the range of
    // 20.
    for (const SnapCase &c : kSnaps) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.setSize(4000, 4000);
        Device a(nullptr, true);
        Device b(nullptr, true);
        for (Device *d : {&a, &b}) {
            d->setWidth(200);
            d->setHeight(100);
            d->disableItem(true);
            scene.addItem(d);
        }
        ASSERT_TRUE(b.getBItemPasteOpen());
        b.setPriority(IGraphicsItem::PRIORITY_TOP, false);
        // Starts 4 units higher and is dragged down by 4, so without snapping B would finish
        // exactly at c.end; the press is at B's centre.
        const QPointF start = c.end - QPointF(0, 4);
        b.setPos(start);
        drag(scene, start + QPointF(100, 50), start + QPointF(100, 54));
        EXPECT_EQ(b.pos(), c.snapped);
        scene.removeItem(&a);
        scene.removeItem(&b);
    }
}

TEST(ItemModel, TheItemOwnsItsModelAndDeletesAReplacedOne)
{
    int destroyed = 0;
    Output item;
    auto *first = new CountingModel(&destroyed);
    auto *second = new CountingModel(&destroyed);
    item.setModel(first);
    item.setModel(first);
    EXPECT_EQ(destroyed, 0);
    // The width now comes from the model, whose default is 100.
    EXPECT_DOUBLE_EQ(item.getwidth(), 100);
    // Goes to the model and is also kept by the item itself, as the last check shows.
    item.setWidth(300);
    EXPECT_DOUBLE_EQ(first->width, 300);
    item.setOnlineStatus(true);
    EXPECT_TRUE(first->enable);
    item.rotateItem(90);
    EXPECT_DOUBLE_EQ(first->rotation, 90);

    item.setModel(second);
    EXPECT_EQ(destroyed, 1);
    // The new model's 100 hides the item's own 300, which returns once there is no model.
    EXPECT_DOUBLE_EQ(item.getwidth(), 100);
    item.setModel(nullptr);
    EXPECT_EQ(destroyed, 2);
    EXPECT_DOUBLE_EQ(item.getwidth(), 300);
}

TEST(OsdLayer, LogoAndBackgroundTakeFixedPlaces)
{
    // The place the next OSD layer gets; read before the three are made, so they can be checked
    // relative to it.
    const double next = IOSDItem::m_staticTopOsdPriority;
    Osd text;
    Osd logo;
    Osd background;
    EXPECT_DOUBLE_EQ(text.getPriority(), next);
    EXPECT_DOUBLE_EQ(logo.getPriority(), next + kStep);
    EXPECT_DOUBLE_EQ(background.getPriority(), next + 2 * kStep);

    logo.setOsdType(OSD_TYPE_LOGO);
    EXPECT_DOUBLE_EQ(logo.zValue(), 5.0);
    EXPECT_EQ(logo.getPriorityNum(), 0);

    // Enabled first, so the later checks show that becoming a background freezes the layer. At
    // 2.999 it lies under the windows' 3.1 and also under the bottom place of a text, 3.0.
    background.disableItem(true);
    background.setOsdType(OSD_TYPE_BKG);
    EXPECT_DOUBLE_EQ(background.zValue(), 2.999);
    EXPECT_FALSE(background.getDisableStatus());
    EXPECT_FALSE(background.flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_FALSE(background.flags() & QGraphicsItem::ItemIsSelectable);

    // Top and bottom of an OSD text: over and under the windows.
    EXPECT_TRUE(text.setPriorityBottom());
    EXPECT_DOUBLE_EQ(text.getPriority(), 3.0);
    // Already there, so the move reports no change; going to the top differs, since it succeeds
    // even when repeated.
    EXPECT_FALSE(text.setPriorityBottom());
    EXPECT_TRUE(text.setPriorityTop());
    EXPECT_EQ(text.getPriorityNum(), 1);
    EXPECT_DOUBLE_EQ(text.getPriority(), IOSDItem::m_staticTopOsdPriority);
    EXPECT_TRUE(text.setPriorityTop()) << "a layer already on top is set again";
    EXPECT_DOUBLE_EQ(text.getPriority(), IOSDItem::m_staticTopOsdPriority);
    // A layer under the windows within one step of the bottom place counts as there.
    text.setPriority(3.0 + kStep);
    text.setPriorityNum(0);
    EXPECT_FALSE(text.setPriorityBottom());
    EXPECT_DOUBLE_EQ(text.getPriority(), 3.0 + kStep);
}

TEST(OsdLayer, AClickOnTheBackgroundReachesTheDeviceBelow)
{
    Scene scene;
    scene.setSize(1920, 1080);
    Device device(nullptr, true);
    device.setWidth(400);
    device.setHeight(300);
    device.disableItem(true);
    scene.addItem(&device);
    Osd background;
    background.setWidth(400);
    background.setHeight(300);
    background.setOsdType(OSD_TYPE_BKG);
    scene.addItem(&background);
    // Without this the press would reach the device anyway and prove nothing.
    ASSERT_GT(background.zValue(), device.zValue());

    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(100, 100));
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(100, 100));
    EXPECT_TRUE(device.isSelected());
    EXPECT_FALSE(background.isSelected());
    scene.removeItem(&background);
    scene.removeItem(&device);
}

TEST(OsdLayer, AnOsdTextStopsAtItsDevicesRightEdge)
{
    Scene scene;
    scene.anyPosition = false;
    scene.setSize(4000, 4000);
    Device device(nullptr, false);
    device.setWidth(1000);
    device.setHeight(600);
    scene.addItem(&device);
    auto *text = new Osd(&device);
    text->setWidth(200);
    text->setHeight(100);
    text->setPos(700, 100);
    text->disableItem(true);
    drag(scene, QPointF(750, 150), QPointF(1050, 150));
    // 700 + 300 = 1000 would push the text out; it stops where its right edge meets the device's,
    // at 1000 - 200 = 800.
    EXPECT_EQ(text->pos(), QPointF(800, 100));

    scene.anyPosition = true;
    // With any position on, the scene limits the text instead. A width of 2000 puts the scene's
    // right edge at 1000, so the text again stops at 800.
    scene.setSize(2000, 1200);
    drag(scene, QPointF(850, 150), QPointF(1400, 150));
    EXPECT_EQ(text->scenePos(), QPointF(800, 100));
    scene.removeItem(&device);
}

TEST(ItemManager, AlignmentTakesTheFirstFlagOnly)
{
    IItemManager manager(nullptr);
    Window reference, a, b;
    reference.setPos(10, 20);
    reference.setWidth(100.7);
    reference.setHeight(50.2);
    a.setPos(300, 400);
    b.setPos(500, 600);
    QList<QGraphicsItem *> items{&reference, &a, &b};

    // Top wins over left: y becomes 20 and x stays as it was.
    manager.alignSelectedItem(items, &reference, Qt::AlignTop | Qt::AlignLeft);
    EXPECT_EQ(a.pos(), QPointF(300, 20));
    EXPECT_EQ(b.pos(), QPointF(500, 20));

    // Justify gives the items one size, the reference's 100.7 x 50.2 cut to whole units, and the
    // reference itself is cut as well.
    manager.alignSelectedItem(items, &reference, Qt::AlignJustify);
    for (Window *w : {&a, &b, &reference}) {
        EXPECT_DOUBLE_EQ(w->getwidth(), 100);
        EXPECT_DOUBLE_EQ(w->getheight(), 50);
    }
    manager.alignSelectedItem(items, &reference, Qt::AlignRight);
    // The reference's right edge is at 10 + 100 = 110; minus the width of 100 just set, that gives
    // 10.
    EXPECT_DOUBLE_EQ(a.x(), 10);
}

TEST(ItemManager, ListsPerTypeAndHidingDeletesTheItems)
{
    Scene scene;
    IItemManager manager(&scene);
    auto *w1 = new Window();
    auto *w2 = new Window();
    scene.addItem(w1);
    scene.addItem(w2);
    manager.addItem(IWindowItem::Type, w1);
    // A second entry for w1 is kept, and deleteItem() takes out one entry, so three adds and one
    // deletion leave 2.
    manager.addItem(IWindowItem::Type, w1);
    manager.addItem(IWindowItem::Type, w2);
    manager.deleteItem(IWindowItem::Type, w1);
    EXPECT_EQ(manager.getItemListByType(IWindowItem::Type).size(), 2u);
    EXPECT_TRUE(manager.getItemListByType(IOSDItem::Type).empty());

    manager.enableItemByType(IWindowItem::Type, true);
    EXPECT_TRUE(w1->getDisableStatus());
    manager.showItemByType(IWindowItem::Type, false);
    EXPECT_FALSE(w2->isVisible());

    QPointer<Window> gone1(w1), gone2(w2);
    // Drops the list entries but not the windows, which are added again right away.
    manager.removeItemFromListByType(IWindowItem::Type);
    manager.addItem(IWindowItem::Type, w1);
    manager.addItem(IWindowItem::Type, w2);
    manager.hideItemByType(IWindowItem::Type);
    EXPECT_TRUE(manager.getItemListByType(IWindowItem::Type).empty());
    // w1 can still be read, because its deletion is deferred until the events are delivered below.
    EXPECT_EQ(w1->scene(), nullptr);
    // No event loop runs in the test, so the deferred deletions are delivered by hand; the
    // QPointers then turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone1.isNull());
    EXPECT_TRUE(gone2.isNull());
}
