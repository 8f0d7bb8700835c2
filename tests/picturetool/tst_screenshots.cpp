// The picture tool's window per kind on a real X server, saved into the build folder and
// checked: not one flat colour, the tool bar drawn, the page's picture where it sits.
#include "osdexporttool.h"
#include "../lumeowidgets/widgettestsupport.h"
#include "bxtoolbutton.h"
#include "videocontrolosd.h"

#include "tablewidgetex.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <qtwait.h>
#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

// Counts the different colours on a grid of every third pixel, which is enough for the small
// thresholds used here. QRect's bottom() and right() are the last row and column inside the area,
// hence the <=. The area must lie within the image.
int distinctColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

TEST(PictureToolScreenshots, EachKindShowsItsWindowToolBarAndPicture)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs Xvfb";
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    // Saving an image does not create directories, so the target has to exist before the first
    // shot.
    QDir().mkpath(LUMEO_SCREENSHOT_DIR);
    const struct
    {
        PictureTool::OSD_TYPE kind;
        const char *name;
    } kinds[] = {{PictureTool::OSD, "osd"}, {PictureTool::TEXT, "text"}, {PictureTool::LOGO, "logo"},
                 {PictureTool::BKG, "bkg"}};
    for (const auto &k : kinds) {
        OSDExportTool tool(k.kind, nullptr, k.kind == PictureTool::OSD);
        if (k.kind == PictureTool::BKG)
            tool.setSupportBkgCapture(true);
        auto *item = new PictureTool::OSDItem(nullptr, k.kind);
        QImage picture(160, 120, QImage::Format_ARGB32);
        picture.fill(QColor(220, 30, 30));
        // The item gets both: the pixmap it shows, and through setImage() the picture it works on.
        item->setPixmap(QPixmap::fromImage(picture));
        item->setImage(picture, true);
        // The scene takes ownership of the item, which is therefore not deleted here.
        tool.pageView(0)->scene()->addItem(item);
        tool.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
        // Until the tool is laid out and its page shows the red picture at its top left
        // corner, below the caption.
        QGraphicsView *view = tool.pageView(0);
        // Both variables are declared outside the wait so that the last attempt's position and
        // shot remain for the checks below, even after a timeout.
        QPoint inPicture;
        QImage shot;
        const bool shown = LumeoTest::waitUntil(
            [&] {
                // (80, 90) lies inside the 160 x 120 picture, low enough to miss the caption. It
                // is mapped from scene to viewport to tool anew on each attempt, because layout
                // can still move the view.
                inPicture = view->viewport()->mapTo(&tool, view->mapFromScene(QPointF(80, 90)));
                shot = tool.grab().toImage();
                return distinctColours(shot, shot.rect()) > 8 && shot.pixelColor(inPicture) == QColor(220, 30, 30);
            },
            10000);
        // The shot is saved before the result of the wait is checked, so a failed run leaves an
        // image to look at.
        ASSERT_TRUE(shot.save(QString(LUMEO_SCREENSHOT_DIR) + "/picturetool_" + k.name + ".png"));
        EXPECT_TRUE(shown) << k.name << ": awaited the tool drawn with its picture";

        // grab() delivers device pixels while size() is in logical ones, hence the factor.
        EXPECT_EQ(shot.size(), tool.size() * shot.devicePixelRatio());
        EXPECT_GT(distinctColours(shot, shot.rect()), 8) << k.name;
        // The tool bar (below the title bar) holds captions and buttons.
        EXPECT_GT(distinctColours(shot, QRect(0, 40, shot.width(), 70)), 2) << k.name;
        EXPECT_EQ(shot.pixelColor(inPicture), QColor(220, 30, 30)) << k.name;
        // The Picture button shows its light drawn icon on the dark tool bar.
        QWidget *button = tool.pictureButton();
        // The button's rectangle in the tool's coordinates, so that its pixels can be read from
        // the shot of the whole window.
        const QRect icon(button->mapTo(&tool, QPoint(0, 0)), button->size());
        int light = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                light += qGray(shot.pixel(x, y)) > 180 ? 1 : 0;
        // Counting pixels with a grey value above 180 proves a light icon without tying the test
        // to its exact shape.
        EXPECT_GT(light, 20) << k.name;
        tool.hide();
    }
}

TEST(PictureToolScreenshots, TheToolKeepsEveryCaptionWholeInBothLanguages)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs Xvfb";
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    for (const char *language : {"en", "zh_CN"}) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("picturetool_") + QLatin1String(language),
                                   QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        // Installed before the tool is built, so that captions translated during construction are
        // found in this catalogue.
        QCoreApplication::installTranslator(&catalogue);
        for (const auto kind : {PictureTool::OSD, PictureTool::BKG}) {
            OSDExportTool tool(kind, nullptr, kind == PictureTool::OSD);
            tool.setSupportBkgCapture(kind == PictureTool::BKG);
            tool.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
            // Language and kind are both part of the name, so the four shots do not overwrite one
            // another.
            const QString name = QStringLiteral("/picturetool_%1_%2.png").arg(QLatin1String(language)).arg(int(kind));
            tool.grab().save(QString(LUMEO_SCREENSHOT_DIR) + name);
            // The cut captions are joined into one string, so a failure prints which ones they
            // are.
            EXPECT_EQ(WidgetTest::cutCaptions(&tool).join(QStringLiteral("; ")).toStdString(), "")
                << language << " " << int(kind);
        }
        // The catalogue is a local of this loop pass and is taken out before the next language is
        // installed.
        QCoreApplication::removeTranslator(&catalogue);
    }
}
