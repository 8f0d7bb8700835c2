#pragma once

#include "bxexceptionhandler.h"

#include <memory>

// The server's crash handler: dumps under the per-user base folder, then the
// configured company name, "ZelServer" and "dump"; the text file names "Orinfield";
// releaseAppLog as the last-moment callback. Call after the configuration is loaded
// (the company name and the log file come from it), on the main thread.
std::unique_ptr<BxExceptionHandler> installServerCrashHandler();

// The last-moment callback: appends "happend error !" to the log file and to the
// standard error stream. Runs inside the signal handler, so it only uses open, write
// and close on texts prepared by installServerCrashHandler; the log itself (which may
// hold its own locks at the moment of the crash) is not touched.
void releaseAppLog();
