#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace PictureTool {

// The largest picture decoded at full size, in pixels.
constexpr qint64 kMaxDecodePixels = 100000000;

// The size a picture of `size` is decoded at: unchanged up to the cap; above it 10000
// pixels wide keeping the proportions, or, where that would enlarge a narrow picture,
// both sides scaled by sqrt(cap / (w * h)). Products are 64-bit.
QSize decodeSizeFor(QSize size);

// Decodes picture bytes (format by content) within the cap, as ARGB32. Never allocates
// more than the capped size; null when the bytes do not decode. `outOfMemory`, when
// given, tells whether decoding failed for want of memory.
QImage decodePicture(const QByteArray &bytes, bool *outOfMemory = nullptr);

} // namespace PictureTool
