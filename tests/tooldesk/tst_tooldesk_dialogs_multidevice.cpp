// The dialogs of the settings page with several devices selected, one table per action and
// one row per condition: two devices of a spliced group on one link, two devices on two
// links, the second device's last read failed, no device lists anything, and the second
// device refusing, going offline or losing its record between opening and the action. The
// same world as the settings page tests: the real main controller on the threaded fake
// proxy with register images, the plug-in's own dialogs driven through their widgets.
#define LUMEO_SETTINGS_DIALOG_MODELS
#include "settingspagefixture.h"

namespace {

// What happens to the pair in one row. SecondUnread and NoneListed shape the records before the
// plug-in starts; SecondRefuses, SecondOffline, SecondGone and FirstOffline take effect in
// meanwhile(), once the dialog is open; OneLink and TwoLinks differ only in the port names
// startIn() gives.
enum class Devices { OneLink, TwoLinks, SecondUnread, NoneListed, SecondRefuses, SecondOffline, SecondGone, FirstOffline };

struct Condition
{
    Devices devices;
    const char *name;
};

// The rows shared by the tables. FirstOffline is left out, so a table that wants it adds it
// itself, and a table for which a row has no meaning skips it with continue.
const Condition kConditions[] = {
    {Devices::OneLink, "two devices of a spliced group on one link"},
    {Devices::TwoLinks, "two devices on two links"},
    {Devices::SecondUnread, "the second device's last read failed"},
    {Devices::NoneListed, "no device lists anything"},
    {Devices::SecondRefuses, "the second device refuses the write"},
    {Devices::SecondOffline, "the second device went offline after the dialog opened"},
    {Devices::SecondGone, "the second device's record is gone after the dialog opened"},
};

// Holds for dialogs that need the second device's input records, where an unread device counts as
// a failure. HDR, output quality and AOI do not use it, because there an unread device still takes
// the value or the row is left out. NoneListed gives false, so callers treat that row on their
// own.
bool failsSecond(Devices devices)
{
    return devices == Devices::SecondUnread || devices == Devices::SecondRefuses || devices == Devices::SecondOffline
           || devices == Devices::SecondGone;
}

// The input's number doubles as its group number, so input 1 is in group 1 and input 2 in group 2.
// The info is edited as a local copy and has to be set back into the input to count.
StateModel::InputPropertyData groupedInput(int number)
{
    StateModel::InputPropertyData input = hdmiInput(number);
    StateModel::InputInfo info = input.getInputInfo();
    info.setGroupNo(number);
    input.setInputInfo(info);
    return input;
}

// HDMI1's quality as a device read gives it, keyed by its input.
StateModel::InputSourceImageQuality keyedQuality(int bright, int contrast)
{
    // Type, number and group are given twice, inside the quality and as the key of the record
    // around it, and the two must agree. The key 1, 1, 1 fits the first input startIn() gives the
    // devices.
    StateModel::ImageQualityAdjustment q;
    q.setInputSourceType(EInputSourceType(1));
    q.setInputSourceNo(1);
    q.setSignalGroupNo(1);
    q.setBright(bright);
    q.setContrast(contrast);
    return StateModel::InputSourceImageQuality(EInputSourceType(1), 1, 1, q);
}

// A row runs in a fixed order: startIn() builds the two devices, the test seeds their records and
// opens the dialog, meanwhile() strikes one device, the test acts through the widgets, settle()
// waits, and expectShown() compares the reported failure with the devices expected to fail.
class DialogTable : public SettingsPage
{
protected:
    // Fresh devices for the row, selected, the plug-in started.
    // Kovras (protocol 2.0) for the AOI, which the 2.4 controllers do not write.
    void startIn(Devices devices, int model = W2370, double protocol = 2.4)
    {
        // One test runs many rows, while the framework sets the fixture up once per test. Each row
        // therefore tears down the world before it and builds a new one; the framework's own
        // TearDown ends the last row.
        TearDown();
        SetUp();
        // Kept for meanwhile(), which takes no argument and acts on the row started last.
        current = devices;
        const bool oneLink = devices == Devices::OneLink;
        // On one link both devices share the port name COMA and are told apart by the numbers 1
        // and 2. In the other rows the second one sits on COMB, which lets meanwhile() strike it
        // by port name without touching the first.
        a = addDevice(QStringLiteral("COMA"), 1, false, model, protocol, oneLink ? 3 : -1);
        b = addDevice(oneLink ? QStringLiteral("COMA") : QStringLiteral("COMB"), 2, false, model, protocol,
                      oneLink ? 3 : -1);
        for (const DeviceBaseInfo &dev : {a, b}) {
            data(dev)->setInputResolution({groupedInput(1), groupedInput(2)});
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
        }
        // The inputs given just above are taken away again before start(), so the plug-in never
        // sees them. SecondUnread empties b alone, NoneListed empties both.
        if (devices == Devices::SecondUnread || devices == Devices::NoneListed)
            emptyInputs(data(b));
        if (devices == Devices::NoneListed)
            emptyInputs(data(a));
        // The selection is set before start(), so the page comes up with both devices selected.
        StateModel::DeviceDataInfo group;
        group.addDevice(a);
        group.addDevice(b);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        start();
    }
    // What befalls the second device between the opening of the dialog and the action.
    void meanwhile()
    {
        // Rows without a case of their own pass through unchanged and get only the clearing of the
        // logs at the end.
        switch (current) {
        case Devices::SecondRefuses:
            // The fault is keyed by port name. This row has its devices on two links, so a write
            // to COMB is answered with an error while COMA works as before.
            world().images.setFault(LumeoTest::ImageKey{b.getCommPortName(), -1, 0, 0}, RegisterImageResponder::AnyWrite,
                                    RegisterImageResponder::Fault::AckError);
            break;
        case Devices::SecondOffline: {
            // Going offline takes the port out of the published equipment but leaves the device's
            // record in the model, so tests can still check that the record stayed as it was.
            equipment.remove(b.getCommPortName());
            publishEquipment();
            ASSERT_FALSE(Tooldesk::TooldeskSetWidget::isOnlineDevice(b));
            break;
        }
        case Devices::SecondGone:
            // The opposite of going offline: the equipment still lists the port, but the record is
            // deleted, so there is nothing left to read values from afterwards.
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
            break;
        case Devices::FirstOffline:
            equipment.remove(a.getCommPortName());
            publishEquipment();
            ASSERT_FALSE(Tooldesk::TooldeskSetWidget::isOnlineDevice(a));
            break;
        default:
            break;
        }
        // Requests sent by the opening of the dialog finish first, then both logs are cleared.
        // Cleared earlier, a late request could land in the records and pass for a write of the
        // operator's action.
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }));
        world().fake.clearSent();
        world().images.clearRecords();
    }
    static void emptyInputs(StateModel::DeviceControlData *d)
    {
        // The input list, the current source and the quality list go together; a current source
        // left behind would still give the device an input.
        d->setInputResolution({});
        d->setCurrenSourcePropety(StateModel::InputPropertyData());
        d->setInputColorList({});
    }
    // The outcome shown: no failure when both took it; else one failure naming exactly the
    // devices that did not.
    void expectShown(const QSignalSpy &reports, bool firstFails, bool secondFails)
    {
        // Only the last failure text is judged, and it must name a device exactly when that device
        // failed. In the SecondRefuses row it has to contain b's label and must not contain a's.
        const QStringList red = redTexts(reports);
        if (!firstFails && !secondFails) {
            EXPECT_TRUE(red.isEmpty()) << red.join('|').toStdString();
            return;
        }
        ASSERT_FALSE(red.isEmpty()) << "a failure is shown";
        const QString last = red.last();
        EXPECT_EQ(last.contains(label(a)), firstFails) << last.toStdString();
        EXPECT_EQ(last.contains(label(b)), secondFails) << last.toStdString();
    }
    // Waits for every setting to end and a failure to be shown when one is due.
    void settle(const QSignalSpy &reports, bool failureDue)
    {
        // The settings end first; a failure text may follow them, so up to 3 more seconds are
        // given when one is due. That second wait is not asserted here, because expectShown()
        // fails by itself when no text came.
        ASSERT_TRUE(settled(8000));
        if (failureDue)
            LumeoTest::waitUntil([&] { return !redTexts(reports).isEmpty(); }, 3000);
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }));
    }
    // TwoLinks has no case in meanwhile(), so nothing is struck before startIn() has named a row.
    Devices current = Devices::TwoLinks;
};

} // namespace

