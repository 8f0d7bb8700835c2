#pragma once

// The messages the tool plug-in sends (kind 5 to the centre panel) and reads (kind 9 from
// it), beside the core's kinds 6 and 11 and the navigation's kinds 8 and 10. Their one
// definition is the shell's, which the centre panel reads too.
#include <centretoolmsg.h>
