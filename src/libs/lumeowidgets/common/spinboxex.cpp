/*
 * Adds one signal for a finished entry to QSpinBox and corrects text that lies outside the range.
 * Digits alone do not emit it, so a receiver is spared the half-typed numbers. During editing,
 * validate() lowers a number that is too large and fixup() raises one that is too small.
 */
#include "spinboxex.h"

#include <QVariant>

#include "internal/widgetsupport.h"

#include <QKeyEvent>
#include <QMouseEvent>

SpinBoxEx::SpinBoxEx(QWidget *parent)
    : QSpinBox(parent)
{
    initStyle();
}

void SpinBoxEx::initStyle()
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SpinBoxEx::setValue(int value)
{
    QSpinBox::setValue(value);
    emit signal_valueChanged();
}

void SpinBoxEx::setBorderErrorMsg(bool error)
{
    m_bordColor = error ? QColor(255, 0, 0) : m_backgroundColor;
}

QString SpinBoxEx::textFromValue(int value) const
{
    return m_showValue ? QString::number(value) : QStringLiteral("---");
}

int SpinBoxEx::valueFromText(const QString &text) const
{
    qCDebug(lcLumeoWidgets) << "text=" << text;
    // The dashes hold no number, so a hidden value reads back as -1.
    return m_showValue ? text.toInt() : -1;
}

QValidator::State SpinBoxEx::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // With maximum 100, a typed 150 is replaced by 100. Text that is no number reads as 0 and so
    // stays invalid while the maximum is positive.
    if (input.toInt() < maximum())
        return state;
    input = QString::number(maximum());
    return QSpinBox::validate(input, pos);
}

void SpinBoxEx::fixup(QString &input) const
{
    // Empty text reads as 0, so with minimum 5 it becomes 5.
    if (input.toInt() < minimum())
        input = QString::number(minimum());
    QSpinBox::fixup(input);
}

void SpinBoxEx::keyReleaseEvent(QKeyEvent *event)
{
    QSpinBox::keyReleaseEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit signal_valueChanged();
        break;
    default:
        break;
    }
}

void SpinBoxEx::mousePressEvent(QMouseEvent *event)
{
    isMousePressed = true;
    qCDebug(lcLumeoWidgets) << "mousePressEvent(QMouseEvent* event) = " << value();
    QSpinBox::mousePressEvent(event);
}

void SpinBoxEx::mouseReleaseEvent(QMouseEvent *event)
{
    // Holding an arrow button can step many times but is reported once, at the release.
    if (isMousePressed) {
        isMousePressed = false;
        qCDebug(lcLumeoWidgets) << "mouseReleaseEvent(QMouseEvent* event) = " << value();
        if (event->button() == Qt::LeftButton)
            emit signal_valueChanged();
    }
    QSpinBox::mouseReleaseEvent(event);
}

void SpinBoxEx::focusOutEvent(QFocusEvent *event)
{
    if (m_focusOutEvent) {
        // Runs first, so that text still being typed is taken over before the report.
        QSpinBox::focusOutEvent(event);
        emit signal_valueChanged();
    } else {
        // From here on neither Tab nor a click brings the focus back until another policy is set.
        setFocusPolicy(Qt::NoFocus);
    }
}
