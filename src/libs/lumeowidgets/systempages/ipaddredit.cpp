/*
 * Edits an IPv4 address in four linked fields and joins them into one dotted string. Each field
 * checks its own octet and moves the focus on when the number is complete or a dot is typed. The
 * surrounding frame filters the fields' key presses to let Backspace and the arrow keys cross from
 * one field to its neighbour. Any change in a field makes the frame emit the complete address,
 * with a separate signal for changes typed by the user.
 */
#include "ipaddredit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QRegExp>
#include <QRegExpValidator>

namespace {

// QIntValidator lets a too large number of as many digits stand as "intermediate", so
// a field would hold 300; an octet field must refuse it as typed.
class OctetValidator : public QIntValidator
{
public:
    OctetValidator(int top, QObject *parent)
        : QIntValidator(0, top, parent)
    {
    }

    // With a top of 255, "300" turns from Intermediate into Invalid and the last digit is refused.
    // An empty field fails toInt and keeps its state, so a field can still be cleared.
    State validate(QString &input, int &pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        const int value = input.toInt(&ok);
        if (state == Intermediate && ok && value > top())
            return Invalid;
        return state;
    }
};

} // namespace

IpPartLineEdit::IpPartLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new OctetValidator(255, this))
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(m_validator);
    connect(this, &QLineEdit::textEdited, this, &IpPartLineEdit::text_edited);
}

// With the old octet selected, the first digit typed replaces it.
void IpPartLineEdit::focusInEvent(QFocusEvent *event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}

// A flag left set would swallow a dot typed after a later return to this field.
void IpPartLineEdit::focusOutEvent(QFocusEvent *event)
{
    m_enteredByAdvance = false;
    QLineEdit::focusOutEvent(event);
}

void IpPartLineEdit::focusNext()
{
    // The last octet has no successor, so the focus stays there.
    if (!m_nextTab)
        return;
    m_nextTab->setFocus();
    m_nextTab->selectAll();
}

void IpPartLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Read first, then cleared, so the flag covers just the first key after an advance. In
    // "192.168", the 2 moves on and the dot is ignored; in "10.0", the 10 does not move on and the
    // dot does.
    const bool afterAdvance = m_enteredByAdvance;
    m_enteredByAdvance = false;
    // "192.168.0.10" typed as written: the third digit already moved on, and the dot
    // after it must not skip the next octet.
    if (event->key() == Qt::Key_Period && !afterAdvance)
        focusNext();
    QLineEdit::keyPressEvent(event);
}

void IpPartLineEdit::text_edited(const QString &text)
{
    // Judged against the full octet range, whatever validator the field carries now.
    QIntValidator octet(0, 255);
    QString copy = text;
    int pos = 0;
    if (octet.validate(copy, pos) != QValidator::Acceptable)
        return;
    // Two digits above 25 are complete, since 26 could only grow to 260 or more, while 25 may
    // still become 250 to 255. Thus "26" moves on at once and "25" waits for a digit or a dot.
    if (text.size() == 3 || (text.size() == 2 && text.toInt() > 25)) {
        focusNext();
        if (m_nextTab)
            m_nextTab->m_enteredByAdvance = true;
    }
}

