#pragma once

// Small helpers shared by the global, scene, preset and name controllers.

#include "devicecontrollerbase.h"
#include "tampinfo.h"

#include <hxprotocolparser.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <cmath>

namespace GlobalScene {

// Seconds to hundredths. The epsilon keeps values that were read back through single
// precision (0.29 s held as 0.28999999) from losing a hundredth on the way out.
inline quint16 hundredths(double seconds)
{
    const double v = std::trunc(seconds * 100.0 + 1e-6);
    if (v <= 0.0)
        return 0;
    if (v >= 65535.0)
        return 65535;
    return quint16(v);
}

inline QByteArray byte1(int v)
{
    return QByteArray(1, char(v & 0xFF));
}

inline QByteArray le16(int v)
{
    QByteArray out(2, '\0');
    out[0] = char(v & 0xFF);
    out[1] = char((v >> 8) & 0xFF);
    return out;
}

inline quint32 u8(const QByteArray &b, int at)
{
    return (at >= 0 && at < b.size()) ? quint8(b.at(at)) : 0u;
}

// A byte at an offset a reply gave (base plus a section offset): added in 64 bits, so a
// huge offset reads nothing instead of overflowing.
inline quint32 u8at(const QByteArray &b, qint64 at)
{
    return (at >= 0 && at < b.size()) ? quint8(b.at(int(at))) : 0u;
}

inline qint8 s8(const QByteArray &b, int at)
{
    return qint8(u8(b, at));
}

inline quint32 u16(const QByteArray &b, int at)
{
    return u8(b, at) | (u8(b, at + 1) << 8);
}

inline quint32 u32(const QByteArray &b, int at)
{
    return u16(b, at) | (u16(b, at + 2) << 16);
}

// The device's record of global settings (defaults when it has no control data).
inline StateModel::GlobalInfo globalOf(const StateModel::DeviceBaseInfo &device)
{
    StateModel::GlobalInfo g;
    if (auto *c = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        c->getGlobalInfo(g);
    return g;
}

// Which scene maps hold the device's scenes: its split mode (1 alone, 0 spliced).
inline CommonType::em_DEVICEMODEL deviceModel(const StateModel::DeviceBaseInfo &device)
{
    return globalOf(device).spliceMode() == 0 ? CommonType::DEVICEMODEL_SPLICE : CommonType::DEVICEMODEL_NORMAL;
}

inline int deviceWorkModel(const StateModel::DeviceBaseInfo &device)
{
    return globalOf(device).workMode();
}

inline PresetEditStatusType presetEditStatus(const StateModel::DeviceBaseInfo &device)
{
    return globalOf(device).getIPvwPgmEditStatus();
}

} // namespace GlobalScene
