/*
 * Moves the nested parts of the output and image-quality records into a QObject tree and back. On
 * writing, the record itself becomes a node and copies of its nested records are serialized with
 * it as parent; on reading, those nodes are found again and assigned to the fields.
 */
#include "outputinfo.h"

#include "internal/objecttree.h"

namespace StateModel {

namespace {

// Takes the first descendant found under that name and ignores later ones. Returns false with
// target untouched when there is none or it is not a T.
template <typename T>
bool readFirstDescendant(QObject *root, const char *name, T &target)
{
    QList<QObject *> found;
    Internal::allDescendants(root, QString::fromLatin1(name), found);
    if (found.isEmpty())
        return false;
    auto *record = qobject_cast<T *>(found.first());
    if (!record)
        return false;
    // The nested record must restore its own children first, because the next line copies it as a
    // whole.
    record->deserialize(record);
    target = *record;
    return true;
}

// Looks at the first child only, so a quality node in any later position is not found.
bool readFirstChildQuality(QObject *restored, ImageQualityAdjustment &target)
{
    if (!restored || restored->children().isEmpty())
        return false;
    auto *quality = qobject_cast<ImageQualityAdjustment *>(restored->children().first());
    if (!quality)
        return false;
    quality->deserialize(quality);
    target = *quality;
    return true;
}

} // namespace

OutputPropertyData::OutputPropertyData(EResolutionType type, int presetNo, int frameRate, int presetFrameRateNo,
                                       int height, int width, QString fileName, QString exportPath, QByteArray edid,
                                       bool available, ImageQualityAdjustment quality, AOI aoi)
    : StateModelInterface(20)
{
    d.type = type;
    d.presetNo = presetNo;
    d.frameRate = frameRate;
    d.presetFrameRateNo = presetFrameRateNo;
    d.height = height;
    d.width = width;
    d.fileName = fileName;
    d.exportPath = exportPath;
    d.edid = edid;
    d.available = available;
    d.quality = quality;
    d.aoi = aoi;
}

void OutputPropertyData::serialize(QObject *parent)
{
    setParent(parent);
    (new ImageQualityAdjustment(d.quality))->serialize(this);
    (new AOI(d.aoi))->serialize(this);
}

void OutputPropertyData::deserialize(QObject *restored)
{
    // The results are ignored: a part missing from the tree keeps its present value, and the other
    // is still read.
    readFirstDescendant(restored, "StateModel::ImageQualityAdjustment", d.quality);
    readFirstDescendant(restored, "StateModel::AOI", d.aoi);
}

void OutputImageQualityData::serialize(QObject *parent)
{
    setParent(parent);
    (new ImageQualityAdjustment(d.quality))->serialize(this);
}

void OutputImageQualityData::deserialize(QObject *restored)
{
    readFirstChildQuality(restored, d.quality);
}

void WindowImageQualityData::serialize(QObject *parent)
{
    setParent(parent);
    (new ImageQualityAdjustment(d.quality))->serialize(this);
}

void WindowImageQualityData::deserialize(QObject *restored)
{
    readFirstChildQuality(restored, d.quality);
}

} // namespace StateModel
