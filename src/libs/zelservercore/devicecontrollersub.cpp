#include "devicecontrollersub.h"

#include "coreseams.h"
#include "devicechangemsgdata.h"

void DeviceControllerSub::onDeviceOffline(const std::string &linkPortDesc, INTER_ST::emLinkType linkType)
{
    auto event = std::make_shared<DeviceChangeMsgData>();
    event->linkPortDesc = linkPortDesc;
    event->m_emLinkType = linkType;
    event->m_emDevPortChangeType = REMOVEONE;
    CoreSeams::deviceFinder()->onDealDeviceChange(event);
}
