// A representative set of register reply decoders, each given a completed read whose
// bytes come from the device: fixed fields, flag lists, rectangles, maps and records.
//   byte 0: decoder; byte 1: the length the read asked for (0: the bytes' own length);
//   then the reply bytes.
#include "fuzzsupport.h"
#include "hxprotocolparser.h"
#include "hxprotocolparserwg41.h"
#include "packagerequestreaddata.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRect>

#include <cstdint>
#include <cstdlib>

// Builds one successful read reply from the input and passes it to the decoder that the first byte
// picks. The announced length and the real bytes are set separately, so decoders also meet replies
// shorter or longer than announced. Most results are ignored; the ParseBytes case also checks its
// output and aborts on a stale byte.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t decoder = in.byte();
    const std::uint8_t asked = in.byte();
    const std::string rest = in.rest();
    const QByteArray reply(rest.data(), static_cast<int>(rest.size()));

    // Lives on the stack and is lent to the decoders by pointer, so no decoder may delete or keep
    // it.
    PackageRequestReadData package;
    package.setReplyDataLength(asked ? asked : reply.size());
    package.setCommResult(OrinEnum::CommResults::ok);
    package.setPackResult(OrinEnum::PackageResults::ok);
    package.setAckCode(0);
    package.setData(reply);
    // Set again after setData so that the asked length stands: asked 10 with 3 reply bytes
    // announces 10.
    if (asked)
        package.setReplyDataLength(asked);

    QByteArray out;
    QRect rect;
    unsigned short a = 0, b = 0, c = 0, d = 0;
    int value = 0, port = 0, card = 0;
    bool flag = false;
    // Seventeen choices: 33 gives 16, the ParseBytes check, while 32 gives 15, which has no case
    // of its own and lands in default.
    switch (decoder % 17) {
    case 0: HXProtocolParser::parseDVIInfo(&package, a, b, c, d); break;
    case 1: HXProtocolParser::parseScanBoardSize(&package, a, b); break;
    case 2: HXProtocolParser::parsereadsenderDviAllParas(&package, rect, a); break;
    case 3: {
        QList<HXProtocolParser::PortInfo *> ports;
        HXProtocolParser::parsesenderPortData(&package, &ports);
        // The list holds plain pointers, so the parsed entries have to be freed here.
        qDeleteAll(ports);
        break;
    }
    case 4: HXProtocolParser::parseGamma(&package, &value); break;
    case 5: {
        CardType type{};
        HXProtocolParser::parseNumberOfCardOrScanBoardInPort(&package, port, type, &value);
        break;
    }
    case 6: HXProtocolParser::parseDistributeEthernetPortScannerX(&package, port, card, &value); break;
    case 7: {
        unsigned char f1 = 0, f2 = 0, f10 = 0;
        unsigned short v[7] = {};
        HXProtocolParser::parseHardwareScreenConfig(&package, &f1, &f2, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                                    &v[6], &f10);
        break;
    }
    case 8: {
        QList<float> values;
        QList<QRect> rects;
        HXProtocolParser::parsereadsendersourcemutiparas(&package, a, b, values, rects);
        break;
    }
    case 9: {
        QMap<unsigned char, QRect> windows;
        HXProtocolParser::parsereadsenderFourDvi(&package, windows);
        break;
    }
    case 10: {
        QList<bool> slaves;
        HXProtocolParser::parsereadsenderMasterOrSlavePort8_15(&package, slaves);
        break;
    }
    // Here and in cases 13 and 14 the asked byte is also the parser's own argument. It is then 0
    // when the package announces the reply's own length.
    case 11: HXProtocolParser::parseSenderRegisterAddressData(&package, asked, &out); break;
    case 12: HXProtocolParser::parseComplexScreenFlag(&package, &flag); break;
    case 13: HXProtocolParser::parseThresholdValue381VEX(&package, &out, asked); break;
    case 14: HXProtocolParserWG41::parsesenderPortData(&package, &out, asked); break;
    case 16: {
        // What the reply lacks of its announced length must come out 0, not the array's old bytes.
        out = QByteArray(int(rest.size() % 23), 'x');
        const int n = HXProtocolParserWG41::ParseBytes(&package, &out);
        // Checking starts where real data ends, at the smaller of the returned count and the reply
        // size. With 30 reply bytes, out has 30 % 23 = 7 bytes; if n is 5, bytes 5 and 6 must be
        // zero.
        for (int i = qMin(n, reply.size()); i < out.size(); ++i)
            if (out.at(i) != '\0')
                std::abort();
        break;
    }
    default: {
        ZeroFrameDelay delay{};
        HXProtocolParser::parseZeroFrameDelay(&package, delay);
        break;
    }
    }
    return 0;
}
