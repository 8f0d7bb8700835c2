#pragma once

// One scene of one device as a single byte image: a 256-byte header, a function map
// and one block per preset function. The same bytes go into the device's preset memory.

#include "devcontrol_global.h"

#include <inputinfo.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// One function-map entry in memory.
struct DEVCONTROL_EXPORT FUNC_DESC_INFO_TI
{
    qint32 functionId = 0;
    qint32 blockOffset = 0; // from the first body byte
    qint32 blockLength = 0;
};

// Function ids of the function map.
enum PresetFunctionId : int {
    PRESET_FUNC_NAME = 0,
    PRESET_FUNC_WINDOW = 1,
    PRESET_FUNC_CROP = 2,
    PRESET_FUNC_WINDOW_QUALITY = 3,
    PRESET_FUNC_OSD = 4,
    PRESET_FUNC_TEXT = 5,
    PRESET_FUNC_LOGO = 6,
    PRESET_FUNC_BKG = 7,
    PRESET_FUNC_INPUT_QUALITY = 11,
    PRESET_FUNC_AUX = 13,
    PRESET_FUNC_WINDOW_EX = 14,
    PRESET_FUNC_WINDOW_CLONE = 15,
    PRESET_FUNC_INPUT_RESOLUTION = 16,
    PRESET_FUNC_INPUT_COMBINE = 17,
    PRESET_FUNC_AUDIO = 18,
    PRESET_FUNC_3D = 19,
};

namespace PresetContainer {

constexpr int HeaderSize = 256;
constexpr int EntrySize = 9;
constexpr quint8 Marker = 0xA8;
constexpr int KindPreset = 0;
constexpr int KindPvw = 2;
constexpr int KindPgm = 3;
constexpr int KeyPvw = 1000;
constexpr int KeyPgm = 1001;
// Larger containers are refused before anything is read or sent.
constexpr int MaxContainerBytes = 16 * 1024 * 1024;

enum class Reject {
    None,
    TooShort,        // less than a header
    Marker,          // byte 10 is not 0xA8 (also the 256-zero unavailable container)
    Model,           // another model ID
    Version,         // another protocol version
    BodyLength,      // the header's body length is not the bytes after the header
    MapLength,       // map length not a multiple of 9, or beyond the body
    NoEntry,         // the map holds no entry
    EntryOutside,    // a block before the blocks, past the body, or of negative length
    Checksum,        // body bytes do not add up to the header's checksum
    Kind,            // data kind unknown, or disagreeing with the key
    Key,             // a key outside the device's presets (other than 1000, 1001)
};

DEVCONTROL_EXPORT QString rejectText(Reject reason);

// (sum of the body bytes + 0x5555) mod 65536.
DEVCONTROL_EXPORT quint16 checksum(const QByteArray &body);

// Integer part and rounded tenths of a protocol version (2.4 -> 2, 4).
DEVCONTROL_EXPORT void protocolBytes(double version, int *major, int *minor);

// The data kind a key stands for: 1000 PVW edit (2), 1001 PGM (3), else stored preset (0).
DEVCONTROL_EXPORT int kindOfKey(int key);

// A container from block bytes by function id (ascending) for `device`.
DEVCONTROL_EXPORT QByteArray assemble(const QMap<int, QByteArray> &blocks, int kind,
                                      const StateModel::DeviceBaseInfo &device);

// A container taken apart: the header fields and the map; the body starts at byte 256.
struct DEVCONTROL_EXPORT Parsed
{
    int kind = 0;
    int modelId = 0;
    QByteArray body;
    QList<FUNC_DESC_INFO_TI> entries;
};

// The checks every reader applies before anything of a container is used: the
// acceptance rules for `device`, the body length, the map and every entry inside the
// body, and the checksum.
DEVCONTROL_EXPORT Reject parse(const QByteArray &container, const StateModel::DeviceBaseInfo &device,
                               Parsed *out = nullptr);

// parse() plus the key rules of a download or import: the kind agrees with the key, and
// a stored preset's key lies in 0 .. presetLimit - 1.
DEVCONTROL_EXPORT Reject check(const QByteArray &container, int key, int presetLimit,
                               const StateModel::DeviceBaseInfo &device, Parsed *out = nullptr);

// True for the 256 zero bytes of an unavailable preset.
DEVCONTROL_EXPORT bool isUnavailable(const QByteArray &container);

// The bytes of an entry's block (the entry has passed parse()).
DEVCONTROL_EXPORT QByteArray blockOf(const Parsed &parsed, const FUNC_DESC_INFO_TI &entry);

} // namespace PresetContainer
