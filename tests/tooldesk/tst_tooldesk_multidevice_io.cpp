// The input combination, output model and EDID actions of the settings page with two
// devices, one table of conditions per action: the real main controller on the threaded
// fake proxy with register images, the operator at the dialogs' widgets, and what each
// device was written and keeps at the end. What every row holds: nothing made up is
// written, no write reaches a device the action was not for, each device's data stays its
// own, success only when every device took it, and a failure names who failed.
#include "settingspagefixture.h"

#include <ctooldesksetbutton.h>
#include <inputsetzw38.h>
#include <lineeditex.h>
#include <pushbuttonex.h>

#include <QLineEdit>

namespace {

enum class Devices { OneLink, TwoLinks, SecondUnread, NoneListed, SecondRefuses, SecondGone };

struct Condition
{
    Devices devices;
    const char *name;
};

const Condition kConditions[] = {
    {Devices::OneLink, "two devices of a spliced group on one link"},
    {Devices::TwoLinks, "two devices on two links"},
    {Devices::SecondUnread, "the second device's last read failed"},
    {Devices::NoneListed, "no device lists anything"},
    {Devices::SecondRefuses, "the second device refuses the write"},
    {Devices::SecondGone, "the second device went offline after the dialog opened"},
};

class MultiDeviceIo : public SettingsPage
{
protected:
    MultiDeviceIo() { inputEdidAndMosaic = true; }

    // Fresh devices for the row, selected, the plug-in started.
    void startIn(Devices devices, int model = WF900)
    {
        TearDown();
        SetUp();
        current = devices;
        // On one link both are numbered in a chain of three, as the device manager lists them.
        const bool oneLink = devices == Devices::OneLink;
        a = addDevice(QStringLiteral("COMA"), 1, false, model, 2.4, oneLink ? 3 : 2);
        b = addDevice(oneLink ? QStringLiteral("COMA") : QStringLiteral("COMB"), 2, false, model, 2.4, 3);
        for (const DeviceBaseInfo &dev : {a, b})
            data(dev)->setCurrenSourcePropety(hdmiInput(1));
        StateModel::DeviceDataInfo group;
        group.addDevice(a);
        group.addDevice(b);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        start();
        world().fake.clearSent();
        world().images.clearRecords();
    }
    // What happens between the dialog opening and the operator's Apply: the second device
    // refuses every write from now on, or leaves.
    void beforeApply()
    {
        if (current == Devices::SecondRefuses)
            world().images.setFault(LumeoTest::ImageKey{b.getCommPortName(), -1, 0, 0}, RegisterImageResponder::AnyWrite,
                                    RegisterImageResponder::Fault::AckError);
        if (current == Devices::SecondGone)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        world().images.clearRecords();
        world().fake.clearSent();
    }
    // Every device of the row whose last read failed: its lists empty, its records default.
    QList<DeviceBaseInfo> unreadDevices() const
    {
        if (current == Devices::NoneListed)
            return {a, b};
        if (current == Devices::SecondUnread)
            return {b};
        return {};
    }
    // Every setting ended and nothing is left with the proxy.
    bool settled(int timeoutMs = 8000) const
    {
        return SettingsPage::settled(timeoutMs)
               && LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }, timeoutMs);
    }
    // The success or failure the row expects from a report or box text: a failure names the
    // second device (and not the first) unless every device failed.
    void expectVerdict(const QString &text, bool red, const QString &success, const QString &failure) const
    {
        switch (current) {
        case Devices::OneLink:
        case Devices::TwoLinks:
            EXPECT_EQ(text, success);
            EXPECT_FALSE(red);
            break;
        case Devices::NoneListed:
            EXPECT_TRUE(text.startsWith(failure)) << text.toStdString();
            EXPECT_TRUE(red);
            break;
        case Devices::SecondUnread:
        case Devices::SecondRefuses:
        case Devices::SecondGone:
            EXPECT_TRUE(text.startsWith(failure)) << text.toStdString();
            EXPECT_TRUE(text.contains(label(b))) << text.toStdString();
            EXPECT_FALSE(text.contains(label(a))) << text.toStdString();
            EXPECT_TRUE(red);
            break;
        }
    }
    // Whether the row has the second device (or, with nothing listed, the first) written.
    bool secondWritable() const
    {
        return current == Devices::OneLink || current == Devices::TwoLinks || current == Devices::SecondRefuses;
    }
    bool firstWritable() const { return current != Devices::NoneListed; }

    Devices current = Devices::TwoLinks;
};

