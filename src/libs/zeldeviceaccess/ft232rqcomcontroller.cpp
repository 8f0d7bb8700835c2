#include "ft232rqcomcontroller.h"

#include "zel_tools.h"
#include "zellog.h"

#include <chrono>
#include <thread>

FT232RQComController::FT232RQComController(const std::string &linkPortDesc, std::shared_ptr<IFtdiApi> api)
    : ComControllerBase(linkPortDesc)
    , m_api(api ? std::move(api) : IFtdiApi::d2xx())
    , m_strPortName(ZEL_TOOLS::getFirstValueOfSplitString(linkPortDesc, "@"))
{
}

FT232RQComController::~FT232RQComController()
{
    // The adapter is released, or the next opening of it would fail.
    closeHandle();
}

void FT232RQComController::setComBaudRate(const uint64_t &baudRate)
{
    (void)baudRate; // the adapter always runs at kBaudRate
}

void FT232RQComController::setPortName(const std::string &name)
{
    if (name.find(kFt232Prefix) == std::string::npos)
        m_strPortName = name;
}

std::string FT232RQComController::portNameOfAdapter() const
{
    return m_strPortName;
}

void FT232RQComController::closeHandle()
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    if (m_handle) {
        m_api->close(m_handle);
        m_handle = nullptr;
    }
}

void FT232RQComController::open()
{
    ZEL_LOG_DEBUG("%s", m_strPortName.c_str());
    if (m_bIsOpen)
        return;
    if (m_strPortName.find(kFt232Prefix) == std::string::npos)
        return;
    closeHandle();
    const std::string serial = m_strPortName.substr(m_strPortName.find(kFt232Prefix) + kPrefixLength);
    ZEL_LOG_DEBUG("%s", m_strPortName.c_str());
    std::lock_guard<std::mutex> lock(m_handleMutex);
    IFtdiApi::Handle handle = nullptr;
    if (m_api->openBySerialNumber(serial, &handle) != 0) {
        ZEL_LOG_DEBUG("%s FT_OpenEx failed", serial.c_str());
        // Only a handle that was really opened is closed.
        if (handle)
            m_api->close(handle);
        return;
    }
    if (!handle) {
        ZEL_LOG_ERROR("%s m_handle == nullptr ", serial.c_str());
        return;
    }
    const char *failed = nullptr;
    if (m_api->setBaudRate(handle, kBaudRate) != 0)
        failed = "FT_SetBaudRate faild";
    else if (m_api->setDataCharacteristics(handle, 8, 0, 0) != 0)
        failed = "FT_SetDataCharacteristics faild";
    else if (m_api->setTimeouts(handle, kReadTimeoutMs, kWriteTimeoutMs) != 0)
        failed = "FT_SetTimeouts faild";
    if (failed) {
        ZEL_LOG_ERROR("%s %s", serial.c_str(), failed);
        m_api->close(handle);
        return;
    }
    m_handle = handle;
    m_bIsOpen = true;
    ZEL_LOG_DEBUG("%s Open success", serial.c_str());
}

void FT232RQComController::close()
{
    m_bIsOpen = false;
    closeHandle();
}

uint64_t FT232RQComController::read(std::string &target, uint64_t offset, uint64_t length)
{
    if (!m_bIsOpen)
        return 0;
    return takeReceived(target, offset, length);
}

int FT232RQComController::receiveFt232data(std::string &target, uint64_t &count)
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    count = 0;
    target.clear();
    if (!m_handle)
        return kFailed;
    unsigned long queued = 0;
    if (m_api->getQueueStatus(m_handle, &queued) != 0)
        return kFailed;
    const unsigned long n = std::min(queued, kReadChunk);
    if (n == 0)
        return 0;
    target.resize(n);
    unsigned long got = 0;
    const auto status = m_api->read(m_handle, target.data(), n, &got);
    if (status != 0) {
        ZEL_LOG_ERROR("FT_Read failed ,nRet =%lu", status);
        target.clear();
        return kFailed;
    }
    target.resize(std::min(got, n));
    count = target.size();
    ZEL_LOG_HEX(LOGLEVEL_DEBUG, target);
    ZEL_LOG_DEBUG("receiveFt232data ...,readLen:%llu", static_cast<unsigned long long>(count));
    return 0;
}

int FT232RQComController::write(const std::string &data, uint64_t offset, uint64_t length)
{
    if (offset > data.size() || length > data.size() - offset || length == 0)
        return kFailed;
    ZEL_LOG_HEX(LOGLEVEL_DEBUG, data.substr(offset, length));
    bool lost = false;
    {
        std::lock_guard<std::mutex> lock(m_handleMutex);
        if (!m_handle) {
            ZEL_LOG_ERROR("FTD2XX Write data error!,nRet=%d ", -1);
            return kFailed;
        }
        unsigned long written = 0;
        const auto status = m_api->write(m_handle, data.data() + offset, static_cast<unsigned long>(length), &written);
        if (status != 0 || written != length) {
            ZEL_LOG_ERROR("FTD2XX Write data error!,nRet=%lu ", status);
            // Part of a frame on the line leaves the device out of step: the link ends.
            m_api->close(m_handle);
            m_handle = nullptr;
            lost = true;
        }
    }
    if (lost) {
        reportOffline();
        return kFailed;
    }
    const uint64_t timeout = m_nDeviceTimeOut;
    const uint64_t window = timeout > 100 ? timeout - 100 : timeout;
    ZEL_LOG_DEBUG("n--------   timeout: %llu ", static_cast<unsigned long long>(window));
    const uint64_t start = ZEL_TOOLS::getCurMillisecond();
    while (ZEL_TOOLS::getCurMillisecond() - start <= window) {
        std::string bytes;
        uint64_t count = 0;
        if (receiveFt232data(bytes, count) != 0) {
            // A failing adapter does not get better by asking again every millisecond.
            ZEL_LOG_ERROR("FT232 receive failed, linkPortDesc:%s", m_strLinkPortDesc.c_str());
            closeHandle();
            reportOffline();
            return kFailed;
        }
        if (onAnalyze_recvDeviceData(bytes) == 0) {
            ZEL_LOG_DEBUG("recv ok!");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollIntervalMs));
    }
    // A missing reply is the core's time-out to find.
    return 0;
}

int FT232RQComController::onAnalyze_recvDeviceData(const std::string &bytes)
{
    if (bytes.empty())
        return kEmptyBytesCode;
    ZEL_LOG_DEBUG("------------------------------------------");
    return deliverReceived(bytes, kNoConsumerCode);
}
