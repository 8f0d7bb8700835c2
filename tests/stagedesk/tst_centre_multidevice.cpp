// Freeze and black on groups of devices: what each selected device's record holds, which
// devices the one write reaches, and that a device outside the selection is left alone.
#include "centrefixture.h"

#include <centertoolwidget.h>
#include <iconfigure.h>

#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <algorithm>

namespace {

using namespace CentreTest;

// countNotice is a free function with no fixture to reach, so its counter lives at namespace
// scope. runRows zeroes it for each row.
int g_notices = 0;
void countNotice(const QString &)
{
    ++g_notices;
}

// runRows takes one tool bar button through every row of kRows: it builds a pair of devices in the
// row's condition, selects them, clicks, and compares the write and the records with what that
// condition allows. The tests differ only in the button and in the PGM state it should store.
class CentreMultiDevice : public CentreFixture
{
protected:
    enum Condition { OneLink, TwoLinks, NeverRead, DefaultRecord, GoneBeforeTheClick, Refused, Virtual };
    struct Row
    {
        const char *name;
        Condition condition;
    };
    static constexpr Row kRows[] = {{"two devices of one link", OneLink},
                                    {"two devices on two links", TwoLinks},
                                    {"a member whose read failed before any record", NeverRead},
                                    {"a member whose read failed and left a default record", DefaultRecord},
                                    {"a member gone offline between selection and click", GoneBeforeTheClick},
                                    {"the devices refuse the write", Refused},
                                    {"virtual devices", Virtual}};

    static int status(const StateModel::DeviceBaseInfo &device)
    {
        StateModel::GlobalInfo g;
        if (StateModel::DeviceControlData *data =
                StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
            data->getGlobalInfo(g);
            return g.getPgmpvwStatus();
        }
        // Stands for "no record", distinct from the states 3, 4 and 5 the rows compare with.
        return -1;
    }

