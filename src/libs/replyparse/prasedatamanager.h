#pragma once

#include "replyparse_global.h"
#include "result_data.h"

#include <QByteArray>
#include <QObject>

namespace ReplyParse {

// Turns one register packet that a device pushed into one typed record, chosen by the
// register address of the packet's first data byte, and hands it out through
// signal_praseDataCompleted. Packet layout (little-endian): bytes 12-15 the register
// address, bytes 16-17 the data length, data from byte 18.
//
// A process-wide singleton made on the first Instance() call and never deleted. It
// keeps no state between calls: prasePacket may run on any thread, and emits on the
// calling thread before it returns. Exactly one receiver should be connected; it takes
// ownership of every result (use a queued connection to receive on another thread).
class REPLYPARSE_EXPORT PraseDataManager : public QObject
{
    Q_OBJECT
public:
    static PraseDataManager *Instance();

    explicit PraseDataManager(QObject *parent = nullptr);

    // Only logs the block; parses nothing.
    void praseData(QByteArray data);
    void prasePacket(QByteArray packet);

    // Frees the result's record with the release of its type and clears `data`.
    static void releaseResource(result_data *result);

signals:
    void signal_praseDataCompleted(ReplyParse::result_data *data);

private:
    static PraseDataManager *m_pInstance;
};

} // namespace ReplyParse
