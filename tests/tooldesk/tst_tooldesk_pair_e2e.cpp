// The settings pages with two devices of different models, each on a link of its own,
// through the real relay client and server to the emulated devices: a page writes only
// the device it shows, and shows what that device holds.
#include "pairfixture.h"

#include <aoiwidget.h>
#include <checkboxex.h>
#include <imagefiledata.h>
#include <drawframe.h>
#include <frminputbackup.h>
#include <imagequalityframe.h>
#include <inputresolutionframe.h>
#include <interceptwidget.h>
#include <orincommontransform.h>
#include <ipaddredit.h>
#include <systempages/frmipsettings.h>
#include <outputresolutionframe.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>
#include <comboboxex.h>
#include <tooldeskinputwiget.h>
#include <tooldeskoutputwidget.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScopeGuard>
#include <lumeoresource.h>
#include <QRegularExpression>
#include <QTabWidget>

using namespace pairtest;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;

namespace {

// The screen width the Output page shows.
int shownScreenWidth(Tooldesk::TooldeskOutputWidget *dialog)
{
    OutputResolutionFrame *frame = dialog ? dialog->resolutionPage() : nullptr;
    return frame ? frame->defalut_width->getSpinBoxValue() : -1;
}

void typeInto(SpinBoxEx *box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace

// The Output dialog is left open on the first device, its screen width edited but not
// applied; the operator clicks the second device in the tree and presses Apply. Neither
// device is given the first one's page: the dialog shows the second device, as it holds
// it, and its Apply writes that device its own values.
TEST_F(PairEndToEnd, AnOpenOutputDialogFollowsTheDeviceSelectedInTheTree)
{
    const QRect yh3 = firstScreen(memory(0, kScreenBlock, 256));
    const QRect wg9 = firstScreen(memory(1, kScreenBlock, 256));
    ASSERT_GT(yh3.width(), 0);
    ASSERT_GT(wg9.width(), 0);
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(shownScreenWidth(dialog), yh3.width()) << "the dialog shows the first device";
    SpinBoxEx *width = dialog->resolutionPage()->defalut_width->spinBox();
    const int edited = qBound(width->minimum(), yh3.width() - 120, width->maximum());
    typeInto(width, edited);
    ASSERT_EQ(shownScreenWidth(dialog), edited);

    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(quiet());
    dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open for the device now selected";
    EXPECT_EQ(shownScreenWidth(dialog), wg9.width()) << "it shows the device now selected, as that device holds it";
    shoot(dialog, QStringLiteral("output-followed"));

    std::size_t before[] = {emulators[0]->requests().size(), emulators[1]->requests().size()};
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 5000);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(quiet());
    }
    EXPECT_EQ(writesSince(*emulators[0], before[0]), 0u) << "the first device is not written";
    EXPECT_EQ(firstScreen(memory(0, kScreenBlock, 256)), yh3);
    EXPECT_EQ(firstScreen(memory(1, kScreenBlock, 256)), wg9) << "the second device keeps its own screens";
    EXPECT_EQ(shownScreenWidth(page->outputWidget()), wg9.width());
    (void)before[1];
}

