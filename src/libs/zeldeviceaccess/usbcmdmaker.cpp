/*
 * Fills a 31-byte block with a four-letter signature, a tag, the payload length and a few fixed
 * bytes; the rest stay zero.
 */
#include "usbcmdmaker.h"

std::atomic<int> USBCmdMaker::m_nSerialNum{0};

void USBCmdMaker::makeWritePackCmd(uint64_t dataLength, std::string &cmd)
{
    int current = m_nSerialNum.load();
    int next = 0;
    do {
        // 10000 wraps to 0. A failed exchange reloads current, so next is worked out again.
        next = current <= kMaxTag - 1 ? current + 1 : 0;
    } while (!m_nSerialNum.compare_exchange_weak(current, next));

    cmd.assign(kWrapperLength, '\0');
    cmd[0] = 'U';
    cmd[1] = 'S';
    cmd[2] = 'B';
    cmd[3] = 'C';
    const auto tag = static_cast<uint32_t>(next);
    const auto length = static_cast<uint32_t>(dataLength & 0xFFFFFFFFu);
    // Least significant byte first: 513 gives 01 02 00 00.
    for (int i = 0; i < 4; ++i) {
        cmd[4 + i] = static_cast<char>((tag >> (8 * i)) & 0xFF);
        cmd[8 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    }
    cmd[12] = 0x00; // host to device
    cmd[13] = 0x00; // logical unit
    cmd[14] = 0x10; // command block length
    cmd[15] = static_cast<char>(0xA2);
    cmd[22] = 0x01;
}
