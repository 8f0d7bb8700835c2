/*
 * Reads a capability XML file in one pass and builds a tree of objects under the given
 * DeviceCapability. Tags are looked up in the slot table, attributes are converted and written as
 * Qt properties, and the list of open objects supplies the parent of each new one. Unknown
 * elements, unknown keys and unfit values cost only a warning, while a wrong root, an exceeded
 * limit or malformed XML ends the read with false and a text in error. Objects attached before
 * such a failure stay on the capability.
 */
#include "capabilityxmlreader.h"

#include "capabilityslots.h"

#include <QFile>
#include <QMetaProperty>
#include <QVariant>
#include <QXmlStreamReader>
#include <QtDebug>

namespace LumeoXmlParse {
namespace Internal {

namespace {

// Both limits are inclusive: a file of exactly 4194304 bytes is read, and with the root as level
// 1, level 32 is accepted and level 33 refused.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
constexpr int kMaxDepth = 32;
const QLatin1String kRootElement("DeviceCapability");

// A CloneProperty tag gives null just like an unknown one, because its row is marked neverLoaded.
const SlotInfo *groupOfElement(const QStringRef &name)
{
    for (int i = 0; i < DeviceCapability::SlotCount; ++i) {
        const SlotInfo &info = slotInfo(DeviceCapability::Slot(i));
        if (!info.neverLoaded && name == QLatin1String(info.element))
            return &info;
    }
    return nullptr;
}

void warn(QStringList *warnings, const QString &text)
{
    if (warnings)
        warnings->append(text);
    else
        qWarning().noquote() << text;
}

// On false, value is untouched and the caller leaves the key at its default. Case matters, so TRUE
// is refused. Integers are decimal unless they start with 0x: 0x1F gives 31, 010 gives 10, and
// 0xFFFFFFFF fails because it does not fit an int. Strings keep their outer spaces.
bool convert(const QString &text, int type, QVariant *value)
{
    const QString t = text.trimmed();
    bool ok = false;
    switch (type) {
    case QMetaType::Bool:
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            *value = true;
        else if (t == QLatin1String("false") || t == QLatin1String("0"))
            *value = false;
        else
            return false;
        return true;
    case QMetaType::Int: {
        int v = 0;
        if (t.startsWith(QLatin1String("0x")) || t.startsWith(QLatin1String("0X")))
            v = t.mid(2).toInt(&ok, 16);
        else
            v = t.toInt(&ok, 10);
        if (ok)
            *value = v;
        return ok;
    }
    case QMetaType::Double: {
        const double v = t.toDouble(&ok);
        if (ok)
            *value = v;
        return ok;
    }
    case QMetaType::QString:
        *value = text;
        return true;
    default:
        return false;
    }
}

void applyAttributes(QObject *object, const QXmlStreamAttributes &attributes, const QString &path, qint64 line,
                     WrittenKeys *written, QStringList *warnings)
{
    const QMetaObject *meta = object->metaObject();
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QByteArray name = attribute.name().toLatin1();
        // An unknown name gives -1, which the lower bound below also catches, so property() is not
        // called with a negative index.
        const int index = meta->indexOfProperty(name.constData());
        // QObject's own objectName is not a capability key.
        if (index < QObject::staticMetaObject.propertyCount() || !meta->property(index).isWritable()) {
            warn(warnings, QStringLiteral("%1:%2: %3 has no key %4")
                               .arg(path).arg(line).arg(object->objectName(), attribute.name()));
            continue;
        }
        const QMetaProperty property = meta->property(index);
        QVariant value;
        if (!convert(attribute.value().toString(), property.userType(), &value)) {
            warn(warnings, QStringLiteral("%1:%2: %3.%4: value \"%5\" is not a %6")
                               .arg(path).arg(line).arg(object->objectName(), attribute.name(), attribute.value(),
                                                        QString::fromLatin1(property.typeName())));
            continue;
        }
        property.write(object, value);
        // Only accepted values get here, so a refused key looks the same as one the file leaves
        // out.
        if (written)
            (*written)[object].insert(attribute.name().toString());
    }
}

} // namespace

bool readCapabilityFile(const QString &path, DeviceCapability *capability, QString *error, WrittenKeys *written,
                        QStringList *warnings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() > kMaxFileSize) {
        *error = QStringLiteral("file larger than %1 bytes").arg(kMaxFileSize);
        return false;
    }
    QXmlStreamReader xml(&file);
    bool rootSeen = false;
    // The objects the open elements made; null for a skipped element.
    QList<QObject *> open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A DTD precedes the root element, so returning here stops before an entity it declares
        // could be expanded.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            *error = QStringLiteral("document type declarations are not accepted");
            return false;
        }
        if (token == QXmlStreamReader::StartElement) {
            if (!rootSeen) {
                if (xml.name() != kRootElement) {
                    *error = QStringLiteral("root element is %1, not %2").arg(xml.name().toString(), kRootElement);
                    return false;
                }
                rootSeen = true;
                capability->setObjectName(kRootElement);
                applyAttributes(capability, xml.attributes(), path, xml.lineNumber(), written, warnings);
                open.append(capability);
                continue;
            }
            if (open.size() >= kMaxDepth) {
                *error = QStringLiteral("elements nested deeper than %1 levels").arg(kMaxDepth);
                return false;
            }
            QObject *parent = open.isEmpty() ? nullptr : open.last();
            const SlotInfo *group = parent ? groupOfElement(xml.name()) : nullptr;
            if (!group) {
                if (parent)
                    warn(warnings, QStringLiteral("%1:%2: unknown element %3 skipped")
                                       .arg(path).arg(xml.lineNumber()).arg(xml.name().toString()));
                // Reads through the matching end tag, which the loop therefore never sees. Nothing
                // is pushed on open for this element, or later removals would fall out of step.
                xml.skipCurrentElement();
                continue;
            }
            QObject *object = group->create();
            // The name is set first because warnings from applyAttributes print it. The parent is
            // set before any later return, so the tree owns the object on failure too.
            object->setObjectName(QString::fromLatin1(group->element));
            object->setParent(parent);
            applyAttributes(object, xml.attributes(), path, xml.lineNumber(), written, warnings);
            open.append(object);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.isEmpty())
                open.removeLast();
        } else if (token == QXmlStreamReader::Characters && !xml.isWhitespace()) {
            warn(warnings, QStringLiteral("%1:%2: text outside attributes ignored").arg(path).arg(xml.lineNumber()));
        }
    }
    // atEnd() is also true after a parse error, so the loop ends alike for broken and complete
    // files.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    if (!rootSeen) {
        *error = QStringLiteral("no root element");
        return false;
    }
    return true;
}

} // namespace Internal
} // namespace LumeoXmlParse
