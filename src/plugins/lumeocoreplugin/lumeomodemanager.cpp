/*
 * Follows the plug-in pool and keeps the list of modes in step with it. After init() has connected
 * to the pool, an added mode is listed, given to the frame widget and watched for its enabled
 * state; a removed one leaves both list and widget. Objects that are not modes are ignored.
 */
#include "lumeomodemanager.h"

#include "fancywidget.h"
#include "ilumeomode.h"

#include <pluginmanager.h>
#include <qtcassert.h>

namespace LumeoCore {

namespace {
LumeoModeManager *g_manager = nullptr;
}

LumeoModeManager::LumeoModeManager(Internal::MainWindow *window, FancyWidget *widget)
    : m_window(window), m_widget(widget)
{
    g_manager = this;
}

LumeoModeManager::~LumeoModeManager()
{
    // A newer manager may have taken over the pointer; only the current one clears it.
    if (g_manager == this)
        g_manager = nullptr;
}

LumeoModeManager *LumeoModeManager::instance()
{
    return g_manager;
}

void LumeoModeManager::init()
{
    auto *manager = Bx::ExtensionSystem::PluginManager::instance();
    if (!manager)
        return;
    // Connecting does not report objects already in the pool, so init() has to run before the
    // plug-ins add their modes.
    connect(manager, &Bx::ExtensionSystem::PluginManager::objectAdded, this, &LumeoModeManager::objectAdded,
            Qt::UniqueConnection);
    connect(manager, &Bx::ExtensionSystem::PluginManager::aboutToRemoveObject, this,
            &LumeoModeManager::aboutToRemoveObject, Qt::UniqueConnection);
}

void LumeoModeManager::objectAdded(QObject *object)
{
    auto *mode = qobject_cast<ILumeoMode *>(object);
    if (!mode)
        return;
    m_modes.append(mode);
    if (m_widget)
        m_widget->addWidget(mode);
    connect(mode, &ILumeoMode::enabledStateChanged, this, &LumeoModeManager::enabledStateChanged);
}

void LumeoModeManager::aboutToRemoveObject(QObject *object)
{
    auto *mode = qobject_cast<ILumeoMode *>(object);
    if (!mode)
        return;
    m_modes.removeAll(mode);
    if (m_widget)
        m_widget->removeWidget(mode);
}

void LumeoModeManager::enabledStateChanged(bool enabled)
{
    auto *mode = qobject_cast<ILumeoMode *>(sender());
    BX_ASSERT(mode, return);
    if (QWidget *w = mode->widget())
        w->setEnabled(enabled);
}

void LumeoModeManager::currentTabAboutToChange(int index)
{
    // The index is a place in m_modes, which is the order of arrival; one outside the list emits
    // nothing.
    if (index >= 0 && index < m_modes.size() && m_modes.at(index))
        emit currentModeAboutToChange(m_modes.at(index)->id());
}

} // namespace LumeoCore
