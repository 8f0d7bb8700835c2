/*
 * Keeps one state word per text block and draws it as markers beside the text. An edit enters at
 * contentsChange, which calls setBlockState downwards from the changed block; each result builds
 * on the block above, so the order matters. The gutter painting reads these words, and so does
 * keyPressEvent to indent after Return. The gutter is a plain child widget whose paint and mouse
 * events arrive through eventFilter, placed by layoutGutter in the strip that the viewport margin
 * frees. Replacing and case conversion edit through text cursors and so take the same
 * contentsChange path.
 */
#include "notepad.h"

#include "config.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

namespace {

// A block without a state reports -1, which has every bit set, so testing flags on it directly
// would find them all.
int stateBits(int state) { return state == -1 ? 0 : state; }

int leadingWhiteSpace(const QString &text)
{
    int i = 0;
    while (i < text.length() && text.at(i).isSpace())
        ++i;
    return i;
}

// d0 is the depth before the line, d1 the depth after it. From 0 to 2 gives OpensForm with depth 2
// (0x202), from 2 to 1 ClosesForm and Continuation with depth 1 (0x111), and from 0 to 0 OpensForm
// and ClosesForm (0x03), which the gutter leaves unmarked.
int formState(bool inString, int d0, int d1)
{
    return (inString ? NotePad::InString : 0) | ((d0 == 0 || d1 > d0) ? NotePad::OpensForm : 0)
           | ((d1 == 0 || d1 < d0) ? NotePad::ClosesForm : 0) | ((d0 != 0 && d1 != 0) ? NotePad::Continuation : 0)
           | (d1 << NotePad::kDepthShift);
}

} // namespace

NotePad::NotePad(Config *settings, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_settings(settings)
{
    // Runs while m_gutter is still null; the gutter is laid out at the end of the constructor.
    reconfig(3);
    m_gutter = new QWidget(this);
    m_gutter->installEventFilter(this);
    m_gutter->setCursor(Qt::PointingHandCursor);
    m_gutter->setAutoFillBackground(true);
    QPalette palette = m_gutter->palette();
    palette.setColor(QPalette::Window, QColor(30, 60, 90));
    m_gutter->setPalette(palette);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setCursorWidth(2);
    setMouseTracking(true);
    QPalette own = this->palette();
    own.setColor(QPalette::Highlight, Qt::yellow);
    own.setColor(QPalette::HighlightedText, Qt::blue);
    setPalette(own);

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &NotePad::ensureCursorVisible);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &NotePad::blockCountChanged);
    connect(document(), &QTextDocument::contentsChange, this, &NotePad::contentsChange);
    if (m_settings)
        connect(m_settings, &Config::reread, this, qOverload<int>(&NotePad::reconfig));
    connect(this, &QPlainTextEdit::updateRequest, m_gutter, [this] { m_gutter->update(); });
    layoutGutter();
}

// Deleting a child takes it off the parent's child list, so the base destructor does not delete it
// again.
NotePad::~NotePad() { delete m_gutter; }

void NotePad::setTextCharFormat(const QTextCharFormat &format)
{
    m_typingFormat = format;
    mergeCurrentCharFormat(format);
}

void NotePad::reconfig() { reconfig(3); }

// The value 2 applies font and tab width from the settings; adding 1 suppresses the Repaint marks
// and the gutter layout that otherwise follow. 1 alone changes nothing.
void NotePad::reconfig(int flags)
{
    if (!m_settings)
        return;
    if (flags & 2) {
        QFont font(m_settings->fontFamily, m_settings->fontSize);
        font.setFixedPitch(true);
        setFont(font);
        // This font applies to tooltips in the whole application, not only to those of this edit.
        QToolTip::setFont(font);
        setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char('X')) * m_settings->tabSize);
        if (!(flags & 1)) {
            for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
                if (b.userState() != -1)
                    b.setUserState(b.userState() | Repaint);
            }
            layoutGutter();
        }
    }
}

// Has to run again when the font, the digit count or the size changes. With two digits 8 pixels
// wide the number column is 8 * 2 + 4 = 20 and the gutter 20 + 9 + 2 * 4 = 37, which is also the
// left margin of the viewport.
void NotePad::layoutGutter()
{
    if (!m_gutter)
        return;
    // The number column fits the widest line number.
    m_numberWidth = (m_settings && !m_settings->showLineNumber)
                        ? 0
                        : fontMetrics().horizontalAdvance(QLatin1Char('9')) * m_digitCount + 4;
    const int width = m_numberWidth + m_markerSize + 2 * m_markerOffset;
    setViewportMargins(width, 0, 0, 0);
    const QRect cr = contentsRect();
    m_gutter->setGeometry(QRect(cr.left(), cr.top(), width, cr.height()));
}

