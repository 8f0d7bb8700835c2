#include "controlversion.h"

#include <inputinfo.h>

#include <cmath>

namespace SYSTEM_CONTROL {

ST_ControlVersion ST_ControlVersion::fromDevice(const StateModel::DeviceBaseInfo &device)
{
    return ST_ControlVersion(device.getProtolVersion(), device.getDevModelID());
}

bool ST_ControlVersion::operator<(const ST_ControlVersion &other) const
{
    const double diff = protocolVersion - other.protocolVersion;
    if (diff < -0.001)
        return true;
    return !(diff > 0.001) && modelId < other.modelId;
}

bool isSameKeyVersion(double a, double b)
{
    return !(a - b < -0.001) && !(a - b > 0.001);
}

bool isSameFamilyVersion(double a, double b)
{
    // The bounds are taken as doubles around the nominal version b: 1.0001 is outside
    // 1.0's window although 1.0001 - 1.0 rounds below 0.0001.
    return a > b - 0.0001 && a < b + 0.0001;
}

bool isSameIdentityVersion(double a, double b)
{
    return std::fabs(a - b) < 0.0001;
}

} // namespace SYSTEM_CONTROL