StateModel::InputSourceCombine combination(int sourceNo)
{
    StateModel::InputSourceCombine combine;
    combine.setICombineRegionCount(2);
    combine.setICombineTypeRow(1);
    combine.setICombineTypeColumn(2);
    QList<StateModel::InputSourceRegion> regions;
    for (int k = 0; k < 2; ++k) {
        StateModel::InputSourceRegion region;
        region.setEInputSourceType(EInputSourceType(1));
        region.setIInputSourceNo(sourceNo + k);
        region.setX(1920 * k);
        region.setSize(QSize(1920, 1080));
        regions << region;
    }
    combine.setListInputSourceRegion(regions);
    return combine;
}

void openInput(Tooldesk::TooldeskSetWidget *page)
{
    clickTool(page, QStringLiteral("Input"));
    ASSERT_NE(page->inputWidget(), nullptr);
}

} // namespace

// Input combination: each device writes its own combination; a device whose combination was
// never read has none and is not written; a device gone is no success.
TEST_F(MultiDeviceIo, InputCombination)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        data(a)->setInputSourceCombine(combination(1));
        data(b)->setInputSourceCombine(combination(2)); // the second device's own
        for (const DeviceBaseInfo &dev : unreadDevices()) {
            data(dev)->setInputSourceCombine(StateModel::InputSourceCombine());
            data(dev)->setInputResolution({});
        }
        openInput(page);
        beforeApply();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        emit page->inputWidget()->signal_set_input_combine();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !progressShown(); }, 3000)) << "the read-back ends";

        EXPECT_EQ(written(a), firstWritable());
        EXPECT_EQ(written(b), secondWritable());
        if (row.devices == Devices::OneLink || row.devices == Devices::TwoLinks) {
            EXPECT_TRUE(reports.isEmpty() || !lastIsRed(reports)) << lastReport(reports).toStdString();
            // Each device's combination is its own: the second keeps its own sources.
            const auto regions = data(b)->getInputSourceCombine().listInputSourceRegion();
            ASSERT_EQ(regions.size(), 2);
            EXPECT_EQ(regions.at(0).getIInputSourceNo(), 2);
        } else {
            expectVerdict(lastReport(reports), lastIsRed(reports), QString(), QStringLiteral("Set input combination fail!"));
        }
        world().images.clearFaults();
    }
}

