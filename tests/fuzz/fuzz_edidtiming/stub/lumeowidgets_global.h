#pragma once
// The codec compiled into the fuzz target directly: nothing to export.
#define LUMEOWIDGETS_EXPORT
