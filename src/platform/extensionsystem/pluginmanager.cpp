#include "pluginmanager.h"

#include "iplugin.h"
#include "pluginspec.h"

#include <QDir>
#include <QLibrary>
#include <QPluginLoader>
#include <QTimer>

namespace Bx {
namespace ExtensionSystem {

namespace {
PluginManager *g_instance = nullptr;
}

PluginManager::PluginManager()
{
    g_instance = this;
}

PluginManager::~PluginManager()
{
    shutdown();
    qDeleteAll(m_specs);
    if (g_instance == this)
        g_instance = nullptr;
}

PluginManager *PluginManager::instance()
{
    return g_instance;
}

void PluginManager::setPluginPaths(const QStringList &paths)
{
    m_paths = paths;
    qDeleteAll(m_specs);
    m_specs.clear();
    m_queue.clear();
    for (const QString &path : paths) {
        QDir dir(path);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString full = dir.absoluteFilePath(file);
            if (!QLibrary::isLibrary(full))
                continue;
            if (PluginSpec *spec = PluginSpec::read(full, m_iid))
                m_specs << spec;
        }
    }
    emit pluginsChanged();
}

bool PluginManager::resolve(PluginSpec *spec, QList<PluginSpec *> &circle)
{
    if (m_queue.contains(spec))
        return true;
    if (spec->hasError())
        return false;
    if (circle.contains(spec)) {
        spec->fail(QStringLiteral("circular dependency of %1").arg(spec->name()));
        return false;
    }
    circle << spec;
    for (const QString &dep : spec->dependencies()) {
        PluginSpec *found = nullptr;
        for (PluginSpec *other : m_specs) {
            if (other->name() == dep) {
                found = other;
                break;
            }
        }
        if (!found) {
            spec->fail(QStringLiteral("%1 needs %2, which is missing").arg(spec->name(), dep));
            circle.removeAll(spec);
            return false;
        }
        if (!resolve(found, circle)) {
            spec->fail(QStringLiteral("%1 needs %2, which failed: %3")
                           .arg(spec->name(), dep, found->errorString()));
            circle.removeAll(spec);
            return false;
        }
    }
    circle.removeAll(spec);
    m_queue << spec;
    return true;
}

void PluginManager::loadPlugins()
{
    m_queue.clear();
    for (PluginSpec *spec : m_specs) {
        QList<PluginSpec *> circle;
        resolve(spec, circle);
    }

    // Dependencies sit before their users in the queue; a plug-in whose dependency
    // failed while loading fails as well.
    QList<PluginSpec *> loaded;
    for (PluginSpec *spec : m_queue) {
        bool depsOk = true;
        for (const QString &dep : spec->dependencies()) {
            for (PluginSpec *other : m_specs) {
                if (other->name() == dep && other->hasError()) {
                    spec->fail(QStringLiteral("%1 needs %2, which failed: %3")
                                   .arg(spec->name(), dep, other->errorString()));
                    depsOk = false;
                }
            }
        }
        if (!depsOk)
            continue;
        QObject *root = spec->m_loader->instance();
        auto *plugin = qobject_cast<IPlugin *>(root);
        if (!plugin) {
            spec->fail(root ? QStringLiteral("%1 is no plug-in object").arg(spec->filePath())
                            : spec->m_loader->errorString());
            continue;
        }
        spec->m_plugin = plugin;
        spec->m_state = PluginSpec::Loaded;
        QString error;
        if (!plugin->initialize(spec->arguments(), &error)) {
            spec->fail(error.isEmpty() ? QStringLiteral("%1 did not initialize").arg(spec->name()) : error);
            delete plugin;
            spec->m_plugin = nullptr;
            continue;
        }
        spec->m_state = PluginSpec::Initialized;
        loaded << spec;
    }
    m_queue = loaded;

    // Users first, so each sees what its dependencies set up in initialize.
    for (int i = m_queue.size() - 1; i >= 0; --i) {
        m_queue.at(i)->m_plugin->extensionsInitialized();
        m_queue.at(i)->m_state = PluginSpec::Running;
    }
    m_delayed = m_queue;
    QTimer::singleShot(0, this, &PluginManager::runDelayed);
}

void PluginManager::runDelayed()
{
    if (m_delayed.isEmpty() || m_shutDown)
        return;
    PluginSpec *spec = m_delayed.takeFirst();
    if (spec->m_plugin && !spec->hasError())
        spec->m_plugin->delayedInitialize();
    if (!m_delayed.isEmpty())
        QTimer::singleShot(0, this, &PluginManager::runDelayed);
}

void PluginManager::addAutoReleasedObject(QObject *object)
{
    if (!object)
        return;
    {
        QWriteLocker locker(&m_lock);
        if (m_pool.contains(object))
            return;
        m_pool << object;
        m_autoReleased << object;
    }
    emit objectAdded(object);
}

bool PluginManager::removeAutoReleasedObject(QObject *object)
{
    {
        QReadLocker locker(&m_lock);
        if (!object || !m_autoReleased.contains(object))
            return false;
    }
    emit aboutToRemoveObject(object);
    QWriteLocker locker(&m_lock);
    m_pool.removeAll(object);
    return m_autoReleased.removeAll(object) > 0;
}

void PluginManager::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_delayed.clear();
    for (int i = m_queue.size() - 1; i >= 0; --i) {
        if (IPlugin *plugin = m_queue.at(i)->m_plugin)
            plugin->aboutToShutdown();
    }
    while (!m_autoReleased.isEmpty()) {
        QObject *object = m_autoReleased.takeLast();
        emit aboutToRemoveObject(object);
        {
            QWriteLocker locker(&m_lock);
            m_pool.removeAll(object);
        }
        delete object;
    }
    for (int i = m_queue.size() - 1; i >= 0; --i) {
        PluginSpec *spec = m_queue.at(i);
        delete spec->m_plugin;
        spec->m_plugin = nullptr;
        spec->m_state = PluginSpec::Stopped;
    }
}

} // namespace ExtensionSystem
} // namespace Bx