// Input combination applied with the mosaic chosen, on the resolution page (WF900) and on
// the DVI page (ZW38): each device's combination stays its own (the resolution page also puts
// it in the device's preview scene), and each device is written once, with its own. A device
// whose inputs were never read gets no combination made from nothing: nothing is sent to it
// and the report names it.
TEST_F(MultiDeviceIo, InputCombinationApplied)
{
    constexpr quint32 CombineReg = 0x13060000;
    auto inputOf = [](int type, int number, int group, const QString &name) {
        StateModel::InputInfo info;
        info.setName(name);
        info.setInputSourceType(EInputSourceType(type));
        info.setInputSourceNo(number);
        info.setGroupNo(group);
        info.setTimingState(ESourceTimingState(1));
        StateModel::InputPropertyData input;
        input.setInputInfo(info);
        return input;
    };
    auto scene = [](const DeviceBaseInfo &dev) {
        return StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, dev,
                                                                               PRESET_EDIT_PVW);
    };
    struct Page
    {
        int model;
        const char *name;
        int unitType; // the input type the page's units name
    };
    for (const Page &kind : {Page{WF900, "resolution page", 6}, Page{ZW38, "DVI page", 0}}) {
        SCOPED_TRACE(kind.name);
        const bool dvi = kind.model == ZW38;
        for (const Condition &row : kConditions) {
            if (row.devices != Devices::OneLink && row.devices != Devices::TwoLinks
                && row.devices != Devices::SecondUnread)
                continue;
            SCOPED_TRACE(row.name);
            startIn(row.devices, kind.model);
            for (const DeviceBaseInfo &dev : {a, b}) {
                if (dvi)
                    data(dev)->setInputResolution({inputOf(0, 0, 0, QStringLiteral("DVI1")),
                                                   inputOf(0, 1, 1, QStringLiteral("DVI2")),
                                                   inputOf(0, 2, 2, QStringLiteral("DVI3")),
                                                   inputOf(0, 3, 3, QStringLiteral("DVI4")),
                                                   inputOf(14, 0, 4, QStringLiteral("DVI MOSAIC"))});
                else
                    data(dev)->setInputResolution({inputOf(6, 0, 0, QStringLiteral("HDMI1")),
                                                   inputOf(6, 1, 0, QStringLiteral("HDMI2")),
                                                   inputOf(14, 0, 0, QStringLiteral("DVI MOSAIC"))});
                // What each device holds beside the regions is its own: only the second uses the layout.
                StateModel::InputSourceCombine own = combination(dev == a ? 1 : 2);
                own.setIsUseCombineType(dev == b);
                own.setIsCombineRegion0Enable(dev == b);
                data(dev)->setInputSourceCombine(own);
                if (!scene(dev)) {
                    DeviceBaseInfo fresh = dev;
                    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(fresh, 1);
                }
                ASSERT_NE(scene(dev), nullptr);
            }
            for (const DeviceBaseInfo &dev : unreadDevices()) {
                data(dev)->setInputSourceCombine(StateModel::InputSourceCombine());
                data(dev)->setInputResolution({});
            }
            openInput(page);
            ComboBoxEx *signal = nullptr;
            if (dvi) {
                ASSERT_NE(page->inputWidget()->dviPage(), nullptr);
                signal = page->inputWidget()->dviPage()->comboBox_Signal;
            } else {
                ASSERT_NE(page->inputWidget()->inputResolutionPage(), nullptr);
                signal = page->inputWidget()->inputResolutionPage()->comboBox_Signal;
            }
            const int mosaic = signal->findText(QStringLiteral("DVI MOSAIC"));
            ASSERT_GE(mosaic, 0);
            signal->setFocus();
            QTest::keyClick(signal, Qt::Key_Home);
            for (int step = signal->count(); step > 0 && signal->currentIndex() < mosaic; --step)
                QTest::keyClick(signal, Qt::Key_Down);
            ASSERT_EQ(signal->currentIndex(), mosaic);
            if (dvi) {
                // The DVI page shows the first device's mosaic: the operator stacks its units.
                InputSetZW38 *dviPage = page->inputWidget()->dviPage();
                ASSERT_TRUE(dviPage->button_Splice2x1->isVisible());
                QTest::mouseClick(dviPage->button_Splice2x1, Qt::LeftButton);
                ASSERT_EQ(dviPage->canvasRows(), 2);
            }
            beforeApply();
            QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
            QTest::mouseClick(page->inputWidget()->applyButton(), Qt::LeftButton);
            // What the page stored, before the devices' read-back replaces it.
            for (const DeviceBaseInfo &dev : {a, b}) {
                SCOPED_TRACE(label(dev).toStdString());
                const StateModel::InputSourceCombine stored =
                    dvi ? data(dev)->getInputSourceCombine() : scene(dev)->getInputCombine();
                const auto regions = stored.listInputSourceRegion();
                if (unreadDevices().contains(dev)) {
                    EXPECT_TRUE(data(dev)->getInputSourceCombine().listInputSourceRegion().isEmpty())
                        << "nothing made from nothing";
                    EXPECT_TRUE(scene(dev)->getInputCombine().listInputSourceRegion().isEmpty());
                    continue;
                }
                EXPECT_EQ(stored.isUseCombineType(), dev == b) << "its own combination, kept as its own";
                EXPECT_EQ(regions.size(), 2);
                if (!regions.isEmpty()) {
                    EXPECT_EQ(int(regions.at(0).getEInputSourceType()), kind.unitType) << "the page's combination";
                }
            }
            ASSERT_TRUE(settled());
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return !progressShown(); }, 3000)) << "the read-back ends";

            for (const DeviceBaseInfo &dev : {a, b}) {
                SCOPED_TRACE(label(dev).toStdString());
                QList<QByteArray> sent;
                for (const auto &w : world().images.writesTo(CombineReg))
                    if (w.key.commPort == dev.getCommPortName() && w.key.destination == dev.getConnectID())
                        sent << w.data;
                // Each device's announced combination writes the group: both devices announce.
                EXPECT_EQ(sent.size(), unreadDevices().contains(dev) ? 0 : 2) << "one group write per announcement";
                for (const QByteArray &bytes : qAsConst(sent)) {
                    ASSERT_GE(bytes.size(), 5);
                    EXPECT_EQ(int(bytes.at(1)), dev == b ? 1 : 0) << "the device's own combination";
                    EXPECT_EQ(int(bytes.at(4)), dev == b ? 1 : 0);
                }
            }
            QStringList combinationReports;
            for (const auto &report : reports)
                if (report.at(0).toString().contains(QStringLiteral("combination")))
                    combinationReports << report.at(0).toString();
            if (row.devices == Devices::SecondUnread) {
                const QString unread = QStringLiteral("Set input combination fail! (%1)\nThe inputs of %1 were not "
                                                      "read: nothing was sent to them.")
                                           .arg(label(b));
                EXPECT_EQ(combinationReports, (QStringList{unread, unread})) << "told for each group write";
            } else {
                // (The inputs' read-back after the resolution write fails: the images hold no inputs.)
                EXPECT_TRUE(combinationReports.isEmpty()) << combinationReports.join('|').toStdString();
            }
        }
    }
}

