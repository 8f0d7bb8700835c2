#include "devicebase.h"

#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>

DeviceBase::DeviceBase(const std::string &linkPortDesc)
    : m_nLastResponseTime(ZEL_TOOLS::getCurMillisecond())
    , m_strLinkPortDesc(linkPortDesc)
{
}

DeviceBase::~DeviceBase()
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    m_cascadeList.clear();
}

void DeviceBase::setDeviceAccesser(std::weak_ptr<ReadDeviceData_CallBacker> accesser)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_accesser = std::move(accesser);
}

std::weak_ptr<ReadDeviceData_CallBacker> DeviceBase::getDeviceAccesser()
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    return m_accesser;
}

void DeviceBase::setDeviceController(std::weak_ptr<DeviceController_CallBacker> controller)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_controller = std::move(controller);
}

std::weak_ptr<DeviceController_CallBacker> DeviceBase::getDeviceController()
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    return m_controller;
}

int DeviceBase::deliverReceived(const std::string &bytes, int noConsumerCode)
{
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_receiveBuffer += bytes;
        if (m_receiveBuffer.size() > kMaxReceiveBuffer)
            m_receiveBuffer.erase(0, m_receiveBuffer.size() - kMaxReceiveBuffer);
        m_nRecvDataLen = m_receiveBuffer.size();
    }
    const auto consumer = getDeviceAccesser().lock();
    if (!consumer)
        return noConsumerCode;
    return consumer->onReceiveDeviceData();
}

uint64_t DeviceBase::takeReceived(std::string &target, uint64_t offset, uint64_t length)
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    const uint64_t buffered = m_receiveBuffer.size();
    if (offset >= buffered)
        return 0;
    const uint64_t count = std::min(length, buffered - offset);
    if (count == 0)
        return 0;
    if (target.size() < offset + count)
        target.resize(offset + count);
    std::copy(m_receiveBuffer.begin(), m_receiveBuffer.begin() + static_cast<std::ptrdiff_t>(count),
              target.begin() + static_cast<std::ptrdiff_t>(offset));
    m_receiveBuffer.erase(0, count);
    return count;
}

void DeviceBase::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    m_receiveBuffer.clear();
    m_nRecvDataLen = 0;
}

std::size_t DeviceBase::receivedSize() const
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return m_receiveBuffer.size();
}

void DeviceBase::reportOffline()
{
    if (!m_bIsOpen.exchange(false))
        return;
    const auto owner = getDeviceController().lock();
    if (owner)
        owner->onDeviceOffline(m_strLinkPortDesc, m_emLinkType);
}

std::string DeviceBase::portName() const
{
    const std::size_t at = m_strLinkPortDesc.rfind('@');
    return at == std::string::npos ? m_strLinkPortDesc : m_strLinkPortDesc.substr(0, at);
}

void DeviceBase::updateCascade(const INTER_ST::CascadeData &cascade)
{
    std::lock_guard<std::mutex> lock(m_cascadeMutex);
    const auto same = std::find_if(m_cascadeList.begin(), m_cascadeList.end(), [&](const INTER_ST::CascadeData &entry) {
        return entry.linkPortDesc == cascade.linkPortDesc && entry.cascadeDeviceKey == cascade.cascadeDeviceKey;
    });
    if (same == m_cascadeList.end())
        m_cascadeList.push_back(cascade);
    else
        *same = cascade;
}
