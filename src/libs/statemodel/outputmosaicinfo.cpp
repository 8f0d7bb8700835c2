/*
 * Looks up and updates the crops of a window, and moves crop and output lists through a QObject
 * tree. Lists go under a named container object, and the reading side finds it by that same name,
 * so both strings must change together.
 */
#include "outputmosaicinfo.h"

#include "internal/objecttree.h"

namespace StateModel {

// Group, number and type together form the key. The first match wins; without one, out is left
// untouched.
bool FrmInputSourceCrop::getSourceCrop(int group, int number, EInputSourceType type, SourceCrop &out) const
{
    for (const SourceCrop &crop : d.crops) {
        if (crop.getIGroupNo() == group && crop.getSourceNo() == number && crop.getSourceType() == type) {
            out = crop;
            return true;
        }
    }
    return false;
}

void FrmInputSourceCrop::updateSourceCrop(SourceCrop *crop)
{
    if (!crop)
        return;
    // The crop's input also becomes the window's current one, whether its entry is replaced or
    // added.
    d.on = crop->getIsEnable();
    d.type = crop->getSourceType();
    d.number = crop->getSourceNo();
    d.group = crop->getIGroupNo();
    for (SourceCrop &entry : d.crops) {
        if (entry.getIGroupNo() == crop->getIGroupNo() && entry.getSourceNo() == crop->getSourceNo()
            && entry.getSourceType() == crop->getSourceType()) {
            entry = *crop;
            return;
        }
    }
    d.crops.append(*crop);
    // Reached only for a new key; replacing an entry leaves the count alone.
    d.count = d.crops.size();
}

void FrmInputSourceCrop::serialize(QObject *parent)
{
    setParent(parent);
    Internal::writeList(Internal::makeContainer(this, "SourceCropList"), d.crops);
}

void FrmInputSourceCrop::deserialize(QObject *object)
{
    // A rebuilt record reads the file's crops, not the file's crops behind its own.
    d.crops.clear();
    Internal::readList<SourceCrop>(Internal::firstDescendant(object, QStringLiteral("SourceCropList")), d.crops);
}

void OutputMosaicInfo::serialize(QObject *parent)
{
    setParent(parent);
    (new OutputPropertyData(d.resolution))->serialize(this);
    Internal::writeList(Internal::makeContainer(this, "OutputInfoList"), d.outputs);
}

void OutputMosaicInfo::deserialize(QObject *object)
{
    // Without a container the present outputs stay as they are.
    if (QObject *container = Internal::firstDescendant(object, QStringLiteral("OutputInfoList"))) {
        // The default list holds one output; reading appended to it would add a phantom.
        d.outputs.clear();
        Internal::readList<OutputInfo>(container, d.outputs);
    }
    if (auto *resolution = qobject_cast<OutputPropertyData *>(
            Internal::firstDescendant(object, QStringLiteral("StateModel::OutputPropertyData")))) {
        // Restores the quality and AOI inside the resolution before it is copied.
        resolution->deserialize(resolution);
        d.resolution = *resolution;
    }
}

} // namespace StateModel
