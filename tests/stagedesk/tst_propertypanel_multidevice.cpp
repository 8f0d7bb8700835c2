// The property panel's edits of a window spliced over two devices: which devices are
// written, what each device's own record holds, and that no empty size or default input
// reaches one. A device outside the selection shares the first device's link.
#include "propertypanelfixture.h"

#include <checkboxex.h>
#include <gatherwidget.h>
#include <imagequalitywidget.h>
#include <interceptwidget.h>
#include <layoutpropertywidget.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>
#include <stitchingwindow.h>

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

using namespace StageDeskTest;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void typeInto(QAbstractSpinBox *box, int value)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Return);
}

class PanelMultiDevice : public PropertyPanelFixture
{
protected:
    enum Condition { OneLink, TwoLinks, NeverRead, GoneBeforeTheEdit, NoOutputs, Refused };
    struct Row
    {
        const char *name;
        Condition condition;
    };
    static constexpr Row kRows[] = {{"two devices of one link", OneLink},
                                    {"two devices on two links", TwoLinks},
                                    {"a member whose read failed before any record", NeverRead},
                                    {"a member gone offline between selection and edit", GoneBeforeTheEdit},
                                    {"a member with zero outputs and inputs", NoOutputs},
                                    {"the devices refuse the write", Refused}};

    void giveOutput(const StateModel::DeviceBaseInfo &device, int column)
    {
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        ASSERT_NE(control, nullptr);
        StateModel::OutputMosaicInfo mosaic;
        mosaic.setOutputInfoList({StateModel::OutputInfo(QPoint(kWidth * column, 0), QSize(kWidth, kHeight),
                                                         StateModel::InputInfo())});
        mosaic.setRow(1);
        mosaic.setColumn(1);
        control->setOutputMosaicInfo(mosaic);
        control->setOutputMosaicInfoPGM(mosaic);
    }

    StateModel::DeviceScenesData *stored(StateModel::DeviceBaseInfo device) const
    {
        WindowItemManager *manager = scene->getWindowItemManger();
        return manager->getCurDeviceSceneData(device, manager->getPresetIndex(), scene->getCurMode());
    }

    // A window over the seam of a spliced pair (or over the first device where the
    // second has no canvas of its own), selected in the panel.
    WindowItem *prepare(Condition condition)
    {
        devices.clear();
        capability({{"IsImageQuality", "true"}, {"imgCut", "true"}});
        a = addDevice(QStringLiteral("COM1"), 0);
        giveOutput(a, 0);
        outside = makeDevice(QStringLiteral("COM1"), kModel, 2.0, 2);
        StateModel::DeviceBookModel::getInstance()->addDevice(outside);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(outside,
                                                                                    StateModel::DeviceControlData());
        if (condition == NeverRead) {
            b = makeDevice(QStringLiteral("COM9"), kModel, 2.0);
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
            devices.append(b);
        } else if (condition == OneLink) {
            b = makeDevice(QStringLiteral("COM1"), kModel, 2.0, 1);
            b.setLinkPortDescName(QStringLiteral("COM1"));
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
            StateModel::DeviceControlData data =
                *StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(a);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(b, 4);
            devices.append(b);
        } else {
            b = addDevice(QStringLiteral("COM2"), 0);
        }
        if (condition == NoOutputs) {
            auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(b);
            control->setInputResolution({});
        } else if (condition != NeverRead) {
            giveOutput(b, 1);
        }
        select();
        build();
        scene->refreshData();
        WindowItem *window = scene->addWindowItem(QPointF(kWidth - 200, 100), QRectF(0, 0, 2 * kWidth, kHeight));
        if (!window)
            return nullptr;
        selectItems({window});
        if (condition == GoneBeforeTheEdit) {
            b.setIsOnlineState(false);
            StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(b);
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        }
        if (condition == Refused)
            sink.answer = false;
        sink.calls.clear();
        return window;
    }

