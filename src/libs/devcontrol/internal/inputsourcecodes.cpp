/*
 * Translates input source codes and colour areas between device and model values, and finds a
 * device's control data and request destination. The code conversions are plain arithmetic or
 * table lookups, while the device lookup goes through the shared control data model.
 */
#include "inputsourcecodes.h"

#include <devicecontroldatamodel.h>

namespace DevControlInternal {

int sourceCode(EInputSourceType type, int number)
{
    switch (type) {
    // These types do not fit in the upper four bits, so they borrow part of another type's range:
    // INPUT_OPT number 2 becomes 0xEA.
    case INPUT_OPT_MOSAIC: return 0xE0 + number;
    case INPUT_OPT: return 0xE8 + number;
    case INPUT_DVI_HDMI14: return 0x68 + number;
    default: return int(type) * 16 + number;
    }
}

EInputSourceType splitSourceCode(int code, int *number)
{
    const int n = code & 7;
    int type = code / 16;
    // Bit 3 tells the sharing types apart: 0x69 is INPUT_DVI_HDMI14 number 1 and 0x61 is
    // INPUT_HDMI14 number 1. In the 0xE0 range, 0xE1 is INPUT_OPT_MOSAIC but 0xE2 is
    // INPUT_DVI_MOSAIC number 2.
    if (code >= 0x60 && code <= 0x6F)
        type = (code & 0x08) ? INPUT_DVI_HDMI14 : INPUT_HDMI14;
    else if (code >= 0xE0 && code <= 0xEF)
        type = (code & 0x08) ? INPUT_OPT : (n == 1 ? INPUT_OPT_MOSAIC : INPUT_DVI_MOSAIC);
    if (number)
        *number = n;
    return EInputSourceType(type);
}

int colorAreaFromDevice(int code)
{
    // Several device codes share one area, such as 1, 3 and 5; codes outside the table give 5.
    static const int table[] = {0, 1, 2, 1, 2, 1, 5, 3, 3, 4};
    return (code >= 0 && code <= 9) ? table[code] : 5;
}

int colorAreaToDevice(int area)
{
    // Areas 3 and 4 go out as codes that the table above reads back as 3 and 4.
    return area == 3 ? 7 : area == 4 ? 9 : area;
}

bool listsInput(const StateModel::DeviceControlData &control, const StateModel::InputInfo &input)
{
    QList<StateModel::InputPropertyData> inputs;
    control.getInputResolution(inputs);
    for (const StateModel::InputPropertyData &listed : qAsConst(inputs)) {
        const StateModel::InputInfo info = listed.getInputInfo();
        // The group is not compared, so an input that differs only in its group counts as listed.
        if (info.getInputSourceType() == input.getInputSourceType()
            && info.getInputSourceNo() == input.getInputSourceNo())
            return true;
    }
    return false;
}

StateModel::DeviceControlData *controlOf(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

quint8 dest(const StateModel::DeviceBaseInfo &device)
{
    return quint8(device.getConnectID());
}

} // namespace DevControlInternal
