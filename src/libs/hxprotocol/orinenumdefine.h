#pragma once

#include "hxprotocol_global.h"

#include <QObject>

namespace OrinEnum {

// Holder of the protocol's enumerations; registered with the meta-object system so
// each value's key is available as text. Nothing else lives here.
class HXPROTOCOL_EXPORT OrinEnumDefine : public QObject
{
    Q_OBJECT

public:
    // Card and device types. Each value is the model id the device reports, so a
    // model id and its card type share one number.
    enum OFCardType : int {
        ZOFTA600 = 0x0001,
        ZOFTA800 = 0x0101,
        HDMICard = 0x1101,
        Scanner = 0x4101,
        TVCard = 0x2101,
        FunctionCard = 0x8101,
        VirtualSender = 0x3101,
        OrinProHD = 0x6101,
        WY400 = 0x6102,
        W400 = 0x6103,
        W600 = 0x6104,
        WF3 = 0x6105,
        WF6 = 0x6106,
        WF6L = 0x6107,
        W300 = 0x6108,
        Orin3DHD = 0x6110,
        HDMICard6P = 0x9101,
        AB750 = 0x1102,
        WF7 = 0x6109,
        ZOFTA4K = 0x1103,
        ZW7 = 0x6112,
        ZW7L = 0x6113,
        WZ65 = 0x6114,
        WG2 = 0x7101,
        WG3 = 0x7102,
        WG5 = 0x7103,
        TVSender = 0x6115,
        F_FW63 = 0x7201,
        WY400T = 0x7105,
        ZOFTAW8 = 0x1104,
        WF6T = 0x6117,
        WF3T = 0x6116,
        ZW9T = 0x6118,
        ZW7T = 0x6119,
        Unknown = 0x00FF
    };
    Q_ENUM(OFCardType)

    enum EquipmentCommunicationType : int {
        COMPort = 0,
        EthernetMACDirectly = 1,
        WanLanNet = 2,
        UsbDevice = 3
    };
    Q_ENUM(EquipmentCommunicationType)

    // LED driver chips, numbered in declaration order from 0.
    enum ChipType : int {
        Chip_CommonBase, Chip_MBI5028, Chip_MBI5030, Chip_MBI5036, Chip_MBI5040,
        Chip_MBI5042, Chip_MBI5050, Chip_MBI5167, Chip_DM13H, Chip_P2518,
        Chip_SUM2017, Chip_P2510, Chip_RFT3630, Chip_MBI5034, Chip_SUM2018,
        Chip_SUM2030, Chip_MBI5037, Chip_MBI5039, Chip_MY9268, Chip_SCL8060,
        Chip_MBI5224, Chip_MBI5051, Chip_MBI5052, Chip_MBI5053, Chip_MY9266,
        Chip_MY9269, Chip_MBI5042B, Chip_MBI5045, Chip_SUM2032, Chip_MBI5152,
        Chip_MY9221, Chip_MBI5124, Chip_MBI5151, Chip_MBI5153, Chip_MY9163,
        Chip_MBI6030, Chip_RT5924, Chip_MY9262, Chip_SM16136, Chip_MY9868,
        Chip_SUM2028, Chip_TLC5958, Chip_MBI5266, Chip_SM16158, Chip_TLC5929,
        Chip_MBI5166, Chip_MBI5155, Chip_MBI5122, Chip_MBI6023, Chip_MBI5124A,
        Chip_MY9366, Chip_MBI5252, Chip_MBI5043, Chip_MBIA043, Chip_MY9862,
        Chip_MBI5041B, Chip_MBI5041Q, Chip_MBI5038, Chip_ICN2038, Chip_ICN2027,
        Chip_SM16027, Chip_SM16159, Chip_TLS3001, Chip_TLC59581, Chip_MBI5353,
        Chip_GW6205, Chip_GW6202B, Chip_SUM2017T, Chip_SUM2033, Chip_MY9231,
        Chip_SUM2130, Chip_SUM2131, Chip_MY9868A, Chip_MY9862A, Chip_ICN2038A,
        Chip_MY9263, Chip_UCS9812, Chip_MBI5051B, Chip_MBI6020, Chip_MBI5253,
        Chip_MBI6120, Chip_ICN2053, Chip_MY9373, Chip_SM16017S,
        Chip_ICND2055 = 107,
        UnknownChip = 255
    };
    Q_ENUM(ChipType)

    ~OrinEnumDefine() override;
};

using OFCardType = OrinEnumDefine::OFCardType;
using EquipmentCommunicationType = OrinEnumDefine::EquipmentCommunicationType;
using ChipType = OrinEnumDefine::ChipType;

// Firmware program types. Their names are not fixed; callers and the support tests
// use the numbers.
enum ProgramType : int {};

} // namespace OrinEnum
