// The input controllers' decoders of outside bytes: EDID file headers and names from a
// device, EDID bytes from an import file or a device (validation and the resolution
// patch), and the input-name records of both layouts.
#include "fuzzsupport.h"

#include <internal/inputedidfiles.h>
#include <internal/inputnamecodec.h>

#include <inputpropertydata.h>

#include <QByteArray>

using DevControlInternal::InputEdidFiles;
using DevControlInternal::InputNameCodec;

// Uses the first byte to choose one of five decoder groups and hands the remaining bytes to it.
// Some modes first take parameters from the front of the input, so the order of the cursor calls
// fixes the input layout. Decoder results are mostly dropped: the target looks for crashes, not
// for right values.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::Input in(data, size);
    const int mode = in.byte() % 5;
    switch (mode) {
    case 0: {
        const std::string rest = in.rest();
        InputEdidFiles::Header header;
        // Only an accepted header reaches exportName. The remainders fold its fields into small
        // ranges: a length of 21 is passed as 5.
        if (InputEdidFiles::decodeHeader(QByteArray(rest.data(), int(rest.size())), &header))
            (void)InputEdidFiles::exportName(header.name, EInputSourceType(header.checkCode % 20), header.length % 8);
        break;
    }
    case 1: {
        const std::string rest = in.rest();
        const QByteArray bytes(rest.data(), int(rest.size()));
        (void)InputEdidFiles::isValidEdid(bytes);
        (void)InputEdidFiles::importCheckSum(bytes);
        (void)InputEdidFiles::buildHeader(bytes, InputEdidFiles::importCheckSum(bytes), QString::fromLatin1(bytes.left(80)),
                                          true);
        break;
    }
    case 2: {
        // Doubling lets one byte place the split up to 510 bytes in: 128 gives 256. If the input
        // is shorter, own takes what there is and device is empty.
        const std::size_t split = in.byte() * 2u;
        const std::string own = in.bytes(split);
        const std::string device = in.rest();
        QByteArray edid(device.data(), int(device.size()));
        (void)InputEdidFiles::patchForResolution(1, 0, 0, 0, QByteArray(own.data(), int(own.size())), edid);
        break;
    }
    case 3: {
        // Two bytes make each number, so it lies between 0 and 65535; exhausted input gives 0.
        const int width = in.byte() << 8 | in.byte();
        const int height = in.byte() << 8 | in.byte();
        const int rate = in.byte() << 8 | in.byte();
        const std::string device = in.rest();
        QByteArray edid(device.data(), int(device.size()));
        (void)InputEdidFiles::patchForResolution(0, width, height, rate, QByteArray(), edid);
        break;
    }
    default: {
        const bool gb2312 = in.byte() & 1;
        const std::string rest = in.rest();
        const QByteArray record(rest.data(), int(rest.size()));
        StateModel::InputSourceNameData name;
        // Both decoders fill the same object, so the second runs on whatever the first left in it.
        InputNameCodec::decodeFirstFamily(&name, record, gb2312);
        InputNameCodec::decodeWG41(&name, record);
        break;
    }
    }
    return 0;
}
