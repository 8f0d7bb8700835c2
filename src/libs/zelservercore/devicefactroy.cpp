#include "devicefactroy.h"

#include "comcontrollerbase.h"
#include "ft232rqcomcontroller.h"
#include "lancontroller.h"
#include "normalcomcontroller.h"
#include "protostub.h"
#include "usbcontroller.h"
#include "zellog.h"

#include <chrono>
#include <thread>

constexpr uint32_t DeviceFactroy::kProbeRates[3];

DeviceFactroy *DeviceFactroy::instance()
{
    static DeviceFactroy *factory = new DeviceFactroy;
    return factory;
}

std::string DeviceFactroy::probeFrame()
{
    static const unsigned char frame[20] = {0x55, 0xAA, 0x00, 0x13, 0xFE, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x6A, 0x56};
    return std::string(reinterpret_cast<const char *>(frame), sizeof frame);
}

DevicePtr DeviceFactroy::createDeviceObj(const std::string &port, INTER_ST::emLinkType linkType)
{
    DevicePtr device;
    switch (linkType) {
    case INTER_ST::LinkType_LAN:
        device = std::make_shared<LanController>(port);
        break;
    case INTER_ST::LinkType_USB:
        device = std::make_shared<USBController>(port);
        break;
    case INTER_ST::LinkType_COM:
        if (ComControllerBase::isFT232ComMode(port))
            device = std::make_shared<FT232RQComController>(port);
        else
            device = std::make_shared<NormalComController>(port);
        break;
    case INTER_ST::LinkType_Unknown:
        return DevicePtr();
    default:
        ZEL_LOG_ERROR("createDeviceObj-unknown linkType:%d\n", static_cast<int>(linkType));
        return DevicePtr();
    }
    tryOpenDevice(device, linkType);
    return device;
}

bool DeviceFactroy::tryOpenDevice(DevicePtr device, INTER_ST::emLinkType linkType)
{
    if (!device)
        return true;
    if (linkType == INTER_ST::LinkType_COM) {
        if (tryOpenComDevice(device))
            return true;
    } else {
        device->open();
        if (device->m_bIsOpen)
            return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kFailedOpenWaitMs));
    return true;
}

bool DeviceFactroy::tryOpenComDevice(DevicePtr device)
{
    auto *com = dynamic_cast<ComControllerBase *>(device.get());
    if (!com)
        return false;
    const std::string frame = probeFrame();
    ZEL_LOG_HEX(LOGLEVEL_DEBUG, frame);
    for (const uint32_t rate : kProbeRates) {
        // Each attempt opens anew at its rate; an open link is closed first so no
        // descriptor or reader of the previous attempt is left behind.
        if (com->m_bIsOpen)
            com->close();
        com->setComBaudRate(rate);
        ZEL_LOG_INFO("tryOpenComDevice baudrate: %d................", static_cast<int>(rate));
        com->open();
        if (!com->m_bIsOpen)
            continue;
        const int written = com->write(frame, 0, frame.size());
        if (written != 0) {
            com->close();
            ZEL_LOG_ERROR("comController write error! baud_rate : %d - nRet:%d .", static_cast<int>(rate), written);
            continue;
        }
        ZEL_LOG_INFO("comController write ok! baudrate: %d", static_cast<int>(rate));
        std::this_thread::sleep_for(std::chrono::milliseconds(kProbeReplyWaitMs));
        const uint64_t waiting = com->m_nRecvDataLen;
        if (waiting == 0) {
            ZEL_LOG_ERROR("nReadBufferSize == 0 ");
            continue;
        }
        ZEL_LOG_INFO("received response data form device ! linkPortDesc:[%s], nReadBufferSize :%d ",
                     com->m_strLinkPortDesc.c_str(), static_cast<int>(waiting));
        std::string buffer;
        if (com->read(buffer, 0, waiting) == 0) {
            ZEL_LOG_ERROR("nReadLen == 0 ");
            continue;
        }
        std::size_t length = 0;
        if (!ProtoStub::isGeneralThirdPackage(buffer, length))
            continue;
        buffer.resize(length);
        ZEL_LOG_HEX(LOGLEVEL_DEBUG, buffer);
        // The model id is the first two data bytes; a frame with fewer data bytes still
        // counts as an answer but carries no model id (byte 19 would be its checksum).
        if (buffer.size() >= 22) {
            const uint16_t modelId = static_cast<uint16_t>(static_cast<unsigned char>(buffer[18])
                                                           | (static_cast<unsigned char>(buffer[19]) << 8));
            com->m_nModelId = modelId;
            ZEL_LOG_INFO("received data ,tryOpenComDevice ok! modelid is %d ", modelId);
        }
        return true;
    }
    return false;
}

void DeviceFactroy::updateCascadeAdditionalInfo(DevicePtr device, INTER_ST::CascadeData &cascade)
{
    if (!device)
        return;
    switch (device->m_emLinkType) {
    case INTER_ST::LinkType_LAN: {
        auto *lan = dynamic_cast<LanController *>(device.get());
        if (!lan)
            return;
        INTER_ST::ST_LanAdditionalInfo info;
        info.communicationIp = lan->getIp();
        info.communicationPort = lan->getPort();
        info.localNetCardIp = lan->getLocalNetCardIp();
        cascade.lanAdditional = info;
        break;
    }
    case INTER_ST::LinkType_USB:
        cascade.usbAdditional.usbCommunicationName = device->m_strLinkPortDesc;
        break;
    case INTER_ST::LinkType_COM:
        cascade.comAdditional = INTER_ST::ST_ComAdditionalInfo();
        break;
    case INTER_ST::LinkType_Unknown:
        break;
    default:
        ZEL_LOG_ERROR("updateCascadeAdditionalInfo-unknown linkType:%d\n", static_cast<int>(device->m_emLinkType));
        break;
    }
}

void DeviceFactroy::setLanLocalIp(DevicePtr device, const std::string &ip)
{
    auto *lan = dynamic_cast<LanController *>(device.get());
    if (lan)
        lan->setLocalNetCardIp(ip);
}
