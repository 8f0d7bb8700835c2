/*
 * Checks the two-button work mode dialog: which names the buttons get, which one is highlighted
 * and what a click reports. The names come from the device selected in the global DeviceBookModel,
 * so a test that cares about them selects a device before it builds or relabels a dialog, and
 * clears the selection at the end. Mode 0 belongs to the first button and mode 1 to the second,
 * both for the highlight and for the reported value.
 */
#include "../statemodel/statemodelfixture.h"
#include "workmodesetting.h"

#include <devicebookmodel.h>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceDataInfo;

namespace {

// Makes one virtual device of this model the current selection; 0 leaves the selection empty.
void selectModel(int model)
{
    DeviceDataInfo selection;
    if (model) {
        DeviceBaseInfo device;
        // The port name contains the model number in decimal, so each model gets its own: 0x620C
        // gives "virtual-25100".
        device.setCommPortName(QStringLiteral("virtual-%1").arg(model));
        device.setDevModelID(model);
        device.setIsVirtualDevice(true);
        selection.addDevice(device);
    }
    DeviceBookModel::getInstance()->setCurSelDevice(selection);
}

} // namespace

TEST(WorkModeSetting, ButtonsNameTheSelectedDevicesModes)
{
    // Model 0 is the case with no device selected; it expects the same names as an ordinary
    // splicing model.
    struct Case {
        int model;
        const char *first, *second;
    } cases[] = {
        {0, "Mode Splise", "Mode Take"},
        {0x620C, "Video Control", "ByPass"},
        {0x6211, "Video Control", "ByPass"},
        {0x6217, "Video Control", "ByPass"},
        {0x7102, "Mode Splise", "Mode Take"},
    };
    for (const Case &c : cases) {
        // The selection must come before the constructor, which reads it to name the buttons.
        selectModel(c.model);
        WorkModeSetting dialog(nullptr, QStringLiteral("SwitchMode"));
        EXPECT_EQ(dialog.firstButton()->text(), QString::fromLatin1(c.first)) << c.model;
        EXPECT_EQ(dialog.secondButton()->text(), QString::fromLatin1(c.second)) << c.model;
    }
    // An existing dialog is relabelled for the next selection.
    selectModel(0);
    WorkModeSetting dialog(nullptr, QString());
    selectModel(0x620E);
    // Changing the selection is not enough for a dialog that already exists; this call reads it
    // again and renames the buttons.
    dialog.updateTranslateUI();
    EXPECT_EQ(dialog.firstButton()->text(), QStringLiteral("Video Control"));
    selectModel(0);
}

TEST(WorkModeSetting, AClickHidesThenReportsTheMode)
{
    WorkModeSetting dialog(nullptr, QString());
    dialog.setVisbleWindow(true);
    // Visibility is recorded inside the handler, because after click() returns it could no longer
    // tell whether hiding came before the signal.
    bool hiddenBeforeSignal = false;
    QList<int> modes;
    QObject::connect(&dialog, &WorkModeSetting::signal_WorkModeChange, [&](int mode) {
        hiddenBeforeSignal = !dialog.isVisible();
        modes << mode;
    });
    // The name differs by one letter from the signal connected above. A click must not send this
    // one.
    QSignalSpy never(&dialog, &WorkModeSetting::signal_WorkModeChanged);
    dialog.secondButton()->click();
    EXPECT_TRUE(hiddenBeforeSignal);
    EXPECT_EQ(dialog.DeviceWorke(), DEVICE_WORK_MODE_TAKE);
    // The first click hid the dialog, so it is shown again for the second.
    dialog.setVisbleWindow(true);
    dialog.firstButton()->click();
    // The second button was clicked first, so the modes arrive as 1, then 0.
    EXPECT_EQ(modes, QList<int>({1, 0}));
    EXPECT_EQ(dialog.DeviceWorke(), DEVICE_WORK_MODE_SPLICE);
    EXPECT_EQ(never.count(), 0);
}

TEST(WorkModeSetting, HighlightFollowsTheModeAndIgnoresOthers)
{
    WorkModeSetting dialog(nullptr, QString());
    dialog.updateBtnUI(0);
    EXPECT_EQ(dialog.firstButton()->property("isSpliceMode").toString(), QStringLiteral("select"));
    EXPECT_EQ(dialog.secondButton()->property("isTakeMode").toString(), QStringLiteral("normal"));
    dialog.updateBtnUI(1);
    EXPECT_EQ(dialog.firstButton()->property("isSpliceMode").toString(), QStringLiteral("normal"));
    EXPECT_EQ(dialog.secondButton()->property("isTakeMode").toString(), QStringLiteral("select"));
    // Mode 2 has no button: the highlight stays where mode 1 put it and is not cleared.
    dialog.updateBtnUI(2);
    EXPECT_EQ(dialog.firstButton()->property("isSpliceMode").toString(), QStringLiteral("normal"));
    EXPECT_EQ(dialog.secondButton()->property("isTakeMode").toString(), QStringLiteral("select"));
    EXPECT_TRUE(dialog.firstButton()->property("isLumeo").toBool());
}

// PGM-split editing names the first mode before cut mode does; a video-control model names
// both modes its own way whatever else it supports.
TEST(WorkModeSetting, PgmEditOutranksCutModeAndVideoControlOutranksBoth)
{
    // The first two rows differ only in the PGM flag, so the change from "Mode PGM-Edit" to "Mode
    // Cut" is due to it alone. The third row has both flags on and still gets the video-control
    // names.
    struct Case {
        int model;
        bool pgmEdit, cut;
        const char *first, *second;
    } cases[] = {
        {0x7201, true, true, "Mode PGM-Edit", "Mode Take"},
        {0x7201, false, true, "Mode Cut", "Mode Take"},
        {0x620C, true, true, "Video Control", "ByPass"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.model).arg(c.pgmEdit).arg(c.cut).toStdString());
        // Capability values are passed as text, so the flags become "true" or "false".
        const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        // The model table is replaced for each case before the device is selected, so the dialog
        // finds the abilities of this row.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), c.model, QStringLiteral("W"), 2,
            {{QStringLiteral("presetProperty"), {{QStringLiteral("IsSupportSplittingPgmEdit"), flag(c.pgmEdit)}}},
             {QStringLiteral("SystemProperty"), {{QStringLiteral("supportSplittingCutMode"), flag(c.cut)}}}}}});
        DeviceBookModel::getInstance()->setCurSelDevice(DeviceDataInfo(StateModelTest::device(c.model, "p")));
        WorkModeSetting dialog(nullptr, QString());
        EXPECT_EQ(dialog.firstButton()->text(), QString::fromLatin1(c.first));
        EXPECT_EQ(dialog.secondButton()->text(), QString::fromLatin1(c.second));
    }
    // Table and selection are both global; they are put back for the tests that follow.
    StateModelTest::resetModels();
    selectModel(0);
}
