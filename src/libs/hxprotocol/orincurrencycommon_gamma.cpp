#include "orincurrencycommon.h"

#include <algorithm>
#include <cmath>

std::atomic<bool> Mc_MaxX{false};

namespace {

constexpr int kCurveSize = 256;
constexpr int kMaxLevel = 65535;
constexpr double kLn2 = 0.6931471805599453;

int clampInt(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

// A finite level between 0 and 65535; anything else (a power that ran off) is `fallback`.
int toLevel(double value, int fallback)
{
    if (!std::isfinite(value))
        return fallback;
    if (value < 0)
        return 0;
    if (value > kMaxLevel)
        return kMaxLevel;
    return static_cast<int>(value);
}

int* pointCurve(int x0, int x1, int y0, int y1, double power, bool twelveBit)
{
    const int size = twelveBit ? 4096 : 1024;
    const int last = size - 1;
    const int e = clampInt(x0, 0, last);
    const int g = clampInt(x1, 0, last);
    const int c = clampInt(y0, 0, kMaxLevel);
    const int d = clampInt(y1, 0, kMaxLevel);
    int* curve = new int[size];
    for (int k = 0; k < e; ++k)
        curve[k] = c;
    // k == g is overwritten below, so a single-point range never divides by zero.
    for (int k = e; k < g; ++k) {
        const double t = std::pow(double(k - e) / double(g - e), power);
        curve[k] = toLevel(t * (d - c) + c + 0.5, c);
    }
    for (int k = g; k < size; ++k)
        curve[k] = d;
    return curve;
}

} // namespace

int* OrinCurrencyCommon::CountGammaCurve(int* count, double gamma, int bits, double ratio, bool refineDark,
                                         bool blend, int cap)
{
    const double g = (gamma < 1.0 || gamma > 4.0) ? 2.8 : gamma;
    // Depths beyond 16 bits have no meaning for a 16-bit level; below 1 bit neither.
    const int b = bits > 20 ? 16 : clampInt(bits, 1, 16);
    const double r = (ratio > 1.0 || ratio < 0.0) ? 1.0 : ratio;
    const double top = std::max(1023.0, std::pow(2.0, b) * r - 1.0);

    double c[kCurveSize];
    for (int i = 0; i < kCurveSize; ++i)
        c[i] = std::pow(i / 255.0, g) * top;

    if (g > 1.0 && refineDark) {
        const double k = 2.0 * top + c[234];
        for (int j = 0; j <= 234; ++j)
            c[j] = std::pow(j / 234.0, g + 0.2) * k / 3.0;
        const double t3 = k / 3.0;
        const double a = (g - 0.2) * t3 / -9828.0;
        const double w = -489.0 * a + (top - t3) / 21.0;
        const double bq = top - a * 255.0 * 255.0 - 255.0 * w;
        for (int j = 235; j < kCurveSize; ++j)
            c[j] = std::min(top, a * j * j + w * j + bq);
    }

    if (g > 1.0) {
        double h = c[255];
        for (int k = 1; k < kCurveSize; ++k) {
            if (c[k] >= k) {
                h = c[k - 1];
                break;
            }
        }
        const double t = top >= 65535.0 ? 3.0 : 3.0 / std::pow(std::log(65535.0 / top) / kLn2, 0.4);
        const double wm = std::max(t, h);
        const double o = blend ? t : 0.0;
        const double s = (wm - o) / wm;
        if (blend) {
            for (int k = 1; k < kCurveSize; ++k) {
                if (c[k] < k)
                    c[k] = (k * s + 3.0 * c[k] + o) * 0.25;
            }
        } else {
            int last = 1;
            for (int k = 1; k < kCurveSize; ++k) {
                if (c[k] < k) {
                    c[k] = k;
                    last = k;
                }
            }
            const int n = std::min(100, std::max(5, last)) / 3;
            double averaged[2 * 33];
            auto average = [&c](int x, int w) {
                return (c[x - w / 2] + c[x - w / 3] + c[x] + c[x + w / 3] + c[x + w / 2]) * 0.2;
            };
            for (int i = 0; i < n; ++i) {
                averaged[i] = average(2 * n + i, i + 2);
                averaged[n + i] = average(3 * n + i, n + 2 - i);
            }
            for (int i = 0; i < 2 * n; ++i)
                c[2 * n + i] = averaged[i];
        }
    }

    int* v = new int[kCurveSize];
    const int dropBits = 16 - b;
    for (int i = 0; i < kCurveSize; ++i) {
        int level = static_cast<int>(c[i] * (65535.0 / top) + 0.5);
        level = static_cast<int>(level * r);
        level = (level >> dropBits) << dropBits;
        if (cap != 0 && level > cap)
            level = cap;
        v[i] = level;
    }
    if (count)
        *count = kCurveSize;
    return v;
}

int* OrinCurrencyCommon::CountGammaCurve(int* count, double gamma, int bits, double ratio, bool refineDark,
                                         bool blend, OrinEnum::LowGrayQueryMode mode,
                                         OrinEnum::GrayRealizeType realize, int cap)
{
    int* curve = CountGammaCurve(count, gamma, bits, ratio, refineDark, blend, cap);
    if (mode != OrinEnum::LowGrayMode1 && mode != OrinEnum::LowGrayMode2 && realize != OrinEnum::GrayRealize3)
        return curve;
    const int lift = GetGammaBaseParameters(bits, mode, realize);
    bool first = true;
    for (int i = 0; i < kCurveSize; ++i) {
        const int value = curve[i];
        if (value == 0)
            continue;
        if (first) {
            curve[i] = std::min(lift, kMaxLevel);
            first = false;
            continue;
        }
        if (value >= 512 && value > curve[i - 1])
            break;
        curve[i] = std::min(value + lift, kMaxLevel);
    }
    return curve;
}

int OrinCurrencyCommon::GetGammaBaseParameters(int bits, OrinEnum::LowGrayQueryMode mode,
                                               OrinEnum::GrayRealizeType realize)
{
    if (bits < 1 || bits > 16)
        return 0;
    const bool mode1 = mode == OrinEnum::LowGrayMode1;
    const bool mode2 = mode == OrinEnum::LowGrayMode2;
    const bool realize3 = realize == OrinEnum::GrayRealize3;
    if (!mode1 && !mode2 && !realize3)
        return 0;
    return (mode1 || realize3) ? (1 << (18 - bits)) : (1 << (19 - bits));
}

void OrinCurrencyCommon::GetGammaTable(int* values, int count, QByteArray* out)
{
    if (!out)
        return;
    if (!values || count < 0)
        count = 0;
    out->resize(2 * count);
    for (int k = 0; k < count; ++k) {
        (*out)[2 * k] = static_cast<char>(values[k] & 0xFF);
        (*out)[2 * k + 1] = static_cast<char>((values[k] >> 8) & 0xFF);
    }
}

QByteArray OrinCurrencyCommon::GetGammaTable(QByteArray bytes)
{
    QByteArray out(2 * bytes.size(), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        out[2 * i] = bytes.at(i);
    return out;
}

int* OrinCurrencyCommon::GetGammaValue(int x0, int x1, int y0, int y1, double power)
{
    return pointCurve(x0, x1, y0, y1, power, Mc_MaxX.load());
}

int* OrinCurrencyCommon::GetGammaValue(int x0, int y0, double power, unsigned char mode, int* count)
{
    bool twelveBit = Mc_MaxX.load();
    if (mode == 'Z')
        twelveBit = false;
    else if (mode == 'x')
        twelveBit = true;
    Mc_MaxX.store(twelveBit);
    const int size = twelveBit ? 4096 : 1024;
    if (count)
        *count = size;
    return pointCurve(x0, size - 1, y0, kMaxLevel, power, twelveBit);
}
