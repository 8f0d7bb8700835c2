#include "iplugin.h"

#include "pluginmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace Bx {
namespace ExtensionSystem {

IPlugin::IPlugin() = default;

IPlugin::~IPlugin()
{
    // What the manager's shutdown already deleted is null here.
    PluginManager *manager = PluginManager::instance();
    for (int i = m_pooled.size() - 1; i >= 0; --i) {
        QObject *object = m_pooled.at(i);
        if (object && manager && manager->removeAutoReleasedObject(object))
            delete object;
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
}

QObject *IPlugin::remoteCommand(const QStringList &, const QString &, const QStringList &)
{
    return nullptr;
}

bool IPlugin::installTranslator(const QString &path, const QString &name, const QString &language)
{
    // The plug-in's texts follow the new language or none: the old language's catalogue
    // never stays behind a failed switch. Without the language's catalogue the English one
    // stands in, as for the program's own texts; without that too the texts stay as written.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    auto load = [&](const QString &lang) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = QDir(path).filePath(name + QLatin1Char('_') + lang + QStringLiteral(".qm"));
        return lang.isEmpty() || !translator->load(file) ? nullptr : translator.release();
    };
    const bool loaded = (m_translator = load(language)) != nullptr;
    if (!m_translator && language != QLatin1String("en"))
        m_translator = load(QStringLiteral("en"));
    if (m_translator)
        QCoreApplication::installTranslator(m_translator);
    return loaded;
}

void IPlugin::addAutoReleasedObject(QObject *object)
{
    if (PluginManager *manager = PluginManager::instance()) {
        manager->addAutoReleasedObject(object);
        if (object)
            m_pooled << object;
    }
}

} // namespace ExtensionSystem
} // namespace Bx
