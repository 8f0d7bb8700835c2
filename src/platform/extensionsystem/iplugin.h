#pragma once

#include "extensionsystem_global.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTranslator;

namespace Bx {
namespace ExtensionSystem {

class PluginManager;

// Base of every plug-in object. The manager calls initialize, then (once every plug-in
// is initialised) extensionsInitialized, then delayedInitialize once the event loop
// runs, and aboutToShutdown at the end; objects handed to addAutoReleasedObject stay in
// the pool until the manager's shutdown deletes them.
class EXTENSIONSYSTEM_EXPORT IPlugin : public QObject
{
    Q_OBJECT
public:
    enum ShutdownFlag { SynchronousShutdown = 0, AsynchronousShutdown = 1 };

    IPlugin();
    ~IPlugin() override;

    // False marks the plug-in as failed; errorString says why.
    virtual bool initialize(const QStringList &arguments, QString *errorString) = 0;
    virtual void extensionsInitialized() = 0;
    virtual bool delayedInitialize() { return false; }
    virtual ShutdownFlag aboutToShutdown() { return SynchronousShutdown; }
    virtual QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                                   const QStringList &arguments);
    virtual QList<QObject *> createTestObjects() const { return {}; }
    virtual bool installTranslator(const QString &) { return false; }
    // Loads "<path>/<name>_<language>.qm" and installs it in place of the translation
    // this plug-in installed last. False when it does not load: the last one is removed
    // all the same and "<name>_en.qm" stands in when there is one.
    virtual bool installTranslator(const QString &path, const QString &name, const QString &language);

    // Into the manager's pool; deleted by the manager at shutdown, or with this plug-in
    // when it goes first (a failed initialize), so the pool never holds an object that
    // still points at a freed plug-in.
    void addAutoReleasedObject(QObject *object);

private:
    QTranslator *m_translator = nullptr;
    QList<QPointer<QObject>> m_pooled;
};

} // namespace ExtensionSystem
} // namespace Bx

#define BxExtensionSystem_IPlugin_iid "Orinfield.LumeoPlugin"
