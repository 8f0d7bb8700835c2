// Opening the text editor through its factory, as the OSD editing and the tool plug-in do.
#include <config.h>
#include <customwindowbase.h>
#include <exporttextimage.h>
#include <textpicturefactory.h>

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Factory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        owner.resize(1280, 800);
    }
    std::unique_ptr<TextPictureFactory> open(bool singleLine, QWidget *parent)
    {
        // The callers keep the settings on their stack for the constructor only.
        Config settings(folder.path());
        return std::make_unique<TextPictureFactory>(parent, QStringLiteral("Text"), singleLine, &settings);
    }

    QTemporaryDir folder;
    QWidget owner;
};

} // namespace

TEST_F(Factory, TheEditorOpensInAFramelessWindowAndSends)
{
    auto factory = open(false, &owner);
    ASSERT_NE(factory->editor(), nullptr);
    ASSERT_NE(factory->window(), nullptr);
    EXPECT_TRUE(factory->window()->isVisible());
    EXPECT_EQ(factory->editor()->size(), QSize(600, 350));
    EXPECT_EQ(factory->editor()->getCnavasSize(), QSize(1260, 750));

    int sent = 0;
    QSize size;
    QObject::connect(factory.get(), &ITextPictureFactory::signal_exportTextImage,
                     [&](QImage *image, QColor, QFont, QString) {
                         ++sent;
                         size = image->size();
                     });
    // What the operator sees: the editor's window with its tool bars and buttons.
    const QImage shot = factory->window()->grab().toImage();
    shot.save(QStringLiteral("texteditor.png"));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << "not one flat colour";
    EXPECT_FALSE(factory->editor()->sendButton()->isHidden());
    EXPECT_FALSE(factory->editor()->closeButton()->isHidden());

    factory->setTotalPixel(1000 * 64);
    QTest::keyClicks(factory->editor()->currentEdit(), QStringLiteral("News"));
    factory->editor()->sendButton()->click();
    EXPECT_EQ(sent, 1);
    EXPECT_GE(size.width(), 64);
    EXPECT_FALSE(factory->window()->isVisible()) << "the window closes with the editor";
}

TEST_F(Factory, WithoutAParentTheCanvasStaysUsable)
{
    auto factory = open(false, nullptr);
    ASSERT_NE(factory->editor(), nullptr);
    EXPECT_GE(factory->editor()->getCnavasSize().width(), 64);
    EXPECT_GE(factory->editor()->getCnavasSize().height(), 64);
    auto small = std::make_unique<QWidget>();
    small->resize(30, 30);
    auto tiny = open(false, small.get());
    EXPECT_EQ(tiny->editor()->getCnavasSize(), QSize(64, 64));
    tiny.reset();
    auto line = open(true, &owner);
    EXPECT_EQ(line->editor()->getCnavasSize(), QSize(999999, 999999));
}

// One editor in the process: a new factory deletes the editor and window of the one
// before it (before, they were only closed and stayed allocated with every new editor).
TEST_F(Factory, ASecondFactoryDeletesTheFirstEditorAndItsWindow)
{
    auto first = open(false, &owner);
    QPointer<ExportTextImage> firstEditor = first->editor();
    QPointer<CustomWindowBase> firstWindow = first->window();
    auto second = open(false, &owner);
    EXPECT_TRUE(firstEditor.isNull());
    EXPECT_TRUE(firstWindow.isNull());
    EXPECT_TRUE(second->window()->isVisible());

    // The first factory has nothing left to act on or to delete.
    first->setTotalPixel(100);
    first.reset();
    ASSERT_NE(second->editor(), nullptr);
    second->setTotalPixel(5000);
    EXPECT_EQ(second->editor()->getTotalPixel(), 5000);
    EXPECT_TRUE(second->window()->isVisible());

    // A factory deleted first takes its own editor and window along.
    QPointer<ExportTextImage> secondEditor = second->editor();
    QPointer<CustomWindowBase> secondWindow = second->window();
    second.reset();
    EXPECT_TRUE(secondEditor.isNull());
    EXPECT_TRUE(secondWindow.isNull());
    auto third = open(false, &owner);
    ASSERT_NE(third->editor(), nullptr);
    third->setOSDtextScreenSize(QSize(640, 480));
    EXPECT_EQ(third->editor()->getScreenSize(), QSize(640, 480));
}
