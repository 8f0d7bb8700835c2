#pragma once

#include "hxprotocol_global.h"
#include "orinenumdefine.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

namespace OrinEnum {

// Frame rates of this library; a different enumeration from the common classes' one
// of the same name. There is no 75 Hz value.
enum EquipFreType : int {
    Fre24Hz = 0,
    Fre25Hz = 1,
    Fre30Hz = 2,
    Fre48Hz = 3,
    Fre50Hz = 4,
    Fre60Hz = 5,
    Fre72Hz = 6,
    Fre85Hz = 7,
    Fre100Hz = 8,
    Fre120Hz = 9
};

// Low-grey modes and realise types of the gamma lift; callers use them by number.
enum LowGrayQueryMode : int {
    LowGrayNone = 0,
    LowGrayMode1 = 1,
    LowGrayMode2 = 2
};

enum GrayRealizeType : int {
    GrayRealizeDefault = 0,
    GrayRealize3 = 3
};

} // namespace OrinEnum

// Static helpers of the protocol library: the card-type mapping and per-model limits,
// version and remark texts, the program dictionary, whole-file reads and writes, EDID
// checksums, BCD, frame rates and the gamma curves. No instance state; arrays a helper
// allocates with new[] belong to the caller, who frees them with delete[]. Callable
// from any thread; the point-curve mode flag is process-wide (atomic).
class HXPROTOCOL_EXPORT OrinCurrencyCommon
{
public:
    OrinCurrencyCommon();

    // Card types and model limits. Only the low 16 bits of the model id count; unknown
    // ids give ZOFTA600.
    static OrinEnum::OFCardType modelIdToOFCarType(int modelId);
    static bool IsWGCardType(int modelId);
    static bool isSupportInputSource(OrinEnum::OFCardType cardType);
    static int getWGCInputSourceCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxWindowsCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxOuputCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxScreenCount(OrinEnum::OFCardType cardType);
    static QString getWGCOupputNameByIndex(int index);
    static bool IsSupportLoadProgram(OrinEnum::OFCardType cardType, OrinEnum::ProgramType programType);

    // Version, dictionary and file helpers.
    static QString GetVerInfo(QByteArray bytes);
    static QString GetRemarks(QByteArray bytes);
    static bool GetPropertyFileValue(QString path, int* modelId, QList<QString>* fileNames);
    static bool EncryptionOrDecryption(QString path, unsigned char key, QByteArray* out);
    // Uses the key set with setProgramFileKey.
    static bool GetProgramEdition(QString folder, QString* edition, int* modelId);
    static bool GetProgramEdition(QString folder, QString* edition, int* modelId, unsigned char key);
    static bool GetFileValue(QString path, QByteArray* out);
    static bool OpenFile(QString path, QByteArray* out);
    static bool SaveFile(QString path, QByteArray data);
    static bool GetDisplayInfo(QByteArray& out, QString path);
    static bool CalculateSum(QByteArray* edid);
    static int DectoBCD(int value);
    static int BCDtoDec(int bcd);
    static double GetInputFrequencyValue(OrinEnum::EquipFreType type);
    static OrinEnum::EquipFreType GetInputFrequencyEnum(int hz, bool* ok);
    static bool IsSupportThisRelution(double frameRate, int width, int height, int horizontalBlank,
                                      int verticalBlank, int maxClock);
    static bool ArrayCopy(QByteArray source, int sourceIndex, QByteArray* target, int targetIndex, int length);

    // The one-byte key the firmware program files are scrambled with. It is a setting
    // of the program (named by ProgramFileKeySetting), not a constant of this library.
    static constexpr const char* ProgramFileKeySetting = "ProgramFileKey";
    static void setProgramFileKey(unsigned char key);
    static unsigned char programFileKey();

    // Gamma curves.
    static int* CountGammaCurve(int* count, double gamma, int bits, double ratio, bool refineDark, bool blend,
                                int cap);
    static int* CountGammaCurve(int* count, double gamma, int bits, double ratio, bool refineDark, bool blend,
                                OrinEnum::LowGrayQueryMode mode, OrinEnum::GrayRealizeType realize, int cap);
    static int GetGammaBaseParameters(int bits, OrinEnum::LowGrayQueryMode mode, OrinEnum::GrayRealizeType realize);
    static void GetGammaTable(int* values, int count, QByteArray* out);
    static QByteArray GetGammaTable(QByteArray bytes);
    // Uses the process-wide point-curve mode (1024 or 4096 entries).
    static int* GetGammaValue(int x0, int x1, int y0, int y1, double power);
    // Sets the process-wide mode from the character ('Z' 10-bit, 'x' 12-bit, any other
    // keeps it) and computes with the mode so chosen.
    static int* GetGammaValue(int x0, int y0, double power, unsigned char mode, int* count);
};

// The process-wide point-curve mode: false 10-bit (1024 entries, the start value),
// true 12-bit (4096 entries).
extern HXPROTOCOL_EXPORT std::atomic<bool> Mc_MaxX;
