#pragma once

// The version of a device's cut function in its function-protocol file; it selects the
// layout of the input crop records (pixels in version 0, 1/32768 of the active size
// in version 1).
enum FUNCTION_PROTOCOL_VERSION : int { VERSION_0 = 0, VERSION_1 = 1 };
