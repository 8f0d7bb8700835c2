/*
 * Declares the link between the plug-in pool and the frame widget. One manager at a time is
 * reachable through instance(), which gives null before the first is built and after the current
 * one is destroyed.
 */
#pragma once

#include "lumeocore_global.h"

#include <id.h>

#include <QObject>
#include <QVector>

class QAction;
class FancyWidget;

namespace LumeoCore {

class ILumeoMode;
namespace Internal {
class MainWindow;
}

// Watches the plug-in pool and places each mode's widget in its frame.
class LUMEOCORE_EXPORT LumeoModeManager : public QObject
{
    Q_OBJECT
public:
    LumeoModeManager(Internal::MainWindow *window, FancyWidget *widget);
    ~LumeoModeManager() override;

    static LumeoModeManager *instance();
    void init();
    QVector<ILumeoMode *> modes() const { return m_modes; }
    void addProjectSelector(QAction *) {}

signals:
    void currentModeAboutToChange(Bx::Utils::Id mode);

public slots:
    void objectAdded(QObject *object);
    void aboutToRemoveObject(QObject *object);
    void currentTabAboutToChange(int index);

private slots:
    void enabledStateChanged(bool enabled);

private:
    Internal::MainWindow *m_window;
    FancyWidget *m_widget;
    // In order of arrival and not owned; a mode must leave the list before it is deleted.
    QVector<ILumeoMode *> m_modes;
};

} // namespace LumeoCore