void NotePad::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    layoutGutter();
}

void NotePad::blockCountChanged(int count)
{
    m_digitCount = qMax(2, QString::number(count).length());
    layoutGutter();
}

void NotePad::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!m_settings || !m_settings->whitespaces)
        return;
    QPainter painter(viewport());
    painter.setPen(Qt::darkGray);
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF geometry = blockBoundingGeometry(block).translated(offset);
        if (geometry.top() > viewport()->height())
            break;
        const QString text = block.text();
        QTextLayout *layout = block.layout();
        for (int i = 0; i < text.length(); ++i) {
            const QChar c = text.at(i);
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
                continue;
            const QTextLine line = layout->lineForTextPosition(i);
            if (!line.isValid())
                continue;
            // drawText at a point expects the baseline, so the ascent is added to the top of the
            // line.
            const QPointF at(geometry.left() + line.cursorToX(i), geometry.top() + line.y() + line.ascent());
            painter.drawText(at, c == QLatin1Char(' ') ? QString(QChar(0x00B7)) : QString(QChar(0x21B9)));
        }
    }
}

void NotePad::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The base class would insert a line separator here, which breaks the line without starting a
    // new block, while states and line numbers are kept per block.
    if (isReturn && event->modifiers() == Qt::ShiftModifier)
        return;
    QTextCursor cursor = textCursor();
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    const bool onlySpaceBefore = before.trimmed().isEmpty();

    if (m_settings && key == Qt::Key_Backspace && m_settings->backUnindent && !cursor.hasSelection()
        && cursor.positionInBlock() > 0 && onlySpaceBefore) {
        // Counts characters: at position 6 with indentSize 4 two remain, at position 3 none.
        // Position 0 is left to the base class, which joins the line to the one above.
        const int n = qMin(cursor.positionInBlock(), m_settings->indentSize);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, n);
        cursor.removeSelectedText();
        return;
    }
    if (m_settings && key == Qt::Key_Tab && m_settings->tabIndents) {
        const QString indent(m_settings->indentSize, QLatin1Char(' '));
        if (cursor.hasSelection()) {
            QTextBlock first = document()->findBlock(cursor.selectionStart());
            QTextBlock last = document()->findBlock(cursor.selectionEnd());
            // Each block touched by the selection is indented, as one undo step. position() is
            // read afresh in each round because the earlier inserts have moved the later blocks.
            if (first != last) {
                QTextCursor edit(document());
                edit.beginEditBlock();
                for (QTextBlock b = first; b.isValid(); b = b.next()) {
                    edit.setPosition(b.position());
                    edit.insertText(indent);
                    if (b == last)
                        break;
                }
                edit.endEditBlock();
                return;
            }
        } else if (onlySpaceBefore) {
            cursor.insertText(indent);
            return;
        }
    }
    if (m_settings && key == Qt::Key_Tab && m_settings->spaceTabs) {
        // Inserts a fixed count, not up to the next tab stop: from column 3 with tabSize 4 the
        // cursor lands on column 7.
        textCursor().insertText(QString(m_settings->tabSize, QLatin1Char(' ')));
        return;
    }

    mergeCurrentCharFormat(m_typingFormat);
    QPlainTextEdit::keyPressEvent(event);
    if (isReturn && m_settings && m_settings->autoIndent) {
        // The base class has split the line and contentsChange has run by now, so the new block's
        // state can be read. After a line that has 2 leading whitespace characters and opens a
        // form, indentSize 4 gives 6 spaces; a leading tab counts as one.
        QTextBlock block = textCursor().block();
        const int state = stateBits(block.userState());
        if ((state & Continuation) && !(state & PlainLine)) {
            const QTextBlock previous = block.previous();
            const int prevState = stateBits(previous.userState());
            int n = leadingWhiteSpace(previous.text());
            if ((prevState & OpensForm) && !(prevState & PlainLine))
                n += m_settings->indentSize;
            textCursor().insertText(QString(n, QLatin1Char(' ')));
        }
    }
}

