/*
 * Fills a generated form with one content widget and places the window under its anchor each time
 * it is shown. The anchor therefore has to be set before showing; without one the window stays
 * where it is. Showing and hiding are both caught in event().
 */
#include "popupwindow.h"

#include <QVariant>

#include "ui_popupwindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QToolButton>

PopUpWindow::PopUpWindow(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_PopUpWindow)
{
    ui->setupUi(this);
    // The flags are added to the existing ones; the popup type makes a click outside close the
    // window.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setFocus(Qt::PopupFocusReason);
    ui->scrollArea->setContentsMargins(0, 0, 0, 0);
    auto *pointer = new QToolButton(ui->fameMouse);
    pointer->resize(ui->fameMouse->size());
    pointer->setProperty("isLumeo", true);
    pointer->setProperty("isfameMouseLinux", true);
    setProperty("isLumeo", true);
    setProperty("isPopWinBackground", true);
}

PopUpWindow::~PopUpWindow()
{
    delete ui;
}

void PopUpWindow::setWidget(QWidget *widget, bool fit)
{
    QWidget *contents = ui->scrollAreaWidgetContents;
    // The layout is made once, so a later call does not exchange the content.
    if (!contents->layout()) {
        auto *layout = new QGridLayout;
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
        contents->setLayout(layout);
    }
    contents->setProperty("isLumeo", true);
    contents->setProperty("isSwitchingSpeedFrame", true);
    // Room for the pointer is added on top: a 200 by 100 widget under a 12 px pointer needs 200 by
    // 112.
    if (fit)
        resize(widget->width(), widget->height() + ui->fameMouse->height());
}

void PopUpWindow::setScrollAreaSize(QSize size)
{
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setMinimumSize(size);
}

void PopUpWindow::setParentGeometry(QWidget *anchor)
{
    // Held in a QPointer, which turns null when the anchor is destroyed; chanPoint then does
    // nothing.
    m_anchor = anchor;
}

void PopUpWindow::chanPoint()
{
    if (!m_anchor)
        return;
    const QPoint g = m_anchor->mapToGlobal(QPoint(0, 0));
    // An anchor at x 100, 40 px wide, puts a 200 px pop-up at 100 + 20 - 100 = 20. A negative
    // result is raised to 0.
    const int x = qMax(0, g.x() + m_anchor->width() / 2 - width() / 2);
    move(x, g.y() + m_anchor->height());
}

void PopUpWindow::setHide()
{
    hide();
}

bool PopUpWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        chanPoint();
        return QFrame::event(event);
    }
    if (event->type() == QEvent::Hide) {
        close();
        // The hide event ends here and does not reach QFrame.
        return true;
    }
    return QFrame::event(event);
}
