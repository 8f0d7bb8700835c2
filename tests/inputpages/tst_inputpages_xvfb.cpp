// The input dialogs shown on a real X server for a virtual device, with the screenshot
// checked: not one flat colour and every expected part drawn.
#include "checkboxex.h"
#include "comboboxex.h"
#include "customsourcegroup.h"
#include "lumeoresource.h"
#include "sliderwithspinwidget.h"
#include "sourcesys.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>

#include <gtest/gtest.h>

#include <QTest>

using namespace StateModelTest;

TEST(InputPagesOnScreen, TheSyncDialogShowsSourceEnableAndOffset)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    resetModels({Capability{"2.0", 0x7001, "Test", 2, {}}});
    const StateModel::DeviceBaseInfo dev = device(0x7001, "p", 0, 2.0);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, StateModel::DeviceControlData());
    StateModel::InputInfo dvi(EInputSourceType(0), 0, "A", 0, EScanState(0), ESourceTimingState(1), "ADVI1");
    StateModel::InputInfo hdmi(EInputSourceType(1), 0, "A", 1, EScanState(0), ESourceTimingState(1), "AHDMI1");

    SourceSys dialog(nullptr);
    dialog.updateVisiable(true);
    dialog.setSignalListDisplay({1, 0});
    dialog.setEInputSourceList(true, {dvi, hdmi}, false);
    dialog.setCurrentSelectedValue(true, 1, 1000);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    WidgetTest::checkScreenshot(&dialog, "sync_source_dialog",
                                QList<QWidget *>{dialog.sourceCombo(), dialog.enableCheck(), dialog.offsetControl()});
    EXPECT_EQ(dialog.sourceCombo()->currentText(), "ADVI1");
}

TEST(InputPagesOnScreen, AHotBackupRowShowsItsChannelAndChoice)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    QWidget host;
    host.resize(400, 40);
    auto *row = new CustomSourceGroup(&host);
    row->setGeometry(2, 4, 396, 32);
    row->IsCustomized(true);
    row->setMainSource(0);
    row->setChanelCount(4);
    row->setBackSource(2);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    WidgetTest::checkScreenshot(&host, "hot_backup_row", QList<QWidget *>{row->backupCombo()});
    EXPECT_EQ(row->backupCombo()->currentText(), "Channel  4");
}