// The Input dialog is left open on the first device with another timing picked but not
// applied; after a click on the second device in the tree, Apply never writes the first
// device's input onto the second one: the dialog shows the second device's inputs.
TEST_F(PairEndToEnd, AnOpenInputDialogFollowsTheDeviceSelectedInTheTree)
{
    Tooldesk::TooldeskInputWiget *dialog = nullptr;
    InputResolutionFrame *frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(openInputDialog(dialog, frame));
    QStringList firstInputs;
    for (int i = 0; i < frame->comboBox_Signal->count(); ++i)
        firstInputs << frame->comboBox_Signal->itemText(i);
    ASSERT_FALSE(firstInputs.isEmpty());
    ComboBoxEx *resolution = frame->comboBox_Resolution;
    ASSERT_GE(resolution->count(), 2);
    resolution->setFocus();
    QTest::keyClick(resolution, resolution->currentIndex() + 1 < resolution->count() ? Qt::Key_Down : Qt::Key_Up);

    const devemu::Bytes held = memory(1, kInputTable, 32 * 8);
    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(quiet());
    dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open for the device now selected";
    frame = dialog->inputResolutionPage();
    ASSERT_NE(frame, nullptr);
    // The WG9's inputs, as its model names them.
    StateModel::DeviceControlData *wg9 = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(1));
    ASSERT_NE(wg9, nullptr);
    QList<StateModel::InputPropertyData> inputs;
    wg9->getInputResolution(inputs);
    ASSERT_FALSE(inputs.isEmpty());
    const InputResourceStruct shown = frame->currentResource();
    bool known = false;
    for (const StateModel::InputPropertyData &input : inputs) {
        if (input.getInputInfo().getName() != shown.m_SignaName)
            continue;
        known = true;
        EXPECT_EQ(shown.m_activeWidth, input.getEDIDData().getActiveSize().width()) << shown.m_SignaName.toStdString();
        EXPECT_EQ(shown.m_activeHeight, input.getEDIDData().getActiveSize().height());
    }
    EXPECT_TRUE(known) << "the page shows one of the WG9's inputs, not " << shown.m_SignaName.toStdString();
    shoot(dialog, QStringLiteral("input-followed"));

    const std::size_t before = emulators[0]->requests().size();
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(quiet());
    EXPECT_EQ(writesSince(*emulators[0], before), 0u) << "the first device is not written";
    EXPECT_EQ(memory(1, kInputTable, 32 * 8), held) << "the second device keeps its inputs' timings";
}

// The second device selected, System > Restore factory: only that device is reset, both
// devices' records are read again, and the operator's selection stays on the second
// device, in the tree and for the pages, which act on it next.
TEST_F(PairEndToEnd, ARestoreFactoryOnTheSecondDeviceKeepsItSelectedThroughTheReadThatFollows)
{
    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(quiet());
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QSignalSpy reads(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    const std::size_t before[] = {emulators[0]->requests().size(), emulators[1]->requests().size()};
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(system->button(QStringLiteral("Restore factory")), Qt::LeftButton);
        if (system->restoreSaveIp() && system->restoreSaveIp()->isVisible())
            QTest::mouseClick(system->restoreSaveIp()->findChild<QPushButton *>(QStringLiteral("BxOkButton")),
                              Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered());
    }
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && reads.count() >= 1; }, 60000))
        << "the reset is told and the devices are read again";
    ASSERT_TRUE(quiet());
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Restore factory settings successful!"));
    EXPECT_EQ(writesSince(*emulators[0], before[0]), 0u) << "the first device is not reset";
    EXPECT_GT(writesSince(*emulators[1], before[1]), 0u) << "the second device is reset";
    EXPECT_EQ(selectedName().toStdString(), "WG9") << "the selection stays on the device the operator chose";
    ASSERT_TRUE(clickTab(QStringLiteral("Device")));
    QWidget *row = deviceRow(QStringLiteral("WG9"));
    ASSERT_NE(row, nullptr) << rowNames().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(row->property("isRootItem").toString(), QStringLiteral("press")) << "the tree shows it chosen";
    QWidget *other = deviceRow(QStringLiteral("YH3"));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->property("isRootItem").toString(), QStringLiteral("press"));
    shoot(view.get(), QStringLiteral("tree-after-reset"));
}

