#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// Frames written out in the tests, and reply frames made the way a device makes them.
namespace framebytes {

// "55 AA 00 ..." -> bytes.
inline std::string hex(const std::string &text)
{
    std::istringstream in(text);
    std::string out;
    std::string pair;
    while (in >> pair)
        out.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    return out;
}

inline std::string toHex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Appends 0x5555 plus the sum of every byte after the two head bytes, low byte first.
inline std::string withChecksum(std::string frame)
{
    unsigned sum = 0x5555;
    for (std::size_t i = 2; i < frame.size(); ++i)
        sum += static_cast<unsigned char>(frame[i]);
    frame.push_back(static_cast<char>(sum & 0xFF));
    frame.push_back(static_cast<char>((sum >> 8) & 0xFF));
    return frame;
}

// A device's answer (AA 55) to a request with this label carrying data.
inline std::string reply(uint8_t label, const std::string &data, uint8_t code = 0, uint8_t ack = 0)
{
    std::string frame = hex("AA 55");
    frame += static_cast<char>(ack);
    frame += static_cast<char>(label);
    frame += hex("00 FE 00 00 00 00");
    frame += static_cast<char>(code);
    frame += hex("00 00 00 00 00");
    frame += static_cast<char>(data.size() & 0xFF);
    frame += static_cast<char>((data.size() >> 8) & 0xFF);
    frame += data;
    return withChecksum(frame);
}

// A frame the device pushes on its own (55 AA) with push code and packet type.
inline std::string pushed(uint8_t code, uint8_t type, const std::string &data, uint8_t label = 9)
{
    std::string frame = hex("55 AA 00");
    frame += static_cast<char>(label);
    frame += hex("01 FE 00 00 00 00");
    frame += static_cast<char>(code);
    frame += static_cast<char>(type);
    frame += hex("00 00 00 02");
    frame += static_cast<char>(data.size() & 0xFF);
    frame += static_cast<char>((data.size() >> 8) & 0xFF);
    frame += data;
    return withChecksum(frame);
}

} // namespace framebytes