// Computes the state from the block's text and the state above, so blocks must be handled top
// down. It may also rewrite the block above, because a run of semicolon lines learns its shape
// only from the line that follows. From depth 0, "(a (b" gives 0x202, then "c)" gives 0x111 and
// "d)" gives 0x01.
int NotePad::setBlockState(QTextBlock &block)
{
    QTextBlock previous = block.previous();
    int p = previous.isValid() ? previous.userState() : -1;
    // With PlainLine the high bits are a column, not a depth, so they must not be carried over.
    if (p == -1 || (p & PlainLine))
        p = 0;
    int d0 = p >> kDepthShift;
    bool inString = p & InString;
    const QString text = block.text();
    const int n = text.length();
    const int i = leadingWhiteSpace(text);
    int state = -1;

    if (i < n && text.at(i) == QLatin1Char(';')) {
        if ((p & Semicolon) && d0 > 0) {
            state = ClosesForm | Semicolon | ((d0 - 1) << kDepthShift);
        } else if (p & Semicolon) {
            // A second semicolon line turns the lone 0x08 above into an opener, 0x10A; a third
            // finds 0x09 above and makes it a middle line, 0x118. The newest line is the closer,
            // 0x09, until another follows.
            previous.setUserState((p & (Kept | Repaint)) | ((p & ClosesForm) ? Continuation : OpensForm) | Semicolon
                                  | (1 << kDepthShift));
            state = ClosesForm | Semicolon;
        } else if (d0 == 0) {
            state = Semicolon;
        } else {
            state = formState(inString, d0, d0);
        }
    } else {
        if ((p & Semicolon) && (p & (OpensForm | Continuation))) {
            previous.setUserState(Semicolon | ((p & Continuation) ? ClosesForm : 0));
            d0 = 0;
        }
        if (d0 == 0 && i == n) {
            // A blank line loses its state only at depth 0; inside an open form it becomes a
            // Continuation.
            state = -1;
        } else if (d0 == 0 && text.at(i) != QLatin1Char('(')) {
            state = PlainLine | (i << kDepthShift);
        } else {
            int d = d0;
            bool plain = false;
            for (int k = i; k < n; ++k) {
                const QChar c = text.at(k);
                if (c == QLatin1Char('"') && (k == 0 || text.at(k - 1) != QLatin1Char('\\'))) {
                    inString = !inString;
                    continue;
                }
                if (inString)
                    continue;
                if (c == QLatin1Char(';'))
                    break;
                if (c == QLatin1Char('(')) {
                    ++d;
                } else if (c == QLatin1Char(')')) {
                    if (--d == -1) {
                        // A surplus closing parenthesis: "())" from depth 0 stores column 2, and
                        // the next line starts again at depth 0.
                        state = PlainLine | (k << kDepthShift);
                        plain = true;
                        break;
                    }
                }
            }
            if (!plain)
                state = formState(inString, d0, d);
        }
    }
    // The old word passes on just these two flags, and not when it is -1, whose bits would switch
    // both on.
    if (state != -1 && block.userState() != -1)
        state |= block.userState() & (Kept | Repaint);
    block.setUserState(state);
    return state;
}

void NotePad::contentsChange(int from, int, int)
{
    QTextBlock current = textCursor().block();
    // A block without a state borrows the one above; the borrowed word stays if the loop below
    // ends before reaching this block.
    if (current.userState() == -1 && current.previous().isValid() && current.previous().userState() != -1)
        current.setUserState(current.previous().userState() | Repaint);

    const QTextBlock first = document()->firstBlock();
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        const int old = stateBits(block.userState());
        int state = setBlockState(block);
        const int bits = stateBits(state);
        // A semicolon line that remains one is provisionally a closer, and evaluating the next
        // line corrects it if the run goes on. The next block then gets its old state back,
        // because its own round compares against it, and this block's word is read again.
        if ((old & Semicolon) && (bits & Semicolon) && !(old & PlainLine) && !(bits & PlainLine)) {
            QTextBlock next = block.next();
            if (next.isValid()) {
                const int nextOld = next.userState();
                setBlockState(next);
                next.setUserState(nextOld);
            }
            state = block.userState();
        }
        const int now = stateBits(state);
        // setBlockState has already stored the new state, so leaving here skips only the Repaint
        // mark and the blocks below.
        if ((now & OpensForm) && !(now & Continuation) && block != first)
            break;
        if (state != -1)
            block.setUserState(state | Repaint);
    }
    if (m_gutter)
        m_gutter->update();
}