// HDR (mapping layout): the operator's values go to every device that can take them; the
// dialog holds no list, so the row without lists is the unread one.
TEST_F(DialogTable, HdrApply)
{
    for (const Condition &row : kConditions) {
        if (row.devices == Devices::NoneListed)
            continue;
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // The two devices get different values, 20 and 30 against 5 and 6, so the number in the
        // dialog tells whose record it shows. The unread device keeps what it was created with.
        data(a)->setLowgrayAdjustmentValue(20);
        data(a)->setHighLightAdjustValue(30);
        if (row.devices != Devices::SecondUnread) {
            data(b)->setLowgrayAdjustmentValue(5);
            data(b)->setHighLightAdjustValue(6);
        }
        clickTool(page, QStringLiteral("HDR"));
        HDRsetting *dialog = page->hdrSetting();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->lowGrawSlider()->getSpinBoxValue(), 20) << "the first device's values are shown";
        meanwhile();
        // The spy starts after meanwhile(), so a report raised by the device dropping out is not
        // taken for the outcome of Apply.
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        SpinBoxEx *low = dialog->lowGrawSlider()->spinBox();
        low->selectAll();
        QTest::keyClicks(low, "33");
        QTest::keyClick(low, Qt::Key_Return);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        // Narrower than failsSecond(): a device whose inputs were not read still takes HDR values,
        // so the SecondUnread row expects success.
        const bool secondFails = row.devices == Devices::SecondRefuses || row.devices == Devices::SecondOffline
                                 || row.devices == Devices::SecondGone;
        settle(reports, secondFails);

        EXPECT_TRUE(written(a));
        EXPECT_EQ(data(a)->getLowgrayAdjustmentValue(), 33);
        EXPECT_EQ(data(a)->getHighLightAdjustValue(), 30);
        // A refusing device counts as reached: the write goes out and the model keeps the
        // operator's values for it, although the failure is reported. An offline device or one
        // without a record is sent nothing.
        const bool reachesSecond = row.devices != Devices::SecondOffline && row.devices != Devices::SecondGone;
        EXPECT_EQ(written(b), reachesSecond);
        if (reachesSecond) {
            // Both fields go out, not just the typed one. Where b was seeded with 5 and 6 it ends
            // at 33 and 30, and that 30 is the first device's value as the dialog showed it.
            EXPECT_EQ(data(b)->getLowgrayAdjustmentValue(), 33) << "the operator's values, stored under the device";
            EXPECT_EQ(data(b)->getHighLightAdjustValue(), 30);
        } else if (row.devices == Devices::SecondOffline) {
            EXPECT_EQ(data(b)->getLowgrayAdjustmentValue(), 5) << "a dropped device's record stays as it was";
        }
        expectShown(reports, false, secondFails);
        dialog->hide();
        // Lifts the error set on COMB before the next row, whose second device can have the same
        // port name.
        world().images.clearFaults();
    }
}

