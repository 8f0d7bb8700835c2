#include "deferredwakeups.h"

#include <utility>
#include <vector>

namespace {
struct PerThread
{
    int depth = 0;
    std::vector<std::function<void()>> pending;
};

PerThread &perThread()
{
    thread_local PerThread state;
    return state;
}
} // namespace

DeferredWakeups::Scope::Scope()
{
    ++perThread().depth;
}

DeferredWakeups::Scope::~Scope()
{
    PerThread &state = perThread();
    if (--state.depth == 0)
        runPending();
}

bool DeferredWakeups::defer(std::function<void()> wakeUp)
{
    PerThread &state = perThread();
    if (state.depth == 0 || !wakeUp)
        return false;
    state.pending.push_back(std::move(wakeUp));
    return true;
}

bool DeferredWakeups::isDeferring()
{
    return perThread().depth > 0;
}

void DeferredWakeups::runPending()
{
    PerThread &state = perThread();
    // Taken first: the list is never touched while it is being run.
    std::vector<std::function<void()>> pending;
    pending.swap(state.pending);
    for (auto &wakeUp : pending) {
        try {
            wakeUp();
        } catch (...) {
            // A wake-up that throws must not keep the others from running, nor escape
            // a destructor.
        }
    }
}
