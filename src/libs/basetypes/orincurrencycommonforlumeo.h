#pragma once

#include "basetypes_global.h"
#include "inputsourcetype.h"

#include <orinenumdefine.h>

#include <QByteArray>
#include <QList>
#include <QString>

// Language of the user interface: 0 English, 1 simplified Chinese, 2 traditional
// Chinese, 3 any other code.
enum SeletedLangType : int {
    LANG_EN = 0,
    LANG_ZH_CN = 1,
    LANG_ZH_TW = 2,
    LANG_OTHER = 3
};

// Static helpers of the desktop side: byte copies, BCD, number texts, language codes,
// code pages, small file helpers, input-source codes, card types and per-model limits.
// Holds no state except the preset resolution list (built once, thread-safe) and the
// program-file key setting. Every function may be called from any thread;
// DelayTimeout processes the calling thread's events.
class BASETYPES_EXPORT OrinCurrencyCommonForLumeo
{
public:
    // One preset resolution of the output pages.
    struct Resolution
    {
        int width = 800;
        int height = 600;
        int index = 0;
        double frameRate = 60.0;
        int presetValue = 0;
        QString name;
    };

    OrinCurrencyCommonForLumeo();

    // Bytes, numbers and texts.
    static bool ArrayCopy(QByteArray sourceArray, int sourceIndex, QByteArray *targetArray, int targetIndex,
                          int length);
    static int DectoBCD(int value);
    static int BCDtoDec(int bcd);
    static bool CalculateSum(QByteArray *edid);
    static void DelayTimeout(int milliseconds);
    static int QStringToInt(const QString &text, int power);
    static float QStringToFloat(const QString &text, int decimals);
    static int hex_char_value(char c);
    static int hex_to_decimal(const char *text, int length);
    static QString CurrectSelectedLangTypeToStr(SeletedLangType type);
    static SeletedLangType StrToSelectedLangType(const QString &code);
    static QByteArray BU2G(const char *utf8Text);
    static QByteArray BG2U(const char *gb2312Text);
    static QString GetVerInfo(const QByteArray &bytes);
    static QString GetRemarks(const QByteArray &bytes);

    // Files.
    static bool GetDisplayInfo(QByteArray &target, const QString &path);
    static bool GetFileValue(const QString &path, QByteArray *target);
    static bool OpenFile(const QString &path, QByteArray *target);
    static bool SaveFile(const QString &path, const QByteArray &data);
    static void deleteAllFiles(const QString &folder);
    static bool GetProgramEdition(const QString &folder, QString *edition, int *senderModel);
    static bool GetPropertyFileValue(const QString &path, int *senderModel, QList<QString> *fileNames);
    static bool EncryptionOrDecryption(const QString &path, unsigned char key, QByteArray *target);

    // The one-byte key of the firmware program files that GetProgramEdition reads. It
    // is a setting (default 0, no scrambling): the product sets the key its program
    // files were scrambled with.
    static void setProgramFileKey(unsigned char key);
    static unsigned char programFileKey();

    // Input sources, card types and limits.
    static QString GetSignaleName(EInputSourceType type, int unused = 0);
    static int getSignaleValueToByte(EInputSourceType type, int index);
    static void getSignaleByteToValue(int sourceByte, EInputSourceType *type, int *index);
    static int IsSLOrDLOr4KSourceType(EInputSourceType type);
    static bool IsNeedDecreaseWindowCount(EInputSourceType type);
    static OrinEnum::OFCardType modelIdToOFCarType(int modelId);
    static bool isSupportInputSource(OrinEnum::OFCardType cardType);
    static bool IsWGCardType(int modelId);
    static int getWGCInputSourceCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxWindowsCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxOuputCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxScreenCount(OrinEnum::OFCardType cardType);
    static QString getWGCOupputNameByIndex(int index);
    static bool IsSupportLoadProgram(OrinEnum::OFCardType cardType, OrinEnum::ProgramType programType);

    // Frame rates and resolutions.
    static double GetInputFrequencyValue(EquipFreType type);
    static EquipFreType GetInputFrequencyEnum(int hz, bool *ok);
    static int getPresetValue(EquipFreType type);
    static bool IsSupportThisRelution(double frameRate, int a, int b, int c, int d, int bandwidthLimit);
    static Resolution getResolutionByType(unsigned int index, int presetValue);
};
