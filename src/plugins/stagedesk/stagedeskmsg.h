#pragma once

// The messages the centre-operate plug-in reads (kind 5) and sends (kind 9), beside the
// core's own kinds and the navigation's kind 0: the shell's one definition, which the
// tool plug-in reads too.
#include <centretoolmsg.h>
