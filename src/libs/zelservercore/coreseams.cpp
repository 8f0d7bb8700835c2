#include "coreseams.h"

#include "zellog.h"

#include <mutex>

IServerStubAccess::~IServerStubAccess() = default;
IDeviceFinderAccess::~IDeviceFinderAccess() = default;

void IDeviceFinderAccess::insertDeviceInfoRspList(ST_MSGToClientPtr answer)
{
    ZEL_LOG_DEBUG("no device finder: internal answer of port %s dropped",
                  answer ? answer->linkPortDesc.c_str() : "");
}

void IDeviceFinderAccess::onDealDeviceChange(DevChangeMsgPtr event)
{
    ZEL_LOG_DEBUG("no device finder: port event %s dropped", event ? event->get_MemberVariableString().c_str() : "");
}

void IDeviceFinderAccess::reConnectAllPort(const FindDeviceRequestData &request)
{
    ZEL_LOG_DEBUG("no device finder: reconnect of all ports for %s not run", request.clientKey.c_str());
}

void IDeviceFinderAccess::reConnectOnePort_Core(const FindDeviceRequestData &request)
{
    ZEL_LOG_DEBUG("no device finder: reconnect of %s for %s not run", request.deviceKey.c_str(),
                  request.clientKey.c_str());
}

void IDeviceFinderAccess::clearCurHLHTDevice()
{
    ZEL_LOG_DEBUG("no device finder: remote devices not cleared");
}

namespace {
std::mutex g_mutex;
std::shared_ptr<IDeviceFinderAccess> &finderSlot()
{
    static std::shared_ptr<IDeviceFinderAccess> *slot = new std::shared_ptr<IDeviceFinderAccess>;
    return *slot;
}
std::shared_ptr<IDeviceFinderAccess> noOpFinder()
{
    static std::shared_ptr<IDeviceFinderAccess> *finder =
        new std::shared_ptr<IDeviceFinderAccess>(std::make_shared<IDeviceFinderAccess>());
    return *finder;
}
} // namespace

std::shared_ptr<IDeviceFinderAccess> CoreSeams::deviceFinder()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return finderSlot() ? finderSlot() : noOpFinder();
}

void CoreSeams::setDeviceFinder(std::shared_ptr<IDeviceFinderAccess> finder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    finderSlot() = std::move(finder);
}
