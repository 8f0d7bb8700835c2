#include "qtcassert.h"

#include <QtGlobal>

namespace Bx {
namespace Utils {

void writeAssertLocation(const char *message)
{
    qDebug("SOFT ASSERT: %s", message);
}

} // namespace Utils
} // namespace Bx
