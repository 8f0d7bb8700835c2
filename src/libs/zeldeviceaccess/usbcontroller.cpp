/*
 * Finds a device by bus and port, claims its bulk interface and moves data both ways. open()
 * parses the port name, lets findFixedDevice claim the interface, drains old input and then starts
 * the read thread; close() undoes this in reverse, ending the thread before the handle goes.
 * m_handleMutex guards the handle pointer and covers write(), the drain and the release, while the
 * read thread works on a raw pointer it fetched once. m_bPreOperationError carries a failure seen
 * by either side to the next write, which then drains the input first.
 */
#include "usbcontroller.h"

#include "usbcmdmaker.h"
#include "zellog.h"

#include <algorithm>
#include <chrono>
#include <exception>

int find_our_intf_num(const UsbDeviceInfo &, int &altSetting, const UsbConfigInfo &config, uint8_t &inEndpoint,
                      uint8_t &outEndpoint)
{
    for (const auto &interface : config.interfaces) {
        for (std::size_t alt = 0; alt < interface.size(); ++alt) {
            const UsbAltSetting &setting = interface[alt];
            if ((setting.interfaceClass == 8 || setting.interfaceClass == 255) && setting.interfaceSubClass == 6
                && setting.interfaceProtocol == 0x50) {
                altSetting = int(alt);
                for (const uint8_t endpoint : setting.endpointAddresses) {
                    if (endpoint & 0x80)
                        inEndpoint = endpoint;
                    else
                        outEndpoint = endpoint;
                }
                return setting.interfaceNumber;
            }
        }
    }
    // Without a match altSetting and both endpoints keep the values the caller passed in.
    return -1;
}

USBController::USBController(const std::string &linkPortDesc, std::shared_ptr<IUsbBackend> backend)
    : DeviceBase(linkPortDesc)
    , m_backend(backend ? std::move(backend) : IUsbBackend::libusb())
{
    m_emLinkType = INTER_ST::LinkType_USB;
}

USBController::~USBController()
{
    ZEL_LOG_INFO("USBController::~USBController()  port:%s !\n", m_strLinkPortDesc.c_str());
    // Ends the read thread while the members it uses still exist.
    close();
}

bool USBController::parsePortDesc(const std::string &linkPortDesc, int &port, int &bus)
{
    std::vector<uint8_t> path;
    if (!parsePortDesc(linkPortDesc, path, bus))
        return false;
    // Only the last hub port is returned: for the path 1-4 that is 4.
    port = path.back();
    return true;
}

bool USBController::parsePortDesc(const std::string &linkPortDesc, std::vector<uint8_t> &path, int &bus)
{
    // "USB.Port.<port>.Hub.<bus>", the bus read up to the first non-digit ("@..."). Where
    // two devices of a bus share a hub port number, <port> is the whole port path from
    // the root, joined by "-".
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t dot = linkPortDesc.find('.'); pieces.size() < 4 && dot != std::string::npos;
         dot = linkPortDesc.find('.', start)) {
        pieces.push_back(linkPortDesc.substr(start, dot - start));
        start = dot + 1;
    }
    pieces.push_back(linkPortDesc.substr(start));
    if (pieces.size() < 5 || pieces[2].empty() || pieces[2].find_first_not_of("0123456789-") != std::string::npos)
        return false;
    const std::string &busText = pieces[4];
    const std::size_t digits = busText.find_first_not_of("0123456789");
    // The bus needs one to three leading digits; what follows them is ignored, so "12@x" is bus
    // 12.
    if (digits == 0 || busText.empty() || (digits == std::string::npos ? busText.size() : digits) > 3)
        return false;
    std::vector<uint8_t> parsed;
    std::size_t from = 0;
    while (true) {
        const std::size_t dash = pieces[2].find('-', from);
        const std::string number = pieces[2].substr(from, dash == std::string::npos ? std::string::npos : dash - from);
        // An empty number comes from a leading, trailing or doubled dash, as in "1--4". The length
        // test runs before stoi, which therefore sees at most three digits and cannot overflow. A
        // path holds at most seven ports.
        if (number.empty() || number.size() > 3 || std::stoi(number) > 255 || parsed.size() >= 7)
            return false;
        parsed.push_back(static_cast<uint8_t>(std::stoi(number)));
        if (dash == std::string::npos)
            break;
        from = dash + 1;
    }
    // Both results are written only once the whole name has been accepted; after a refusal the
    // caller's values are unchanged.
    path = parsed;
    bus = std::stoi(busText.substr(0, digits));
    return true;
}

