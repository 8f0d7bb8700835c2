// What the operator does on the settings, system and OSD pages and what the devices are
// sent.
#include "settingspagefixture.h"

#include "../lumeowidgets/widgettestsupport.h"

#include <outputpages/outputmapping.h>
#include <systempages/workmodesetting.h>

// Both answers to the same question are tried, No first, because No must leave the caches and the
// canvas as they were. The value 131074 is 2 x 65536 + 2, so it carries the two counts of a 2 x 2
// layout in its two halves.
TEST_F(SettingsPage, PickingTwoByTwoAsksOnceAndOnYesCachesBothMosaicsAndTellsTheCanvas)
{
    startWithTwo();
    ASSERT_EQ(page->layoutButtons().size(), 2);
    {
        // The answer is set up before the slot runs, because the question is modal: the slot
        // returns only after the box was closed, and allAnswered can then be checked straight
        // away. Made after the call, it would come too late for the box.
        ModalAnswer answer(ModalAction::click(QStringLiteral("No")));
        page->slot_OnBtnLayoutSelChanged(131074);
        ASSERT_TRUE(answer.allAnswered());
        StateModel::OutputMosaicInfo m;
        data(a)->getOutputMosaicInfo(m);
        EXPECT_EQ(m.getRow(), 1) << "No changes nothing";
        // This count must stay zero here: the block after Yes expects exactly one message of this
        // kind and does not clear the stage between the two parts, so a message sent on No would
        // also break the later check.
        EXPECT_TRUE(stage->ofKind(5).isEmpty());
    }
    ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
    page->slot_OnBtnLayoutSelChanged(131074);
    ASSERT_TRUE(answer.allAnswered());
    EXPECT_EQ(answer.answeredCount(), 1) << "one question for both devices";
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("will clear currnt preset data, yes or no?")));
    // The layout was picked once on the page, so both devices are looked up here, and for each the
    // preview and the program record. A change that reached only the first device or only one of
    // its two records fails in one of the four rounds.
    for (const DeviceBaseInfo &dev : {a, b}) {
        for (bool pgm : {false, true}) {
            StateModel::OutputMosaicInfo m;
            // The conditional operator only chooses which getter fills m: the program record when
            // pgm is true, the preview record otherwise. Its result is not used.
            pgm ? data(dev)->getOutputMosaicInfoPGM(m) : data(dev)->getOutputMosaicInfo(m);
            EXPECT_EQ(m.getRow(), 2);
            EXPECT_EQ(m.getColumn(), 2);
            QList<StateModel::OutputInfo> outputs;
            m.getOutputInfoList(outputs);
            ASSERT_EQ(outputs.size(), 4);
            // The outputs of a 2 x 2 wall are listed row by row. With outputs of 1920 x 1080,
            // index 3 is the second column of the second row, so it begins at (1920, 1080), one
            // full output to the right and one down.
            EXPECT_EQ(outputs[3].getLocation(), QPoint(1920, 1080));
            EXPECT_EQ(outputs[3].getSize(), QSize(1920, 1080));
        }
    }
    ASSERT_EQ(stage->ofKind(5).size(), 1);
    EXPECT_EQ(stage->ofKind(5)[0].subType, 0);
    // The canvas receives the same packed number the slot was called with, not the rows and
    // columns taken apart, so both sides must agree on the packing.
    EXPECT_EQ(stage->ofKind(5)[0].toStage.layoutValue, 131074);
    EXPECT_EQ(world().fake.sentCount(), 0) << "the canvas writes the layout, not the page";
}

// Two settings of the same page are checked in turn: the speed through a real click on a radio
// button, the effect through the signal of its box. Each must arrive once on each of the two links
// and also stand in the cached global record.
TEST_F(SettingsPage, ATwoSecondTransitionAndAnEffectAreWrittenOnceToEveryDevice)
{
    startWithTwo();
    ASSERT_EQ(page->speedRadios().size(), 6);
    page->speedRadios().at(5)->click(); // "2.0s"
    // The click returns before the answers are in, so the test waits for the two writes, one for
    // each link, before it looks at the ports and the bytes.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().images.writesTo(SplicingTime).size() == 2; }));
    EXPECT_EQ(portsWritten(SplicingTime), (QStringList{"COMA", "COMB"}));
    // The time goes out in hundredths of a second as two bytes, low byte first: 2.0 s is 200,
    // which is 0xC8, hence c8 and then 00.
    EXPECT_EQ(world().images.writesTo(SplicingTime).at(0).data.toHex(), "c800") << "200 hundredths";
    // The second device's record is read, not the first one's, so a change cached only for the
    // first selected device is caught. The time is a floating-point value and is compared with a
    // tolerance.
    EXPECT_NEAR(global(b).getChannelSwitchTime(), 2.0, 1e-6);

    ASSERT_EQ(page->effectButtons().size(), 3);
    QStringList tips;
    for (QWidget *button : page->effectButtons())
        tips << button->toolTip();
    EXPECT_EQ(tips, (QStringList{"CutIn", "FadeInFadeOut", "ZoomIn"})) << "the capability's \"0|1|12\"";
    // The box reports the effect's own number, not its position: 12 is the third entry of the
    // list, so a slot that took the value for an index would write something else.
    emit page->effectBox()->signal_itemClickedID(12);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().images.writesTo(Effect).size() >= 2; }));
    // Waiting for at least two writes would also pass with three. The count therefore has to stay
    // at exactly two for another 50 ms, which catches a second write for the same device that
    // comes a little later.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return world().images.writesTo(Effect).size() == 2; }, 50))
        << "one (10, 2) per device; written " << world().images.writesTo(Effect).size();
    // The effect number travels as a single byte, 12 being 0x0c.
    EXPECT_EQ(world().images.writesTo(Effect).at(0).data.toHex(), "0c");
    EXPECT_EQ(global(a).getChannelEffect(), 12);
}

// Two ways to fail go through the same steps: the device answers with an error, or its answer is
// held back. Both must end in the same red text with both devices named, and the inputs must be
// read again so that the caches show what the devices really hold.
TEST_F(SettingsPage, AnInputResolutionTheDeviceRefusesOrIgnoresIsReadBackAndReportedInRed)
{
    const struct
    {
        RegisterImageResponder::Fault fault;
        const char *what;
    } rows[] = {{RegisterImageResponder::Fault::AckError, "refused"}, {RegisterImageResponder::Fault::Held, "silent"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The fixture is torn down and built again by hand for each row, so faults, records and
        // caches of one row cannot reach the next. The members page, stage, a and b belong to the
        // new fixture afterwards, so nothing taken from them may be kept across this point.
        TearDown();
        SetUp();
        // The row whose answers are held back ends only when the wait runs out, so the wait is
        // shortened here. It is set after SetUp and before the page starts, so that it holds for
        // the whole row.
        Tooldesk::TooldeskWaits::resultTimeoutMs = silentWaitMs;
        startWithTwo();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        // Every write of the inputs fails; reads still answer.
        world().fake.clearSent();
        // Starting the page sends traffic of its own. The records are emptied here so that the
        // later checks for reads and writes see only what the apply caused.
        world().images.clearRecords();
        // The slot is what opens the input dialog, and inputWidget must exist before its signal
        // can be emitted below.
        page->slot_OnBtnInputResolutionClick(false);
        ASSERT_NE(page->inputWidget(), nullptr);
        // The faults are set on single addresses. InputCount is not among them by name, and the
        // test waits below for a read of it, so the read-back has to get through while the writes
        // fail.
        for (quint32 address : {0x13014200u, 0x13010001u, 0x13019001u, 0x13300000u})
            world().images.setFault(address, row.fault);
        // Emitting the dialog's own signal takes the place of pressing its button; the page's slot
        // behind it runs within the emit, so the progress can be checked on the next line.
        emit page->inputWidget()->signal_ValueChanged();
        EXPECT_TRUE(progressShown());
        // A failed write must not end the work: the read of InputCount has to follow in both rows.
        // In the silent row it starts only after the write's wait has run out, which is why the
        // limit is generous.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !world().images.readsOf(InputCount).isEmpty(); }, 8000))
            << "the inputs are read back after the write";
        ASSERT_TRUE(settled(8000));
        EXPECT_FALSE(progressShown());
        EXPECT_FALSE(world().images.writes().isEmpty());
        // The text names a device by its port and its connect id plus one: a has connect id 1 on
        // COMA and becomes COMA-2, b has connect id 2 on COMB and becomes COMB-3.
        EXPECT_TRUE(redTexts(reports).contains(QStringLiteral("Set input resolution fail! (COMA-2, COMB-3)")))
            << redTexts(reports).join('|').toStdString();
        // Each wait for a result is an object that is counted while it lives. A count above zero
        // after everything has settled would mean a wait that can still react to a later,
        // unrelated result.
        EXPECT_EQ(Tooldesk::ResultWaiter::liveCount(), 0) << "no completion left connected";
        world().images.clearFaults();
    }
}

// The quality change reports through the centre's status message, with number 9 in green for
// success and number 22 in red for a refusal. HDCP, HDR and audio are checked through the cached
// input lists, because HDCP spreads to the whole list while the other two touch one entry.
TEST_F(SettingsPage, InputQualityIsConfirmedByItsOwnResultAndHdcpGoesToEveryInput)
{
    startWithTwo();
    StateModel::ImageQualityAdjustment change;
    change.setInputSourceType(EInputSourceType(1));
    // The change carries the key of its input, type 1 and number 1, besides the new brightness.
    // That key decides which entry of each device's colour list takes the value.
    change.setInputSourceNo(1);
    change.setBright(70);
    page->slot_ImageQualityParamChanged(change, false);
    ASSERT_TRUE(settled());
    for (const DeviceBaseInfo &dev : {a, b}) {
        StateModel::ImageQualityAdjustment stored;
        data(dev)->getInputColorList().at(0).getImageQuality(stored);
        EXPECT_EQ(stored.getBright(), 70);
    }
    // Two devices were written, yet one status message is expected: the outcome is told once for
    // the whole action.
    ASSERT_EQ(status().size(), 1);
    EXPECT_EQ(status()[0].messageIndex, 9);
    EXPECT_EQ(status()[0].colour, QColor(34, 134, 13));

    // A refused write: message 22 in red.
    stage->received.clear();
    // Two sends are refused because the change goes out once for each of the two devices. With one
    // refusal only, one device would succeed and the case would be a different one.
    world().fake.refuseNextSends(2);
    page->slot_ImageQualityParamChanged(change, false);
    ASSERT_TRUE(settled());
    ASSERT_EQ(status().size(), 1);
    EXPECT_EQ(status()[0].messageIndex, 22);
    EXPECT_EQ(status()[0].colour, QColor(255, 0, 0));

    StateModel::InputInfo hdcp = hdmiInput(1).getInputInfo();
    hdcp.setHDCPSwitch(true);
    world().fake.clearSent();
    // The record handed in is that of HDMI 1 alone. The loop below then looks at the whole input
    // list of both devices, since the switch is taken over by inputs that were not in the call.
    page->slot_OnInputHDCPChange(hdcp);
    for (const DeviceBaseInfo &dev : {a, b}) {
        QList<StateModel::InputPropertyData> inputs;
        data(dev)->getInputResolution(inputs);
        for (const auto &input : inputs)
            EXPECT_TRUE(input.getInputInfo().getHDCPSwitch()) << "every effective input";
    }
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().fake.sentCount() >= 2; }));

    // HDR and audio go to the matching input of every device, the second one too.
    StateModel::InputInfo hdr = hdmiInput(2).getInputInfo();
    hdr.setDynamicRange(INPUT_DYNAMICRANGE(2));
    hdr.setMAXCLLValue(400);
    // The change for HDMI 2 carries two fields, the range and the light level. Both are checked
    // together with the audio below, so a slot that copies only one of them into the cached input
    // fails.
    page->slot_OnInputHDRChange(hdr);
    StateModel::InputInfo audio = hdmiInput(2).getInputInfo();
    audio.setInputAudio(INPUT_AUDIO_SET(1));
    page->slot_OnInputAudioChange(audio);
    for (const DeviceBaseInfo &dev : {a, b}) {
        QList<StateModel::InputPropertyData> inputs;
        data(dev)->getInputResolution(inputs);
        // The list must hold exactly two inputs, because the lines below use index 1 for HDMI 2,
        // the one changed, and index 0 for HDMI 1, the one left alone. If the size differs the
        // test stops here instead of reading past the end.
        ASSERT_EQ(inputs.size(), 2);
        EXPECT_EQ(int(inputs.at(1).getInputInfo().getDynamicRange()), 2) << dev.getCommPortName().toStdString();
        EXPECT_EQ(inputs.at(1).getInputInfo().getMAXCLLValue(), 400) << dev.getCommPortName().toStdString();
        EXPECT_EQ(int(inputs.at(1).getInputInfo().getInputAudio()), 1) << dev.getCommPortName().toStdString();
        // HDMI 1 is compared with a freshly made hdmiInput(1), that is with the value it started
        // from. Without this check a slot that set the whole list would pass.
        EXPECT_EQ(int(inputs.at(0).getInputInfo().getDynamicRange()), int(hdmiInput(1).getInputInfo().getDynamicRange()))
            << "only the matching input";
        EXPECT_EQ(int(inputs.at(0).getInputInfo().getInputAudio()), int(hdmiInput(1).getInputInfo().getInputAudio()));
    }
}

// The path of the file is part of the current input's record, so the test steers the import by
// changing that record. The unreadable file comes first, while the count of sent packages is still
// zero.
TEST_F(SettingsPage, AnEdidFileIsImportedIntoEverySelectedDeviceAndAnUnreadableOneSendsNothing)
{
    startWithTwo();
    // The input the page shows, one each device lists.
    for (const DeviceBaseInfo &dev : {a, b})
        data(dev)->setCurrenSourcePropety(hdmiInput(1));
    QTemporaryDir dir;
    const QByteArray edid = sampleEdid();
    {
        // The file object lives in a block of its own. Its destructor closes the file at the end
        // of the block, so the text is completely on disk before the import reads it.
        QFile file(dir.filePath("EDID_HDMI.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Tooldesk::EdidTextFile::toText(edid));
    }
    // Reads the current input of the first device, replaces the folder and name in its EDID record
    // and puts the whole record back. Only the first device gets the path, yet the import is
    // expected to reach both.
    auto pointAt = [&](const QString &name) {
        StateModel::InputPropertyData source = data(a)->getCurrenSourcePropety();
        StateModel::EDIDData record = source.getEDIDData();
        record.setImportPath(dir.path());
        record.setFilename(name);
        source.setEDIDData(record);
        data(a)->setCurrenSourcePropety(source);
    };

    pointAt(QStringLiteral("missing.dat"));
    {
        // The failed read is told in a box with OK, and the slot is inside that box until the
        // click. The checks after it therefore see the final state of the refused import.
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
        page->slot_edidImportBtnClicked();
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("input edid file import failed")));
        EXPECT_EQ(world().fake.sentCount(), 0) << "nothing is sent for a file that cannot be read";
    }

    pointAt(QStringLiteral("EDID_HDMI.dat"));
    QSignalSpy available(page, &Tooldesk::TooldeskSetWidget::signal_edidFileAviable);
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 15000);
    page->slot_edidImportBtnClicked();
    // This is checked before any waiting: the bytes that were read stand in the current input of
    // both devices as soon as the slot returns, ahead of the devices' answers.
    for (const DeviceBaseInfo &dev : {a, b})
        EXPECT_EQ(data(dev)->getCurrenSourcePropety().getEDIDData().getEDIDData(), edid);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().fake.sentCount() > 0; }));
    QStringList ports;
    // One import may need several packages for one device, so a port is noted only the first time
    // it is met. The list is sorted afterwards because the order in which the two links are served
    // is not part of the rule.
    for (const auto &sent : world().fake.sentPackages())
        if (!ports.contains(sent.deviceKey))
            ports << sent.deviceKey;
    ports.sort();
    EXPECT_EQ(ports, (QStringList{"COMA", "COMB"})) << "(14, 3) goes to both devices";
    ASSERT_TRUE(settled(8000));
    EXPECT_FALSE(progressShown());
}

// No is tried first and must leave both the cached output model and the wire untouched. After Yes
// the link mode has to be the first thing written, and the outputs and screens follow in a chain
// that waits for answers.
TEST_F(SettingsPage, AnOutputModelChangeAsksFirstAndOnYesChainsLinkOutputAndScreenForEveryDevice)
{
    startWithTwo();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("No")));
        page->slot_outputModelApply(1);
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_EQ(int(global(a).getEmOutputModel()), 0) << "No leaves the caches unchanged";
        // The count of sent packages is not cleared before the Yes part, so this zero also
        // guarantees that what is seen later was caused by Yes.
        EXPECT_EQ(world().fake.sentCount(), 0);
    }
    ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
    page->slot_outputModelApply(1);
    ASSERT_TRUE(answer.allAnswered());
    // The link mode is the first step of the chain. Waiting for both writes here, and for the end
    // of the chain further down, separates a missing first step from a chain that stops half way.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(OutputLink).size() == 2; }));
    EXPECT_EQ(portsWritten(OutputLink), (QStringList{"COMA", "COMB"}));
    EXPECT_EQ(world().images.writesTo(OutputLink).at(0).data.toHex(), "01");
    ASSERT_TRUE(settled(10000));
    // After the link mode both devices got their output and then their screens.
    QSet<QString> outputPorts;
    // The link writes are left out on purpose: what remains are the writes of the later steps, and
    // their ports must again be both. A chain that went on with only one device after the link
    // mode fails here.
    for (const auto &w : world().images.writes())
        if (w.address != OutputLink)
            outputPorts.insert(w.key.commPort);
    EXPECT_EQ(outputPorts, (QSet<QString>{"COMA", "COMB"}));
    EXPECT_FALSE(progressShown());
}

// The new record is made from the first device's own mosaic with only the frame rate changed, so
// the difference between the cache and the request is that one value. Rates are kept in hundredths
// of a hertz: 6000 is 60 Hz and 5000 is 50 Hz.
TEST_F(SettingsPage, ANewOutputResolutionAsksFirstThenWritesOutputsAndScreensOfEveryDevice)
{
    startWithTwo();
    StateModel::OutputMosaicInfo next;
    data(a)->getOutputMosaicInfo(next);
    StateModel::OutputPropertyData r = next.getOutputResolution();
    r.setFramerate(5000);
    next.setOutputResolution(r);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("No")));
        page->slot_CompleteOutputSet(next);
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Output changed will clear currnt preset data, yes or no?")));
        StateModel::OutputMosaicInfo kept;
        // The second device's cache is looked at although the request was built from the first
        // one's, because a cache changed before the question was answered could belong to any
        // selected device.
        data(b)->getOutputMosaicInfo(kept);
        EXPECT_EQ(kept.getOutputResolution().getFramerate(), 6000) << "No leaves every cache";
        EXPECT_EQ(world().fake.sentCount(), 0);
    }
    ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
    // The same request is used again after the No above. That works only if No left the cached
    // rate at 6000, since the difference to the cache is what makes this a change.
    page->slot_CompleteOutputSet(next);
    ASSERT_TRUE(answer.allAnswered());
    // The kind has to be back at 0 as soon as the slot returns, while the writes may still be
    // running; a kind left over from this call would otherwise meet the next one.
    EXPECT_EQ(page->outputChangeKind(), 0);
    ASSERT_TRUE(settled(10000));
    for (const DeviceBaseInfo &dev : {a, b}) {
        StateModel::OutputMosaicInfo stored;
        // The program record is read here, not the preview one, so the new rate is shown to have
        // reached the record that stands for what is on screen.
        data(dev)->getOutputMosaicInfoPGM(stored);
        EXPECT_EQ(stored.getOutputResolution().getFramerate(), 5000);
    }
    QSet<QString> ports;
    for (const auto &sent : world().fake.sentPackages())
        ports.insert(sent.deviceKey);
    EXPECT_EQ(ports, (QSet<QString>{"COMA", "COMB"}));
    EXPECT_FALSE(progressShown());
    ASSERT_FALSE(stage->ofKind(5).isEmpty());
    EXPECT_EQ(stage->ofKind(5).last().subType, 1);
    // The message carries 0 as its resolution value. The canvas is therefore told that the output
    // changed by the sub-type alone and gets no packed size with it.
    EXPECT_EQ(stage->ofKind(5).last().toStage.outputResolutionValue, 0);
}

// A device that sets its output rate per preset: the video output mode turns the edited
// scene's 3D off; without an edited scene nothing is changed, asked or written.
TEST_F(SettingsPage, TheVideoOutputModeOfAPerPresetRateDeviceSwitchesTheEditedScenesThreeDOff)
{
    // The flag is set between the two calls so that the new fixture, and the devices made in it,
    // already know the preset rate. Set after SetUp it would meet a fixture that was built without
    // it.
    TearDown();
    presetOutputRate = true;
    SetUp();
    startWithTwo();
    StateModel::OutputMosaicInfo next;
    data(a)->getOutputMosaicInfo(next);
    next.setMode(OutputMode(1));
    {
        // This answer is ready to click Yes, yet it must stay unused: without an edited scene no
        // question may appear. An unexpected question would be answered and counted instead of
        // blocking the test.
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        page->slot_CompleteOutputSet(next);
        EXPECT_EQ(answer.answeredCount(), 0) << "nothing asked without the edited scene";
        EXPECT_FALSE(global(a).getIsVideoOutputMode());
        EXPECT_EQ(world().fake.sentCount(), 0);
    }

    // From here on the first device has a scene that can be edited. That is the only difference to
    // the block above, so the same call with the same record must now ask and write.
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(a, 1);
    StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        CommonType::DEVICEMODEL_NORMAL, a, PRESET_EDIT_PVW);
    ASSERT_NE(scene, nullptr);
    StateModel::t3DInfo on;
    on.set3DSwitch(true);
    // 3D is switched on directly in the scene's data. The check after the call is meaningful only
    // because it was on before.
    scene->set3DInfo(on);
    ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
    page->slot_CompleteOutputSet(next);
    ASSERT_TRUE(answer.allAnswered());
    ASSERT_TRUE(settled(10000));
    // The scene pointer taken before the call is read again here, so the slot has to change that
    // scene in place rather than put another one beside it.
    EXPECT_FALSE(scene->get3DInfo().get3DSwitch());
    EXPECT_TRUE(global(a).getIsVideoOutputMode());
    EXPECT_FALSE(page->toolButton(QStringLiteral("3D"))->isEnabled());
}

// The refused switch comes first and the accepted one second on the same page, which also shows
// that a refusal leaves the page in its old mode: otherwise the second request would count as no
// change and write nothing.
TEST_F(SettingsPage, AWorkModeSwitchIsReportedOnlyAfterTheDeviceConfirmedIt)
{
    startWithTwo(false, W2370);
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    // Only the register of the work mode gets the fault. Other traffic of the page still succeeds,
    // so the failure text can come from this write alone.
    world().images.setFault(WorkModeReg, RegisterImageResponder::Fault::AckError);
    page->slot_CompleteWorkModeSet(DEVICE_WORK_MODE_TAKE);
    ASSERT_TRUE(settled());
    EXPECT_EQ(portsWritten(WorkModeReg), (QStringList{"COMA", "COMB"}));
    EXPECT_TRUE(status().isEmpty()) << "no success for a refused switch";
    EXPECT_TRUE(redTexts(reports).contains(QStringLiteral("Swtich work mode fail! (COMA-2, COMB-3)")));
    EXPECT_FALSE(progressShown());

    world().images.clearFaults();
    // Faults, records and received messages are all cleared, because the checks below count from
    // zero: the first write at the register and the first message to the canvas must be those of
    // the second attempt.
    world().images.clearRecords();
    stage->received.clear();
    page->slot_OnBtnModelExchangeClick(false); // the page's mode is still splicing
    page->slot_CompleteWorkModeSet(0);
    // Mode 0 is the mode the page is in. If the refused switch above had been taken over, this
    // request would be a real change and a write would show up here.
    EXPECT_TRUE(world().images.writesTo(WorkModeReg).isEmpty()) << "the mode the page is in writes nothing";
    page->slot_CompleteWorkModeSet(DEVICE_WORK_MODE_TAKE);
    ASSERT_NE(page->switchProcessing(), nullptr);
    // The switch has a progress window of its own, apart from the general progress. It must be
    // visible right after the slot returns and gone once the answers are in.
    EXPECT_TRUE(page->switchProcessing()->isVisible()) << "the switch's own progress, while the device switches";
    ASSERT_TRUE(settled());
    EXPECT_FALSE(page->switchProcessing()->isVisible());
    EXPECT_EQ(world().images.writesTo(WorkModeReg).at(0).data.toHex(), "01");
    ASSERT_EQ(status().size(), 1);
    EXPECT_EQ(status()[0].messageIndex, 14);
    EXPECT_EQ(status()[0].colour, QColor(34, 134, 13));
    ASSERT_FALSE(stage->ofKind(5).isEmpty());
    // An operator's switch is told to the canvas with sub-type 7 and the new mode. The switch
    // forced on a group, tested further down, uses sub-type 8.
    EXPECT_EQ(stage->ofKind(5)[0].subType, 7);
    EXPECT_EQ(stage->ofKind(5)[0].toStage.workMode, 1);
}

// Each choice that differs from the device's mode is written, back and forth; the page
// takes a confirmed switch as its mode at once.
TEST_F(SettingsPage, TheWorkModeSwitchesBothWaysEveryTime)
{
    startWithTwo(false, W2370);
    // The steps walk 0 to 1, 1 to 0, 0 to 1, then ask for 1 again, then go back to 0. Only the
    // fourth step repeats the current mode, so it is the only one with an empty text and the only
    // one that may write nothing.
    const struct
    {
        int mode;
        const char *written; // nothing when empty
    } steps[] = {{1, "01"}, {0, "00"}, {1, "01"}, {1, ""}, {0, "00"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.mode);
        world().images.clearRecords();
        page->slot_CompleteWorkModeSet(step.mode);
        ASSERT_TRUE(settled());
        // The first character decides: an empty text is a lone terminator, so the expression is
        // false and the step expects silence at the register.
        if (*step.written) {
            ASSERT_EQ(portsWritten(WorkModeReg), (QStringList{"COMA", "COMB"}));
            EXPECT_EQ(world().images.writesTo(WorkModeReg).at(0).data.toHex(), step.written);
        } else {
            EXPECT_TRUE(world().images.writesTo(WorkModeReg).isEmpty()) << "the mode the device is in";
        }
        // Both the page's own mode and the first device's cached mode are compared after each
        // step. The next step is judged against these values, so one of them lagging behind would
        // turn a real change into a silent one.
        EXPECT_EQ(page->workMode(), step.mode);
        EXPECT_EQ(int(global(a).getWorkMode()), step.mode);
    }
}

