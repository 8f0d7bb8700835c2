#pragma once

#include "tooldesk_global.h"

#include <QByteArray>
#include <QString>

namespace Tooldesk {

// The EDID text files the settings page exports and imports: a header, then the bytes in
// hexadecimal, sixteen to a labelled row (distinct from the binary EDID templates).
namespace EdidTextFile {

constexpr int BufferSize = 256;

// The file's text for these bytes (Latin-1, LF line ends).
TOOLDESK_EXPORT QByteArray toText(const QByteArray &edid);
// The 256-byte buffer parsed from a file's bytes; missing bytes stay zero.
TOOLDESK_EXPORT QByteArray parse(const QByteArray &fileBytes);
// Header and block checksums of a 256-byte buffer.
TOOLDESK_EXPORT bool verify(const unsigned char *p);
// Writes the text of `edid` to `path`, replacing it only when complete; false when the
// bytes are empty or the file cannot be written.
TOOLDESK_EXPORT bool write(const QString &path, const QByteArray &edid);
// A name a device stored may not leave the export folder.
TOOLDESK_EXPORT bool isPlainFileName(const QString &name);

} // namespace EdidTextFile
} // namespace Tooldesk
