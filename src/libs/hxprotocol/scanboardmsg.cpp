#include "scanboardmsg.h"

ScanBoardMsg::ScanBoardMsg() = default;

ScanBoardMsg::ScanBoardMsg(const ScanBoardMsg &other) : QObject()
{
    copyFrom(other);
}

ScanBoardMsg &ScanBoardMsg::operator=(const ScanBoardMsg &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

ScanBoardMsg::~ScanBoardMsg() = default;

void ScanBoardMsg::copyFrom(const ScanBoardMsg &o)
{
    const unsigned char keptSendAddrCur = device.sendAddrCur;
    device = o.device;
    device.sendAddrCur = keptSendAddrCur;
    globalBrightness = o.globalBrightness;
    gammaValue = o.gammaValue;
    redBrightness = o.redBrightness;
    greenBrightness = o.greenBrightness;
    blueBrightness = o.blueBrightness;
    redGain = o.redGain;
    greenGain = o.greenGain;
    blueGain = o.blueGain;
    gammaTableData = o.gammaTableData;
    scanBoardWidth = o.scanBoardWidth;
    scanBoardHeight = o.scanBoardHeight;
    scanBoardModelId = o.scanBoardModelId;
    scanBoardAngle = o.scanBoardAngle;
    correctionType = o.correctionType;
    colorRestoreSwitch = o.colorRestoreSwitch;
    lowGrayQueryMode = o.lowGrayQueryMode;
    grayRealizeType = o.grayRealizeType;
    grayBitCount = o.grayBitCount;
    chipType = o.chipType;
    noGammaTable = o.noGammaTable;
    gammaExtendLowGray = o.gammaExtendLowGray;
    gammaLiftMode = o.gammaLiftMode;
    isSendGlobalBrightness = o.isSendGlobalBrightness;
    isSendGamma = o.isSendGamma;
    isSendcolortemperatrue = o.isSendcolortemperatrue;
    isSendRedBrightness = o.isSendRedBrightness;
    isSendGreenBrightness = o.isSendGreenBrightness;
    isSendBlueBrightness = o.isSendBlueBrightness;
    isSendAllBrightness = o.isSendAllBrightness;
    isSendGain = o.isSendGain;
    isSendSaveParameters = o.isSendSaveParameters;
    isSendSelfTest = o.isSendSelfTest;
    lockValue = o.lockValue;
    isLock = o.isLock;
    killValue = o.killValue;
    isKill = o.isKill;
    selfTestValue = o.selfTestValue;
    isSelfTest = o.isSelfTest;
    isSendMapping = o.isSendMapping;
    mappingOn = o.mappingOn;
    isSend18Bit = o.isSend18Bit;
    is18BitEnable = o.is18BitEnable;
    isSendGlassmere = o.isSendGlassmere;
    glassmereEnable = o.glassmereEnable;
    glassmereLevel = o.glassmereLevel;
    cabinetValue1 = o.cabinetValue1;
    cabinetValue2 = o.cabinetValue2;
    cabinetValue3 = o.cabinetValue3;
    cabinetValue4 = o.cabinetValue4;
    cabinetValue5 = o.cabinetValue5;
    cabinetValue6 = o.cabinetValue6;
    scanBoardFlag141 = o.scanBoardFlag141;
    scanBoardMode141 = o.scanBoardMode141;
    scanBoardWord39 = o.scanBoardWord39;
    scanBoardFlag412 = o.scanBoardFlag412;
    grayDepth = o.grayDepth;
    scanBoardWord47 = o.scanBoardWord47;
    scanBoardWord93 = o.scanBoardWord93;
}

void ScanBoardMsg::SetDefaultSendValue()
{
    isSendGlobalBrightness = false;
    isSendGamma = false;
    isSendcolortemperatrue = false;
    isSendRedBrightness = false;
    isSendGreenBrightness = false;
    isSendBlueBrightness = false;
    isSendAllBrightness = false;
    isSendGain = false;
    isSendSaveParameters = false;
    isSendSelfTest = false;
    isSendMapping = false;
    isSend18Bit = false;
    isSendGlassmere = false;
}
