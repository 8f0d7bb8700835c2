/*
 * Compares stored pictures and picture layers, and moves a picture's source in and out of a
 * QObject tree. Both comparisons depend on the kind, since text (kind 1) uses other fields than
 * the rest.
 */
#include "imagefiledata.h"

namespace StateModel {

bool ImageFileData::operator==(const ImageFileData &o) const
{
    bool same = d.index == o.d.index && d.size == o.d.size && d.available == o.d.available && d.bytes == o.d.bytes
                && d.fileLength == o.d.fileLength && d.checkCode == o.d.checkCode
                && d.completedWidth == o.d.completedWidth && d.byteFormat == o.d.byteFormat && d.name == o.d.name;
    // The text fields are looked at just when the common ones already match.
    if (same && o.d.kind == 1)
        same = d.cutoutColor == o.d.cutoutColor && d.textDirection == o.d.textDirection && d.source == o.d.source;
    return same;
}

void ImageFileData::serialize(QObject *parent)
{
    // The source goes into the tree as a heap copy because the parent deletes its children; the
    // member d.source must not be deleted that way.
    setParent(parent);
    (new SourceData(d.source))->serialize(this);
}

void ImageFileData::deserialize(QObject *node)
{
    // Without a node or children the present source stays.
    if (!node || node->children().isEmpty())
        return;
    // Just the first child is tried; if it is another type, the cast gives null and nothing
    // changes.
    if (auto *source = qobject_cast<SourceData *>(node->children().first())) {
        source->deserialize(source);
        d.source = *source;
    }
}

bool ImageControlData::operator==(const ImageControlData &o) const
{
    // Past this check one kind stands for both sides.
    if (d.kind != o.d.kind)
        return false;
    if (d.kind == 1) {
        return d.number == o.d.number && d.on == o.d.on && d.priority == o.d.priority && d.source == o.d.source
               && d.imageNo == o.d.imageNo && d.scrollType == o.d.scrollType && d.scrollSpeed == o.d.scrollSpeed
               && d.position == o.d.position && d.locked == o.d.locked && d.textOpacity == o.d.textOpacity
               && d.rowDistance == o.d.rowDistance && d.textSize == o.d.textSize
               && d.backgroundColor == o.d.backgroundColor && d.backgroundOpacity == o.d.backgroundOpacity
               && d.textColor == o.d.textColor && d.font == o.d.font;
    }
    return d.on == o.d.on && d.cropOn == o.d.cropOn && d.number == o.d.number && d.priority == o.d.priority
           && d.source == o.d.source && d.imageNo == o.d.imageNo && d.keyMode == o.d.keyMode
           && d.keyColor == o.d.keyColor && d.keyMin == o.d.keyMin && d.keyMax == o.d.keyMax
           && d.position == o.d.position && d.crop == o.d.crop && d.imageWidth == o.d.imageWidth
           && d.imageHeight == o.d.imageHeight && d.locked == o.d.locked;
}

} // namespace StateModel
