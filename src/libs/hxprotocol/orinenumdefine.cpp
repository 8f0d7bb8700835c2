#include "orinenumdefine.h"

namespace OrinEnum {

OrinEnumDefine::~OrinEnumDefine() = default;

} // namespace OrinEnum
