/*
 * Converts a QObject tree to XML text and applies such text to an existing root object. Writing
 * walks the tree recursively, one element per object, with valueText giving each property its
 * attribute text. Reading runs in two phases: fromXml first builds a complete tree of Node records
 * within the size, depth and count limits, then applyAttributes and buildChildren turn it into
 * property values and factory-made objects. The pairs elementOf and keyOfElement, encodeString and
 * decodeString, valueText and parseValue mirror each other and have to be changed together, or
 * saved files no longer load as they were written.
 */
#include "serializetoxml.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QList>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QRect>
#include <QSaveFile>
#include <QVariant>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <memory>
#include <vector>

namespace Bx {

namespace {

// The dot keeps this attribute apart from property attributes: a declared property's name is a C++
// identifier, and dynamic names with a dot are turned away by isXmlName.
const QString kKeyAttribute = QStringLiteral("bx.key");
const QString kFallbackElement = QStringLiteral("Object");
const QString kBase64Prefix = QStringLiteral("base64:");

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// A name without colons or dots: the dot stands for the "::" of a class name.
bool isPlainName(const QString &name)
{
    if (name.isEmpty() || !isNameStart(name.at(0)))
        return false;
    for (QChar c : name)
        if (!isNameStart(c) && !c.isDigit() && c != QLatin1Char('-'))
            return false;
    return true;
}

// The element name of a key ("StateModel::DeviceBaseInfo" -> "StateModel.DeviceBaseInfo"),
// or empty when the key needs the fallback element.
QString elementOf(const QString &key)
{
    // An empty key, or an empty part as in "A::", fails isPlainName and so ends in the fallback
    // element. "Valve 3" does too, because of its space, and is then carried whole in the key
    // attribute.
    const QStringList parts = key.split(QStringLiteral("::"));
    for (const QString &part : parts)
        if (!isPlainName(part))
            return QString();
    return parts.join(QLatin1Char('.'));
}

QString keyOfElement(const QString &element)
{
    // Exact inverse of elementOf: its plain parts hold no dot themselves, so each dot in an
    // element it named stands for one "::".
    return QString(element).replace(QLatin1Char('.'), QStringLiteral("::"));
}

bool isXmlName(const QString &name)
{
    return isPlainName(name);
}

// True when every character can stand in an XML attribute and comes back unchanged.
bool isXmlSafe(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD))
            continue;
        // Characters beyond U+FFFF are two code units in a QString. A high surrogate is accepted
        // only with its low one right behind it, and both are stepped over together; a lone half
        // falls through to the false below.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

QString encodeString(const QString &text)
{
    // Text that itself begins with the prefix is encoded as well, even if it is XML-safe; written
    // plainly, it would be taken for Base64 by decodeString.
    if (isXmlSafe(text) && !text.startsWith(kBase64Prefix))
        return text;
    // UTF-16 code units, low byte first: every QString survives, raw bytes included.
    QByteArray units;
    units.reserve(text.size() * 2);
    for (QChar c : text) {
        // For example, the single character U+0001 gives the bytes 01 00 and the result
        // "base64:AQA=". The fixed byte order makes the text independent of the machine that wrote
        // it.
        units.append(char(c.unicode() & 0xFF));
        units.append(char(c.unicode() >> 8));
    }
    return kBase64Prefix + QString::fromLatin1(units.toBase64());
}

// Text without the prefix is returned as it is. With the prefix, the rest must be strict Base64
// and give an even number of bytes, as each character takes two; on failure *out is not written.
bool decodeString(const QString &text, QString *out)
{
    if (!text.startsWith(kBase64Prefix)) {
        *out = text;
        return true;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text.mid(kBase64Prefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() % 2 != 0)
        return false;
    QString s;
    s.reserve(decoded.decoded.size() / 2);
    for (int i = 0; i < decoded.decoded.size(); i += 2)
        s.append(QChar(ushort(uchar(decoded.decoded.at(i)) | (uchar(decoded.decoded.at(i + 1)) << 8))));
    *out = s;
    return true;
}

QString boolListText(const QList<bool> &bits)
{
    QString s;
    s.reserve(bits.size());
    for (bool b : bits)
        s.append(b ? QLatin1Char('1') : QLatin1Char('0'));
    return s;
}

// The text form of a value; false for a type without one.
bool valueText(const QVariant &value, const QMetaProperty *property, QString *out)
{
    // Enums are written by key name, or by number when the value matches no key. Flags are written
    // as a number in every case, since a combination need not have a single key. Dynamic
    // properties come without a QMetaProperty and skip this branch.
    if (property && property->isEnumType()) {
        const int v = value.toInt();
        const QMetaEnum e = property->enumerator();
        const char *key = e.isFlag() ? nullptr : e.valueToKey(v);
        *out = key ? QString::fromLatin1(key) : QString::number(v);
        return true;
    }
    const int type = value.userType();
    // The id of QList<bool> is assigned at run time, so it cannot be a case label in the switch
    // below. The list true, false, true becomes "101".
    if (type == qMetaTypeId<QList<bool>>()) {
        *out = boolListText(value.value<QList<bool>>());
        return true;
    }
    switch (type) {
    case QMetaType::Bool: *out = value.toBool() ? QStringLiteral("true") : QStringLiteral("false"); return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char: *out = QString::number(value.toLongLong()); return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar: *out = QString::number(value.toULongLong()); return true;
    // 17 significant digits are enough for a double to be read back to the same value; 9 do the
    // same for the float below. Fewer would let numbers drift when a file is loaded and saved
    // again.
    case QMetaType::Double: *out = QString::number(value.toDouble(), 'g', 17); return true;
    case QMetaType::Float: *out = QString::number(double(value.toFloat()), 'g', 9); return true;
    case QMetaType::QString: *out = encodeString(value.toString()); return true;
    case QMetaType::QByteArray: *out = QString::fromLatin1(value.toByteArray().toBase64()); return true;
    case QMetaType::QDateTime: {
        // An invalid date is written as empty text, which parseValue turns back into an invalid
        // QDateTime instead of refusing it. QColor is handled the same way.
        const QDateTime t = value.toDateTime();
        *out = t.isValid() ? t.toString(Qt::ISODateWithMs) : QString();
        return true;
    }
    case QMetaType::QDate: *out = value.toDate().toString(Qt::ISODate); return true;
    case QMetaType::QTime: *out = value.toTime().toString(Qt::ISODateWithMs); return true;
    case QMetaType::QColor: {
        const QColor c = value.value<QColor>();
        *out = c.isValid() ? c.name(QColor::HexArgb) : QString();
        return true;
    }
    case QMetaType::QFont: *out = value.value<QFont>().toString(); return true;
    case QMetaType::QRect: {
        // Position and size, not two corners: this matches the QRect(x, y, width, height)
        // constructor that parseValue uses.
        const QRect r = value.toRect();
        *out = QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        return true;
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        *out = QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        return true;
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        *out = QStringLiteral("%1,%2").arg(s.width()).arg(s.height());
        return true;
    }
    case QMetaType::QStringList: {
        // Each entry is encoded on its own. The Base64 alphabet has no comma, so entries may
        // contain commas and the split on reading still finds the right borders: "a" and "b" give
        // "YQ==,Yg==".
        QStringList parts;
        for (const QString &s : value.toStringList())
            parts.append(QString::fromLatin1(s.toUtf8().toBase64()));
        *out = parts.join(QLatin1Char(','));
        return true;
    }
    default:
        // Other types are written if QVariant can turn them into a string; the default case of
        // parseValue converts that string back to the property's type. The false return makes
        // writeObject leave the property out.
        if (value.canConvert<QString>()) {
            *out = encodeString(value.toString());
            return true;
        }
        return false;
    }
}

// Reads exactly count decimal integers separated by commas, with blanks around them allowed: "10,
// 20" with count 2 gives 10 and 20, whereas "10,20,30" is refused. After a false return *out may
// hold part of the numbers, so callers must not use it then.
bool intsOf(const QString &text, int count, QVector<int> *out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    out->clear();
    for (const QString &p : parts) {
        bool ok = false;
        out->append(p.trimmed().toInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

// The value of `text` for a property of `type`; false when the text does not parse.
bool parseValue(const QString &text, int type, const QMetaProperty *property, QVariant *value)
{
    // The trimmed copy serves the types for which outer blanks mean nothing. The QString and
    // default cases use the untrimmed text instead, because there blanks belong to the value.
    const QString t = text.trimmed();
    bool ok = false;
    if (property && property->isEnumType()) {
        const QMetaEnum e = property->enumerator();
        // The key name is tried first, then a number. A value without a key that was written as
        // "7" fails the first lookup and is taken as 7 by the second.
        int v = e.keyToValue(t.toLatin1().constData(), &ok);
        if (!ok)
            v = t.toInt(&ok, 0);
        if (ok)
            *value = v;
        return ok;
    }
    if (type == qMetaTypeId<QList<bool>>()) {
        QList<bool> bits;
        for (QChar c : t) {
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                return false;
            bits.append(c == QLatin1Char('1'));
        }
        *value = QVariant::fromValue(bits);
        return true;
    }
    switch (type) {
    case QMetaType::Bool:
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            *value = true;
        else if (t == QLatin1String("false") || t == QLatin1String("0"))
            *value = false;
        else
            return false;
        return true;
    // Base 0 follows the C notation for the integer types here: "0x1F" reads as 31 and "010" as
    // octal 8. valueText writes plain decimals without leading zeros, so its own output is not
    // affected.
    case QMetaType::Int: *value = t.toInt(&ok, 0); return ok;
    case QMetaType::Short: *value = QVariant::fromValue(t.toShort(&ok, 0)); return ok;
    case QMetaType::Long: *value = QVariant::fromValue(long(t.toLongLong(&ok, 0))); return ok;
    case QMetaType::LongLong: *value = QVariant::fromValue(t.toLongLong(&ok, 0)); return ok;
    case QMetaType::SChar:
    case QMetaType::Char: {
        // Parsed as a wider int and then checked against the range of a signed byte, so that 200
        // is refused rather than wrapped to a negative number by the cast. UChar below does the
        // same with 0 to 255.
        const int v = t.toInt(&ok, 0);
        if (!ok || v < -128 || v > 127)
            return false;
        *value = type == QMetaType::SChar ? QVariant::fromValue(static_cast<signed char>(v))
                                          : QVariant::fromValue(static_cast<char>(v));
        return true;
    }
    case QMetaType::UChar: {
        const uint v = t.toUInt(&ok, 0);
        if (!ok || v > 255)
            return false;
        *value = QVariant::fromValue(static_cast<uchar>(v));
        return true;
    }
    case QMetaType::UInt: *value = t.toUInt(&ok, 0); return ok;
    case QMetaType::UShort: *value = QVariant::fromValue(t.toUShort(&ok, 0)); return ok;
    case QMetaType::ULong: *value = QVariant::fromValue(ulong(t.toULongLong(&ok, 0))); return ok;
    case QMetaType::ULongLong: *value = QVariant::fromValue(t.toULongLong(&ok, 0)); return ok;
    case QMetaType::Double: *value = t.toDouble(&ok); return ok;
    case QMetaType::Float: *value = t.toFloat(&ok); return ok;
    case QMetaType::QString: {
        QString s;
        if (!decodeString(text, &s))
            return false;
        *value = s;
        return true;
    }
    case QMetaType::QByteArray: {
        const auto decoded = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        *value = decoded.decoded;
        return true;
    }
    case QMetaType::QDateTime:
        *value = t.isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODateWithMs);
        // Empty text is accepted as an invalid value, while non-empty text that gives no valid
        // date and time is a parse failure. QDate and QTime follow the same rule.
        return t.isEmpty() || value->toDateTime().isValid();
    case QMetaType::QDate: *value = QDate::fromString(t, Qt::ISODate); return t.isEmpty() || value->toDate().isValid();
    case QMetaType::QTime:
        *value = QTime::fromString(t, Qt::ISODateWithMs);
        return t.isEmpty() || value->toTime().isValid();
    case QMetaType::QColor: {
        const QColor c = t.isEmpty() ? QColor() : QColor(t);
        // An invalid colour is accepted only from empty text; otherwise it means that the text
        // could not be read as a colour.
        if (!t.isEmpty() && !c.isValid())
            return false;
        *value = c;
        return true;
    }
    case QMetaType::QFont: {
        QFont f;
        if (!f.fromString(t))
            return false;
        *value = f;
        return true;
    }
    case QMetaType::QRect: {
        QVector<int> v;
        if (!intsOf(t, 4, &v))
            return false;
        *value = QRect(v[0], v[1], v[2], v[3]);
        return true;
    }
    case QMetaType::QPoint: {
        QVector<int> v;
        if (!intsOf(t, 2, &v))
            return false;
        *value = QPoint(v[0], v[1]);
        return true;
    }
    case QMetaType::QSize: {
        QVector<int> v;
        if (!intsOf(t, 2, &v))
            return false;
        *value = QSize(v[0], v[1]);
        return true;
    }
    case QMetaType::QStringList: {
        QStringList list;
        // Splitting an empty text would give one empty part, and so a list with one empty string.
        // The check turns it into an empty list.
        if (!t.isEmpty())
            for (const QString &p : t.split(QLatin1Char(',')))
                list.append(QString::fromUtf8(QByteArray::fromBase64(p.toLatin1())));
        *value = list;
        return true;
    }
    default: {
        QString s;
        if (!decodeString(text, &s))
            return false;
        QVariant v(s);
        // canConvert-style support for the type is not enough here: convert also fails when this
        // particular text does not fit, and the attribute is then reported as not taken.
        if (!v.convert(type))
            return false;
        *value = v;
        return true;
    }
    }
}

// The object name comes first and the class name is only the stand-by for unnamed objects. As the
// key is also what buildChildren looks up, a named object needs a creator registered under its
// name, not under its class.
QString keyOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

void writeObject(QXmlStreamWriter &xml, const QObject *object, const QStringList &excluded, bool dynamic)
{
    const QString key = keyOf(object);
    const QString element = elementOf(key);
    // A key that is itself "Object" goes to the fallback branch too, so an element with the
    // fallback name is always written with its real key beside it.
    if (!element.isEmpty() && element != kFallbackElement) {
        xml.writeStartElement(element);
    } else {
        xml.writeStartElement(kFallbackElement);
        xml.writeAttribute(kKeyAttribute, encodeString(key));
    }
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const QString name = QString::fromLatin1(p.name());
        // objectName is left out because the element already carries it through keyOf. The
        // excluded names and properties marked as not stored are dropped as well.
        if (name == QLatin1String("objectName") || !p.isReadable() || !p.isStored(object) || excluded.contains(name))
            continue;
        QString text;
        if (valueText(p.read(object), &p, &text))
            xml.writeAttribute(name, text);
        else
            qWarning() << "Bx::SerializeToXML: property" << name << "of" << key << "has no text form; left out";
    }
    // Attributes have to be complete before the children are written, since the first child
    // element closes this element's start tag.
    if (dynamic)
        for (const QByteArray &raw : object->dynamicPropertyNames()) {
            const QString name = QString::fromLatin1(raw);
            // Names starting with "_q_" are reserved for Qt's own use. A name that is not plain
            // cannot serve as an attribute name and is skipped without a message.
            if (raw.startsWith("_q_") || excluded.contains(name) || !isXmlName(name))
                continue;
            QString text;
            if (valueText(object->property(raw.constData()), nullptr, &text))
                xml.writeAttribute(name, text);
        }
    for (const QObject *child : object->children())
        writeObject(xml, child, excluded, dynamic);
    xml.writeEndElement();
}

// One parsed element: the decoded key, the attribute texts still undecoded and in file order, and
// the children it owns. Nothing here refers to a QObject, so a refused input can be thrown away
// without a trace in the live tree.
struct Node
{
    QString name;
    QVector<QPair<QString, QString>> attributes;
    std::vector<std::unique_ptr<Node>> children;
};

void applyAttributes(QObject *object, const Node &node)
{
    const QMetaObject *meta = object->metaObject();
    for (const auto &attribute : node.attributes) {
        if (attribute.first == kKeyAttribute || attribute.first == QLatin1String("objectName"))
            continue;
        const QByteArray name = attribute.first.toLatin1();
        const int index = meta->indexOfProperty(name.constData());
        // An attribute without a declared property becomes a dynamic property. Its type is not in
        // the file, so the value comes back as a string: a dynamic int 5 returns as "5".
        if (index < 0) {
            QString text;
            if (decodeString(attribute.second, &text))
                object->setProperty(name.constData(), text);
            continue;
        }
        const QMetaProperty p = meta->property(index);
        QVariant value;
        // A failure at any of the three steps is logged and concerns this attribute alone. The
        // remaining ones are still applied, and fromXml still reports success.
        if (!p.isWritable() || !parseValue(attribute.second, p.userType(), &p, &value) || !p.write(object, value))
            qWarning() << "Bx::SerializeToXML: value of" << attribute.first << "on" << node.name << "not taken";
    }
}

void buildChildren(QObject *parent, const Node &node, const Serializer::ObjectFactory &factory)
{
    for (const auto &child : node.children) {
        QObject *object = factory.create(child->name);
        if (!object) {
            qWarning() << "Bx::SerializeToXML: element" << child->name << "has no creator; skipped with its subtree";
            continue;
        }
        // Set from the element's key, so saving the loaded tree again gives the same element
        // names, even for objects that were unnamed and written by class name.
        object->setObjectName(child->name);
        applyAttributes(object, *child);
        // Parented only after its name and properties are set, so the parent's child-added event
        // finds them in place. From here on the parent owns the object.
        object->setParent(parent);
        buildChildren(object, *child, factory);
    }
}

} // namespace

QByteArray SerializeToXML::toXml(const QObject *root, const QStringList &excludedProperties, bool compact,
                                 bool dynamicProperties) const
{
    QByteArray out;
    if (!root)
        return out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(!compact);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    writeObject(xml, root, excludedProperties, dynamicProperties);
    xml.writeEndDocument();
    return out;
}

bool SerializeToXML::saveXml(const QObject *root, const QString &path, const QStringList &excludedProperties,
                             bool compact, bool dynamicProperties)
{
    m_error.clear();
    if (!root) {
        m_error = QStringLiteral("no object to save");
        return false;
    }
    const QByteArray bytes = toXml(root, excludedProperties, compact, dynamicProperties);
    QSaveFile file(path);
    // The order of the conditions matters: commit runs only if the file was opened and the whole
    // byte count was written. Otherwise the QSaveFile discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = file.errorString();
        qWarning() << "Bx::SerializeToXML: cannot write" << path << ":" << m_error;
        return false;
    }
    return true;
}

bool SerializeToXML::loadXml(QObject *root, const QString &path, const Serializer::ObjectFactory &factory)
{
    m_error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        qWarning() << "Bx::SerializeToXML: cannot read" << path << ":" << m_error;
        return false;
    }
    if (file.size() > MaxFileBytes) {
        m_error = QStringLiteral("file larger than %1 bytes").arg(MaxFileBytes);
        qWarning() << "Bx::SerializeToXML:" << path << m_error;
        return false;
    }
    // One byte more than allowed is requested, because the size reported above can differ from
    // what is read, for instance when the file grows in between. Getting that extra byte proves
    // the limit was passed.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        m_error = QStringLiteral("file larger than %1 bytes").arg(MaxFileBytes);
        return false;
    }
    return fromXml(root, bytes, factory);
}

