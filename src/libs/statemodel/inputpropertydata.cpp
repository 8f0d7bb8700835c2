/*
 * Compares capability snapshots and moves input records into and out of the project file's object
 * tree. Writing hangs heap copies of the sub-records below the record, where Qt parenthood owns
 * them. Reading finds those objects again, lets each rebuild its own parts and then copies its
 * fields back into the members. The capability limits take another path: they are pulled from an
 * input source on request and do not enter the tree.
 */
#include "inputpropertydata.h"

#include "internal/objecttree.h"

#include <inputsources.h>

// The list is written by hand, so a field added to InputSourceXMLInfoFields stays out of the
// comparison until it is named here.
bool InputSourceXMLInfo::operator==(const InputSourceXMLInfo &o) const
{
    return strResolutionRefresRate == o.strResolutionRefresRate && maxBandwidth == o.maxBandwidth
           && reserved0 == o.reserved0 && strDefaultPresetResolution == o.strDefaultPresetResolution
           && isSupportResolutionRefix == o.isSupportResolutionRefix && minWidthResolution == o.minWidthResolution
           && minHeightResolution == o.minHeightResolution && maxWidthResolution == o.maxWidthResolution
           && maxHeightResolution == o.maxHeightResolution && maxWidthResolutionCutModel == o.maxWidthResolutionCutModel
           && text1 == o.text1 && text2 == o.text2 && value1 == o.value1 && value2 == o.value2 && value3 == o.value3
           && value4 == o.value4 && text3 == o.text3 && value5 == o.value5 && value6 == o.value6 && flag == o.flag
           && value10 == o.value10 && Resolution == o.Resolution && DLResolution == o.DLResolution
           && RefresRate == o.RefresRate && MaxBandwidth == o.MaxBandwidth && DualMaxBandwidth == o.DualMaxBandwidth
           && DefaultPresetResolution == o.DefaultPresetResolution
           && DLDefaultPresetResolution == o.DLDefaultPresetResolution && DLminWidthResolution == o.DLminWidthResolution
           && DLminHeightResolution == o.DLminHeightResolution && DLmaxWidthResolution == o.DLmaxWidthResolution
           && DLmaxHeightResolution == o.DLmaxHeightResolution && widthStep == o.widthStep
           && heightStep == o.heightStep && dlWidthStep == o.dlWidthStep && dlheightStep == o.dlheightStep
           && strCustomRate == o.strCustomRate && totalPoints == o.totalPoints;
}

namespace StateModel {

void InputSourceImageQuality::serialize(QObject *parent)
{
    setParent(parent);
    // The tree gets a copy, so later changes to d.quality do not reach it. It has to be the first
    // child, because deserialize looks at no other.
    auto *quality = new ImageQualityAdjustment(d.quality);
    quality->serialize(this);
}

// A null node, a node without children or a first child of another type leaves the current quality
// as it was.
void InputSourceImageQuality::deserialize(QObject *node)
{
    if (!node || node->children().isEmpty())
        return;
    if (auto *quality = qobject_cast<ImageQualityAdjustment *>(node->children().first())) {
        quality->deserialize(quality);
        d.quality = *quality;
    }
}

// The pointed-to records are copied and stay the caller's; a null pointer leaves that member at
// its defaults.
InputPropertyData::InputPropertyData(InputInfo *input, EDIDData *edid, en_InputOperType operType,
                                     InputSourceImageQuality *)
    : StateModelInterface(14)
{
    if (input)
        d.input = *input;
    if (edid)
        d.edid = *edid;
    d.operType = operType;
}

// Copies nine values and does not keep the pointer, so a later change in the source needs another
// call. A null source leaves the earlier limits in place, and fields not named here keep their
// values.
void InputPropertyData::SetInputSourceXMLInfo(IInputSource *source)
{
    if (!source)
        return;
    d.limits.strResolutionRefresRate = source->getResolutionRefresRate();
    d.limits.strDefaultPresetResolution = source->getDefaultPresetResolution();
    d.limits.maxBandwidth = source->getMaxBandwidth();
    d.limits.isSupportResolutionRefix = source->getIsSupportResolutionRefix();
    d.limits.minWidthResolution = source->getMinWidthResolution();
    d.limits.minHeightResolution = source->getMinHeightResolution();
    d.limits.maxWidthResolution = source->getMaxWidthResolution();
    d.limits.maxHeightResolution = source->getMaxHeightResolution();
    d.limits.maxWidthResolutionCutModel = source->getMaxWidthResolutionCutModel();
}

// The operation type travels as a property and the two sub-records as children. The limits are
// neither, so a record read back needs SetInputSourceXMLInfo to get them.
void InputPropertyData::serialize(QObject *parent)
{
    setParent(parent);
    (new InputInfo(d.input))->serialize(this);
    (new EDIDData(d.edid))->serialize(this);
}

void InputPropertyData::deserialize(QObject *node)
{
    QList<QObject *> found;
    // The name must carry the namespace, as Qt's class names do. The first match wins.
    Internal::allDescendants(node, QStringLiteral("StateModel::InputInfo"), found);
    if (!found.isEmpty()) {
        if (auto *input = qobject_cast<InputInfo *>(found.first())) {
            // The found object is its own source: it fills its sub-records from its children
            // before its fields are copied. The object itself stays in the tree.
            input->deserialize(input);
            d.input = *input;
        }
    }
    // Both searches share this list. An InputInfo left at the front would fail the cast to
    // EDIDData, and the EDID would be skipped.
    found.clear();
    Internal::allDescendants(node, QStringLiteral("StateModel::EDIDData"), found);
    if (!found.isEmpty()) {
        if (auto *edid = qobject_cast<EDIDData *>(found.first())) {
            edid->deserialize(edid);
            d.edid = *edid;
        }
    }
}

} // namespace StateModel
