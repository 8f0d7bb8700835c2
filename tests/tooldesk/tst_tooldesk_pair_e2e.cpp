// The settings pages with two devices of different models, each on a link of its own,
// through the real relay client and server to the emulated devices: a page writes only
// the device it shows, and shows what that device holds.
#include "pairfixture.h"

#include <inputresolutionframe.h>
#include <outputresolutionframe.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>
#include <comboboxex.h>
#include <tooldeskinputwiget.h>
#include <tooldeskoutputwidget.h>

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

    ASSERT_TRUE(select(QStringLiteral("WG9-1")));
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
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
    InputResolutionFrame *frame = dialog->inputResolutionPage();
    ASSERT_NE(frame, nullptr);
    QStringList firstInputs;
    for (int i = 0; i < frame->comboBox_Signal->count(); ++i)
        firstInputs << frame->comboBox_Signal->itemText(i);
    ASSERT_FALSE(firstInputs.isEmpty());
    ComboBoxEx *resolution = frame->comboBox_Resolution;
    ASSERT_GE(resolution->count(), 2);
    resolution->setFocus();
    QTest::keyClick(resolution, resolution->currentIndex() + 1 < resolution->count() ? Qt::Key_Down : Qt::Key_Up);

    const devemu::Bytes held = memory(1, kInputTable, 32 * 8);
    ASSERT_TRUE(select(QStringLiteral("WG9-1")));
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
