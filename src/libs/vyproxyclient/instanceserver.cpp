#include "instanceserver.h"

#include "zelservermessageproxy.h"

#include <mutex>

namespace {
std::once_flag g_once;
std::mutex g_mutex;
std::shared_ptr<ZelServerMessageProxy> g_instance;
} // namespace

InstanceServer::~InstanceServer()
{
    deleteInstance();
}

ZelServerMessageProxy *InstanceServer::getInstance()
{
    std::call_once(g_once, [] {
        auto proxy = std::make_shared<ZelServerMessageProxy>();
        proxy->initHandle();
        std::lock_guard<std::mutex> lock(g_mutex);
        g_instance = proxy;
    });
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_instance.get();
}

void InstanceServer::deleteInstance()
{
    std::shared_ptr<ZelServerMessageProxy> released;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        released.swap(g_instance);
    }
}