// A one-control-over group selected in the tree is put in take mode: the cache of every
// member, the centre, and the members that were not yet in take mode.
TEST_F(SettingsPage, AOneControlOverGroupIsPutInTakeMode)
{
    startWithTwo(false, W2370);
    // The whole test depends on the selection being of type 2. If the fixture's devices stopped
    // forming such a group, the mode would not be forced and the checks below would fail for the
    // wrong reason.
    ASSERT_EQ(StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType(), 2);
    // The two members start in different modes, a in 0 and b in 1. Only a has something to change,
    // which is what lets the test tell a write for the changed member from a write for the whole
    // group.
    for (const auto &[dev, mode] : {qMakePair(a, 0), qMakePair(b, 1)}) {
        StateModel::GlobalInfo g = global(dev);
        g.setWorkMode(DeviceWorksModeType(mode));
        data(dev)->setGlobalInfo(g);
    }
    world().images.clearRecords();
    stage->received.clear();
    // Nobody chose a mode here: the slot for a new selection in the tree is enough to force mode
    // 1. The page and both caches are checked directly after it, the write to the device only
    // after waiting.
    strip->slot_OnNaviagetionDevSelChanged();
    EXPECT_EQ(page->workMode(), 1);
    EXPECT_EQ(int(global(a).getWorkMode()), 1);
    EXPECT_EQ(int(global(b).getWorkMode()), 1);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !portsWritten(WorkModeReg).isEmpty(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(portsWritten(WorkModeReg), QStringList{"COMA"}) << "only the member not yet in take mode";
    EXPECT_EQ(world().images.writesTo(WorkModeReg).at(0).data.toHex(), "01");
    bool told = false;
    // Several messages of this kind may arrive, so the loop looks for one that has both sub-type 8
    // and mode 1 instead of relying on its position.
    for (const Received &r : stage->ofKind(5))
        told = told || (r.subType == 8 && r.toStage.workMode == 1);
    EXPECT_TRUE(told) << "the centre is told take mode";

    // Nothing selected: the page still counts take mode, and nothing is written.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    world().images.clearRecords();
    // With an empty selection there is no device to take the mode from. The page keeps 1 from
    // before, and since there is no device there must be no write either.
    page->switchStateModelSwitchboard();
    EXPECT_EQ(page->workMode(), 1);
    EXPECT_TRUE(world().images.writesTo(WorkModeReg).isEmpty());
}

// The dialog is opened through the page's slot, but the change is emitted as the dialog's own
// signal, so the test covers the path from that signal into the scenes of both devices and on to
// the wire.
TEST_F(SettingsPage, TheNewAuxDialogListsTheInputsAndItsChangesGoToEveryDevicesScene)
{
    startWithTwo(false, W2370);
    // The change is stored in the edited scene, so both devices need one before the dialog opens.
    // The loop gives constant references while the function wants a changeable one, hence the
    // cast.
    for (const DeviceBaseInfo &dev : {a, b})
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
    page->slot_OnBtnTeleprompter(false);
    // Two kinds of window stand for the two schemes, and only one may exist: here the dialog is
    // made and the older frame stays null. With the default model of startWithTwo it is the other
    // way round.
    ASSERT_NE(page->auxDialog(), nullptr) << "the newer AUX scheme";
    EXPECT_EQ(page->teleprompter(), nullptr);

    StateModel::TeleprompterInfo aux;
    aux.setIWindowNumber(0);
    // A source is coded as type times 16 plus number, so 17 is type 1, number 1, which is HDMI 1.
    aux.setIInputSourceCode(17);
    aux.setBIsSwitch(true);
    world().fake.clearSent();
    // The signal carries a list, here with one entry. One entry is then expected in each scene, so
    // the scene must hold what was sent and no copy on top of it.
    emit page->auxDialog()->signal_OnChangeAuxDataInfo({aux});
    for (const DeviceBaseInfo &dev : {a, b}) {
        const auto list = StateModel::ScenesDataModel::getInstance()
                              ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW)
                              ->getAuxInfoList();
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].getiInputSourceCode(), 17);
    }
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().fake.sentCount() >= 2; }));
}

// On this family bypass is a device mode and not a work mode: the same slot with 1 writes byte 10
// at the register, where the W2370 devices of the tests above were sent 01. The caches, the effect
// box and the canvas have to follow.
TEST_F(SettingsPage, BypassOnADeviceModeFamilyWritesTheModeToEveryDeviceAndPassesHd)
{
    startWithTwo();
    page->slot_CompleteWorkModeSet(1);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(WorkModeReg).size() == 2; }));
    // The position of the digit matters: 10 is the device mode, while 01 at the same register is
    // the take mode of the other family.
    EXPECT_EQ(world().images.writesTo(WorkModeReg).at(0).data.toHex(), "10") << "device mode 1 (bypass)";
    EXPECT_EQ(portsWritten(SpliceStatus), (QStringList{"COMA", "COMB"})) << "two devices: the group is broken up";
    StateModel::OutputMosaicInfo mosaic;
    data(a)->getOutputMosaicInfo(mosaic);
    // Bypass brings the cached output to 1920 x 1080 for the first device. This is read without
    // waiting for the canvas, which is told separately below.
    EXPECT_EQ(mosaic.getOutputResolution().getResWActive(), 1920);
    EXPECT_EQ(mosaic.getOutputResolution().getResHActive(), 1080);
    EXPECT_EQ(int(global(b).getDeviceModel()), 1);
    EXPECT_FALSE(page->effectBox()->isEnabled());
    QList<int> subTypes;
    for (const Received &r : stage->ofKind(5))
        subTypes << r.subType;
    // The order counts: first the message about the output, sub-type 1, then the one about the
    // device mode, sub-type 23. The next line relies on it by taking index 1 for the mode.
    EXPECT_EQ(subTypes, (QList<int>{1, 23}));
    EXPECT_EQ(stage->ofKind(5)[1].toStage.deviceMode, 1);

    world().images.clearRecords();
    // The second request finds both devices in mode 1 already. A write here would mean that the
    // page compares with something other than the mode just set.
    page->slot_CompleteWorkModeSet(1);
    EXPECT_TRUE(world().images.writesTo(WorkModeReg).isEmpty()) << "already in bypass: nothing is written";
}

// The rows differ in model, size, rate and source type. Two rows at 3840 x 2160 are refused; the
// HD rows pass, and of those at 50 Hz only the top-bottom one is raised to 60 Hz, while front-back
// keeps 50 Hz.
TEST_F(SettingsPage, ThreeDIsCheckedAgainstTheLoadingCapacityOfTheDeviceFamily)
{
    const struct
    {
        const char *what;
        int model, width, height, rate;
        StateModel::t3DInfo::SourceType source;
        bool refused;
        // The rate expected in the cache after an accepted setting. In the two refused rows it is
        // not read, because those rows leave the loop early.
        int cachedRate;
    } rows[] = {
        {"4K, first family", WF900, 3840, 2160, 6000, StateModel::t3DInfo::SOURCE_LEFT_RIGHT, true, 6000},
        {"4K, other devices", W2370, 3840, 2160, 6000, StateModel::t3DInfo::SOURCE_LEFT_RIGHT, true, 6000},
        {"HD, first family", WF900, 1920, 1080, 6000, StateModel::t3DInfo::SOURCE_LEFT_RIGHT, false, 6000},
        {"HD 50 Hz top-bottom, other devices: 60 Hz", W2370, 1920, 1080, 5000, StateModel::t3DInfo::SOURCE_TOP_BOTTOM,
         false, 6000},
        {"HD 50 Hz front-back keeps its rate", W2370, 1920, 1080, 5000, StateModel::t3DInfo::SOURCE_FRONT_BACK, false,
         5000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        startWithTwo(false, row.model);
        // Both devices get the same size and rate, so a refusal cannot depend on which of them is
        // looked at. The case of two different outputs has a test of its own further down.
        for (const DeviceBaseInfo &dev : {a, b}) {
            StateModel::OutputMosaicInfo m;
            data(dev)->getOutputMosaicInfo(m);
            StateModel::OutputPropertyData r = m.getOutputResolution();
            r.setResWActive(row.width);
            r.setResHActive(row.height);
            r.setFramerate(row.rate);
            m.setOutputResolution(r);
            data(dev)->setOutputMosaicInfo(m);
            // HDR is on before the setting so that both outcomes can be told apart: an accepted 3D
            // setting switches it off, a refused one must leave it on.
            data(dev)->setIsHDRswitch(true);
        }
        StateModel::t3DInfo info;
        info.set3DSwitch(true);
        info.setSourceType(row.source);
        world().fake.clearSent();
        QSignalSpy refusedSpy(page, &Tooldesk::TooldeskSetWidget::signal_3DRefused);
        if (row.refused) {
            ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
            page->slot_Complete3DsettingSet(info, 13);
            ASSERT_TRUE(answer.allAnswered());
            EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Loading capacity exceeded.")));
            // Besides the box the page emits one signal about the refusal. The open dialog needs
            // it to show its switch off again, as the test of the 3D dialog checks.
            EXPECT_EQ(refusedSpy.count(), 1);
            EXPECT_TRUE(LumeoTest::holdsFor([&] { return world().fake.sentCount() == 0; }, 20))
                << "the refused setting is not sent; sent " << world().fake.sentCount();
            EXPECT_TRUE(data(a)->getIsHDRswitch());
            // A refused row ends here. Everything below speaks of an accepted setting and would
            // wait for packages that must not come.
            continue;
        }
        page->slot_Complete3DsettingSet(info, 13);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().fake.sentCount() >= 2; }));
        EXPECT_TRUE(data(b)->get3DInfo().get3DSwitch());
        EXPECT_FALSE(data(a)->getIsHDRswitch()) << "3D switches HDR off";
        StateModel::OutputMosaicInfo m;
        data(a)->getOutputMosaicInfo(m);
        // For the fourth row 5000 went in and 6000 must come out; for the fifth 5000 has to stay.
        // The comparison is with the first device's preview record.
        EXPECT_EQ(m.getOutputResolution().getFramerate(), row.cachedRate);
        ASSERT_EQ(stage->ofKind(5).size(), 1);
        EXPECT_EQ(stage->ofKind(5)[0].subType, 22);
        EXPECT_TRUE(stage->ofKind(5)[0].toStage.is3D);
    }
}

// AUX data the device pushed while the AUX frame (older scheme) is open.
//   input                                   before                        now
//   the device pushes AUX 1 = HDMI1         the frame keeps its choice    the frame shows HDMI1, nothing written
TEST_F(SettingsPage, TheOpenAuxFrameTakesTheAuxTheDevicePushed)
{
    startWithTwo();
    for (const DeviceBaseInfo &dev : {a, b})
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
    page->slot_OnBtnTeleprompter(false);
    TeleprompterFrame *frame = page->teleprompter();
    ASSERT_NE(frame, nullptr) << "the older AUX scheme";
    ASSERT_TRUE(frame->isVisible());
    ASSERT_FALSE(frame->combos().isEmpty());
    const QString before = frame->combos().first()->currentText();
    // The frame must show something else at the start. If it showed HDMI1 already, the check after
    // the push could pass without anything having happened.
    ASSERT_NE(before, QStringLiteral("HDMI1"));
    // Opening the frame may send something, so the count is set to zero here. The zero expected at
    // the end then speaks only of the pushed data.
    world().fake.clearSent();
    StateModel::TeleprompterInfo aux;
    aux.setIInputSourceCode(17);
    aux.setICardNo(0);
    aux.setBIsSwitch(true);
    aux.setIWindowNumber(1);
    for (const DeviceBaseInfo &dev : {a, b})
        StateModel::ScenesDataModel::getInstance()
            ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW)
            ->setAuxInfoList({aux});
    // The signal stands for data that came from the device. The scenes were changed just before
    // it, because the frame is filled from them and the signal itself carries only the data type
    // and a number.
    emit StateModel::ResultModel::getInstance()->signal_autoSyncModelData_Changed(CommonType::SYSMDL_DATA_PROMPTER, 0);
    // The same pointer has to come back: the frame the operator has open is filled again, not
    // replaced by a new one.
    EXPECT_EQ(page->teleprompter(), frame) << "the same frame, filled again";
    EXPECT_EQ(frame->combos().first()->currentText(), QStringLiteral("HDMI1"));
    EXPECT_EQ(world().fake.sentCount(), 0);
}

// Several settings share one start here: the sync source, one AUX window, the two follow flags and
// the play table. The first four end on the wire; the play table is looked for in a settings file
// and in the first device's cache.
TEST_F(SettingsPage, SyncAuxAndThePlayTable)
{
    startWithTwo();
    page->slot_CompleteSourceSyncSet(true, 1, EInputSourceType(1), 0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(SyncReg).size() == 2; }));
    // Only the first two bytes are compared: 01 for on, then 0x11, which is 1 x 16 + 1 and so HDMI
    // 1.
    EXPECT_EQ(world().images.writesTo(SyncReg).at(0).data.left(2).toHex(), "0111") << "on, HDMI 1 (1 x 16 + 1)";

    // AUX 2 shows HDMI 1, picked in the AUX frame: each device's edit scene gets the window,
    // then (47, whole record).
    for (const DeviceBaseInfo &dev : {a, b})
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
    // The spy is set up before the first click, because the results arrive while the test is still
    // checking the scenes. A spy made later could miss them and the wait below would run out.
    QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    clickTool(page, QStringLiteral("AUX"));
    TeleprompterFrame *frame = page->teleprompter();
    ASSERT_NE(frame, nullptr) << "the older AUX scheme";
    ASSERT_GE(frame->combos().size(), 2);
    ComboBoxEx *aux2 = frame->combos().at(1);
    ASSERT_EQ(aux2->itemText(3), QStringLiteral("HDMI1")) << "Close, PVW, PGM, then the inputs";
    aux2->setFocus();
    // Typing into the closed box makes Qt choose the entry that begins with the typed text, and
    // the frame sees the same change as from an operator. The focus is set first so that the keys
    // go to this box.
    QTest::keyClicks(aux2, QStringLiteral("HDMI1"));
    ASSERT_EQ(aux2->currentText(), QStringLiteral("HDMI1"));
    for (const DeviceBaseInfo &dev : {a, b}) {
        const auto aux = StateModel::ScenesDataModel::getInstance()
                             ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW)
                             ->getAuxInfoList();
        ASSERT_EQ(aux.size(), 1);
        EXPECT_EQ(aux[0].getiInputSourceCode(), 17) << "HDMI 1 is 1 x 16 + 1";
        EXPECT_EQ(aux[0].getiCardNo(), 0) << "the input's group";
        EXPECT_EQ(aux[0].getiWindowNumber(), 1);
        EXPECT_TRUE(aux[0].getbIsSwitch());
    }
    // Goes through the results collected so far and notes the ports of those with data type 47.
    // Both ports must have reported; they may come in one signal or in two, so the set is built
    // anew each time the wait asks.
    auto auxReported = [&] {
        QSet<QString> ports;
        for (const auto &args : results)
            for (const auto &r : args.at(1).value<QList<StateModel::st_ResultData>>())
                if (r.dataType == 47)
                    ports.insert(r.device.getCommPortName());
        return ports == QSet<QString>{"COMA", "COMB"};
    };
    ASSERT_TRUE(LumeoTest::waitUntil(auxReported));

    // The AUX follow flags: one bit per AUX.
    page->slot_CompleteFollowScene({true, false, true});
    // The flags are packed with the first AUX in the lowest bit. On, off, on is 1 + 4 = 5 and goes
    // out as 0500; off, on is 2 and goes out as 0200. Both values have two bytes, low byte first.
    page->slot_CompleteFollowScreenBlack({false, true});
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(0x13000099).size() == 2 && portsWritten(0x1300009B).size() == 2; }));
    EXPECT_EQ(world().images.writesTo(0x13000099).at(0).data.toHex(), "0500");
    EXPECT_EQ(world().images.writesTo(0x1300009B).at(0).data.toHex(), "0200");

    QTemporaryDir dir;
    // The play table goes to a file, so the test gives it a path in its own temporary folder and
    // keeps the real settings of the machine out of it.
    Tooldesk::PlaySettingsFile::setPathForTests(dir.filePath("playsettings.ini"));
    StateModel::TimeTableOfScenes table;
    table.setIsEnableTimeTable(true);
    StateModel::PlayTimeOfScenes entry;
    entry.setSceneNo(2);
    entry.setPlayTime(QDateTime(QDate(2026, 3, 4), QTime(12, 0)));
    table.setListPlayTimeOfScenes({entry});
    page->slot_CompletePlaySceneSet(table);
    // The file is opened a second time through QSettings, independently of the page's own cache.
    // This shows that the table has really been written by the time the slot returns.
    QSettings ini(dir.filePath("playsettings.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.value("COMA/enable").toBool());
    EXPECT_EQ(ini.value("COMA/size").toInt(), 1);
    // The entries of a port are numbered from 1, so the only entry is found under 1. Its preset
    // number is the scene number 2 as given, without a shift.
    EXPECT_EQ(ini.value("COMA/1/presetNo").toInt(), 2);
    StateModel::TimeTableOfScenes stored;
    data(a)->getTimeTableOfScenes(stored);
    EXPECT_TRUE(stored.getIsEnableTimeTable());
    Tooldesk::PlaySettingsFile::setPathForTests(QString());
}

// The clock part is a read whose answer cannot come, so its failure text is the expected result.
// The address part has no waiting: the slot changes the cached network record or leaves it,
// depending on the length of the list.
TEST_F(SettingsPage, TheDeviceClockIsShownAfterItsReadAndShortAddressListsAreIgnored)
{
    startWithTwo();
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    // This model's protocol has no time-table reader, so no answer ever comes: the page says
    // so after its bound instead of claiming success at once.
    ModalAnswer answer(ModalAction::look(), 3000);
    // The answer set up before this call only looks at a box, should one open. The later count of
    // zero shows that no success was claimed while the read had no result.
    page->slot_OnReadHWCurrentTime();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !redTexts(reports).isEmpty(); }, 8000));
    EXPECT_EQ(redTexts(reports), QStringList{"Read Time fail!"});
    EXPECT_EQ(answer.answeredCount(), 0) << "no \"Read Time Successfully!\" box";

    StateModel::NetParamter before;
    data(a)->getNetParamter(before);
    // DHCP is switched on beforehand although the list brings static addresses. That makes it
    // visible at the end whether the slot touches only the three addresses.
    before.setIsDhcp(true); // as the device's global block said
    data(a)->setNetParamter(before);
    // Two entries lack the gateway. The list is taken as a whole or not at all, so the address at
    // its front must not be stored either.
    page->slot_setIpData({"10.0.0.2", "255.0.0.0"});
    StateModel::NetParamter after;
    data(a)->getNetParamter(after);
    EXPECT_EQ(after.getIP(), before.getIP()) << "two entries: ignored";
    // With three entries the order is address, mask, gateway, and the three checks below follow
    // that order.
    page->slot_setIpData({"10.0.0.2", "255.0.0.0", "10.0.0.1"});
    data(a)->getNetParamter(after);
    EXPECT_EQ(after.getIP().toString(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(after.getMask().toString(), QStringLiteral("255.0.0.0"));
    EXPECT_EQ(after.getGateway().toString(), QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(after.getIsDhcp()) << "the addresses change, the device's DHCP switch stays as it was read";
}

TEST_F(SettingsPage, TheProgramLockDisablesTheSplicingControlsOnlyAndTheUnlockGivesThemBack)
{
    // One device: a selection of devices that form no group ignores the lock.
    a = addDevice(QStringLiteral("COMA"), 1);
    // The selection is made by hand before start, because the helper used elsewhere would select
    // two devices and the lock would then be ignored.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(a));
    start();
    ASSERT_EQ(StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType(), 0);
    ASSERT_NE(IConfigure::instance(), nullptr);
    ASSERT_EQ(page->workMode(), 0);
    // The lock value is static and outlives this test. It is remembered here and put back in the
    // last line, so that other tests start from the value they expect.
    const int before = IConfigure::getPvwPgmValue();
    // What the centre panel's freeze and unfreeze do: the lock value, then the signal.
    auto lock = [](bool locked) {
        // The value is set before the signal is sent: 4 goes with locked and 3 with unlocked,
        // while the signal carries 1 or 0. A slot that asks for the value while it handles the
        // signal then finds the new state.
        IConfigure::setPvwPgmValue(locked ? 4 : 3);
        emit IConfigure::instance()->signal_setPgmStatus(locked ? 1 : 0);
    };
    const QStringList locked{"Input", "Output", "PresetNew", "ModeSwitch", "Sync mode", "AUX", "Drawframe", "HDR"};
    const QStringList untouched{"OutPutMap", "3D", "PresetOut", "PresetIn"};
    // Returns those of the given buttons that are enabled, in the order of the list. Comparing the
    // result with the full list means that all of them are on, comparing it with an empty list
    // means that none is, and a failure prints the names that differ.
    auto enabled = [&](const QStringList &names) {
        QStringList out;
        for (const QString &name : names)
            if (page->toolButton(name)->isEnabled())
                out << name;
        return out;
    };
    // Puts the state of the four boxes into one line of text, with 1 for enabled and 0 for
    // disabled. One comparison then covers all four, and the message shows which of them is wrong.
    auto boxes = [&] {
        return QString::fromLatin1("layout %1 effect %2 speed %3 ftb %4")
            .arg(page->layoutBox()->isEnabled())
            .arg(page->effectBox()->isEnabled())
            .arg(page->speedBox()->isEnabled())
            .arg(page->blackSpeedBox()->isEnabled());
    };
    // Forces the controls that the lock must leave alone to a known state. They are set on before
    // locking and off before unlocking, the opposite of what the lock would do to them, so that
    // any touch is seen.
    auto setUntouched = [&](bool on) {
        for (const QString &name : untouched)
            page->toolButton(name)->setEnabled(on);
        page->blackSpeedBox()->setEnabled(on);
    };

    setUntouched(true);
    lock(true);
    EXPECT_EQ(enabled(locked), QStringList()) << "splicing: locked";
    // Three boxes are off and the last one still on: it belongs to the untouched controls, which
    // were switched on just before the lock.
    EXPECT_EQ(boxes(), "layout 0 effect 0 speed 0 ftb 1");
    EXPECT_EQ(enabled(untouched), untouched);
    setUntouched(false);
    lock(false);
    EXPECT_EQ(enabled(locked), locked);
    // The unlock brings back the three boxes of the splicing controls but not the last one, which
    // was switched off by hand while locked.
    EXPECT_EQ(boxes(), "layout 1 effect 1 speed 1 ftb 0");
    EXPECT_EQ(enabled(untouched), QStringList()) << "the lock leaves these as they were";

    // The effect box comes back only while source-switch effects are allowed.
    page->enableSwitchSourceEffect(false);
    // Lock and unlock are run once more with the permission taken away. The effect box must stay
    // off after the unlock while the layout and speed boxes return.
    lock(true);
    lock(false);
    EXPECT_EQ(boxes(), "layout 1 effect 0 speed 1 ftb 0");
    page->enableSwitchSourceEffect(true);

    // Take mode: the lock disables nothing.
    StateModel::GlobalInfo take = global(a);
    take.setWorkMode(DeviceWorksModeType(1));
    data(a)->setGlobalInfo(take);
    // Changing the cached record does not move the page by itself. This call makes the strip read
    // the records again, and the next line makes sure that the page has taken mode 1 before the
    // lock is tried.
    strip->updateAllUI();
    ASSERT_EQ(page->workMode(), 1);
    lock(true);
    EXPECT_EQ(enabled(locked), locked) << "take mode";
    EXPECT_EQ(boxes(), "layout 1 effect 1 speed 1 ftb 0");

    // Bypass: effects, transitions and new presets stay off whatever the lock.
    StateModel::GlobalInfo bypass = global(a);
    bypass.setDeviceModel(DeviceMode(1));
    data(a)->setGlobalInfo(bypass);
    lock(false);
    // PresetNew is the only name missing from the list, although the lock has just been released.
    // Together with the effect and speed boxes it stays off because of the device mode.
    EXPECT_EQ(enabled(locked), (QStringList{"Input", "Output", "ModeSwitch", "Sync mode", "AUX", "Drawframe", "HDR"}));
    EXPECT_EQ(boxes(), "layout 1 effect 0 speed 0 ftb 0");
    IConfigure::setPvwPgmValue(before);
}

// The round trip runs through messages from the centre panel. Export must name its files one
// higher than the preset's key, and import must take the one off again and pass over names that
// are no valid number.
TEST_F(SettingsPage, ThePresetsGoOutAndComeInAsNumberedFilesAtTheCentrePanelsRequest)
{
    startWithTwo();
    // The first device gets three scenes with the keys 0, 1 and 2, which explains the three files
    // expected below.
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(a, 3);
    QTemporaryDir out;
    Tooldesk::TooldeskSetWidget::setPresetFolderForTests(out.path());
    StageDeskToToolMsg msg;
    msg.subType = StageDeskToToolMsg::SceneOutput;
    QSignalSpy told(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    // The message is a local object handed over by address, and the results are checked on the
    // next line: the export is finished when the call returns.
    plugin->mode()->notifyMessage(&msg);
    EXPECT_EQ(QDir(out.path()).entryList({"*.scn"}, QDir::Files, QDir::Name),
              (QStringList{"1.scn", "2.scn", "3.scn"})) << "preset key n - 1 in n.scn";
    ASSERT_EQ(told.size(), 1) << "the end of the export is told";
    EXPECT_EQ(told.first().at(0).toString().toStdString(), "Export preset successful!");
    QFile second(QDir(out.path()).filePath("2.scn"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // The scenes hold nothing yet, so the file is just a header of 256 bytes. The same file serves
    // below as material for the import.
    EXPECT_EQ(second.size(), 256) << "an empty preset is its header of zeros";

    // Import: only numbered files, each as key n - 1.
    QTemporaryDir in;
    QFile::copy(second.fileName(), QDir(in.path()).filePath("2.scn"));
    // Numbering starts at 1, so 0.scn would stand for key -1 and must be skipped, just like the
    // name that is no number at all.
    QFile::copy(second.fileName(), QDir(in.path()).filePath("0.scn"));
    QFile::copy(second.fileName(), QDir(in.path()).filePath("notes.scn"));
    Tooldesk::TooldeskSetWidget::setPresetFolderForTests(in.path());
    // An empty preset is offered to the importer and turned down by it, and the signal about that
    // tells its key. The rejection is thus used as a trace of which files were offered in the
    // first place.
    QSignalSpy rejected(ImportPresets::getInstance(), &ImportPresets::signal_presetRejected);
    msg.subType = StageDeskToToolMsg::SceneInput;
    plugin->mode()->notifyMessage(&msg);
    QList<int> numbers;
    for (const auto &args : rejected)
        numbers << args.at(0).toInt();
    // File 2.scn stands for key 2 - 1 = 1. A list with more entries would mean that one of the
    // other two files was offered as well.
    EXPECT_EQ(numbers, QList<int>{1}) << "only 2.scn was offered, as key 1";
    Tooldesk::TooldeskSetWidget::setPresetFolderForTests(QString());
}

// The dialogs are opened through the slots of the system page after the caches were given known
// values, so what they show or send can only come from those values.
TEST_F(SettingsPage, TheSystemDialogsOpenWithTheDevicesOwnValues)
{
    startWithTwo();
    for (const DeviceBaseInfo &dev : {a, b}) {
        StateModel::GlobalInfo g = global(dev);
        // The light is set to 2 on both devices, a value that can be recognised on the wire when
        // the self test opens and sends what is stored.
        g.setTestLight(2);
        data(dev)->setGlobalInfo(g);
    }
    StateModel::NetParamter net;
    net.setIP(QHostAddress(QStringLiteral("192.168.1.5")));
    net.setMask(QHostAddress(QStringLiteral("255.255.255.0")));
    net.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    data(a)->setNetParamter(net);

    // Self test: the stored values are applied and sent, the current pattern with them.
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    system->slot_OnBtnSelfTest(false);
    ASSERT_NE(system->testScreen(), nullptr);
    EXPECT_EQ(system->testScreen()->parentWidget(), window.get());
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(0x13000042).size() >= 2; }));
    // The last write is examined, not the first: opening the dialog may write this register more
    // than once, and the value that counts is the one the device is left with.
    EXPECT_EQ(world().images.writesTo(0x13000042).last().data.toHex(), "02") << "the stored light";
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(TestPatternReg).size() >= 2; }))
        << "the current choice is sent when the dialog opens";

    // Network: an online device shows its own address.
    system->slot_OnBtnNetwork(false);
    ASSERT_NE(system->ipSettings(), nullptr);
    // The three fields are compared with the first device's record; only that device was given
    // addresses above, so a dialog filled from the second one would show something else.
    EXPECT_EQ(system->ipSettings()->ip(), QStringLiteral("192.168.1.5"));
    EXPECT_EQ(system->ipSettings()->subnet(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(system->ipSettings()->gateway(), QStringLiteral("192.168.1.1"));
}

// Three actions of the system page follow one another. The pattern and the reset go to both
// devices, whereas the static address goes to one only.
TEST_F(SettingsPage, TestPatternFactoryResetKeepingTheAddressAndTheNetwork)
{
    startWithTwo();
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    system->slot_OnBtnSelfTest(false);
    ASSERT_NE(system->testScreen(), nullptr);
    // Opening the self test has sent stored values already. Clearing the records makes the two
    // writes counted below those of the chosen pattern.
    world().images.clearRecords();
    system->slot_OnCurSelSelfTestItem(3, 2);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(TestPatternReg).size() == 2; }));
    EXPECT_EQ(world().images.writesTo(TestPatternReg).at(0).data.size(), 2);

    system->slot_OnBtnReset(false);
    ASSERT_NE(system->restoreSaveIp(), nullptr) << "the device can keep its address";
    // The argument 1 asks for the reset that keeps the address, and the same 1 is found as the
    // byte at the register, once for each device.
    system->slot_setSaveIp(1);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return portsWritten(FactoryReset).size() == 2; }));
    EXPECT_EQ(world().images.writesTo(FactoryReset).at(0).data.toHex(), "01");
    ASSERT_TRUE(settled());
    EXPECT_FALSE(progressShown());

    // One static address goes to the device the dialog shows; two devices holding it would
    // make an address conflict.
    system->slot_setIPInfo({"192.168.0.10", "255.255.255.0", "192.168.0.1"}, false);
    ASSERT_TRUE(settled());
    // The list must name COMA alone. The cache of the second device is checked as well, since a
    // record changed without a write would show an address the device does not have.
    EXPECT_EQ(portsWritten(NetworkBlock), QStringList{"COMA"});
    StateModel::NetParamter net;
    data(a)->getNetParamter(net);
    EXPECT_EQ(net.getIP().toString(), QStringLiteral("192.168.0.10"));
    data(b)->getNetParamter(net);
    EXPECT_NE(net.getIP().toString(), QStringLiteral("192.168.0.10")) << "the other device keeps its own address";
    EXPECT_FALSE(progressShown());
}