// A timing the device refuses: the failure names the device, and the Input dialog opened
// again, like the input's record, shows the timing the device still holds, not the one
// refused.
TEST_F(PairEndToEnd, ARefusedInputTimingLeavesThePageShowingWhatTheDeviceHolds)
{
    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(quiet());
    Tooldesk::TooldeskInputWiget *dialog = nullptr;
    InputResolutionFrame *frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(openInputDialog(dialog, frame));
    const InputResourceStruct held = frame->currentResource();
    const QString heldText = frame->comboBox_Resolution->currentText();
    ComboBoxEx *resolution = frame->comboBox_Resolution;
    ASSERT_GE(resolution->count(), 2);
    resolution->setFocus();
    QTest::keyClick(resolution, resolution->currentIndex() + 1 < resolution->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(resolution->currentText(), heldText);
    const devemu::Bytes table = memory(1, kInputTable, 32 * 8);

    emulators[1]->injectStandingFaultAtAddress(kInputTiming, devemu::Fault::nak());
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000)) << "the outcome is told";
    ASSERT_TRUE(quiet());
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "Set input resolution fail! (WG9-1)");
    EXPECT_EQ(memory(1, kInputTable, 32 * 8), table) << "the device keeps its timing";
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    emulators[1]->clearFaults();

    // The input's record, which the signal tree and the canvas show, holds the device's timing.
    StateModel::DeviceControlData *wg9 = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(1));
    ASSERT_NE(wg9, nullptr);
    QList<StateModel::InputPropertyData> inputs;
    wg9->getInputResolution(inputs);
    for (const StateModel::InputPropertyData &input : inputs) {
        if (input.getInputInfo().getName() == held.m_SignaName) {
            EXPECT_EQ(input.getEDIDData().getActiveSize(), QSize(held.m_activeWidth, held.m_activeHeight))
                << "the record of " << held.m_SignaName.toStdString();
        }
    }
    clickTool(page, QStringLiteral("Input"));
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
    frame = dialog->inputResolutionPage();
    EXPECT_EQ(frame->currentResource().m_SignaName, held.m_SignaName);
    EXPECT_EQ(frame->comboBox_Resolution->currentText(), heldText) << "the page shows the timing the device holds";
    EXPECT_EQ(frame->currentResource().m_activeWidth, held.m_activeWidth);
    shoot(dialog, QStringLiteral("input-after-refusal"));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
}

