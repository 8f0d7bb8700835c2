/*
 * Defines what the core expects of a plug-in's visible part: a context with an id, an enabled flag
 * and a way to receive messages. The three frame classes add no behaviour and differ only in type.
 */
#pragma once

#include "lumeocore_global.h"
#include "pluginmsg.h"

#include <icontext.h>
#include <id.h>

namespace LumeoCore {

// What a plug-in shows of itself: its widget and the messages it receives.
class LUMEOCORE_EXPORT ILumeoMode : public Bx::Utils::IContext
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledStateChanged)
public:
    explicit ILumeoMode(QObject *parent = nullptr);
    ~ILumeoMode() override;

    // The message is lent for the duration of the call. The core plug-in builds its messages on
    // the stack, so an override copies what it needs and does not keep the pointer.
    virtual void notifyMessage(PluginMsgBase *message);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setId(Bx::Utils::Id id) { m_id = id; }
    Bx::Utils::Id id() const { return m_id; }

signals:
    void enabledStateChanged(bool enabled);

private:
    Bx::Utils::Id m_id;
    // A new mode counts as enabled, so setEnabled(true) on it emits nothing.
    bool m_enabled = true;
};

// Top frame.
class LUMEOCORE_EXPORT IToolMode : public ILumeoMode
{
    Q_OBJECT
public:
    explicit IToolMode(QObject *parent = nullptr) : ILumeoMode(parent) {}
    ~IToolMode() override;
};

// Left frame.
class LUMEOCORE_EXPORT IDeviceTreeMode : public ILumeoMode
{
    Q_OBJECT
public:
    explicit IDeviceTreeMode(QObject *parent = nullptr) : ILumeoMode(parent) {}
    ~IDeviceTreeMode() override;
};

// Centre frame.
class LUMEOCORE_EXPORT IStageDeskMode : public ILumeoMode
{
    Q_OBJECT
public:
    explicit IStageDeskMode(QObject *parent = nullptr) : ILumeoMode(parent) {}
    ~IStageDeskMode() override;
};

} // namespace LumeoCore
