#pragma once

#include "internal/packetheader.h"

#include <QByteArray>

namespace ReplyParse {

// Base of every record parser. A parser holds nothing and lives for one packet.
// run() returns a newly allocated record structure (freed by the releaseData of the
// same class) or null when the packet gives nothing to read; it never reads past the
// packet nor writes past the record it allocated.
class DataBase
{
public:
    virtual ~DataBase() = default;
    virtual void *run(const packet_header_t *header, QByteArray packet) = 0;
};

// Drives one record parser over one packet. Owns the parser and a shared copy of the
// packet that the header view points into; the record returned by getResult() does
// not belong to the wrapper.
template<class T>
class PacketDataInfoBase
{
public:
    PacketDataInfoBase(const packet_header_t *header, const QByteArray &packet, T *parser)
        : m_header(header), m_packet(packet), m_parser(parser)
    {}
    virtual ~PacketDataInfoBase()
    {
        delete m_parser;
        m_parser = nullptr;
        m_packet.clear();
    }
    PacketDataInfoBase(const PacketDataInfoBase &) = delete;
    PacketDataInfoBase &operator=(const PacketDataInfoBase &) = delete;

    void *getResult()
    {
        if (!m_parser)
            return nullptr;
        return m_parser->run(m_header, m_packet);
    }

private:
    const packet_header_t *m_header;
    QByteArray m_packet;
    T *m_parser;
};

} // namespace ReplyParse
