/*
 * Checks the output settings pages by filling them with data and comparing their widgets and
 * signals with fixed expectations. OutputAudio is tested against the shared model singletons, so
 * each of its tests calls selectModel before building the page. Outputinterfaceset is tested
 * without a selected device, from a list made with timing(). Audio signals are recorded in a
 * SignalLog as text such as "select(2)".
 */
#include "comboboxex.h"
#include "outputaudio.h"
#include "outputinterfaceset.h"
#include "radiobuttonex.h"
#include "sliderwithspinwidget.h"
#include "sliderwithtickwidget.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>
#include <globalinfo.h>

#include <gtest/gtest.h>

#include <QTranslator>

using namespace StateModelTest;
using WidgetTest::SignalLog;

namespace {

// Resets the models first, then selects the device and adds control data for that same device, so
// nothing from an earlier test stays in the singletons. The mode travels in the GlobalInfo part of
// the control data; the tests of bypass mode pass 1 instead of the default 2.
void selectModel(int modelId, int deviceMode = 2,
                 QList<QPair<QString, QString>> output = {{"IsSupportOutputAudio", "true"}})
{
    resetModels({Capability{"2.0", modelId, "Test", 2, {{"outputProperty", output}}}});
    const StateModel::DeviceBaseInfo dev = device(modelId, "p");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo global;
    global.setDeviceModel(DeviceMode(deviceMode));
    data.setGlobalInfo(global);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
}

QStringList texts(ComboBoxEx *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// All arguments are plain ints, so their order matters: timing(0x12, 1, 0, 10, 1) is output 1 with
// colour 0, depth 10 and polarity 1.
StateModel::EveryTimingData timing(int portType, int output, int colour, int depth, int polarity)
{
    StateModel::EveryTimingData t;
    t.setIPortType(portType);
    t.setIOutputNo(output);
    t.setIColorSample(colour);
    t.setIBitDepth(depth);
    t.setIPolarity(polarity);
    return t;
}

} // namespace

TEST(Outputinterfaceset, EditsStayWithTheirOutputAndAreReadBackOnApply)
{
    Outputinterfaceset page;
    QList<StateModel::EveryTimingData> list{timing(0x12, 0, 0, 8, 0), timing(0x12, 1, 0, 10, 1)};
    page.setOutPutInterfaceData(list);
    // Output numbers start at 0 but the labels at 1, so output 0 is shown as "HDMI-1".
    EXPECT_EQ(texts(page.sourceSelector()), (QStringList{"HDMI-1", "HDMI-2"}));
    page.sourceSelector()->setCurrentIndex(1);
    EXPECT_TRUE(page.polarityNegative()->isChecked());
    // Only the second output is edited. After switching away and back the first must still have
    // colour 0, and the second colour 2 with its depth of 10 untouched.
    page.colorSpaceSelector()->setCurrentIndex(2);
    page.sourceSelector()->setCurrentIndex(0);
    EXPECT_EQ(page.getCurrentSelectTimingData().getIColorSample(), 0);
    page.sourceSelector()->setCurrentIndex(1);
    EXPECT_EQ(page.getCurrentSelectTimingData().getIColorSample(), 2);
    EXPECT_EQ(page.getCurrentSelectTimingData().getIBitDepth(), 10);
}

TEST(Outputinterfaceset, ARefillReplacesTheEntriesAndAnEmptyListOffersNothingToSend)
{
    Outputinterfaceset page;
    QList<StateModel::EveryTimingData> two{timing(0, 0, 0, 8, 0), timing(0, 1, 0, 8, 0)};
    page.setOutPutInterfaceData(two);
    // Filling twice with two outputs must give 2 entries; appending to the old ones would give 4.
    page.setOutPutInterfaceData(two);
    EXPECT_EQ(page.sourceSelector()->count(), 2);
    EXPECT_TRUE(page.hasValidSelection());
    QList<StateModel::EveryTimingData> none;
    page.setOutPutInterfaceData(none);
    EXPECT_FALSE(page.hasValidSelection());
}

TEST(OutputAudio, ABqf300ListsOnePipAndTheAudioInputAsValue240)
{
    selectModel(0x6217);
    OutputAudio page;
    SignalLog log;
    log.watch(&page, &OutputAudio::signal_audioSelectChange, "select");
    log.watch(&page, &OutputAudio::signal_audioVolumeChange, "volume");
    // 240 is the value of "Audio In", not its index: the page has to translate it to index 3 of
    // the list.
    page.setOutPutAudioData(240, 30);
    EXPECT_EQ(texts(page.sourceSelector()), (QStringList{"close", "MainWindow", "PIP1", "Audio In"}));
    EXPECT_EQ(page.sourceSelector()->currentIndex(), 3);
    EXPECT_EQ(page.volumeControl()->getSpinBoxValue(), 30);
    EXPECT_TRUE(log.take().isEmpty()) << "filling emits nothing";
    // Index 3 is already current after the fill, and choosing it again would be no change. Moving
    // to 2 first makes both steps emit: index 2 goes out unchanged, index 3 as 240.
    page.sourceSelector()->setCurrentIndex(2);
    page.sourceSelector()->setCurrentIndex(3);
    page.volumeControl()->setSpinBoxValue(70);
    EXPECT_EQ(log.take(), (QStringList{"select(2)", "select(240)", "volume(70)"}));
}

TEST(OutputAudio, BypassModeGreysThePipEntriesAndWithoutAudioInTheLastEntryKeepsItsIndex)
{
    selectModel(0x7001, 1);
    OutputAudio page;
    page.setSupportAudioIn(false);
    page.setOutPutAudioData(0, 50);
    EXPECT_EQ(texts(page.sourceSelector()), (QStringList{"close", "MainWindow", "PIP1", "PIP2"}));
    // Qt's standard item model keeps an item's flags under Qt::UserRole - 1. The value 1 is
    // Qt::ItemIsSelectable without Qt::ItemIsEnabled, which shows the entry greyed.
    EXPECT_EQ(page.sourceSelector()->itemData(2, Qt::UserRole - 1).toInt(), 1);
    EXPECT_EQ(page.sourceSelector()->itemData(3, Qt::UserRole - 1).toInt(), 1);
    SignalLog log;
    log.watch(&page, &OutputAudio::signal_audioSelectChange, "select");
    page.sourceSelector()->setCurrentIndex(1);
    EXPECT_EQ(log.take(), QStringList{"select(1)"});
}

TEST(OutputAudio, BypassModeGreysThePipEntriesInChineseToo)
{
    selectModel(0x7001, 1);
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("lumeowidgets_zh_CN"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    // Has to be installed before the page is built and filled, so that the entries are created
    // with Chinese texts and greying cannot depend on the English ones.
    QCoreApplication::installTranslator(&chinese);
    OutputAudio page;
    page.setOutPutAudioData(0, 50);
    QCoreApplication::removeTranslator(&chinese);
    ASSERT_EQ(page.sourceSelector()->itemText(2), QStringLiteral("画中画1"));
    // An invalid value means that no flags were ever stored for this entry, so it keeps the
    // default, enabled state.
    EXPECT_FALSE(page.sourceSelector()->itemData(1, Qt::UserRole - 1).isValid()) << "the main window stays";
    EXPECT_EQ(page.sourceSelector()->itemData(2, Qt::UserRole - 1).toInt(), 1);
    EXPECT_EQ(page.sourceSelector()->itemData(3, Qt::UserRole - 1).toInt(), 1);
}
