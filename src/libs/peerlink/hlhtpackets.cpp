#include "hlhtpackets.h"

namespace HLHTPacket {

uint32_t bodySum(const uint8_t *body, std::size_t length)
{
    uint32_t sum = kSumStart;
    for (std::size_t i = 0; i < length; ++i)
        sum += body[i];
    return sum;
}

CheckResult check(const std::string &datagram, Checked &out)
{
    if (datagram.size() <= kSmallLimit)
        return CheckResult::TooSmall;
    const auto *bytes = reinterpret_cast<const uint8_t *>(datagram.data());
    if (bytes[0] != kHead0 || bytes[1] != kHead1)
        return CheckResult::OlderForm;
    const std::size_t bodyLength = datagram.size() - kHeadSize - kSumSize;
    const uint8_t *tail = bytes + datagram.size() - kSumSize;
    out.receivedSum = (uint32_t(tail[0]) << 24) | (uint32_t(tail[1]) << 16) | (uint32_t(tail[2]) << 8) | tail[3];
    out.computedSum = bodySum(bytes + kHeadSize, bodyLength);
    if (out.receivedSum != out.computedSum)
        return CheckResult::BadSum;
    out.type = static_cast<uint16_t>(bytes[2] * 256 + bytes[3]);
    out.body.assign(datagram, kHeadSize, bodyLength);
    return CheckResult::Ok;
}

} // namespace HLHTPacket
