#include "lancontroller.h"

#include "lantcpclient.h"
#include "zellog.h"

LanController::LanController(const std::string &linkPortDesc)
    : DeviceBase(linkPortDesc)
{
    m_emLinkType = INTER_ST::LinkType_LAN;
}

LanController::~LanController()
{
    ZEL_LOG_INFO("LanController::~LanController() end...,linkPortDesc:%s", m_strLinkPortDesc.c_str());
    close();
}

std::shared_ptr<LanTcpClient> LanController::client() const
{
    std::lock_guard<std::mutex> lock(m_clientMutex);
    return m_pTcpClient;
}

bool LanController::parsePortDesc(const std::string &linkPortDesc, std::string &ip, uint16_t &port)
{
    const std::string name = linkPortDesc.substr(0, linkPortDesc.rfind('@'));
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    ip = name.substr(0, colon);
    const std::string digits = name.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long value = std::stoul(digits);
    if (value == 0 || value > 65535)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

void LanController::open()
{
    if (m_bIsOpen) {
        ZEL_LOG_DEBUG("linkPortDesc :%s,already is open!", m_strLinkPortDesc.c_str());
        return;
    }
    m_bIsOpen = false;
    std::shared_ptr<LanTcpClient> tcp = client();
    if (tcp) {
        // A link is not reopened: its socket went with the close or the loss, so the
        // connect below fails (56). Recovery makes a new link.
        ZEL_LOG_ERROR("m_pTcpClient isn't nullpter! port:%s", m_strLinkPortDesc.c_str());
    } else {
        const std::string name = portName();
        if (name.rfind(':') == std::string::npos || name.rfind(':') == 0) {
            ZEL_LOG_ERROR("linkPortDesc is error without [:] :%s,m_pTcpClient's init open!", m_strLinkPortDesc.c_str());
            return;
        }
        std::string ip;
        uint16_t port = 0;
        if (!parsePortDesc(m_strLinkPortDesc, ip, port)) {
            ZEL_LOG_ERROR("linkPortDesc :%s,  ip can not convert to linkPort", m_strLinkPortDesc.c_str());
            return;
        }
        std::weak_ptr<LanController> self = weak_from_this();
        if (self.expired()) {
            ZEL_LOG_ERROR("linkPortDesc :%s, the link is not owned by a shared pointer", m_strLinkPortDesc.c_str());
            return;
        }
        tcp = std::make_shared<LanTcpClient>(self);
        {
            std::lock_guard<std::mutex> lock(m_clientMutex);
            m_pTcpClient = tcp;
        }
        tcp->setIp(ip);
        tcp->setPort(port);
        if (!tcp->init()) {
            ZEL_LOG_ERROR("linkPortDesc :%s,m_pTcpClient's init failed!", m_strLinkPortDesc.c_str());
            return;
        }
    }
    // Marked open before the receive thread can report a loss, so that loss is told.
    m_bIsOpen = true;
    const int result = tcp->connectLanDevice(kConnectTimeoutMs);
    if (result != 0) {
        m_bIsOpen = false;
        ZEL_LOG_ERROR("open(),m_pTcpClient->connect error, linkPortDesc:%s,result :%d", m_strLinkPortDesc.c_str(), result);
        return;
    }
    ZEL_LOG_INFO("Open :%s ok!", m_strLinkPortDesc.c_str());
}

void LanController::close()
{
    ZEL_LOG_DEBUG("LanController->close() linkPortDesc:%s", m_strLinkPortDesc.c_str());
    m_bIsOpen = false;
    if (const auto tcp = client())
        tcp->unInit();
}

uint64_t LanController::read(std::string &target, uint64_t offset, uint64_t length)
{
    return takeReceived(target, offset, length);
}

int LanController::write(const std::string &data, uint64_t offset, uint64_t length)
{
    const auto tcp = client();
    if (!m_bIsOpen || !tcp) {
        ZEL_LOG_ERROR("LanController Write error, connect is disconnet !");
        return kWriteNotOpen;
    }
    if (offset > data.size() || length > data.size() - offset)
        return 4;
    const int result = tcp->sendData(data.data() + offset, length);
    if (result == 54) {
        // The frame did not go out whole: the stream is out of step, so the link ends.
        tcp->abortConnection();
        reportOffline();
    }
    return result;
}

int LanController::onAnalyze_recvDeviceData(const std::string &bytes)
{
    return deliverReceived(bytes, kNoConsumerCode);
}

uint16_t LanController::getPort() const
{
    const auto tcp = client();
    return tcp ? tcp->port() : 0;
}

std::string LanController::getIp() const
{
    const auto tcp = client();
    return tcp ? tcp->devIpAddr() : std::string();
}

void LanController::tcpDisconnectCallBack()
{
    reportOffline();
}

void LanController::setLocalNetCardIp(const std::string &ip)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_lanAdditionalInfo.localNetCardIp = ip;
}

std::string LanController::getLocalNetCardIp() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_lanAdditionalInfo.localNetCardIp;
}

INTER_ST::ST_LanAdditionalInfo LanController::getLanAdditionalInfo() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_lanAdditionalInfo;
}
