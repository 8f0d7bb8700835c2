#pragma once

#include "stagedesk_global.h"

#include <functional>

// The one way the centre panel waits inside the GUI thread: events keep being
// processed, in steps of stepMs, until done() says so or limitMs have passed. A wait
// started while another runs is refused (false at once), so a result or click that
// arrives inside a wait cannot start a second one. Returns whether done() was met.
namespace BusyWait {

STAGEDESK_EXPORT bool waitUntil(const std::function<bool()> &done, int limitMs, int stepMs);
STAGEDESK_EXPORT bool isWaiting();
// Tests shrink every wait by this factor (1 = the product's limits).
STAGEDESK_EXPORT void setTimeScale(double scale);
STAGEDESK_EXPORT double timeScale();

} // namespace BusyWait