bool NotePad::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the gutter's own handlers from running. Qt sends a double click in
    // place of the second press, so both are handled alike.
    if (watched == m_gutter) {
        switch (event->type()) {
        case QEvent::Paint:
            extraAreaPaintEvent();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            extraAreaMouseEvent(static_cast<QMouseEvent *>(event));
            return true;
        default:
            break;
        }
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

// Block geometry is in viewport coordinates and fits the gutter unchanged because layoutGutter
// keeps the top margin at 0. Lines reach the block edges so that consecutive blocks join up. With
// a number width of 20 the marker spans x 24 to 32 around xc = 28.
void NotePad::extraAreaPaintEvent()
{
    QPainter painter(m_gutter);
    const int fontHeight = fontMetrics().height();
    const int n = m_numberWidth;
    const int m = m_markerSize;
    const int o = m_markerOffset;
    const int k = m_strokeLength;
    const int xc = o + n + m / 2;
    const QPointF offset = contentOffset();
    const int current = textCursor().blockNumber();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF geometry = blockBoundingGeometry(block).translated(offset);
        const int top = static_cast<int>(geometry.top());
        const int bottom = static_cast<int>(geometry.bottom());
        if (top > viewport()->height())
            break;
        const int yc = top + fontHeight / 2;
        QFont font = painter.font();
        painter.setPen(Qt::gray);
        if (block.blockNumber() == current) {
            painter.setPen(Qt::yellow);
            font.setWeight(75);
        } else {
            font.setWeight(50);
        }
        painter.setFont(font);
        if (m_settings && m_settings->showLineNumber) {
            painter.drawText(QRect(0, top, n, fontHeight), Qt::AlignRight, QString::number(block.blockNumber() + 1));
            painter.setPen(Qt::gray);
        }
        const int state = block.userState();
        const int bits = stateBits(state);
        const bool lonely = (bits & OpensForm) && (bits & ClosesForm) && !(bits & Continuation);
        if (state != -1 && !(bits & PlainLine) && !lonely) {
            if (bits & OpensForm) {
                const QRect marker(o + n, yc - m / 2, m, m);
                if (bits & Semicolon)
                    painter.drawEllipse(marker);
                else
                    painter.drawRoundedRect(marker, 7, 3);
                painter.drawLine(xc, yc + m / 2, xc, bottom);
                if (bits & Continuation)
                    painter.drawLine(xc, top, xc, yc - m / 2);
                painter.drawLine(xc - k, yc, xc + k, yc);
            } else if (bits & ClosesForm) {
                painter.drawLine(xc, yc, xc + k, yc);
                // A closer that leaves an outer form open carries the line on to the next block;
                // the outermost one stops at its stroke.
                painter.drawLine(xc, top, xc, (bits & Continuation) ? bottom : yc);
            } else if (bits & Continuation) {
                painter.drawLine(xc, top, xc, bottom);
            }
        }
        // Painting a block clears its mark; blocks not reached by this loop keep theirs.
        if (state != -1 && (state & Repaint))
            block.setUserState(state & ~Repaint);
    }
}

QTextBlock NotePad::findBlockByY(int y)
{
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF geometry = blockBoundingGeometry(block).translated(offset);
        if (geometry.top() > viewport()->height())
            break;
        if (geometry.contains(QPointF(0, y)) || (y >= geometry.top() && y < geometry.bottom()))
            return block;
    }
    // A click below the last line ends here, so callers have to test the block for validity.
    return QTextBlock();
}

void NotePad::extraAreaMouseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QTextBlock block = findBlockByY(event->pos().y());
    if (!block.isValid())
        return;
    const int top = static_cast<int>(blockBoundingGeometry(block).translated(contentOffset()).top());
    // Must match the rectangle drawn in extraAreaPaintEvent; it is tested even for blocks drawn
    // without a marker.
    const QRect marker(m_numberWidth + m_markerOffset, top + fontMetrics().height() / 2 - m_markerSize / 2, m_markerSize,
                       m_markerSize);
    if (marker.contains(event->pos())) {
        ensureCursorVisible();
        layoutGutter();
    }
}

// Hides the base class slot of the same name. A cursor in an invisible block moves to the nearest
// visible block above, or stays if there is none. setTextCursor emits cursorPositionChanged and so
// calls this again, but that call returns at once because the block is visible.
void NotePad::ensureCursorVisible()
{
    QTextBlock block = textCursor().block();
    if (block.isVisible())
        return;
    while (block.isValid() && !block.isVisible())
        block = block.previous();
    if (block.isValid()) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(block.position());
        setTextCursor(cursor);
    }
}

