// The tool bar's undo and redo on a group of two devices whose outputs changed after the
// step was made: a redo whose place now lies off every output moves nothing, writes
// nothing and tells the operator why.
#include "centrefixture.h"

#include <graphicsscene.h>
#include <graphicsview.h>
#include <stagedeskmsg.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <devicecontroldatamodel.h>
#include <edidata.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <stitchingwindow.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using namespace CentreTest;

// The two members' outputs stand side by side at this width: member 0 covers x 0 to 1919, member 1
// covers 1920 to 3839.
constexpr int kWidth = 1920;

// The list outlives a test, since it is a function-local static, so a test has to clear it before
// it counts boxes.
QStringList &shownBoxes()
{
    static QStringList shown;
    return shown;
}

// Sets up a group of devices whose output heights can be changed under a live scene, and gives a
// test three places to compare: the window item, a device's own record and the boxes shown.
class CentreRedo : public CentreFixture
{
protected:
    QList<QPair<QString, QList<QPair<QString, QString>>>> capabilityElements() const override
    {
        // The base's elements are kept and one is added. The position limits run from -10000 to
        // 10000, so a window at y 800 is within them whatever the output height is.
        auto elements = CentreFixture::capabilityElements();
        elements.append({QStringLiteral("windowProperty"),
                         {{"AnyPositionWindow", "true"}, {"WindowCount", "4"}, {"WindowMinWidth", "64"},
                          {"WindowMinHeight", "64"}, {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"},
                          {"WindowLeftX", "-10000"}, {"WindowUpY", "-10000"}, {"WindowRightX", "10000"},
                          {"WindowDownY", "10000"}}});
        return elements;
    }
    // The plug-in shows its boxes as message boxes: the test reads them instead.
    void startReadingBoxes()
    {
        // The handler goes in after start(), so it replaces one that start() may have set.
        start();
        shownBoxes().clear();
        WindowItemManager::setInformationBox(
            [](const QString &, const QString &text, const QString &) { shownBoxes().append(text); });
    }
    // Device i of the group, in take mode, with one output of the given height at i * 1920
    // and one input.
    StateModel::DeviceBaseInfo addMember(int i)
    {
        const auto d = addDevice(QStringLiteral("COM%1").arg(i + 1));
        // The pointer is used without a check, so addDevice() must already have registered the
        // device's control data.
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
        StateModel::InputInfo info;
        info.setInputType(3);
        info.setGroupNo(1);
        info.setInputSourceNo(1);
        info.setInputSourceType(EInputSourceType(1));
        info.setTimingStatus(1);
        info.setName(QStringLiteral("HDMI 1"));
        StateModel::EDIDData edid;
        edid.setActiveWidth(kWidth);
        edid.setActiveHeight(1080);
        StateModel::InputPropertyData input;
        input.setInputInfo(info);
        input.setEDIDData(edid);
        control->setInputResolution({input});
        // This selection belongs to the shared model, not to the device: each added member sets it
        // again, with the same values.
        StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(info);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        setOutputHeight(d, i, 1080);
        return d;
    }
    // Replaces the whole mosaic with a single output, in both the plain and the PGM record. Only
    // the data change here; the centre has to be notified separately.
    static void setOutputHeight(const StateModel::DeviceBaseInfo &d, int i, int height)
    {
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
        StateModel::OutputMosaicInfo mosaic;
        mosaic.setOutputInfoList(
            {StateModel::OutputInfo(QPoint(kWidth * i, 0), QSize(kWidth, height), StateModel::InputInfo())});
        mosaic.setRow(1);
        mosaic.setColumn(1);
        control->setOutputMosaicInfo(mosaic);
        control->setOutputMosaicInfoPGM(mosaic);
    }
    GraphicsScene *pvw() const { return centre->pvwContainer()->getScene(); }
    QList<WindowItem *> windows() const
    {
        QList<WindowItem *> out;
        // The cast below relies on this filter by kind.
        for (Programming::IGraphicsItem *item :
             pvw()->getWindowItemManger()->getItemListByType(WindowItemManager::kWindowKind))
            out.append(static_cast<WindowItem *>(item));
        return out;
    }
    // Looks the window up under the number it has on device d, in the scene for the current preset
    // and mode. Without scene data the result is a default record.
    StateModel::StitchingWindow heldBy(const StateModel::DeviceBaseInfo &d, WindowItem *w) const
    {
        WindowItemManager *manager = pvw()->getWindowItemManger();
        StateModel::DeviceBaseInfo device = d;
        StateModel::StitchingWindow record;
        if (StateModel::DeviceScenesData *data =
                manager->getCurDeviceSceneData(device, manager->getPresetIndex(), pvw()->getCurMode()))
            data->getWindowDataInfo(record, w->windowModel()->getDeviceWindowNum(device));
        return record;
    }
    // The operator drags window w by the mouse so that its corner lands at `to`.
    void drag(WindowItem *w, QPointF to)
    {
        GraphicsView *view = centre->pvwContainer()->getView();
        // The window is gripped at its centre, so the same offset is added to the target to make
        // the corner, not the centre, arrive at `to`.
        const QPointF grip(w->getwidth() / 2, w->getheight() / 2);
        // Mouse positions are whole viewport pixels, so the window lands near `to` and not exactly
        // on it. The view must be shown and scaled before this mapping.
        const QPoint from = view->mapFromScene(w->mapToScene(grip));
        const QPoint end = view->mapFromScene(to + grip);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        // QTest's moves carry no held button; a drag's do.
        for (int k = 1; k <= 8; ++k) {
            // The steps are eighths of the way: for a distance of 80 pixels the moves fall at 10,
            // 20 and so on, the last one exactly on the release point.
            QMouseEvent move(QEvent::MouseMove, from + (end - from) * k / 8, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
        }
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
    }
};

// Makes one undoable move, undoes it, shrinks the outputs so that the redo's target is off them,
// then compares item, record, writes and boxes after the redo.
TEST_F(CentreRedo, ARedoWhosePlaceLiesOffEveryOutputMovesNothingAndSaysWhy)
{
    const StateModel::DeviceBaseInfo a = addMember(0);
    const StateModel::DeviceBaseInfo b = addMember(1);
    select({a, b});
    StateModel::DeviceBaseInfo first = a;
    StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(first);
    startReadingBoxes();
    QWidget *host = centre->window();
    host->resize(1400, 900);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host)) << "the centre never showed";
    GraphicsView *view = centre->pvwContainer()->getView();
    // Both outputs must fit in the view for the drag. With a host 1400 wide the scale is at most
    // about 0.36, so one pixel spans nearly three scene units.
    view->fitInView(QRectF(0, 0, 2 * kWidth, 1080), Qt::KeepAspectRatio);

