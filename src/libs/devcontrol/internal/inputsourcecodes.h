#pragma once

#include <inputsourcetype.h>

#include <QtGlobal>

namespace StateModel {
class DeviceBaseInfo;
class DeviceControlData;
class InputInfo;
} // namespace StateModel

namespace DevControlInternal {

// The one-byte source code that names an input on the wire: type * 16 + number, with
// types 16, 17 and 18 as 0x68, 0xE8 and 0xE0 plus the number.
int sourceCode(EInputSourceType type, int number);
// The inverse: number = code & 7; codes 0x60-0x6F are type 16 with bit 3 set, else 6;
// codes 0xE0-0xEF type 17 with bit 3 set, else 14, and 14 number 1 is type 18.
EInputSourceType splitSourceCode(int code, int *number);
// A device's colour-gamut code as the input model keeps it (3 is written as 7, 4 as 9).
int colorAreaFromDevice(int code);
int colorAreaToDevice(int area);

// The device's control data in the control data model, or null.
StateModel::DeviceControlData *controlOf(const StateModel::DeviceBaseInfo &device);
// Whether the device's input list holds `input` (by type and number).
bool listsInput(const StateModel::DeviceControlData &control, const StateModel::InputInfo &input);
// The destination byte of a request to the device.
quint8 dest(const StateModel::DeviceBaseInfo &device);

} // namespace DevControlInternal
