/*
 * Exercises the factory reset, diagnostics and backup dialogs by pressing their buttons and
 * checking the question shown and the signal sent. The reset and diagnostics dialogs depend on the
 * device selection in the shared DeviceBookModel: the first takes it into account when built, the
 * second when OK is pressed. The selection outlives a test, so tests that put a device there empty
 * it again at the end. Where a message is expected, its answer is created before the click, and
 * the checks on its text follow.
 */
#include "systemtestsupport.h"

#include "comboboxex.h"
#include "diagnosticsmainframe.h"
#include "radiobuttonex.h"
#include "restoresaveip.h"
#include "systembackup.h"

#include <devicebookmodel.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceDataInfo;
using SystemTest::shown;

namespace {

// The selection the page works on: one device of no known capability, or none.
void selectDevice(bool any, bool isVirtual = true, bool online = false)
{
    // Left empty when any is false, which is how a test says that nothing is selected.
    DeviceDataInfo selection;
    if (any) {
        DeviceBaseInfo device;
        device.setCommPortName(QStringLiteral("virtual-reset"));
        device.setIsVirtualDevice(isVirtual);
        device.setIsOnlineState(online);
        selection.addDevice(device);
    }
    // The model is one instance for the whole process, so this replaces whatever an earlier test
    // selected.
    DeviceBookModel::getInstance()->setCurSelDevice(selection);
}

} // namespace

TEST(RestoreSaveIp, TheOperatorConfirmsTheResetKind)
{
    // With no device selected, keeping the address is on offer and is the preset choice; the
    // dialog must be built after this call to see it.
    selectDevice(false);
    RestoreSaveIp dialog(nullptr, QStringLiteral("Restore factory"));
    EXPECT_EQ(dialog.size(), QSize(550, 450));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("restore"));
    EXPECT_TRUE(dialog.saveIpButton()->isChecked());
    QSignalSpy chosen(&dialog, &RestoreSaveIp::signal_setSaveIp);
    QPushButton *ok = dialog.findChild<QPushButton *>("BxOkButton");

    dialog.show();
    {
        // Answering No sends nothing yet still closes the dialog, so it has to be shown again for
        // the next round.
        ModalAnswer answer(ModalAction::click(QStringLiteral("No")));
        ok->click();
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(shown(answer).contains("The action will clear all the parameters, except ip. Continue?"));
        EXPECT_TRUE(shown(answer).contains("Warning"));
    }
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        ok->click();
        EXPECT_TRUE(answer.allAnswered());
    }
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries the kind of reset as a number: 0 keeps the address, 1 clears everything,
    // and 2, in the next test, clears a part.
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 0);

    // click() works on a button whether or not its dialog is visible, so no show() is needed here.
    dialog.allResetButton()->click();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        ok->click();
        EXPECT_TRUE(shown(answer).contains("All setting data will be deleted after do it, do you want continue?"));
    }
    EXPECT_EQ(chosen.last().at(0).toInt(), 1);

    // Cancel asks nothing.
    dialog.show();
    // No answer is prepared because no question may appear. The count stays at 2, one for each Yes
    // above.
    dialog.findChild<QPushButton *>("BxCancelButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(chosen.count(), 2);

    dialog.updateLanguageTips(false);
    EXPECT_TRUE(dialog.languageTip()->isHidden());
}

TEST(RestoreSaveIp, ADeviceThatCannotKeepItsAddressOffersAllOrPart)
{
    selectDevice(true);
    RestoreSaveIp dialog(nullptr, QString());
    // The choice that keeps the address is already hidden after construction, and the partial
    // reset takes its place as the default.
    EXPECT_TRUE(dialog.saveIpButton()->isHidden());
    EXPECT_TRUE(dialog.savePartButton()->isChecked());
    QSignalSpy chosen(&dialog, &RestoreSaveIp::signal_setSaveIp);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        dialog.findChild<QPushButton *>("BxOkButton")->click();
        EXPECT_TRUE(shown(answer).contains("The action will clear some parameters, Continue?"));
    }
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
    // Empties the shared selection so that later tests do not inherit this device.
    selectDevice(false);
}

