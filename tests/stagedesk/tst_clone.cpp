// Where a window's clone starts, on the two families that place clones themselves.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <graphicsscene.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <mvrdatainfo.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <stitchingwindow.h>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

// Each test first calls selectDevice to fill the shared models and the device member, then
// startOf, which builds its window model from that member. The order matters, and a second
// selectDevice in the same test replaces the whole setup.
class CloneStartTest : public StageDeskFixture
{
protected:
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // One device of the model whose outputs of 1920 x 1080 lie side by side.
    void selectDevice(int model, int columns)
    {
        StateModelTest::resetModels();
        device = makeDevice(QStringLiteral("COM1"), model, 3.0);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlData data;
        StateModel::OutputMosaicInfo mosaic;
        QList<StateModel::OutputInfo> outputs;
        for (int i = 0; i < columns; ++i)
            outputs.append(StateModel::OutputInfo(QPoint(1920 * i, 0), QSize(1920, 1080), StateModel::InputInfo()));
        mosaic.setOutputInfoList(outputs);
        mosaic.setRow(1);
        mosaic.setColumn(columns);
        data.setOutputMosaicInfo(mosaic);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
    // A 400-wide window at x with a clone of the given type; the start or "none".
    QString startOf(double x, int cloneType)
    {
        // The item is not added to the canvas here; the manager is handed its address directly.
        // Position and size are written after setModel, so these are the last values set.
        WindowItem item;
        StateModel::StitchingWindow window;
        window.setSize(QSize(400, 300));
        auto *model = new WindowModel(device, window, QString(), StateModel::InputPropertyData(),
                                      StateModel::WindowImageQualityData());
        StateModel::WindowCloneInfo clone;
        clone.setCloneType(cloneType);
        model->setWindowCloneInfo(&clone);
        item.setModel(model);
        item.setPos(x, 100);
        item.setWidth(400);
        item.setHeight(300);
        double start = -1;
        // A false result leaves start unused and gives "none". QString::number keeps six
        // significant digits, enough for the whole numbers compared here.
        return canvas.getWindowItemManger()->getCloneWindowStartX(&item, start) ? QString::number(start)
                                                                                : QStringLiteral("none");
    }

    GraphicsScene canvas;
    DeviceBaseInfo device;
};

TEST_F(CloneStartTest, OnBY5TheCloneMirrorsAcrossTheMiddleOfTheOutputs)
{
    selectDevice(0x710D, 3);
    // Three outputs span 5760. The window covers 100 to 500, so its mirror starts at 5760 - 500 =
    // 5260.
    EXPECT_EQ(startOf(100, 0), QStringLiteral("5260"));
    // The window covers 2000 to 2400, inside the middle output. A plain mirror would start at
    // 3360, but the expected start is 3840, the left edge of the third output.
    EXPECT_EQ(startOf(2000, 0), QStringLiteral("3840"));
    selectDevice(0x710D, 2);
    EXPECT_EQ(startOf(100, 0), QStringLiteral("3340"));
    // From 1800 to 2200 the window crosses the seam at 1920.
    EXPECT_EQ(startOf(1800, 0), QStringLiteral("none")) << "across both outputs nothing follows";
    EXPECT_EQ(startOf(100, 1), QStringLiteral("none")) << "no left mirror on BY5";
}

TEST_F(CloneStartTest, OnKovraTheCloneMirrorsAroundTheDeviceCentre)
{
    selectDevice(0x7504, 2); // centre 1920
    // The exact mirror of 2000 to 2400 around 1920 starts at 3840 - 2400 = 1440; the expected
    // start lies 4 further left.
    EXPECT_EQ(startOf(2000, 1), QStringLiteral("1436"));
    // Type 0 starts 5 past the window's right edge at 2400.
    EXPECT_EQ(startOf(2000, 0), QStringLiteral("2405"));
    selectDevice(25300, 2);
    EXPECT_EQ(startOf(2000, 0), QStringLiteral("none")) << "other families place no clone";
}
