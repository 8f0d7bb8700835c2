#pragma once
// The file format compiled into the fuzz target directly: nothing to export.
#define TOOLDESK_EXPORT
