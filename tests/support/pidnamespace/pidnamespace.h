#pragma once

namespace LumeoTest {

// Called first in main: starts the program again under `unshare --pid --fork
// --mount-proc` when that works (the call then does not return), with `variable` set
// so the second start goes on. True when the program runs as pid 1 of its own PID
// namespace, where the only processes are the ones it starts; false where no namespace
// could be made (the tests that need one then skip, and fail under CI).
bool runInOwnPidNamespace(const char *variable, int argc, char **argv);

} // namespace LumeoTest