void NotePad::mousePressEvent(QMouseEvent *event) { QPlainTextEdit::mousePressEvent(event); }

void NotePad::mouseMoveEvent(QMouseEvent *event)
{
    m_hoveredBlock = QTextBlock();
    viewport()->setCursor(Qt::IBeamCursor);
    QPlainTextEdit::mouseMoveEvent(event);
}

void NotePad::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const bool selection = textCursor().hasSelection();
    menu.addAction(tr("Cu&t"), this, &QPlainTextEdit::cut)->setEnabled(selection);
    menu.addAction(tr("&Copy"), this, &QPlainTextEdit::copy)->setEnabled(selection);
    menu.addAction(tr("&Paste"), this, &QPlainTextEdit::paste)->setEnabled(canPaste());
    menu.addAction(tr("Delete"), this, &NotePad::deleteSelected)->setEnabled(selection);
    menu.addAction(tr("Select All"), this, &QPlainTextEdit::selectAll)->setEnabled(!document()->isEmpty());
    menu.addSeparator();
    menu.exec(event->globalPos());
}

// Qt searches forwards from the end of a selection and backwards from its start, so repeated calls
// advance. There is no wrapping round; no match gives a null cursor.
QTextCursor NotePad::find(const QString &text, const QTextCursor &from, bool backward, bool matchCase, bool regExp) const
{
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (regExp)
        return document()->find(QRegularExpression(text), from, flags);
    if (matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    return document()->find(text, from, flags);
}

bool NotePad::search(QString text, bool backward, bool matchCase, bool regExp)
{
    if (text.isEmpty())
        return false;
    const QTextCursor found = find(text, textCursor(), backward, matchCase, regExp);
    if (found.isNull())
        return false;
    setTextCursor(found);
    return true;
}

// Works in two steps: without a selection a call only finds and selects a match, and the next call
// replaces it. The selection is replaced as it stands, without being compared with the search
// text.
void NotePad::replace(QString text, QString replacement, bool backward, bool matchCase, bool regExp)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        search(text, backward, matchCase, regExp);
        return;
    }
    const int position = cursor.position();
    const int length = cursor.selectedText().length();
    cursor.beginEditBlock();
    cursor.insertText(replacement);
    cursor.endEditBlock();
    // After a selection from 10 to 15 is replaced, the cursor returns to 10, so a backward search
    // continues before the replacement.
    if (backward)
        cursor.setPosition(qMax(0, position - length));
    setTextCursor(cursor);
}

bool NotePad::replaceAll(QString text, QString replacement, bool matchCase, bool regExp)
{
    if (text.isEmpty())
        return false;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.beginEditBlock();
    int guard = document()->characterCount() + 1;
    for (;;) {
        QTextCursor found = find(text, cursor, false, matchCase, regExp);
        if (found.isNull())
            break;
        const bool empty = !found.hasSelection();
        found.insertText(replacement);
        // Going on behind the inserted text keeps a replacement from being matched again, so
        // replacing "a" with "aa" ends.
        cursor = found;
        // An empty match would be found again at the same place: step past it.
        if (empty) {
            if (guard-- <= 0 || !cursor.movePosition(QTextCursor::NextCharacter))
                break;
        }
    }
    // The edit block belongs to the document, so the cursor reassigned in the loop can still close
    // it. The result is true even when nothing matched.
    cursor.endEditBlock();
    return true;
}

void NotePad::gotoLine(int lineNumber)
{
    // Lines count from 1, blocks from 0: in a text of 100 lines, 0 leads to block 0 and 500 to
    // block 99.
    const int line = qBound(1, lineNumber, document()->blockCount());
    QTextCursor cursor(document()->findBlockByNumber(line - 1));
    setTextCursor(cursor);
}

void NotePad::deleteSelected() { textCursor().removeSelectedText(); }

void NotePad::convertCase(bool toUpper)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    // selectedText marks block ends with paragraph separators, which insertText turns back into
    // blocks, so a selection over several lines keeps its breaks.
    const QString text = cursor.selectedText();
    cursor.insertText(toUpper ? text.toUpper() : text.toLower());
}

void NotePad::toUpperCase() { convertCase(true); }

void NotePad::toLowerCase() { convertCase(false); }
