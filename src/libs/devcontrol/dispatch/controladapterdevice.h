#pragma once

#include "controlversion.h"
#include "devcontrol_global.h"

namespace SYSTEM_CONTROL {

class ControlAdapterBase;

// A device family: chooses the protocol adapter for the held key's version.
class DEVCONTROL_EXPORT ControlAdapterDeviceBase
{
public:
    explicit ControlAdapterDeviceBase(const ST_ControlVersion &key) : m_key(key) {}
    virtual ~ControlAdapterDeviceBase();
    // A new adapter built with the whole key, or null; the caller owns it.
    virtual ControlAdapterBase *createControlAdapter() = 0;

    ST_ControlVersion key() const { return m_key; }

protected:
    ST_ControlVersion m_key;
};

#define LUMEO_ADAPTER_FAMILY(Name) \
    class DEVCONTROL_EXPORT Name : public ControlAdapterDeviceBase \
    { \
    public: \
        explicit Name(const ST_ControlVersion &key) : ControlAdapterDeviceBase(key) {} \
        ControlAdapterBase *createControlAdapter() override; \
    };

LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_KOVRA)
LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_ZW38)
LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_W2170)
LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_WF900)
LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_WG41)
LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_YH3)
LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_4K_Solvane)
LUMEO_ADAPTER_FAMILY(ControlAdapterDevice_BY5)

#undef LUMEO_ADAPTER_FAMILY

// Stateless; the family of a key's model id, or null (logged).
class DEVCONTROL_EXPORT ControlAdapterDeviceFactory
{
public:
    ControlAdapterDeviceBase *createControlAdapterDevice(const ST_ControlVersion &key);
};

// Model id -> family -> protocol adapter. The caller owns the adapter and must call its
// initDeviceControllerDic before use.
class DEVCONTROL_EXPORT ControlAdapterFactory
{
public:
    static ControlAdapterFactory *getInstance();
    ControlAdapterBase *createControlAdapter(const ST_ControlVersion &key);

private:
    ControlAdapterFactory() = default;
};

} // namespace SYSTEM_CONTROL
