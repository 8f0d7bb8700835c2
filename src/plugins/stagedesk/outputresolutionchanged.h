#pragma once

// OutputResolutionChanged travels in the tool plug-in's kind-5 message: its one
// definition is the shell's.
#include <centretoolmsg.h>
