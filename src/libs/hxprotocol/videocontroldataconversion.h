#pragma once

#include "hxprotocol_global.h"

#include <QByteArray>

// Little-endian integer fields inside payload byte arrays, as the controllers' payload
// codecs write and read them. Static members only; callable from any thread.
class HXPROTOCOL_EXPORT VideoControlDataConversion
{
public:
    // Writes `count` bytes of `value` from `startIndex` (from the fifth byte on the
    // pattern repeats). `*endIndex` = startIndex + count in every case. An array exactly
    // one byte short grows by that byte; a shorter one is refused.
    static bool SetBytesFromInt(QByteArray* array, int startIndex, int count, int value, int* endIndex);
    // Reads `count` bytes from `startIndex`; 0 (and `*endIndex` unchanged) when the array
    // holds fewer than startIndex + count bytes.
    static int GetVauleFromBytes(QByteArray array, int startIndex, int count, int* endIndex);
};
