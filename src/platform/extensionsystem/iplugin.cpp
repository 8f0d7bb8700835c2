#include "iplugin.h"

#include "pluginmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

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
    auto *translator = new QTranslator;
    const QString file = QDir(path).filePath(name + QLatin1Char('_') + language + QStringLiteral(".qm"));
    if (language.isEmpty() || !translator->load(file)) {
        delete translator;
        return false;
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = translator;
    QCoreApplication::installTranslator(m_translator);
    return true;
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