// The first half uploads the same picture to both devices, the second half lets the capture fail
// at the moment of sending, before any device could answer.
TEST_F(SettingsPage, PicturesAppliedAreWrittenToEveryDeviceAndAFailedCaptureSaysSo)
{
    startWithTwo();
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    StateModel::ImageFileData picture;
    picture.setImageIndex(0);
    // The 64 bytes match the size of 8 x 8 with one byte for each point, and the length set two
    // lines further down repeats the same number.
    picture.setImageByteData(QByteArray(64, '\x11'));
    picture.setImageSize(QSize(8, 8));
    picture.setImageFileLength(64);
    picture.setBIsAvailable(true);
    for (const DeviceBaseInfo &dev : {a, b})
        data(dev)->setOsdImageList({picture});
    // Handing over the list marks its pictures as changed, and the update sends only changed ones.
    // If this were empty the update would have nothing to send and the wait below would run out.
    ASSERT_FALSE(data(a)->getChangeImageIdList().isEmpty());
    // The first device's change list was checked just before; here the upload itself is started.
    // It is complete for this test when packages for both ports have been sent, in whatever order
    // and number.
    osd->slot_OnUpdateOSDData(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] {
        QSet<QString> ports;
        for (const auto &sent : world().fake.sentPackages())
            ports.insert(sent.deviceKey);
        return ports == QSet<QString>{"COMA", "COMB"};
    }));
    ASSERT_TRUE(settled(8000));
    EXPECT_FALSE(progressShown());

    // The capture's write is refused by the proxy: the operator is told to try again.
    world().fake.refuseNextSends(2);
    ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 15000);
    osd->slot_InputSignalCutCmdSend();
    // The box comes up only after both refusals have been gathered, that is some time after the
    // slot has returned, so the test waits for the answer instead of checking at once.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return answer.allAnswered(); }, 15000));
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Capture failed, please recapture! (COMA-2, COMB-3)")))
        << answer.texts(0).join('|').toStdString();
    EXPECT_FALSE(progressShown());
}

// The tools differ in how they are reused: the logo tool is made new on each press, the text tool
// is kept. Dialogs are looked up by number, 3 for the logo, 1 for the text and 4 for the
// background.
TEST_F(SettingsPage, ThePictureToolsOpenOverTheMainWindowTheTextOneReused)
{
    startWithTwo();
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    osd->slot_OnLogoAddButtonClicked(false);
    // A QPointer becomes null by itself when its object is deleted. It is used here because the
    // test wants to see the deletion, and a plain pointer would go on holding the old address.
    QPointer<PictureTool::OSDExportTool> firstLogo = osd->dialog(3);
    ASSERT_NE(firstLogo, nullptr);
    EXPECT_EQ(firstLogo->toolType(), PictureTool::LOGO);
    EXPECT_EQ(firstLogo->parentWidget(), window.get());
    EXPECT_TRUE(firstLogo->isVisible());
    osd->slot_OnLogoAddButtonClicked(false);
    EXPECT_TRUE(firstLogo.isNull()) << "a new logo dialog on every press";
    osd->slot_OnTextAddButtonClicked(false);
    PictureTool::OSDExportTool *text = osd->dialog(1);
    osd->slot_OnTextAddButtonClicked(false);
    // For the text tool the comparison is the other way round: the address before and after the
    // second press must be the same object.
    EXPECT_EQ(osd->dialog(1), text) << "the text dialog is kept";
    osd->slot_OnBGAddButtonClicked(false);
    ASSERT_NE(osd->dialog(4), nullptr);
    EXPECT_EQ(osd->dialog(4)->toolType(), PictureTool::BKG);

    // A picture deleted in the background tool tells the canvas its change code.
    stage->received.clear();
    // The signal is emitted as the tool would do it. The messages were cleared before, so the
    // single one expected afterwards belongs to this deletion.
    emit osd->dialog(4)->signal_deleteCurrentImage(4, 1);
    ASSERT_EQ(stage->ofKind(5).size(), 1);
    EXPECT_EQ(stage->ofKind(5)[0].toStage.osdChange().msgType, OSDChanged::CloseBackgrounds);
}

// Actions of all three pages are called one after another on devices marked as virtual. Besides
// the silence on the wire no wait may stay open, since an answer could never end it.
TEST_F(SettingsPage, OnAVirtualDeviceNothingIsSentOrLeftWaiting)
{
    // The argument marks both devices as virtual; otherwise they are set up like the real ones of
    // the other tests.
    startWithTwo(true);
    page->speedRadios().at(5)->click();
    page->slot_CompleteInputResolution();
    page->slot_CompleteWorkModeSet(DEVICE_WORK_MODE_TAKE);
    page->slot_CompleteSourceSyncSet(true, 1, EInputSourceType(1), 0);
    strip->systemWidget()->slot_setSaveIp(1);
    strip->osdWidget()->slot_InputSignalCutCmdSend();
    // The check holds for 50 ms instead of looking once, because a write may be started by a timer
    // or a later turn of the event loop.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return world().fake.sentCount() == 0; }, 50))
        << "nothing is sent to a virtual device; sent " << world().fake.sentCount();
    EXPECT_EQ(Tooldesk::ResultWaiter::liveCount(), 0);
    EXPECT_FALSE(progressShown());
}

// A device is online when the device manager lists it as connected: model, connect id,
// port and port count all match; its own flags do not count. Before, the flags decided,
// so a device the manager no longer listed was still sent to (and a listed one flagged
// offline refused).
TEST_F(SettingsPage, ADeviceIsOnlineOnlyWhenTheDeviceManagerListsItWithAllFourMatching)
{
    startWithTwo(); // COMA: a chain of 2 (a is connect id 1), COMB: a chain of 3 (b is 2)
    // The list of connected devices counts whole chains: two on COMA and three on COMB make five,
    // although only two of them are selected.
    ASSERT_EQ(DeviceBook::getInstance()->getUsefulDevice().size(), 5);
    struct Row
    {
        const char *what;
        int model;
        const char *port;
        int connectId;
        int portCount;
        // The flag the record carries itself. The second row turns it off while the other four
        // values match, which proves that it has no say.
        bool flaggedOnline;
        bool online;
    };
    const Row rows[] = {
        {"all four match", WF900, "COMA", 1, 2, true, true},
        {"all four match, flagged offline", WF900, "COMA", 1, 2, false, true},
        {"another model", W2370, "COMA", 1, 2, true, false},
        {"another connect id", WF900, "COMA", 2, 2, true, false},
        {"another port", WF900, "COMC", 1, 2, true, false},
        {"another port count", WF900, "COMA", 1, 3, true, false},
    };
    for (const Row &row : rows) {
        // A separate record is built for each row rather than changing a selected device, since
        // the function judges the record it is given against the manager's list.
        DeviceBaseInfo dev = StateModelTest::device(row.model, QString::fromLatin1(row.port), row.connectId, 2.4);
        // The port count is set after the record was made, as the fourth of the compared values.
        // The last row keeps all else right and has 3 where COMA's chain has 2.
        dev.setPortCount(short(row.portCount));
        dev.setIsOnlineState(row.flaggedOnline);
        EXPECT_EQ(Tooldesk::TooldeskSetWidget::isOnlineDevice(dev), row.online) << row.what;
    }

    // The server's next answer lists no device: an EDID import is refused as offline and
    // nothing is sent, though the records still say online.
    equipment.clear();
    // The emptied list takes effect only when it is published. From then on no record can match,
    // while the selected records themselves are not changed.
    publishEquipment();
    EXPECT_TRUE(a.getIsOnlineState());
    EXPECT_FALSE(Tooldesk::TooldeskSetWidget::isOnlineDevice(a));
    world().fake.clearSent();
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
    // The import is refused with the offline text before the file is looked at: the test never
    // sets up a file, and still this text and not the one about a failed import is expected.
    page->slot_edidImportBtnClicked();
    ASSERT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("The device is offline, can not run this operation!")))
        << answer.texts(0).join(' ').toStdString();
    EXPECT_EQ(world().fake.sentCount(), 0);
}

namespace {
// Gives the titles of the tabs from left to right. A null pointer yields an empty list, so a
// dialog without tabs fails in the comparison with its message instead of crashing the test.
QStringList tabTitles(QTabWidget *tabs)
{
    QStringList out;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}
} // namespace

// The dialog is filled from the first device only, and its button copies the shown values to the
// others. The two devices therefore start with different values.
TEST_F(SettingsPage, TheHdrDialogShowsTheFirstDevicesValuesAndItsApplyReachesEveryDevice)
{
    startWithTwo();
    data(a)->setIsHDRswitch(true);
    data(a)->setLowgrayAdjustmentValue(20);
    data(a)->setHighLightAdjustValue(30);
    // The second device starts with 1 against the first one's 20. The dialog has to show 20, and
    // after the apply the second device has to hold 20 too.
    data(b)->setLowgrayAdjustmentValue(1);
    page->slot_OnBtnhdr(false);
    HDRsetting *dialog = page->hdrSetting();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), Tooldesk::TooldeskWidgetManager::getMainWindow());
    EXPECT_EQ(dialog->lowGrawSlider()->getSpinBoxValue(), 20);
    EXPECT_EQ(dialog->highLightSlider()->getSpinBoxValue(), 30);

    world().fake.clearSent();
    dialog->applyButton()->click();
    // These caches are read right after the click, without waiting for an answer: the values are
    // stored at once, the sending follows.
    EXPECT_EQ(data(b)->getLowgrayAdjustmentValue(), 20) << "the first device's values go to every device";
    EXPECT_EQ(data(b)->getHighLightAdjustValue(), 30);
    EXPECT_TRUE(data(b)->getIsHDRswitch());

    // A second click makes a new dialog; the old one is gone.
    QPointer<HDRsetting> old = dialog;
    // The second opening deletes the first dialog at once, so the QPointer is null as soon as the
    // slot returns and no event loop is needed in between. The output dialog behaves differently.
    page->slot_OnBtnhdr(false);
    EXPECT_TRUE(old.isNull());
    EXPECT_NE(page->hdrSetting(), nullptr);

    // With 3D on the HDR switch cannot be used.
    StateModel::t3DInfo threeD;
    threeD.set3DSwitch(true);
    // 3D is set in the cached record before the dialog is opened for the third time, because the
    // state of the switch is decided while the dialog is being made.
    data(a)->set3DInfo(threeD);
    page->slot_OnBtnhdr(false);
    EXPECT_FALSE(page->hdrSetting()->enableCheck()->isEnabled());
}

// The first part shows where the dialog gets its values from, the second what happens to its
// switch after a refusal. The refusal must undo the display, the dialog's own record and leave the
// device's record as it was.
TEST_F(SettingsPage, TheThreeDDialogShowsThePreviewSettingsAndShowsThreeDOffWhenTheCapacityIsExceeded)
{
    startWithTwo();
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(a, 1);
    StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        CommonType::DEVICEMODEL_NORMAL, a, PRESET_EDIT_PVW);
    ASSERT_NE(scene, nullptr);
    StateModel::t3DInfo shown;
    shown.set3DSwitch(false);
    shown.setSourceType(StateModel::t3DInfo::SOURCE_TOP_BOTTOM);
    // The source type is put into the scene alone and not into the cached control data. A dialog
    // that read the cache would therefore not show the top-bottom button as checked.
    scene->set3DInfo(shown);
    page->slot_OnBtn3D(false);
    t3DSetting *dialog = page->threeDSetting();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->topBottomButton()->isChecked()) << "a WF900 shows its preview scene's settings";

    // A 4K output on a WF900: switching 3D on is refused and the dialog shows it off again.
    for (const DeviceBaseInfo &dev : {a, b}) {
        // The output is enlarged after the dialog has been opened, so the limit must be checked at
        // the moment of the click with the then current record.
        StateModel::OutputMosaicInfo m;
        data(dev)->getOutputMosaicInfo(m);
        StateModel::OutputPropertyData r = m.getOutputResolution();
        r.setResWActive(3840);
        r.setResHActive(2160);
        r.setFramerate(6000);
        m.setOutputResolution(r);
        data(dev)->setOutputMosaicInfo(m);
    }
    world().fake.clearSent();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
        // The click switches the box on first; the page then refuses and has to switch it off
        // again. The whole exchange, including the message box, happens within this call.
        dialog->enableCheck()->click();
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Loading capacity exceeded.")));
    }
    EXPECT_FALSE(dialog->enableCheck()->isChecked());
    // The dialog keeps a record that it edits. If only the box were reset, this record would still
    // say on and the next change of another field would send 3D after all.
    EXPECT_FALSE(dialog->workingRecord().get3DSwitch());
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return world().fake.sentCount() == 0; }, 20))
        << "the refused 3D switch is not sent; sent " << world().fake.sentCount();
    EXPECT_FALSE(data(a)->get3DInfo().get3DSwitch());
}

// The set of tabs depends on the model: a WF900 has the input page alone, a W2370 has four. After
// the count of the tabs the signals of the pages are followed into the caches of both devices.
TEST_F(SettingsPage, TheInputDialogCarriesThePagesTheDeviceSupports)
{
    startWithTwo();
    page->slot_OnBtnInputResolutionClick(false);
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tabTitles(dialog->tabWidget()), QStringList{QStringLiteral("Input")}) << "a WF900 has only the resolution";
    ASSERT_NE(dialog->inputResolutionPage(), nullptr);
    // What the resolution page applies is stored in both devices and written.
    {
        // The spy sits on the dialog's own signal, so it shows that the page's change passes
        // through the dialog once and does not go to the settings page directly as well.
        QSignalSpy applied(dialog, &Tooldesk::TooldeskInputWiget::signal_ValueChanged);
        InputResourceStruct record;
        // Type, number and group together name the input, here HDMI 2 in group 0. It is index 1 in
        // the lists below.
        record.inputSourceType = EInputSourceType(1);
        record.m_sourceNo = 2;
        record.m_groupNo = 0;
        record.m_activeWidth = 1280;
        record.m_activeHeight = 720;
        record.m_frameRate = 5000;
        world().images.clearRecords();
        emit dialog->inputResolutionPage()->sendparam(record);
        EXPECT_EQ(applied.count(), 1);
        for (const DeviceBaseInfo &dev : {a, b}) {
            QList<StateModel::InputPropertyData> inputs;
            data(dev)->getInputResolution(inputs);
            ASSERT_EQ(inputs.size(), 2);
            // The chosen size lands in the EDID part of the cached input, since the size is what
            // the device offers to the source and not what it currently receives.
            EXPECT_EQ(inputs.at(1).getEDIDData().getActiveSize(), QSize(1280, 720));
        }
        EXPECT_TRUE(progressShown()) << "the input write is under way";
        ASSERT_TRUE(settled(8000));
        EXPECT_FALSE(world().images.writes().isEmpty());
    }

    // A device of another model needs a new fixture. Everything from the first part, the dialog
    // included, belongs to the old page and must not be used after this line.
    TearDown();
    SetUp();
    startWithTwo(false, W2370);
    page->slot_OnBtnInputResolutionClick(false);
    // The pointer is fetched again because the old dialog went away with the old fixture.
    dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tabTitles(dialog->tabWidget()),
              (QStringList{QStringLiteral("Input"), QStringLiteral("Quality"), QStringLiteral("HotBackup"),
                           QStringLiteral("Advanced")}));
    ASSERT_NE(dialog->imageQualityPage(), nullptr);
    ASSERT_NE(dialog->advancedPage(), nullptr);
    // Opening again keeps one tab of each.
    page->slot_OnBtnInputResolutionClick(false);
    // The dialog object is the same one and is set up a second time; four tabs and not eight show
    // that the pages are not added again.
    EXPECT_EQ(dialog->tabWidget()->count(), 4);

    // The Advanced page's HDCP change reaches every input of both devices.
    StateModel::InputInfo hdcp = hdmiInput(2).getInputInfo();
    hdcp.setHDCPSwitch(true);
    world().fake.clearSent();
    // The signal names HDMI 2 only, yet the check loops over the whole lists. The slot behind it
    // is the one that spreads HDCP to the inputs of both devices.
    emit dialog->advancedPage()->signal_OnInputHDCPChange(hdcp);
    for (const DeviceBaseInfo &dev : {a, b}) {
        QList<StateModel::InputPropertyData> inputs;
        data(dev)->getInputResolution(inputs);
        for (const auto &input : inputs)
            EXPECT_TRUE(input.getInputInfo().getHDCPSwitch());
    }
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().fake.sentCount() >= 2; }));

    // The Quality page's change is written and confirmed by its own result.
    StateModel::ImageQualityAdjustment change;
    change.setInputSourceType(EInputSourceType(1));
    change.setInputSourceNo(1);
    change.setBright(66);
    stage->received.clear();
    // The first brightness test calls the page's slot, while this one starts at the Quality page.
    // The second device's record is the one read afterwards.
    emit dialog->imageQualityPage()->signal_OnImageQualityChange(change, true);
    ASSERT_TRUE(settled());
    StateModel::ImageQualityAdjustment stored;
    data(b)->getInputColorList().at(0).getImageQuality(stored);
    EXPECT_EQ(stored.getBright(), 66) << "the Quality page's change is a whole adjustment";
    ASSERT_EQ(status().size(), 1);
    EXPECT_EQ(status()[0].messageIndex, 9);

    // The HotBackup page's apply stores the settings in both devices.
    StateModel::InputSourceBackupInfo backup;
    backup.setIsOpenBackup(true);
    // Only the cache is checked for the backup settings, and again on the second device, which the
    // dialog does not show.
    emit dialog->backupPage()->ConfigInputSourceBackupEvent(backup);
    EXPECT_TRUE(data(b)->getInputSourceBackupInfo().getIsOpenBackup());
}

// The first device gets values of its own so that the pages can be recognised as filled from it.
// Later the AOI change must go back to both, and pressing the button again has to replace the
// dialog.
TEST_F(SettingsPage, TheOutputDialogCarriesItsPagesFilledFromTheFirstDevice)
{
    startWithTwo(false, W2370);
    StateModel::OutputMosaicInfo m;
    data(a)->getOutputMosaicInfo(m);
    // Two columns widen the canvas on which the AOI may be placed. The greatest width of the
    // rectangle editor is expected to follow from it as 2 x 1920 = 3840.
    m.setColumn(2);
    StateModel::OutputPropertyData r = m.getOutputResolution();
    StateModel::AOI aoi;
    aoi.setIsEnable(true);
    aoi.setStartX(10);
    aoi.setStartY(20);
    aoi.setWidthValue(300);
    aoi.setHeightValue(200);
    r.setAOIData(aoi);
    m.setOutputResolution(r);
    data(a)->setOutputMosaicInfo(m);

    page->slot_OnBtnOutputResolutionClick(false);
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tabTitles(dialog->tabWidget()),
              (QStringList{QStringLiteral("Output"), QStringLiteral("AOI"), QStringLiteral("OutAudio")}));
    ASSERT_NE(dialog->resolutionPage(), nullptr);
    ASSERT_NE(dialog->aoiPage(), nullptr);
    EXPECT_TRUE(dialog->aoiPage()->cutCheck()->isChecked());
    // The rectangle is built from the four values in the record: left 10, top 20, width 300,
    // height 200.
    EXPECT_EQ(dialog->aoiPage()->rectEditor()->getCurRect(), QRect(10, 20, 300, 200));
    EXPECT_EQ(dialog->aoiPage()->rectEditor()->getMaxRect().width(), 2 * 1920) << "two columns of 1920";

    // The AOI page's change goes to both devices' caches.
    world().fake.clearSent();
    // The new rectangle is 640 wide against the 300 of before and the second device had none set,
    // so the width tells on both devices whether the change arrived.
    emit dialog->aoiPage()->signal_sendChangedData(true, QRect(0, 0, 640, 480));
    for (const DeviceBaseInfo &dev : {a, b}) {
        StateModel::OutputMosaicInfo stored;
        data(dev)->getOutputMosaicInfo(stored);
        EXPECT_EQ(stored.getOutputResolution().getAOIData().getWidthValue(), 640);
    }

    // Every click makes the dialog anew; the old one goes once control is back in the event
    // loop (its own Apply may still be on the stack).
    QPointer<Tooldesk::TooldeskOutputWidget> old = dialog;
    page->slot_OnBtnOutputResolutionClick(false);
    // The old dialog may still exist at this point, but it must not be seen. The pointer is tested
    // first because a deleted dialog is fine as well.
    EXPECT_FALSE(old && old->isVisible());
    // Deletion asked for with deleteLater is carried out by the event loop. This call delivers
    // just those waiting deletions, so the test does not have to run a loop and other events stay
    // where they are.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull()) << "the old dialog is deleted";
    ASSERT_NE(page->outputWidget(), nullptr);
    EXPECT_NE(page->outputWidget(), old.data());
}

TEST_F(SettingsPage, TheInterfacePageSendsTheSelectedOutputsTimingToEveryDeviceOnApply)
{
    TearDown();
    // The interface page exists only with this ability, so the flag is set before the fixture is
    // built again. The devices are Kovras with the older protocol 2.0.
    outputTiming = true;
    SetUp();
    // Apply follows the page's opening read of the timing block at once; the controller keeps
    // the answers of its newest operation only, so that read's wait ends at its time-out.
    Tooldesk::TooldeskWaits::resultTimeoutMs = silentWaitMs;
    startWithTwo(false, Kovra, 2.0);
    for (const DeviceBaseInfo &dev : {a, b}) {
        QList<StateModel::EveryTimingData> entries;
        for (int output : {0, 1}) { // outputs count from 0
            // The entry for each output starts with no colour space chosen, so a value of 0 later
            // means untouched and 2 means taken from the page.
            StateModel::EveryTimingData entry;
            entry.setIOutputNo(output);
            entry.setIBitDepth(8);
            entries << entry;
        }
        // The existing timing record is taken and only its list replaced, which leaves the other
        // fields of that record as the start gave them.
        StateModel::OutputTimingData timing = data(dev)->getOutputTimingData();
        timing.setTiningDataList(entries);
        data(dev)->setOutputTimingData(timing);
    }
    page->slot_OnBtnOutputResolutionClick(false);
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->interfacePage(), nullptr);
    EXPECT_TRUE(tabTitles(dialog->tabWidget()).contains(QStringLiteral("OutInterface")));

    // The operator picks the second output, another colour space, and applies the page.
    dialog->setCurrentPage(dialog->interfacePage());
    // Index 1 of the selector is output 1, the second one, since the outputs count from 0. The
    // entry at index 1 of the stored lists is therefore the one that has to change.
    dialog->interfacePage()->sourceSelector()->setCurrentIndex(1);
    dialog->interfacePage()->colorSpaceSelector()->setCurrentIndex(2);
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    // One button of the dialog serves all its pages. Which page it applies is decided by the
    // current one, which is why the page was made current before.
    ASSERT_NE(dialog->applyButton(), nullptr);
    dialog->applyButton()->click();
    for (const DeviceBaseInfo &dev : {a, b}) {
        const QList<StateModel::EveryTimingData> stored = data(dev)->getOutputTimingData().getTiningDataList();
        ASSERT_EQ(stored.size(), 2);
        // The first output is compared with its starting value 0. Sending the whole list is fine,
        // but the choice must not spill over to the output that was not selected.
        EXPECT_EQ(stored.at(0).getIColorSample(), 0) << "the other output is left";
        EXPECT_EQ(stored.at(1).getIColorSample(), 2);
    }
    ASSERT_TRUE(settled());
    QSet<QString> ports;
    for (const auto &sent : world().fake.sentPackages())
        ports.insert(sent.deviceKey);
    EXPECT_EQ(ports, (QSet<QString>{"COMA", "COMB"}));
    ASSERT_FALSE(reports.isEmpty());
    // The report carries a message number written as text, here 11, and not a sentence. The status
    // line looks the wording up by that number.
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("11"));
}

// The dialog is reached by its button. The test follows the port list, the version query that
// starts by itself and a folder without a package, and then opens a second dialog.
TEST_F(SettingsPage, TheUpgradeButtonOpensTheFirmwareDialogWithTheLinkPortsAndTheDevicesVersions)
{
    startWithTwo();
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    ASSERT_NE(system, nullptr);
    system->button(QStringLiteral("Upgrade"))->click();
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), Tooldesk::TooldeskWidgetManager::getMainWindow());
    // The box lists links and not devices: five devices are connected in the fixture, but they sit
    // on two ports.
    ASSERT_EQ(dialog->portBox()->count(), 2);
    EXPECT_EQ(dialog->portBox()->itemText(0), QStringLiteral("COMA"));
    EXPECT_EQ(dialog->getCurSelDevicePort(), QStringLiteral("COMA"));
    // The first port's devices are asked for their versions; the table follows the answer.
    ASSERT_TRUE(settled());
    ASSERT_NE(dialog->versionModel(), nullptr);
    // The rows include the header, so two rows mean one device. It belongs to COMA, the port that
    // is chosen when the dialog opens.
    EXPECT_EQ(dialog->versionModel()->rowCount(), 2) << "the header row and the one device on COMA";

    // A folder that is no package: the operator is told, the dialog gets nothing.
    QTemporaryDir empty;
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
        // The signal is emitted with an empty folder, as if the operator had picked it. The box
        // opens within the emit, so the answer must already be waiting.
        emit dialog->signal_GetModelIDVersion_FromFile(empty.path(), QString());
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Invalid upgrade package!")));
    }
    // An invalid folder must not be kept, otherwise the dialog would offer a path from which
    // nothing can be installed.
    EXPECT_TRUE(dialog->packagePath().isEmpty());

    // A new press makes a new dialog.
    QPointer<FrimWare_Upgrade> old = dialog;
    system->button(QStringLiteral("Upgrade"))->click();
    EXPECT_TRUE(old.isNull());
    EXPECT_NE(system->upgrade(), nullptr);
    // The second dialog asks for the versions again. The test waits for those answers so that no
    // open wait is left when the fixture is taken down.
    ASSERT_TRUE(settled());
}

