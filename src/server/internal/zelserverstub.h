#pragma once

#include <memory>

// Stands in for the server core's entry object while the core library is not part of
// the tree: it starts nothing, so the program runs its event loop with no endpoint.
class ZelServerStub : public std::enable_shared_from_this<ZelServerStub>
{
public:
    bool startServer();
    void stopServer();
};
