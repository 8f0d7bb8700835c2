// Input-source codes, card types, per-model limits, frame rates and preset resolutions.
#include "orincurrencycommonforlumeo.h"
#include "internal/resolutionname.h"

#include <cmath>

using OrinEnum::OrinEnumDefine;

namespace {

constexpr int kWgc28930 = 28930; // 0x7102
constexpr int kWgc28931 = 28931; // 0x7103
constexpr int kWgc28932 = 28932; // 0x7104, a family member without an enumerator

const double kFrameRates[] = {24, 25, 30, 48, 50, 60, 72, 75, 85, 100, 120};

} // namespace

QString OrinCurrencyCommonForLumeo::GetSignaleName(EInputSourceType type, int)
{
    static const char *const names[] = {"DVI",     "HDMI",     "VGA",     "SDI",        "CVBS",
                                        "DDVI",    "HDMI1.4",  "DP",      "DP1.2",      "HDMI2.0",
                                        "USB-DRIVE", "EXT",    "6G-SDI",  "12G-SDI",    "DVI MOSAIC",
                                        "N/A",     "DVI(HDMI1.4)", "OPT", "OPT MOSAIC"};
    const int t = static_cast<int>(type);
    if (t < 0 || t >= int(std::size(names)))
        return QStringLiteral("N/A");
    return QString::fromLatin1(names[t]);
}

int OrinCurrencyCommonForLumeo::getSignaleValueToByte(EInputSourceType type, int index)
{
    switch (type) {
    case INPUT_DVI_HDMI14: return 0x68 + index;
    case INPUT_OPT: return 0xE8 + index;
    case INPUT_OPT_MOSAIC: return 0xE0 + index;
    default: return static_cast<int>(type) * 16 + index;
    }
}

void OrinCurrencyCommonForLumeo::getSignaleByteToValue(int sourceByte, EInputSourceType *type, int *index)
{
    int t = sourceByte / 16;
    if (sourceByte >= 0xE0 && sourceByte <= 0xEF)
        t = (sourceByte & 0x08) ? INPUT_OPT : INPUT_DVI_MOSAIC;
    else if (sourceByte >= 0x60 && sourceByte <= 0x6F)
        t = (sourceByte & 0x08) ? INPUT_DVI_HDMI14 : INPUT_HDMI14;
    if (type)
        *type = static_cast<EInputSourceType>(t);
    if (index)
        *index = sourceByte & 7;
}

int OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(EInputSourceType type)
{
    switch (type) {
    case INPUT_DDVI:
    case INPUT_HDMI14:
    case INPUT_DP:
        return 1;
    case INPUT_DP12:
    case INPUT_HDMI20:
        return 2;
    default:
        return 0;
    }
}

bool OrinCurrencyCommonForLumeo::IsNeedDecreaseWindowCount(EInputSourceType type)
{
    return type == INPUT_DDVI || type == INPUT_HDMI14 || type == INPUT_DP || type == INPUT_SDI6G;
}

OrinEnum::OFCardType OrinCurrencyCommonForLumeo::modelIdToOFCarType(int modelId)
{
    const int low = modelId & 0xFFFF;
    switch (low) {
    case 1: case 257: case 4353: case 8449: case 12545: case 16641:
    case 24833: case 24834: case 24835: case 24836: case 24837: case 24838: case 24839: case 24840:
    case 24848: case kWgc28930: case kWgc28931: case kWgc28932: case 33025: case 37121:
        return static_cast<OrinEnum::OFCardType>(low);
    default:
        return OrinEnumDefine::ZOFTA600;
    }
}

bool OrinCurrencyCommonForLumeo::isSupportInputSource(OrinEnum::OFCardType cardType)
{
    const int c = static_cast<int>(cardType);
    return c == kWgc28930 || c == kWgc28931 || c == kWgc28932;
}

bool OrinCurrencyCommonForLumeo::IsWGCardType(int modelId)
{
    return isSupportInputSource(modelIdToOFCarType(modelId));
}

int OrinCurrencyCommonForLumeo::getWGCInputSourceCount(OrinEnum::OFCardType cardType)
{
    switch (static_cast<int>(cardType)) {
    case kWgc28930: case kWgc28931: return 8;
    case kWgc28932: return 9;
    default: return 0;
    }
}

int OrinCurrencyCommonForLumeo::getWGCMaxWindowsCount(OrinEnum::OFCardType cardType)
{
    switch (static_cast<int>(cardType)) {
    case kWgc28930: case kWgc28931: return 3;
    case kWgc28932: return 6;
    default: return 10000;
    }
}

