#pragma once

#include "dispatch/controladapterbase.h"

namespace SYSTEM_CONTROL {

// The protocol adapters: each creates its own set of controllers for its key.

class DEVCONTROL_EXPORT ControlAdapterProtocolBase_1_0 : public ControlAdapterBase
{
    Q_OBJECT
public:
    explicit ControlAdapterProtocolBase_1_0(ST_ControlVersion key) : ControlAdapterBase(key, nullptr) {}
    void initDeviceControllerDic(IZelServerBaseProxy *proxy) override;
};

class DEVCONTROL_EXPORT ControlAdapterProtocolBase_1_1 : public ControlAdapterBase
{
    Q_OBJECT
public:
    explicit ControlAdapterProtocolBase_1_1(ST_ControlVersion key) : ControlAdapterBase(key, nullptr) {}
    void initDeviceControllerDic(IZelServerBaseProxy *proxy) override;
};

class DEVCONTROL_EXPORT ControlAdapterProtocolBase_2_0 : public ControlAdapterBase
{
    Q_OBJECT
public:
    explicit ControlAdapterProtocolBase_2_0(ST_ControlVersion key) : ControlAdapterBase(key, nullptr) {}
    void initDeviceControllerDic(IZelServerBaseProxy *proxy) override;
};

class DEVCONTROL_EXPORT ControlAdapterProtocolBase_2_1 : public ControlAdapterBase
{
    Q_OBJECT
public:
    explicit ControlAdapterProtocolBase_2_1(ST_ControlVersion key) : ControlAdapterBase(key, nullptr) {}
    void initDeviceControllerDic(IZelServerBaseProxy *proxy) override;
};

class DEVCONTROL_EXPORT ControlAdapterProtocolBase_2_2 : public ControlAdapterBase
{
    Q_OBJECT
public:
    explicit ControlAdapterProtocolBase_2_2(ST_ControlVersion key) : ControlAdapterBase(key, nullptr) {}
    void initDeviceControllerDic(IZelServerBaseProxy *proxy) override;
};

class DEVCONTROL_EXPORT ControlAdapterProtocolBase_2_4 : public ControlAdapterBase
{
    Q_OBJECT
public:
    explicit ControlAdapterProtocolBase_2_4(ST_ControlVersion key) : ControlAdapterBase(key, nullptr) {}
    void initDeviceControllerDic(IZelServerBaseProxy *proxy) override;
};

class DEVCONTROL_EXPORT ControlAdapterProtocolBase_3_0 : public ControlAdapterBase
{
    Q_OBJECT
public:
    explicit ControlAdapterProtocolBase_3_0(ST_ControlVersion key) : ControlAdapterBase(key, nullptr) {}
    void initDeviceControllerDic(IZelServerBaseProxy *proxy) override;
};

} // namespace SYSTEM_CONTROL
