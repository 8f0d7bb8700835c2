#pragma once

#include "devcontrol_global.h"

namespace StateModel {
class DeviceBaseInfo;
}

namespace SYSTEM_CONTROL {

// The key of a control adapter: a device family's control-protocol version and model
// number. Maps keyed by it treat versions at most 0.001 apart as one key.
struct DEVCONTROL_EXPORT ST_ControlVersion
{
    double protocolVersion = -1.0;
    int modelId = -1;

    ST_ControlVersion() = default;
    ST_ControlVersion(double version, int model) : protocolVersion(version), modelId(model) {}
    static ST_ControlVersion fromDevice(const StateModel::DeviceBaseInfo &device);

    bool operator<(const ST_ControlVersion &other) const;
};

// The three version windows of the desktop side, kept apart on purpose:
// the adapter-map key (a difference of at most 0.001 is the same key),
bool DEVCONTROL_EXPORT isSameKeyVersion(double a, double b);
// the choice of a device family's adapter (strictly within 0.0001),
bool DEVCONTROL_EXPORT isSameFamilyVersion(double a, double b);
// and the device identity (strictly less than 0.0001 apart).
bool DEVCONTROL_EXPORT isSameIdentityVersion(double a, double b);

} // namespace SYSTEM_CONTROL
