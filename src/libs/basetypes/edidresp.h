#pragma once

#include "basetypes_global.h"

#include <QByteArray>

#include <cstdint>

struct _resolution_t
{
    uint16_t width;
    uint16_t height;
    uint16_t refresh; // hundredths of a Hz
};

// The E-EDID base block, field by field.
struct edid_EDIDBlock0
{
    uint8_t header[8];
    char manufacturerId[4];
    uint16_t productCode;
    uint32_t serialNumber;
    uint8_t week;
    uint32_t year;
    uint8_t version;
    uint8_t revision;
    uint8_t videoInput;
    uint32_t maxHImageSize; // mm
    uint32_t maxVImageSize; // mm
    uint8_t gamma;
    uint8_t features;
    uint32_t redX, redY, greenX, greenY, blueX, blueY, whiteX, whiteY;
    uint16_t establishedTimings;
    uint8_t manufacturerTimings;
    uint16_t standardTimings[8];
    uint8_t descriptors[4][18];
    uint8_t extensionCount;
    uint8_t checksum;
};

// One 18-byte detailed timing descriptor.
struct edid_CEA861DetailedTimingDescriptor
{
    uint32_t pixelClock; // Hz
    uint16_t hActive;
    uint16_t hBlank;
    uint16_t vActive;
    uint16_t vBlank;
    uint16_t hFrontPorch;
    uint16_t hSyncWidth;
    uint16_t vFrontPorch;
    uint16_t vSyncWidth;
    uint16_t hImageSize; // mm
    uint16_t vImageSize; // mm
    uint8_t hBorder;
    uint8_t vBorder;
    uint8_t interlaced;
    uint8_t stereo;
    uint8_t syncType;
    uint8_t syncDetail;
    uint8_t reserved[2];
};

struct _dig_vid_modeline_t
{
    uint32_t pixelClock; // Hz
    uint16_t hActive, hSyncStart, hSyncEnd, hTotal;
    uint16_t vActive, vSyncStart, vSyncEnd, vTotal;
    uint8_t hSyncPositive, vSyncPositive, interlaced;
};

struct _dig_vid_modeline2_t
{
    uint32_t pixelClock; // Hz
    uint16_t hActive, vActive, hTotal, hFrontPorch, hSyncWidth, hBackPorch;
    uint8_t hSyncPositive;
    uint16_t vTotal, vFrontPorch, vSyncWidth, vBackPorch;
    uint8_t vSyncPositive, interlaced;
    uint32_t refreshRate; // Hz
    uint8_t aspectH, aspectV;
};

// Reads and writes the parts of an E-EDID base block the system needs. Stateless;
// callable from any thread.
class BASETYPES_EXPORT EDIDRESP
{
public:
    // Writes the DMT timing of the resolution (a CVT reduced-blanking timing when it is
    // not listed) into the first detailed timing descriptor and fixes the block
    // checksum. edid holds at least 128 bytes. Returns false, leaving every byte as
    // it was, for a zero size or rate and for a timing the descriptor cannot hold.
    static bool Input_SetRes(uint8_t *edid, const _resolution_t *resolution);
    // The same on a byte array, which must hold at least 128 bytes.
    static bool Input_SetRes(QByteArray *edid, const _resolution_t *resolution);

    static bool edid_parse_block0(const uint8_t *bytes, edid_EDIDBlock0 *block);
    static bool edid_parse_dtd(const uint8_t *bytes, edid_CEA861DetailedTimingDescriptor *record);
    static uint8_t edid_dtd2modeline_convert(const edid_CEA861DetailedTimingDescriptor *record,
                                             _dig_vid_modeline_t *modeline);
    static uint8_t edid_dtd2modeline2_convert(const edid_CEA861DetailedTimingDescriptor *record,
                                              _dig_vid_modeline2_t *modeline);
    // Writes the 18 descriptor bytes; false when the record is null or a value does
    // not fit its field.
    static bool edid_create_dtd(const edid_CEA861DetailedTimingDescriptor *record, uint8_t *bytes);
};