// Input quality: the operator's change reaches each device's own record of the input, each
// keeping its other values; the status is the image-quality message only when both took it,
// otherwise a failure names the device.
TEST_F(DialogTable, InputQualityEdit)
{
    constexpr quint32 InputQuality = 0x13050000;
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // Equal brightness but contrasts of 40 and 60: after the edit a contrast of 40 on b would
        // show that a's whole record was copied instead of the one changed value.
        if (row.devices != Devices::NoneListed)
            data(a)->setInputColorList({keyedQuality(50, 40)});
        if (!(row.devices == Devices::SecondUnread || row.devices == Devices::NoneListed))
            data(b)->setInputColorList({keyedQuality(50, 60)});
        clickTool(page, QStringLiteral("Input"));
        Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->imageQualityPage(), nullptr);
        dialog->setCurrentPage(dialog->imageQualityPage());
        meanwhile();
        // Messages the stage received while the dialog opened are dropped, so the last status
        // checked below stems from the edit.
        stage->received.clear();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        auto *bright = dialog->imageQualityPage()->brightEditor()->xRow()->spinBox();
        bright->selectAll();
        QTest::keyClicks(bright, "70");
        QTest::keyClick(bright, Qt::Key_Return);
        settle(reports, row.devices != Devices::OneLink && row.devices != Devices::TwoLinks);

        // Gives a default quality when the device has no record or an empty list, so it can be
        // called for any row without reaching into a missing entry.
        auto own = [&](const DeviceBaseInfo &dev) {
            StateModel::ImageQualityAdjustment q;
            if (data(dev) && !data(dev)->getInputColorList().isEmpty())
                data(dev)->getInputColorList().at(0).getImageQuality(q);
            return q;
        };
        if (row.devices == Devices::NoneListed) {
            EXPECT_TRUE(world().images.writesTo(InputQuality).isEmpty()) << "no quality made up";
            EXPECT_TRUE(data(a)->getInputColorList().isEmpty());
            EXPECT_TRUE(data(b)->getInputColorList().isEmpty());
            // A message is optional in this row, but if one is shown it has to be 22, the failure,
            // and not 9, the success.
            if (!status().isEmpty()) {
                EXPECT_EQ(status().last().messageIndex, 22);
            }
            continue; // nothing was listed to change: nothing need be shown
        }
        EXPECT_TRUE(written(a));
        EXPECT_EQ(own(a).getBright(), 70);
        EXPECT_EQ(own(a).getContrast(), 40);
        // Unlike HDR, the unread device is not written: without a record of the input there is
        // nothing to put the new brightness into.
        const bool reachesSecond = row.devices == Devices::OneLink || row.devices == Devices::TwoLinks
                                   || row.devices == Devices::SecondRefuses;
        EXPECT_EQ(written(b), reachesSecond);
        if (reachesSecond) {
            EXPECT_EQ(own(b).getBright(), 70);
            EXPECT_EQ(own(b).getContrast(), 60) << "the second device keeps its own contrast";
        }
        if (row.devices == Devices::SecondUnread) {
            EXPECT_TRUE(data(b)->getInputColorList().isEmpty()) << "no default record stored";
        }
        ASSERT_FALSE(status().isEmpty());
        // One failing device is enough for the failure message: 9 is expected in the OneLink and
        // TwoLinks rows, 22 in the four where the second device fails.
        EXPECT_EQ(status().last().messageIndex, failsSecond(row.devices) ? 22 : 9);
        expectShown(reports, false, failsSecond(row.devices));
        dialog->hide();
        world().images.clearFaults();
    }
}

