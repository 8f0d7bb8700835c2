#include "portevents.h"

#include "devicefindcore.h"

#include <memory>
#include <mutex>

namespace {
std::mutex g_sinkMutex;
PortEvents::Sink &sinkSlot()
{
    static auto *sink = new PortEvents::Sink;
    return *sink;
}
} // namespace

void PortEvents::report(DevChangeMsgPtr event)
{
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(g_sinkMutex);
        sink = sinkSlot();
    }
    if (sink)
        sink(std::move(event));
    else
        DeviceFindCore::instance()->onDealDeviceChange(std::move(event));
}

void PortEvents::setSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    sinkSlot() = std::move(sink);
}

DevChangeMsgPtr PortEvents::makeEvent(const std::string &portName, INTER_ST::emLinkType linkType,
                                      em_DevPortChange change)
{
    auto event = std::make_shared<DeviceChangeMsgData>();
    event->setUniqueLinkPortDesc(portName);
    event->m_emLinkType = linkType;
    event->m_emDevPortChangeType = change;
    return event;
}