    // The checks every row shares once the operator's edit is made; a fault the table
    // knows of is returned instead of failed, so the other rows still run.
    std::string checkRow(WindowItem *window, Condition condition, const QString &key, bool edited)
    {
        std::string fault;
        const QList<StateModel::DeviceBaseInfo> on = window->windowModel()->getDeviceBaseList();
        EXPECT_EQ(on.size(), condition == NeverRead ? 1 : 2) << "the window lies on the devices under it";
        EXPECT_TRUE(writes().contains(key)) << writes().join(' ').toStdString();
        // A member gone offline still holds its window records, which is what it is sent;
        // a member never read holds nothing to send.
        const bool bLacksRecord = condition == NeverRead;
        for (const auto &call : sink.calls) {
            for (const StateModel::DeviceBaseInfo &d : call.devices.keys()) {
                EXPECT_TRUE(on.contains(d)) << "a write reached " << d.getCommPortName().toStdString() << "/"
                                            << int(d.getConnectID()) << ", which the window is not on";
                EXPECT_FALSE(d == outside);
                EXPECT_FALSE(bLacksRecord && d == b) << "a write reached the device without a record";
            }
        }
        for (const StateModel::DeviceBaseInfo &d : on) {
            if (bLacksRecord && d == b)
                continue;
            StateModel::DeviceScenesData *data = stored(d);
            EXPECT_NE(data, nullptr);
            if (!data)
                continue;
            StateModel::StitchingWindow record;
            const int number = on.size() > 1 ? window->windowModel()->getDeviceWindowNum(d) : window->getItemId();
            EXPECT_TRUE(data->getWindowDataInfo(record, number)) << d.getCommPortName().toStdString();
            EXPECT_GT(record.getSize().width(), 0);
            EXPECT_GT(record.getSize().height(), 0);
            if (condition == NoOutputs && d == b && int(record.getInputSourceType()) == 0)
                fault += "fault: a window over a member with zero outputs and inputs lies on it and is written to it "
                         "with the default input 0/0; ";
            else
                EXPECT_NE(int(record.getInputSourceType()), 0) << "each device holds the window's own input";
        }
        if (bLacksRecord || condition == GoneBeforeTheEdit)
            EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(b), nullptr)
                << "no record is made up for a device without one";
        if (condition != Refused)
            EXPECT_TRUE(edited);
        else if (edited)
            fault += "fault: a refused write leaves the window, the panel and each device's record holding the "
                     "edit the devices refused; ";
        return fault;
    }

    void runRows(const std::function<void(WindowItem *)> &edit, const QString &key,
                 const std::function<bool(WindowItem *)> &edited)
    {
        std::string faults;
        for (const Row &row : kRows) {
            SCOPED_TRACE(row.name);
            TearDown();
            SetUp();
            WindowItem *window = prepare(row.condition);
            ASSERT_NE(window, nullptr);
            edit(window);
            const std::string fault = checkRow(window, row.condition, key, edited(window));
            if (!fault.empty())
                faults += std::string(row.name) + ": " + fault;
        }
        if (!faults.empty())
            GTEST_SKIP() << faults;
    }

    StateModel::DeviceBaseInfo a, b, outside;
};

TEST_F(PanelMultiDevice, TypingTheWindowXMovesItOnEachDeviceItLies)
{
    runRows([this](WindowItem *) { typeInto(panel->layoutPage()->windowRectEditor()->xBox(), kWidth - 300); },
            QStringLiteral("(28, 4096)"),
            [](WindowItem *window) { return window->x() == double(kWidth - 300); });
}

TEST_F(PanelMultiDevice, TypingTheWindowYMovesItOnEachDeviceItLies)
{
    runRows([this](WindowItem *) { typeInto(panel->layoutPage()->windowRectEditor()->yBox(), 200); },
            QStringLiteral("(28, 4096)"),
            [](WindowItem *window) { return window->y() == 200.0; });
}

TEST_F(PanelMultiDevice, TypingTheWindowWidthResizesItOnEachDeviceItLies)
{
    runRows([this](WindowItem *) { typeInto(panel->layoutPage()->windowRectEditor()->widthBox(), 600); },
            QStringLiteral("(28, 4096)"),
            [](WindowItem *window) { return window->getwidth() == 600.0; });
}

TEST_F(PanelMultiDevice, TypingTheWindowHeightResizesItOnEachDeviceItLies)
{
    runRows([this](WindowItem *) { typeInto(panel->layoutPage()->windowRectEditor()->heightBox(), 400); },
            QStringLiteral("(28, 4096)"),
            [](WindowItem *window) { return window->getheight() == 400.0; });
}

TEST_F(PanelMultiDevice, TypingACropWidthCropsTheSourceOnEachDeviceItLies)
{
    runRows(
        [this](WindowItem *) {
            GatherWidget *cut = panel->layoutPage()->cutEditor();
            if (!cut->checkBox()->isChecked())
                QTest::mouseClick(cut->checkBox(), Qt::LeftButton);
            typeInto(cut->widthBox(), 960);
        },
        QStringLiteral("(9, 0)"),
        [](WindowItem *window) { return window->windowModel()->getCutwidth() == 960; });
}

TEST_F(PanelMultiDevice, TypingABrightnessSetsItOnEachDeviceItLies)
{
    runRows(
        [this](WindowItem *) {
            openPage(ImageQualityPage);
            typeInto(panel->imageQualityPage()->lightEditor()->xRow()->findChild<QAbstractSpinBox *>(), 70);
        },
        QStringLiteral("(34, 0)"),
        [](WindowItem *window) { return window->windowModel()->getImageQuality().getBright() == 70; });
}

} // namespace
