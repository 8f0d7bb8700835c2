#pragma once

#include "devemu_global.h"
#include "frame.h"

namespace devemu {

// One misbehaviour of an emulated device, applied to its answer to one request
// frame (see EmulatedDevice::injectFault). Several faults may meet on one frame:
// the head and checksum faults change the reply, stray bytes go before it and extra
// frames after it in the same chunk, a delay comes first, and close, reset and
// silence replace the sending.
struct DEVEMU_EXPORT Fault {
    enum class Kind {
        Nak,         // reply with this ACK byte and no data; a write is not stored
        BadChecksum, // reply checksum off by one
        WrongLabel,  // reply label one above the request's (checksum still right)
        Delay,       // wait before replying
        Silence,     // no reply (a write is still stored)
        SplitBytes,  // send the reply one byte per write, `milliseconds` apart
        StrayBytes,  // `bytes` before the reply, in the same chunk
        FrameAfter,  // `bytes` (another frame) right after the reply, in the same chunk
        Close,       // close the connection instead of replying
        Reset,       // reset the connection (TCP RST) instead of replying
    };

    Kind kind = Kind::Nak;
    std::uint8_t ack = 1;
    int milliseconds = 0;
    Bytes bytes;

    static Fault nak(std::uint8_t ack = 1);
    static Fault badChecksum();
    static Fault wrongLabel();
    static Fault delay(int milliseconds);
    static Fault silence();
    static Fault splitBytes(int gapMilliseconds = 2);
    static Fault strayBytes(Bytes bytes);
    static Fault frameAfter(Bytes frameBytes);
    static Fault close();
    static Fault reset();
};

} // namespace devemu