// Output model: the link mode, then each device's own output and screens; a device whose
// outputs were not read gets no default output; a failure names who failed, and the others
// still get their outputs.
TEST_F(MultiDeviceIo, OutputModel)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // The second device's own output: 50 Hz.
        StateModel::OutputMosaicInfo own;
        data(b)->getOutputMosaicInfo(own);
        StateModel::OutputPropertyData r = own.getOutputResolution();
        r.setFramerate(5000);
        own.setOutputResolution(r);
        data(b)->setOutputMosaicInfo(own);
        // The outputs' read fails: the cache keeps the default record.
        SYSTEM_CONTROL::MainController::DeviceCommandMap read;
        for (const DeviceBaseInfo &dev : unreadDevices()) {
            data(dev)->setOutputMosaicInfo(StateModel::OutputMosaicInfo());
            world().images.setFault(LumeoTest::ImageKey{dev.getCommPortName(), -1, 0, 0},
                                    RegisterImageResponder::AnyRead, RegisterImageResponder::Fault::AckError);
            read.insert(dev, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_OUTPUT, 0});
        }
        if (!read.isEmpty()) {
            QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
            SYSTEM_CONTROL::MainController::getInstance()->read(read);
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }));
            ASSERT_FALSE(results.first().at(0).toBool());
        }
        ASSERT_TRUE(settled());
        // The reads keep failing while the dialog is open.
        clickTool(page, QStringLiteral("Output"));
        Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
        ASSERT_NE(dialog, nullptr);
        OutputResolutionFrame *resolution = dialog->resolutionPage();
        ASSERT_NE(resolution, nullptr);
        ASSERT_TRUE(settled());
        beforeApply();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        QTest::mouseClick(resolution->radioButton_double_modle, Qt::LeftButton);
        {
            // Asked for the link mode and for the output; Yes to both.
            ModalAnswer answer({ModalAction::click(QStringLiteral("Yes")), ModalAction::click(QStringLiteral("Yes"))},
                               1500);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        }
        ASSERT_TRUE(settled(10000));

        EXPECT_EQ(written(a, OutputLink), firstWritable());
        EXPECT_EQ(written(b, OutputLink), secondWritable());
        EXPECT_TRUE(written(a) == firstWritable());
        for (const DeviceBaseInfo &dev : unreadDevices()) {
            EXPECT_FALSE(written(dev)) << "no default output for a device whose outputs were not read";
            StateModel::GlobalInfo g;
            if (data(dev)) {
                data(dev)->getGlobalInfo(g);
                EXPECT_EQ(int(g.getEmOutputModel()), 0) << "its link mode cache stays";
            }
        }
        if (secondWritable() && row.devices != Devices::SecondRefuses) {
            StateModel::OutputMosaicInfo kept;
            data(b)->getOutputMosaicInfoPGM(kept);
            EXPECT_EQ(kept.getOutputResolution().getFramerate(), 6000) << "the operator's rate";
        }
        if (row.devices == Devices::SecondRefuses) {
            bool outputs = false;
            for (const auto &w : world().images.writes())
                outputs = outputs || (w.key.commPort == a.getCommPortName() && w.address != OutputLink);
            EXPECT_TRUE(outputs) << "the first device still gets its outputs and screens";
        }
        const QString text = lastReport(reports);
        if (row.devices == Devices::OneLink || row.devices == Devices::TwoLinks) {
            EXPECT_FALSE(lastIsRed(reports)) << text.toStdString();
        } else {
            EXPECT_TRUE(lastIsRed(reports)) << text.toStdString();
            if (row.devices != Devices::NoneListed) {
                EXPECT_TRUE(text.contains(label(b))) << text.toStdString();
                EXPECT_FALSE(text.contains(label(a))) << text.toStdString();
            }
        }
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
    }
}

