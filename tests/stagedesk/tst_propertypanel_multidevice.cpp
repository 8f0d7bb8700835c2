// The property panel's edits of a window spliced over two devices: which devices are
// written, what each device's own record holds, that no empty size or default input
// reaches one, and that a refused write leaves records, window and panel as the devices
// hold them. A device outside the selection shares the first device's link.
#include "propertypanelfixture.h"

#include <checkboxex.h>
#include <gatherwidget.h>
#include <imagequalitywidget.h>
#include <interceptwidget.h>
#include <layoutpropertywidget.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <resultmodel.h>
#include <sendwritemsgtocontroller.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>
#include <stitchingwindow.h>

#include <QSignalSpy>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

using namespace StageDeskTest;

namespace {

// The figures below build on this canvas: two 1920 x 1080 outputs side by side put the seam at x =
// 1920, so a window starting at kWidth - 200 = 1720 begins 200 pixels left of it.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Drives the box by key events on its inner line edit, so the panel sees the typing and the
// closing Return as it would from an operator; setValue() would bypass both. Selecting the old
// text first makes the digits replace it instead of being added to it.
void typeInto(QAbstractSpinBox *box, int value)
{
    // QAbstractSpinBox::lineEdit() is protected, so the edit is looked up as a child.
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Return);
}

// Runs one typed edit through a table of device conditions. runRows() gives each row a fresh
// fixture, prepare() builds and selects the window, typeInto() makes the edit and checkRow()
// compares sends, records, notices, window and panel. The sink stands in for the devices: it
// collects the calls and its answer decides whether a write is accepted.
class PanelMultiDevice : public PropertyPanelFixture
{
protected:
    // TwoLinks, GoneBeforeTheEdit and Refused start from the same pair of devices. The latter two
    // differ only by what prepare() does once the window is selected.
    enum Condition { OneLink, TwoLinks, NeverRead, GoneBeforeTheEdit, NoOutputs, Refused };
    struct Row
    {
        const char *name;
        Condition condition;
    };
    static constexpr Row kRows[] = {{"two devices of one link", OneLink},
                                    {"two devices on two links", TwoLinks},
                                    {"a member whose read failed before any record", NeverRead},
                                    {"a member gone offline between selection and edit", GoneBeforeTheEdit},
                                    {"a member with zero outputs and inputs", NoOutputs},
                                    {"the devices refuse the write", Refused}};

    // Gives the device a 1 x 1 mosaic whose only output is shifted by whole canvases: column 1
    // starts at (1920, 0). The device's control data must already be in the model. A failed ASSERT
    // here leaves only this helper, not prepare().
    void giveOutput(const StateModel::DeviceBaseInfo &device, int column)
    {
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        ASSERT_NE(control, nullptr);
        StateModel::OutputMosaicInfo mosaic;
        mosaic.setOutputInfoList({StateModel::OutputInfo(QPoint(kWidth * column, 0), QSize(kWidth, kHeight),
                                                         StateModel::InputInfo())});
        mosaic.setRow(1);
        mosaic.setColumn(1);
        control->setOutputMosaicInfo(mosaic);
        control->setOutputMosaicInfoPGM(mosaic);
    }

    // Looks up the device's scene record for the current preset and canvas mode. The pointer leads
    // to the live record, so a caller that needs the state before an edit has to copy it, as
    // runRows() does.
    StateModel::DeviceScenesData *stored(StateModel::DeviceBaseInfo device) const
    {
        WindowItemManager *manager = scene->getWindowItemManger();
        return manager->getCurDeviceSceneData(device, manager->getPresetIndex(), scene->getCurMode());
    }

