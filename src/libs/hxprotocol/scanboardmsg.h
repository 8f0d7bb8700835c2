#pragma once

#include "devicebase.h"
#include "hxprotocol_global.h"
#include "orincurrencycommon.h"
#include "orinenumdefine.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Everything the receiving-card accessor knows or writes about one receiving card: its
// address, the values its registers hold, the values to write and the send flags that
// pick the one write a write run performs.
//
// A value: copies take every field, except that the device's sendAddrCur keeps the
// target's value (0 in a new copy); the QObject part is never copied.
class HXPROTOCOL_EXPORT ScanBoardMsg : public QObject
{
public:
    ScanBoardMsg();
    ScanBoardMsg(const ScanBoardMsg &other);
    ScanBoardMsg &operator=(const ScanBoardMsg &other);
    ~ScanBoardMsg() override;

    // Clears the thirteen send flags; every value stays, also isLock, isKill,
    // isSelfTest, mappingOn, is18BitEnable and glassmereEnable.
    void SetDefaultSendValue();

    DeviceBase device;
    unsigned char globalBrightness = 153;
    signed char gammaValue = 0; // gamma times ten
    signed char redBrightness = 0;
    signed char greenBrightness = 0;
    signed char blueBrightness = 0;
    unsigned short redGain = 0;
    unsigned short greenGain = 0;
    unsigned short blueGain = 0;
    QByteArray gammaTableData;
    int scanBoardWidth = 0;
    int scanBoardHeight = 0;
    int scanBoardModelId = 0;
    int scanBoardAngle = 0;
    int correctionType = 0;
    bool colorRestoreSwitch = false;
    OrinEnum::LowGrayQueryMode lowGrayQueryMode = OrinEnum::LowGrayQueryMode(0);
    OrinEnum::GrayRealizeType grayRealizeType = OrinEnum::GrayRealizeType(0);
    unsigned char grayBitCount = 0;
    OrinEnum::ChipType chipType = OrinEnum::OrinEnumDefine::UnknownChip;
    bool noGammaTable = false;
    bool gammaExtendLowGray = false;
    bool gammaLiftMode = false;
    bool isSendGlobalBrightness = false;
    bool isSendGamma = false;
    bool isSendcolortemperatrue = false;
    bool isSendRedBrightness = false;
    bool isSendGreenBrightness = false;
    bool isSendBlueBrightness = false;
    bool isSendAllBrightness = false;
    bool isSendGain = false;
    bool isSendSaveParameters = false;
    bool isSendSelfTest = false;
    unsigned char lockValue = 0;
    bool isLock = false;
    unsigned char killValue = 0;
    bool isKill = false;
    unsigned char selfTestValue = 0;
    bool isSelfTest = false;
    bool isSendMapping = false;
    bool mappingOn = false;
    bool isSend18Bit = false;
    bool is18BitEnable = false;
    bool isSendGlassmere = false;
    bool glassmereEnable = false;
    int glassmereLevel = 0;
    float cabinetValue1 = 0.0f;
    int cabinetValue2 = 0;
    int cabinetValue3 = 0;
    float cabinetValue4 = 0.0f;
    float cabinetValue5 = 0.0f;
    float cabinetValue6 = 0.0f;
    bool scanBoardFlag141 = false;
    int scanBoardMode141 = 0;
    int scanBoardWord39 = 0;
    bool scanBoardFlag412 = false;
    int grayDepth = 0;
    int scanBoardWord47 = 0;
    int scanBoardWord93 = 65535;

private:
    void copyFrom(const ScanBoardMsg &other);
};

// One hot-backup pair of paths to the same receiving cards: every brightness, gamma,
// gain and colour-temperature write to the main path is repeated on the backup path.
struct HXPROTOCOL_EXPORT HotBackupData
{
    QString label;
    QString mainPortName;
    unsigned char mainSenderIndex = 0;
    unsigned char mainPort = 0;
    QString backupPortName;
    unsigned char backupSenderIndex = 0;
    unsigned char backupPort = 0; // carried; the partner keeps the card's own port
};

// One Glassmere level: the scale and offset bytes it writes.
struct HXPROTOCOL_EXPORT structGlassmere
{
    int scale = 0;
    int offset = 0;
};
