// The text-to-picture editor as the operator uses it: typing, sending, single-line
// mode, loading a text, and opening a second editor.
#include <comboboxex.h>
#include <config.h>
#include <exporttextimage.h>
#include "modalanswer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontComboBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the editor last sent, with a count so that a test can tell one sending from none or
// several. record() fills it.
struct Sent
{
    int count = 0;
    QImage image;
    QColor colour;
    QFont font;
    QString text;
};

// The lambda keeps a reference to `sent` and the connection has no context object to end it early,
// so `sent` has to be alive whenever the editor emits.
void record(ExportTextImage *editor, Sent &sent)
{
    QObject::connect(editor, &ExportTextImage::exportTextImage,
                     [&sent](QImage *image, QColor colour, QFont font, QString text) {
                         ++sent.count;
                         // The signal hands over a bare pointer. A deep copy lets the checks after
                         // the click read the pixels however long the sender keeps its own image.
                         sent.image = image->copy();
                         sent.colour = colour;
                         sent.font = font;
                         sent.text = text;
                     });
}

// The distinct pixel values, alpha included, so one blended edge pixel is enough to make the set
// larger than expected. A null image gives an empty set.
QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Each test gets a new fixture, and so a settings folder of its own. The editors are locals of the
// test bodies and are destroyed before `owner` and `folder`.
class Editor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        owner.resize(1280, 800);
    }
    std::unique_ptr<ExportTextImage> open(bool singleLine)
    {
        // The settings object ends when open() returns, so the editor must not use this pointer
        // later.
        Config settings(folder.path());
        auto editor = std::make_unique<ExportTextImage>(&settings, singleLine, &owner);
        // With the 1280 x 800 owner this gives a canvas of 1260 x 750, the size the first test
        // expects.
        editor->setCnavasSize(QSize(owner.width() - 20, owner.height() - 50));
        // Changing the window flags hides a widget in Qt, so show() has to come after this.
        editor->setWindowFlags(Qt::Window);
        editor->show();
        return editor;
    }

    QTemporaryDir folder;
    QWidget owner;
};

} // namespace

TEST_F(Editor, TypedBlackTextIsSentAsATwoColourPicture)
{
    auto editor = open(false);
    Sent sent;
    record(editor.get(), sent);
    EXPECT_EQ(editor->getCnavasSize(), QSize(1260, 750));
    EXPECT_EQ(editor->fontColor(), QColor(2, 2, 2));

    QTest::keyClicks(editor->currentEdit(), QStringLiteral("Hello"));
    editor->sendButton()->click();
    ASSERT_EQ(sent.count, 1);
    EXPECT_EQ(sent.text, QStringLiteral("Hello"));
    EXPECT_EQ(sent.colour, QColor(2, 2, 2));
    // The background is the inverse of the text colour: 255 - 2 = 253 in each channel. Comparing
    // the whole set also proves that no smoothed in-between shade is left.
    EXPECT_EQ(coloursOf(sent.image), (QSet<QRgb>{qRgb(2, 2, 2), qRgb(253, 253, 253)}));
    EXPECT_EQ(sent.image.width(), qMax(64, QFontMetrics(sent.font).horizontalAdvance(QStringLiteral("Hello")) + 20));
    EXPECT_FALSE(editor->isVisible());
}

// Every 100th of the 2000 characters is a break, so 1980 letters remain once the 20 breaks are
// dropped. That is still more than 1024, so both the limit and the removal of breaks are put to
// work.
TEST_F(Editor, SingleLineModeKeeps1024CharactersWithoutBreaks)
{
    auto editor = open(true);
    EXPECT_TRUE(editor->sizeBox()->isHidden());
    EXPECT_TRUE(editor->colourBox()->isHidden());
    QString pasted;
    for (int i = 0; i < 2000; ++i)
        pasted += (i % 100 == 99) ? QLatin1Char('\n') : QChar('a' + i % 26);
    editor->currentEdit()->insertPlainText(pasted);
    const QString text = editor->currentEdit()->toPlainText();
    EXPECT_EQ(text.length(), 1024);
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    // With the text already at its limit, Return must neither add a break nor cost a character.
    QTest::keyClick(editor->currentEdit(), Qt::Key_Return);
    EXPECT_EQ(editor->currentEdit()->toPlainText(), text);
}

