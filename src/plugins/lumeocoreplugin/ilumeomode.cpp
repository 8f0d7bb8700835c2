/*
 * Keeps a mode's enabled flag and emits enabledStateChanged() only on a real change, so setting
 * the same value twice is silent; the base notifyMessage() just logs the call.
 */
#include "ilumeomode.h"

#include <QDebug>

namespace LumeoCore {

ILumeoMode::ILumeoMode(QObject *parent) : Bx::Utils::IContext(parent) {}
ILumeoMode::~ILumeoMode() = default;
IToolMode::~IToolMode() = default;
IDeviceTreeMode::~IDeviceTreeMode() = default;
IStageDeskMode::~IStageDeskMode() = default;

void ILumeoMode::notifyMessage(PluginMsgBase *)
{
    qDebug() << "ILumeoMode::notifyMessage";
}

void ILumeoMode::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledStateChanged(enabled);
}

} // namespace LumeoCore
