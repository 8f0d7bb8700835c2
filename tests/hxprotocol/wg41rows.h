#pragma once

// Rows of the WG41 register builder, checked with the generic row checker. The
// receiving-card index of the full forms is one byte; 200 shows that it is
// zero-extended into the 16-bit card field.

#include "builderrows.h"
#include "hxprotocolparserwg41.h"

#include <vector>

namespace BuilderTables {

constexpr unsigned char kCard8 = 200;
constexpr Frame kFull8{kPort, kCard8};

inline BuilderRow withOffset(BuilderRow row, int offset)
{
    row.fileOffset = offset;
    return row;
}

std::vector<BuilderRow> wg41ProcessorRows(); // windows, screens, inputs, global settings
std::vector<BuilderRow> wg41SceneRows();     // presets, scenes, scene names
std::vector<BuilderRow> wg41ProgramRows();   // programs, backup, input-source names
std::vector<BuilderRow> wg41ScannerRows();   // receiving card
std::vector<BuilderRow> wg41OutputRows();    // sending-card output and EDID
std::vector<BuilderRow> wg41PortTableRows(); // port distribution tables

} // namespace BuilderTables

#define BUILD41(fn, ...) \
    #fn, []() -> PackageBase * { return HXProtocolParserWG41::fn(__VA_ARGS__); }

// Full form with a one-byte card, short form, and the distribution form with a
// 16-bit card.
#define FULL41 kKey, kDst, kPort, kCard8, kTimeout, kTag
#define SHORT41 kKey, kDst, kTimeout, kTag
#define DIST41 kKey, kDst, kPort, kCard, kTimeout, kTag
