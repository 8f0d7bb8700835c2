#include "devicecontrollersub.h"

#include "devicechangemsgdata.h"
#include "devicefindcore.h"

void DeviceControllerSub::onDeviceOffline(const std::string &linkPortDesc, INTER_ST::emLinkType linkType)
{
    auto event = std::make_shared<DeviceChangeMsgData>();
    event->linkPortDesc = linkPortDesc;
    event->m_emLinkType = linkType;
    event->m_emDevPortChangeType = REMOVEONE;
    DeviceFindCore::instance()->onDealDeviceChange(event);
}
