#pragma once

#include <chrono>
#include <functional>
#include <thread>

// For tests without an event loop to run while they wait (see qtwait.h for those with one).
namespace LumeoTest::Threads {

// Polls `condition` until it holds or `timeoutMs` has passed; the condition's value at the end.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Polls `condition` for `ms` while it holds; false as soon as it breaks. For what must not
// happen, whose absence can only be watched for a while.
inline bool holdsFor(const std::function<bool()> &condition, int ms)
{
    return !waitUntil([&] { return !condition(); }, ms);
}

} // namespace LumeoTest::Threads