// An address the device refuses: the failure names the device, and the Network dialog
// opened again shows the address the device still holds.
TEST_F(PairEndToEnd, ARefusedNetworkAddressLeavesTheDialogShowingWhatTheDeviceHolds)
{
    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(quiet());
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
    FrmIpSettings *dialog = system->ipSettings();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    const QString held = dialog->ipEdit()->text();
    ASSERT_FALSE(held.isEmpty());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Another address in the same network, so the gateway stays valid: its last number.
    const QString last = held.section(QLatin1Char('.'), 3) == QStringLiteral("77") ? QStringLiteral("78") : QStringLiteral("77");
    const QString typed = held.section(QLatin1Char('.'), 0, 2) + QLatin1Char('.') + last;
    QTest::mouseDClick(dialog->ipEdit()->part(3), Qt::LeftButton);
    for (const QChar c : last)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    ASSERT_EQ(dialog->ipEdit()->text(), typed);
    const devemu::Bytes block = memory(1, kNetwork, 20);

    emulators[1]->injectStandingFaultAtAddress(kNetwork, devemu::Fault::nak());
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    {
        LumeoTest::ModalAnswer refused(LumeoTest::ModalAction::click(QStringLiteral("OK")), 1500);
        QTest::keyClick(dialog->ipEdit()->part(3), Qt::Key_Return);
        ASSERT_EQ(refused.answeredCount(), 0) << refused.texts(0).join(QLatin1Char(' ')).toStdString();
    }
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000)) << "the outcome is told";
    ASSERT_TRUE(quiet());
    emulators[1]->clearFaults();
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "Set network fail! (WG9-1)");
    EXPECT_EQ(memory(1, kNetwork, 20), block) << "the device keeps its address";
    if (system->ipSettings() && system->ipSettings()->isVisible())
        QTest::mouseClick(system->ipSettings()->findChild<QPushButton *>(QStringLiteral("BxCancelButton")), Qt::LeftButton);

    QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
    dialog = system->ipSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ipEdit()->text(), held) << "the dialog shows the address the device holds";
    shoot(dialog, QStringLiteral("network-after-refusal"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BxCancelButton")), Qt::LeftButton);
}

namespace {

// Two devices of one model, spliced into one group in the device tree.
class GroupEndToEnd : public PairEndToEnd
{
protected:
    QList<Member> members() const override
    {
        return {{QStringLiteral("YH3_V2.0"), QStringLiteral("YH3A")}, {QStringLiteral("YH3_V2.0"), QStringLiteral("YH3B")}};
    }
    void SetUp() override
    {
        PairEndToEnd::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ModalAnswer told(ModalAction::click(QStringLiteral("OK")), 20000);
        ASSERT_TRUE(join(QStringLiteral("YH3B"), QStringLiteral("YH3A"))) << rowNames().join(' ').toStdString();
        ASSERT_EQ(StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().size(), 2)
            << "the group is selected";
        ASSERT_TRUE(quiet());
    }
};

} // namespace

// A timing applied on the group that its second member refuses: the first member takes
// it, the second keeps its own, the failure names it, each member's record holds what that
// member holds, and the Input dialog opened again shows the first member's timing and says
// which member holds another one.
TEST_F(GroupEndToEnd, AMemberRefusingAnInputTimingIsNamedAndThePageSaysTheMembersDiffer)
{
    Tooldesk::TooldeskInputWiget *dialog = nullptr;
    InputResolutionFrame *frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(openInputDialog(dialog, frame));
    QLabel *differ = frame->findChild<QLabel *>(QStringLiteral("InputMembersDiffer"));
    ASSERT_NE(differ, nullptr);
    EXPECT_FALSE(differ->isVisibleTo(frame)) << "both members hold the same timing";
    const QString input = frame->currentResource().m_SignaName;
    const QString heldText = frame->comboBox_Resolution->currentText();
    ComboBoxEx *resolution = frame->comboBox_Resolution;
    ASSERT_GE(resolution->count(), 2);
    resolution->setFocus();
    QTest::keyClick(resolution, resolution->currentIndex() + 1 < resolution->count() ? Qt::Key_Down : Qt::Key_Up);
    const QString appliedText = resolution->currentText();
    ASSERT_NE(appliedText, heldText);
    const devemu::Bytes second = memory(1, kInputTable, 32 * 8);

    emulators[1]->injectStandingFaultAtAddress(kInputTiming, devemu::Fault::nak());
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000)) << "the outcome is told";
    ASSERT_TRUE(quiet());
    emulators[1]->clearFaults();
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "Set input resolution fail! (YH3B-1)");
    EXPECT_NE(memory(0, kInputTable, 32 * 8), second) << "the first member takes the timing";
    EXPECT_EQ(memory(1, kInputTable, 32 * 8), second) << "the second member keeps its own";
    const auto sizeOf = [&](int member) {
        StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(member));
        QList<StateModel::InputPropertyData> inputs;
        if (data)
            data->getInputResolution(inputs);
        for (const StateModel::InputPropertyData &p : inputs)
            if (p.getInputInfo().getName() == input)
                return QStringLiteral("%1*%2").arg(p.getEDIDData().getActiveSize().width()).arg(p.getEDIDData().getActiveSize().height());
        return QString();
    };
    EXPECT_EQ(sizeOf(0), appliedText) << "the first member's record";
    EXPECT_EQ(sizeOf(1), heldText) << "the second member's record";
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);

    clickTool(page, QStringLiteral("Input"));
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
    frame = dialog->inputResolutionPage();
    EXPECT_EQ(frame->comboBox_Resolution->currentText(), appliedText) << "the first member's timing";
    EXPECT_TRUE(differ->isVisibleTo(frame)) << "the page says the members differ";
    EXPECT_TRUE(differ->text().contains(QStringLiteral("YH3B-1")) && differ->text().contains(heldText))
        << differ->text().toStdString();
    shoot(dialog, QStringLiteral("group-input-members-differ"));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
}