// Input HDCP: each device writes its own record of the input; one device's state does not
// decide for the other.
TEST_F(DialogTable, InputHdcpSwitch)
{
    constexpr quint32 InputHdcp = 0x13019001;
    // The shared rows are copied so that FirstOffline can be added for this table alone. It turns
    // the question round: the first device fails and the second must still be written.
    QList<Condition> rows(std::begin(kConditions), std::end(kConditions));
    rows.append({Devices::FirstOffline, "the first device went offline after the dialog opened"});
    for (const Condition &row : rows) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        clickTool(page, QStringLiteral("Input"));
        Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        // Any one of three outcomes will do: no advanced page, a disabled check box, or no HDCP
        // write. The test for a missing page comes first, which keeps the check box from being
        // asked of a null page.
        if (row.devices == Devices::NoneListed) {
            // Without inputs the advanced tab offers nothing to switch.
            EXPECT_TRUE(dialog->advancedPage() == nullptr || !dialog->advancedPage()->hdcpCheck()->isEnabled()
                        || world().images.writesTo(InputHdcp).isEmpty());
            continue;
        }
        ASSERT_NE(dialog->advancedPage(), nullptr);
        meanwhile();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        dialog->advancedPage()->hdcpCheck()->click();
        const bool firstFails = row.devices == Devices::FirstOffline;
        settle(reports, failsSecond(row.devices) || firstFails);
        EXPECT_EQ(written(a), !firstFails);
        // FirstOffline is among the reached rows, so b must be written although a, the device
        // selected first, is not.
        const bool reachesSecond = row.devices == Devices::OneLink || row.devices == Devices::TwoLinks
                                   || row.devices == Devices::SecondRefuses || firstFails;
        EXPECT_EQ(written(b), reachesSecond) << "the first device's state does not decide for the second";
        if (row.devices == Devices::SecondUnread) {
            QList<StateModel::InputPropertyData> inputs;
            data(b)->getInputResolution(inputs);
            EXPECT_TRUE(inputs.isEmpty()) << "no input made up";
        }
        expectShown(reports, firstFails, failsSecond(row.devices));
        dialog->hide();
        world().images.clearFaults();
    }
}