    // A window over the seam of a spliced pair (or over the first device where the
    // second has no canvas of its own), selected in the panel.
    WindowItem *prepare(Condition condition)
    {
        devices.clear();
        capability({{"IsImageQuality", "true"}, {"imgCut", "true"}});
        a = addDevice(QStringLiteral("COM1"), 0);
        giveOutput(a, 0);
        // Shares COM1 with the first device but has its own connect id, 2. It is put in both
        // models yet not in `devices`, so it is known without being part of the selection.
        outside = makeDevice(QStringLiteral("COM1"), kModel, 2.0, 2);
        StateModel::DeviceBookModel::getInstance()->addDevice(outside);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(outside,
                                                                                    StateModel::DeviceControlData());
        // Only the device book learns of this member. It gets neither control data nor scene data,
        // and checkRow() relies on that when it expects the control lookup to still give null
        // after the edit.
        if (condition == NeverRead) {
            b = makeDevice(QStringLiteral("COM9"), kModel, 2.0);
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
            devices.append(b);
        } else if (condition == OneLink) {
            b = makeDevice(QStringLiteral("COM1"), kModel, 2.0, 1);
            b.setLinkPortDescName(QStringLiteral("COM1"));
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
            // A copy of the first device's control data, taken before the model is added to. It
            // still carries the output of column 0; giveOutput() further down moves the second
            // device to column 1.
            StateModel::DeviceControlData data =
                *StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(a);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(b, 4);
            devices.append(b);
        } else {
            b = addDevice(QStringLiteral("COM2"), 0);
        }
        // This device keeps its control data but gets no mosaic, and its input list is emptied, so
        // the window lies on a device that has no input to record.
        if (condition == NoOutputs) {
            auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(b);
            control->setInputResolution({});
        } else if (condition != NeverRead) {
            giveOutput(b, 1);
        }
        // The outputs have to be in place before the canvas is built and refreshed, because the
        // window is then placed by their seam.
        select();
        build();
        scene->refreshData();
        WindowItem *window = scene->addWindowItem(QPointF(kWidth - 200, 100), QRectF(0, 0, 2 * kWidth, kHeight));
        if (!window)
            return nullptr;
        selectItems({window});
        // This comes after the selection so that the panel already holds the two-device window.
        // Only the control data is removed; the scene record stays, and checkRow() still reads it
        // for this device.
        if (condition == GoneBeforeTheEdit) {
            b.setIsOnlineState(false);
            StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(b);
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        }
        if (condition == Refused) {
            // Devices that are there to refuse: the operator is told of it.
            for (StateModel::DeviceBaseInfo *d : {&a, &b}) {
                d->setIsOnlineState(true);
                StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(*d);
            }
            // The refusal is switched on only now, so that creating and selecting the window above
            // is still answered normally.
            sink.answer = false;
        }
        // Drops what the preparation sent; checkRow() then sees only the calls of the edit and its
        // optional first step.
        sink.calls.clear();
        return window;
    }

    // One edit as the operator makes it: an optional first step, then a value typed into
    // a box of the panel; `edited` tells whether the window took it.
    struct Edit
    {
        // May be empty, which runRows() tests before calling it.
        std::function<void()> first;
        // A function and not a pointer, because the box is looked up after `first` has run and
        // again after the write has settled.
        std::function<QAbstractSpinBox *()> box;
        int value;
        // The write's key in the text form that writes() lists, for example "(28, 4096)".
        QString key;
        // Takes the window as an argument because a refused write replaces the item, so one
        // captured earlier would be the wrong one.
        std::function<bool(WindowItem *)> edited;
    };

