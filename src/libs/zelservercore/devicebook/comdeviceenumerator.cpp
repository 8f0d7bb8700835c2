#include "comdeviceenumerator.h"

#include "ftdiapi.h"
#include "internal/pollwaiter.h"
#include "servercfg.h"
#include "zellog.h"

#include <dirent.h>
#include <fnmatch.h>

#include <cstring>
#include <vector>

bool ST_COMInfo::operator<(const ST_COMInfo &other) const
{
    if (comName != other.comName)
        return comName < other.comName;
    return baudRate < other.baudRate;
}

void CommonComPortEnumerator::enumCurAllComPorts(std::set<std::string> &ports)
{
    const ServerCfg *cfg = ServerCfg::instance();
    const std::string folder = cfg->getSerialDeviceFolder();
    const std::string pattern = cfg->getSerialDeviceNamePattern();
    DIR *dir = opendir(folder.c_str());
    if (!dir) {
        ZEL_LOG_DEBUG("serial device folder %s cannot be listed, errno:%d", folder.c_str(), errno);
        return;
    }
    const std::string prefix = (!folder.empty() && folder.back() == '/') ? folder : folder + "/";
    while (const dirent *entry = readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (fnmatch(pattern.c_str(), name, FNM_PERIOD) == 0)
            ports.insert(prefix + name);
    }
    closedir(dir);
}

FT232RQComPortEnumerator::FT232RQComPortEnumerator(std::shared_ptr<IFtdiApi> api)
    : m_api(api ? std::move(api) : IFtdiApi::d2xx())
{
}

namespace {
std::mutex g_ft232InstanceMutex;
FT232RQComPortEnumerator *g_ft232Instance = nullptr;
} // namespace

FT232RQComPortEnumerator *FT232RQComPortEnumerator::instance()
{
    std::lock_guard<std::mutex> lock(g_ft232InstanceMutex);
    if (!g_ft232Instance)
        g_ft232Instance = new FT232RQComPortEnumerator;
    return g_ft232Instance;
}

void FT232RQComPortEnumerator::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_ft232InstanceMutex);
    delete g_ft232Instance;
    g_ft232Instance = nullptr;
}

void FT232RQComPortEnumerator::enumCurAllComPorts(std::set<std::string> &ports)
{
    std::vector<std::string> serials;
    if (m_api->listDevices(serials) != 0)
        return;
    if (serials.size() > kMaxAdapters) {
        ZEL_LOG_WARN("FT_ListDevices listed %zu adapters, only %zu are taken", serials.size(), kMaxAdapters);
        serials.resize(kMaxAdapters);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string &serial : serials) {
        // A serial number is at most one list buffer long, up to its first zero byte.
        const std::string number = serial.substr(0, std::min<std::size_t>(std::strlen(serial.c_str()), 63));
        const std::string name = std::string(kPortPrefix) + number;
        ports.insert(name);
        m_comInfos.insert(ST_COMInfo{name, 1048576});
    }
}

bool FT232RQComPortEnumerator::isExsit(const std::string &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const ST_COMInfo &info : m_comInfos) {
        if (info.comName == name)
            return true;
    }
    return false;
}

ComDeviceEnumerator::ComDeviceEnumerator(std::shared_ptr<IFtdiApi> ftdi)
    : m_waiter(std::make_unique<PollWaiter>()), m_ft232(std::move(ftdi))
{
}

ComDeviceEnumerator::~ComDeviceEnumerator()
{
    unInit();
}

ComDeviceEnumerator *ComDeviceEnumerator::instance()
{
    static ComDeviceEnumerator *enumerator = new ComDeviceEnumerator;
    return enumerator;
}

bool ComDeviceEnumerator::init()
{
    m_pollIntervalMs = ServerCfg::instance()->getCOM_PortPoll_InterVal();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_thread.joinable())
        m_thread = std::thread(&ComDeviceEnumerator::findComDeviceThreadFunc, this);
    ZEL_LOG_INFO("ComDeviceEnumerator init ok! ");
    return true;
}

void ComDeviceEnumerator::unInit()
{
    m_waiter->stop();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    ZEL_LOG_DEBUG("ComDeviceEnumerator Thread runningStatus:%d ", m_thread.joinable() ? 1 : 0);
    if (m_thread.joinable())
        m_thread.join();
    ZEL_LOG_INFO("ComDeviceEnumerator unInit ok!\n");
}

void ComDeviceEnumerator::removeDevPortFromEnumerator(const std::string &port)
{
    ZEL_LOG_DEBUG("removeDevPortFromEnumerator,linkPort:%s", port.c_str());
    printLog();
    m_cycle.forget(port);
}

void ComDeviceEnumerator::findChangeComPortList()
{
    std::lock_guard<std::recursive_mutex> lock(m_cycle.mutex());
    std::set<std::string> current;
    m_common.enumCurAllComPorts(current);
    m_ft232.enumCurAllComPorts(current);
    m_cycle.run(current);
}

void ComDeviceEnumerator::findComDeviceThreadFunc()
{
    while (!m_waiter->isStopped()) {
        findChangeComPortList();
        if (!m_waiter->waitFor(m_pollIntervalMs))
            break;
    }
}

void ComDeviceEnumerator::printLog()
{
    for (const std::string &port : m_cycle.known())
        ZEL_LOG_DEBUG("comPort:%s", port.c_str());
}