namespace {

// The second device refuses its screen and window reads while the program reads it at start.
class UnreadEndToEnd : public PairEndToEnd
{
protected:
    void beforeFirstRead() override
    {
        emulators[1]->injectStandingFaultAtAddress(kScreenBlock, devemu::Fault::nak());
        emulators[1]->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
    }
};

QLabel *noticeOf(Tooldesk::TooldeskTabDialog *dialog)
{
    return dialog ? dialog->findChild<QLabel *>(QStringLiteral("TooldeskTabNotice")) : nullptr;
}

} // namespace

// A device whose read failed at start is named; its Output page says it was not read
// instead of showing made-up screens, and Apply there writes nothing and says so. Selected
// again once the device answers, it is read, and the page shows the screens it holds.
TEST_F(UnreadEndToEnd, ADeviceNotReadAtStartIsNamedShownAsNotReadAndReadAgainWhenSelected)
{
    EXPECT_TRUE(statusText().contains(QStringLiteral("(WG9-1)"))) << "the failed read names the device: "
                                                                   << statusText().toStdString();
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000)) << "the read on selection is told";
    ASSERT_TRUE(quiet());
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "The device could not be read again. (WG9-1)");

    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    QLabel *notice = noticeOf(dialog);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisibleTo(dialog)) << "the page says the device was not read";
    EXPECT_TRUE(notice->text().contains(QStringLiteral("WG9-1"))) << notice->text().toStdString();
    EXPECT_FALSE(dialog->tabWidget()->isVisibleTo(dialog)) << "no made-up values are shown";
    shoot(dialog, QStringLiteral("output-not-read"));
    const std::size_t before = emulators[1]->requests().size();
    reports.clear();
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(quiet());
    EXPECT_EQ(writesSince(*emulators[1], before), 0u) << "nothing is written";
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "The device was not read: nothing was written. (WG9-1)");

    // The device answers again; the operator selects it once more.
    emulators[1]->clearFaults();
    ASSERT_TRUE(select(QStringLiteral("YH3")));
    ASSERT_TRUE(quiet());
    reports.clear();
    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000)) << "the read on selection is told";
    ASSERT_TRUE(quiet());
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "The device was read again.");
    dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(noticeOf(dialog)->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->tabWidget()->isVisibleTo(dialog) && dialog->tabWidget()->isEnabled());
    EXPECT_EQ(shownScreenWidth(dialog), firstScreen(memory(1, kScreenBlock, 256)).width())
        << "the page shows the screens the device holds";
    EXPECT_EQ(selectedName().toStdString(), "WG9");
    shoot(dialog, QStringLiteral("output-read-again"));
}

// The language switched while the Input and Output dialogs are open: both read wholly in
// the new language, their buttons too, and switched back, in the old one again.
TEST_F(PairEndToEnd, OpenInputAndOutputDialogsFollowALanguageSwitchWhole)
{
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *input = page->inputWidget();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(waitUntil([&] { return input->isVisible(); }, 5000));
    clickTool(page, QStringLiteral("Output"));
    ASSERT_NE(page->outputWidget(), nullptr);
    const QString catalogues = QStringLiteral(LUMEO_CATALOGUE_DIR);
    const auto english = qScopeGuard([&] { LumeoResource::installLibraryTranslations(catalogues, QString(), {}); });
    const auto texts = [](Tooldesk::TooldeskTabDialog *dialog) {
        QStringList out{dialog->windowTitle()};
        for (QPushButton *b : {dialog->okButton(), dialog->cancelButton(), dialog->applyButton()})
            out << b->text();
        out << dialog->tabWidget()->tabText(0);
        return out.join(QLatin1Char('|'));
    };
    ASSERT_FALSE(LumeoResource::installLibraryTranslations(catalogues, QStringLiteral("zh_CN"), {}).isEmpty());
    const QString inChinese = QString::fromUtf8("输入设置|确定|取消|应用|输入");
    const QString outChinese = QString::fromUtf8("输出设置|确定|取消|应用|输出");
    EXPECT_TRUE(waitUntil([&] { return texts(page->inputWidget()) == inChinese; }, 5000))
        << texts(page->inputWidget()).toStdString();
    EXPECT_TRUE(waitUntil([&] { return page->outputWidget() && texts(page->outputWidget()) == outChinese; }, 5000))
        << texts(page->outputWidget()).toStdString();
    EXPECT_TRUE(page->inputWidget()->isVisible() && page->outputWidget()->isVisible());
    shoot(page->inputWidget(), QStringLiteral("input-in-chinese"));
    LumeoResource::installLibraryTranslations(catalogues, QString(), {});
    EXPECT_TRUE(waitUntil([&] { return texts(page->inputWidget()) == QStringLiteral("Input Setting|OK|Cancel|Apply|Input"); }, 5000))
        << texts(page->inputWidget()).toStdString();
}