IpAddrEdit::IpAddrEdit(QWidget *parent)
    : QFrame(parent)
{
    setProperty("isLumeo", true);
    setProperty("isEditBackgroundFrm", true);
    setFixedSize(200, 30);

    for (int i = 0; i < 4; ++i) {
        auto *part = new IpPartLineEdit(this);
        part->setFixedSize(45, 16);
        part->setAttribute(Qt::WA_MacShowFocusRect, false);
        part->setProperty("isLumeo", true);
        part->setProperty("isEditBackground", true);
        // The filter sees a key before the field does, so it can still read the cursor position
        // from before the key takes effect.
        part->installEventFilter(this);
        m_lineEdits.append(part);
    }
    for (int i = 0; i < 3; ++i) {
        auto *dot = new QLabel(QStringLiteral("."), this);
        dot->setFixedWidth(1);
        dot->setAlignment(Qt::AlignCenter);
        dot->setProperty("isLumeo", true);
        dot->setProperty("isEditBackground", true);
        m_dots.append(dot);
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(10);
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(m_lineEdits[i]);
        if (i < 3)
            layout->addWidget(m_dots[i]);
    }
    layout->addStretch();

    // Links each field to the next for the Tab key and for the typing advance. The fourth keeps a
    // null successor.
    for (int i = 0; i < 3; ++i) {
        setTabOrder(m_lineEdits[i], m_lineEdits[i + 1]);
        m_lineEdits[i]->setNextTabEdit(m_lineEdits[i + 1]);
    }
    for (IpPartLineEdit *part : qAsConst(m_lineEdits)) {
        // textChanged also fires for setText, textEdited only for input by the user, so settext
        // leads to textchanged but not to textedited.
        connect(part, &QLineEdit::textChanged, this, &IpAddrEdit::textchangedslot);
        connect(part, &QLineEdit::textEdited, this, &IpAddrEdit::texteditedslot);
    }
}

// The validator accepts only a match of the whole string, so "1.2.3" and "1.2.3.4.5" both empty
// the fields. The fields are set one after another, so textchanged can report mixtures of old and
// new octets on the way.
void IpAddrEdit::settext(const QString &text)
{
    static const QRegExp address(QStringLiteral(
        "((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"));
    QRegExpValidator validator(address);
    QString copy = text;
    int pos = 0;
    const bool ok = validator.validate(copy, pos) == QValidator::Acceptable;
    const QStringList pieces = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        m_lineEdits[i]->setText(ok ? pieces.value(i) : QString());
}

// Empty fields stay empty between the dots: four of them give "...", not an empty string.
QString IpAddrEdit::text() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_lineEdits[0]->text(), m_lineEdits[1]->text(), m_lineEdits[2]->text(), m_lineEdits[3]->text());
}

// The validator is made once and reused on later calls. With it "223" can be typed and "224" is
// refused.
void IpAddrEdit::setIPFirstSstrict()
{
    if (!m_firstValidator)
        m_firstValidator = new OctetValidator(223, this);
    m_lineEdits[0]->setValidator(m_firstValidator);
}

// A field that is not part of this editor gives 0, the same as the first octet.
int IpAddrEdit::getIndex(IpPartLineEdit *part) const
{
    const int index = m_lineEdits.indexOf(part);
    return index < 0 ? 0 : index;
}

void IpAddrEdit::textchangedslot(const QString &)
{
    emit textchanged(text());
}

void IpAddrEdit::texteditedslot(const QString &)
{
    emit textedited(text());
}

bool IpAddrEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *part = qobject_cast<IpPartLineEdit *>(watched);
    if (event->type() != QEvent::KeyPress || !part || !m_lineEdits.contains(part))
        return QFrame::eventFilter(watched, event);
    const int index = m_lineEdits.indexOf(part);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool atStart = part->cursorPosition() == 0;
    // Going back needs the cursor at the start of the field or, for Backspace, an empty field; the
    // first octet has nowhere to go back to.
    if (index > 0 && ((key == Qt::Key_Backspace && (part->text().isEmpty() || atStart))
                      || (key == Qt::Key_Left && atStart))) {
        IpPartLineEdit *previous = m_lineEdits[index - 1];
        previous->setFocus();
        // Gaining the focus selects the whole field. Placing the cursor afterwards drops that
        // selection, so the next key does not replace the octet.
        previous->setCursorPosition(previous->text().size());
    } else if (key == Qt::Key_Right && index < 3 && part->cursorPosition() == part->text().size()) {
        IpPartLineEdit *next = m_lineEdits[index + 1];
        next->setFocus();
        next->setCursorPosition(0);
    }
    // The key is not consumed and still reaches the field it was sent to, where Backspace or Left
    // at the start, or Right at the end, has nothing left to do.
    return QFrame::eventFilter(watched, event);
}
