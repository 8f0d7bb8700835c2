#pragma once

#include <functional>

class QApplication;

// The desktop program's start, from the single-instance check to the end of the event
// loop. Tests drive it through the hooks.
struct LumeoRunHooks
{
    // Right after the application object exists (before any box can show).
    std::function<void(QApplication &)> onApplication;
    // After the plug-ins loaded, just before the event loop runs.
    std::function<void(QApplication &)> beforeExec;
};

namespace LumeoExit {
constexpr int Ok = 0;
// No core plug-in, or it failed to initialise.
constexpr int NoCorePlugin = 1;
} // namespace LumeoExit

int runApp(int argc, char **argv, const LumeoRunHooks &hooks = {});