// Cut switched off and applied on the AOI page: the device holds its area switched off,
// and the page tells a success, not a refusal of an area nobody asked for.
TEST_F(PairEndToEnd, AnAoiAppliedWithCutSwitchedOffSwitchesItOffWithoutAFailure)
{
    ASSERT_TRUE(select(QStringLiteral("WG9")));
    ASSERT_TRUE(quiet());
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    AOIWidget *aoi = dialog->aoiPage();
    if (!aoi)
        GTEST_SKIP() << "the model offers no AOI page";
    dialog->setCurrentPage(aoi);
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    if (aoi->cutCheck()->isChecked()) {
        QTest::mouseClick(aoi->cutCheck(), Qt::LeftButton, {}, QPoint(6, aoi->cutCheck()->height() / 2));
        ASSERT_TRUE(quiet());
    }
    ASSERT_FALSE(aoi->cutCheck()->isChecked());
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000)) << "the outcome is told";
    ASSERT_TRUE(quiet());
    for (const QList<QVariant> &report : reports)
        EXPECT_FALSE(report.at(0).toString().contains(QStringLiteral("fail"))) << report.at(0).toString().toStdString();
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "Set AOI successful!");
    StateModel::AOI held;
    const devemu::Bytes bytes = memory(1, 0x13034000, 16);
    QByteArray record(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    OrinCommonTransform::AoiDataFromBytes(record, held);
    EXPECT_FALSE(held.getIsEnable()) << "the device holds its area switched off";
}

// On a 1366 x 768 main window the Input and Output dialogs stay above its status line,
// where the outcome of their writes is told.
TEST_F(PairEndToEnd, TheInputAndOutputDialogsLeaveTheStatusLineInSight)
{
    // As the program shows it on such a screen.
    window->setMinimumSize(800, 600);
    window->setGeometry(0, 0, 1366, 768);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QLabel *status = window->findChild<QLabel *>(QStringLiteral("pLabelMsg"));
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->isVisible());
    QWidget *line = status->parentWidget();
    const int statusTop = line->mapToGlobal(QPoint(0, 0)).y();
    for (const char *tool : {"Input", "Output"}) {
        SCOPED_TRACE(tool);
        clickTool(page, QLatin1String(tool));
        Tooldesk::TooldeskTabDialog *dialog = QLatin1String(tool) == QLatin1String("Input")
                                                  ? static_cast<Tooldesk::TooldeskTabDialog *>(page->inputWidget())
                                                  : page->outputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
        QTest::qWait(50);
        EXPECT_LT(dialog->frameGeometry().bottom(), statusTop)
            << "the dialog ends at " << dialog->frameGeometry().bottom() << ", the status line starts at " << statusTop;
        EXPECT_GE(dialog->frameGeometry().top(), 0);
        // The whole screen, as the operator sees the two windows.
        const QString dir = QStringLiteral(LUMEO_SCREENSHOT_DIR "/TheInputAndOutputDialogsLeaveTheStatusLineInSight");
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1366, 800).save(
            dir + QStringLiteral("/screen-with-%1.png").arg(QString::fromLatin1(tool).toLower()));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    }
}

