#include "orincurrencycommon.h"

using OrinEnum::OrinEnumDefine;

OrinCurrencyCommon::OrinCurrencyCommon() = default;

OrinEnum::OFCardType OrinCurrencyCommon::modelIdToOFCarType(int modelId)
{
    const int low = modelId & 0xFFFF;
    switch (low) {
    case OrinEnumDefine::ZOFTA600:
    case OrinEnumDefine::ZOFTA800:
    case OrinEnumDefine::HDMICard:
    case OrinEnumDefine::TVCard:
    case OrinEnumDefine::VirtualSender:
    case OrinEnumDefine::Scanner:
    case OrinEnumDefine::OrinProHD:
    case OrinEnumDefine::WY400:
    case OrinEnumDefine::W400:
    case OrinEnumDefine::W600:
    case OrinEnumDefine::WF3:
    case OrinEnumDefine::WF6:
    case OrinEnumDefine::WF6L:
    case OrinEnumDefine::W300:
    case OrinEnumDefine::Orin3DHD:
    case OrinEnumDefine::WF3T:
    case OrinEnumDefine::WF6T:
    case OrinEnumDefine::ZW9T:
    case OrinEnumDefine::ZW7T:
    case OrinEnumDefine::WG3:
    case OrinEnumDefine::WG5:
    case OrinEnumDefine::FunctionCard:
    case OrinEnumDefine::HDMICard6P:
        return static_cast<OrinEnum::OFCardType>(low);
    default:
        return OrinEnumDefine::ZOFTA600;
    }
}

bool OrinCurrencyCommon::IsWGCardType(int modelId)
{
    const int low = modelId & 0xFFFF;
    return low == OrinEnumDefine::WG3 || low == OrinEnumDefine::WG5;
}

bool OrinCurrencyCommon::isSupportInputSource(OrinEnum::OFCardType cardType)
{
    return cardType == OrinEnumDefine::WG3 || cardType == OrinEnumDefine::WG5;
}

int OrinCurrencyCommon::getWGCInputSourceCount(OrinEnum::OFCardType cardType)
{
    return isSupportInputSource(cardType) ? 8 : 0;
}

int OrinCurrencyCommon::getWGCMaxWindowsCount(OrinEnum::OFCardType cardType)
{
    return isSupportInputSource(cardType) ? 3 : 10000;
}

int OrinCurrencyCommon::getWGCMaxOuputCount(OrinEnum::OFCardType cardType)
{
    switch (cardType) {
    case OrinEnumDefine::WG3: return 2;
    case OrinEnumDefine::WG5: return 3;
    default: return 4;
    }
}

int OrinCurrencyCommon::getWGCMaxScreenCount(OrinEnum::OFCardType cardType)
{
    switch (cardType) {
    case OrinEnumDefine::WG3: return 2;
    case OrinEnumDefine::WG5: return 3;
    default: return 225;
    }
}

QString OrinCurrencyCommon::getWGCOupputNameByIndex(int)
{
    return QString();
}

bool OrinCurrencyCommon::IsSupportLoadProgram(OrinEnum::OFCardType cardType, OrinEnum::ProgramType programType)
{
    if (cardType != OrinEnumDefine::WG3)
        return false;
    const int program = static_cast<int>(programType);
    return program == 0 || program == 2 || program == 6;
}
