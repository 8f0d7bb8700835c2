// The output pages shown on a real X server for a virtual device, with the screenshot
// checked: not one flat colour and every expected part drawn.
#include "auxcustomitems.h"
#include "auxdialog.h"
#include "gatherwidget.h"
#include "auxwidget.h"
#include "comboboxex.h"
#include "customcanvasframe.h"
#include "lumeoresource.h"
#include "outputresolutionframe.h"
#include "radiobuttonex.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <QTranslator>

using namespace StateModelTest;

namespace {

// The capability and the device carry the same number, 0x7001, which is what joins them, so the
// two must change together. The empty control data is stored under that same device.
void selectDevice()
{
    resetModels({Capability{"2.0", 0x7001, "Test", 2,
                            {{"outputProperty",
                              {{"IsSupportOutputScreenShow", "true"}, {"IsSupportOutputResolutionSet", "true"},
                               {"IsSupportOutputPresetCustom", "true"}, {"SupportOutputValidAreaSet", "true"},
                               {"SupportTimingSettings", "true"}, {"IsSupportSingleDoubleModel", "true"},
                               {"IsSupportEDIDExport", "true"}}}}}});
    const StateModel::DeviceBaseInfo dev = device(0x7001, "p");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, StateModel::DeviceControlData());
}

// Counts the pixels close to the grey 0x53, judged by the sum of the three channel differences. A
// pixel with 0x56 in each channel differs by 9 and counts; one with 0x57 differs by 12 and does
// not.
int greyPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    // Clipping keeps pixel() inside the image. An area wholly outside gives an empty rectangle
    // whose bottom lies above its top, so the loops do not run and the count is 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - 0x53) + qAbs(qGreen(p) - 0x53) + qAbs(qBlue(p) - 0x53) < 12)
                ++n;
        }
    return n;
}

// Two 1920-wide screens side by side, with the model's resolutions and timing rows.
void fillResolutionPage(OutputResolutionFrame &page)
{
    auto *model = new OutputResolutionModel;
    page.SetOutputResolutionModel(model);
    page.Init();
    page.setSelfDifineHz("50|60");
    InputSourceXMLInfo info;
    info.Resolution = "1280*720@60|1920*1080@60/50|3840*2160@30";
    info.DefaultPresetResolution = "1920*1080@60";
    info.MaxBandwidth = 600000000;
    model->setOutPutXMLInfo(info);
    StateModel::OutputMosaicInfo m;
    m.setRow(1);
    m.setColumn(2);
    StateModel::OutputInfo a;
    StateModel::OutputInfo b;
    // The first screen stays at its default place and only the second is moved. The list needs one
    // entry for each cell of the 1 x 2 grid, because the model builds no screens when the count
    // differs.
    b.setLocation(QPoint(1920, 0));
    m.setOutputInfoList({a, b});
    model->setOutupRelustionValue(m);
    // Called once both the description and the mosaic are in the model.
    page.adjustCustomWidthHeightRange();
    page.resize(560, 820);
}

} // namespace

TEST(OutputPagesOnScreen, TheResolutionPageShowsItsRowsAndTheMosaic)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectDevice();
    OutputResolutionFrame page;
    fillResolutionPage(page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    WidgetTest::checkScreenshot(&page, "output_resolution_page",
                                QList<QWidget *>{page.canvas(), page.comboBox_resolution,
                                                 page.radioButton_double_modle, page.radioButton_preset,
                                                 page.comboBox_outPort});
    const QImage image = page.grab().toImage();
    // grab() paints the page itself, so the canvas rectangle is first mapped into page
    // coordinates. It matches the image pixel for pixel while the device pixel ratio is 1.
    const QRect canvas(page.canvas()->mapTo(&page, QPoint(0, 0)), page.canvas()->size());
    EXPECT_GT(greyPixels(image, canvas), 100) << "the screens' grey outlines";
}

TEST(OutputPagesOnScreen, TheAuxDialogsShowTheirTabsAndCanvas)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectDevice();
    auxWidget windows({}, nullptr, "AUX", 3, {}, {});
    windows.updateAuxVisable();
    windows.setSourceDataInfo({"PVW", "HDMI-1", "last"}, {1, 0}, {}, {});
    windows.setSpliceInfo();
    // Nothing here calls show() on the dialog, so the wait passes only if building or updating it
    // has already made it visible. The same holds for the position dialog below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows));
    WidgetTest::checkScreenshot(&windows, "aux_window_dialog",
                                QList<QWidget *>{windows.tabs(), windows.page(0).source, windows.page(0).splice});

    StateModel::TeleprompterInfo r;
    auxDialog position({r, r, r}, QSize(1920, 1080), nullptr, "AUX");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&position));
    position.zoomfitAux();
    WidgetTest::checkScreenshot(&position, "aux_position_dialog",
                                QList<QWidget *>{position.view(0), position.tabs(), position.locationEditor()});
}

TEST(OutputPagesOnScreen, TheResolutionPageAndAuxDialogsKeepEveryCaptionWholeInBothLanguages)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectDevice();
    for (const char *language : {"en", "zh_CN"}) {
        // Declared before the windows, the catalogue is destroyed after them. If an ASSERT leaves
        // the loop early, the translator's own destructor takes it out of the application.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("lumeowidgets_") + QLatin1String(language),
                                   QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        // Installed before the windows are built, so captions translated during construction
        // already come from this language.
        QCoreApplication::installTranslator(&catalogue);
        OutputResolutionFrame page;
        fillResolutionPage(page);
        auxWidget windows({}, nullptr, "AUX", 3, {}, {});
        windows.updateAuxVisable();
        StateModel::TeleprompterInfo r;
        auxDialog position({r, r, r}, QSize(1920, 1080), nullptr, "AUX");
        const std::pair<QWidget *, const char *> shown[] = {
            {&page, "resolution"}, {&windows, "aux"}, {&position, "auxposition"}};
        for (const auto &d : shown) {
            d.first->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d.first));
            // Saved before the check, so the picture is there for a failing caption too; the files
            // get names such as aux_zh_CN.png.
            d.first->grab().save(WidgetTest::screenshotDir()
                                 + QStringLiteral("/%1_%2.png").arg(QLatin1String(d.second), QLatin1String(language)));
            // Comparing the joined list with an empty string makes a failure print the cut
            // captions themselves.
            EXPECT_EQ(WidgetTest::cutCaptions(d.first).join(QStringLiteral("; ")).toStdString(), "")
                << language << " " << d.second;
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}
