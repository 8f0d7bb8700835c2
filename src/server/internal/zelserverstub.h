#pragma once

#include <memory>

#ifdef LUMEO_STANDIN_WITH_INTAKE
#include "coreseams.h"
#endif

// Stands in for the server core's entry object while the core library does not have it
// yet. With the core's client intake in the tree it brings up the RPC endpoint (so
// clients can log in and ask the server to exit) and stops it again; it finds no
// devices.
class ZelServerStub : public std::enable_shared_from_this<ZelServerStub>
#ifdef LUMEO_STANDIN_WITH_INTAKE
    , public IServerStubAccess
#endif
{
public:
    bool startServer();
#ifdef LUMEO_STANDIN_WITH_INTAKE
    void stopServer() override;
#else
    void stopServer();
#endif
};
