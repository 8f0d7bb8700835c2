#pragma once

#include "lumeoxmlparse_global.h"

#include <QtGlobal>

// The key of a capability: protocol version and model id. Versions count in
// thousandths, so versions closer than half a thousandth to the same thousandth are
// one key; a tolerance comparison would not be a strict ordering, which the maps
// keyed by it need.
struct LUMEOXMLPARSE_EXPORT ST_DeviceCabiltyKey
{
    double version = 0.0;
    int modelId = 0;

    ST_DeviceCabiltyKey() = default;
    ST_DeviceCabiltyKey(double v, int m)
        : version(v)
        , modelId(m)
    {
    }

    // The version in thousandths; an exact half rounds down.
    qint64 versionKey() const;

    bool operator<(const ST_DeviceCabiltyKey &other) const
    {
        const qint64 a = versionKey();
        const qint64 b = other.versionKey();
        return a != b ? a < b : modelId < other.modelId;
    }
    bool operator==(const ST_DeviceCabiltyKey &other) const
    {
        return versionKey() == other.versionKey() && modelId == other.modelId;
    }
    bool operator!=(const ST_DeviceCabiltyKey &other) const { return !(*this == other); }
};
