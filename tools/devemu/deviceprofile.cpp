#include "deviceprofile.h"

#include <algorithm>

namespace devemu {

namespace {

constexpr std::uint32_t kInputCount = 0x13010000;
constexpr std::uint32_t kInputTable = 0x13010001;
constexpr std::size_t kInputRecord = 32;
constexpr std::uint32_t kGlobalBlock = 0x13000000;
constexpr std::uint32_t kOutputResolution = 0x13040000;
constexpr std::uint32_t kScreenBlock = 0x13030000;
constexpr std::uint32_t kInputNames = 0x13300000;
constexpr std::size_t kNameRecord = 128;
constexpr std::uint32_t kOutputTimings = 0x13040100;
constexpr std::size_t kTimingEntry = 64;
constexpr int kTimingEntries = 5;

void put16(Bytes &b, std::size_t at, int value)
{
    b[at] = std::uint8_t(value & 0xFF);
    b[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

} // namespace

Bytes inputRecord(std::uint8_t code, int group, int width, int height, int rate)
{
    Bytes r(kInputRecord, 0);
    r[0] = code;
    r[1] = 0;          // progressive
    r[2] = 1;          // timing present
    put16(r, 3, width);
    put16(r, 5, height);
    put16(r, 7, (1000000 + (rate > 0 ? rate : 60) / 2) / (rate > 0 ? rate : 60)); // frame period in microseconds
    put16(r, 9, width + 280);
    put16(r, 11, height + 45);
    put16(r, 13, 44);
    put16(r, 15, 5);
    put16(r, 17, 148);
    put16(r, 19, 36);
    r[21] = std::uint8_t(group);
    r[24] = 0; // RGB 4:4:4
    r[25] = 1; // 8 bit
    return r;
}

// Output count, rows and columns, then from 16 one 12-byte record per output (position
// x and y in 4 bytes each, size in 2 each), two outputs a row.
Bytes screenBlock(const ProfileFacts &f)
{
    Bytes b(256, 0);
    const int columns = 2;
    const int rows = (f.outputCount + columns - 1) / columns;
    b[0] = std::uint8_t(f.outputCount);
    b[1] = std::uint8_t(rows);
    b[2] = std::uint8_t(columns);
    for (int i = 0; i < f.outputCount && 16 + 12 * std::size_t(i + 1) <= b.size(); ++i) {
        const std::size_t at = 16 + 12 * std::size_t(i);
        put16(b, at, (i % columns) * f.outputWidth);
        put16(b, at + 4, (i / columns) * f.outputHeight);
        put16(b, at + 8, f.outputWidth);
        put16(b, at + 10, f.outputHeight);
    }
    return b;
}

namespace {

void writeInputs(RegisterMemory &m, const RegisterSpace &s, const ProfileFacts &f)
{
    m.write(s, kInputCount, Bytes{std::uint8_t(f.inputCount)});
    Bytes table;
    for (int i = 0; i < f.inputCount; ++i) {
        const Bytes r = inputRecord(f.inputCodes[std::size_t(i) % f.inputCodes.size()], i, f.inputWidth, f.inputHeight);
        table.insert(table.end(), r.begin(), r.end());
    }
    m.write(s, kInputTable, table);
    // No input renamed yet: every slot of the name table is empty (first byte 0xFF), so
    // the desktop keeps the names it gives the inputs itself.
    m.write(s, kInputNames, Bytes(kNameRecord * std::size_t(f.inputCount), 0xFF));
}

// The global block: network settings at 6 to 26 (address octets at 6, 8, 10, 12,
// mask at 14 to 20, gateway at 22 to 25); the channel switch time in hundredths at
// 2 (normal work mode, byte 44 = 0) and at 48 (the other modes); the fade-to-black
// time in hundredths at 51.
void writeGlobal(RegisterMemory &m, const RegisterSpace &s, const ProfileFacts &f)
{
    Bytes b(256, 0);
    const std::uint8_t ip[] = {f.ip[0], f.ip[1], f.ip[2], f.ip[3]};
    for (int i = 0; i < 4; ++i) {
        b[6 + 2 * i] = ip[i];
        b[14 + 2 * i] = i < 3 ? 255 : 0;
        b[22 + i] = i < 3 ? ip[i] : 1;
    }
    put16(b, 2, f.switchTimeHundredths);
    put16(b, 48, f.switchTimeHundredths);
    put16(b, 51, f.blackTimeHundredths);
    m.write(s, kGlobalBlock, b);
}

// The output resolution record: source, preset, rate preset, active size, rate.
void writeOutput(RegisterMemory &m, const RegisterSpace &s, const ProfileFacts &f)
{
    Bytes r(9, 0);
    put16(r, 3, f.outputWidth);
    put16(r, 5, f.outputHeight);
    put16(r, 7, f.outputRateHundredths);
    m.write(s, kOutputResolution, r);
}

// The timing block: output count, then one 64-byte entry per output (at most five):
// output number, port (DVI, numbered like an input source), RGB, 8 bit, +H +V, then the
// horizontal and vertical total, active, front porch and sync of the output resolution.
void writeTimings(RegisterMemory &m, const RegisterSpace &s, const ProfileFacts &f)
{
    const int count = std::min(f.outputCount, kTimingEntries);
    Bytes b(1 + kTimingEntry * kTimingEntries, 0);
    b[0] = std::uint8_t(std::max(count, 0));
    for (int o = 0; o < count; ++o) {
        const std::size_t at = 1 + kTimingEntry * std::size_t(o);
        b[at] = std::uint8_t(o);
        b[at + 1] = std::uint8_t(o); // DVI: type 0 in the high nibble
        b[at + 3] = 8;
        const int values[] = {f.outputWidth + 280, f.outputWidth, 88, 44, f.outputHeight + 45, f.outputHeight, 4, 5};
        for (std::size_t v = 0; v < 8; ++v)
            put16(b, at + 32 + 2 * v, values[v]);
    }
    m.write(s, kOutputTimings, b);
}

void writeScreen(RegisterMemory &m, const RegisterSpace &s, const ProfileFacts &f)
{
    m.write(s, kScreenBlock, screenBlock(f));
}

} // namespace

std::optional<DeviceProfile> profileFromName(const std::string &name)
{
    if (name == "none")
        return DeviceProfile::None;
    if (name == "1.1")
        return DeviceProfile::V1_1;
    if (name == "2.0")
        return DeviceProfile::V2_0;
    if (name == "2.6")
        return DeviceProfile::V2_6;
    if (name == "3.0")
        return DeviceProfile::V3_0;
    return std::nullopt;
}

const char *profileName(DeviceProfile profile)
{
    switch (profile) {
    case DeviceProfile::V1_1: return "1.1";
    case DeviceProfile::V2_0: return "2.0";
    case DeviceProfile::V2_6: return "2.6";
    case DeviceProfile::V3_0: return "3.0";
    case DeviceProfile::None: break;
    }
    return "none";
}

ProfileFacts profileFacts(DeviceProfile profile)
{
    ProfileFacts f;
    if (profile == DeviceProfile::None)
        return f;
    f.inputCount = 4;
    f.outputCount = 4;
    f.inputWidth = 1920;
    f.inputHeight = 1080;
    f.outputWidth = 1920;
    f.outputHeight = 1080;
    f.ip = {{192, 168, 0, 10}};
    f.switchTimeHundredths = 150;
    f.blackTimeHundredths = 100;
    switch (profile) {
    case DeviceProfile::V1_1:
        f.modelId = 0x7104; // YH3
        f.protocolVersion = 0x0101;
        f.ip[3] = 11;
        break;
    case DeviceProfile::V2_0:
        f.modelId = 0x6202; // WF7L
        f.protocolVersion = 0x0002;
        break;
    case DeviceProfile::V2_6:
        f.modelId = 0x6205; // KovraKi
        f.protocolVersion = 0x0602;
        f.ip[3] = 26;
        // The inputs it has: DVI, HDMI 2.0, DP 1.2, 12G-SDI.
        f.inputCodes = {{0x00, 0x90, 0x80, 0xD0, 0x01, 0x02, 0x03, 0xD1}};
        break;
    case DeviceProfile::V3_0:
        f.modelId = 0x710C; // BY2
        f.protocolVersion = 0x0003;
        f.inputWidth = 3840;
        f.inputHeight = 2160;
        f.ip[3] = 30;
        break;
    case DeviceProfile::None:
        break;
    }
    return f;
}

void writeProfileImage(RegisterMemory &memory, DeviceProfile profile, std::uint8_t cascadeIndex)
{
    if (profile != DeviceProfile::None)
        writeProfileFacts(memory, profileFacts(profile), cascadeIndex);
}

void writeProfileFacts(RegisterMemory &memory, const ProfileFacts &f, std::uint8_t cascadeIndex)
{
    const RegisterSpace space{cascadeIndex, 0, 0, 0};
    writeGlobal(memory, space, f);
    writeInputs(memory, space, f);
    writeOutput(memory, space, f);
    writeTimings(memory, space, f);
    writeScreen(memory, space, f);
}

} // namespace devemu
