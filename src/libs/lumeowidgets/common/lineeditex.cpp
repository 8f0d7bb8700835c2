#include "lineeditex.h"

#include <QVariant>

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

LineEditEx::LineEditEx(QWidget *parent, LineEditType type)
    : QLineEdit(parent)
    , m_lineEditType(type)
    , m_backgroundColor(69, 69, 69)
    , m_borderColor(11, 11, 11)
{
    initStyle();
    setContextMenuPolicy(Qt::NoContextMenu);
    toolTipTimer = new QTimer(this);
    // One expiry per hint: a repeating timer would hide every later tool tip of the
    // application every 3 s.
    toolTipTimer->setSingleShot(true);
    connect(toolTipTimer, &QTimer::timeout, this, &LineEditEx::slot_timerUpDate);
}

void LineEditEx::initStyle()
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    if (m_lineEditType == LineEdit_Rename) {
        setProperty("isLumeo", true);
        setProperty("isRename", true);
    }
}

void LineEditEx::keyPressEvent(QKeyEvent *event)
{
    static const QString kForbidden = QStringLiteral("\"*/:<>?\\|");
    const QString typed = event->text();
    if (!m_strToolTips.isEmpty() && typed.size() == 1 && kForbidden.contains(typed.at(0))) {
        toolTipTimer->start(kHintMs);
        const QRect cursor = cursorRect();
        QToolTip::showText(mapToGlobal(QPoint(cursor.left(), cursor.top() + 3)), m_strToolTips, this);
    }
    QLineEdit::keyPressEvent(event);
}

void LineEditEx::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_lineEditType != LineEdit_Rename)
        return;
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void LineEditEx::slot_timerUpDate()
{
    QToolTip::hideText();
}
