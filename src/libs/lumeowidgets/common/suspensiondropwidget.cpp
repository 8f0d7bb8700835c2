/*
 * Places a small frameless window under its anchor each time it is shown, and hides it when it
 * loses the mouse or the focus, reporting false through signal_OnMouseEnter in both cases.
 */
#include "suspensiondropwidget.h"

#include <QVariant>

#include <QEvent>
#include <QToolButton>

SuspensionDropWidget::SuspensionDropWidget(QWidget *parent)
    : QWidget(parent)
    , m_anchor(parent)
{
    setWindowFlags(kHints);
    setAttribute(Qt::WA_TranslucentBackground);
    m_dropButton = new QToolButton(this);
    m_dropButton->setProperty("isLumeo", true);
    m_dropButton->setProperty("isDropDownButton", true);
    m_dropButton->setFixedSize(40, 16);
    connect(m_dropButton, &QToolButton::clicked, this, &SuspensionDropWidget::signal_OnButtonClicked);
    resize(m_dropButton->size());
}

SuspensionDropWidget::~SuspensionDropWidget()
{
    delete m_dropButton;
}

void SuspensionDropWidget::setParentWidget(QWidget *anchor)
{
    m_anchor = anchor;
}

// An anchor at global (100, 50) of 200 x 60 puts the 40 wide tab at x = 100 + 100 - 20 = 180 and y
// = 50 + 60 - 1 = 109, overlapping the anchor by one pixel. x does not go below 0; without an
// anchor the tab is not moved.
bool SuspensionDropWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Show && m_anchor) {
        const QPoint g = m_anchor->mapToGlobal(QPoint(0, 0));
        const int x = qMax(0, g.x() + m_anchor->width() / 2 - width() / 2);
        move(x, g.y() + m_anchor->height() - 1);
    }
    return QWidget::event(event);
}

void SuspensionDropWidget::focusOutEvent(QFocusEvent *event)
{
    hide();
    emit signal_OnMouseEnter(false);
    QWidget::focusOutEvent(event);
}

void SuspensionDropWidget::enterEvent(QEvent *event)
{
    show();
    emit signal_OnMouseEnter(true);
    QWidget::enterEvent(event);
}

void SuspensionDropWidget::leaveEvent(QEvent *event)
{
    hide();
    emit signal_OnMouseEnter(false);
    QWidget::leaveEvent(event);
}