// Hot backup: the groups go to every device whose inputs are known.
TEST_F(DialogTable, HotBackupApply)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        clickTool(page, QStringLiteral("Input"));
        Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        FrmInputBackup *backup = dialog->backupPage();
        ASSERT_NE(backup, nullptr);
        dialog->setCurrentPage(backup);
        meanwhile();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        // The click goes 5 pixels from the left edge at half height, onto the box itself; the
        // default, the widget's centre, can lie beside the caption of a wide check box. The next
        // line makes sure it took before Apply is pressed.
        QTest::mouseClick(backup->enableCheck(), Qt::LeftButton, {}, QPoint(5, backup->enableCheck()->height() / 2));
        ASSERT_TRUE(backup->enableCheck()->isChecked());
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        // With no inputs known on either device both fail, so the one failure text has to name
        // both, and a's backup flag must stay off.
        const bool firstFails = row.devices == Devices::NoneListed;
        const bool secondFails = failsSecond(row.devices) || firstFails;
        settle(reports, secondFails);
        EXPECT_EQ(written(a), !firstFails);
        EXPECT_EQ(data(a)->getInputSourceBackupInfo().getIsOpenBackup(), !firstFails);
        const bool reachesSecond = row.devices == Devices::OneLink || row.devices == Devices::TwoLinks
                                   || row.devices == Devices::SecondRefuses;
        EXPECT_EQ(written(b), reachesSecond);
        // SecondGone is missing because no record is left to look at, and the refusing row is left
        // unchecked here.
        if (row.devices == Devices::SecondUnread || row.devices == Devices::NoneListed
            || row.devices == Devices::SecondOffline) {
            EXPECT_FALSE(data(b)->getInputSourceBackupInfo().getIsOpenBackup()) << "nothing stored for it";
        }
        expectShown(reports, firstFails, secondFails);
        dialog->hide();
        world().images.clearFaults();
    }
}