// Seven inputs, each standing for one rule, are put into both devices. Quality shows four of them
// and Advanced three; only HDMI1 and DVI appear in both lists.
TEST_F(SettingsPage, TheQualityAndAdvancedTabsListOnlyTheInputsTheyCanAdjust)
{
    // Starts from a complete HDMI input and changes only name, type and signal group, so the
    // inputs differ in just those points the filters look at. The group is 0 unless told
    // otherwise.
    auto input = [](const QString &name, int type, int number, int group = 0) {
        StateModel::InputPropertyData property = hdmiInput(number);
        StateModel::InputInfo info = property.getInputInfo();
        info.setName(name);
        info.setInputSourceType(EInputSourceType(type));
        info.setIsExternalAttributeGroupNo(group);
        property.setInputInfo(info);
        return property;
    };
    // Quality: no mosaic, optical input or empty slot. Advanced on a device with only the RGB
    // range: no SDI or optical input, and nothing outside every signal group.
    const QList<StateModel::InputPropertyData> inputs = {
        input(QStringLiteral("HDMI1"), 1, 1),        input(QStringLiteral("MOSAIC"), INPUT_DVI_MOSAIC, 2),
        input(QStringLiteral("OPT"), INPUT_OPT, 1),  input(QStringLiteral("DVI"), INPUT_DVI, 1),
        input(QStringLiteral("SDI"), INPUT_SDI, 1),  input(QStringLiteral("NONE"), 255, 3),
        input(QStringLiteral("LOOSE"), 1, 4, -1)};
    startWithTwo(false, W2370);
    for (const DeviceBaseInfo &dev : {a, b}) {
        QList<StateModel::InputSourceImageQuality> colours;
        // The colour list gets an entry for each input, even for those that must not appear. A
        // missing name on the Quality tab is thus due to the filter and not to a lack of data.
        for (const auto &property : inputs) {
            const StateModel::InputInfo info = property.getInputInfo();
            colours.append(StateModel::InputSourceImageQuality(info.getInputSourceType(), info.getInputSourceNo(),
                                                               info.getGroupNo(), StateModel::ImageQualityAdjustment()));
        }
        data(dev)->setInputResolution(inputs);
        data(dev)->setInputColorList(colours);
    }
    page->slot_OnBtnInputResolutionClick(false);
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->imageQualityPage(), nullptr);
    ASSERT_NE(dialog->advancedPage(), nullptr);

    QStringList quality;
    for (int i = 0; i < dialog->imageQualityPage()->sourceCombo()->count(); ++i)
        quality << dialog->imageQualityPage()->sourceCombo()->itemText(i);
    // MOSAIC, OPT and NONE are gone. LOOSE stays although it belongs to no signal group, because
    // the group matters only to the other tab.
    EXPECT_EQ(quality, (QStringList{QStringLiteral("HDMI1"), QStringLiteral("DVI"), QStringLiteral("SDI"),
                                QStringLiteral("LOOSE")}));

    QStringList advanced;
    for (const StateModel::InputInfo &info : dialog->advancedPage()->inputList())
        advanced << info.getName();
    // OPT and SDI drop out by type and LOOSE by its group -1. The mosaic input, which Quality
    // leaves out, is shown here.
    EXPECT_EQ(advanced, (QStringList{QStringLiteral("HDMI1"), QStringLiteral("MOSAIC"), QStringLiteral("DVI")}));
    ASSERT_EQ(dialog->advancedPage()->imageQualityList().size(), 3) << "one adjustment per listed input";
    // The list of adjustments runs parallel to the list of inputs: index 2 is DVI in both.
    // Skipping an input in one list only would shift the rest and give inputs the adjustment of
    // their neighbour.
    EXPECT_EQ(dialog->advancedPage()->imageQualityList().at(2).inputType(), int(INPUT_DVI));
}

namespace {
// Makes the quality entry of one HDMI input in group 0 that can be recognised by its hue. The hue
// acts as a label: the tests tell by the number which store an entry came from.
StateModel::InputSourceImageQuality qualityWithHue(int input, int hue)
{
    StateModel::ImageQualityAdjustment adjustment;
    adjustment.setHue(hue);
    return StateModel::InputSourceImageQuality(EInputSourceType(1), input, 0, adjustment);
}

// Reads the hues from the model behind the Quality page and not from its controls, which show one
// input at a time. The result has one number for each listed input, in the order of the list.
QList<int> huesShown(Tooldesk::TooldeskInputWiget *dialog)
{
    QList<int> hues;
    for (const StateModel::ImageQualityAdjustment &adjustment : dialog->imageQualityPage()->getMainModel()->getModel())
        hues << adjustment.getHue();
    return hues;
}

// The names in the source box from top to bottom, for comparison with a whole list.
QStringList sourcesShown(Tooldesk::TooldeskInputWiget *dialog)
{
    QStringList names;
    for (int i = 0; i < dialog->imageQualityPage()->sourceCombo()->count(); ++i)
        names << dialog->imageQualityPage()->sourceCombo()->itemText(i);
    return names;
}

// A successful result for one device and one kind of data, as the controller would report it. With
// it a test can announce a change without any traffic.
StateModel::st_ResultData resultOf(int dataType, const DeviceBaseInfo &device)
{
    StateModel::st_ResultData r;
    r.dataType = dataType;
    r.success = true;
    r.device = device;
    return r;
}
} // namespace

TEST_F(SettingsPage, TheQualityTabShowsWhatTheDeviceKeepsAndReloadsWhenItsInputsChange)
{
    // A WF900 keeps the input quality it shows in its preview scene; a W2370 in its cache.
    const struct
    {
        int model;
        int hueShown;
        const char *what;
    } rows[] = {{WF900, 30, "the preview scene's values"}, {W2370, 10, "the cached values"}};
    // Each row stores the hues twice, in the cache with 10 and in the preview scene with 30. The
    // model decides which of them the tab has to show, so a look into the wrong store is seen at
    // once.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        // The flag gives the WF900 a Quality tab, which it does not have otherwise. It has to be
        // set before the fixture is built.
        slowDeviceQuality = true;
        SetUp();
        startWithTwo(false, row.model);
        for (const DeviceBaseInfo &dev : {a, b}) {
            data(dev)->setInputColorList({qualityWithHue(1, 10)});
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
            StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW);
            ASSERT_NE(scene, nullptr);
            scene->setInputQuality({qualityWithHue(1, 30)});
        }
        page->slot_OnBtnInputResolutionClick(false);
        Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->imageQualityPage(), nullptr);
        // The device lists two inputs, but only HDMI1 has an entry in the quality lists. An input
        // without data is left out instead of being shown with made-up values.
        EXPECT_EQ(sourcesShown(dialog), QStringList{QStringLiteral("HDMI1")}) << "HDMI2 has no quality yet";
        EXPECT_EQ(huesShown(dialog), QList<int>{row.hueShown});

        // The devices report HDMI2's quality: a change of their input list reloads the tab,
        // any other result leaves it.
        for (const DeviceBaseInfo &dev : {a, b}) {
            // New data is stored in both places, with HDMI2 at 20 in the cache and at 40 in the
            // scene. The tab must not change yet, since nothing has announced it.
            data(dev)->setInputColorList({qualityWithHue(1, 10), qualityWithHue(2, 20)});
            StateModel::ScenesDataModel::getInstance()
                ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW)
                ->setInputQuality({qualityWithHue(1, 30), qualityWithHue(2, 40)});
        }
        // An output result comes first and must leave the tab as it is. Only after that does the
        // result for the input names arrive, so the reload can be put down to that kind of data.
        StateModel::ResultModel::getInstance()->on_notifyResult(true, {resultOf(CommonType::SYSMDL_DATA_OUTPUT, a)});
        EXPECT_EQ(sourcesShown(dialog), QStringList{QStringLiteral("HDMI1")});
        StateModel::ResultModel::getInstance()->on_notifyResult(true,
                                                                {resultOf(CommonType::SYSMDL_DATA_INPUT_NAME, a)});
        EXPECT_EQ(sourcesShown(dialog), (QStringList{QStringLiteral("HDMI1"), QStringLiteral("HDMI2")}));
        // The expected pairs are 30 and 40 for the preview scene, 10 and 20 for the cache. A
        // reload that changed to the other store would mix the two.
        EXPECT_EQ(huesShown(dialog), (QList<int>{row.hueShown, row.hueShown == 30 ? 40 : 20}));
    }
}

TEST_F(SettingsPage, ATakeOnAnOlderDeviceSwitchesItsOsdOnWhenTheProgramShowsLayers)
{
    // COMA speaks the first protocol and shows an OSD on program; COMB is newer.
    a = addDevice(QStringLiteral("COMA"), 1, false, WF900, 1.0);
    // The second device is made with the default protocol and only the first with 1.0. Both show
    // an OSD on the program, so a difference in the outcome comes from the protocol alone.
    b = addDevice(QStringLiteral("COMB"), 2);
    StateModel::DeviceDataInfo group;
    group.addDevice(a);
    group.addDevice(b);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    start();
    for (const DeviceBaseInfo &dev : {a, b}) {
        StateModel::OSD osd;
        osd.setIsAvailable(true);
        // The program scene is built by hand with one available OSD layer and registered for both
        // devices. Without a layer on the program there would be nothing to take along.
        StateModel::DeviceScenesData program;
        program.setOSDInfoList({osd});
        StateModel::ScenesDataModel::getInstance()->addNormalPGMDeviceScenesData(dev, program);
    }
    ASSERT_NE(strip->osdWidget(), nullptr);
    // The switch is turned off first, so that finding it on after the take proves that the take
    // did it.
    strip->osdWidget()->setOsdSwitch(false);

    page->slot_TakeComdChanged(1);
    EXPECT_EQ(global(a).getIsOffOSD(), 1) << "the older device takes its program layers along";
    EXPECT_EQ(global(b).getIsOffOSD(), 0);
    EXPECT_TRUE(strip->osdWidget()->osdSwitch());
    for (const DeviceBaseInfo &dev : {a, b})
        EXPECT_EQ(int(global(dev).getTakeCmdType()), 1);
    ASSERT_TRUE(settled());

    // Already on: left as it is.
    strip->osdWidget()->setOsdSwitch(false);
    page->slot_TakeComdChanged(0);
    // The first device has its layers marked as taken along since the first take. A second take
    // finds that mark and leaves the switch off, so it does not undo a choice the operator made in
    // between.
    EXPECT_FALSE(strip->osdWidget()->osdSwitch());
}

TEST_F(SettingsPage, ANewScreenOnAWG41LetsGoOfTheDeviceWhileItRestarts)
{
    // The restart wait is cut to 200 ms, long enough to see the progress during the restart and
    // short enough for a test. The wait for results is set apart from it.
    Tooldesk::TooldeskWaits::wg41RestartWaitMs = 200;
    Tooldesk::TooldeskWaits::resultTimeoutMs = 8000;
    startWithTwo(false, WG41, 1.0);
    // The fake answers on its own thread: count on this one.
    QObject here;
    QList<bool> exclusive;
    // The receiver object lives in the test's thread, and the queued connection runs the function
    // there when its event loop turns. The list is therefore touched by one thread only, although
    // the signal is sent from another.
    QObject::connect(&world().fake, &IZelServerBaseProxy::signal_makeDeviceExclusive, &here,
                     [&](void *, bool hold) { exclusive << hold; }, Qt::QueuedConnection);
    StateModel::OutputMosaicInfo next;
    data(a)->getOutputMosaicInfo(next);
    StateModel::OutputPropertyData r = next.getOutputResolution();
    // Only the rate changes, from 60 to 50 Hz. That is enough to count as a new screen and to make
    // this model restart.
    r.setFramerate(5000);
    next.setOutputResolution(r);
    ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
    page->slot_CompleteOutputSet(next);
    ASSERT_TRUE(answer.allAnswered());
    ASSERT_TRUE(settled(10000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return exclusive.size() == 1; }, 5000)) << "the hold is let go first";
    // The order of the two values is the point: false lets the device go, true takes it back. A
    // single true would mean that the device was held while it restarted.
    EXPECT_FALSE(exclusive.at(0));
    // The writes have settled by now, but the progress must stay up until the device is taken
    // again, because it cannot be used during the restart.
    EXPECT_TRUE(progressShown()) << "while the device restarts";
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return exclusive.size() == 2; }, 5000));
    EXPECT_TRUE(exclusive.at(1)) << "and taken again after the refresh";
    EXPECT_FALSE(progressShown());
}

TEST_F(SettingsPage, InputResolutionsAreReadBackOnlyWhereTheDeviceNeedsItAndTheLinkModeIsTold)
{
    // The rows combine the model with the page that starts the write. Read back are the resolution
    // page on a WF900 and the DVI page even on a W2370; the resolution page on a W2370 does
    // without.
    const struct
    {
        int model;
        bool dviPage;
        bool readBack;
        const char *what;
    } rows[] = {{WF900, false, true, "resolution page of a device that settles slowly"},
                {W2370, false, false, "resolution page of another device"},
                {W2370, true, true, "the DVI page always"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        startWithTwo(false, row.model);
        // The current source of the first device is a dual-link input.
        StateModel::InputPropertyData current = hdmiInput(1);
        StateModel::InputInfo info = current.getInputInfo();
        // Marks the current input as dual link. The canvas is told of it with sub-type 14, but
        // only in the rows with a read-back, after that has come in.
        info.setISingleDuilnk(1);
        current.setInputInfo(info);
        data(a)->setCurrenSourcePropety(current);
        // The open dialog keeps its EDID state through the read-back.
        page->slot_OnBtnInputResolutionClick(true);
        ASSERT_NE(page->inputWidget(), nullptr);
        // The spy watches for a change of the dialog's EDID state. The read-back renews the inputs
        // underneath the open dialog, and that alone must not emit this signal.
        QSignalSpy edidState(page->inputWidget(), &Tooldesk::TooldeskInputWiget::signal_edidFileAviable);
        stage->received.clear();
        world().images.clearRecords();
        // The read-back is held until its progress has been looked at.
        world().images.setFault(InputCount, RegisterImageResponder::Fault::Held);
        if (row.dviPage)
            page->slot_CompleteInputZW38Resolution();
        else
            page->slot_CompleteInputResolution();
        EXPECT_TRUE(progressShown());
        // The write is seen first. Only then does it make sense to ask whether a read follows, as
        // the records were cleared before the call.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !world().images.writes().isEmpty(); }, 8000));
        if (row.readBack) {
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return !world().images.readsOf(InputCount).isEmpty(); }, 8000))
                << "the inputs are read back after the write";
            // The DVI page shows the read-back's progress; the resolution page closes it at once.
            EXPECT_EQ(progressShown(), row.dviPage);
        }
        // The fault is lifted before the held answer is let go, so that reads started by that
        // answer are served normally and the row can settle.
        world().images.clearFaults();
        world().fake.releaseHeld();
        ASSERT_TRUE(settled(8000));
        EXPECT_FALSE(progressShown());
        // The two sides are opposites: the list of reads must be empty exactly when the row
        // expects no read-back. This also catches a read that started late in a row that should
        // have none.
        EXPECT_EQ(world().images.readsOf(InputCount).isEmpty(), !row.readBack);
        QList<int> subTypes;
        for (const auto &r : stage->ofKind(5))
            subTypes << r.subType;
        EXPECT_EQ(subTypes, row.readBack ? QList<int>{14} : QList<int>{}) << "dual link told after the read-back";
        EXPECT_EQ(edidState.count(), 0);
        page->inputWidget()->hide();
    }
}

TEST_F(SettingsPage, AnInputCombinationTheDevicesCannotTakeIsReportedInRedAndLeavesNothingWaiting)
{
    // These devices have no combination support: the write fails, the read-back still runs
    // and ends by its bound.
    startWithTwo(false, W2370);
    // The signal for a combination belongs to the input dialog, so the dialog has to be open
    // before it can be emitted.
    page->slot_OnBtnInputResolutionClick(false);
    ASSERT_NE(page->inputWidget(), nullptr);
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    emit page->inputWidget()->signal_set_input_combine();
    EXPECT_TRUE(progressShown());
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !redTexts(reports).isEmpty(); }, 8000));
    // The whole list is compared, so exactly one red report is allowed. The read-back that follows
    // must not add a second one about the same matter.
    EXPECT_EQ(redTexts(reports), QStringList{QStringLiteral("Set input combination fail! (COMA-2, COMB-3)")});
    // Both conditions are asked for together: the last wait is gone and the progress is closed.
    // The progress may not hang on an answer that these devices do not give.
    ASSERT_TRUE(LumeoTest::waitUntil(
        [&] { return Tooldesk::ResultWaiter::liveCount() == 0 && !progressShown(); }, 8000))
        << "the read-back ends by its bound and closes the progress";
    // The failure was found before sending. Since the devices cannot take the setting, nothing may
    // have been written to them.
    EXPECT_TRUE(world().images.writes().isEmpty());
}

namespace {

// The first selected device's web service: a scripted server on 127.0.0.1 that the
// client is pointed at while the test runs.
class BrandingUpload : public SettingsPage
{
protected:
    // The base fixture is built first and the server second. The client is pointed at the server's
    // port at the end, because the port is known only after listening has succeeded.
    void SetUp() override
    {
        SettingsPage::SetUp();
        service = std::make_unique<LumeoTest::ScriptedHttpServer>();
        ASSERT_TRUE(service->listen());
        HttpClientProxy::getinstance()->setDevicePort(service->port());
    }
    // Goes back in the opposite order: the client gets its normal port before the server
    // disappears, so that it does not keep the port of a closed server for a later test.
    void TearDown() override
    {
        HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort);
        service.reset();
        SettingsPage::TearDown();
    }

    // Gives the first device in the order of the selection's map. That need not be a, so tests
    // that care about the first device have to ask here instead of assuming it.
    DeviceBaseInfo firstSelected() const
    {
        return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values().first();
    }
    // Changes only the address in the cached network record; the other fields are read and written
    // back unchanged.
    void giveAddress(const DeviceBaseInfo &dev, const QString &ip)
    {
        StateModel::NetParamter net;
        data(dev)->getNetParamter(net);
        net.setIP(QHostAddress(ip));
        data(dev)->setNetParamter(net);
    }
    // Writes a real picture of 4 x 2 points into the test's folder and returns its path. The
    // upload sends the bytes of this file, so the test can read the same file again to know what
    // must arrive.
    QString bootPicture()
    {
        QImage picture(4, 2, QImage::Format_RGB32);
        picture.fill(QColor(10, 20, 30));
        const QString path = folder.filePath(QStringLiteral("boot.bmp"));
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    // Builds one part of a multipart body: the boundary line, the header lines, an empty line, the
    // content and a line end. The headers passed in already end with a line break, so the one
    // added here makes the empty line.
    static QByteArray part(const QByteArray &headers, const QByteArray &body)
    {
        return "--" + QByteArray(HttpClientProxy::Boundary) + "\r\n" + headers + "\r\n" + body + "\r\n";
    }

    std::unique_ptr<LumeoTest::ScriptedHttpServer> service;
    QTemporaryDir folder;
};

} // namespace

TEST_F(BrandingUpload, TheAboutDialogsBrandingGoesToTheFirstDevicesWebServiceAndIsReportedOnce)
{
    startWithTwo();
    const DeviceBaseInfo first = firstSelected();
    giveAddress(first, QStringLiteral("127.0.0.1"));
    // The other device gets a different address. The order of the selection is not known
    // beforehand, so the link names decide which of a and b is the other one.
    giveAddress(first.getLinkPortDescName() == a.getLinkPortDescName() ? b : a, QStringLiteral("127.0.0.2"));
    // The answer must be set before the upload starts, otherwise the server would have nothing
    // prepared for that path when the request comes.
    service->setAnswer("/uploadCustomContent", LumeoTest::ScriptedHttpServer::Answer(200, "ok"));

    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    // About is opened twice on purpose. If each opening connected the upload signal again, one
    // upload would be sent and reported twice, which the counts of one below would show.
    system->slot_OnBtnAbout(false);
    system->slot_OnBtnAbout(false);
    ASSERT_NE(system->about(), nullptr);
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    const QString picture = bootPicture();
    emit system->about()->signal_uploadCustomHelp(picture, "LUMEO-X1");

    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() > 0; }, 8000));
    ASSERT_EQ(reports.count(), 1) << "About opened twice still reports once";
    EXPECT_EQ(reports.at(0).at(0).toString(), QStringLiteral("Upload custom content successful!"));
    EXPECT_EQ(reports.at(0).at(1).value<QColor>(), QColor(34, 134, 13));

    // One request for one upload, although two devices are selected: the branding belongs to the
    // first device's web service and is not sent to the others.
    ASSERT_EQ(service->requests().size(), 1);
    const auto request = service->requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/uploadCustomContent");
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The body is compared byte by byte with one built here: the name part, the file part and the
    // closing boundary with its two extra dashes. The file is always called logo.bmp in the
    // request, whatever it is called on disk.
    EXPECT_EQ(request.body,
              part("Content-Disposition: form-data; name=\"customName\"\r\n", "LUMEO-X1")
                  + part("Content-Type: image/jpeg\r\nContent-Disposition: form-data; name=\"file\"; "
                         "filename=\"logo.bmp\"\r\n",
                         file.readAll())
                  + "--" + HttpClientProxy::Boundary + "--\r\n")
        << "the name as the name part, the picture's bytes as logo.bmp";
}

TEST_F(BrandingUpload, ARefusedUploadIsReportedInRedAndNothingGoesWithoutARealAddressedDevice)
{
    const struct
    {
        bool isVirtual;
        const char *address;
        int status;
        bool pictureMissing;
        // The number of requests the server must have seen. It tells apart the two red rows: an
        // error answer needs one request, while a missing picture fails before any is made.
        int requests;
        const char *report; // null: nothing reported
        const char *what;
    } rows[] = {
        {false, "127.0.0.1", 500, false, 1, "Upload custom content fail!", "the device answers an error"},
        {false, "127.0.0.1", 200, true, 0, "Upload custom content fail!", "the picture went away before sending"},
        {true, "127.0.0.1", 200, false, 0, nullptr, "a virtual device"},
        {false, "", 200, false, 0, nullptr, "a device without an address"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        startWithTwo(row.isVirtual);
        // The client keeps the last address it was given: a missing check would still reach the service.
        HttpClientProxy::getinstance()->setDeviceIp(QStringLiteral("127.0.0.1"));
        // The address of the first selected device is what the page has to look at. In the last
        // row it is empty, and the page must then stop before it asks the client.
        giveAddress(firstSelected(), QString::fromLatin1(row.address));
        service->setAnswer("/uploadCustomContent", LumeoTest::ScriptedHttpServer::Answer(row.status, "no"));
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        system->slot_OnBtnAbout(false);
        ASSERT_NE(system->about(), nullptr);
        QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        // The name gone.bmp is never written to the folder, so the path is valid but there is
        // nothing behind it when the upload wants to read the file.
        const QString picture = row.pictureMissing ? folder.filePath(QStringLiteral("gone.bmp")) : bootPicture();
        emit system->about()->signal_uploadCustomHelp(picture, "LUMEO-X1");

        // Rows without a report cannot wait for something to happen, so they watch for 200 ms that
        // nothing does. The request count is checked for both kinds of rows afterwards.
        if (row.report) {
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() > 0; }, 8000));
            ASSERT_EQ(reports.count(), 1);
            EXPECT_EQ(reports.at(0).at(0).toString(), QString::fromLatin1(row.report));
            EXPECT_EQ(reports.at(0).at(1).value<QColor>(), QColor(255, 0, 0));
        } else {
            EXPECT_TRUE(LumeoTest::holdsFor([&] { return reports.count() == 0; }, 200))
                << "no report; reported " << lastReport(reports).toStdString();
        }
        EXPECT_EQ(service->requests().size(), row.requests);
    }
}

// Output data the device pushed while the Output dialog is open.
//   input                                   before                       now
//   the device pushes a 50 Hz output        the dialog keeps its rate     the resolution page takes
//   (pushed-data sync, data type 20)        (nothing called the model)    the device's size and rate
TEST_F(SettingsPage, TheOpenOutputDialogTakesTheOutputTheDevicePushed)
{
    startWithTwo();
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    // The model behind the resolution page is examined directly: it holds the record on which the
    // controls of the page are based.
    OutputResolutionModel *model = dialog->resolutionPage()->getOutputResolutionModel();
    ASSERT_NE(model, nullptr);
    QSignalSpy shown(model, &OutputResolutionModel::signal_setDefaultResolution);
    StateModel::OutputMosaicInfo m;
    data(a)->getOutputMosaicInfo(m);
    StateModel::OutputPropertyData r = m.getOutputResolution();
    r.setFramerate(5000);
    m.setOutputResolution(r);
    // The new rate goes into the cache of the first device, the one the dialog shows. The signal
    // that follows carries no rate itself, so the page has to read it from here.
    data(a)->setOutputMosaicInfo(m);
    emit StateModel::ResultModel::getInstance()->signal_autoSyncModelData_Changed(CommonType::SYSMDL_DATA_OUTPUT, 0);
    EXPECT_EQ(model->outputMosaicInfo.getOutputResolution().getFramerate(), 5000);
    // With preset sizes listed, the page is also told the size and rate to show.
    if (!model->presetScreenInfoList.isEmpty()) {
        ASSERT_EQ(shown.count(), 1);
        EXPECT_EQ(shown.at(0).at(2).toInt(), 5000);
    }
    EXPECT_EQ(world().fake.sentCount(), 0) << "taken, not written";
}