    ASSERT_NE(pvw()->addWindowItem(QPointF(100, 100), QRectF(-2000, -2000, 12000, 6000)), nullptr);
    ASSERT_EQ(windows().size(), 1);
    WindowItem *w = windows().first();
    // Read back from the item, because every later check compares with the place it really got.
    const QPointF start = w->pos();
    drag(w, QPointF(start.x(), 800));
    // A margin under 800 allows for the pixel rounding of the drag.
    ASSERT_GT(w->y(), 700) << "the drag moved the window down";
    const QPointF moved = w->pos();

    CenterToolWidget *tools = centre->findChild<CenterToolWidget *>();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(tools->undoButton()->isEnabled());
    QTest::mouseClick(tools->undoButton(), Qt::LeftButton);
    ASSERT_EQ(w->pos(), start) << "undo put the window back";
    ASSERT_TRUE(tools->redoButton()->isEnabled());

    // Both outputs shrink to 720 lines: the moved place now lies below them.
    setOutputHeight(a, 0, 720);
    setOutputHeight(b, 1, 720);
    // Sent after both records have changed, so that whatever handles it finds both outputs at 720.
    ToolToStageDeskMsg change;
    change.subType = 1;
    change.outputResolutionValue = 1;
    plugin->mode()->notifyMessage(&change);
    ASSERT_EQ(windows().size(), 1);
    // Fetched again because the notice may have rebuilt the items, which would leave the old
    // pointer dangling.
    w = windows().first();
    ASSERT_EQ(w->pos(), start);

    // Clears what the drag, the undo and the output change left behind, so the checks below see
    // the redo alone.
    sink.calls.clear();
    shownBoxes().clear();
    ASSERT_TRUE(tools->redoButton()->isEnabled()) << "the step is still offered";
    QTest::mouseClick(tools->redoButton(), Qt::LeftButton);
    EXPECT_EQ(w->pos(), start) << "the window stays where the device holds it, not at " << moved.y();
    EXPECT_EQ(heldBy(a, w).getLocation(), start.toPoint());
    EXPECT_EQ(writes(), QStringList()) << "nothing reaches the devices";
    // Comparing whole lists also proves that the box came exactly once, not once per device.
    EXPECT_EQ(shownBoxes(), QStringList{"The window cannot be put back there: the place lies outside the outputs."});
    // The refused step did nothing: the stack stays where it was, the step still next.
    EXPECT_TRUE(tools->redoButton()->isEnabled()) << "the refused step is still next";
    EXPECT_TRUE(tools->undoButton()->isEnabled()) << "and the step before it too";
    host->hide();
}

} // namespace