// Returns nothing: success or failure shows in m_bIsOpen, which only findFixedDevice sets to true
// here.
void USBController::open()
{
    if (m_bIsOpen) {
        ZEL_LOG_DEBUG("%s,is opened already!", m_strLinkPortDesc.c_str());
        return;
    }
    // A link that a failed write or read left closed still holds its handle and thread.
    close();
    m_bIsOpen = false;
    if (m_backend->init() != 0) {
        ZEL_LOG_ERROR("libusb_init error!,USBPortEnumerator init faild!");
        return;
    }
    try {
        std::vector<UsbDeviceInfo> devices;
        const int count = m_backend->getDeviceList(devices);
        if (count < 0) {
            ZEL_LOG_ERROR("linkPortDesc:%s,libusb_get_device_list failed!,cnt:%d,is opened already!",
                          m_strLinkPortDesc.c_str(), count);
            return;
        }
        findFixedDevice(devices);
        if (!m_bIsOpen) {
            releaseUsbInterface();
            ZEL_LOG_ERROR("open libusb_device port error.");
            return;
        }
        ZEL_LOG_INFO("open port:%s,will readPreUSBData", m_strLinkPortDesc.c_str());
        // Runs before the read thread exists, so the two do not compete for the IN endpoint, and
        // bytes left over from earlier go to the log instead of the consumer.
        readPreUSBData();
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("open libusb error, errMsg =%s ", e.what());
        m_bIsOpen = false;
        releaseUsbInterface();
        return;
    }
    // The thread is started last because it fetches the handle pointer only once, at its start.
    if (m_bIsOpen)
        startReadDataThread();
}

// Takes the first listed device that matches the port name and the vendor and product ids and that
// can be configured. On success it stores the handle and sets m_bIsOpen; the device list is
// emptied in every case.
void USBController::findFixedDevice(std::vector<UsbDeviceInfo> &devices)
{
    std::vector<uint8_t> wantedPath;
    int wantedBus = -1;
    if (!parsePortDesc(m_strLinkPortDesc, wantedPath, wantedBus)) {
        ZEL_LOG_ERROR("linkPortDesc:%s is not a USB port name", m_strLinkPortDesc.c_str());
        devices.clear();
        return;
    }
    int foundInterface = -1;
    std::unique_ptr<IUsbDeviceHandle> handle;
    for (const auto &device : devices) {
        if (device.descriptorResult != 0) {
            ZEL_LOG_ERROR("libusb_get_device_descriptor error!,nRet:%d", device.descriptorResult);
            continue;
        }
        // A single number is compared with the device's own hub port, a longer path with the whole
        // chain. "3" matches a device on port 3 of any hub of that bus, while "1-3" matches only
        // port 3 behind port 1.
        const bool samePort = wantedPath.size() == 1 ? device.portNumber == wantedPath.front()
                                                      : device.portPath == wantedPath;
        if (device.busNumber != wantedBus || !samePort || device.vendorId != kVendorId
            || device.productId != kProductId)
            continue;
        ZEL_LOG_DEBUG("bus:%d,port:%d", device.busNumber, device.portNumber);
        std::unique_ptr<IUsbDeviceHandle> candidate;
        const int opened = m_backend->open(device, candidate);
        // A matching device that cannot be opened ends the search, whereas the failures further
        // down move on to the next device.
        if (opened != 0 || !candidate) {
            ZEL_LOG_ERROR("libusb_open bus:%d-port:%d failed!-flag:%d", device.busNumber, device.portNumber, opened);
            m_bIsOpen = false;
            break;
        }
        UsbConfigInfo config;
        const int configResult = m_backend->getConfigDescriptor(device, config);
        if (configResult != 0) {
            // The handle of a device passed over is closed here, not kept.
            ZEL_LOG_ERROR("libusb_get_config_descriptor has error! flag=%d", configResult);
            continue;
        }
        int altSetting = 0;
        // The search starts from the current endpoints, so a direction that the interface does not
        // list keeps its earlier address.
        uint8_t in = m_nIn_EndPoint;
        uint8_t out = m_nOut_EndPoint;
        const int interfaceNumber = find_our_intf_num(device, altSetting, config, in, out);
        m_nIn_EndPoint = in;
        m_nOut_EndPoint = out;
        if (interfaceNumber < 0) {
            ZEL_LOG_ERROR("find_our_intf_num error iface=%d", -1);
            continue;
        }
        const int configured = candidate->setConfiguration(config.configurationValue);
        if (configured != 0) {
            ZEL_LOG_ERROR("libusb_set_configuration error flag=%d", configured);
            continue;
        }
        foundInterface = interfaceNumber;
        handle = std::move(candidate);
        break;
    }
    devices.clear();
    if (!handle)
        return;
    // Has to precede the claim, because libusb detaches the kernel driver while claiming.
    handle->setAutoDetachKernelDriver(true);
    ZEL_LOG_DEBUG("libusb_set_auto_detach_kernel_driver,m_nInterfaceId:%d,iface=%d", m_nInterfaceId, foundInterface);
    const int claimed = handle->claimInterface(foundInterface);
    // On failure the local handle is destroyed on return and m_libusb_handle is left as it was.
    if (claimed != 0) {
        m_bIsOpen = false;
        ZEL_LOG_ERROR("libusb_claim_interface error!,ret:=%d", claimed);
        return;
    }
    // The interface number and handle are stored only after a successful claim, so
    // releaseUsbInterface() gives back only an interface that was really claimed.
    m_nInterfaceId = foundInterface;
    {
        std::lock_guard<std::mutex> lock(m_handleMutex);
        m_libusb_handle = std::move(handle);
    }
    m_bIsOpen = true;
    ZEL_LOG_DEBUG("libusb_claim_interface ok!,ret:=%d,m_nInterfaceId=%d,m_nIn_EndPoint=%d,m_nOut_EndPoint=%d", claimed,
                  m_nInterfaceId, m_nIn_EndPoint, m_nOut_EndPoint);
}