TEST(DiagnosticsMainFrame, OnlyAbnormalRowsShowInAlternatingColours)
{
    DiagnosticsMainFrame dialog(nullptr, QStringLiteral("Diagnostic"));
    EXPECT_EQ(dialog.size(), QSize(900, 610));
    EXPECT_TRUE(dialog.list()->isHidden());
    // The last string of a row is its status, not a cell. Rows marked normal and the empty row are
    // dropped, so six rows leave four. The heading row stays because its own status is "warning".
    QList<QStringList> rows = {
        {"Test Item", "Test Result", "warning"},
        {"Fan", "ok", "normal"},
        {},
        {"Power", "", "--", "warning"},
        {"Temperature", "91", "error"},
        {"Link", "down", "offline"},
    };
    dialog.setDiagnosticsList(rows);
    EXPECT_FALSE(dialog.list()->isHidden());
    const QList<QWidget *> items = dialog.list()->items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(dialog.list()->getTitleItem(), items[0]);
    // Colours alternate by position in the displayed list: Power is the fourth row given but the
    // second displayed, so it gets the lighter colour.
    EXPECT_TRUE(items[0]->styleSheet().contains("rgb(34,32,38)"));
    EXPECT_TRUE(items[1]->styleSheet().contains("rgb(60,60,70)"));
    EXPECT_TRUE(items[2]->styleSheet().contains("rgb(34,32,38)"));

    // The list hands out plain QWidget pointers; the static_cast has no runtime check and relies
    // on every row being a DiagnosticsListItem.
    auto cells = [](QWidget *w) { return static_cast<DiagnosticsListItem *>(w)->cells(); };
    // Four strings less the status make three cells.
    ASSERT_EQ(cells(items[1]).size(), 3);
    EXPECT_EQ(cells(items[1])[0]->styleSheet(), QString()); // the first cell is never coloured
    // An empty cell is filled with eight dashes and takes the status colour, unlike the "--" that
    // came in as text.
    EXPECT_EQ(cells(items[1])[1]->text(), QStringLiteral("--------"));
    EXPECT_TRUE(cells(items[1])[1]->styleSheet().contains("rgb(225, 139, 63)"));
    EXPECT_EQ(cells(items[1])[2]->styleSheet(), QString()); // "--" stays plain
    EXPECT_TRUE(cells(items[2])[1]->styleSheet().contains("rgb(205, 73, 73)"));
    // "offline" has no colour of its own, but the row is still displayed because its status is not
    // normal.
    EXPECT_EQ(cells(items[3])[1]->styleSheet(), QString()); // unknown status: plain
    EXPECT_EQ(cells(items[0])[1]->text(), QStringLiteral("Test Result"));

    // A second call leaves only its own rows and one stretch.
    QList<QStringList> second = {{"Fan", "stopped", "error"}};
    dialog.setDiagnosticsList(second);
    EXPECT_EQ(dialog.list()->items().size(), 1);
    // One row and one stretch; a stretch left over from the first call would make it 3.
    EXPECT_EQ(dialog.list()->layoutCount(), 2);
    QList<QStringList> allNormal = {{"Fan", "ok", "normal"}};
    dialog.setDiagnosticsList(allNormal);
    // With every row filtered out the list is hidden again, as it was before the first call.
    EXPECT_TRUE(dialog.list()->isHidden());
}

