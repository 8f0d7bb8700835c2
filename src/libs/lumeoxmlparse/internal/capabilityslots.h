#pragma once

#include "devicecapability.h"

class QObject;
struct QMetaObject;

namespace LumeoXmlParse {
namespace Internal {

// How each slot of a capability is made, copied, and named in the files.
struct SlotInfo
{
    const char *element;
    const QMetaObject *metaObject;
    QObject *(*create)();
    void (*assign)(QObject *target, const QObject *source);
    int inputType;      // -1: not entered in the input-source table
    bool neverLoaded;   // the clone group has no element of its own
};

const SlotInfo &slotInfo(DeviceCapability::Slot slot);

} // namespace Internal
} // namespace LumeoXmlParse