// Must not run while the read thread is alive, since that thread uses the handle without the
// mutex. With no handle it returns at once, so a repeated call does nothing.
void USBController::releaseUsbInterface()
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    if (!m_libusb_handle)
        return;
    try {
        m_libusb_handle->resetDevice();
        m_libusb_handle->clearHalt(m_nOut_EndPoint);
        m_libusb_handle->releaseInterface(m_nInterfaceId);
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("releaseUsbInterface has exception!,errMsg:%s", e.what());
    }
    // Outside the try block, so the handle is also destroyed after a caught exception.
    m_libusb_handle.reset();
    ZEL_LOG_DEBUG("releaseUsbInterface!,linkPort:%s", m_strLinkPortDesc.c_str());
}

// Empties the IN endpoint with up to ten transfers of at most 16384 bytes and stops at the first
// timeout. With 200 ms for each transfer, a caller can be held for about two seconds. It locks
// m_handleMutex itself, so the caller must not hold it.
void USBController::readPreUSBData()
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    if (!m_libusb_handle)
        return;
    std::string buffer(kPreReadChunk, '\0');
    for (int i = 0; i < 10; ++i) {
        std::fill(buffer.begin(), buffer.end(), '\0');
        int transferred = 0;
        const int result = m_libusb_handle->bulkTransfer(m_nIn_EndPoint, reinterpret_cast<unsigned char *>(buffer.data()),
                                                         kPreReadChunk, &transferred, kPreReadTimeoutMs);
        // A stalled endpoint refuses further transfers until the halt is cleared; the retry uses
        // up one of the ten rounds.
        if (result == UsbResult::kPipe) {
            m_libusb_handle->clearHalt(m_nIn_EndPoint);
            continue;
        }
        if (result == UsbResult::kTimeout) {
            ZEL_LOG_DEBUG("read pre usb data timeout-flag:%d,i:%d.....", result, i);
            break;
        }
        if (result != 0)
            break;
        if (transferred > 0 && buffer[0] != 0)
            ZEL_LOG_HEX(LOGLEVEL_WARN, buffer.substr(0, static_cast<std::size_t>(transferred)));
    }
}

bool USBController::startReadDataThread()
{
    // A thread whose function has returned stays joinable until it is joined, so a finished thread
    // also counts as running here. open() avoids this by calling close() first.
    if (m_readThread && m_readThread->joinable()) {
        ZEL_LOG_ERROR("USBController::ReadDataThread is Running already!");
        return true;
    }
    // stopReadThread() leaves this flag true; unless it is cleared before the thread starts, the
    // loop would end at once.
    m_bIsThreadExitCmd = false;
    m_readThread = std::make_shared<std::thread>([this] { readDataThreadFunc(); });
    return true;
}