    // Waits for the write, finds the window that is now current, then checks in turn the devices
    // reached, their records, the notices, and last the window and panel. `before` is read only in
    // the refused row.
    void checkRow(WindowItem *window, Condition condition, const Edit &edit,
                  const QList<QPair<StateModel::DeviceBaseInfo, StateModel::DeviceScenesData>> &before)
    {
        // What the canvas does once the edit's code has returned: a refusal inside the send too.
        // A take-back tells of it by the canvas's selection change, on which the panel's
        // container shows the selection again.
        QSignalSpy selection(scene.get(), &QGraphicsScene::selectionChanged);
        ASSERT_TRUE(windowWritesSettled()) << "the write ends";
        // A refused write builds the canvas again from what the devices hold.
        if (condition == Refused) {
            // The item passed in belongs to the canvas before the rebuild, so the pointer is
            // replaced before anything reads it. The cast relies on the list holding only the
            // window kind.
            const auto items = scene->getWindowItemManger()->getItemListByType(WindowItemManager::kWindowKind);
            ASSERT_EQ(items.size(), 1) << "the window is drawn again";
            window = static_cast<WindowItem *>(items.front());
        }
        if (!selection.isEmpty())
            selectItems({window});
        // The window's list still names two devices when the second went offline or has no input.
        // Only the never-read member, which brought no canvas, leaves it at one.
        const QList<StateModel::DeviceBaseInfo> on = window->windowModel()->getDeviceBaseList();
        EXPECT_EQ(on.size(), condition == NeverRead ? 1 : 2) << "the window lies on the devices under it";
        // This holds for the refused row too: the sink records a call even when it answers no.
        EXPECT_TRUE(writes().contains(edit.key)) << writes().join(' ').toStdString();
        // A member gone offline still holds its window records, which is what it is sent;
        // a member never read holds nothing to send, and one without the window's input
        // would be sent a made-up default input.
        const bool bLacksRecord = condition == NeverRead;
        const bool bLeftOut = bLacksRecord || condition == NoOutputs;
        // Goes through calls of whatever kind, not just writes, so a stray read or command to a
        // wrong device fails as well.
        for (const auto &call : sink.calls) {
            for (const StateModel::DeviceBaseInfo &d : call.devices.keys()) {
                EXPECT_TRUE(on.contains(d)) << "a write reached " << d.getCommPortName().toStdString() << "/"
                                            << int(d.getConnectID()) << ", which the window is not on";
                EXPECT_FALSE(d == outside);
                EXPECT_FALSE(bLeftOut && d == b) << "a write reached the device without a record or input";
            }
        }
        for (const StateModel::DeviceBaseInfo &d : on) {
            if (bLacksRecord && d == b)
                continue;
            StateModel::DeviceScenesData *data = stored(d);
            ASSERT_NE(data, nullptr);
            // The scene record itself must exist here; it is the list of valid windows in it that
            // has to stay empty.
            if (condition == NoOutputs && d == b) {
                EXPECT_TRUE(data->getValidWindowsList().isEmpty()) << "no window record is made up for it";
                continue;
            }
            StateModel::StitchingWindow record;
            // A spliced window has its own number on each device. On a single device, as in the
            // never-read row, the item id is the number.
            const int number = on.size() > 1 ? window->windowModel()->getDeviceWindowNum(d) : window->getItemId();
            EXPECT_TRUE(data->getWindowDataInfo(record, number)) << d.getCommPortName().toStdString();
            EXPECT_GT(record.getSize().width(), 0);
            EXPECT_GT(record.getSize().height(), 0);
            EXPECT_NE(int(record.getInputSourceType()), 0) << "each device holds the window's own input";
        }
        if (bLacksRecord || condition == GoneBeforeTheEdit) {
            EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(b), nullptr)
                << "no record is made up for a device without one";
        }
        // Built by hand to get the device's name in the wording that failedNames() gives, so the
        // test does not repeat that format.
        StateModel::BatchVerdict leftOut;
        leftOut.failed.append(b);
        if (condition == NoOutputs) {
            ASSERT_FALSE(boxes.isEmpty()) << "the operator is told of the device left out";
            EXPECT_TRUE(boxes.last().contains(leftOut.failedNames())) << boxes.last().toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
        }
        const QString typed = QString::number(edit.value);
        // An accepted edit ends here: the window has the value and the box still shows the typed
        // text. What follows applies to the refused row alone.
        if (condition != Refused) {
            EXPECT_TRUE(edit.edited(window));
            EXPECT_EQ(edit.box()->text(), typed);
            return;
        }
        // Refused: each device's record, the window and the panel keep what the devices hold.
        EXPECT_GE(refusals, 1) << "the operator is told";
        EXPECT_FALSE(edit.edited(window));
        // This only proves something when the typed value differs from the one the window started
        // with, as with x, typed as 1620 for a window placed at 1720.
        EXPECT_NE(edit.box()->text(), typed);
        for (const auto &held : before) {
            // What the devices hold of the windows; building the canvas again may add a crop
            // record for a window's input, as every build does.
            QList<StateModel::StitchingWindow> now, then;
            stored(held.first)->getWindowsList(now);
            held.second.getWindowsList(then);
            EXPECT_TRUE(now == then) << held.first.getCommPortName().toStdString();
            EXPECT_EQ(stored(held.first)->getWindowPresetNums(), held.second.getWindowPresetNums());
            EXPECT_TRUE(stored(held.first)->getWindowCloneInfoList() == held.second.getWindowCloneInfoList());
        }
        StateModel::StitchingWindow record;
        // The first device's output starts at (0, 0), so its record can be compared with the
        // item's scene position without an offset.
        ASSERT_TRUE(stored(a)->getWindowDataInfo(record, window->windowModel()->getDeviceWindowNum(a)));
        EXPECT_EQ(window->pos().toPoint(), record.getLocation());
        EXPECT_EQ(QSize(int(window->getwidth()), int(window->getheight())), record.getSize());
    }

    // TearDown() and SetUp() at the start of a row keep the calls paired with the test framework's
    // own: the first TearDown() ends the framework's SetUp(), and the framework's TearDown() ends
    // the last row.
    void runRows(const Edit &edit)
    {
        for (const Row &row : kRows) {
            SCOPED_TRACE(row.name);
            TearDown();
            SetUp();
            boxes.clear();
            refusals = 0;
            // The callback captures this fixture, so it is taken out again at the end of the row.
            WindowItemManager::setInformationBox(
                [this](const QString &, const QString &text, const QString &) { boxes.append(text); });
            SendWriteMsgToController::setRefusalNotice(&countRefusal);
            WindowItem *window = prepare(row.condition);
            ASSERT_NE(window, nullptr);
            // Notices raised while the window was being prepared do not count as answers to the
            // edit.
            boxes.clear();
            // Copies, since the records change in place. They are taken before the edit's first
            // step, so a refused crop is compared with the state before its check box was clicked.
            QList<QPair<StateModel::DeviceBaseInfo, StateModel::DeviceScenesData>> before;
            for (const StateModel::DeviceBaseInfo &d : window->windowModel()->getDeviceBaseList())
                if (StateModel::DeviceScenesData *data = stored(d))
                    before.append({d, *data});
            if (edit.first)
                edit.first();
            // The box is asked for only after the first step, which may have to open its page or
            // tick its check box.
            typeInto(edit.box(), edit.value);
            checkRow(window, row.condition, edit, before);
            WindowItemManager::setInformationBox(nullptr);
            SendWriteMsgToController::setRefusalNotice(nullptr);
        }
    }

    // Static because it is handed over as a plain function address, which is also why the counter
    // is static and runRows() has to reset it per row.
    static void countRefusal(const QString &) { ++refusals; }
    static int refusals;
    QStringList boxes;
    StateModel::DeviceBaseInfo a, b, outside;
};