// Output quality: the operator's change reaches each device's own output quality, each
// keeping its other values. A failed output read leaves the same record as a device at its
// defaults, so the unread row is a device with its own (default) values.
TEST_F(DialogTable, OutputQualityEdit)
{
    for (const Condition &row : kConditions) {
        if (row.devices == Devices::NoneListed)
            continue; // one quality per device, not per listed output
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // The quality sits two levels deep and is taken out as copies. It is put back from the
        // inside out, quality into output, output into mosaic info, mosaic info into the device;
        // without one of these steps the change would be lost.
        auto setQuality = [&](const DeviceBaseInfo &dev, int contrast) {
            StateModel::OutputMosaicInfo m;
            data(dev)->getOutputMosaicInfo(m);
            StateModel::OutputPropertyData r = m.getOutputResolution();
            StateModel::ImageQualityAdjustment q = r.getOutputImageQualityData();
            q.setBright(50);
            q.setContrast(contrast);
            r.setOutputImageQualityData(q);
            m.setOutputResolution(r);
            data(dev)->setOutputMosaicInfo(m);
        };
        setQuality(a, 40);
        if (row.devices != Devices::SecondUnread)
            setQuality(b, 60);
        // The unread device was not seeded, so its expected contrast is that of a default-made
        // quality, not 60.
        const int contrastB = row.devices == Devices::SecondUnread ? StateModel::ImageQualityAdjustment().getContrast() : 60;
        clickTool(page, QStringLiteral("Output"));
        Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->imageQualityPage(), nullptr);
        dialog->setCurrentPage(dialog->imageQualityPage());
        // Settings started by opening the page end here, since meanwhile() waits only for pending
        // requests.
        ASSERT_TRUE(settled());
        meanwhile();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        auto *bright = dialog->imageQualityPage()->brightEditor()->xRow()->spinBox();
        bright->selectAll();
        QTest::keyClicks(bright, "70");
        QTest::keyClick(bright, Qt::Key_Return);
        // The unread device has a quality of its own, the default one, so it takes the change and
        // is not among the failures.
        const bool secondFails = row.devices == Devices::SecondRefuses || row.devices == Devices::SecondOffline
                                 || row.devices == Devices::SecondGone;
        settle(reports, secondFails);
        auto quality = [&](const DeviceBaseInfo &dev) {
            StateModel::OutputMosaicInfo m;
            data(dev)->getOutputMosaicInfo(m);
            return m.getOutputResolution().getOutputImageQualityData();
        };
        EXPECT_TRUE(written(a));
        EXPECT_EQ(quality(a).getBright(), 70);
        EXPECT_EQ(quality(a).getContrast(), 40);
        const bool reachesSecond = row.devices != Devices::SecondOffline && row.devices != Devices::SecondGone;
        EXPECT_EQ(written(b), reachesSecond);
        if (reachesSecond) {
            EXPECT_EQ(quality(b).getBright(), 70);
            EXPECT_EQ(quality(b).getContrast(), contrastB) << "the second device keeps its own contrast";
        }
        expectShown(reports, false, secondFails);
        dialog->hide();
        world().images.clearFaults();
    }
}

