// EDID template bytes (first detailed timing, checksums, re-encoding) and resolution
// keys ordered as the rate tables order them.
#include "fuzzsupport.h"

#include "edidtiming.h"

#include <inputsourcecombine.h>

#include <QByteArray>

#include <map>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::Input in(data, size);
    // An even first byte takes the EDID path, an odd one the key path.
    if (in.byte() % 2 == 0) {
        const std::string rest = in.rest();
        QByteArray edid(rest.data(), int(rest.size()));
        const EdidTiming::Timing t = EdidTiming::decode(edid);
        (void)EdidTiming::timingText(edid);
        (void)EdidTiming::checksumsValid(edid);
        // The timing is encoded into a copy of the bytes it was decoded from. If encode accepts
        // it, decoding must give back the compared fields and the checksums must be valid; a
        // timing it rejects is no failure.
        QByteArray copy = edid;
        if (EdidTiming::encode(t, copy)) {
            const EdidTiming::Timing back = EdidTiming::decode(copy);
            if (back.hActive != t.hActive || back.vBlank != t.vBlank || back.vSyncWidth != t.vSyncWidth
                || !EdidTiming::checksumsValid(copy))
                __builtin_trap();
        }
        return 0;
    }
    std::map<QByteArray, int, CmpByKeyInt> table;
    while (in.remaining() > 0) {
        // A length byte modulo 16 gives keys of 0 to 15 bytes; malformed ones never reach the
        // comparator.
        const std::string key = in.bytes(in.byte() % 16);
        const QByteArray text(key.data(), int(key.size()));
        if (CmpByKeyInt::isWellFormed(text))
            table.emplace(text, 0);
    }
    CmpByKeyInt less;
    // Has to come before the loop, whose std::next would step past the end of an empty map.
    if (table.empty())
        return 0;
    // Neighbours in the map must compare as less in one direction and not in the other.
    for (auto a = table.begin(), b = std::next(a); b != table.end(); ++a, ++b)
        if (less(b->first, a->first) || !less(a->first, b->first))
            __builtin_trap();
    return 0;
}
