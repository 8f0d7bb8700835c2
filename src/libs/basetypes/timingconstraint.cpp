#include "timingconstraint.h"

#include "cvt12.h"

#include <atomic>
#include <cmath>

namespace {

std::atomic<int> CAL_FRC_TIMES{2};

const double frc_cal_step[] = {1.0, 0.1, 0.01, 0.001};
const int frc_add_step[] = {1000, 100, 10, 1};

// Bounds every search: the sizes and rates the devices take are far below it.
constexpr int kMaxSteps = 1 << 16;

// Pixel rate of the reduced-blanking timing of width x height at rate Hz, or -1 when
// no timing exists for it.
qint64 pixelRate(int width, int height, double rate)
{
    __mode mode;
    if (!CVT12::vert_refresh(width, height, float(rate), 0, 1, 0, 0, &mode))
        return -1;
    const double value = double(qint64(mode.vTotal) * qint64(mode.hTotal)) * rate;
    return std::isfinite(value) && value < 9.0e18 ? qint64(value) : -1;
}

bool fits(qint64 rate, int bandwidth)
{
    return rate >= 0 && rate <= bandwidth;
}

bool reaches(qint64 rate, int floor)
{
    return rate >= floor;
}

// Start value of the size searches, at least 1.
int sizeEstimate(int bandwidth, int other, double rate)
{
    const double e = std::trunc(double(bandwidth) / (other + 160) / rate - 62);
    if (!(e >= 1))
        return 1;
    return e > kMaxSteps * 4.0 ? kMaxSteps * 4 : int(e);
}

int maxSearch(int bandwidth, int other, int r, bool searchHeight)
{
    if (bandwidth <= 0 || other <= 0 || r <= 0)
        return 0;
    const double rate = r / 100.0;
    const auto rateOf = [&](int size) {
        return searchHeight ? pixelRate(other, size, rate) : pixelRate(size, other, rate);
    };
    int e = sizeEstimate(bandwidth, other, rate);
    if (fits(rateOf(e), bandwidth)) {
        for (int step = 0; step < kMaxSteps && fits(rateOf(e + 1), bandwidth); ++step)
            ++e;
        return e;
    }
    for (int size = e - 1; size >= 1; --size) {
        if (fits(rateOf(size), bandwidth))
            return size;
    }
    return 0;
}

int minSearch(int floor, int other, int r, bool searchHeight)
{
    if (floor <= 0 || other <= 0 || r <= 0)
        return 0;
    const double rate = r / 100.0;
    const auto rateOf = [&](int size) {
        return searchHeight ? pixelRate(other, size, rate) : pixelRate(size, other, rate);
    };
    int e = sizeEstimate(floor, other, rate);
    if (!reaches(rateOf(e), floor)) {
        for (int step = 0; step < kMaxSteps; ++step) {
            ++e;
            if (reaches(rateOf(e), floor))
                return e;
        }
        return 0;
    }
    while (e > 1 && reaches(rateOf(e - 1), floor))
        --e;
    return e;
}

int frameRateEstimate(int bandwidth, int width, int height)
{
    const double e = std::trunc(double(bandwidth) / (width + 160) / (height + 62) * 1000);
    return e > 1.0e9 ? 1000000000 : int(e);
}

int levels()
{
    return std::clamp(CAL_FRC_TIMES.load(), 1, 4);
}

} // namespace

TimingConstraint::TimingConstraint()
    : QObject(nullptr)
{
}

int TimingConstraint::_CVT_GetHeightMaxValue(int bandwidth, int width, int rate)
{
    return maxSearch(bandwidth, width, rate, true);
}

int TimingConstraint::_CVT_GetWidthMaxValue(int bandwidth, int height, int rate)
{
    return maxSearch(bandwidth, height, rate, false);
}

int TimingConstraint::_CVT_GetHeightMinValue(int bandwidthFloor, int width, int rate)
{
    return minSearch(bandwidthFloor, width, rate, true);
}

int TimingConstraint::_CVT_GetWidthMinValue(int bandwidthFloor, int height, int rate)
{
    return minSearch(bandwidthFloor, height, rate, false);
}

int TimingConstraint::_CVT_GetFrameRateMaxValue(int bandwidth, int width, int height)
{
    if (bandwidth <= 0 || width <= 0 || height <= 0)
        return 0;
    const int e = frameRateEstimate(bandwidth, width, height);
    if (e <= 0)
        return 0;
    __mode mode;
    if (!CVT12::vert_refresh(width, height, float(e / 1000.0), 0, 1, 0, 0, &mode))
        return 0;
    qint64 g = qint64(e / 100) * 100;
    const double atEstimate = std::trunc(double(g) / 1000.0 * double(qint64(mode.vTotal) * mode.hTotal));
    const int n = levels();
    if (atEstimate <= double(bandwidth)) {
        for (int i = 0; i < n; ++i) {
            for (int step = 0; step < kMaxSteps && fits(pixelRate(width, height, g / 1000.0 + frc_cal_step[i]), bandwidth);
                 ++step)
                g += frc_add_step[i];
        }
    } else {
        for (int i = 0; i < n; ++i) {
            qint64 last = g;
            for (int step = 0; step < kMaxSteps; ++step) {
                last = g;
                g -= frc_add_step[i];
                if (g <= 0 || fits(pixelRate(width, height, g / 1000.0), bandwidth))
                    break;
            }
            if (g <= 0) {
                g = 0;
                break;
            }
            if (i != n - 1)
                g = last;
        }
    }
    return int(g / 1000) * 100;
}

int TimingConstraint::_CVT_GetFrameRateMinValue(int bandwidthFloor, int width, int height)
{
    if (bandwidthFloor <= 0 || width <= 0 || height <= 0)
        return 0;
    const int e = frameRateEstimate(bandwidthFloor, width, height);
    if (e <= 0)
        return 0;
    __mode mode;
    if (!CVT12::vert_refresh(width, height, float(e / 1000.0), 0, 1, 0, 0, &mode))
        return 0;
    qint64 g = qint64(e / 100) * 100;
    const double atEstimate = double(g) / 1000.0 * double(qint64(mode.vTotal) * mode.hTotal);
    const int n = levels();
    if (atEstimate >= double(bandwidthFloor)) {
        for (int i = 0; i < n; ++i) {
            for (int step = 0; step < kMaxSteps; ++step) {
                const double candidate = g / 1000.0 - frc_cal_step[i];
                if (g <= 0 || candidate <= 0 || !reaches(pixelRate(width, height, candidate), bandwidthFloor))
                    break;
                g -= frc_add_step[i];
            }
        }
    } else {
        for (int i = 0; i < n; ++i) {
            for (int step = 0; step < kMaxSteps; ++step) {
                g += frc_add_step[i];
                if (reaches(pixelRate(width, height, g / 1000.0), bandwidthFloor))
                    break;
            }
            if (i != n - 1)
                g -= frc_add_step[i];
        }
    }
    if (g < 0)
        g = 0;
    return int((g + 900) / 1000) * 100;
}

int TimingConstraint::setMaxWidthAgain(int lines, int width, int rate)
{
    const float hz = float(rate / 100);
    if (width == 0 || !(hz > 0))
        return lines;
    __mode mode;
    while (lines > 1 && CVT12::vert_refresh(width, lines, hz, 0, 1, 0, 0, &mode) && mode.vTotal >= 4096)
        --lines;
    return lines;
}

void TimingConstraint::setTimes(int levels)
{
    CAL_FRC_TIMES.store(std::clamp(levels, 1, 4));
}