TEST(DiagnosticsMainFrame, ANewDiagnosisNeedsARealOnlineDevice)
{
    DiagnosticsMainFrame dialog(nullptr, QStringLiteral("Diagnostic"));
    QSignalSpy again(&dialog, &DiagnosticsMainFrame::signal_OnDiagnosticButtonClicked);
    QPushButton *ok = dialog.findChild<QPushButton *>("BxOkButton");
    EXPECT_EQ(ok->text(), QStringLiteral("ReDianostic"));
    // The selection is changed after the dialog was built, so it must be read at the click. With
    // nothing selected, OK sends no signal, and no message is prepared for.
    selectDevice(false);
    ok->click();
    EXPECT_EQ(again.count(), 0);
    // A virtual, offline device does bring up a message, and still no signal.
    selectDevice(true, true, false);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        ok->click();
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(shown(answer).contains("No device, and can not diagnostic!"));
    }
    EXPECT_EQ(again.count(), 0);
    selectDevice(false);
}

TEST(SystemBackup, ListsEachLinkPortOnceAndSendsTheChosenOne)
{
    // The third argument selects the direction: true labels the OK button export, false import.
    systemBackup dialog(nullptr, QStringLiteral("Backup"), true);
    EXPECT_EQ(dialog.size(), QSize(620, 210));
    EXPECT_EQ(dialog.findChild<QPushButton *>("BxOkButton")->text(), QStringLiteral("export"));
    QSignalSpy sent(&dialog, &systemBackup::signal_btn_ok_clicked);
    QSignalSpy reconnect(&dialog, &systemBackup::signal_btn_reconnect_click);

    auto device = [](const char *port) {
        StateModel::UpgradeDevinfo d;
        d.linkPortDescName = QString::fromLatin1(port);
        return d;
    };
    // Three devices on two ports: the box lists each port once, while the label counts devices and
    // shows 3.
    dialog.setAllDeviceInfo({device("Port A"), device("Port B"), device("Port A")});
    ASSERT_EQ(dialog.comboBox()->count(), 2);
    EXPECT_EQ(dialog.comboBox()->itemText(1), QStringLiteral("Port B"));
    EXPECT_EQ(dialog.comboBox()->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Port B"));
    EXPECT_EQ(dialog.countLabel()->text(), QStringLiteral("3"));

    dialog.comboBox()->setCurrentIndex(1);
    // Qt emits textActivated when a user picks an entry, not on setCurrentIndex, so the test emits
    // it to stand for the user's choice.
    emit dialog.comboBox()->textActivated(QStringLiteral("Port B"));
    dialog.show();
    dialog.findChild<QPushButton *>("BxOkButton")->click();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), QStringLiteral("Port B"));
    EXPECT_FALSE(dialog.isVisible());

    dialog.setAllDeviceInfo({device("Port A"), device("port a")});
    EXPECT_EQ(dialog.comboBox()->count(), 2); // case matters
    // A new device list drops the earlier choice of Port B and falls back to the first entry.
    EXPECT_EQ(dialog.chosenLinkPort(), QStringLiteral("Port A"));

    dialog.reconnectButton()->click();
    EXPECT_EQ(reconnect.count(), 1);

    // No device: the count 0, and OK hands on an empty port.
    dialog.setAllDeviceInfo({});
    EXPECT_EQ(dialog.comboBox()->count(), 0);
    EXPECT_EQ(dialog.countLabel()->text(), QStringLiteral("0"));
    // The remembered port is cleared along with the box, otherwise OK would send Port A from the
    // previous list.
    EXPECT_TRUE(dialog.chosenLinkPort().isEmpty());
    dialog.show();
    dialog.findChild<QPushButton *>("BxOkButton")->click();
    ASSERT_EQ(sent.count(), 2);
    EXPECT_TRUE(sent.at(1).at(0).toString().isEmpty());

    systemBackup restore(nullptr, QStringLiteral("Restore"), false);
    EXPECT_EQ(restore.findChild<QPushButton *>("BxOkButton")->text(), QStringLiteral("import"));
    EXPECT_EQ(restore.windowTitle(), QStringLiteral("Restore"));
}

