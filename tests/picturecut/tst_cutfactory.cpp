// Opening the cut panel through its factory, as the tool plug-in does.
#include <customwindowbase.h>
#include <picturecutdll.h>
#include <photoshotdialog.h>
#include <pictureedit.h>
#include <picturecutfactory.h>

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// Runs the whole path once: the factory builds a window with the panel in it, a picture goes in,
// the screen is sampled, and OK sends the cut out through the factory's own signal.
TEST(CutFactory, ThePanelOpensModalAndDeliversItsCut)
{
    QWidget owner;
    owner.resize(1200, 900);
    PictureCutFactory factory(&owner, QStringLiteral("Cut"));
    ASSERT_NE(factory.panel(), nullptr);
    ASSERT_NE(factory.window(), nullptr);
    EXPECT_TRUE(factory.window()->isVisible());
    EXPECT_EQ(factory.window()->windowModality(), Qt::ApplicationModal);

    QImage source(300, 200, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    factory.setCutApplyImage(QSize(1920, 1080), source, true);
    EXPECT_TRUE(factory.panel()->cancelButton()->isHidden());
    // What the operator sees: the darkened picture, bright inside the cut.
    const QImage shot = factory.window()->grab().toImage();
    shot.save(QStringLiteral("cutpanel.png"));
    ASSERT_FALSE(shot.isNull());
    // The overlay's parent shows the picture. Mapping its top left corner into the window keeps
    // the two sample points right whatever margins or title bar the window has.
    const QWidget *label = factory.panel()->editor()->overlay()->parentWidget();
    const QPoint origin = label->mapTo(factory.window(), QPoint(0, 0));
    // The first cut is 100 x 100 at the top left, so (50, 20) lies inside it, clear of the border
    // and of the grid lines near 33 and 67, while (250, 150) lies outside it.
    EXPECT_EQ(shot.pixelColor(origin + QPoint(50, 20)), QColor(Qt::darkCyan)) << "inside the cut";
    const QColor shaded = shot.pixelColor(origin + QPoint(250, 150));
    EXPECT_LT(shaded.green(), QColor(Qt::darkCyan).green()) << "outside the cut";
    // With the check above: darker than dark cyan's 128 but not black, so the picture still shows
    // through.
    EXPECT_GT(shaded.green(), 0);
    QSignalSpy got(&factory, &IPictureCutFactory::signal_getCutImage);
    factory.panel()->okButton()->click();
    ASSERT_EQ(got.count(), 1);
    EXPECT_EQ(got.at(0).at(0).value<QImage>().size(), QSize(100, 100));
    EXPECT_FALSE(factory.window()->isVisible()) << "closing the panel closes its window";
}

TEST(CutFactory, ASecondFactoryWhileTheFirstPanelIsOpen)
{
    QWidget owner;
    owner.resize(1200, 900);
    auto first = std::make_unique<PictureCutFactory>(&owner, QStringLiteral("Cut"));
    // A QPointer turns null when its object is destroyed, so the test can see when the first
    // factory's panel and window go.
    QPointer<PictureCutDLL> firstPanel = first->panel();
    QPointer<CustomWindowBase> firstWindow = first->window();
    auto second = std::make_unique<PictureCutFactory>(&owner, QStringLiteral("Cut"));
    // Opening the second factory hides the first window but destroys nothing: the first panel
    // lives as long as its factory.
    EXPECT_FALSE(firstWindow->isVisible());
    ASSERT_FALSE(firstPanel.isNull());
    EXPECT_TRUE(second->window()->isVisible());

    QImage source(300, 200, QImage::Format_RGB32);
    source.fill(Qt::red);
    // A factory whose window is hidden must still accept a picture.
    first->setCutApplyImage(QSize(1920, 1080), source, false);
    // The first goes while the second is open. It may take down only its own panel and window, so
    // the second is used again right after.
    first.reset();
    EXPECT_TRUE(firstPanel.isNull());
    EXPECT_TRUE(firstWindow.isNull());
    ASSERT_NE(second->panel(), nullptr);
    second->setCutApplyImage(QSize(1920, 1080), source, false);
    EXPECT_EQ(second->panel()->cutRect(), QRect(0, 0, 100, 100));

    // A factory without an owner widget works too, and outlives the second one, destroyed just
    // after it.
    auto third = std::make_unique<PictureCutFactory>(nullptr, QStringLiteral("Cut"));
    second.reset();
    ASSERT_NE(third->panel(), nullptr);
    third->setCutApplyImage(QSize(1920, 1080), source, true);
    EXPECT_TRUE(third->window()->isVisible());
}
