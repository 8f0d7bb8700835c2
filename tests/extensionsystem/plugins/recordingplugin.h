/*
 * Gives the test plug-ins a common base that logs its lifecycle calls and puts one object into the
 * manager's pool. A subclass passes its name and, where initialize is to fail, a flag.
 */
#pragma once

#include <iplugin.h>

#include <QCoreApplication>
#include <QVariant>

// Writes each phase it goes through, and each deletion of its pool objects, to one list
// on the application object, so a test sees the order across plug-ins.
inline void recordPhase(const QString &entry)
{
    // An unset property reads as an empty list; the result is a copy, so it has to be written
    // back.
    QStringList log = qApp->property("pluginLog").toStringList();
    log << entry;
    qApp->setProperty("pluginLog", log);
}

class RecordedObject : public QObject
{
    Q_OBJECT
public:
    explicit RecordedObject(const QString &name) { setObjectName(name); }
    ~RecordedObject() override { recordPhase(QStringLiteral("deleted:") + objectName()); }
};

class RecordingPlugin : public Bx::ExtensionSystem::IPlugin
{
    Q_OBJECT
public:
    explicit RecordingPlugin(const char *name, bool fails = false) : m_name(QString::fromLatin1(name)), m_fails(fails) {}
    ~RecordingPlugin() override { recordPhase(m_name + QStringLiteral(":deleted")); }

    bool initialize(const QStringList &, QString *errorString) override
    {
        recordPhase(m_name + QStringLiteral(":initialize"));
        // Failing comes after the log entry but before the pool is touched, so a failed plug-in
        // leaves no object there.
        if (m_fails) {
            *errorString = QStringLiteral("broken on purpose");
            return false;
        }
        // The pool deletes this object; for tool the log then reads "deleted:tool.object".
        addAutoReleasedObject(new RecordedObject(m_name + QStringLiteral(".object")));
        return true;
    }
    void extensionsInitialized() override { recordPhase(m_name + QStringLiteral(":extensionsInitialized")); }
    bool delayedInitialize() override
    {
        recordPhase(m_name + QStringLiteral(":delayedInitialize"));
        return true;
    }
    ShutdownFlag aboutToShutdown() override
    {
        recordPhase(m_name + QStringLiteral(":aboutToShutdown"));
        return SynchronousShutdown;
    }

private:
    QString m_name;
    bool m_fails;
};
