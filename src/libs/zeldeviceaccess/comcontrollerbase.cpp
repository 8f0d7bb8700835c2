#include "comcontrollerbase.h"

#include <mutex>
#include <set>

namespace {

std::mutex g_heldMutex;
std::set<std::string> g_held;

} // namespace

ComControllerBase::ComControllerBase(const std::string &linkPortDesc)
    : DeviceBase(linkPortDesc)
{
    m_emLinkType = INTER_ST::LinkType_COM;
}

ComControllerBase::~ComControllerBase() = default;

int ComControllerBase::onAnalyze_recvDeviceData(const std::string &bytes)
{
    (void)bytes;
    return 1;
}

void ComControllerBase::open()
{
}

void ComControllerBase::close()
{
}

uint64_t ComControllerBase::read(std::string &target, uint64_t offset, uint64_t length)
{
    (void)target;
    (void)offset;
    (void)length;
    return 0;
}

int ComControllerBase::write(const std::string &data, uint64_t offset, uint64_t length)
{
    (void)data;
    (void)offset;
    (void)length;
    return 1;
}

bool ComControllerBase::isFT232ComMode(const std::string &linkPortDesc)
{
    return linkPortDesc.find(kFt232Prefix) != std::string::npos;
}

std::vector<std::string> ComControllerBase::portsHeldElsewhere()
{
    std::lock_guard<std::mutex> lock(g_heldMutex);
    return std::vector<std::string>(g_held.begin(), g_held.end());
}

void ComControllerBase::setHeldElsewhere(const std::string &port, bool held)
{
    std::lock_guard<std::mutex> lock(g_heldMutex);
    if (held)
        g_held.insert(port);
    else
        g_held.erase(port);
}