TEST_F(Editor, SingleLineModeKeepsTheCursorAtATypedBreakAndPutsItAtTheEndAfterAPastedOne)
{
    auto editor = open(true);
    QPlainTextEdit *edit = editor->currentEdit();
    QTest::keyClicks(edit, QStringLiteral("abcdef"));
    QTextCursor at = edit->textCursor();
    at.setPosition(3);
    edit->setTextCursor(at);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("abcdef"));
    EXPECT_EQ(edit->textCursor().position(), 3) << "a typed break leaves the cursor where it was";

    // Inserted at 3, the two letters that remain would leave the cursor at 5. The expected 8 is
    // the length of "abcXYdef", which tells the end of the text from the end of the insertion.
    edit->insertPlainText(QStringLiteral("X\nY"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("abcXYdef"));
    EXPECT_EQ(edit->textCursor().position(), 8) << "after a pasted break the cursor goes to the end";

    // Pasted by the keyboard, a text that ends in a break is a paste all the same.
    struct Paste {
        // The rows build on each other and must stay in this order: the first starts from
        // "abcXYdef", the second from the result of the first.
        const char *pasted;
        const char *result;
    } pastes[] = {{"Z\n", "abcZXYdef"}, {"\nW\n", "abcWZXYdef"}};
    for (const Paste &p : pastes) {
        // The paste before left the cursor at the end, so it is put back to 3 for each row.
        QTextCursor middle = edit->textCursor();
        middle.setPosition(3);
        edit->setTextCursor(middle);
        QApplication::clipboard()->setText(QString::fromLatin1(p.pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->toPlainText(), QString::fromLatin1(p.result)) << p.pasted;
        EXPECT_EQ(edit->textCursor().position(), edit->toPlainText().length()) << p.pasted;
    }
}

TEST_F(Editor, ALoadedTextTakesItsFormat)
{
    auto editor = open(false);
    QFont font(editor->fontBox()->itemText(0), 36);
    // On the 0 to 99 weight scale Medium is 57, so 58 is the lightest weight that QFont::bold()
    // takes as bold.
    font.setWeight(58);
    editor->setTextInfo(QStringLiteral("Sale"), font, QColor(1, 2, 3));
    EXPECT_EQ(editor->currentEdit()->toPlainText(), QStringLiteral("Sale"));
    EXPECT_TRUE(editor->boldAction()->isChecked());
    EXPECT_FALSE(editor->italicAction()->isChecked());
    EXPECT_EQ(editor->fontColor(), QColor(2, 2, 2)) << "no standard colour: black";
    EXPECT_EQ(editor->rememberedSize(), QStringLiteral("36"));

    editor->setTextInfo(QStringLiteral("Red"), font, QColor(QStringLiteral("red")));
    EXPECT_EQ(editor->fontColor(), QColor(255, 0, 0));
    Sent sent;
    record(editor.get(), sent);
    // Both settings have to be made before the click, which renders and sends at once. The picture
    // is then as wide as the screen, 800, and no longer follows the width of the text.
    editor->setIsSendARGBimage(true);
    editor->setScreenSize(QSize(800, 600));
    editor->sendButton()->click();
    ASSERT_EQ(sent.count, 1);
    EXPECT_EQ(sent.image.width(), 800);
    EXPECT_EQ(sent.font.pointSize(), 36);
    // The top right corner is background: the inverse of red (255, 0, 0) is (0, 255, 255), here
    // with alpha 0.
    EXPECT_EQ(sent.image.pixel(799, 0), qRgba(0, 255, 255, 0));
}

TEST_F(Editor, EachEditorPutsItsTabFirstInTheRecentFiles)
{
    {
        // The block ends this Config before the editor opens another one on the same folder.
        Config settings(folder.path());
        settings.maxRecentFiles = 2;
        settings.recentFiles = QStringList{"a.txt", "b.txt"};
    }
    auto editor = open(false);
    // With room for two names, "Text" at the front pushes out "b.txt". A newly opened Config shows
    // that the list reached the folder, the next line that the editor holds the same one.
    EXPECT_EQ(Config(folder.path()).recentFiles, (QStringList{"Text", "a.txt"}));
    EXPECT_EQ(editor->settings()->recentFiles, (QStringList{"Text", "a.txt"}));
}

TEST_F(Editor, SendingAnEmptyTextShowsATipAndKeepsTheEditorOpen)
{
    auto editor = open(false);
    Sent sent;
    record(editor.get(), sent);
    // The answer is prepared before the click, because a modal box keeps click() from returning
    // until someone closes it.
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("OK")));
    editor->sendButton()->click();
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Nothing can not be sent!")));
    EXPECT_EQ(sent.count, 0);
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(Editor, TheToolBarBoxesShowTheToolBarArrowsAtRestAndWhileOpen)
{
    auto editor = open(false);
    // Pixels of the drop-down area, inside the border: fully covered arrow pixels are the
    // tool-bar arrow's own colours (the common box's arrow is a darker grey).
    const auto arrowPixels = [](QWidget *box, QRgb colour) {
        const QImage shot = box->grab().toImage();
        int count = 0;
        // Three pixels are left out at each edge for the border, which leaves the 19 columns from
        // width - 22 to width - 4.
        for (int y = 3; y < shot.height() - 3; ++y)
            for (int x = shot.width() - 22; x < shot.width() - 3; ++x)
                count += shot.pixel(x, y) == colour;
        return count;
    };
    const QRgb rest = qRgb(210, 210, 210);
    // From here on this name hides the fixture's open(), so the editor has to be opened above it.
    const QRgb open = qRgb(226, 100, 12);
    for (ComboBoxEx *box : {editor->sizeBox(), editor->colourBox()}) {
        EXPECT_GE(arrowPixels(box, rest), 6) << box->objectName().toStdString();
        EXPECT_EQ(arrowPixels(box, open), 0);
        // Ten pixels from the right edge is inside the drop-down area that arrowPixels() counts.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 10, box->height() / 2));
        ASSERT_TRUE(box->view()->isVisible());
        EXPECT_GE(arrowPixels(box, open), 6);
        EXPECT_EQ(arrowPixels(box, rest), 0);
        box->hidePopup();
    }
}
