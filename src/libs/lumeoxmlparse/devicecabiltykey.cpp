#include "devicecabiltykey.h"

#include <cmath>

qint64 ST_DeviceCabiltyKey::versionKey() const
{
    if (!std::isfinite(version))
        return 0;
    const double thousandths = version * 1000.0;
    const double whole = std::floor(thousandths);
    // Doubles carry a little noise (2.0005 x 1000 is 2000.5000000000002): a fraction
    // within that noise of one half counts as a half and rounds down.
    return qint64(thousandths - whole > 0.5 + 1e-9 ? whole + 1 : whole);
}
