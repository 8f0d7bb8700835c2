#pragma once

#include "extensionsystem_global.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QPluginLoader;

namespace Bx {
namespace ExtensionSystem {

class IPlugin;

// One plug-in file and what its metadata says. Made by the manager when it reads a
// plug-in folder; plugin() is null until the plug-in loaded and initialised, and stays
// null when either failed (errorString() says why).
class EXTENSIONSYSTEM_EXPORT PluginSpec
{
public:
    enum State { Read, Loaded, Initialized, Running, Stopped, Failed };

    ~PluginSpec();
    PluginSpec(const PluginSpec &) = delete;
    PluginSpec &operator=(const PluginSpec &) = delete;

    QString name() const { return m_name; }
    QString version() const { return m_version; }
    QString compatVersion() const { return m_compatVersion; }
    QString category() const { return m_category; }
    QString description() const { return m_description; }
    bool isRequired() const { return m_required; }
    QStringList dependencies() const { return m_dependencies; }
    QStringList arguments() const { return m_arguments; }
    QString filePath() const { return m_filePath; }

    IPlugin *plugin() const { return m_state == Failed ? nullptr : m_plugin; }
    State state() const { return m_state; }
    bool hasError() const { return m_state == Failed; }
    QString errorString() const { return m_error; }

private:
    friend class PluginManager;
    PluginSpec() = default;
    // Null when the file is no plug-in or carries another interface id.
    static PluginSpec *read(const QString &filePath, const QString &iid);
    void fail(const QString &error);

    QString m_name;
    QString m_version;
    QString m_compatVersion;
    QString m_category;
    QString m_description;
    bool m_required = false;
    QStringList m_dependencies;
    QStringList m_arguments;
    QString m_filePath;
    QPluginLoader *m_loader = nullptr;
    IPlugin *m_plugin = nullptr;
    State m_state = Read;
    QString m_error;
};

} // namespace ExtensionSystem
} // namespace Bx
