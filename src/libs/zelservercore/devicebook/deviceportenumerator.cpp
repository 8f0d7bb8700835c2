/*
 * Forwards start, stop and port removal to the LAN, USB or serial enumerator that the link mode
 * selects. The list given to unInit should match the one given to init, because handling a mode
 * calls instance(), which for LAN creates the enumerator on first use.
 */
#include "deviceportenumerator.h"

#include "comdeviceenumerator.h"
#include "lanportenumerator.h"
#include "usbportenumerator.h"
#include "zellog.h"

void DevicePortEnumerator::init(const std::vector<uint64_t> &linkModes)
{
    // An unknown mode is logged and skipped; the modes after it are still handled.
    for (const uint64_t mode : linkModes) {
        switch (mode) {
        case INTER_ST::LinkType_LAN:
            LanPortEnumerator::instance()->init();
            break;
        case INTER_ST::LinkType_USB:
            USBPortEnumerator::instance()->init();
            break;
        case INTER_ST::LinkType_COM:
            ComDeviceEnumerator::instance()->init();
            break;
        default:
            ZEL_LOG_ERROR("not support LinkMode:%d\n", static_cast<int>(mode));
            break;
        }
    }
    ZEL_LOG_INFO("DevicePortEnumerator init ok!\n");
}

void DevicePortEnumerator::unInit(const std::vector<uint64_t> &linkModes)
{
    for (const uint64_t mode : linkModes) {
        switch (mode) {
        case INTER_ST::LinkType_LAN:
            LanPortEnumerator::instance()->unInit();
            break;
        case INTER_ST::LinkType_USB:
            USBPortEnumerator::instance()->unInit();
            break;
        case INTER_ST::LinkType_COM:
            ComDeviceEnumerator::instance()->unInit();
            break;
        default:
            ZEL_LOG_ERROR(" DevicePortEnumerator::unInit ,not support LinkMode:%d\n", static_cast<int>(mode));
            break;
        }
    }
    ZEL_LOG_INFO("DevicePortEnumerator unInit ok!\n");
}

// An enumerator that remembers a port does not report it as new: a LAN broadcaster, for one, stays
// silent about a port still in its set until it is removed here.
void DevicePortEnumerator::removeDevPortFromEnumerator(const std::string &port, INTER_ST::emLinkType linkType)
{
    switch (linkType) {
    case INTER_ST::LinkType_LAN:
        LanPortEnumerator::instance()->removeDevPortFromEnumerator(port);
        break;
    case INTER_ST::LinkType_USB:
        USBPortEnumerator::instance()->removeDevPortFromEnumerator(port);
        break;
    case INTER_ST::LinkType_COM:
        ComDeviceEnumerator::instance()->removeDevPortFromEnumerator(port);
        break;
    default:
        ZEL_LOG_ERROR("removeDevPortFromEnumerator,error LinkType:%d", static_cast<int>(linkType));
        break;
    }
}

void DevicePortEnumerator::clearAllOldLanEnumPorts()
{
    // This drops no ports: the LAN enumerator empties its set of known cards, so its next cycle
    // hands each listed card to the discovery core again.
    LanPortEnumerator::instance()->clearAllOldLanEnumPorts();
}