void USBController::readDataThreadFunc()
{
    IUsbDeviceHandle *handle = nullptr;
    {
        // The mutex is held only to fetch the pointer. Holding it through the transfers would
        // block every write for up to 1500 ms at a time. The pointer stays valid because close()
        // joins this thread before it releases the handle.
        std::lock_guard<std::mutex> lock(m_handleMutex);
        handle = m_libusb_handle.get();
    }
    // Left uninitialised: only what a transfer fills is touched, not the whole chunk for
    // every device.
    const std::unique_ptr<unsigned char[]> buffer(new unsigned char[kReadChunk]);
    try {
        while (!m_bIsThreadExitCmd) {
            if (!handle) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ZEL_LOG_ERROR("m_libusb_handle is nullptr!");
                continue;
            }
            int transferred = 0;
            const int result = handle->bulkTransfer(m_nIn_EndPoint, buffer.get(),
                                                    kReadChunk, &transferred, kReadTimeoutMs);
            // The flag may have been set during the transfer; data that arrived meanwhile is
            // dropped, not handed to a consumer while the link closes.
            if (m_bIsThreadExitCmd)
                break;
            // A quiet device is no error; the timeout only gives the loop a chance to look at the
            // exit flag.
            if (result == UsbResult::kTimeout)
                continue;
            if (result == UsbResult::kIo) {
                // Worth another try, but not at once: a lasting I/O error would spin.
                std::this_thread::sleep_for(std::chrono::milliseconds(kErrorBackoffMs));
                continue;
            }
            // Any other code ends the thread. The link works again only after open() has started a
            // new one.
            if (result != 0) {
                ZEL_LOG_ERROR("read data from usb,libusb_bulk_transfer nErrCode: %d,transferred: %d", result, transferred);
                m_bPreOperationError = true;
                reportOffline();
                break;
            }
            if (transferred <= 0)
                continue;
            // Copied out because the next transfer overwrites the buffer; the length is capped at
            // the buffer size.
            const std::string bytes(reinterpret_cast<const char *>(buffer.get()),
                                    std::min(static_cast<std::size_t>(transferred), static_cast<std::size_t>(kReadChunk)));
            ZEL_LOG_HEX(LOGLEVEL_DEBUG, bytes);
            const int analysed = onAnalyze_recvDeviceData(bytes);
            if (analysed != 0)
                ZEL_LOG_ERROR("read data from usb,libusb_bulk_transfer nAnalyzeRet: %d", analysed);
            // Reflects the latest chunk only: a chunk analysed with 0 also clears an error
            // recorded earlier, and then the next write skips the drain.
            m_bPreOperationError = analysed != 0;
        }
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("USBController's readDataThreadFunc exception ,errMsg:%s!\n", e.what());
    }
    ZEL_LOG_INFO("USBController's readDataThreadFunc exit !\n");
}

// The caller holds m_handleMutex and passes a non-null handle. Returns 0 only when all 31 bytes
// went out.
int USBController::sendCmd(IUsbDeviceHandle *handle, uint64_t dataLength)
{
    std::string cmd;
    USBCmdMaker().makeWritePackCmd(dataLength, cmd);
    int transferred = 0;
    const int result = handle->bulkTransfer(m_nOut_EndPoint, reinterpret_cast<unsigned char *>(cmd.data()),
                                            static_cast<int>(cmd.size()), &transferred, kWriteTimeoutMs);
    if (result != 0 || transferred != static_cast<int>(cmd.size())) {
        ZEL_LOG_ERROR("sendCmd error,transferred= %d,res = %d", transferred, result);
        if (result == UsbResult::kPipe)
            handle->clearHalt(m_nOut_EndPoint);
        // A short transfer may come with result 0, so it is turned into kIo to keep the caller
        // from taking it for success.
        return result != 0 ? result : UsbResult::kIo;
    }
    return 0;
}

