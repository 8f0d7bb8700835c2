#pragma once

namespace LumeoTest {

// Called first in a test main: starts an Xvfb of its own with `serverArgs` (e.g. "-screen
// 0 1920x1080x24"), which picks a free display itself and names it on a pipe (so parallel
// starts never race for one number), then runs this program again on that display with
// `marker` set, waits for it, stops the Xvfb and exits with the program's exit code (the
// call then does not return). In the second run, or where no Xvfb can be started, it
// returns: true when the program runs on its own display.
bool runOnOwnXvfb(const char *marker, const char *serverArgs, int argc, char **argv);

} // namespace LumeoTest
