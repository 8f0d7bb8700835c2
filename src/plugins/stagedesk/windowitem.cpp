/*
 * Joins four constant colour groups into one flat table and finds an entry from a window number
 * and a lock state. The order in which the constructor appends the groups fixes the offsets the
 * two getters add, so both must change together. Callers share one table, built on first use.
 */
#include "windowitem.h"

namespace {

struct Rgb
{
    int r, g, b;
};

constexpr Rgb kUnlockedTitle[] = {{77, 140, 216}, {61, 185, 207}, {215, 174, 54}, {167, 127, 72},
                                  {109, 186, 129}, {142, 173, 70}, {205, 134, 165}, {214, 99, 84},
                                  {211, 125, 83}, {213, 174, 117}, {186, 155, 55}, {145, 151, 207}};
constexpr Rgb kUnlockedFill[] = {{90, 164, 254}, {72, 217, 243}, {253, 204, 63}, {196, 149, 85},
                                 {128, 219, 152}, {167, 203, 82}, {241, 158, 194}, {252, 116, 99},
                                 {248, 147, 97}, {250, 205, 137}, {218, 182, 65}, {170, 177, 243}};
constexpr Rgb kLockedTitle[] = {{54, 98, 151}, {43, 129, 144}, {150, 121, 38}, {117, 89, 50},
                                {76, 130, 90}, {99, 121, 49}, {143, 94, 115}, {149, 69, 59},
                                {147, 87, 58}, {149, 121, 82}, {130, 108, 38}, {101, 105, 144}};
constexpr Rgb kLockedFill[] = {{63, 114, 177}, {50, 151, 170}, {177, 142, 44}, {137, 104, 59},
                               {89, 153, 106}, {117, 142, 57}, {168, 110, 135}, {176, 81, 69},
                               {173, 103, 68}, {175, 143, 96}, {152, 127, 45}, {119, 124, 170}};

// The remainder keeps the sign of its dividend, so -1 gives -1 and is lifted to 11, while 12 gives
// 0. The result stays within 0 to 11 and cannot reach into a neighbouring group.
int slot(int windowNumber)
{
    const int n = windowNumber % WindowColorData::kGroupSize;
    return n < 0 ? n + WindowColorData::kGroupSize : n;
}

} // namespace

const QColor ALIGNLINE_COLOR(QStringLiteral("#ff18ff"));

WindowColorData::WindowColorData()
{
    m_colors.reserve(4 * kGroupSize);
    for (const auto *group : {kUnlockedTitle, kUnlockedFill, kLockedTitle, kLockedFill})
        for (int i = 0; i < kGroupSize; ++i)
            m_colors.append(QColor(group[i].r, group[i].g, group[i].b));
}

QColor WindowColorData::titleColor(int windowNumber, bool locked) const
{
    // Locked titles start at 24, so locked window 14 reads entry 24 + 2 = 26.
    return m_colors.at((locked ? 2 * kGroupSize : 0) + slot(windowNumber));
}

QColor WindowColorData::fillColor(int windowNumber, bool locked) const
{
    // Fills start at 12 unlocked and 36 locked; locked window 14 reads 38.
    return m_colors.at((locked ? 3 * kGroupSize : kGroupSize) + slot(windowNumber));
}

const WindowColorData &windowColorData()
{
    static const WindowColorData table;
    return table;
}
