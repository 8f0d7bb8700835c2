/*
 * Checks the sync source dialog: which rows its combo offers, how its offset range and value
 * follow the picked input, and what it reports. selectDevice() fills the shared model singletons
 * with one device and returns its inputs, and the tests call it before they build a dialog. The
 * first two tests then set visibility, fill the list and set the selected value in that order.
 * User actions are played by changing the combo index or clicking the check box, and the outcome
 * is read from the widgets and the recorded signals. The last test swaps in a translator to check
 * the captions.
 */
#include "comboboxex.h"
#include "checkboxex.h"
#include "sliderwithspinwidget.h"
#include "sourcesys.h"
#include "statemodelfixture.h"

#include <devicecontroldata.h>
#include <globalinfo.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTranslator>

using namespace StateModelTest;

namespace {

constexpr int kModel = 0x7001;

struct Report
{
    bool enable;
    int index;
    int type;
    int offset;
};

// The rate is in hundredths of a hertz, so 3000 means 30 Hz. The input without a signal passes 0
// for both rate and timing.
StateModel::InputPropertyData input(EInputSourceType type, int no, int groupNo, const QString &name, int rate,
                                    int timing = 1)
{
    StateModel::InputInfo info(type, no, QStringLiteral("A"), groupNo, EScanState(0), ESourceTimingState(timing), name);
    StateModel::EDIDData edid;
    edid.setframerateCount(rate);
    StateModel::InputPropertyData p;
    p.setInputInfo(info);
    p.setEDIDData(edid);
    return p;
}

// A protocol 2.0 device locked to its 30 Hz DVI input with a 1000 us offset; its HDMI
// input runs at 60 Hz, its second DVI at 30 Hz, and an OPT mosaic input has no signal.
QList<StateModel::InputInfo> selectDevice(int deviceMode = 0)
{
    // The models are singletons shared by the tests, so they are reset first; otherwise a device
    // from an earlier test could still be selected.
    resetModels({Capability{"2.0", kModel, "Test", 2, {}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "p", 0, 2.0);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    const QList<StateModel::InputPropertyData> records{
        input(EInputSourceType(0), 0, 0, "ADVI1", 3000), input(EInputSourceType(1), 0, 1, "AHDMI1", 6000),
        input(EInputSourceType(0), 1, 2, "ADVI2", 3000), input(EInputSourceType(18), 0, 3, "AOPT1", 0, 0),
        input(EInputSourceType(255), 0, 4, "none", 0, 0)};
    data.setInputResolution(records);
    StateModel::GlobalInfo global;
    global.setIsEnableGenLock(true);
    // A source code is the input's group number plus one, which leaves 0 for GenLock.
    global.setSeletedSource(1); // group 0 + 1: ADVI1
    global.setSyncOffset(1000);
    global.setDeviceModel(DeviceMode(deviceMode));
    data.setGlobalInfo(global);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    QList<StateModel::InputInfo> inputs;
    for (const auto &r : records)
        inputs << r.getInputInfo();
    return inputs;
}

// The row must exist, because item() returns null outside the model and the result is
// dereferenced. A combo whose model is not a QStandardItemModel also gives false, so a check that
// some row is enabled is needed beside the checks for disabled ones.
bool rowEnabled(ComboBoxEx *combo, int row)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model && model->item(row)->isEnabled();
}

} // namespace

TEST(SourceSys, PickingA60HzInputRescalesTheOffsetOfThe30HzSource)
{
    const QList<StateModel::InputInfo> inputs = selectDevice();
    SourceSys dialog(nullptr, "ignored");
    QList<Report> reports;
    // Connected before the dialog is filled, so that a signal sent during filling would be
    // recorded too.
    QObject::connect(&dialog, &SourceSys::notify_SelectedChanged,
                     [&reports](bool e, int i, EInputSourceType t, int o) { reports << Report{e, i, int(t), o}; });
    dialog.updateVisiable(true);
    EXPECT_EQ(dialog.size(), QSize(380, 250));
    dialog.setSignalListDisplay({1, 1, 0, 0, 0});
    dialog.setEInputSourceList(true, inputs, true);
    dialog.setCurrentSelectedValue(true, 1, 1000);
    EXPECT_TRUE(reports.isEmpty()); // filling reports nothing
    ComboBoxEx *combo = dialog.sourceCombo();
    // Five inputs plus the GenLock row at the top, so input n of the list sits at row n + 1.
    EXPECT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->itemText(0), "GenLock");
    EXPECT_EQ(combo->currentText(), "ADVI1");
    // Filling leaves the widest range, the same 41666 that framePeriodUs() gives for a rate of 0,
    // although ADVI1 runs at 30 Hz. The range narrows only when an input is picked.
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxMaxValue(), 41666);
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxValue(), 1000);
    EXPECT_FALSE(rowEnabled(combo, 4)); // OPT mosaic refused
    EXPECT_EQ(combo->itemText(5), "N/A");
    EXPECT_FALSE(rowEnabled(combo, 5));
    EXPECT_TRUE(rowEnabled(combo, 2));
    // The title given to the constructor does not show; the dialog sets its own.
    EXPECT_EQ(dialog.windowTitle(), "Sync Mode");

    combo->setCurrentIndex(2); // AHDMI1 at 60 Hz
    // The limit is one frame period in microseconds: 100000000 / 6000 = 16666. The offset keeps
    // its share of the frame, so 1000 us at 30 Hz becomes 1000 * 3000 / 6000 = 500 us at 60 Hz.
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxMaxValue(), 16666);
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxMinValue(), -16666);
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxValue(), 500);
    // A fatal check, since at(0) below needs an entry. It also shows that the new range and the
    // rescaled offset cause no reports of their own.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.at(0).enable);
    EXPECT_EQ(reports.at(0).index, 2); // group 1 + 1
    EXPECT_EQ(reports.at(0).type, 1);
    EXPECT_EQ(reports.at(0).offset, 500);

    combo->setCurrentIndex(3); // ADVI2, 30 Hz as the device's source: the offset stays
    // The rescaling compares the pick with the device's source, ADVI1, and not with the row picked
    // before. Both run at 30 Hz, so 500 is not doubled back to 1000; only the range widens to
    // 100000000 / 3000 = 33333.
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxMaxValue(), 33333);
    EXPECT_EQ(reports.last().index, 3);

    combo->setCurrentIndex(0); // GenLock has no input behind it: the range stays as it was
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxMaxValue(), 33333);
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxValue(), 500);
    EXPECT_EQ(reports.last().index, 0);

    dialog.enableCheck()->click();
    EXPECT_FALSE(reports.last().enable);

    // A device synchronised to the external reference: picking an input rescales nothing.
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(
        StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().first());
    ASSERT_NE(data, nullptr);
    StateModel::GlobalInfo global;
    // Read, change and write back, so that the other global settings keep their values. The open
    // dialog is not told; the next pick has to find the new source in the device's record.
    data->getGlobalInfo(global);
    global.setSeletedSource(0);
    data->setGlobalInfo(global);
    combo->setCurrentIndex(2);
    // With ADVI1 as the source this same pick gave a range of 16666. Now range and offset both
    // stay, yet the pick is still reported.
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxMaxValue(), 33333);
    EXPECT_EQ(dialog.offsetControl()->getSpinBoxValue(), 500);
    EXPECT_EQ(reports.last().index, 2);
}

