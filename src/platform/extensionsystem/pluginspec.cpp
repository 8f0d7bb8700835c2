#include "pluginspec.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QPluginLoader>

namespace Bx {
namespace ExtensionSystem {

PluginSpec::~PluginSpec()
{
    delete m_loader; // leaves the library loaded: the plug-in object is deleted by the manager
}

PluginSpec *PluginSpec::read(const QString &filePath, const QString &iid)
{
    auto *loader = new QPluginLoader(filePath);
    const QJsonObject meta = loader->metaData();
    if (meta.isEmpty() || meta.value(QStringLiteral("IID")).toString() != iid) {
        delete loader;
        return nullptr;
    }
    const QJsonObject data = meta.value(QStringLiteral("MetaData")).toObject();
    auto *spec = new PluginSpec;
    spec->m_loader = loader;
    spec->m_filePath = filePath;
    spec->m_name = data.value(QStringLiteral("Name")).toString();
    spec->m_version = data.value(QStringLiteral("Version")).toString();
    spec->m_compatVersion = data.value(QStringLiteral("CompatVersion")).toString();
    spec->m_category = data.value(QStringLiteral("Category")).toString();
    spec->m_description = data.value(QStringLiteral("Description")).toString();
    spec->m_required = data.value(QStringLiteral("Required")).toBool();
    for (const QJsonValue &value : data.value(QStringLiteral("Arguments")).toArray())
        spec->m_arguments << value.toString();
    // A dependency is a name, or an object with a "Name".
    for (const QJsonValue &value : data.value(QStringLiteral("Dependencies")).toArray()) {
        const QString dep = value.isObject() ? value.toObject().value(QStringLiteral("Name")).toString()
                                             : value.toString();
        if (!dep.isEmpty())
            spec->m_dependencies << dep;
    }
    if (spec->m_name.isEmpty())
        spec->fail(QStringLiteral("plug-in %1 has no name").arg(filePath));
    return spec;
}

void PluginSpec::fail(const QString &error)
{
    m_state = Failed;
    if (m_error.isEmpty())
        m_error = error;
}

} // namespace ExtensionSystem
} // namespace Bx
