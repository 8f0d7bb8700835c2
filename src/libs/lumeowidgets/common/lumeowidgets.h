#pragma once

#include "lumeowidgets_global.h"

class QWidget;

// Process-wide registry through which any library finds the application's main window
// (mostly to parent its message boxes). Made when the library loads, never destroyed;
// the window is not owned. GUI thread only.
class LUMEOWIDGETS_EXPORT Lumeowidgets
{
public:
    static Lumeowidgets *getInstance();

    void setMainWindow(QWidget *window);
    QWidget *getMainWindow() const;

private:
    Lumeowidgets() = default;
    Lumeowidgets(const Lumeowidgets &) = delete;
    Lumeowidgets &operator=(const Lumeowidgets &) = delete;

    QWidget *mainWindow = nullptr;
    static Lumeowidgets *m_instance;
};