int OrinCurrencyCommonForLumeo::getWGCMaxOuputCount(OrinEnum::OFCardType cardType)
{
    switch (static_cast<int>(cardType)) {
    case kWgc28930: return 2;
    case kWgc28931: return 3;
    default: return 4;
    }
}

int OrinCurrencyCommonForLumeo::getWGCMaxScreenCount(OrinEnum::OFCardType cardType)
{
    switch (static_cast<int>(cardType)) {
    case kWgc28930: return 2;
    case kWgc28931: return 3;
    case kWgc28932: return 4;
    default: return 225;
    }
}

QString OrinCurrencyCommonForLumeo::getWGCOupputNameByIndex(int)
{
    return QString();
}

bool OrinCurrencyCommonForLumeo::IsSupportLoadProgram(OrinEnum::OFCardType cardType, OrinEnum::ProgramType programType)
{
    const int p = static_cast<int>(programType);
    return isSupportInputSource(cardType) && (p == 0 || p == 6 || p == 10);
}

double OrinCurrencyCommonForLumeo::GetInputFrequencyValue(EquipFreType type)
{
    const int t = static_cast<int>(type);
    if (t < 0 || t >= int(std::size(kFrameRates)))
        return -1.0;
    return kFrameRates[t];
}

EquipFreType OrinCurrencyCommonForLumeo::GetInputFrequencyEnum(int hz, bool *ok)
{
    if (ok)
        *ok = true;
    for (int i = 0; i < int(std::size(kFrameRates)); ++i) {
        if (int(kFrameRates[i]) == hz)
            return static_cast<EquipFreType>(i);
    }
    if (ok)
        *ok = false;
    return FRE_60;
}

int OrinCurrencyCommonForLumeo::getPresetValue(EquipFreType type)
{
    if (type == FRE_120)
        return 2;
    if (type == FRE_75)
        return 1;
    return 0;
}

bool OrinCurrencyCommonForLumeo::IsSupportThisRelution(double frameRate, int a, int b, int c, int d, int bandwidthLimit)
{
    // 64-bit: a 4K line count times its width already passes 2^31 at a few hundred Hz.
    const qint64 pixels = (qint64(a) + c) * (qint64(b) + d);
    const double rate = double(pixels) * frameRate;
    if (!std::isfinite(rate) || rate < 0 || rate > 9.0e18)
        return false;
    const qint64 perSecond = qint64(rate);
    return perSecond >= 0 && perSecond <= bandwidthLimit;
}

OrinCurrencyCommonForLumeo::Resolution OrinCurrencyCommonForLumeo::getResolutionByType(unsigned int index,
                                                                                       int presetValue)
{
    // Built once, on first use; a function-local static is initialised thread-safely.
    static const QList<Resolution> resolutionList = [] {
        struct Size
        {
            int w, h;
        };
        const Size at60[] = {{800, 600},   {1024, 768}, {1280, 720},  {1280, 768},  {1280, 800},  {1280, 1024},
                             {1366, 768},  {1440, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}};
        const Size at75[] = {{800, 600}, {1024, 768}, {1280, 720}, {1280, 768}, {1280, 800}, {1280, 1024}, {1440, 900}};
        const Size at120[] = {{800, 600}, {1024, 768}, {1280, 720}, {1280, 768}, {1280, 800}};
        QList<Resolution> list;
        const auto add = [&list](const Size *sizes, int count, double rate, int preset) {
            for (int i = 0; i < count; ++i) {
                Resolution r;
                r.width = sizes[i].w;
                r.height = sizes[i].h;
                r.index = i;
                r.frameRate = rate;
                r.presetValue = preset;
                r.name = BaseTypes::Internal::resolutionName(r.width, r.height, rate);
                list.append(r);
            }
        };
        add(at60, int(std::size(at60)), 60.0, 0);
        add(at75, int(std::size(at75)), 75.0, 1);
        add(at120, int(std::size(at120)), 120.0, 2);
        return list;
    }();

    for (const Resolution &r : resolutionList) {
        if (r.index == int(index) && r.presetValue == presetValue && index <= unsigned(std::numeric_limits<int>::max()))
            return r;
    }
    Resolution fallback;
    fallback.name = BaseTypes::Internal::resolutionName(fallback.width, fallback.height, fallback.frameRate);
    return fallback;
}
