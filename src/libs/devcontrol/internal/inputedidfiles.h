#pragma once

#include "devcontrol_global.h"

#include <inputsourcetype.h>

#include <QByteArray>
#include <QString>

namespace DevControlInternal {

// The input EDID files of a device's file store as the input controllers move them:
// their 256-byte control record, their names and the checks on bytes from outside
// (a device's header, an operator's import file).
struct DEVCONTROL_EXPORT InputEdidFiles
{
    static constexpr int HeaderSize = 256;
    static constexpr int BlockSize = 128;
    static constexpr int MaxLength = 32 * 1024; // no input EDID comes near it
    static constexpr quint8 EdidAvailableMark = 0xA8;
    static constexpr int EdidAvailableOffset = 33;
    static constexpr int NameOffset = 48;
    static constexpr int NameSize = 64;

    struct Header
    {
        qint64 length = 0;
        int checkCode = 0;
        bool present = false;       // byte 6 = 0xA8
        bool edidAvailable = false; // byte 33 = 0xA8
        QString name;               // as the device holds it (Latin-1)
    };

    // Decodes a control record; false when it is not exactly HeaderSize bytes.
    static bool decodeHeader(const QByteArray &bytes, Header *out);
    // The control record of an import (edidAvailable) or a reset (not).
    static QByteArray buildHeader(const QByteArray &edid, int checkCode, const QString &name, bool edidAvailable);

    // "EDID_<type>[-<n>].dat" for an input without a name of its own.
    static QString defaultName(EInputSourceType type, int number);
    // The name a device gave a file, if it can safely be used as a file name in the
    // export folder: no separators, no "..", no control characters, not empty.
    static bool isSafeName(const QString &name);
    // The device's name when safe, else the default name.
    static QString exportName(const QString &deviceName, EInputSourceType type, int number);

    // 0x5555 plus the sum of the bytes taken unsigned (the import check code).
    static int importCheckSum(const QByteArray &edid);
    // Whether bytes look like an EDID a device can take: 128-byte blocks (at most
    // MaxLength), the base block header, and every block's checksum.
    static bool isValidEdid(const QByteArray &edid);

    // The resolution write's patch of the EDID a device holds for an input (at least
    // one block): operation type 0 writes the timing of width x height at rate
    // (hundredths of a hertz) into the first detailed timing; 1 takes recordEdid (a
    // valid EDID of one or two blocks) but keeps the device's serial number, bytes
    // 12-15; any other type leaves the EDID as it is. False, with edid unchanged,
    // when the patch cannot be made.
    static bool patchForResolution(int operType, int width, int height, int rate, const QByteArray &recordEdid,
                                   QByteArray &edid);
};

} // namespace DevControlInternal