bool SerializeToXML::fromXml(QObject *root, const QByteArray &bytes, const Serializer::ObjectFactory &factory)
{
    m_error.clear();
    if (!root) {
        m_error = QStringLiteral("no root object");
        return false;
    }
    if (bytes.size() > MaxFileBytes) {
        m_error = QStringLiteral("input larger than %1 bytes").arg(MaxFileBytes);
        return false;
    }
    // Parse the whole input first, so a malformed file changes nothing.
    QXmlStreamReader xml(bytes);
    // Prefixes need no declaration this way and stay part of the qualified names used below.
    xml.setNamespaceProcessing(false);
    std::unique_ptr<Node> top;
    std::vector<Node *> stack;
    int elements = 0;
    // atEnd also becomes true when the reader meets an error, so malformed input ends the loop and
    // is picked up by hasError afterwards. An m_error set inside the loop takes precedence.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            m_error = QStringLiteral("document type declarations are not accepted");
            break;
        }
        if (token == QXmlStreamReader::StartElement) {
            // The stack holds the open ancestors, so with MaxDepth 64 the element at level 64 is
            // accepted and one at level 65 refused. The limit also bounds the recursion of
            // buildChildren.
            if (++elements > MaxElements || int(stack.size()) >= MaxDepth) {
                m_error = QStringLiteral("more than %1 elements or deeper than %2").arg(MaxElements).arg(MaxDepth);
                break;
            }
            auto node = std::make_unique<Node>();
            node->name = keyOfElement(xml.qualifiedName().toString());
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                const QString name = a.qualifiedName().toString();
                if (name == kKeyAttribute) {
                    // The key attribute overrides the name taken from the element and is not kept
                    // as a property. A failed decode leaves the loop at the m_error check below.
                    if (!decodeString(a.value().toString(), &node->name))
                        m_error = QStringLiteral("bad element key");
                } else {
                    node->attributes.append({name, a.value().toString()});
                }
            }
            // The plain pointer is taken before ownership moves to top or to the parent. It stays
            // valid when a children vector grows, because the vector moves only the unique_ptrs
            // and not the nodes.
            Node *raw = node.get();
            if (stack.empty()) {
                if (top) {
                    m_error = QStringLiteral("more than one root element");
                    break;
                }
                top = std::move(node);
            } else {
                stack.back()->children.push_back(std::move(node));
            }
            stack.push_back(raw);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!stack.empty())
                stack.pop_back();
        }
        if (!m_error.isEmpty())
            break;
    }
    if (m_error.isEmpty() && xml.hasError())
        m_error = xml.errorString();
    if (m_error.isEmpty() && !top)
        m_error = QStringLiteral("no root element");
    if (!m_error.isEmpty()) {
        qWarning() << "Bx::SerializeToXML: input refused:" << m_error;
        return false;
    }
    // The root element's name is not compared with anything; just its attributes and children
    // count. Children that root already has are kept, so loading the same input twice adds a
    // second set.
    applyAttributes(root, *top);
    buildChildren(root, *top, factory);
    return true;
}

} // namespace Bx