// Three ways of leaving the dialog are tried: OK without a change, OK with a difference and Yes,
// and Cancel. The first and the last must not send anything, and only the first has to say so.
TEST_F(SettingsPage, TheOutputDialogsOkWritesAndReportsCancelWritesNothingAndBothFitASmallScreen)
{
    startWithTwo();
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    // One row of buttons, the frame's, and a size a 1366 x 768 screen shows whole.
    EXPECT_EQ(dialog->findChildren<QPushButton *>(QStringLiteral("BxOkButton")).size(), 1);
    EXPECT_TRUE(dialog->applyButton()->isVisible());
    EXPECT_LE(dialog->height(), 768);
    EXPECT_LE(dialog->width(), 1366);
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);

    // OK with nothing changed: nothing is written, and the operator is told so.
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("The output settings are unchanged, nothing was written."));
    EXPECT_EQ(world().fake.sentCount(), 0);

    // The dialog shows 60 Hz while the devices went to 50 Hz meanwhile: OK, Yes writes what
    // the dialog shows to both devices and the result is shown.
    clickTool(page, QStringLiteral("Output"));
    dialog = page->outputWidget();
    // The caches are changed behind the open dialog. It still shows 6000 while the devices hold
    // 5000, so its unchanged display now counts as a change and OK has to write.
    for (const DeviceBaseInfo &dev : {a, b}) {
        StateModel::OutputMosaicInfo m;
        data(dev)->getOutputMosaicInfo(m);
        StateModel::OutputPropertyData r = m.getOutputResolution();
        r.setFramerate(5000);
        m.setOutputResolution(r);
        data(dev)->setOutputMosaicInfo(m);
    }
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered());
    }
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(settled(10000));
    QSet<QString> ports;
    for (const auto &sent : world().fake.sentPackages())
        ports.insert(sent.deviceKey);
    // Both devices differed from the display, so both must have been sent something. The report
    // afterwards is one text for the two.
    EXPECT_EQ(ports, (QSet<QString>{"COMA", "COMB"}));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set output successful!"));
    ASSERT_FALSE(stage->ofKind(5).isEmpty());
    EXPECT_EQ(stage->ofKind(5).last().subType, 1) << "the canvas hears of the new output";

    // Cancel closes without writing.
    clickTool(page, QStringLiteral("Output"));
    dialog = page->outputWidget();
    world().fake.clearSent();
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // Looking once after the click would miss a write that starts a little later, so the silence
    // is watched for 300 ms.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return world().fake.sentCount() == 0; }, 300))
        << "Cancel sends nothing; sent " << world().fake.sentCount();
    EXPECT_FALSE(progressShown());
}

// The dialog's frame is checked on a W2370, the model with four tabs and so the fullest form of
// the dialog. Closing by the title bar must act like Cancel and send nothing.
TEST_F(SettingsPage, TheInputDialogIsTitledInputSettingAndItsTitleBarCloseHidesIt)
{
    startWithTwo(false, W2370);
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input Setting"));
    EXPECT_LE(dialog->height(), 768);
    EXPECT_EQ(dialog->findChildren<QPushButton *>(QStringLiteral("BxOkButton")).size(), 1);
    // The button is taken from the title bar by its number and clicked with the mouse, so the way
    // from the title bar to the dialog is tested as well.
    auto *close = dialog->findChild<Bx::Widgets::TitleBar *>()->titleButton(4);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(world().fake.sentCount(), 0);
}

TEST_F(SettingsPage, DiagnosticShowsTheDevicesDiagnosisAndAgainTheBoxWhenAllIsNormal)
{
    startWithTwo();
    // The text has a row for each item, separated by semicolons, and three fields in a row,
    // separated by colons. The first row is the heading; of the other three, Fan and Temperature
    // are not normal and Power is.
    const QByteArray text("Test Item:Test Result:normal;Fan:stopped:error;Temperature:75C:warning;Power:ok:normal");
    // The block in the device is read with a fixed length of 2048 bytes, so the text is filled up
    // with null bytes to that size. The key names the device by its port and connect id.
    world().images.setBytes(LumeoTest::ImageKey{"COMA", 1, 0, 0}, 0x13800000, text + QByteArray(2048 - text.size(), '\0'));
    // The second device holds only null bytes. It has no rows of its own, so what the window shows
    // comes from the first device.
    world().images.setBytes(LumeoTest::ImageKey{"COMB", 2, 0, 0}, 0x13800000, QByteArray(2048, '\0'));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Diagnostic")), Qt::LeftButton);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return system->diagnostics() && system->diagnostics()->isVisible(); }));
    QStringList cells;
    // The cells are plain labels, so their texts are gathered from the whole window and searched
    // by content; their order does not matter.
    for (QLabel *label : system->diagnostics()->findChildren<QLabel *>())
        cells << label->text();
    EXPECT_TRUE(cells.contains(QStringLiteral("Fan"))) << cells.join('|').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("75C")));
    // Power was reported with the result normal and must be filtered out, while an error and a
    // warning are both shown.
    EXPECT_FALSE(cells.contains(QStringLiteral("Power"))) << "normal rows are not shown";

    // Diagnose again reads anew: now all is normal, and the box says so.
    world().images.setBytes(LumeoTest::ImageKey{"COMA", 1, 0, 0}, 0x13800000,
                            QByteArray("Fan:ok:normal") + QByteArray(2048 - 13, '\0'));
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
    // The button in the window starts a new read. If the window only showed its old data again,
    // the box about a normal device would not come.
    QTest::mouseClick(system->diagnostics()->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return answer.allAnswered(); }));
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("The device is normal, nothing to diagnose!")))
        << answer.texts(0).join(' ').toStdString();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(progressShown());
}

// The Network dialog opened from the System page in each language of the program's
// catalogues, and switched while it is open: its mode choices, title and buttons speak
// that language.
TEST_F(SettingsPage, TheNetworkDialogSpeaksTheProgramsLanguage)
{
    // Widths depend on the program's style sheet. It is applied before any dialog is made, because
    // the check for cut captions would otherwise measure another font and other margins than the
    // operator sees.
    LumeoResource::applyApplicationStyleSheet(qApp);
    startWithTwo();
    StateModel::NetParamter net;
    net.setIP(QHostAddress(QStringLiteral("192.168.1.5")));
    net.setMask(QHostAddress(QStringLiteral("255.255.255.0")));
    data(a)->setNetParamter(net);
    const QString folder = QStringLiteral(LUMEO_TRANSLATIONS_DIR);
    struct Texts
    {
        const char *language;
        const char *title, *automatic, *manual, *ok;
    };
    const Texts english{"en", "Network", "Automatic", "Manual", "OK"};
    const Texts chinese{"zh_CN", "网络", "自动", "手动", "确定"};
    // Compares title, mode buttons and OK with the texts of one language. The language and the
    // moment are added to the trace, since the same lines run four times, twice for each language.
    const auto expectTexts = [](FrmIpSettings *dialog, const Texts &t, const char *when) {
        SCOPED_TRACE(std::string(t.language) + " " + when);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(t.title));
        EXPECT_EQ(dialog->autoButton()->text(), QString::fromUtf8(t.automatic));
        EXPECT_EQ(dialog->manualButton()->text(), QString::fromUtf8(t.manual));
        EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton"))->text(), QString::fromUtf8(t.ok));
        // The last check asks for captions that do not fit their widgets. The names found are
        // joined into one text, so a failure shows which captions are cut.
        EXPECT_EQ(WidgetTest::cutCaptions(dialog).join(QStringLiteral("; ")).toStdString(), "");
    };
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    for (const Texts &t : {english, chinese}) {
        // The call returns what it has installed. An empty result means that no catalogue was
        // found, and the test stops here instead of reporting wrong texts.
        ASSERT_FALSE(LumeoResource::installLibraryTranslations(folder, QString::fromLatin1(t.language), {}).isEmpty());
        QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
        QPointer<FrmIpSettings> dialog = system->ipSettings();
        ASSERT_FALSE(dialog.isNull());
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return dialog->isVisible(); }));
        expectTexts(dialog, t, "opened");
        dialog->grab().save(WidgetTest::screenshotDir() + QStringLiteral("/network_%1.png").arg(QLatin1String(t.language)));
        // The other language while the dialog is open.
        const Texts &other = t.language == english.language ? chinese : english;
        // The language is changed while the dialog is visible. The dialog has to translate itself
        // again, as it is not opened anew before the next check.
        LumeoResource::installLibraryTranslations(folder, QString::fromLatin1(other.language), {});
        // The rows take their new widths once the dialog's layout has run again.
        LumeoTest::waitUntil([&] {
            return dialog->autoButton()->text() == QString::fromUtf8(other.automatic)
                   && WidgetTest::cutCaptions(dialog).isEmpty();
        });
        expectTexts(dialog, other, "switched while open");
        dialog->close();
    }
    // Translations and style sheet are global to the program. Both are taken back at the end, so
    // that tests which compare English texts or sizes are not affected.
    LumeoResource::installLibraryTranslations(folder, QString(), {});
    qApp->setStyleSheet(QString());
}

// Each page is shown, pictured and searched for cut captions in both languages. The catalogues are
// loaded by hand here, one for the pages and one for the widgets they are built from.
TEST_F(SettingsPage, TheThreePagesKeepEveryCaptionWholeInBothLanguages)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    startWithTwo();
    for (const char *language : {"en", "zh_CN"}) {
        QTranslator pages;
        QTranslator widgets;
        ASSERT_TRUE(
            pages.load(QStringLiteral("tooldesk_") + QLatin1String(language), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        ASSERT_TRUE(widgets.load(QStringLiteral("lumeowidgets_") + QLatin1String(language),
                                 QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        // Both translators are local to the loop and have to be installed before the pages are
        // shown. They are removed again at the end of the same round, before they go out of scope.
        QCoreApplication::installTranslator(&pages);
        QCoreApplication::installTranslator(&widgets);
        const std::pair<QWidget *, const char *> shown[] = {
            {strip->setWidget(), "setting"}, {strip->systemWidget(), "system"}, {strip->osdWidget(), "osd"}};
        for (const auto &p : shown) {
            // The size is that of the strip in the main window: wide and low. Width is what runs
            // short first, and a longer caption is then cut.
            p.first->resize(1900, 120);
            p.first->show();
            // Showing a widget only queues its layout and language events. They are carried out
            // here, so that the picture and the search see the finished page.
            QCoreApplication::processEvents();
            p.first->grab().save(WidgetTest::screenshotDir()
                                 + QStringLiteral("/%1_%2.png").arg(QLatin1String(p.second), QLatin1String(language)));
            EXPECT_EQ(WidgetTest::cutCaptions(p.first).join(QStringLiteral("; ")).toStdString(), "")
                << language << " " << p.second;
            p.first->hide();
        }
        QCoreApplication::removeTranslator(&widgets);
        QCoreApplication::removeTranslator(&pages);
    }
    qApp->setStyleSheet(QString());
}

// --- Several devices, a failed read and empty data ----------------------------------------
//
// Each action of the tool pages is run from its widgets under the same conditions, one row
// each: two devices of a spliced group on one link, two devices on two links, the second
// device's last read failed (its lists are empty), no device lists anything, and the second
// device refusing every write. What the rows hold: nothing made up is written, each device's
// data stays its own, success only when every device took it, and a failure names who failed.
namespace {

// The names describe the state of the second device or of the whole selection. Tests branch on
// these values, so a new value needs a row in the table below and a decision in each switch.
enum class Devices { OneLink, TwoLinks, SecondUnread, NoneListed, SecondRefuses };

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
};

class DeviceTable : public SettingsPage
{
protected:
    // Fresh devices for the row, selected, the plug-in started.
    void startIn(Devices devices, int model = WF900, double protocol = 2.4)
    {
        TearDown();
        SetUp();
        current = devices;
        // On one link both are numbered in a chain of three, as the device manager lists them.
        const bool oneLink = devices == Devices::OneLink;
        // The last argument is the length of the chain. With 3, both devices claim the same chain
        // on COMA, with connect ids 1 and 2; with -1 the fixture decides by itself.
        a = addDevice(QStringLiteral("COMA"), 1, false, model, protocol, oneLink ? 3 : -1);
        b = addDevice(oneLink ? QStringLiteral("COMA") : QStringLiteral("COMB"), 2, false, model, protocol,
                      oneLink ? 3 : -1);
        StateModel::DeviceDataInfo group;
        group.addDevice(a);
        group.addDevice(b);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        start();
        // Starting the plug-in reads and writes on its own. Clearing here lets a test take
        // everything in the records for the effect of its own clicks.
        world().fake.clearSent();
        world().images.clearRecords();
    }
    // Every write to the device's link (or, on a shared link, to the device) is refused
    // from now on; reads still answer.
    void refuseWrites(const DeviceBaseInfo &dev)
    {
        // The fault is set for a port with -1 in place of a connect id, so it covers the link and
        // not one address on it. In the rows that use it the second device has a link to itself.
        world().images.setFault(LumeoTest::ImageKey{dev.getCommPortName(), -1, 0, 0},
                                RegisterImageResponder::AnyWrite, RegisterImageResponder::Fault::AckError);
    }
    void refuseIfAsked()
    {
        // Tests call this after the dialog is open, so that only the write under test is refused
        // and not what the opening sends.
        if (current == Devices::SecondRefuses)
            refuseWrites(b);
    }
    // Leaves a device as a failed read does: no list of inputs and an empty current input.
    // Clearing the list alone would leave a current input that could still be written.
    static void emptyInputs(StateModel::DeviceControlData *d)
    {
        d->setInputResolution({});
        d->setCurrenSourcePropety(StateModel::InputPropertyData());
    }
    Devices current = Devices::TwoLinks;
};

// Input resolution: each device's list lands in its own preview scene; a device whose inputs
// were not read is not written; a refusal by the second device is no success.
TEST_F(DeviceTable, InputResolutionApply)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // The second device lists other inputs than the first.
        data(b)->setInputResolution({hdmiInput(1), hdmiInput(2), hdmiInput(3)});
        for (const DeviceBaseInfo &dev : {a, b})
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
        if (row.devices == Devices::SecondUnread)
            emptyInputs(data(b));
        // Here both devices are emptied, so the page has nothing to write and nothing to show as a
        // success. The row expects a red text and no write at all.
        if (row.devices == Devices::NoneListed) {
            emptyInputs(data(a));
            emptyInputs(data(b));
        }
        clickTool(page, QStringLiteral("Input"));
        Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        refuseIfAsked();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        // This box is optional. The answer is ready for 300 ms in case the page asks something,
        // and the test does not look at whether it did.
        ModalAnswer unsupported(ModalAction::click(QStringLiteral("Yes")), 300);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(settled(8000));
        LumeoTest::waitUntil([&] { return !reports.isEmpty(); }, 2000);
        // The write's own report comes first; the read-back's, 20 ms later, may already
        // follow it on a busy machine.
        const QString verdict = reports.isEmpty() ? QString() : reports.first().at(0).toString();
        // The first report is judged and not the last, and its colour is taken from the second
        // argument of the signal. Without a report both values stay empty or false and the checks
        // below fail.
        const bool verdictRed = !reports.isEmpty() && reports.first().at(1).value<QColor>() == QColor(255, 0, 0);

        switch (row.devices) {
        case Devices::OneLink:
        case Devices::TwoLinks:
            EXPECT_TRUE(written(a));
            EXPECT_TRUE(written(b));
            EXPECT_EQ(verdict, QStringLiteral("Set input resolution successful!"));
            for (const DeviceBaseInfo &dev : {a, b}) {
                StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                    CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW);
                ASSERT_NE(scene, nullptr);
                QList<StateModel::InputPropertyData> own;
                data(dev)->getInputResolution(own);
                // The first device lists two inputs and the second three. If the first one's list
                // had been copied into both scenes, the second scene would hold two.
                EXPECT_EQ(scene->getInputResolution().size(), own.size()) << "each device's scene holds its own inputs";
            }
            break;
        case Devices::SecondUnread:
            EXPECT_TRUE(written(a));
            EXPECT_FALSE(written(b)) << "no current input made up for a device whose inputs were not read";
            // A device that could not be written because it was never read turns the result red,
            // although the write to the other one went well. The text must then name that device
            // only.
            EXPECT_TRUE(verdictRed);
            EXPECT_TRUE(verdict.contains(label(b))) << verdict.toStdString();
            EXPECT_FALSE(verdict.contains(label(a)));
            break;
        case Devices::NoneListed:
            EXPECT_TRUE(world().images.writes().isEmpty());
            EXPECT_TRUE(verdictRed);
            break;
        case Devices::SecondRefuses:
            EXPECT_TRUE(written(a));
            EXPECT_TRUE(verdictRed) << "a refusal by the second device is no success";
            EXPECT_TRUE(verdict.contains(label(b))) << verdict.toStdString();
            EXPECT_FALSE(verdict.contains(label(a)));
            break;
        }
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return !progressShown(); }, 3000)) << "the read-back ends";
        world().images.clearFaults();
    }
}


// Output settings: each device gets its own plan: the second device already holding the new
// rate does not keep the first from being written, and each device's cache takes its own.
TEST_F(DeviceTable, OutputSettingsOk)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // Imitates a failed read in the rows that ask for it: the records are reset to their
        // defaults, reads on the link are made to fail, and a real read is run so that the
        // controller itself notes the failure. Resetting the records alone would not tell the page
        // that they were never read.
        const auto unread = [&] {
            // A failed read leaves the default record: no size, no output.
            if (row.devices != Devices::SecondUnread && row.devices != Devices::NoneListed)
                return;
            SYSTEM_CONTROL::MainController::DeviceCommandMap read;
            for (const DeviceBaseInfo &dev : row.devices == Devices::NoneListed ? QList<DeviceBaseInfo>{a, b}
                                                                                : QList<DeviceBaseInfo>{b}) {
                data(dev)->setOutputMosaicInfo(StateModel::OutputMosaicInfo());
                data(dev)->setOutputMosaicInfoPGM(StateModel::OutputMosaicInfo());
                // All reads of the link fail from here on, not just this one. Were a later read to
                // succeed, it would fill the record and take the row its meaning.
                world().images.setFault(LumeoTest::ImageKey{dev.getCommPortName(), -1, 0, 0},
                                        RegisterImageResponder::AnyRead, RegisterImageResponder::Fault::AckError);
                read.insert(dev, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_OUTPUT, 0});
            }
            QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
            SYSTEM_CONTROL::MainController::getInstance()->read(read);
            // The failed result has to be in before the dialog opens, because the dialog and the
            // page decide by it whether a record can be relied on.
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }));
        };
        unread();
        clickTool(page, QStringLiteral("Output"));
        Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
        ASSERT_NE(dialog, nullptr);
        // The dialog shows 60 Hz; the first device went to 50 Hz meanwhile, the second still
        // has 60 (unless it refuses: then it went to 50 too).
        const QList<DeviceBaseInfo> moved = row.devices == Devices::SecondRefuses ? QList<DeviceBaseInfo>{a, b}
                                                                                : QList<DeviceBaseInfo>{a};
        // In the row where no device was read the records stay at their defaults. Changing the
        // rate would make a record that looks as if it had been read.
        if (row.devices != Devices::NoneListed)
            for (const DeviceBaseInfo &dev : moved) {
                // The first device moves to 50 Hz and the second stays at 60. The dialog still
                // shows 60, so the first needs a write and the second does not, which is the
                // difference the test is about.
                StateModel::OutputMosaicInfo m;
                data(dev)->getOutputMosaicInfo(m);
                StateModel::OutputPropertyData r = m.getOutputResolution();
                r.setFramerate(5000);
                m.setOutputResolution(r);
                data(dev)->setOutputMosaicInfo(m);
            }
        refuseIfAsked();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        {
            ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 500);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        }
        ASSERT_TRUE(settled(10000));
        StateModel::OutputMosaicInfo stored;
        switch (row.devices) {
        case Devices::OneLink:
        case Devices::TwoLinks:
            EXPECT_TRUE(written(a)) << "the second device holding the rate must not decide for the first";
            // The second device needed no write and still counts as a success, because it already
            // holds what the dialog shows.
            EXPECT_EQ(lastReport(reports), QStringLiteral("Set output successful!"));
            data(a)->getOutputMosaicInfoPGM(stored);
            EXPECT_EQ(stored.getOutputResolution().getFramerate(), 6000);
            break;
        case Devices::SecondUnread:
        case Devices::NoneListed:
            // The default record the failed read left (1920 x 1080 at 60 Hz) is not the
            // device's: nothing is written to it, and the failure says why and names it.
            EXPECT_EQ(written(a), row.devices == Devices::SecondUnread);
            EXPECT_FALSE(written(b));
            data(b)->getOutputMosaicInfo(stored);
            EXPECT_EQ(stored.getOutputResolution().getResWActive(), 1920);
            EXPECT_TRUE(lastIsRed(reports)) << lastReport(reports).toStdString();
            EXPECT_TRUE(lastReport(reports).contains(label(b))) << lastReport(reports).toStdString();
            EXPECT_TRUE(lastReport(reports).contains(QStringLiteral("were not read"))) << lastReport(reports).toStdString();
            // In the row with one unread device only b may be named. Where neither was read, both
            // must be, so the presence of a follows the row.
            EXPECT_EQ(lastReport(reports).contains(label(a)), row.devices == Devices::NoneListed);
            break;
        case Devices::SecondRefuses:
            EXPECT_TRUE(written(a));
            EXPECT_TRUE(lastIsRed(reports));
            EXPECT_TRUE(lastReport(reports).contains(label(b))) << lastReport(reports).toStdString();
            // The first device took the write, so its name must not appear in the failure text
            // beside the one that refused.
            EXPECT_FALSE(lastReport(reports).contains(label(a)));
            break;
        }
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
    }
}

// The per-output timing records of each device (two outputs on the first, three on the
// second) as a read left them.
void giveTimings(StateModel::DeviceControlData *d, int outputs)
{
    QList<StateModel::EveryTimingData> entries;
    for (int output = 0; output < outputs; ++output) {
        StateModel::EveryTimingData entry;
        entry.setIOutputNo(output);
        // The depth grows with the output number: 8, 9 and 10. Each entry can so be told from its
        // neighbours, and the 10 at the third output exists only on a device with three outputs.
        entry.setIBitDepth(8 + output);
        entry.setIColorSample(1);
        entries << entry;
    }
    StateModel::OutputTimingData timing = d->getOutputTimingData();
    // The total is kept in step with the list. Both describe the same outputs, and the record
    // would contradict itself if only the list were replaced.
    timing.setOutputTotalNumber(outputs);
    timing.setTiningDataList(entries);
    d->setOutputTimingData(timing);
}

class TimingTable : public DeviceTable
{
protected:
    // The ability has to be known before the base fixture is built, since the dialog's timing
    // controls depend on it.
    void SetUp() override
    {
        outputTiming = true;
        DeviceTable::SetUp();
    }
    void startTimings(Devices devices)
    {
        startIn(devices, Kovra, 2.0);
        // The two lists differ in length, two entries on the first device and three on the second,
        // and are empty for a device the row counts as unread. A copy from one device to the other
        // changes a length and is noticed.
        giveTimings(data(a), devices == Devices::NoneListed ? 0 : 2);
        giveTimings(data(b), devices == Devices::NoneListed || devices == Devices::SecondUnread ? 0 : 3);
        // The dialog reads the first device's records again; that read fails, so the records
        // of the row's last read stay.
        world().images.setFault(LumeoTest::ImageKey{QStringLiteral("COMA"), -1, 0, 0}, 0x13040100u,
                                RegisterImageResponder::Fault::AckError);
    }
};

// Output timing: each device keeps its own outputs and takes the operator's eight values; a
// device with no records read gets nothing made up.
TEST_F(TimingTable, OutputTimingApply)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startTimings(row.devices);
        clickTool(page, QStringLiteral("Output"));
        Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
        ASSERT_NE(dialog, nullptr);
        // Opening the dialog starts a read that is made to fail in this table. It has to be over
        // before the records are cleared, or its result could be taken for that of the apply.
        ASSERT_TRUE(settled());
        world().images.clearRecords();
        OutputResolutionFrame *resolution = dialog->resolutionPage();
        ASSERT_NE(resolution, nullptr);
        dialog->setCurrentPage(resolution);
        // The timing values can be edited only in this mode, so the radio button is pressed before
        // the number is entered.
        QTest::mouseClick(resolution->radioButton_TimingSettings, Qt::LeftButton);
        resolution->spinBox_HTotal->setValue(2200);
        refuseIfAsked();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(settled());
        const QList<StateModel::EveryTimingData> ownA = data(a)->getOutputTimingData().getTiningDataList();
        const QList<StateModel::EveryTimingData> ownB = data(b)->getOutputTimingData().getTiningDataList();
        switch (row.devices) {
        case Devices::OneLink:
        case Devices::TwoLinks:
        case Devices::SecondRefuses:
            EXPECT_TRUE(written(a));
            EXPECT_TRUE(written(b));
            ASSERT_EQ(ownA.size(), 2);
            ASSERT_EQ(ownB.size(), 3) << "the second device keeps its own outputs";
            // The third entry still has depth 10, which only the second device's own list
            // contains, and at the same time carries the new total of 2200. The values were merged
            // into the entry; the entry was not replaced.
            EXPECT_EQ(ownB.at(2).getIBitDepth(), 10);
            EXPECT_EQ(ownB.at(2).getITimingHtotal(), 2200);
            if (row.devices == Devices::SecondRefuses) {
                EXPECT_TRUE(lastIsRed(reports));
                EXPECT_TRUE(lastReport(reports).contains(label(b))) << lastReport(reports).toStdString();
            } else {
                EXPECT_EQ(lastReport(reports), QStringLiteral("11"));
            }
            break;
        case Devices::SecondUnread:
            EXPECT_TRUE(written(a));
            EXPECT_FALSE(written(b));
            // The list has to stay empty. An entry made from defaults would look like a record
            // that was read, and the next apply would write it.
            EXPECT_TRUE(ownB.isEmpty()) << "no default record stored for the device whose read failed";
            EXPECT_TRUE(lastReport(reports).contains(label(b))) << lastReport(reports).toStdString();
            break;
        case Devices::NoneListed:
            EXPECT_TRUE(world().images.writes().isEmpty());
            EXPECT_TRUE(ownA.isEmpty());
            EXPECT_TRUE(ownB.isEmpty());
            EXPECT_TRUE(lastIsRed(reports));
            break;
        }
        world().images.clearFaults();
    }
}

// Output interface: the operator's output goes to each device that lists it; with no records
// shown nothing is sent (an empty record would overwrite output 0 of the others).
TEST_F(TimingTable, OutputInterfaceApply)
{
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startTimings(row.devices);
        // The roles are exchanged for this page, because it shows the first device's outputs.
        // Without them the operator has nothing to choose, whatever the second device lists.
        if (row.devices == Devices::SecondUnread) {
            // Here the shown (first) device's read failed, the second's did not.
            giveTimings(data(a), 0);
            giveTimings(data(b), 3);
        }
        clickTool(page, QStringLiteral("Output"));
        Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->interfacePage(), nullptr);
        ASSERT_TRUE(settled());
        world().images.clearRecords();
        dialog->setCurrentPage(dialog->interfacePage());
        // The selector has more than one entry only if outputs were read. The rows with records
        // insist on it below, so a selector left empty by mistake does not slip through as a
        // skipped choice.
        const bool listed = dialog->interfacePage()->sourceSelector()->count() > 1;
        if (listed)
            dialog->interfacePage()->sourceSelector()->setCurrentIndex(1);
        dialog->interfacePage()->colorSpaceSelector()->setCurrentIndex(2);
        refuseIfAsked();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(settled());
        const QList<StateModel::EveryTimingData> ownB = data(b)->getOutputTimingData().getTiningDataList();
        switch (row.devices) {
        case Devices::OneLink:
        case Devices::TwoLinks:
        case Devices::SecondRefuses:
            ASSERT_TRUE(listed);
            EXPECT_TRUE(written(a));
            EXPECT_TRUE(written(b));
            ASSERT_EQ(ownB.size(), 3);
            // The entries started with colour sample 1 and the page sets 2 for output 1. Output 0
            // must still have 1, and output 2 keeps its depth of 10.
            EXPECT_EQ(ownB.at(0).getIColorSample(), 1) << "the other output is left";
            EXPECT_EQ(ownB.at(1).getIColorSample(), 2);
            EXPECT_EQ(ownB.at(2).getIBitDepth(), 10);
            if (row.devices == Devices::SecondRefuses)
                EXPECT_TRUE(lastReport(reports).contains(label(b))) << lastReport(reports).toStdString();
            else
                EXPECT_EQ(lastReport(reports), QStringLiteral("11"));
            break;
        case Devices::SecondUnread:
        case Devices::NoneListed:
            // Without a record the page has no output number to send, and the default number 0 is
            // a real output on the other device. Silence is therefore the only right result.
            EXPECT_TRUE(world().images.writes().isEmpty()) << "no empty record sent";
            if (row.devices == Devices::SecondUnread) {
                ASSERT_EQ(ownB.size(), 3);
                EXPECT_EQ(ownB.at(0).getIBitDepth(), 8) << "output 0 of the other device is left";
                EXPECT_EQ(ownB.at(0).getIColorSample(), 1);
            }
            EXPECT_TRUE(lastIsRed(reports));
            EXPECT_TRUE(lastReport(reports).contains(QStringLiteral("not read"))) << lastReport(reports).toStdString();
            break;
        }
        world().images.clearFaults();
    }
}