    // One action over every row; the button is the tool bar's, clicked by the mouse.
    void runRows(QPushButton *(CenterToolWidget::*button)() const, int stored)
    {
        for (const Row &row : kRows) {
            SCOPED_TRACE(row.name);
            // googletest has already called SetUp once, so each row first takes down what stands
            // and then builds afresh. The last row is left for googletest's own TearDown.
            TearDown();
            SetUp();
            const StateModel::DeviceBaseInfo a = addDevice("COM1");
            // Beside the group on a's link, never selected.
            StateModel::DeviceBaseInfo outside = centreDevice("COM1");
            // It shares a's link, and connect ID 2 keeps it apart from b, which has ID 1 in the
            // one-link row. A write chosen by link alone would wrongly include it.
            outside.setConnectID(2);
            StateModel::DeviceBookModel::getInstance()->addDevice(outside);
            {
                StateModel::DeviceControlData data;
                // Starting from a's global data gives it state 3, the value it must still have
                // after the click.
                data.setGlobalInfo(global(a));
                StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(outside, data);
            }
            StateModel::DeviceBaseInfo b;
            if (row.condition == OneLink) {
                b = centreDevice("COM1");
                b.setConnectID(1);
                StateModel::DeviceBookModel::getInstance()->addDevice(b);
                StateModel::DeviceControlData data;
                data.setGlobalInfo(global(a));
                StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, data);
            } else if (row.condition == NeverRead) {
                // In the book but without a record, so status(b) is -1. The next branch differs
                // just in adding a default record, and that is enough for b to be written and
                // updated.
                b = centreDevice("COM9");
                StateModel::DeviceBookModel::getInstance()->addDevice(b);
            } else if (row.condition == DefaultRecord) {
                b = centreDevice("COM9");
                StateModel::DeviceBookModel::getInstance()->addDevice(b);
                StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(
                    b, StateModel::DeviceControlData());
            } else {
                b = addDevice("COM2");
            }
            if (row.condition == Virtual) {
                // The loop changes copies, so the flag goes into the book while the local a and b
                // stay as they are. It has to happen before the selection and the centre are made.
                for (StateModel::DeviceBaseInfo device : {a, b}) {
                    device.setIsVirtualDevice(true);
                    StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(device);
                }
            }
            const int bBefore = status(b);
            select({a, b});
            start();
            centre->window()->show();
            g_notices = 0;
            SendWriteMsgToController::setRefusalNotice(&countNotice);
            // The selection was made above and still includes b, but its record is now gone. The
            // click therefore has to go by the records of that moment, not by those present at
            // selection.
            if (row.condition == GoneBeforeTheClick) {
                b.setIsOnlineState(false);
                StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(b);
                StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
            }
            // The main controller sends nothing for virtual devices and answers "not sent".
            if (row.condition == Refused || row.condition == Virtual)
                sink.answer = false;
            // Drops calls made while the centre was being built, so that what follows counts the
            // click alone.
            sink.calls.clear();
            QPushButton *target = (centre->toolWidget()->*button)();
            ASSERT_TRUE(target->isEnabled());
            QTest::mouseClick(target, Qt::LeftButton);

            EXPECT_EQ(status(outside), 3) << "a device outside the selection keeps its record";
            ASSERT_EQ(writes(), QStringList{"10/29"}) << "one write for the whole group";
            // a is always reached, b only if it has a record at the click: a default record gives
            // {a, b}, a device gone offline gives {a}.
            QList<StateModel::DeviceBaseInfo> expected{a};
            if (row.condition != NeverRead && row.condition != GoneBeforeTheClick)
                expected.append(b);
            // The lists are compared element by element, so the expected one has to follow the
            // order of the keys.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(sink.calls.last().devices.keys(), expected);
            EXPECT_FALSE(sink.calls.last().devices.contains(outside));
            if (row.condition == Refused) {
                EXPECT_EQ(g_notices, 1) << "the operator is told once";
                EXPECT_EQ(status(a), 3) << "the records keep what the devices still show";
                EXPECT_EQ(status(b), 3);
                // The configuration and the buttons must stay at the old state as well, or the
                // tool bar would show a freeze or black the devices never took.
                EXPECT_EQ(IConfigure::getPvwPgmValue(), 3);
                EXPECT_FALSE(centre->toolWidget()->isFrozen());
                EXPECT_FALSE(centre->toolWidget()->isBlack());
                EXPECT_TRUE(centre->takeButton()->isEnabled());
                continue;
            }
            EXPECT_EQ(g_notices, 0);
            EXPECT_EQ(status(a), stored);
            if (row.condition == Virtual) {
                // Offline editing: the records and the tool bar keep the operator's edit.
                EXPECT_EQ(IConfigure::getPvwPgmValue(), stored);
                // For freeze, stored is 4, so frozen is true and black is false; for black, stored
                // is 5 and the two swap. The take button is checked for freeze alone.
                EXPECT_EQ(centre->toolWidget()->isFrozen(), stored == 4);
                EXPECT_EQ(centre->toolWidget()->isBlack(), stored == 5);
                if (stored == 4) {
                    EXPECT_FALSE(centre->takeButton()->isEnabled()) << "a frozen PGM takes nothing";
                }
            }
            if (row.condition == NeverRead || row.condition == GoneBeforeTheClick)
                EXPECT_EQ(status(b), -1) << "no record is made up for a device without one";
            else
                EXPECT_EQ(status(b), stored) << "before " << bBefore;
        }
    }
};

// Zero outputs, screens or inputs carry no size or index into these writes (the value is
// the PGM state alone), so no row for them.
TEST_F(CentreMultiDevice, FreezeStoresFrozenInEverySelectedRecordAndWritesThemOnce)
{
    // 4 is the frozen state, which runRows expects in the record of each selected device that has
    // one, unless the write is refused.
    runRows(&CenterToolWidget::freezeButton, 4);
}

TEST_F(CentreMultiDevice, BlackStoresBlackInEverySelectedRecordAndWritesThemOnce)
{
    // The same rows with 5 for black. The write is listed as the same entry as for freeze, so the
    // stored state is what tells the two apart.
    runRows(&CenterToolWidget::blackButton, 5);
}

} // namespace
