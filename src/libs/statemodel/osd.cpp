/*
 * Implements an on-screen text or image record whose geometry can be exchanged as comma-separated
 * text and whose source settings travel as a child object. The text getters and setters mirror
 * each other, and serialize() and deserialize() do the same for the child node.
 */
#include "osd.h"

#include <QStringList>

namespace StateModel {

namespace {

// Splits at every "," and reads base-10 numbers; a missing or bad piece is 0.
QList<int> numbers(const QString &text, int count)
{
    const QStringList pieces = text.split(QLatin1Char(','));
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out.append(i < pieces.size() ? pieces.at(i).toInt() : 0);
    return out;
}

} // namespace

// The unnamed QString argument is accepted but not stored, and locked is not set here.
OSD::OSD(int number, QPoint location, QString, QSize size, float priority, QByteArray image, int fileLength,
         bool available, int completionWidth, int state, int red, int green, int blue, bool canCut, bool cutToSize,
         QRect cutRect, SourceData source)
    : StateModelInterface(17)
{
    d.number = number;
    d.location = location;
    d.size = size;
    d.priority = priority;
    d.image = image;
    d.fileLength = fileLength;
    d.available = available;
    d.completionWidth = completionWidth;
    d.state = state;
    d.red = red;
    d.green = green;
    d.blue = blue;
    d.canCut = canCut;
    d.cutToSize = cutToSize;
    d.cutRect = cutRect;
    d.source = source;
}

QString OSD::getThisQSize() const
{
    return QStringLiteral("%1,%2").arg(d.size.width()).arg(d.size.height());
}

void OSD::setThisQSize(QString text)
{
    const QList<int> n = numbers(text, 2);
    // Both indexes exist whatever the text was, because numbers() returns exactly the requested
    // count: "640" gives 640 by 0.
    d.size = QSize(n[0], n[1]);
}

QString OSD::getThisQPoint() const
{
    return QStringLiteral("%1,%2").arg(d.location.x()).arg(d.location.y());
}

void OSD::setThisQPoint(QString text)
{
    const QList<int> n = numbers(text, 2);
    d.location = QPoint(n[0], n[1]);
}

QString OSD::getThisQRect() const
{
    // Writes corners, not width and height. QRect's right edge is left + width - 1, so a 100 by 50
    // rectangle at 0,0 becomes "0,0,99,49".
    return QStringLiteral("%1,%2,%3,%4")
        .arg(d.cutRect.left())
        .arg(d.cutRect.top())
        .arg(d.cutRect.right())
        .arg(d.cutRect.bottom());
}

void OSD::setThisQRect(QString text)
{
    const QList<int> n = numbers(text, 4);
    // The two-point constructor matches that corner format; the four-int one would take 99 and 49
    // as width and height.
    d.cutRect = QRect(QPoint(n[0], n[1]), QPoint(n[2], n[3]));
}

bool OSD::operator==(const OSD &o) const
{
    return d.number == o.d.number && d.location == o.d.location && d.size == o.d.size && d.priority == o.d.priority
           && d.image == o.d.image && d.fileLength == o.d.fileLength && d.available == o.d.available
           && d.completionWidth == o.d.completionWidth && d.state == o.d.state && d.red == o.d.red
           && d.green == o.d.green && d.blue == o.d.blue && d.canCut == o.d.canCut && d.cutToSize == o.d.cutToSize
           && d.cutRect == o.d.cutRect && d.source == o.d.source && d.locked == o.d.locked;
}

void OSD::serialize(QObject *parent)
{
    // The source goes into the tree as a separate heap copy, so later changes to d.source do not
    // reach it.
    setParent(parent);
    (new SourceData(d.source))->serialize(this);
}

void OSD::deserialize(QObject *node)
{
    if (!node || node->children().isEmpty())
        return;
    // A first child of another type gives null here, and d.source keeps its value.
    if (auto *source = qobject_cast<SourceData *>(node->children().first())) {
        // Has to precede the copy, which takes the node's state as it is at that moment.
        source->deserialize(source);
        d.source = *source;
    }
}

} // namespace StateModel