// Network: a static address typed into the dialog goes to the device the dialog shows only;
// DHCP goes to every device, and a refusal names the device.
TEST_F(DeviceTable, NetworkDialog)
{
    for (const Condition &row : kConditions) {
        if (row.devices == Devices::NoneListed)
            continue; // the dialog has no list: the unread row covers a record never read
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        if (row.devices == Devices::SecondUnread)
            data(b)->setNetParamter(StateModel::NetParamter());
        // The second device's record is remembered before anything is typed, so that its address
        // can be compared with itself and not with a fixed text.
        StateModel::NetParamter before;
        data(b)->getNetParamter(before);
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
        FrmIpSettings *dialog = system->ipSettings();
        ASSERT_NE(dialog, nullptr);
        dialog->ipEdit()->settext(QStringLiteral("192.168.0.10"));
        dialog->subnetEdit()->settext(QStringLiteral("255.255.255.0"));
        dialog->gatewayEdit()->settext(QStringLiteral("192.168.0.1"));
        {
            ModalAnswer refused(ModalAction::click(QStringLiteral("OK")), 500);
            // Return in the last of the four fields applies the dialog, as an operator does who
            // only uses the keyboard. A box, should one open, is clicked away within 500 ms.
            QTest::keyClick(dialog->subnetEdit()->part(3), Qt::Key_Return);
        }
        ASSERT_TRUE(settled());
        EXPECT_TRUE(written(a, NetworkBlock));
        EXPECT_FALSE(written(b, NetworkBlock)) << "one static address on two devices is a conflict";
        StateModel::NetParamter net;
        data(b)->getNetParamter(net);
        EXPECT_EQ(net.getIP().toString(), before.getIP().toString());

        // DHCP suits every device.
        world().images.clearRecords();
        // The refusal begins only now. The static address above concerns the first device alone
        // and must succeed in all rows.
        refuseIfAsked();
        QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
        dialog = system->ipSettings();
        ASSERT_NE(dialog, nullptr);
        // Choosing the automatic mode makes the action suit more than one device, since no address
        // is given. Both devices are expected to be written, unlike in the first half.
        QTest::mouseClick(dialog->autoButton(), Qt::LeftButton);
        QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_TRUE(settled());
        EXPECT_TRUE(written(a));
        EXPECT_TRUE(written(b));
        if (row.devices == Devices::SecondRefuses) {
            ASSERT_FALSE(reports.isEmpty());
            EXPECT_TRUE(reports.last().at(0).toString().contains(label(b))) << reports.last().at(0).toString().toStdString();
        }
        world().images.clearFaults();
    }
}

class CaptureTable : public DeviceTable
{
protected:
    // The capture button exists only on devices with this ability, so the flag is set before the
    // fixture is built.
    void SetUp() override
    {
        bkgCapture = true;
        DeviceTable::SetUp();
    }
};

// Background capture: each link's first device captures; its answer counts for every device
// of the link; links capture side by side.
TEST_F(CaptureTable, CaptureFromTheBackgroundTool)
{
    for (const Condition &row : kConditions) {
        if (row.devices == Devices::NoneListed)
            continue; // without inputs nothing is offered to capture
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        if (row.devices == Devices::SecondUnread)
            emptyInputs(data(b));
        // The tool offers capture with one device selected; the selection grows to both
        // before the operator picks the input.
        StateModel::DeviceDataInfo one;
        one.addDevice(a);
        // The selection is set to one device and the controls are updated after it. The button for
        // capturing depends on the selection at that moment.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(one);
        Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
        osd->initControls();
        osd->updateControlsVisible();
        QTest::mouseClick(osd->addButton(PictureTool::BKG), Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::BKG);
        ASSERT_NE(tool, nullptr);
        // Visibility is asked relative to the tool itself, so the answer does not depend on
        // whether the window is really on screen at this moment.
        ASSERT_TRUE(tool->captureButton()->isVisibleTo(tool));
        QTest::mouseClick(tool->captureButton(), Qt::LeftButton);
        const QList<ComboboxItem *> rows = tool->captureSourceList()->findChildren<ComboboxItem *>();
        ASSERT_FALSE(rows.isEmpty());
        StateModel::DeviceDataInfo both;
        both.addDevice(a);
        both.addDevice(b);
        // The selection grows while the tool is open. The capture has to go by the selection at
        // the time of the click and not by the one the tool was opened with.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(both);
        refuseIfAsked();
        ModalAnswer box(ModalAction::click(QStringLiteral("Yes")), 3000);
        QTest::mouseClick(rows.first(), Qt::LeftButton);
        ASSERT_TRUE(settled(8000));
        EXPECT_TRUE(written(a));
        // On one link the second device gets nothing, because both share the line and the first
        // one's capture stands for both. On two links both have to be written.
        if (row.devices == Devices::OneLink)
            EXPECT_FALSE(written(b)) << "a link takes one capture, on its first device";
        else
            EXPECT_TRUE(written(b)) << "each link captures";
        if (row.devices == Devices::SecondRefuses) {
            // One box is allowed for the refusal, and it names the second device only. In the
            // other rows a box would mean a failure that did not happen.
            ASSERT_EQ(box.answeredCount(), 1);
            EXPECT_TRUE(box.texts(0).join(' ').contains(label(b))) << box.texts(0).join('|').toStdString();
            EXPECT_FALSE(box.texts(0).join(' ').contains(label(a)));
        } else {
            EXPECT_EQ(box.answeredCount(), 0) << box.texts(0).join('|').toStdString();
        }
        tool->cancelButton()->click();
        world().images.clearFaults();
    }
}


// Factory reset: every selected device is reset; the result is shown only when both took it.
TEST_F(DeviceTable, FactoryReset)
{
    for (const Condition &row : kConditions) {
        if (row.devices == Devices::NoneListed)
            continue; // the reset writes no list: the unread row covers a record never read
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        // A default record stands for one that was never read. The reset does not depend on it, so
        // the row expects the same outcome as with proper records.
        if (row.devices == Devices::SecondUnread)
            data(b)->setGlobalInfo(StateModel::GlobalInfo());
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QTest::mouseClick(system->button(QStringLiteral("Restore factory")), Qt::LeftButton);
        RestoreSaveIp *dialog = system->restoreSaveIp();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->allResetButton(), Qt::LeftButton);
        // The refusal starts after the dialog is open and the kind of reset is chosen, just before
        // OK, so it meets only the write of the reset.
        refuseIfAsked();
        QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton"));
        ASSERT_NE(ok, nullptr);
        {
            // The question comes up inside the click on OK. The reset cannot be taken back, and
            // without this second Yes nothing may be sent.
            ModalAnswer sure(ModalAction::click(QStringLiteral("Yes")), 3000);
            QTest::mouseClick(ok, Qt::LeftButton);
            ASSERT_TRUE(sure.allAnswered()) << "the operator is asked once more";
        }
        ASSERT_TRUE(settled(8000));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !reports.isEmpty(); }, 8000));
        EXPECT_TRUE(written(a, FactoryReset));
        EXPECT_TRUE(written(b, FactoryReset));
        const QString last = reports.last().at(0).toString();
        // The second device refuses, and the report then begins with the failure and names it
        // alone. In the other rows the plain text of success is expected word for word.
        if (row.devices == Devices::SecondRefuses) {
            EXPECT_TRUE(last.startsWith(QStringLiteral("Restore factory settings fail!"))) << last.toStdString();
            EXPECT_TRUE(last.contains(label(b)));
            EXPECT_FALSE(last.contains(label(a)));
        } else {
            EXPECT_EQ(last, QStringLiteral("Restore factory settings successful!"));
        }
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
    }
}

// Test screen: the pattern picked goes to every selected device, each device keeping the rest
// of its own record.
TEST_F(DeviceTable, TestScreen)
{
    for (const Condition &row : kConditions) {
        if (row.devices == Devices::NoneListed)
            continue; // the pattern list is the program's, not a device's
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        StateModel::GlobalInfo own = global(b);
        // Gives the second device a speed that the first does not have. If the record of the first
        // were copied to both along with the pattern, this 7 would be lost.
        own.setTestSpeed(7);
        data(b)->setGlobalInfo(own);
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QTest::mouseClick(system->button(QStringLiteral("Self-Test")), Qt::LeftButton);
        FrmTestScreen *dialog = system->testScreen();
        ASSERT_NE(dialog, nullptr);
        ASSERT_GT(dialog->comboBox()->count(), 2);
        refuseIfAsked();
        // The index is changed directly after the dialog has opened, while the stored values may
        // still be on their way. The pattern has to wait its turn and must not be lost.
        dialog->comboBox()->setCurrentIndex(2);
        // The pattern goes once the stored values sent on opening were answered.
        ASSERT_TRUE(settled(8000));
        // Settled means that the page has no open waits. This second wait makes sure that the link
        // has no package pending either, so the records are complete.
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }));
        EXPECT_TRUE(written(a, TestPatternReg));
        EXPECT_TRUE(written(b, TestPatternReg));
        EXPECT_EQ(global(b).getTestSpeed(), 7) << "the second device keeps its own record";
        world().images.clearFaults();
    }
}

// Takes the place of the window for choosing a file, which a test cannot operate. Any question for
// a file is answered at once with the path given to the constructor.
class FileChooser : public PictureTool::ToolChooser
{
public:
    // The path is taken by value and moved into the member, and explicit keeps a text from turning
    // into a chooser by accident.
    explicit FileChooser(QString path) : m_path(std::move(path)) {}
    QString openFileName(QWidget *, const QString &, const QString &) override { return m_path; }

private:
    QString m_path;
};

// OSD picture upload from the OSD page: the result names a device that did not take it.
TEST_F(DeviceTable, OsdPictureApply)
{
    QTemporaryDir dir;
    // A real picture is written, because the tool loads it from the file and rejects what it
    // cannot read. It serves all rows and is therefore made once before the loop.
    QImage picture(96, 64, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 120));
    ASSERT_TRUE(picture.save(dir.filePath("osd.png")));
    for (const Condition &row : kConditions) {
        SCOPED_TRACE(row.name);
        startIn(row.devices);
        if (row.devices == Devices::SecondUnread || row.devices == Devices::NoneListed)
            data(b)->setOsdImageList({});
        if (row.devices == Devices::NoneListed)
            data(a)->setOsdImageList({});
        Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
        osd->initControls();
        osd->updateControlsVisible();
        QTest::mouseClick(osd->addButton(PictureTool::OSD), Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::OSD);
        ASSERT_NE(tool, nullptr);
        FileChooser chooser(dir.filePath("osd.png"));
        // The chooser is registered by address and lives only in this round. It is taken out again
        // before the round ends, so that no pointer to a dead object stays behind.
        PictureTool::ToolChooser::setInstance(&chooser);
        {
            ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 1000);
            QTest::mouseClick(tool->pictureButton(), Qt::LeftButton);
            // No box may appear while the picture is added. If one does, its text is printed,
            // which tells why the picture was not accepted.
            EXPECT_EQ(answer.answeredCount(), 0) << answer.texts(0).join('|').toStdString();
        }
        PictureTool::ToolChooser::setInstance(nullptr);
        ASSERT_EQ(tool->currentItems().size(), 1);
        refuseIfAsked();
        QSignalSpy reports(osd, &Tooldesk::ToolDeskOSDWidget::signal_statusReported);
        QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(settled(15000));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !reports.isEmpty(); }, 5000));
        // Both devices are written even where their picture lists were empty, because the picture
        // comes from the tool and not from what was read.
        EXPECT_TRUE(written(a));
        EXPECT_TRUE(written(b));
        const QString last = reports.last().at(0).toString();
        if (row.devices == Devices::SecondRefuses) {
            EXPECT_TRUE(last.startsWith(QStringLiteral("Send osd image data fail!"))) << last.toStdString();
            EXPECT_TRUE(last.contains(label(b)));
        } else {
            EXPECT_EQ(last, QStringLiteral("Send osd image data successful!"));
        }
        world().images.clearFaults();
    }
}

} // namespace

namespace {

// The links written at a register since the last clear, one entry per write.
QStringList linksWritten(quint32 address)
{
    QStringList ports;
    for (const auto &w : world().images.writesTo(address))
        ports << w.key.commPort;
    ports.sort();
    return ports;
}

} // namespace

// The input and output dialogs' changes with two devices: each device is written from
// its own record, a device whose inputs were not read is not sent the input, and each
// device's preview scene keeps what it was written.
TEST_F(SettingsPage, InputAndOutputDialogChangesReachEachDeviceFromItsOwnRecord)
{
    // The values are local to this test, which needs a case the table above does not have: a
    // device that disappears while the dialog is open.
    enum Condition { OneLink, TwoLinks, SecondReadEmpty, SecondGone };
    const struct
    {
        const char *name;
        Condition condition;
    } rows[] = {{"two devices of one link", OneLink},
                {"two devices on two links", TwoLinks},
                {"the second device's input read came back empty", SecondReadEmpty},
                {"the second device gone after the dialog opened", SecondGone}};
    constexpr quint32 InputQuality = 0x13050000;
    constexpr quint32 InputHdcp = 0x13019001;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        // On one link both are numbered in a chain of three, as the device manager lists them.
        const int chain = row.condition == OneLink ? 3 : -1;
        a = addDevice(QStringLiteral("COMA"), 1, false, W2370, 2.4, chain);
        b = addDevice(row.condition == OneLink ? QStringLiteral("COMA") : QStringLiteral("COMB"), 2, false, W2370, 2.4,
                      chain);
        // HDMI1's adjustment as a device read gives it: carrying its input's key.
        StateModel::ImageQualityAdjustment keyed;
        keyed.setInputSourceType(EInputSourceType(1));
        keyed.setInputSourceNo(1);
        for (const DeviceBaseInfo &dev : {a, b}) {
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
            // The colour list holds one entry, and its adjustment carries the type and number of
            // the input as well. A change is matched to its input by that key.
            data(dev)->setInputColorList({StateModel::InputSourceImageQuality(EInputSourceType(1), 1, 0, keyed)});
        }
        if (row.condition == SecondReadEmpty) {
            data(b)->setInputResolution({});
            data(b)->setInputColorList({});
        }
        StateModel::DeviceDataInfo group;
        group.addDevice(a);
        group.addDevice(b);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        start();
        // Only the first two rows have two devices that can take a write. The list of expected
        // ports and several checks below follow from this one value.
        const bool bothWritten = row.condition == OneLink || row.condition == TwoLinks;
        const QStringList expected = bothWritten ? QStringList{a.getCommPortName(), b.getCommPortName()}
                                                 : QStringList{a.getCommPortName()};
        auto sortedExpected = expected;
        sortedExpected.sort();

        clickTool(page, QStringLiteral("Input"));
        Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->imageQualityPage(), nullptr);
        ASSERT_NE(dialog->advancedPage(), nullptr);
        // The second device's record is removed after the dialog was filled from both. The page
        // then meets a selected device without data and must carry on with the first.
        if (row.condition == SecondGone)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);

        // Quality: brightness 70 typed for HDMI1.
        world().images.clearRecords();
        stage->received.clear();
        // The number is typed over the selected old one and confirmed with Return, so the change
        // takes the same way as an operator's, through the editor and the page's signal.
        auto *bright = dialog->imageQualityPage()->brightEditor()->xRow()->spinBox();
        bright->selectAll();
        QTest::keyClicks(bright, "70");
        QTest::keyClick(bright, Qt::Key_Return);
        ASSERT_TRUE(settled());
        QStringList quality = linksWritten(InputQuality);
        quality.removeDuplicates();
        // For two devices on one link the expected list is COMA twice. The comparison with the
        // ports seen needs it once, as the number of writes is not the question here.
        auto unique = sortedExpected;
        unique.removeDuplicates();
        EXPECT_EQ(quality, unique) << "the first device is written whatever the second holds";
        StateModel::ImageQualityAdjustment stored;
        ASSERT_FALSE(data(a)->getInputColorList().isEmpty());
        data(a)->getInputColorList().at(0).getImageQuality(stored);
        EXPECT_EQ(stored.getBright(), 70);
        // The second device is examined only in the rows where it can hold the value. In the
        // others it has no entry or no record, and the access by index would fail.
        if (bothWritten) {
            data(b)->getInputColorList().at(0).getImageQuality(stored);
            EXPECT_EQ(stored.getBright(), 70);
            ASSERT_FALSE(status().isEmpty());
            EXPECT_EQ(status().last().messageIndex, 9);
        }

        // HDCP on: only the devices that hold the input are sent it.
        world().images.clearRecords();
        dialog->advancedPage()->hdcpCheck()->click();
        // Here the number of writes does count: on one link two writes at COMA are awaited, one
        // for each device, before the ports are reduced to single names.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return linksWritten(InputHdcp).size() >= expected.size(); }));
        QStringList hdcp;
        // After the expected writes have come, the set of ports must stay the same for 100 ms. A
        // late write to the device without the input would add its port.
        EXPECT_TRUE(LumeoTest::holdsFor(
            [&] {
                hdcp = linksWritten(InputHdcp);
                hdcp.removeDuplicates();
                return hdcp == unique;
            },
            100))
            << "HDCP written to " << hdcp.join(QLatin1Char(' ')).toStdString() << ", awaited only "
            << unique.join(QLatin1Char(' ')).toStdString();
        if (row.condition == SecondReadEmpty) {
            QList<StateModel::InputPropertyData> inputs;
            data(b)->getInputResolution(inputs);
            EXPECT_TRUE(inputs.isEmpty());
        }
        dialog->hide();

        // Output audio: each written device's own preview scene keeps the source.
        clickTool(page, QStringLiteral("Output"));
        Tooldesk::TooldeskOutputWidget *output = page->outputWidget();
        ASSERT_NE(output, nullptr);
        ASSERT_NE(output->audioPage(), nullptr);
        ComboBoxEx *source = output->audioPage()->sourceSelector();
        ASSERT_GE(source->count(), 2);
        // Chooses whichever of the first two entries is not selected, so that the index really
        // changes. Setting the same index again would send no signal.
        const int picked = source->currentIndex() == 0 ? 1 : 0;
        source->setCurrentIndex(picked);
        // Returns the audio source in a device's own preview scene, or -1 if there is none. No
        // entry of the selector has that number, so a missing scene cannot be mistaken for a
        // match.
        auto audioOf = [](const DeviceBaseInfo &dev) {
            StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW);
            return scene ? scene->getAudio().getOutPutAudio() : -1;
        };
        EXPECT_EQ(audioOf(a), picked);
        if (row.condition != SecondGone)
            EXPECT_EQ(audioOf(b), picked) << "the second device's own scene";
        else
            EXPECT_NE(audioOf(b), picked) << "a device without a record is not written";
        output->hide();
    }
}

// 3D switched on in the open dialog with two devices: each device is checked against its
// own output and family and keeps its own output rate; a refusal writes nothing anywhere.
TEST_F(SettingsPage, ThreeDIsCheckedAgainstEachSelectedDevicesOwnOutput)
{
    // The conditions are the same idea as above without the empty read: 3D is judged by the output
    // record, and a device either has one or is gone.
    enum Condition { OneLink, TwoLinks, SecondGone };
    const struct
    {
        const char *what;
        Condition condition;
        int model;
        QSize secondSize;
        int firstRate, secondRate;
        bool refused;
        // The rate expected for the second device afterwards. The -1 in the last row is never
        // compared, since that device has no record any more.
        int secondRateAfter;
    } rows[] = {
        {"one link, both HD", OneLink, WF900, {1920, 1080}, 6000, 6000, false, 6000},
        {"two links, both HD", TwoLinks, WF900, {1920, 1080}, 6000, 6000, false, 6000},
        {"two links, the second device's output 4K", TwoLinks, WF900, {3840, 2160}, 6000, 6000, true, 6000},
        {"two links, the second device at 50 Hz is set to 60 Hz", TwoLinks, W2370, {1920, 1080}, 6000, 5000, false,
         6000},
        {"the second device gone after the dialog opened", SecondGone, WF900, {3840, 2160}, 6000, 6000, false, -1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        // On one link both are numbered in a chain of three, as the device manager lists them.
        const int chain = row.condition == OneLink ? 3 : -1;
        a = addDevice(QStringLiteral("COMA"), 1, false, row.model, 2.4, chain);
        b = addDevice(row.condition == OneLink ? QStringLiteral("COMA") : QStringLiteral("COMB"), 2, false, row.model,
                      2.4, chain);
        for (const DeviceBaseInfo &dev : {a, b}) {
            StateModel::OutputMosaicInfo m;
            data(dev)->getOutputMosaicInfo(m);
            StateModel::OutputPropertyData r = m.getOutputResolution();
            // The first device stays at HD in all rows and only the second varies. A check that
            // looked at the first one alone would accept the row with the 4K output.
            const QSize size = dev == a ? QSize(1920, 1080) : row.secondSize;
            r.setResWActive(size.width());
            r.setResHActive(size.height());
            r.setFramerate(dev == a ? row.firstRate : row.secondRate);
            m.setOutputResolution(r);
            data(dev)->setOutputMosaicInfo(m);
        }
        StateModel::DeviceDataInfo group;
        group.addDevice(a);
        group.addDevice(b);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        start();
        page->slot_OnBtn3D(false);
        t3DSetting *dialog = page->threeDSetting();
        ASSERT_NE(dialog, nullptr);
        // The source type is chosen while 3D is still off. Whatever this sends has to be finished
        // before the count is cleared, which is what the next wait is for.
        dialog->topBottomButton()->click();
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }));
        if (row.condition == SecondGone)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        world().fake.clearSent();
        if (row.refused) {
            ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
            dialog->enableCheck()->click();
            EXPECT_TRUE(answer.allAnswered());
            EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Loading capacity exceeded.")));
            EXPECT_FALSE(dialog->enableCheck()->isChecked());
            // A refusal because of one device must hold for both: the first could take the
            // setting, but nothing is sent to it and its record stays off.
            EXPECT_TRUE(LumeoTest::holdsFor([&] { return world().fake.sentCount() == 0; }, 50))
                << "the refused 3D switch is not sent; sent " << world().fake.sentCount();
            EXPECT_FALSE(data(a)->get3DInfo().get3DSwitch());
            EXPECT_FALSE(data(b)->get3DInfo().get3DSwitch());
        } else {
            dialog->enableCheck()->click();
            const int expected = row.condition == SecondGone ? 1 : 2;
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return world().fake.sentCount() >= expected; }));
            // The number of links follows from the row: two devices on one link make one, two
            // links make two, and with the second device gone one is left.
            const int linksAwaited = row.condition == TwoLinks ? 2 : 1;
            QSet<QString> links;
            EXPECT_TRUE(LumeoTest::holdsFor(
                [&] {
                    // The set is emptied and filled again on each look, so that it shows the
                    // packages sent up to then. The size must stay right for 50 ms, which also
                    // catches a package to a link that should get none.
                    links.clear();
                    for (const auto &sent : world().fake.sentPackages())
                        links << sent.deviceKey;
                    return links.size() == linksAwaited;
                },
                50))
                << "sent to " << links.size() << " links, awaited " << linksAwaited;
            EXPECT_TRUE(data(a)->get3DInfo().get3DSwitch());
            if (row.condition != SecondGone) {
                EXPECT_TRUE(data(b)->get3DInfo().get3DSwitch());
                StateModel::OutputMosaicInfo m;
                data(b)->getOutputMosaicInfo(m);
                // In the fourth row the second device goes from 5000 to 6000 while the first
                // already had 6000. In the other accepted row pairs the rate is 6000 before and
                // after.
                EXPECT_EQ(m.getOutputResolution().getFramerate(), row.secondRateAfter);
            }
        }
        dialog->hide();
    }
}

// ---- waits that end without an answer, and pictures each device changed itself ------

// No device answers (their replies are held back): when the wait runs out, the failure
// names every device the action went to, as a failed answer would.
TEST_F(SettingsPage, ATimedOutWaitOnTheSystemAndOsdPagesNamesTheDevicesThatDidNotAnswer)
{
    const struct
    {
        const char *name;
        // The action is kept as a function because it has to run on the page of its own round. It
        // holds the fixture and not the pages, so strip, a and b are looked up when it is called,
        // after the new SetUp.
        std::function<void()> act;
        QString failure;
        bool box; // said in a message box rather than on the status line
    } rows[] = {
        {"factory reset", [this] { strip->systemWidget()->slot_setSaveIp(1); },
         QStringLiteral("Restore factory settings fail!"), false},
        {"network by DHCP", [this] { strip->systemWidget()->slot_setIPInfo({}, true); },
         QStringLiteral("Set network fail!"), false},
        {"diagnosis",
         [this] {
             QTest::mouseClick(strip->systemWidget()->button(QStringLiteral("Diagnostic")), Qt::LeftButton);
         },
         QStringLiteral("Diagnose the device fail!"), false},
        {"OSD pictures",
         [this] {
             StateModel::ImageFileData picture;
             picture.setImageIndex(0);
             picture.setImageByteData(QByteArray(64, '\x11'));
             picture.setImageSize(QSize(8, 8));
             picture.setImageFileLength(64);
             picture.setBIsAvailable(true);
             for (const DeviceBaseInfo &dev : {a, b})
                 data(dev)->setOsdImageList({picture});
             emit StateModel::DeviceControlDataModel::getInstance()->signal_comleteLoadOSDdatas(0);
         },
         QStringLiteral("Send osd image data fail!"), false},
        {"background capture", [this] { strip->osdWidget()->slot_InputSignalCutCmdSend(); },
         QStringLiteral("Capture failed, please recapture!"), true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        startWithTwo();
        // Two spies are needed because the actions report on different pages. Their red texts are
        // added together below, so each row expects exactly one report in total.
        QSignalSpy system(strip->systemWidget(), &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        QSignalSpy osd(strip->osdWidget(), &Tooldesk::ToolDeskOSDWidget::signal_statusReported);
        std::unique_ptr<ModalAnswer> answer;
        if (row.box)
            answer = std::make_unique<ModalAnswer>(ModalAction::click(QStringLiteral("Yes")), 15000);
        // The short time-out and the held answers are set after the page has started. Start-up
        // needs its answers and would otherwise fail before the action is tried.
        Tooldesk::TooldeskWaits::resultTimeoutMs = silentWaitMs;
        world().fake.setHoldCompletions(true);
        row.act();
        ASSERT_TRUE(settled(8000));
        // The names follow the ids as elsewhere: connect id 1 on COMA gives COMA-2 and connect id
        // 2 on COMB gives COMB-3. Both must appear, since neither answered.
        const QString named = row.failure + QStringLiteral(" (COMA-2, COMB-3)");
        if (row.box) {
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return answer->allAnswered(); }, 15000));
            EXPECT_TRUE(answer->texts(0).contains(named)) << answer->texts(0).join('|').toStdString();
        } else {
            const QStringList said = redTexts(system) + redTexts(osd);
            EXPECT_EQ(said, QStringList{named});
        }
        EXPECT_FALSE(progressShown());
        world().fake.setHoldCompletions(false);
        // The answers are let go only after the failure has been checked. They are then late for
        // the page, and the last wait lets them drain before the fixture is taken down.
        world().fake.releaseHeld();
        LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; });
    }
}

