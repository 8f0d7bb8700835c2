#pragma once

#include <cstddef>
#include <string>

namespace PeerLinkLog {

// What a log line shows of a datagram, body or archive from the network: the start
// only, with control bytes made visible, so that a peer can neither flood the log nor
// forge lines in it.
inline std::string excerpt(const std::string &data, std::size_t max = 256)
{
    std::string text = data.substr(0, max);
    for (char &c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '.';
    }
    if (data.size() > max)
        text += "...";
    return text;
}

} // namespace PeerLinkLog