// AOI: the area goes to each device whose own output holds it; the area is never empty.
TEST_F(DialogTable, AoiCut)
{
    // Whether the area suits b's output: Fits for the shared conditions, SecondSmaller for an
    // output it does not fit into, NoArea for devices with no area set.
    enum Area { Fits, SecondSmaller, NoArea };
    struct Row
    {
        Condition condition;
        Area area;
    };
    QList<Row> rows;
    // Five of the seven shared conditions remain, since neither listed nor unread inputs matter to
    // the area. Two rows on two links follow, which makes seven again.
    for (const Condition &row : kConditions)
        if (row.devices != Devices::NoneListed && row.devices != Devices::SecondUnread)
            rows.append({row, Fits});
    rows.append({{Devices::TwoLinks, "the second device's output is smaller than the area"}, SecondSmaller});
    rows.append({{Devices::TwoLinks, "no area set yet: nothing to cut"}, NoArea});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.condition.name);
        startIn(row.condition.devices, Kovra, 2.0);
        const bool noArea = row.area == NoArea;
        const bool smaller = row.area == SecondSmaller;
        for (const DeviceBaseInfo &dev : {a, b}) {
            StateModel::OutputMosaicInfo m;
            data(dev)->getOutputMosaicInfo(m);
            StateModel::OutputPropertyData r = m.getOutputResolution();
            // b's output shrinks to 640 x 360, while the area shown is a's, 960 wide and 540 high,
            // and cannot fit.
            if (dev == b && smaller) {
                r.setResWActive(640);
                r.setResHActive(360);
            }
            // Both areas start switched off and differ in width, 960 on a and 320 on b. Afterwards
            // b's width tells what happened: 960 means the operator's area was stored, 320 that b
            // kept its own.
            r.setAOIData(noArea ? StateModel::AOI() : StateModel::AOI(false, 100, 100, dev == a ? 960 : 320, 540));
            m.setOutputResolution(r);
            data(dev)->setOutputMosaicInfo(m);
        }
        clickTool(page, QStringLiteral("Output"));
        Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
        ASSERT_NE(dialog, nullptr);
        AOIWidget *aoi = dialog->aoiPage();
        ASSERT_NE(aoi, nullptr);
        dialog->setCurrentPage(aoi);
        ASSERT_TRUE(settled());
        meanwhile();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        QTest::mouseClick(aoi->cutCheck(), Qt::LeftButton, {}, QPoint(5, aoi->cutCheck()->height() / 2));
        ASSERT_TRUE(aoi->cutCheck()->isChecked());
        const Devices d = row.condition.devices;
        // Without an area neither device is written, and the failure has to name both.
        const bool firstFails = noArea;
        const bool secondFails = noArea || smaller || d == Devices::SecondRefuses || d == Devices::SecondOffline
                                 || d == Devices::SecondGone;
        settle(reports, secondFails);
        auto area = [&](const DeviceBaseInfo &dev) {
            StateModel::OutputMosaicInfo m;
            data(dev)->getOutputMosaicInfo(m);
            return m.getOutputResolution().getAOIData();
        };
        EXPECT_EQ(written(a), !firstFails);
        if (!firstFails) {
            EXPECT_TRUE(area(a).getIsEnable());
            EXPECT_EQ(area(a).getWidthValue(), 960);
        }
        // The refusing row counts as reached: its area is stored as enabled and 960 wide although
        // the device answered with an error.
        const bool reachesSecond = !noArea && !smaller && d != Devices::SecondOffline && d != Devices::SecondGone;
        EXPECT_EQ(written(b), reachesSecond);
        if (reachesSecond) {
            EXPECT_TRUE(area(b).getIsEnable());
            EXPECT_EQ(area(b).getWidthValue(), 960) << "the operator's area";
        } else if (smaller) {
            EXPECT_FALSE(area(b).getIsEnable()) << "an area beyond its output is not stored";
            EXPECT_EQ(area(b).getWidthValue(), 320);
        } else if (d == Devices::SecondOffline) {
            EXPECT_FALSE(area(b).getIsEnable()) << "a dropped device's record stays as it was";
        }
        expectShown(reports, firstFails, secondFails);
        dialog->hide();
        world().images.clearFaults();
    }
}

