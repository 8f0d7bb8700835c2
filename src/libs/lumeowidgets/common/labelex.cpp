#include "labelex.h"

#include <QVariant>

#include "internal/widgetsupport.h"

#include <QMouseEvent>

LabelEx::LabelEx(QWidget *parent)
    : QLabel(parent)
{
    setFontColor(QColor(255, 255, 255));
}

void LabelEx::setFontColor(const QColor &color)
{
    setStyleSheet(QStringLiteral("QLabel{color:") + LumeoWidgetsInternal::colorText(color) + QStringLiteral(";}"));
}

void LabelEx::setText(const QString &text)
{
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text);
    if (width() < textWidth) {
        setToolTip(text);
        m_ownToolTip = true;
    } else if (m_ownToolTip) {
        // The tool tip of an earlier long text would describe a text no longer shown.
        setToolTip(QString());
        m_ownToolTip = false;
    }
    QLabel::setText(metrics.elidedText(text, Qt::ElideRight, width()));
}

void LabelEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_mouseclicked();
    QLabel::mousePressEvent(event);
}

void LabelEx::enterEvent(QEvent *event)
{
    emit signal_mouseenter();
    QLabel::enterEvent(event);
}

void LabelEx::leaveEvent(QEvent *event)
{
    emit signal_mouseleave();
    QLabel::leaveEvent(event);
}
