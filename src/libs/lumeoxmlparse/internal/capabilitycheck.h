#pragma once

#include <QString>

class DeviceCapability;

namespace LumeoXmlParse {
namespace Internal {

// Looks at a freshly loaded capability for what its pages would show wrongly: a group
// a page needs that the file lacks (one line naming the groups and the key each page
// reads; those keep their built-in answers), and a value outside its range (one line
// naming the file, group and key). An out-of-range value turns its feature off, so a
// page shows the feature as absent instead of an empty or unusable list.
void checkCapability(const QString &fileName, DeviceCapability *capability);

} // namespace Internal
} // namespace LumeoXmlParse
