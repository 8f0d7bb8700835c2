#pragma once

#include "registerport.h"

#include <memory>
#include <vector>

namespace devemu {
namespace internal {

// The ports every emulated device has, in the order the engine asks them.
std::vector<std::shared_ptr<RegisterPort>> builtinPorts();

} // namespace internal
} // namespace devemu