namespace {

class EdidTable : public MultiDeviceIo
{
protected:
    // The operator's pick on the resolution page is HDMI2, which the page keeps as the shown
    // (first) device's current input; the second device's current input is HDMI1.
    InputResolutionFrame *openOnHdmi2()
    {
        for (const DeviceBaseInfo &dev : {a, b})
            if (data(dev) && !unreadDevices().contains(dev))
                data(dev)->setCurrenSourcePropety(hdmiInput(dev == a ? 2 : 1));
        for (const DeviceBaseInfo &dev : unreadDevices()) {
            data(dev)->setInputResolution({});
            data(dev)->setCurrenSourcePropety(StateModel::InputPropertyData());
        }
        openInput(page);
        return page->inputWidget()->inputResolutionPage();
    }
    // The input each device's current record names.
    int currentInput(const DeviceBaseInfo &dev) const
    {
        return data(dev) ? data(dev)->getCurrenSourcePropety().getInputInfo().getInputSourceNo() : -1;
    }
};

} // namespace

// EDID import: the file goes to the input the operator picked on every device listing it;
// a device whose inputs were not read gets nothing, and the box names it.
TEST_F(EdidTable, EdidImport)
{
    QTemporaryDir dir;
    const QByteArray edid = sampleEdid();
    {
        QFile file(dir.filePath("EDID_HDMI.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Tooldesk::EdidTextFile::toText(edid));
    }
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        InputResolutionFrame *frame = openOnHdmi2();
        ASSERT_NE(frame, nullptr);
        // The operator's choice of file is kept in the shown device's record.
        if (data(a)) {
            StateModel::InputPropertyData source = data(a)->getCurrenSourcePropety();
            StateModel::EDIDData record = source.getEDIDData();
            record.setImportPath(dir.path());
            record.setFilename(QStringLiteral("EDID_HDMI.dat"));
            source.setEDIDData(record);
            data(a)->setCurrenSourcePropety(source);
        }
        frame->lineEdit_EdidFilePath->setText(QStringLiteral("EDID_HDMI.dat"));
        beforeApply();
        ModalAnswer box(ModalAction::click(QStringLiteral("OK")), 8000);
        if (frame->pushButton_edidImport->isEnabled())
            QTest::mouseClick(frame->pushButton_edidImport, Qt::LeftButton);
        else
            emit frame->signal_edidImportBtnClicked();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return box.answeredCount() > 0; }, 5000));
        const QString text = box.texts(0).join(QLatin1Char('\n'));

        EXPECT_EQ(written(a), firstWritable());
        EXPECT_EQ(written(b), secondWritable());
        if (secondWritable()) {
            EXPECT_EQ(currentInput(b), 2) << "the second device's import goes to the operator's input";
            EXPECT_EQ(data(b)->getCurrenSourcePropety().getEDIDData().getEDIDData(), edid);
        }
        for (const DeviceBaseInfo &dev : unreadDevices())
            EXPECT_TRUE(data(dev)->getCurrenSourcePropety().getEDIDData().getEDIDData().isEmpty())
                << "no EDID stored for a device not written";
        // Each device that took the file is marked as holding it, whoever else failed.
        if (firstWritable()) {
            EXPECT_TRUE(data(a)->getCurrenSourcePropety().getEDIDData().getEdidAviable());
        }
        if (data(b)) {
            EXPECT_EQ(data(b)->getCurrenSourcePropety().getEDIDData().getEdidAviable(),
                      row.devices == Devices::OneLink || row.devices == Devices::TwoLinks);
        }
        if (row.devices == Devices::OneLink || row.devices == Devices::TwoLinks) {
            EXPECT_TRUE(text.contains(QStringLiteral("Import edid file success"))) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("input edid file import failed"))) << text.toStdString();
            if (row.devices != Devices::NoneListed) {
                EXPECT_TRUE(text.contains(label(b))) << text.toStdString();
                EXPECT_FALSE(text.contains(label(a))) << text.toStdString();
            }
        }
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
    }
}

