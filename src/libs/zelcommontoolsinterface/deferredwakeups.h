#pragma once

#include "zelcommontoolsinterface_global.h"

#include <functional>

// Wake-ups that a thread postpones until it has finished its own urgent work.
// An RPC connection thread opens a Scope around one call: the core then queues a
// request and, instead of waking the port's send thread at once, leaves the wake-up
// here, so the reply to the client is written first. Leaving the scope (also by an
// exception, e.g. a reply that could not be written) runs every pending wake-up.
// On a thread without an open scope nothing is postponed.
// Everything here is per thread: no locks, no sharing between threads.
class ZELCOMMONTOOLSINTERFACE_EXPORT DeferredWakeups
{
public:
    class ZELCOMMONTOOLSINTERFACE_EXPORT Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    // Keeps `wakeUp` for the end of the calling thread's outermost open scope and
    // returns true; without an open scope returns false and keeps nothing, and the
    // caller wakes at once.
    static bool defer(std::function<void()> wakeUp);
    static bool isDeferring();
    // Runs and forgets the calling thread's pending wake-ups, in the order given.
    static void runPending();
};
