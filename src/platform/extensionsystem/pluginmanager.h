#pragma once

#include "extensionsystem_global.h"

#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QStringList>

class QSettings;

namespace Bx {
namespace ExtensionSystem {

class IPlugin;
class PluginSpec;

// Reads the plug-ins of its folders (only those whose metadata carries the interface id
// set), loads them with the plug-ins they depend on first, and keeps the object pool
// through which plug-ins meet. One object per process, made by the program (or the
// host) on the GUI thread; instance() reaches it while it lives.
class EXTENSIONSYSTEM_EXPORT PluginManager : public QObject
{
    Q_OBJECT
public:
    PluginManager();
    ~PluginManager() override;

    static PluginManager *instance();

    void setPluginIID(const QString &iid) { m_iid = iid; }
    QString pluginIID() const { return m_iid; }

    // Both stay null until set; the manager keeps them, the caller owns them.
    void setGlobalSettings(QSettings *settings) { m_globalSettings = settings; }
    QSettings *globalSettings() const { return m_globalSettings; }
    void setSettings(QSettings *settings) { m_settings = settings; }
    QSettings *settings() const { return m_settings; }

    // Reads the specifications at once, so plugins() answers before loadPlugins().
    void setPluginPaths(const QStringList &paths);
    QStringList pluginPaths() const { return m_paths; }
    QList<PluginSpec *> plugins() const { return m_specs; }
    // In dependency order: every initialize, then every extensionsInitialized; each
    // delayedInitialize once the event loop runs. A plug-in whose dependency is missing
    // or failed fails too.
    void loadPlugins();
    // The order the plug-ins were loaded in (failed ones left out).
    QList<PluginSpec *> loadQueue() const { return m_queue; }

    void addAutoReleasedObject(QObject *object);
    // Out of the pool, announced first, without deleting it; false when it was not an
    // auto-released object of the pool.
    bool removeAutoReleasedObject(QObject *object);
    QList<QObject *> allObjects() const { return m_pool; }
    QReadWriteLock *listLock() { return &m_lock; }

    template<typename T>
    static QList<T *> getObjects()
    {
        QList<T *> result;
        PluginManager *manager = instance();
        if (!manager)
            return result;
        QReadLocker locker(manager->listLock());
        for (QObject *object : manager->m_pool) {
            if (T *typed = qobject_cast<T *>(object))
                result << typed;
        }
        return result;
    }

signals:
    void objectAdded(QObject *object);
    void aboutToRemoveObject(QObject *object);
    void pluginsChanged();

public slots:
    // aboutToShutdown of each plug-in (last loaded first), then the auto-released
    // objects are deleted (last added first, each announced), then the plug-in objects.
    void shutdown();

private:
    bool resolve(PluginSpec *spec, QList<PluginSpec *> &circle);
    void runDelayed();

    QString m_iid;
    QSettings *m_globalSettings = nullptr;
    QSettings *m_settings = nullptr;
    QStringList m_paths;
    QList<PluginSpec *> m_specs;
    QList<PluginSpec *> m_queue;
    QList<PluginSpec *> m_delayed;
    QList<QObject *> m_pool;
    QList<QObject *> m_autoReleased;
    QReadWriteLock m_lock;
    bool m_shutDown = false;
};

} // namespace ExtensionSystem
} // namespace Bx