// EDID reset: every device resets the input the operator picked, never its own current one.
TEST_F(EdidTable, EdidReset)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        InputResolutionFrame *frame = openOnHdmi2();
        ASSERT_NE(frame, nullptr);
        beforeApply();
        ModalAnswer box(ModalAction::click(QStringLiteral("OK")), 8000);
        // What the reset button sends once it has stored the pick (the fixture's capability
        // lists no input for the page's own list).
        emit frame->signal_edidResetBtnClicked();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return box.answeredCount() > 0; }, 5000));
        const QString text = box.texts(0).join(QLatin1Char('\n'));

        EXPECT_EQ(written(a), firstWritable());
        EXPECT_EQ(written(b), secondWritable());
        if (secondWritable()) {
            EXPECT_EQ(currentInput(b), 2) << "the second device resets the operator's input";
        }
        if (row.devices == Devices::OneLink || row.devices == Devices::TwoLinks) {
            EXPECT_TRUE(text.contains(QStringLiteral("Reset edid file success"))) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("input edid file reset failed"))) << text.toStdString();
            if (row.devices != Devices::NoneListed) {
                EXPECT_TRUE(text.contains(label(b))) << text.toStdString();
                EXPECT_FALSE(text.contains(label(a))) << text.toStdString();
            }
        }
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
    }
}

// EDID export: the file is the shown device's EDID, so only that device is asked for it;
// whatever the second device holds or does, nothing reaches it.
TEST_F(EdidTable, EdidExport)
{
    QTemporaryDir out;
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(out.path());
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        InputResolutionFrame *frame = openOnHdmi2();
        ASSERT_NE(frame, nullptr);
        beforeApply();
        ModalAnswer box(ModalAction::click(QStringLiteral("OK")), 8000);
        emit frame->signal_edidExportBtnClicked();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return box.answeredCount() > 0; }, 5000));
        const QString text = box.texts(0).join(QLatin1Char('\n'));

        EXPECT_EQ(written(a), firstWritable()) << text.toStdString();
        if (row.devices != Devices::OneLink)
            EXPECT_FALSE(written(b)) << "the export is the first device's";
        else
            for (const auto &w : world().images.writes())
                EXPECT_EQ(int(w.key.destination), int(a.getConnectID())) << "the export is the first device's";
        if (row.devices == Devices::NoneListed) {
            EXPECT_TRUE(text.contains(QStringLiteral("input edid file export failed"))) << text.toStdString();
            EXPECT_TRUE(text.contains(label(a))) << text.toStdString();
        }
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
    }
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(QString());
}