// Returns 0 on success, 202 when the link is not open, and 206 for a bad range or a failed
// transfer.
int USBController::write(const std::string &data, uint64_t offset, uint64_t length)
{
    if (!m_bIsOpen) {
        ZEL_LOG_ERROR("USB Write error, usb is not open!");
        return 202;
    }
    // A range outside the data is refused; an empty write still goes out (the wrapper
    // and a zero-length packet), as the device expects.
    if (offset > data.size() || length > data.size() - offset)
        return 206;
    // exchange reads and clears the flag in one step, so an error raised during the drain is kept
    // for the next write. The drain comes before the lock below because readPreUSBData() takes the
    // same non-recursive mutex and would deadlock.
    if (m_bPreOperationError.exchange(false)) {
        ZEL_LOG_WARN("preOperation Has Error,linkPortDesc:%s", m_strLinkPortDesc.c_str());
        readPreUSBData();
    }
    // Held across wrapper, payload and closing packet, so that two writers cannot mix their
    // transfers.
    std::unique_lock<std::mutex> lock(m_handleMutex);
    if (!m_libusb_handle)
        return 202;
    IUsbDeviceHandle *handle = m_libusb_handle.get();
    try {
        if (sendCmd(handle, length) != 0) {
            m_bPreOperationError = true;
            ZEL_LOG_ERROR("sendCmd error, usb is not open!");
            // Unlocked first, so that whatever reportOffline() sets off can take the mutex, as
            // releaseUsbInterface() does.
            lock.unlock();
            reportOffline();
            return 206;
        }
        std::string payload = data.substr(offset, length);
        int transferred = 0;
        int result = handle->bulkTransfer(m_nOut_EndPoint, reinterpret_cast<unsigned char *>(payload.data()),
                                          static_cast<int>(payload.size()), &transferred, kWriteTimeoutMs);
        // A partly sent payload counts as a failure too, since the wrapper has already announced
        // the full length.
        if (result != 0 || transferred != static_cast<int>(payload.size())) {
            if (result == UsbResult::kPipe)
                handle->clearHalt(m_nOut_EndPoint);
            handle->resetDevice();
            m_bPreOperationError = true;
            ZEL_LOG_ERROR("USB libusb_bulk_transfer send data error :%d!", result);
            lock.unlock();
            reportOffline();
            return 206;
        }
        // 100 bytes leave a remainder of 36 and are finished here; 128 bytes leave 0 and go on to
        // the closing packet.
        if (payload.size() % 64 != 0)
            return 0;
        // A transfer that ends on a packet boundary needs a zero-length packet to end.
        result = handle->bulkTransfer(m_nOut_EndPoint, nullptr, 0, &transferred, kWriteTimeoutMs);
        if (result != 0) {
            if (result == UsbResult::kPipe)
                handle->clearHalt(m_nOut_EndPoint);
            m_bPreOperationError = true;
            ZEL_LOG_ERROR("send dataLen is an integer multiple of 64, but libusb_bulk_transfer flag =%d!", result);
            lock.unlock();
            reportOffline();
            return 206;
        }
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("USBController::write error :msg:%s", e.what());
        return 206;
    }
    return 0;
}

// Starts no USB transfer itself; a count of 0 is only logged and returned.
uint64_t USBController::read(std::string &target, uint64_t offset, uint64_t length)
{
    const uint64_t count = takeReceived(target, offset, length);
    if (count == 0)
        ZEL_LOG_WARN("no data from usb control,realCount =0.");
    return count;
}

int USBController::onAnalyze_recvDeviceData(const std::string &bytes)
{
    return deliverReceived(bytes, kNoConsumerCode);
}

// Joining can take as long as the transfer in progress, up to 1500 ms, plus any consumer call
// still running.
void USBController::stopReadThread()
{
    m_bIsThreadExitCmd = true;
    if (!m_readThread)
        return;
    ZEL_LOG_DEBUG("USBController Thread -runningStatus:%d !", m_readThread->joinable() ? 1 : 0);
    if (m_readThread->joinable()) {
        // A thread that joins itself gets a std::system_error, so it is detached instead. Either
        // step is needed before the reset, since destroying a joinable std::thread terminates the
        // process.
        if (m_readThread->get_id() == std::this_thread::get_id())
            m_readThread->detach();
        else
            m_readThread->join();
    }
    m_readThread.reset();
}

void USBController::close()
{
    // Cleared first, so that new writes are turned away with 202 while the thread is being joined.
    m_bIsOpen = false;
    try {
        // The order matters: the read thread uses the handle that releaseUsbInterface() destroys.
        stopReadThread();
        releaseUsbInterface();
        ZEL_LOG_INFO("USBController::close port:%s ok!", m_strLinkPortDesc.c_str());
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("USBController::close port:%s - errMsg:%s,ok!", m_strLinkPortDesc.c_str(), e.what());
    }
}
