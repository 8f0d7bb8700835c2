#pragma once

// The program's relay client and device manager, set up for a test's server.

#include "backend.h"
#include "devicebook.h"
#include "instancelinuxserver.h"

namespace e2e {

// Points the program's relay client (returned in `relay`) at the bundle's server and
// the device manager at its server application, listing the emulated model; nothing is
// started yet.
inline DeviceBook *setUpDeviceManager(const serverbundle::ServerBundle &bundle, ZelServerMessageProxy *&relay)
{
    relay = static_cast<ZelServerMessageProxy *>(VYPROXY_LINUX_CLIENT::InstanceLinuxServer::getInstance());
    relay->setServerPort(bundle.listenPort());
    relay->setCallbackListenAddress("127.0.0.1");
    relay->setLoginWaitTimeout(10000);
    DeviceBook *book = DeviceBook::getInstance();
    book->setProxyServerPath(serverApp(bundle));
    book->setNeedTogetModeIdList({0x2001});
    return book;
}

} // namespace e2e