// One step of the output brightness, taken with the arrow key in its box, is one write:
// the device hears the new value once.
TEST_F(PairEndToEnd, OneStepOfTheOutputBrightnessIsWrittenOnce)
{
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    ImageQualityFrame *quality = dialog->imageQualityPage();
    if (!quality)
        GTEST_SKIP() << "the model offers no output quality page";
    dialog->setCurrentPage(quality);
    SpinBoxEx *bright = quality->brightEditor()->xRow()->spinBox();
    ASSERT_TRUE(bright->isVisible());
    ASSERT_TRUE(quiet());
    const std::size_t before = emulators[0]->requests().size();
    bright->setFocus();
    QTest::keyClick(bright, bright->value() < bright->maximum() ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return writesSince(*emulators[0], before) > 0; }, 10000)) << "the step is written";
    ASSERT_TRUE(quiet());
    EXPECT_EQ(writesSince(*emulators[0], before), 1u) << "written once";
}

// Setting > Drawframe opened on the group shows the first member's framing and writes
// nothing; the operator's tick is what is written, to each member.
TEST_F(GroupEndToEnd, OpeningTheFramingDialogWritesNothingAndATickIsWrittenToEachMember)
{
    const std::size_t before[] = {emulators[0]->requests().size(), emulators[1]->requests().size()};
    clickTool(page, QStringLiteral("Drawframe"));
    DrawFrame *framing = page->drawFrame();
    ASSERT_NE(framing, nullptr);
    ASSERT_TRUE(framing->isVisible());
    ASSERT_TRUE(quiet());
    EXPECT_EQ(writesSince(*emulators[0], before[0]), 0u) << "opening writes nothing to the first member";
    EXPECT_EQ(writesSince(*emulators[1], before[1]), 0u) << "nor the first member's framing to the second";
    QTest::mouseClick(framing->enableBox(), Qt::LeftButton, {}, QPoint(6, framing->enableBox()->height() / 2));
    ASSERT_TRUE(quiet());
    EXPECT_GT(writesSince(*emulators[0], before[0]), 0u) << "the tick is written";
    EXPECT_GT(writesSince(*emulators[1], before[1]), 0u);
    QTest::mouseClick(framing->findChild<QPushButton *>(QStringLiteral("BxCancelButton")), Qt::LeftButton);
}

// Hot backup switched on the group while the second member refuses it: the failure names
// that member, it keeps its own pairs, and the page opened again says it holds others.
TEST_F(GroupEndToEnd, AMemberRefusingTheHotBackupIsNamedAndThePageSaysTheMembersDiffer)
{
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
    FrmInputBackup *backup = dialog->backupPage();
    if (!backup || dialog->tabIndexOf(backup) < 0)
        GTEST_SKIP() << "the model offers no hot backup page";
    dialog->setCurrentPage(backup);
    QLabel *differ = backup->findChild<QLabel *>(QStringLiteral("BackupMembersDiffer"));
    ASSERT_NE(differ, nullptr);
    EXPECT_FALSE(differ->isVisibleTo(backup));
    const bool wasOn = backup->enableCheck()->isChecked();
    QTest::mouseClick(backup->enableCheck(), Qt::LeftButton, {}, QPoint(6, backup->enableCheck()->height() / 2));
    ASSERT_NE(backup->enableCheck()->isChecked(), wasOn);
    const devemu::Bytes second = memory(1, 0x13120000, 16);

    emulators[1]->injectStandingFaultAtAddress(0x13120000, devemu::Fault::nak());
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000)) << "the outcome is told";
    ASSERT_TRUE(quiet());
    emulators[1]->clearFaults();
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "Set hot backup fail! (YH3B-1)");
    EXPECT_EQ(memory(1, 0x13120000, 16), second) << "the second member keeps its pairs";
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);

    clickTool(page, QStringLiteral("Input"));
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
    dialog->setCurrentPage(backup);
    EXPECT_NE(backup->enableCheck()->isChecked(), wasOn) << "the page shows the first member's";
    EXPECT_TRUE(differ->isVisibleTo(backup)) << "the page says the members differ";
    EXPECT_TRUE(differ->text().contains(QStringLiteral("YH3B-1"))) << differ->text().toStdString();
    shoot(dialog, QStringLiteral("group-backup-members-differ"));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
}