// Each selected device sends the pictures that changed on it, and only those: one whose
// list did not change is not written, and the canvas is shown the picture a device sent.
// Before, the first device's changes decided whether anything was sent at all.
TEST_F(SettingsPage, AppliedPicturesGoToTheDevicesWhoseOwnListChangedAndTheCanvasShowsTheirs)
{
    const struct
    {
        const char *name;
        bool changeA, changeB;
        QSet<QString> written;
        // The picture number the canvas must be given: 2 belongs to the first device and 5 to the
        // second. With both changed, the first device's picture is the one shown.
        int shownNumber;
    } rows[] = {
        {"both changed", true, true, {"COMA", "COMB"}, 2},
        {"only the first changed", true, false, {"COMA"}, 2},
        {"only the second changed", false, true, {"COMB"}, 5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        startWithTwo();
        // Makes a small picture whose number is the only difference. The number is what the change
        // list and the canvas refer to.
        auto picture = [](int number) {
            StateModel::ImageFileData p;
            p.setImageIndex(number);
            p.setImageByteData(QByteArray(64, '\x11'));
            p.setImageSize(QSize(8, 8));
            p.setImageFileLength(64);
            p.setBIsAvailable(true);
            return p;
        };
        if (row.changeA)
            data(a)->setOsdImageList({picture(2)});
        if (row.changeB)
            data(b)->setOsdImageList({picture(5)});
        // Makes sure that the row has the intended start: setting the list marks it as changed,
        // and a device that was not touched has an empty change list.
        ASSERT_EQ(data(a)->getChangeImageIdList().isEmpty(), !row.changeA);
        ASSERT_EQ(data(b)->getChangeImageIdList().isEmpty(), !row.changeB);
        world().fake.clearSent();
        stage->received.clear();
        QSignalSpy said(strip->osdWidget(), &Tooldesk::ToolDeskOSDWidget::signal_statusReported);
        emit StateModel::DeviceControlDataModel::getInstance()->signal_comleteLoadOSDdatas(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !said.isEmpty(); }, 8000));
        ASSERT_TRUE(settled(8000));
        QSet<QString> ports;
        for (const auto &sent : world().fake.sentPackages())
            ports.insert(sent.deviceKey);
        // The ports of the packages must match the row exactly. In the third row the first device
        // has nothing to send, and that must not stop the second.
        EXPECT_EQ(ports, row.written);
        EXPECT_EQ(said.first().at(0).toString(), QStringLiteral("Send osd image data successful!"));
        ASSERT_EQ(stage->ofKind(5).size(), 1);
        EXPECT_EQ(stage->ofKind(5)[0].toStage.osdChange().msgType, OSDChanged::Picture);
        EXPECT_EQ(stage->ofKind(5)[0].toStage.osdChange().imageNo, row.shownNumber);
    }
}

// A Quality tab whose set-up stopped at a selected device without control data keeps its
// old rows but no longer sends: the operator's change reaches no device until a set-up
// fills the tab again.
TEST_F(SettingsPage, AQualityTabLeftUnfilledSendsNothing)
{
    TearDown();
    slowDeviceQuality = true; // WF900s: a Quality tab, no Advanced tab
    SetUp();
    startWithTwo();
    // HDMI1's quality as the devices report it, keyed by the input.
    StateModel::ImageQualityAdjustment keyed;
    keyed.setInputSourceType(EInputSourceType(1));
    keyed.setInputSourceNo(1);
    keyed.setSignalGroupNo(0);
    for (const DeviceBaseInfo &dev : {a, b})
        data(dev)->setInputColorList({StateModel::InputSourceImageQuality(EInputSourceType(1), 1, 0, keyed)});
    // The brightness in the first entry of a device's colour list. It requires that the device has
    // control data, so it is not used on b while its data is removed.
    auto brightOf = [&](const DeviceBaseInfo &dev) {
        StateModel::ImageQualityAdjustment q;
        data(dev)->getInputColorList().at(0).getImageQuality(q);
        return q.getBright();
    };
    // Types a value as an operator would, after making the Quality page the current one. The
    // dialog stays the same object throughout this test, so the same helper serves before and
    // after the gap.
    auto typeBright = [&](Tooldesk::TooldeskInputWiget *dialog, int value) {
        dialog->setCurrentPage(dialog->imageQualityPage());
        auto *bright = dialog->imageQualityPage()->brightEditor()->xRow()->spinBox();
        bright->selectAll();
        QTest::keyClicks(bright, QString::number(value));
        QTest::keyClick(bright, Qt::Key_Return);
    };
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->imageQualityPage(), nullptr);

    // A full copy is taken before the original is deleted. The pointer from data(b) is no longer
    // valid after the next line, so it could not be used to put the device back.
    StateModel::DeviceControlData kept = *data(b);
    StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
    // Opening the dialog again starts a new set-up of the tab. It stops at the device without
    // data, and the rows from the first opening remain on screen.
    clickTool(page, QStringLiteral("Input"));
    const int before = brightOf(a);
    typeBright(dialog, 71);
    // The typed 71 must not reach the first device either, though its data is complete: the tab as
    // a whole does not send while its set-up is unfinished.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return brightOf(a) == before; }, 100))
        << "the unfilled tab's change is not taken; bright " << brightOf(a) << ", was " << before;
    EXPECT_TRUE(status().isEmpty());

    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, kept);
    clickTool(page, QStringLiteral("Input"));
    // A different number is typed this time. If the 71 had been kept somewhere and sent late, the
    // final 72 would not hide it from the check above.
    typeBright(dialog, 72);
    ASSERT_TRUE(settled());
    EXPECT_EQ(brightOf(a), 72);
    EXPECT_EQ(brightOf(b), 72);
}

// --- Selections the table above does not hold ----------------------------------------------
//
// The same pages under the conditions the device table lacks: two models selected together
// (two batches; the refusing W2370 answers after the WF900, or before it), three devices of a
// spliced group on one link with the third never read, and the second device dropped from the
// device manager's list. Each row ends on the page's text and colour and on what each device
// holds: a device that refused, dropped out or was never read is named alone, and keeps its
// own record.
namespace {

// The first two differ only in the order of the answers: whether the refusal comes last or first,
// the outcome must be the same. A page that took the first or the last answer for the whole would
// fail in one of them.
enum class Selection { TwoModelsRefusingLast, TwoModelsRefusingFirst, ThirdOfOneLinkUnread, SecondDropped };

const struct
{
    Selection selection;
    const char *name;
} kSelections[] = {
    {Selection::TwoModelsRefusingLast, "two models selected, the refusing one answers last"},
    {Selection::TwoModelsRefusingFirst, "two models selected, the refusing one answers first"},
    {Selection::ThirdOfOneLinkUnread, "three devices of a spliced group on one link, the third never read"},
    {Selection::SecondDropped, "the second device dropped from the device manager's list"},
};

// The register at which the members of one link are chosen before a common write. Its bytes tell
// which devices were meant, even where the later writes look the same.
constexpr quint32 GroupSelect = 0x13002000;

class SelectionTable : public DeviceTable
{
protected:
    void SetUp() override
    {
        // Both abilities are switched on before the base fixture is built, because some rows need
        // the dialogs that depend on them.
        combine = true;
        genLock = true;
        DeviceTable::SetUp();
    }
    void TearDown() override
    {
        // A row may have put its own function in front of the emulated devices. The normal one is
        // attached again before the base class cleans up, so that clean-up and the next row do not
        // run through the delaying function.
        world().images.attachTo(world().fake);
        DeviceTable::TearDown();
    }
    // The row's devices, selected, the plug-in started; `model` for every device (with two
    // models, for the first; the second is the other one).
    void startSelection(Selection selection, int model)
    {
        TearDown();
        SetUp();
        // Sets the selection of this class; the base class has a member of the same name and
        // another type. Writing to this one does not influence the helper refuseIfAsked.
        current = selection;
        // The third device is emptied at the start of each row. Whether c has a model decides in
        // selected() if the row has two or three devices, so a leftover from an earlier row would
        // add a device.
        c = DeviceBaseInfo();
        StateModel::DeviceDataInfo group;
        const int other = model == W2370 ? WF900 : W2370;
        switch (selection) {
        case Selection::TwoModelsRefusingLast:
        case Selection::TwoModelsRefusingFirst:
            a = addDevice(QStringLiteral("COMA"), 1, false, model);
            b = addDevice(QStringLiteral("COMB"), 2, false, other);
            break;
        case Selection::ThirdOfOneLinkUnread:
            // The three devices have the connect ids 0, 1 and 2 on COMA in a chain of three. The
            // same ids appear in the bytes expected at the group register.
            a = addDevice(QStringLiteral("COMA"), 0, false, model, 2.4, 3);
            b = addDevice(QStringLiteral("COMA"), 1, false, model, 2.4, 3);
            c = addDevice(QStringLiteral("COMA"), 2, false, model, 2.4, 3);
            break;
        case Selection::SecondDropped:
            // Kovras and WG41s speak the older protocols.
            a = addDevice(QStringLiteral("COMA"), 1, false, model, protocolOf(model));
            b = addDevice(QStringLiteral("COMB"), 2, false, model, protocolOf(model));
            break;
        }
        // Scenes are made for all devices of the row, the later unread one included, and this
        // happens before the start. From the start on the pages rely on them.
        for (const DeviceBaseInfo &dev : selected()) {
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(dev), 1);
            group.addDevice(dev);
        }
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        start();
        // The record is deleted after the start, so the device stays selected while there is no
        // data for it. The pages then have to decide what to do with a member they know nothing
        // about.
        if (selection == Selection::ThirdOfOneLinkUnread)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(c);
        if (selection == Selection::SecondDropped) {
            // The link is taken out of the list and the list is published. The device keeps its
            // record and stays selected, but it no longer counts as online.
            equipment.remove(QStringLiteral("COMB"));
            publishEquipment();
        }
        world().fake.clearSent();
        world().images.clearRecords();
    }
    static double protocolOf(int model) { return model == Kovra ? 2.0 : model == WG41 ? 1.0 : 2.4; }
    // Red held by every device with records; the self-test opened and green picked.
    void showRedOnEveryDevice();
    void pickGreenOnTheSelfTest();
    // From now on the row's refusal, in the row's order of answers.
    void refuseAsTheRowSays()
    {
        // The rows about an unread or dropped device need no refusal, because those devices fail
        // by themselves. Only the two rows with two models go on.
        if (current != Selection::TwoModelsRefusingLast && current != Selection::TwoModelsRefusingFirst)
            return;
        refuseWrites(b);
        // Names the link whose answers are delayed: the refusing one in the first row, the
        // accepting one in the second. The refusal itself is always on b.
        const QString later = current == Selection::TwoModelsRefusingLast ? b.getCommPortName() : a.getCommPortName();
        world().fake.setResponder([later](const PackageBase &package) {
            LumeoTest::FakeZelServerProxy::Reply reply = world().images.respond(package);
            // Replies of the chosen link are held for 300 ms, the others go at once. The content
            // of the reply is not changed, so the only difference between the two rows is who
            // comes last.
            if (LumeoTest::ImageKey::of(package).commPort == later)
                reply.delayMs = 300;
            return reply;
        });
    }
    QList<DeviceBaseInfo> selected() const
    {
        // A device that was never set has model 0, so this tells the rows with three devices from
        // those with two.
        return c.getDevModelID() ? QList<DeviceBaseInfo>{a, b, c} : QList<DeviceBaseInfo>{a, b};
    }
    // The one device of the row that must not take the write.
    DeviceBaseInfo odd() const { return current == Selection::ThirdOfOneLinkUnread ? c : b; }
    // The row's failure names the odd device alone.
    void expectOddNamed(const QString &text, const QString &failure) const
    {
        // Three things are checked: the text begins with the failure, names the odd device and
        // names none of the others. A text listing the whole selection would tell the operator
        // nothing about where to look.
        EXPECT_TRUE(text.startsWith(failure)) << text.toStdString();
        EXPECT_TRUE(text.contains(label(odd()))) << text.toStdString();
        for (const DeviceBaseInfo &dev : selected())
            if (!(dev == odd())) {
                EXPECT_FALSE(text.contains(label(dev))) << "a device that took it is named: " << text.toStdString();
            }
    }
    // What the emulated devices hold: the first device the last value written to each of its
    // registers; with two models or a dropped device, the other holds none of them.
    void expectHeldByTheDevices() const
    {
        // Maps a device and a register to the data last written there. Inserting with the same key
        // replaces the earlier value, so going through the writes in order leaves the final ones.
        QMap<QPair<LumeoTest::ImageKey, quint32>, QByteArray> last;
        for (const auto &w : world().images.writes())
            if (w.key.commPort == a.getCommPortName() && w.key.destination == a.getConnectID())
                last.insert(qMakePair(w.key, w.address), w.data);
        EXPECT_FALSE(last.isEmpty()) << "the first device is written on its own";
        // On one link a device never read shares the port and the group with the others, so its
        // registers say nothing about a separate refusal. The comparison with the odd device is
        // left out there.
        const bool oddApart = current != Selection::ThirdOfOneLinkUnread;
        for (auto it = last.cbegin(); it != last.cend(); ++it) {
            const LumeoTest::ImageKey key = it.key().first;
            // The write was recorded when it was sent; this reads the emulated memory itself. Both
            // agree only if the device has really taken the data.
            EXPECT_EQ(world().images.bytes(key, it.key().second, it.value().size()), it.value())
                << "the first device holds " << QByteArray::number(it.key().second, 16).toStdString();
            if (!oddApart)
                continue;
            // The same key is turned to the odd device by exchanging port and id. The register
            // there must differ from what the first device holds, or the refused write would have
            // got through.
            LumeoTest::ImageKey other = key;
            other.commPort = odd().getCommPortName();
            other.destination = odd().getConnectID();
            EXPECT_NE(world().images.bytes(other, it.key().second, it.value().size()), it.value())
                << "the device that did not take it holds " << QByteArray::number(it.key().second, 16).toStdString();
        }
    }
    // On one link the two read devices are selected as one group, the third left out.
    void expectGroupOfTheReadOnes() const
    {
        if (current != Selection::ThirdOfOneLinkUnread)
            return;
        const auto selections = world().images.writesTo(GroupSelect);
        ASSERT_FALSE(selections.isEmpty());
        // The first byte is the number of members, then come their ids: 02, 00 and 01 stand for
        // two members with the ids 0 and 1. The id 2 of the unread device is missing.
        EXPECT_EQ(selections.first().data.toHex(), "020001") << "a and b, not the device never read";
    }
    // This hides the member of the same name in DeviceTable. Functions of the base class go on
    // using theirs, which is why the rows of this class are refused through refuseAsTheRowSays.
    Selection current = Selection::TwoModelsRefusingLast;
    DeviceBaseInfo c;
};

// Factory reset keeping the address, and DHCP: every selected device the action can reach is
// sent it; the outcome waits for both models' answers and names only who did not take it.
TEST_F(SelectionTable, FactoryResetAndDhcp)
{
    for (const auto &row : kSelections) {
        SCOPED_TRACE(row.name);
        // The same model is used for the first device in all rows. With two models the second one
        // becomes a WF900, so the action is sent in two batches.
        startSelection(row.selection, W2370);
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QTest::mouseClick(system->button(QStringLiteral("Restore factory")), Qt::LeftButton);
        RestoreSaveIp *dialog = system->restoreSaveIp();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->allResetButton(), Qt::LeftButton);
        refuseAsTheRowSays();
        QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton"));
        ASSERT_NE(ok, nullptr);
        {
            ModalAnswer sure(ModalAction::click(QStringLiteral("Yes")), 3000);
            QTest::mouseClick(ok, Qt::LeftButton);
            ASSERT_TRUE(sure.allAnswered());
        }
        ASSERT_TRUE(settled(8000));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !reports.isEmpty(); }, 8000));
        EXPECT_TRUE(written(a, FactoryReset));
        // A refusing device is still sent the write, as is a member that could be read. Only the
        // dropped one must have received nothing, and it still has to be named as failed.
        EXPECT_EQ(written(b, FactoryReset), row.selection != Selection::SecondDropped)
            << "a dropped device is sent nothing";
        expectGroupOfTheReadOnes();
        EXPECT_TRUE(lastIsRed(reports));
        expectOddNamed(lastReport(reports), QStringLiteral("Restore factory settings fail!"));
        EXPECT_FALSE(progressShown());

        // DHCP: a device without records or dropped out is named, not passed over.
        world().images.clearRecords();
        reports.clear();
        QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
        FrmIpSettings *network = system->ipSettings();
        ASSERT_NE(network, nullptr);
        network->ipEdit()->settext(QStringLiteral("192.168.0.10"));
        network->subnetEdit()->settext(QStringLiteral("255.255.255.0"));
        network->gatewayEdit()->settext(QStringLiteral("192.168.0.1"));
        // Addresses are typed first and the automatic mode is chosen after that. They must neither
        // be asked about nor stop the dialog from being applied.
        QTest::mouseClick(network->autoButton(), Qt::LeftButton);
        QPushButton *apply = network->findChild<QPushButton *>(QStringLiteral("BxOkButton"));
        ASSERT_NE(apply, nullptr);
        {
            ModalAnswer none(ModalAction::click(QStringLiteral("OK")), 300);
            QTest::mouseClick(apply, Qt::LeftButton);
            // Here the expected result is that no box was answered: the 300 ms pass without one. A
            // box would mean that the addresses were checked although DHCP does not use them.
            EXPECT_FALSE(none.allAnswered()) << "DHCP asks no address: " << none.texts(0).join(' ').toStdString();
        }
        ASSERT_TRUE(settled(8000));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !reports.isEmpty(); }, 8000));
        EXPECT_TRUE(written(a));
        EXPECT_TRUE(lastIsRed(reports));
        expectOddNamed(lastReport(reports), QStringLiteral("Set network fail!"));
        if (row.selection == Selection::SecondDropped) {
            EXPECT_FALSE(written(b)) << "a dropped device is sent nothing";
        }
        if (row.selection == Selection::ThirdOfOneLinkUnread) {
            // The access by data(c) must still give null. A record created just to store the DHCP
            // switch would make the device look as if it had been read.
            EXPECT_EQ(data(c), nullptr) << "no record is made up for it";
        }
        world().images.clearFaults();
    }
}

// A reset that asks nothing more needs no record: a device never read is reset with the
// others of its link, and the page tells success only when every selected device took it.
TEST_F(SelectionTable, PlainFactoryResetReachesADeviceNeverRead)
{
    // The ability to keep the address is taken away before the first row is started. The reset
    // then has no choice to offer and goes straight to the question.
    restoreSaveIp = false;
    for (const auto &row : kSelections) {
        SCOPED_TRACE(row.name);
        startSelection(row.selection, W2370);
        refuseAsTheRowSays();
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        {
            ModalAnswer sure(ModalAction::click(QStringLiteral("Yes")), 3000);
            // The question opens directly from the button, without a dialog in between, so the
            // answer has to be ready before the click.
            QTest::mouseClick(system->button(QStringLiteral("Restore factory")), Qt::LeftButton);
            ASSERT_TRUE(sure.allAnswered()) << "the operator is asked";
        }
        EXPECT_EQ(system->restoreSaveIp(), nullptr) << "no choice of what is kept";
        ASSERT_TRUE(settled(8000));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !reports.isEmpty(); }, 8000));
        EXPECT_TRUE(written(a, FactoryReset));
        EXPECT_EQ(written(b, FactoryReset), row.selection != Selection::SecondDropped)
            << "a dropped device is sent nothing";
        if (row.selection == Selection::ThirdOfOneLinkUnread) {
            const auto selections = world().images.writesTo(GroupSelect);
            ASSERT_FALSE(selections.isEmpty());
            // The first byte says three members and the ids 0, 1 and 2 follow. In the test above
            // the same register had two members, because that reset needed the device's record.
            EXPECT_EQ(selections.first().data.toHex(), "03000102") << "the device never read is reset too";
            EXPECT_EQ(lastReport(reports), QStringLiteral("Restore factory settings successful!"));
            EXPECT_FALSE(lastIsRed(reports));
            EXPECT_EQ(data(c), nullptr) << "no record is made up for it";
        } else {
            // In the other three rows the outcome is a failure that names one device. A missing
            // record is no reason for failure here, but a refusal or a dropped device still is.
            EXPECT_TRUE(lastIsRed(reports));
            expectOddNamed(lastReport(reports), QStringLiteral("Restore factory settings fail!"));
        }
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
    }
}

// The writes of the settings page that were sent without waiting: each now waits for every
// batch, names the devices that did not take it on the page, and gives each of them its own
// value back in its record, so that the next try writes it again.
struct QuietWrite
{
    const char *name;
    int model; // the first device's: it decides which dialogs the page offers
    std::function<void()> prepare; // each device's value before
    std::function<void()> act;     // what the operator does
    std::function<int(const DeviceBaseInfo &)> held; // the value in the device's record
    int before, after;
    const char *failure;
    bool onSystemPage = false; // the system page tells the outcome, not the settings page
};

// Reads the cached global record of a device. It looks the record up and uses it without asking,
// so the device must have one; callers check data(dev) first where a row has an unread device.
StateModel::GlobalInfo globalOf(const DeviceBaseInfo &dev)
{
    StateModel::GlobalInfo g;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->getGlobalInfo(g);
    return g;
}

// Changes single fields of a record without losing the rest: the record is read, handed to the
// function and written back. The device must have control data here too.
void changeGlobalOf(const DeviceBaseInfo &dev, const std::function<void(StateModel::GlobalInfo &)> &change)
{
    StateModel::DeviceControlData *d = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    StateModel::GlobalInfo g;
    d->getGlobalInfo(g);
    change(g);
    d->setGlobalInfo(g);
}

// The preview scene that can be edited, or null if the device has none. The callers that change
// the scene test the pointer before they use it.
StateModel::DeviceScenesData *pvwOf(const DeviceBaseInfo &dev)
{
    return StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, dev,
                                                                           PRESET_EDIT_PVW);
}

void SelectionTable::showRedOnEveryDevice()
{
    // A device without a record is passed over, because the helper would otherwise follow a null
    // pointer. The row with an unread third device depends on this.
    for (const DeviceBaseInfo &dev : selected())
        if (data(dev))
            changeGlobalOf(dev, [](StateModel::GlobalInfo &g) {
                StateModel::TestPattern red;
                red.kind = FrmTestScreen::kModePattern;
                red.number = 1;
                g.setTestModel(red);
            });
}

void SelectionTable::pickGreenOnTheSelfTest()
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Self-Test")), Qt::LeftButton);
    ASSERT_NE(system->testScreen(), nullptr);
    ComboBoxEx *combo = system->testScreen()->comboBox();
    // The box must stand at index 2, the red that was stored. The single key press below then
    // leads to green, pattern number 2; from another start it would lead elsewhere.
    ASSERT_EQ(combo->currentIndex(), 2) << "the dialog shows red";
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down); // green
}