int PanelMultiDevice::refusals = 0;

// In take mode, selecting a window spliced over two devices highlights it on each device by
// the number that device gives it, not by the canvas's combined number.
TEST_F(PanelMultiDevice, SelectingASplicedWindowHighlightsItOnEachDeviceByItsOwnNumber)
{
    devices.clear();
    capability({{"IsImageQuality", "true"}}, {{"SupportItermHighLight", "true"}});
    a = addDevice(QStringLiteral("COM1"), 1);
    giveOutput(a, 0);
    b = addDevice(QStringLiteral("COM2"), 1);
    giveOutput(b, 1);
    select();
    build();
    scene->refreshData();
    // One window on the first device alone, so that the spliced one's numbers differ.
    ASSERT_NE(scene->addWindowItem(QPointF(100, 100), QRectF(0, 0, 400, 300)), nullptr);
    WindowItem *window = scene->addWindowItem(QPointF(kWidth - 200, 100), QRectF(0, 0, 2 * kWidth, kHeight));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->windowModel()->getDeviceBaseList().size(), 2);
    // The small window takes a number on the first device only, so the spliced window's numbers on
    // the two devices come apart; the check below confirms it.
    const int onA = window->windowModel()->getDeviceWindowNum(a);
    const int onB = window->windowModel()->getDeviceWindowNum(b);
    ASSERT_GE(onA, 0);
    ASSERT_GE(onB, 0);
    ASSERT_NE(onA, onB) << "the fixture must number the window differently on each device";
    // Cleared right before the selection, so the highlight write found below can only come from
    // selecting.
    sink.calls.clear();
    selectItems({window});
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // The model keeps the highlighted number per device, so each is compared with that device's
    // own number.
    EXPECT_EQ(scenes->getHighLightselectItermId(a), onA);
    EXPECT_EQ(scenes->getHighLightselectItermId(b), onB);
    bool highlighted = false;
    // Each highlight write must address both devices. The flag is needed because the loop would
    // also pass if no such write had been sent.
    for (const auto &call : sink.calls)
        if (call.kind == QLatin1String("write") && keyText(call.devices.first()) == QStringLiteral("(48, 3)")) {
            highlighted = true;
            EXPECT_TRUE(call.devices.contains(a));
            EXPECT_TRUE(call.devices.contains(b));
        }
    EXPECT_TRUE(highlighted);
}

