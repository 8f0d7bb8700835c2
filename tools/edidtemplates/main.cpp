// Writes one EDID template per common timing into the folder given as the argument.
#include "edidtiming.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// One row of the table. The totals include blanking, and the clock counts units of 10 kHz, so
// 14850 is 148.5 MHz.
struct Entry
{
    int hActive, vActive, hTotal, vTotal, clock10kHz;
    int hFront, hSync, vFront, vSync;
};

// CTA-861 and VESA DMT / CVT reduced-blanking timings.
const Entry kTimings[] = {
    {1024, 768, 1344, 806, 6500, 24, 136, 3, 6},
    {1280, 720, 1650, 750, 7425, 110, 40, 5, 5},
    {1280, 1024, 1688, 1066, 10800, 48, 112, 1, 3},
    {1366, 768, 1792, 798, 8550, 70, 143, 3, 3},
    {1440, 900, 1904, 934, 10650, 80, 152, 3, 6},
    {1600, 1200, 2160, 1250, 16200, 64, 192, 1, 3},
    {1920, 1080, 2640, 1125, 14850, 528, 44, 4, 5},
    {1920, 1080, 2200, 1125, 14850, 88, 44, 4, 5},
    {1920, 1200, 2080, 1235, 15400, 48, 32, 3, 6},
    {2560, 1440, 2720, 1481, 24150, 48, 32, 3, 5},
    {3840, 2160, 4400, 2250, 29700, 176, 88, 8, 10},
};

} // namespace

// Returns 2 for wrong usage and 1 at the first failure; files written before that stay in the
// folder.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Entry &e : kTimings) {
        EdidTiming::Timing t;
        t.hActive = e.hActive;
        t.vActive = e.vActive;
        // The table holds totals while the timing wants blanking: 2200 - 1920 gives 280 pixels and
        // 1125 - 1080 gives 45 lines.
        t.hBlank = e.hTotal - e.hActive;
        t.vBlank = e.vTotal - e.vActive;
        t.pixelClock10kHz = e.clock10kHz;
        t.hFrontPorch = e.hFront;
        t.hSyncWidth = e.hSync;
        t.vFrontPorch = e.vFront;
        t.vSyncWidth = e.vSync;
        // An empty result means the timing is valid.
        if (!EdidTiming::validate(t).isEmpty()) {
            std::fprintf(stderr, "invalid timing %dx%d\n", e.hActive, e.vActive);
            return 1;
        }
        // The rate keeps the two 1920x1080 rows apart: 148.5 MHz over 2200 x 1125 is 60 Hz, over
        // 2640 x 1125 it is 50 Hz.
        const QString name = QStringLiteral("%1x%2_%3Hz.edid").arg(e.hActive).arg(e.vActive).arg(EdidTiming::rateHz(t));
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // leaves an existing template as it was.
        QSaveFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(EdidTiming::makeBaseBlock(t)) != EdidTiming::kBlockSize
            || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
