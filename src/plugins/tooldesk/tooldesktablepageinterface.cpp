/*
 * Holds just the defaulted destructor of the abstract strip page.
 */
#include "tooldesktablepageinterface.h"

namespace Tooldesk {

TooldeskTablePageInterface::~TooldeskTablePageInterface() = default;

} // namespace Tooldesk
