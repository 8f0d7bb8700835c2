#include "clanguagetranslatewidget.h"

#include <QVariant>

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>

CLanguageTranslateWidget::CLanguageTranslateWidget(QWidget *parent)
    : QWidget(parent)
{
    CLanguageTranslateWidget::createConnectAutoUpdateUI();
}

CLanguageTranslateWidget::~CLanguageTranslateWidget()
{
    if (QDesktopWidget *desktop = QApplication::desktop()) {
        disconnect(desktop, SIGNAL(screenCountChanged(int)), this, SLOT(onScreenCountChanged(int)));
        disconnect(desktop, SIGNAL(primaryScreenChanged()), this, SLOT(onPrimaryScreenChanged()));
        disconnect(desktop, SIGNAL(workAreaResized(int)), this, SLOT(onScreenCountChanged(int)));
    }
}

void CLanguageTranslateWidget::reTranslateUI()
{
}

void CLanguageTranslateWidget::createConnectAutoUpdateUI()
{
    QDesktopWidget *desktop = QApplication::desktop();
    if (!desktop)
        return;
    connect(desktop, SIGNAL(screenCountChanged(int)), this, SLOT(onScreenCountChanged(int)));
    connect(desktop, SIGNAL(primaryScreenChanged()), this, SLOT(onPrimaryScreenChanged()));
    connect(desktop, SIGNAL(workAreaResized(int)), this, SLOT(onScreenCountChanged(int)));
}

void CLanguageTranslateWidget::onScreenCountChanged(int)
{
    repaint(0, 0, width(), height());
}

void CLanguageTranslateWidget::onPrimaryScreenChanged()
{
    repaint(0, 0, width(), height());
}

void CLanguageTranslateWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        reTranslateUI();
}
