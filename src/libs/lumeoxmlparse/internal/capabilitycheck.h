#pragma once

#include "capabilityxmlreader.h"

#include <QString>
#include <QStringList>

class DeviceCapability;

namespace LumeoXmlParse {
namespace Internal {

// Looks at a freshly loaded capability for what its pages would show wrongly: a group
// a page needs that the file lacks (one line naming the groups and the key each page
// reads; those keep their built-in answers), and a value the file sets outside its
// range (one line naming the file, group and key). An out-of-range value turns its
// feature off, so a page shows the feature as absent instead of an empty or unusable
// list. Keys the file leaves out keep their defaults and are not judged. The lines are
// added to lines (the loader logs them in file order).
void checkCapability(const QString &fileName, DeviceCapability *capability, const WrittenKeys &written,
                     QStringList *lines);

} // namespace Internal
} // namespace LumeoXmlParse