TEST_F(PanelMultiDevice, TypingTheWindowXMovesItOnEachDeviceItLies)
{
    // The target is 1920 - 300 = 1620. The window must be wider than 300 pixels to still cross the
    // seam, which checkRow() confirms by counting two devices.
    runRows({{}, [this] { return panel->layoutPage()->windowRectEditor()->xBox(); }, kWidth - 300,
             QStringLiteral("(28, 4096)"), [](WindowItem *window) { return window->x() == double(kWidth - 300); }});
}

TEST_F(PanelMultiDevice, TypingTheWindowYMovesItOnEachDeviceItLies)
{
    runRows({{}, [this] { return panel->layoutPage()->windowRectEditor()->yBox(); }, 200,
             QStringLiteral("(28, 4096)"), [](WindowItem *window) { return window->y() == 200.0; }});
}

TEST_F(PanelMultiDevice, TypingTheWindowWidthResizesItOnEachDeviceItLies)
{
    // From x = 1720 a width of 600 ends at 2320, 400 pixels past the seam, so the resized window
    // still lies on both devices.
    runRows({{}, [this] { return panel->layoutPage()->windowRectEditor()->widthBox(); }, 600,
             QStringLiteral("(28, 4096)"), [](WindowItem *window) { return window->getwidth() == 600.0; }});
}

TEST_F(PanelMultiDevice, TypingTheWindowHeightResizesItOnEachDeviceItLies)
{
    // From y = 100 a height of 400 ends at 500, well inside the 1080 of the canvas.
    runRows({{}, [this] { return panel->layoutPage()->windowRectEditor()->heightBox(); }, 400,
             QStringLiteral("(28, 4096)"), [](WindowItem *window) { return window->getheight() == 400.0; }});
}

TEST_F(PanelMultiDevice, TypingACropWidthCropsTheSourceOnEachDeviceItLies)
{
    // The click toggles, so it is made only when the box is unticked; otherwise it would switch
    // the crop off before the width is typed.
    runRows({[this] {
                 GatherWidget *cut = panel->layoutPage()->cutEditor();
                 if (!cut->checkBox()->isChecked())
                     QTest::mouseClick(cut->checkBox(), Qt::LeftButton);
             },
             [this] { return panel->layoutPage()->cutEditor()->widthBox(); }, 960, QStringLiteral("(9, 0)"),
             [](WindowItem *window) { return window->windowModel()->getCutwidth() == 960; }});
}

TEST_F(PanelMultiDevice, TypingABrightnessSetsItOnEachDeviceItLies)
{
    // The image-quality page has to be opened first. The value 70 also differs from 50, which the
    // page's reset gives as the default, so a refused edit can be told from an accepted one.
    runRows({[this] { openPage(ImageQualityPage); },
             [this] { return panel->imageQualityPage()->lightEditor()->xRow()->findChild<QAbstractSpinBox *>(); }, 70,
             QStringLiteral("(34, 0)"),
             [](WindowItem *window) { return window->windowModel()->getImageQuality().getBright() == 70; }});
}

} // namespace