TEST(SourceSys, DeviceCodesSelectRowsAndDeviceModeDisablesInputs)
{
    const QList<StateModel::InputInfo> inputs = selectDevice(1);
    SourceSys dialog(nullptr);
    dialog.updateVisiable(false);
    EXPECT_EQ(dialog.size(), QSize(350, 220));
    EXPECT_TRUE(dialog.offsetControl()->isHidden());
    struct Case
    {
        // Code as the device sends it: 2 is group 1, AHDMI1, and 3 is group 2, ADVI2. No input has
        // group 39, so 40 ends on GenLock.
        int source;
        QString row;
    };
    const Case cases[] = {{0, "GenLock"}, {2, "AHDMI1"}, {3, "ADVI2"}, {40, "GenLock"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        dialog.setEInputSourceList(true, inputs, false);
        dialog.setCurrentSelectedValue(false, c.source, 0);
        EXPECT_EQ(dialog.sourceCombo()->currentText(), c.row);
    }
    // Starts at 1 because row 0 is GenLock, which is not an input. Device mode 1 disables even the
    // inputs that have a signal.
    for (int row = 1; row < dialog.sourceCombo()->count(); ++row)
        EXPECT_FALSE(rowEnabled(dialog.sourceCombo(), row));
    // A rate of zero or below gives the longest period instead of a division by zero or a negative
    // range.
    EXPECT_EQ(SourceSys::framePeriodUs(0), 41666);
    EXPECT_EQ(SourceSys::framePeriodUs(-5), 41666);
    EXPECT_EQ(SourceSys::framePeriodUs(6000), 16666);
}

namespace {

class PrefixTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded counts as empty, and installing an empty one sends no
    // LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The prefix marks text that went through translation in the dialog's own context. A null
        // string means "no translation", so other contexts keep their source text.
        return QLatin1String(context) == QLatin1String("SourceSys") ? QStringLiteral("T:") + QLatin1String(source)
                                                                    : QString();
    }
};

} // namespace

TEST(SourceSys, LanguageChangeRetranslatesEveryCaption)
{
    selectDevice();
    SourceSys dialog(nullptr);
    PrefixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts LanguageChange to its top-level widgets, and no event loop runs here,
    // so the events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dialog.windowTitle(), "T:Sync Mode");
    EXPECT_EQ(dialog.enableCheck()->text(), "T:Enable");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dialog.windowTitle(), "Sync Mode");
}