// AUX (newer dialog): the AUX the operator changed goes to every device's own edited scene;
// the other AUX stay each device's own.
TEST_F(DialogTable, AuxSourcePicked)
{
    for (const Condition &row : kConditions) {
        if (row.devices == Devices::NoneListed)
            continue; // without inputs the dialog offers only Close, PVW, PGM and MVR
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // Fills windows 0 and 1 of the scene being edited. An input code is type x 16 + number, so
        // 17 is type 1, number 1, and 18 is type 1, number 2.
        auto setAux = [&](const DeviceBaseInfo &dev, int secondCode) {
            StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW);
            ASSERT_NE(scene, nullptr);
            for (int window = 0; window < 2; ++window) {
                StateModel::TeleprompterInfo aux;
                aux.setIWindowNumber(window);
                aux.setBIsSwitch(true);
                aux.setICardNo(1);
                aux.setIInputSourceCode(window == 0 ? 17 : secondCode);
                aux.setEInputSourceType(EInputSourceType(1));
                scene->updateAuxInfo(aux);
            }
        };
        // a starts at 17, 17 and b at 17, 18. Picking HDMI2 for AUX 1 must give 18, 17 and 18, 18;
        // had a's list been copied whole, b would end at 18, 17.
        setAux(a, 17);
        setAux(b, 18);
        auto setFollow = [&](const DeviceBaseInfo &dev, QList<bool> flags) {
            StateModel::GlobalInfo g = global(dev);
            g.setFollowScene(flags);
            g.setFollowScreenBlack(flags);
            data(dev)->setGlobalInfo(g);
        };
        // The first flags differ, on for a and off for b, so a copy of a's flags onto b would show
        // when AUX 2 is switched off below.
        setFollow(a, {true, true, true});
        setFollow(b, {false, true, true});
        clickTool(page, QStringLiteral("AUX"));
        auxWidget *dialog = page->auxDialog();
        ASSERT_NE(dialog, nullptr);
        ComboBoxEx *aux1 = dialog->page(0).source;
        ASSERT_NE(aux1, nullptr);
        int at = -1;
        for (int i = 0; i < aux1->count(); ++i)
            if (aux1->itemText(i) == QStringLiteral("HDMI2"))
                at = i;
        ASSERT_GE(at, 0);
        meanwhile();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        aux1->setFocus();
        // The entry is reached by arrow keys. Each press must move the selection, so a list that
        // is stuck fails the test instead of looping for ever.
        while (aux1->currentIndex() != at) {
            const int was = aux1->currentIndex();
            QTest::keyClick(aux1, aux1->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(aux1->currentIndex(), was);
        }
        settle(reports, failsSecond(row.devices));
        // Returns an empty list when the device has no scene to edit.
        auto codes = [&](const DeviceBaseInfo &dev) {
            QList<int> out;
            if (StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                    CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW))
                for (const StateModel::TeleprompterInfo &aux : scene->getAuxInfoList())
                    out << aux.getiInputSourceCode();
            return out;
        };
        EXPECT_TRUE(written(a));
        EXPECT_EQ(codes(a), (QList<int>{18, 17}));
        const bool reachesSecond = row.devices == Devices::OneLink || row.devices == Devices::TwoLinks
                                   || row.devices == Devices::SecondRefuses;
        EXPECT_EQ(written(b), reachesSecond);
        if (reachesSecond) {
            EXPECT_EQ(codes(b), (QList<int>{18, 18})) << "the second device's AUX 2 stays its own";
        } else if (row.devices == Devices::SecondUnread) {
            EXPECT_EQ(codes(b), (QList<int>{17, 18})) << "no input set for a device whose inputs were not read";
        } else if (row.devices == Devices::SecondOffline) {
            EXPECT_EQ(codes(b), (QList<int>{17, 18})) << "a dropped device's record stays as it was";
        }
        expectShown(reports, false, failsSecond(row.devices));

        // AUX 2 no longer follows the scene: only that flag changes on each device.
        if (row.devices == Devices::SecondUnread || row.devices == Devices::SecondGone) {
            // These rows set no fault, so leaving before clearFaults() carries nothing into the
            // next one.
            dialog->hide();
            continue; // the second device's global record is its own row elsewhere
        }
        world().images.clearRecords();
        // The flag gets a spy of its own: in the refusing and offline rows the first spy already
        // holds a failure from the AUX change, which would satisfy the wait at once.
        QSignalSpy flagReports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        CheckBoxEx *follow = dialog->page(1).followScene;
        ASSERT_NE(follow, nullptr);
        // The box shows a's flag for AUX 2, which is on, so the click below switches it off.
        ASSERT_TRUE(follow->isChecked());
        follow->click();
        settle(flagReports, failsSecond(row.devices));
        // Only the first three flags are compared. On a they go from on, on, on to on, off, on; on
        // b from off, on, on to off, off, on.
        EXPECT_EQ(global(a).getFollowScene().mid(0, 3), (QList<bool>{true, false, true}));
        if (row.devices != Devices::SecondOffline) {
            EXPECT_TRUE(written(b));
            EXPECT_EQ(global(b).getFollowScene().mid(0, 3), (QList<bool>{false, false, true}))
                << "the second device's AUX 1 flag stays its own";
        } else {
            EXPECT_FALSE(written(b));
        }
        expectShown(flagReports, false, failsSecond(row.devices));
        dialog->hide();
        world().images.clearFaults();
    }
}
