#include "lumeowidgets.h"

#include <QVariant>

// Made at load time, before any caller; the constructor touches nothing else.
Lumeowidgets *Lumeowidgets::m_instance = new Lumeowidgets;

Lumeowidgets *Lumeowidgets::getInstance()
{
    return m_instance;
}

void Lumeowidgets::setMainWindow(QWidget *window)
{
    mainWindow = window;
}

QWidget *Lumeowidgets::getMainWindow() const
{
    return mainWindow;
}