// The identity the dialog judges is the registry's, not the selection's copy; a device
// it does not know is judged by the copy.
TEST(DiagnosticsMainFrame, ANewDiagnosisIsAskedOnlyForADeviceTheRegistryHoldsRealAndOnline)
{
    // The selected state and the registered state are set separately so that they can contradict
    // each other. A copy that says offline is overruled by a registry entry that says online, and
    // the signal goes out; the reverse is refused.
    struct Case
    {
        const char *what;
        bool selectedVirtual;
        bool selectedOnline;
        // An int because three states are needed: 1 is online and 0 offline.
        int registeredOnline; // -1: not registered
        bool asked;
    };
    const Case cases[] = {
        {"a real online device, not registered", false, true, -1, true},
        {"a stale offline copy of an online device", false, false, 1, true},
        {"a stale online copy of an offline device", false, true, 0, false},
        {"a virtual device", true, true, -1, false},
    };
    for (const Case &c : cases) {
        // Removes the previous case's device, which has the same port name and would otherwise
        // decide this case too.
        DeviceBookModel::getInstance()->clearDevice();
        DeviceBaseInfo device;
        device.setCommPortName(QStringLiteral("diagnosed"));
        device.setIsVirtualDevice(c.selectedVirtual);
        if (c.registeredOnline >= 0) {
            device.setIsOnlineState(c.registeredOnline == 1);
            DeviceBookModel::getInstance()->addDevice(device);
        }
        // The device was registered with one online state and now enters the selection with the
        // other, under the same port name, which is what makes the copy stale.
        device.setIsOnlineState(c.selectedOnline);
        DeviceDataInfo selection;
        selection.addDevice(device);
        DeviceBookModel::getInstance()->setCurSelDevice(selection);

        DiagnosticsMainFrame dialog(nullptr, QStringLiteral("Diagnostic"));
        QSignalSpy again(&dialog, &DiagnosticsMainFrame::signal_OnDiagnosticButtonClicked);
        // When the signal is expected no message should come, so the wait is cut to 300 ms instead
        // of the default; answeredCount() then has to be 0.
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), c.asked ? 300 : ModalAnswer::kDefaultTimeoutMs);
        QTest::mouseClick(dialog.findChild<QPushButton *>("BxOkButton"), Qt::LeftButton);
        if (c.asked) {
            ASSERT_EQ(again.count(), 1) << c.what;
            EXPECT_EQ(again.at(0).at(0).toInt(), 0) << c.what;
            EXPECT_EQ(answer.answeredCount(), 0) << c.what;
        } else {
            EXPECT_EQ(again.count(), 0) << c.what;
            EXPECT_TRUE(answer.allAnswered()) << c.what;
            EXPECT_TRUE(shown(answer).contains("No device, and can not diagnostic!")) << c.what;
        }
    }
    // Both the registry and the selection are shared, so both are emptied for the tests that
    // follow.
    DeviceBookModel::getInstance()->clearDevice();
    selectDevice(false);
}

// A row of only a status is an empty row; the rows after it keep alternating.
TEST(DiagnosticsMainFrame, ARowOfOnlyAStatusIsAnEmptyRow)
{
    DiagnosticsMainFrame dialog(nullptr, QStringLiteral("Diagnostic"));
    // The first row gives an item without cells, unlike a row with no strings, which is dropped.
    // The normal row goes, so the third row given becomes the second displayed and takes the
    // lighter colour; counting the rows as given would make it dark.
    QList<QStringList> rows = {{"error"}, {"Fan", "normal"}, {"Fan", "stopped", "error"}};
    dialog.setDiagnosticsList(rows);
    const QList<QWidget *> items = dialog.list()->items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(static_cast<DiagnosticsListItem *>(items[0])->cells().isEmpty());
    EXPECT_TRUE(items[1]->styleSheet().contains("rgb(60,60,70)"));
    // "Fan" and "stopped" are cells; "error" is the status.
    EXPECT_EQ(static_cast<DiagnosticsListItem *>(items[1])->cells().size(), 2);
}
