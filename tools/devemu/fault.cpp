/*
 * Builds the values that describe one misbehaviour each. The shared helper sets only the kind and
 * leaves the other fields at their defaults; a factory then fills in the single field its kind
 * uses, if it has one.
 */
#include "fault.h"

#include <utility>

namespace devemu {

namespace {
Fault make(Fault::Kind kind)
{
    Fault f;
    f.kind = kind;
    return f;
}
} // namespace

Fault Fault::nak(std::uint8_t ack)
{
    Fault f = make(Kind::Nak);
    f.ack = ack;
    return f;
}

Fault Fault::badChecksum() { return make(Kind::BadChecksum); }
Fault Fault::wrongLabel() { return make(Kind::WrongLabel); }

Fault Fault::delay(int milliseconds)
{
    Fault f = make(Kind::Delay);
    f.milliseconds = milliseconds;
    return f;
}

Fault Fault::silence() { return make(Kind::Silence); }

Fault Fault::splitBytes(int gapMilliseconds)
{
    // The gap shares the milliseconds field with Delay, so the number only has meaning together
    // with the kind.
    Fault f = make(Kind::SplitBytes);
    f.milliseconds = gapMilliseconds;
    return f;
}

Fault Fault::strayBytes(Bytes bytes)
{
    Fault f = make(Kind::StrayBytes);
    f.bytes = std::move(bytes);
    return f;
}

Fault Fault::frameAfter(Bytes frameBytes)
{
    Fault f = make(Kind::FrameAfter);
    f.bytes = std::move(frameBytes);
    return f;
}

Fault Fault::close() { return make(Kind::Close); }
Fault Fault::reset() { return make(Kind::Reset); }

} // namespace devemu
