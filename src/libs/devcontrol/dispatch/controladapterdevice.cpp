/*
 * Turns a device key into a protocol adapter in two stages: the model id selects a family object,
 * and the family compares the key's protocol version with the versions it serves.
 * ControlAdapterFactory runs both stages and discards the family afterwards. An unlisted model id
 * or an unserved version ends in null, which callers must expect. The adapter receives the whole
 * key, so its real version survives even where several versions share one adapter class.
 */
#include "dispatch/controladapterdevice.h"

#include "dispatch/controladapterprotocols.h"

#include <QDebug>

#include <initializer_list>

namespace SYSTEM_CONTROL {

namespace {

bool isVersion(double version, double nominal)
{
    return isSameFamilyVersion(version, nominal);
}

bool isAnyVersion(double version, std::initializer_list<double> nominals)
{
    for (double nominal : nominals)
        if (isVersion(version, nominal))
            return true;
    return false;
}

} // namespace

ControlAdapterDeviceBase::~ControlAdapterDeviceBase() = default;

// Version 3.0 gets the 2_0 adapter here, while YH3 and BY5 give it the 3_0 one. The adapter keeps
// 3.0 in its key, and its controllers, except that of type 19, are built with 3.0.
ControlAdapterBase *ControlAdapterDevice_KOVRA::createControlAdapter()
{
    if (isAnyVersion(m_key.protocolVersion, {2.0, 2.3, 3.0}))
        return new ControlAdapterProtocolBase_2_0(m_key);
    return nullptr;
}

ControlAdapterBase *ControlAdapterDevice_YH3::createControlAdapter()
{
    if (isVersion(m_key.protocolVersion, 1.1))
        return new ControlAdapterProtocolBase_1_1(m_key);
    if (isVersion(m_key.protocolVersion, 2.0))
        return new ControlAdapterProtocolBase_2_0(m_key);
    if (isVersion(m_key.protocolVersion, 3.0))
        return new ControlAdapterProtocolBase_3_0(m_key);
    return nullptr;
}

ControlAdapterBase *ControlAdapterDevice_BY5::createControlAdapter()
{
    if (isAnyVersion(m_key.protocolVersion, {2.0, 2.3}))
        return new ControlAdapterProtocolBase_2_0(m_key);
    if (isVersion(m_key.protocolVersion, 3.0))
        return new ControlAdapterProtocolBase_3_0(m_key);
    return nullptr;
}

ControlAdapterBase *ControlAdapterDevice_WG41::createControlAdapter()
{
    if (isVersion(m_key.protocolVersion, 1.0))
        return new ControlAdapterProtocolBase_1_0(m_key);
    return nullptr;
}

ControlAdapterBase *ControlAdapterDevice_4K_Solvane::createControlAdapter()
{
    if (isVersion(m_key.protocolVersion, 2.1))
        return new ControlAdapterProtocolBase_2_1(m_key);
    return nullptr;
}

// All five versions share the 2_2 adapter. Version 2.4 does not lead to the 2_4 adapter, which
// WF900 uses.
ControlAdapterBase *ControlAdapterDevice_ZW38::createControlAdapter()
{
    if (isAnyVersion(m_key.protocolVersion, {2.2, 2.3, 2.4, 2.5, 2.6}))
        return new ControlAdapterProtocolBase_2_2(m_key);
    return nullptr;
}

ControlAdapterBase *ControlAdapterDevice_W2170::createControlAdapter()
{
    if (isVersion(m_key.protocolVersion, 2.0))
        return new ControlAdapterProtocolBase_2_0(m_key);
    return nullptr;
}

// The version is not checked, so this family does not return null.
ControlAdapterBase *ControlAdapterDevice_WF900::createControlAdapter()
{
    return new ControlAdapterProtocolBase_2_4(m_key);
}

// The ids of a family are not one range: 0x6207 and 0x620A are W2170, while 0x6208 and 0x6209
// between them are ZW38. A new model needs its own case label. The caller owns the returned
// object.
ControlAdapterDeviceBase *ControlAdapterDeviceFactory::createControlAdapterDevice(const ST_ControlVersion &key)
{
    switch (key.modelId) {
    case 0x6202: case 0x6203: case 0x6206: case 0x7504:
        return new ControlAdapterDevice_KOVRA(key);
    case 0x6204: case 0x6205: case 0x6208: case 0x6209: case 0x620B:
        return new ControlAdapterDevice_ZW38(key);
    case 0x6207: case 0x620A:
        return new ControlAdapterDevice_W2170(key);
    case 0x620C: case 0x620D: case 0x620E: case 0x620F: case 0x6211: case 0x6212:
    case 0x6214: case 0x6215: case 0x6216: case 0x6217: case 0x621A:
        return new ControlAdapterDevice_WF900(key);
    case 0x7102: case 0x7103:
        return new ControlAdapterDevice_WG41(key);
    case 0x7104: case 0x7107: case 0x7108: case 0x710C:
        return new ControlAdapterDevice_YH3(key);
    case 0x7109:
        return new ControlAdapterDevice_4K_Solvane(key);
    case 0x710D:
        return new ControlAdapterDevice_BY5(key);
    default:
        qDebug() << "not support device module:" << key.modelId;
        return nullptr;
    }
}

ControlAdapterFactory *ControlAdapterFactory::getInstance()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static ControlAdapterFactory instance;
    return &instance;
}

ControlAdapterBase *ControlAdapterFactory::createControlAdapter(const ST_ControlVersion &key)
{
    ControlAdapterDeviceFactory families;
    ControlAdapterDeviceBase *family = families.createControlAdapterDevice(key);
    if (!family)
        return nullptr;
    ControlAdapterBase *adapter = family->createControlAdapter();
    // The family served just for this choice and is deleted whether or not it produced an adapter;
    // the null check above covers an unknown model id.
    delete family;
    return adapter;
}

} // namespace SYSTEM_CONTROL
