#include "clanguagetranslateframe.h"

#include <QVariant>

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>

CLanguageTranslateFrame::CLanguageTranslateFrame(QWidget *parent)
    : QFrame(parent)
{
    CLanguageTranslateFrame::createConnectAutoUpdateUI();
}

CLanguageTranslateFrame::~CLanguageTranslateFrame()
{
    if (QDesktopWidget *desktop = QApplication::desktop()) {
        disconnect(desktop, SIGNAL(screenCountChanged(int)), this, SLOT(onScreenCountChanged(int)));
        disconnect(desktop, SIGNAL(primaryScreenChanged()), this, SLOT(onPrimaryScreenChanged()));
        disconnect(desktop, SIGNAL(workAreaResized(int)), this, SLOT(onScreenCountChanged(int)));
    }
}

void CLanguageTranslateFrame::reTranslateUI()
{
}

void CLanguageTranslateFrame::createConnectAutoUpdateUI()
{
    QDesktopWidget *desktop = QApplication::desktop();
    if (!desktop)
        return;
    connect(desktop, SIGNAL(screenCountChanged(int)), this, SLOT(onScreenCountChanged(int)));
    connect(desktop, SIGNAL(primaryScreenChanged()), this, SLOT(onPrimaryScreenChanged()));
    connect(desktop, SIGNAL(workAreaResized(int)), this, SLOT(onScreenCountChanged(int)));
}

void CLanguageTranslateFrame::onScreenCountChanged(int)
{
    repaint(0, 0, width(), height());
}

void CLanguageTranslateFrame::onPrimaryScreenChanged()
{
    repaint(0, 0, width(), height());
}

void CLanguageTranslateFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        reTranslateUI();
}