TEST_F(SelectionTable, WritesNobodyWaitedFor)
{
    // The table holds the actions in the way an operator starts them, with clicks and keys. An
    // ASSERT that fails inside one of the functions leaves only that function, and the checks
    // after the action then show that nothing was written.
    const QuietWrite writes[] = {
        {"genlock", W2370, {},
         [this] {
             clickTool(page, QStringLiteral("Sync mode"));
             ASSERT_NE(page->sourceSys(), nullptr);
             CheckBoxEx *enable = page->sourceSys()->enableCheck();
             // The click is aimed 5 points from the left edge at half height, where the box itself
             // is drawn. The middle of a wide widget could miss the sensitive part.
             QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(5, enable->height() / 2));
         },
         [](const DeviceBaseInfo &dev) { return int(globalOf(dev).getIsEnableGenLock()); }, 0, 1, "Set sync mode fail!"},
        {"draw frame", W2370, {},
         [this] {
             clickTool(page, QStringLiteral("Drawframe"));
             ASSERT_NE(page->drawFrame(), nullptr);
             CheckBoxEx *enable = page->drawFrame()->enableBox();
             QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(5, enable->height() / 2));
         },
         [](const DeviceBaseInfo &dev) { return int(globalOf(dev).getDrawFrameEnable()); }, 0, 1, "Set draw frame fail!"},
        {"switching speed",
         W2370,
         [this] {
             // The starting speed is set to 0.5 s by hand, since the third radio button stands for
             // 1.0 s and must mean a change.
             for (const DeviceBaseInfo &dev : selected())
                 if (data(dev))
                     changeGlobalOf(dev, [](StateModel::GlobalInfo &g) { g.setChannelSwitchTime(0.5); });
         },
         [this] {
             ASSERT_GE(page->speedRadios().size(), 3);
             QTest::mouseClick(page->speedRadios().at(2), Qt::LeftButton, {}, QPoint(5, 5)); // 1.0 s
         },
         [](const DeviceBaseInfo &dev) { return qRound(globalOf(dev).getChannelSwitchTime() * 100); }, 50, 100,
         "Set switching speed fail!"},
        {"transition effect",
         W2370,
         [this] {
             for (const DeviceBaseInfo &dev : selected())
                 if (data(dev))
                     changeGlobalOf(dev, [](StateModel::GlobalInfo &g) { g.setChannelEffect(0); });
         },
         [this] {
             ASSERT_EQ(page->effectButtons().size(), 3);
             QWidget *zoomIn = page->effectButtons().at(2); // the capability's "0|1|12"
             // The effect box is shown first, because the click goes to a button within it and
             // must meet a visible widget.
             page->effectBox()->show();
             QTest::mouseClick(zoomIn, Qt::LeftButton, {}, zoomIn->rect().center());
         },
         [](const DeviceBaseInfo &dev) { return globalOf(dev).getChannelEffect(); }, 0, 12, "Set transition effect fail!"},
        {"output audio source", W2370, {},
         [this] {
             clickTool(page, QStringLiteral("Output"));
             ASSERT_NE(page->outputWidget(), nullptr);
             ASSERT_NE(page->outputWidget()->audioPage(), nullptr);
             ComboBoxEx *source = page->outputWidget()->audioPage()->sourceSelector();
             ASSERT_GE(source->count(), 2);
             source->setFocus();
             QTest::keyClick(source, Qt::Key_Down);
         },
         // The next entry is the last one, the audio input (2).
         [](const DeviceBaseInfo &dev) { return globalOf(dev).getOutPutAudioSelect(); }, 0, 2, "Set output audio fail!"},
        {"output audio volume",
         W2370,
         [this] {
             for (const DeviceBaseInfo &dev : selected())
                 if (data(dev)) {
                     changeGlobalOf(dev, [](StateModel::GlobalInfo &g) { g.setOutputAudioVolume(30); });
                     // The page shows the preview scene's volume.
                     if (StateModel::DeviceScenesData *scene = pvwOf(dev)) {
                         // The volume is set in the scene as well as in the global record, both to
                         // 30. The page shows one and the check reads the other, so they have to
                         // start from the same value.
                         StateModel::audioInfo audio = scene->getAudio();
                         audio.setOutputAudioVolume(30);
                         scene->setAudio(audio);
                     }
                 }
         },
         [this] {
             clickTool(page, QStringLiteral("Output"));
             ASSERT_NE(page->outputWidget(), nullptr);
             ASSERT_NE(page->outputWidget()->audioPage(), nullptr);
             SpinBoxEx *volume = page->outputWidget()->audioPage()->volumeControl()->spinBox();
             // Makes sure that the page shows the prepared value. One press of the Up key then
             // gives 31, the value expected afterwards.
             ASSERT_EQ(volume->value(), 30);
             volume->setFocus();
             QTest::keyClick(volume, Qt::Key_Up);
         },
         [](const DeviceBaseInfo &dev) { return globalOf(dev).getOutputAudioVolume(); }, 30, 31,
         "Set output audio volume fail!"},
        {"test pattern", W2370, [this] { showRedOnEveryDevice(); }, [this] { pickGreenOnTheSelfTest(); },
         [](const DeviceBaseInfo &dev) { return globalOf(dev).getTestModel().number; }, 1, 2, "Set self-test fail!",
         true},
        {"3D", W2370, {},
         [this] {
             clickTool(page, QStringLiteral("3D"));
             t3DSetting *dialog = page->threeDSetting();
             ASSERT_NE(dialog, nullptr);
             QTest::mouseClick(dialog->enableCheck(), Qt::LeftButton, {}, QPoint(5, dialog->enableCheck()->height() / 2));
         },
         [](const DeviceBaseInfo &dev) {
             // The 3D switch is read from the control data and not from the scene, so a refused
             // device shows its old state in the record that the next try is compared with.
             return int(StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->get3DInfo().get3DSwitch());
         },
         0, 1, "Set 3D fail!"},
        {"AUX of the older scheme",
         WF900,
         [this] {
             // AUX 2 closed on every device.
             StateModel::TeleprompterInfo closed;
             // Window number 1 is the second AUX, as it is counted from 0. Source 240 is the value
             // this table uses for closed.
             closed.setIWindowNumber(1);
             closed.setIInputSourceCode(240);
             for (const DeviceBaseInfo &dev : selected())
                 if (StateModel::DeviceScenesData *scene = pvwOf(dev))
                     scene->updateAuxInfo(closed);
         },
         [this] {
             clickTool(page, QStringLiteral("AUX"));
             TeleprompterFrame *frame = page->teleprompter();
             ASSERT_NE(frame, nullptr);
             ASSERT_GE(frame->combos().size(), 2);
             ComboBoxEx *aux2 = frame->combos().at(1);
             aux2->setFocus();
             QTest::keyClicks(aux2, QStringLiteral("HDMI1"));
         },
         [](const DeviceBaseInfo &dev) {
             // Looks for the entry with window number 1 and returns its source. With no scene or
             // no such entry the result is -1, which equals neither the 240 before nor the 17
             // after.
             StateModel::DeviceScenesData *scene = pvwOf(dev);
             if (scene)
                 for (const StateModel::TeleprompterInfo &aux : scene->getAuxInfoList())
                     if (aux.getiWindowNumber() == 1)
                         return aux.getiInputSourceCode();
             return -1;
         },
         240, 17, "Set AUX fail!"},
    };
    for (const QuietWrite &write : writes) {
        // Nine actions with four selections each give 36 runs, all with a fixture of their own.
        // The trace joins both names, so a failure can be traced to a single run.
        for (const auto &row : kSelections) {
            SCOPED_TRACE(std::string(write.name) + ", " + row.name);
            startSelection(row.selection, write.model);
            // The preparation may be empty, and calling an empty function object would throw, so
            // it is tested first. It runs after the start and before any refusal is set.
            if (write.prepare)
                write.prepare();
            refuseAsTheRowSays();
            QSignalSpy pageReports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
            QSignalSpy systemReports(strip->systemWidget(), &Tooldesk::TooldeskSystemWidget::signal_statusReported);
            // Both pages are watched, and the reference chooses the one that has to speak for this
            // action. The other one's reports are not examined.
            const QSignalSpy &reports = write.onSystemPage ? systemReports : pageReports;
            {
                // The centre's own notice of a refused write, where it is up.
                ModalAnswer notice(ModalAction::click(QStringLiteral("OK")), 4000);
                write.act();
                ASSERT_TRUE(settled(8000));
                // The page may have finished while a delayed reply is still on its way. The
                // records and the emulated devices are looked at only when no package is pending.
                ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }, 4000));
            }
            EXPECT_TRUE(written(a)) << "the first device is written";
            // The first device took the change in all rows, so its record must hold the new value
            // even though the action as a whole is reported as failed.
            EXPECT_EQ(write.held(a), write.after);
            if (row.selection == Selection::ThirdOfOneLinkUnread) {
                EXPECT_TRUE(written(b));
                EXPECT_EQ(write.held(b), write.after);
                EXPECT_EQ(data(c), nullptr) << "no record is made up for the device never read";
            } else {
                // The new value may have stood in the record while the answer was awaited. It has
                // to be taken back, because a record that already says the new value would make
                // the next try look like no change.
                EXPECT_EQ(write.held(b), write.before) << "the device that did not take it keeps its own value";
            }
            if (row.selection == Selection::SecondDropped) {
                EXPECT_FALSE(written(b)) << "a dropped device is sent nothing";
            }
            // In the row with the unread device both others share one link and a group write, so
            // the comparison of single devices does not apply and is left out.
            if (row.selection != Selection::ThirdOfOneLinkUnread)
                expectHeldByTheDevices();
            EXPECT_FALSE(reports.isEmpty()) << "the page says it";
            EXPECT_TRUE(lastIsRed(reports));
            expectOddNamed(lastReport(reports), QString::fromLatin1(write.failure));
            EXPECT_FALSE(progressShown());
            world().images.clearFaults();
        }
    }
}

// The dialog writes that changed every selected device's record before the dropped one was
// left out: the first device takes the change, the dropped one is named and keeps its own.
TEST_F(SelectionTable, ADroppedDeviceIsNamedAndKeepsItsRecord)
{
    // The three abilities are set once before the loop. Each run builds its fixture anew
    // afterwards and finds them, although each of them serves only one entry of the table.
    slowDeviceQuality = true; // WF900s: a Quality tab
    outputTiming = true;      // Kovras: the timing settings
    outputMapping = true;     // WG41s: the output mapping
    const auto brightOf = [](const DeviceBaseInfo &dev) {
        StateModel::ImageQualityAdjustment q;
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->getInputColorList().at(0).getImageQuality(q);
        return q.getBright();
    };
    const QuietWrite writes[] = {
        {"input quality", WF900,
         [this] {
             StateModel::ImageQualityAdjustment keyed;
             keyed.setInputSourceType(EInputSourceType(1));
             keyed.setInputSourceNo(1);
             keyed.setSignalGroupNo(0);
             keyed.setBright(50);
             // The same list goes into the cache and into the preview scene. Which one the tab
             // shows depends on the model, and the typed 71 must count as a change of 50 in either
             // case.
             const QList<StateModel::InputSourceImageQuality> list{
                 StateModel::InputSourceImageQuality(EInputSourceType(1), 1, 0, keyed)};
             for (const DeviceBaseInfo &dev : selected()) {
                 data(dev)->setInputColorList(list);
                 // The tab shows the preview scene's list where the device keeps one.
                 if (StateModel::DeviceScenesData *scene = pvwOf(dev))
                     scene->setInputQuality(list);
             }
         },
         [this] {
             clickTool(page, QStringLiteral("Input"));
             Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
             ASSERT_NE(dialog, nullptr);
             ASSERT_NE(dialog->imageQualityPage(), nullptr);
             dialog->setCurrentPage(dialog->imageQualityPage());
             auto *bright = dialog->imageQualityPage()->brightEditor()->xRow()->spinBox();
             bright->selectAll();
             QTest::keyClicks(bright, QStringLiteral("71"));
             QTest::keyClick(bright, Qt::Key_Return);
         },
         brightOf, 50, 71, "Set input image quality fail!"},
        {"output timing", Kovra,
         [this] {
             // The lists have two and three entries, so they can be told apart. The fault set
             // after them keeps the dialog's opening read from replacing the first one.
             giveTimings(data(a), 2);
             giveTimings(data(b), 3);
             // The dialog's own read of the first device fails: the records above stay.
             world().images.setFault(LumeoTest::ImageKey{QStringLiteral("COMA"), -1, 0, 0}, 0x13040100u,
                                     RegisterImageResponder::Fault::AckError);
         },
         [this] {
             clickTool(page, QStringLiteral("Output"));
             Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
             ASSERT_NE(dialog, nullptr);
             // The opening read has to end first. Clearing the records after it means that the
             // only writes seen are those of the apply button.
             ASSERT_TRUE(settled());
             world().images.clearRecords();
             OutputResolutionFrame *resolution = dialog->resolutionPage();
             ASSERT_NE(resolution, nullptr);
             dialog->setCurrentPage(resolution);
             QTest::mouseClick(resolution->radioButton_TimingSettings, Qt::LeftButton);
             resolution->spinBox_HTotal->setValue(2200);
             QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
         },
         [](const DeviceBaseInfo &dev) {
             const QList<StateModel::EveryTimingData> own = StateModel::DeviceControlDataModel::getInstance()
                                                                ->findDeviceControlData(dev)
                                                                ->getOutputTimingData()
                                                                .getTiningDataList();
             // Gives 1 only if there is a first entry and it has the total of 2200. An empty list
             // counts as 0, so the check cannot read past its end.
             return int(!own.isEmpty() && own.first().getITimingHtotal() == 2200);
         },
         0, 1, "Set output timing fail!"},
        {"output settings", WF900, {},
         [this] {
             clickTool(page, QStringLiteral("Output"));
             Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
             ASSERT_NE(dialog, nullptr);
             // The dialog shows 60 Hz; both devices went to 50 Hz meanwhile.
             for (const DeviceBaseInfo &dev : selected()) {
                 // Both devices get 50 Hz in the preview and the program record while the dialog
                 // goes on showing 60. The record of the dropped device must still say 50 at the
                 // end, although it would have needed the write as well.
                 StateModel::OutputMosaicInfo m;
                 data(dev)->getOutputMosaicInfo(m);
                 StateModel::OutputPropertyData r = m.getOutputResolution();
                 r.setFramerate(5000);
                 m.setOutputResolution(r);
                 data(dev)->setOutputMosaicInfo(m);
                 data(dev)->setOutputMosaicInfoPGM(m);
             }
             ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 500);
             QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
         },
         [](const DeviceBaseInfo &dev) {
             StateModel::OutputMosaicInfo m;
             StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->getOutputMosaicInfo(m);
             // Hundredths of a hertz become hertz: 5000 gives 50 and 6000 gives 60.
             return m.getOutputResolution().getFramerate() / 100;
         },
         50, 60, "Set output fail!"},
        {"output mapping", WG41,
         [this] {
             // Mapping off on every device, two outputs in their own order.
             for (const DeviceBaseInfo &dev : selected()) {
                 if (!data(dev))
                     continue;
                 // The mapping starts switched off with the outputs in the order 0, 1. The order
                 // is not changed in this test; only the switch is, and only the switch is
                 // compared.
                 changeGlobalOf(dev, [](StateModel::GlobalInfo &g) {
                     g.setOutputMapSwitch(false);
                     g.setOutMapData({0, 1});
                 });
                 StateModel::OutputMosaicInfo m;
                 data(dev)->getOutputMosaicInfo(m);
                 // Two screens go with the two entries of the mapping. The dialog is built from
                 // both, and numbers that do not match would leave it with outputs it cannot map.
                 m.setScreenCount(2);
                 data(dev)->setOutputMosaicInfo(m);
             }
         },
         [this] {
             clickTool(page, QStringLiteral("OutPutMap"));
             OutputMapping *dialog = page->outputMapping();
             ASSERT_NE(dialog, nullptr);
             ASSERT_TRUE(dialog->isVisible());
             CheckBoxEx *on = dialog->enableBox();
             QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(5, on->height() / 2));
             // The check after the click guards the position used: a click that missed the box
             // would leave the switch off, and OK would then have nothing to apply.
             ASSERT_TRUE(on->isChecked());
             QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
         },
         [](const DeviceBaseInfo &dev) { return int(globalOf(dev).getOutputMapSwitch()); }, 0, 1,
         "Set output mapping fail!"},
        {"test pattern", W2370, [this] { showRedOnEveryDevice(); }, [this] { pickGreenOnTheSelfTest(); },
         [](const DeviceBaseInfo &dev) { return globalOf(dev).getTestModel().number; }, 1, 2, "Set self-test fail!",
         true},
        {"work mode", W2370, {},
         [this] {
             clickTool(page, QStringLiteral("ModeSwitch"));
             QPushButton *take = nullptr;
             // The page gives no access to this dialog, so it is looked for among the windows of
             // the program. The dialog must be visible, which passes over one left from an earlier
             // run.
             for (QWidget *w : QApplication::topLevelWidgets())
                 if (auto *dialog = qobject_cast<WorkModeSetting *>(w); dialog && dialog->isVisible())
                     for (QPushButton *button : dialog->findChildren<QPushButton *>())
                         if (button->property("isTakeMode").isValid())
                             take = button;
             ASSERT_NE(take, nullptr) << "the dialog offers take mode";
             QTest::mouseClick(take, Qt::LeftButton, {}, take->rect().center());
         },
         [](const DeviceBaseInfo &dev) { return int(globalOf(dev).getWorkMode()); }, 0, 1, "Swtich work mode fail!"},
        {"take command", W2370, {},
         [this] {
             // No control of the page is connected to it: callers reach it by its name.
             ASSERT_TRUE(QMetaObject::invokeMethod(page, "slot_TakeComdChanged", Q_ARG(int, 1)));
         },
         [](const DeviceBaseInfo &dev) { return int(globalOf(dev).getTakeCmdType()); }, 0, 1, "Set take command fail!"},
        {"output model", W2370, {},
         [this] {
             clickTool(page, QStringLiteral("Output"));
             Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
             ASSERT_NE(dialog, nullptr);
             // The question opens within the emit below. The answer is local to the function and
             // has to exist before it.
             ModalAnswer sure(ModalAction::click(QStringLiteral("Yes")), 3000);
             // What the dialog says when its rows, columns or link change.
             emit dialog->signal_sendOutputModel(1);
             ASSERT_TRUE(sure.allAnswered());
         },
         [](const DeviceBaseInfo &dev) {
             StateModel::OutputMosaicInfo m;
             StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->getOutputMosaicInfo(m);
             // Two records have to agree, the mosaic and the global one. They are joined into one
             // number: 0 for both unchanged, 11 for both at 1, while 10 or 1 would mean that only
             // one of them was changed.
             return int(m.getOutputModel()) * 10 + int(globalOf(dev).getEmOutputModel());
         },
         0, 11, "Set output model fail!"},
        {"device mode", WF900,
         [] {
             // Both devices spliced: the switch breaks the group up on the first one alone.
             for (const auto &[port, id] : {std::pair{"COMA", 1}, std::pair{"COMB", 2}})
                 world().images.setBytes(LumeoTest::ImageKey{QString::fromLatin1(port), id, 0, 0}, SpliceStatus,
                                         QByteArray(64, '\x01'));
         },
         [this] {
             clickTool(page, QStringLiteral("ModeSwitch"));
             QPushButton *bypass = nullptr;
             for (QWidget *w : QApplication::topLevelWidgets())
                 if (auto *dialog = qobject_cast<WorkModeSetting *>(w); dialog && dialog->isVisible())
                     for (QPushButton *button : dialog->findChildren<QPushButton *>())
                         if (button->text() == QStringLiteral("ByPass"))
                             bypass = button;
             ASSERT_NE(bypass, nullptr) << "the dialog offers bypass";
             QTest::mouseClick(bypass, Qt::LeftButton, {}, bypass->rect().center());
         },
         [](const DeviceBaseInfo &dev) { return int(globalOf(dev).getDeviceModel()); }, 0, 1, "Swtich work mode fail!"},
    };
    // Unlike in the table above there is one selection only, the one with the dropped device, and
    // a different model for each entry.
    for (const QuietWrite &write : writes) {
        SCOPED_TRACE(write.name);
        startSelection(Selection::SecondDropped, write.model);
        if (write.prepare)
            write.prepare();
        QSignalSpy pageReports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        QSignalSpy systemReports(strip->systemWidget(), &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        const QSignalSpy &reports = write.onSystemPage ? systemReports : pageReports;
        write.act();
        ASSERT_TRUE(settled(8000));
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }, 4000));
        EXPECT_TRUE(written(a)) << "the first device is written";
        EXPECT_EQ(write.held(a), write.after);
        // The record of the dropped device must be untouched, not just put back later: the page
        // leaves the device out before it changes anything.
        EXPECT_EQ(write.held(b), write.before) << "the dropped device keeps its own record";
        EXPECT_FALSE(written(b)) << "a dropped device is sent nothing";
        expectHeldByTheDevices();
        ASSERT_FALSE(reports.isEmpty()) << "the page says it";
        EXPECT_TRUE(lastIsRed(reports));
        expectOddNamed(lastReport(reports), QString::fromLatin1(write.failure));
        EXPECT_FALSE(progressShown());
        world().images.clearFaults();
        // Dialogs are windows of their own and would stay visible in the next run. They are hidden
        // here so that a search among the open windows finds the right one.
        if (page->inputWidget())
            page->inputWidget()->hide();
        if (page->outputWidget())
            page->outputWidget()->hide();
        if (strip->systemWidget()->testScreen())
            strip->systemWidget()->testScreen()->hide();
    }
}

// Opening the self-test sends each device its own stored light, span and speed, one field
// after the other, each awaited: a device that refuses its light, or dropped out and is sent
// nothing, is named on the system page.
TEST_F(SelectionTable, OpeningTheSelfTestNamesTheDevicesThatDidNotTakeTheirStoredValues)
{
    constexpr quint32 TestLightReg = 0x13000042;
    // The register of the light, the first of the fields sent when the dialog opens. The span
    // follows at the next address and is looked for below.
    for (const auto &row : kSelections) {
        SCOPED_TRACE(row.name);
        startSelection(row.selection, W2370);
        for (const DeviceBaseInfo &dev : selected())
            if (data(dev))
                changeGlobalOf(dev, [](StateModel::GlobalInfo &g) {
                    // Light and span get values of their own on each device that has a record.
                    // What is sent on opening can then be recognised as stored data.
                    g.setTestLight(2);
                    g.setTestSpace(7);
                });
        // The general refusal of the class is not used here, as it would also refuse the pattern.
        // Only the two rows with a second model get the fault, and only for the light.
        const bool refusing = row.selection == Selection::TwoModelsRefusingLast
                              || row.selection == Selection::TwoModelsRefusingFirst;
        // Only the light: the pattern sent with it is taken, so that its report names no one.
        if (refusing)
            world().images.setFault(LumeoTest::ImageKey{b.getCommPortName(), -1, 0, 0}, TestLightReg,
                                    RegisterImageResponder::Fault::AckError);
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
        QTest::mouseClick(system->button(QStringLiteral("Self-Test")), Qt::LeftButton);
        ASSERT_NE(system->testScreen(), nullptr);
        ASSERT_TRUE(settled(8000));
        ASSERT_TRUE(LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; }, 4000));
        EXPECT_TRUE(written(a, TestLightReg));
        // The light of the second device may have been refused by now. The first device must still
        // be sent its span, so one refusal does not stop the chain for the others.
        EXPECT_TRUE(written(a, 0x13000043)) << "the span follows the light";
        EXPECT_EQ(written(b, TestLightReg), row.selection != Selection::SecondDropped)
            << "a dropped device is sent nothing";
        ASSERT_FALSE(reports.isEmpty()) << "the page says it";
        EXPECT_TRUE(lastIsRed(reports));
        // In all four rows the second or the third device is missing among those that took the
        // values, for a different reason each time. The report has the same form in each case.
        expectOddNamed(lastReport(reports), QStringLiteral("Set self-test fail!"));
        world().images.clearFaults();
        system->testScreen()->hide();
    }
}

// A layout is cached for the devices still listed and handed to the canvas; the dropped
// device keeps its screens and is named.
TEST_F(SelectionTable, ALayoutLeavesADroppedDeviceAsItWasAndNamesIt)
{
    // A layout is written by the canvas and not by the page, so there is no refusal to test here.
    // What matters is which caches the page changes and what it hands on.
    startSelection(Selection::SecondDropped, W2370);
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    ASSERT_EQ(page->layoutButtons().size(), 2);
    page->layoutBox()->show();
    stage->received.clear();
    {
        ModalAnswer sure(ModalAction::click(QStringLiteral("Yes")), 3000);
        // The second button is the 2 x 2 layout. It is clicked in the middle of its area after the
        // box was shown, and the question opens within that click.
        QWidget *twoByTwo = page->layoutButtons().at(1);
        QTest::mouseClick(twoByTwo, Qt::LeftButton, {}, twoByTwo->rect().center());
        ASSERT_TRUE(sure.allAnswered());
    }
    for (bool pgm : {false, true}) {
        StateModel::OutputMosaicInfo first, dropped;
        pgm ? data(a)->getOutputMosaicInfoPGM(first) : data(a)->getOutputMosaicInfo(first);
        pgm ? data(b)->getOutputMosaicInfoPGM(dropped) : data(b)->getOutputMosaicInfo(dropped);
        // Rows and columns are put into one number, so 22 means two of each and 11 the single
        // screen of before. Preview and program are both compared.
        EXPECT_EQ(first.getRow() * 10 + first.getColumn(), 22);
        EXPECT_EQ(dropped.getRow() * 10 + dropped.getColumn(), 11) << "the dropped device keeps its own screens";
    }
    ASSERT_EQ(stage->ofKind(5).size(), 1) << "the canvas writes the layout";
    // The canvas is told even though one device is missing, since the remaining device still has
    // to get the layout.
    EXPECT_EQ(stage->ofKind(5)[0].toStage.layoutValue, 131074);
    ASSERT_FALSE(reports.isEmpty()) << "the page says it";
    EXPECT_TRUE(lastIsRed(reports));
    expectOddNamed(lastReport(reports), QStringLiteral("Set layout fail!"));
}

// The take mode forced on a one-control-over group: a member that dropped out is written
// nothing and keeps its mode, one that refuses gets its own mode back; both are named.
TEST_F(DeviceTable, AOneControlOverMemberThatDroppedOutOrRefusesKeepsItsModeAndIsNamed)
{
    // The first round drops the second member from the list, the second lets it refuse. In one
    // case the mode is never written to it, in the other it is written and then taken back.
    for (bool dropped : {true, false}) {
        SCOPED_TRACE(dropped ? "dropped" : "refusing");
        TearDown();
        SetUp();
        startWithTwo(false, W2370);
        ASSERT_EQ(StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType(), 2);
        // Both members start in mode 0, so both would need the switch. The outcome differs only
        // because of what happens to b.
        for (const DeviceBaseInfo &dev : {a, b}) {
            StateModel::GlobalInfo g = global(dev);
            g.setWorkMode(DeviceWorksModeType(0));
            data(dev)->setGlobalInfo(g);
        }
        if (dropped) {
            equipment.remove(QStringLiteral("COMB"));
            publishEquipment();
        } else {
            // The refusal covers all writes on the second link, so other settings sent along with
            // the mode fail there as well and produce reports of their own.
            refuseWrites(b);
        }
        world().images.clearRecords();
        QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
        strip->slot_OnNaviagetionDevSelChanged();
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !portsWritten(WorkModeReg).isEmpty(); }));
        ASSERT_TRUE(settled(8000));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !reports.isEmpty(); }, 4000)) << "the page says it";
        EXPECT_EQ(int(global(a).getWorkMode()), 1);
        EXPECT_EQ(int(global(b).getWorkMode()), 0) << "the member that did not take it keeps its mode";
        // A refusing member must have been sent something, a dropped one nothing. The two cases
        // lead to the same cached mode and can be told apart only here.
        EXPECT_EQ(written(b), !dropped) << "a dropped member is sent nothing";
        EXPECT_TRUE(written(a, WorkModeReg));
        // The group's fade-to-black time follows and tells its own outcome.
        QString text;
        // Goes through all reports and keeps the last one about the mode. The position is no help,
        // as other actions of the group report in between or after it.
        for (const QList<QVariant> &r : reports)
            if (r.at(0).toString().startsWith(QStringLiteral("Swtich work mode fail!")))
                text = r.at(0).toString();
        EXPECT_TRUE(text.contains(label(b))) << text.toStdString();
        EXPECT_FALSE(text.contains(label(a))) << text.toStdString();
        world().images.clearFaults();
    }
}

} // namespace

// An input is known by its group, type and number: with HDMI 1 in signal groups A and B, the
// audio chosen for B's goes to B's and is written as the device's current input, A's keeping
// its own. Before, the change went to whichever HDMI 1 came first.
TEST_F(SettingsPage, AnInputsAudioGoesToTheInputOfItsOwnSignalGroup)
{
    a = addDevice(QStringLiteral("COMA"), 1, false, W2370);
    // Both inputs start as the same HDMI 1. Only the second one is then moved to signal group 1
    // and given another name, so type and number alone cannot tell them apart.
    StateModel::InputPropertyData groupA = hdmiInput(1), groupB = hdmiInput(1);
    StateModel::InputInfo info = groupB.getInputInfo();
    info.setGroupNo(1);
    info.setName(QStringLiteral("HDMI1 B"));
    groupB.setInputInfo(info);
    // The input of group 0 stands first on purpose. A search by type and number would stop there
    // and change the wrong one.
    data(a)->setInputResolution({groupA, groupB});
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(a, 1);
    StateModel::DeviceDataInfo group;
    group.addDevice(a);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    start();
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    InputAdvancedSetting *advanced = dialog->advancedPage();
    ASSERT_NE(advanced, nullptr);
    ComboBoxEx *signal = advanced->signalCombo();
    const int atB = signal->findText(QStringLiteral("HDMI1 B"));
    ASSERT_GE(atB, 0) << "the advanced page lists B's HDMI 1";
    signal->setFocus();
    // Moves through the box with the arrow keys until B's entry is reached, going down or up
    // depending on where it lies. The keys cause the same signals as an operator's choice.
    while (signal->currentIndex() != atB) {
        const int was = signal->currentIndex();
        QTest::keyClick(signal, was < atB ? Qt::Key_Down : Qt::Key_Up);
        // If a key press does not move the selection, the loop would run for ever. This check ends
        // the test instead.
        ASSERT_NE(signal->currentIndex(), was);
    }
    world().images.clearRecords();
    const INPUT_AUDIO_SET before = groupA.getInputInfo().getInputAudio();
    // Takes the button that is not chosen at the moment, so the click is a change whatever the
    // input started with.
    RadioButtonEx *choice = advanced->audioInButton()->isChecked() ? advanced->nullAudioButton() : advanced->audioInButton();
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(5, choice->height() / 2));
    ASSERT_TRUE(settled());
    QList<StateModel::InputPropertyData> held;
    data(a)->getInputResolution(held);
    ASSERT_EQ(held.size(), 2);
    EXPECT_EQ(held.at(0).getInputInfo().getInputAudio(), before) << "A's HDMI 1 keeps its audio";
    EXPECT_NE(held.at(1).getInputInfo().getInputAudio(), before) << "B's HDMI 1 takes the choice";
    // The device's current input names what the write refers to. It has to be moved to group 1
    // before the write, or the device would apply the audio to A's input.
    EXPECT_EQ(data(a)->getCurrenSourcePropety().getInputInfo().getGroupNo(), 1) << "the input written is B's";
    EXPECT_TRUE(written(a));
    dialog->hide();
}
