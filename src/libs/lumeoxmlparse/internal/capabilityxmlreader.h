#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class DeviceCapability;
class QObject;

namespace LumeoXmlParse {
namespace Internal {

// Reads one capability file into capability: the root element "DeviceCapability"
// carries the record's properties as attributes; elements named after a capability
// group, at any depth, become objects of that group (named after the element, children
// of the enclosing object) whose properties are their attributes. Returns false with
// a reason when the file cannot be read or is not well-formed; the caller then
// discards the record. Unknown elements (skipped with their content), unknown
// attributes and values that do not convert are logged and leave defaults.
// written, when given, receives per object the keys the file set. warnings, when
// given, receives the log lines instead of the log, so a reader on another thread
// leaves their writing, in order, to its caller.
using WrittenKeys = QHash<const QObject *, QSet<QString>>;
bool readCapabilityFile(const QString &path, DeviceCapability *capability, QString *error,
                        WrittenKeys *written = nullptr, QStringList *warnings = nullptr);

} // namespace Internal
} // namespace LumeoXmlParse
