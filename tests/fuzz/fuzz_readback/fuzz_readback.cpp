// Read-back packets as devices send them, through the parser that turns them into
// records; every result it hands out is released and deleted, as its receiver does.
//   byte 0: bit 0 selects praseData (a stream of packets) instead of prasePacket.
#include "fuzzsupport.h"
#include "prasedatamanager.h"
#include "result_data.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>

using ReplyParse::PraseDataManager;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    QObject::connect(PraseDataManager::Instance(), &PraseDataManager::signal_praseDataCompleted,
                     [](ReplyParse::result_data *result) {
                         PraseDataManager::releaseResource(result);
                         delete result;
                     });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t control = in.byte();
    const std::string rest = in.rest();
    const QByteArray packet(rest.data(), static_cast<int>(rest.size()));
    if (control & 1)
        PraseDataManager::Instance()->praseData(packet);
    else
        PraseDataManager::Instance()->prasePacket(packet);
    return 0;
}
