// The line-numbered text edit as someone typing into it sees it.
#include <config.h>
#include <notepad.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The pad gets a bare pointer to `config`, and the tests change its fields after the pad is built
// and expect the next key to follow them. The settings therefore have to outlive the pad, which is
// why TearDown() drops the pad first.
class NotePadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        config = std::make_unique<Config>(folder.path());
        pad = std::make_unique<NotePad>(config.get());
        pad->resize(400, 300);
    }
    void TearDown() override { pad.reset(); }

    // Sets text and cursor without any key event. setPlainText() also clears the undo history, so
    // a later undo() can only take back what the test did after this call. `cursorAt` must lie
    // within the text, or the cursor does not move there.
    void type(const QString &text, int cursorAt)
    {
        pad->setPlainText(text);
        QTextCursor cursor = pad->textCursor();
        cursor.setPosition(cursorAt);
        pad->setTextCursor(cursor);
    }

    // The state of a line without the Repaint and Kept bits, which these tests do not look at. A
    // block without a state, or a number past the last block, reads as -1. That value has every
    // bit set, so masking it would turn it into another number, and it is returned as it is.
    int stateOf(int blockNumber)
    {
        const int state = pad->document()->findBlockByNumber(blockNumber).userState();
        return state == -1 ? -1 : state & ~(NotePad::Repaint | NotePad::Kept);
    }

    QTemporaryDir folder;
    std::unique_ptr<Config> config;
    std::unique_ptr<NotePad> pad;
};

} // namespace

TEST_F(NotePadTest, ShiftReturnInsertsNothing)
{
    type("abc", 1);
    QTest::keyClick(pad.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("abc"));
    // The plain Return splits the text at 1, which also shows that Shift+Return did not move the
    // cursor.
    QTest::keyClick(pad.get(), Qt::Key_Return);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("a\nbc"));
}

TEST_F(NotePadTest, TabIndentsASelectionOfThreeLinesInOneUndoStep)
{
    config->tabIndents = true;
    config->indentSize = 2;
    type("one\ntwo\nthree", 0);
    QTextCursor cursor = pad->textCursor();
    cursor.setPosition(1);
    // Positions 1 to 10 run from behind the "o" of "one" to behind the "th" of "three". The first
    // and last line are only partly selected and are still indented at their start.
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    pad->setTextCursor(cursor);
    QTest::keyClick(pad.get(), Qt::Key_Tab);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("  one\n  two\n  three"));
    pad->undo();
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("one\ntwo\nthree"));
}

TEST_F(NotePadTest, TabInsertsSpacesAndBackspaceUnindents)
{
    // Without a selection Tab inserts as many spaces as tabSize says, here three, at the cursor.
    config->tabSize = 3;
    type("ab", 1);
    QTest::keyClick(pad.get(), Qt::Key_Tab);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("a   b"));

    config->backUnindent = true;
    config->indentSize = 4;
    type("    x", 4);
    QTest::keyClick(pad.get(), Qt::Key_Backspace);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("x"));
    // Two spaces are less than the indent of four, and Backspace takes what is there. In the next
    // case the space follows a letter and is no indent, so Backspace removes that single
    // character.
    type("  x", 2);
    QTest::keyClick(pad.get(), Qt::Key_Backspace);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("x"));
    type("a x", 2);
    QTest::keyClick(pad.get(), Qt::Key_Backspace);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("ax"));
}

TEST_F(NotePadTest, BlockStatesFollowTheParentheses)
{
    type("((a\nb))\n\nc\n(\" \\\" ( \")", 0);
    // Two parentheses are still open at the end of the line, and this depth is stored above the
    // flag bits. The next line closes both, so its depth part is 0 and only the flag is left.
    EXPECT_EQ(stateOf(0), NotePad::OpensForm | (2 << NotePad::kDepthShift));
    EXPECT_EQ(stateOf(1), NotePad::ClosesForm);
    EXPECT_EQ(stateOf(2), -1);
    EXPECT_EQ(stateOf(3), NotePad::PlainLine);
    // An escaped quote neither opens nor closes the string: the "(" inside it does not count.
    EXPECT_EQ(stateOf(4), NotePad::OpensForm | NotePad::ClosesForm);

    type("(a\n  b\n; c", 0);
    EXPECT_EQ(stateOf(0), NotePad::OpensForm | (1 << NotePad::kDepthShift));
    EXPECT_EQ(stateOf(1), NotePad::Continuation | (1 << NotePad::kDepthShift));
    // A line inside an open form counts as a continuation even when it starts with a semicolon,
    // and it passes the depth of 1 on.
    EXPECT_EQ(stateOf(2), NotePad::Continuation | (1 << NotePad::kDepthShift));
}

TEST_F(NotePadTest, ReplaceAllEndsOnEmptyMatchesAndRefusesAnEmptySearch)
{
    type("axxbx", 0);
    EXPECT_FALSE(pad->replaceAll(QString(), QStringLiteral("y"), false, false));
    // True does not mean that something was replaced: a search without a match succeeds and leaves
    // the text alone. Only the empty search is refused.
    EXPECT_TRUE(pad->replaceAll(QStringLiteral("q"), QStringLiteral("y"), false, false));
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("axxbx"));

    // "x*" also matches the empty string between letters, so the replacing has to move on by
    // itself to come to an end. How many dashes result is left open.
    EXPECT_TRUE(pad->replaceAll(QStringLiteral("x*"), QStringLiteral("-"), false, true));
    EXPECT_FALSE(pad->toPlainText().contains(QLatin1Char('x')));
    EXPECT_TRUE(pad->toPlainText().contains(QStringLiteral("a")));
    EXPECT_TRUE(pad->toPlainText().contains(QStringLiteral("b")));

    type("one\ntwo", 0);
    // "^" matches at the start of each line with no length, and the inserted "> " must not be
    // matched again.
    EXPECT_TRUE(pad->replaceAll(QStringLiteral("^"), QStringLiteral("> "), false, true));
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("> one\n> two"));

    type("Cat cat", 0);
    EXPECT_TRUE(pad->replaceAll(QStringLiteral("cat"), QStringLiteral("dog"), true, false));
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("Cat dog"));
}

TEST_F(NotePadTest, SearchGoToLineAndCase)
{
    type("alpha\nbeta\ngamma", 0);
    EXPECT_TRUE(pad->search(QStringLiteral("BETA"), false, false, false));
    EXPECT_EQ(pad->textCursor().selectedText(), QStringLiteral("beta"));
    EXPECT_FALSE(pad->search(QStringLiteral("BETA"), false, true, false));
    // The search that failed left "beta" selected, and convertCase() works on that selection.
    pad->convertCase(true);
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("alpha\nBETA\ngamma"));
    pad->gotoLine(3);
    EXPECT_EQ(pad->textCursor().blockNumber(), 2);
    pad->gotoLine(99);
    EXPECT_EQ(pad->textCursor().blockNumber(), 2);
    pad->gotoLine(0);
    EXPECT_EQ(pad->textCursor().blockNumber(), 0);
}

TEST_F(NotePadTest, TheGutterShowsInItsColour)
{
    type("one\ntwo\nthree", 0);
    pad->show();
    const QImage image = pad->gutter()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Three lines do not reach the bottom of a pad 300 pixels high, so this corner shows the bare
    // gutter.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(30, 60, 90));
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn = drawn || image.pixelColor(x, y) != QColor(30, 60, 90);
    EXPECT_TRUE(drawn) << "line numbers are drawn";
}
