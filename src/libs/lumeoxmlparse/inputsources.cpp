/*
 * Supplies construction and assignment for the input descriptions and for the two resolution
 * parameter classes. QObject cannot be copied, so assignment is written by hand: the operator= of
 * every input class hands over to IInputSource::copyFrom, while ResolutionParam and
 * OutResolutionParam, which have no common base but QObject, list their own fields. Constructors
 * without a body leave the header's defaults in place; those with one replace some defaults before
 * any setter can run. A field added in the header must also be added to the matching copy list
 * here, since nothing else carries it over.
 */
#include "inputsources.h"

// With a parent, QObject deletes this object together with that parent; with null, whoever created
// it has to delete it or parent it later.
IInputSource::IInputSource(QObject *parent)
    : QObject(parent)
{
}

// Touches the description fields only: the target's parent, children, object name and signal
// connections stay as they were. Source and target may be different input kinds, because only base
// fields are involved; the target keeps its class but takes over the source's m_InputType.
void IInputSource::copyFrom(const IInputSource &other)
{
    // The operator= of the input classes rely on this check instead of each having its own.
    if (this == &other)
        return;
    // Nothing is merged from here on: a field still at its default in other replaces a value
    // already set here, so copying from a fresh object resets this one.
    m_Number = other.m_Number;
    m_Type = other.m_Type;
    m_ResolutionRefresRate = other.m_ResolutionRefresRate;
    m_MaxBandwidth = other.m_MaxBandwidth;
    m_DefaultPresetResolution = other.m_DefaultPresetResolution;
    m_IsSupportResolutionRefix = other.m_IsSupportResolutionRefix;
    m_minWidthResolution = other.m_minWidthResolution;
    m_minHeightResolution = other.m_minHeightResolution;
    m_maxWidthResolution = other.m_maxWidthResolution;
    m_maxHeightResolution = other.m_maxHeightResolution;
    m_maxWidthResolutionCutModel = other.m_maxWidthResolutionCutModel;
    m_InputType = other.m_InputType;
    m_IsSupportSourceSynchronization = other.m_IsSupportSourceSynchronization;
    m_DLResolutionRefresRate = other.m_DLResolutionRefresRate;
    m_DLMaxBandwidth = other.m_DLMaxBandwidth;
    m_DLDefaultPresetResolution = other.m_DLDefaultPresetResolution;
    m_DLminWidthResolution = other.m_DLminWidthResolution;
    m_DLminHeightResolution = other.m_DLminHeightResolution;
    m_DLmaxWidthResolution = other.m_DLmaxWidthResolution;
    m_DLmaxHeightResolution = other.m_DLmaxHeightResolution;
    m_DVIMOSCIACMinWidth = other.m_DVIMOSCIACMinWidth;
    m_DVIMOSCIACMinHeight = other.m_DVIMOSCIACMinHeight;
    m_DVIMOSCIACMaxWidth = other.m_DVIMOSCIACMaxWidth;
    m_DVIMOSCIACMaxHeight = other.m_DVIMOSCIACMaxHeight;
    m_DVIMOSICTotalLimit = other.m_DVIMOSICTotalLimit;
    m_CustomRefresRate = other.m_CustomRefresRate;
    m_IsSupportDualDVI = other.m_IsSupportDualDVI;
    m_IsConstantDVIMOSCIARange = other.m_IsConstantDVIMOSCIARange;
    m_DVIMOSCIACSLUnitMaxWidth = other.m_DVIMOSCIACSLUnitMaxWidth;
    m_DVIMOSCIACSLUnitMaxHeight = other.m_DVIMOSCIACSLUnitMaxHeight;
    m_DVIMOSCIACDLUnitMaxWidth = other.m_DVIMOSCIACDLUnitMaxWidth;
    m_DVIMOSCIACDLUnitMaxHeight = other.m_DVIMOSCIACDLUnitMaxHeight;
    m_widthStep = other.m_widthStep;
    m_heightStep = other.m_heightStep;
    m_TotalPoints = other.m_TotalPoints;
}

DVIInput::DVIInput()
    : IInputSource(nullptr)
{
}

// Has to be written out because QObject disables copying, which deletes the implicit version. The
// copy constructor stays deleted, so a duplicate is made by creating an object first and assigning
// to it afterwards.
DVIInput &DVIInput::operator=(const DVIInput &other)
{
    copyFrom(other);
    return *this;
}

HDMIInput::HDMIInput()
    : IInputSource(nullptr)
{
}

HDMIInput &HDMIInput::operator=(const HDMIInput &other)
{
    copyFrom(other);
    return *this;
}

VGAInput::VGAInput()
    : IInputSource(nullptr)
{
}

VGAInput &VGAInput::operator=(const VGAInput &other)
{
    copyFrom(other);
    return *this;
}

SDIInput::SDIInput()
    : IInputSource(nullptr)
{
}

SDIInput &SDIInput::operator=(const SDIInput &other)
{
    copyFrom(other);
    return *this;
}

CVBSInput::CVBSInput()
    : IInputSource(nullptr)
{
}

CVBSInput &CVBSInput::operator=(const CVBSInput &other)
{
    copyFrom(other);
    return *this;
}

DualDVIInput::DualDVIInput()
    : IInputSource(nullptr)
{
}

DualDVIInput &DualDVIInput::operator=(const DualDVIInput &other)
{
    copyFrom(other);
    return *this;
}

HDMI14Input::HDMI14Input()
    : IInputSource(nullptr)
{
}

HDMI14Input &HDMI14Input::operator=(const HDMI14Input &other)
{
    copyFrom(other);
    return *this;
}

DPInput::DPInput()
    : IInputSource(nullptr)
{
}

DPInput &DPInput::operator=(const DPInput &other)
{
    copyFrom(other);
    return *this;
}

DP12Input::DP12Input()
    : IInputSource(nullptr)
{
}

DP12Input &DP12Input::operator=(const DP12Input &other)
{
    copyFrom(other);
    return *this;
}

HDMI20Input::HDMI20Input()
    : IInputSource(nullptr)
{
}

HDMI20Input &HDMI20Input::operator=(const HDMI20Input &other)
{
    copyFrom(other);
    return *this;
}

USBInput::USBInput()
    : IInputSource(nullptr)
{
}

USBInput &USBInput::operator=(const USBInput &other)
{
    copyFrom(other);
    return *this;
}

HBaseInput::HBaseInput()
    : IInputSource(nullptr)
{
}

HBaseInput &HBaseInput::operator=(const HBaseInput &other)
{
    copyFrom(other);
    return *this;
}

SDI_12GInput::SDI_12GInput()
    : IInputSource(nullptr)
{
}

SDI_12GInput &SDI_12GInput::operator=(const SDI_12GInput &other)
{
    copyFrom(other);
    return *this;
}

DVIMOSICInput::DVIMOSICInput()
    : IInputSource(nullptr)
{
    // Assigned in the body because a derived constructor cannot name base fields in its
    // initialiser list. Later property writes replace these one at a time: if only
    // DVIMOSCIACMaxWidth is set, to 4096, the width range becomes 64 to 4096 and the height range
    // stays 64 to 8192.
    m_DVIMOSCIACMinWidth = 64;
    m_DVIMOSCIACMinHeight = 64;
    m_DVIMOSCIACMaxWidth = 8192;
    m_DVIMOSCIACMaxHeight = 8192;
    // Kept as text and not linked to the four numbers above; changing one of them leaves this
    // string as it is.
    m_DVIMOSICTotalLimit = QStringLiteral("8192*1080");
    m_IsConstantDVIMOSCIARange = true;
}

DVIMOSICInput &DVIMOSICInput::operator=(const DVIMOSICInput &other)
{
    copyFrom(other);
    return *this;
}

NA::NA()
    : IInputSource(nullptr)
{
    // Turns around the base default of false; a value written through the property afterwards
    // still wins.
    m_IsSupportSourceSynchronization = true;
}

NA &NA::operator=(const NA &other)
{
    copyFrom(other);
    return *this;
}

HDMI14_DVIInput::HDMI14_DVIInput()
    : IInputSource(nullptr)
{
}

HDMI14_DVIInput &HDMI14_DVIInput::operator=(const HDMI14_DVIInput &other)
{
    copyFrom(other);
    return *this;
}

OPTInput::OPTInput()
    : IInputSource(nullptr)
{
    // The same starting values as in DVIMOSICInput and OPTMOSIACInput, written out in each
    // constructor, so a change made to one does not reach the other two.
    m_DVIMOSCIACMinWidth = 64;
    m_DVIMOSCIACMinHeight = 64;
    m_DVIMOSCIACMaxWidth = 8192;
    m_DVIMOSCIACMaxHeight = 8192;
    m_DVIMOSICTotalLimit = QStringLiteral("8192*1080");
    m_IsConstantDVIMOSCIARange = true;
}

OPTInput &OPTInput::operator=(const OPTInput &other)
{
    copyFrom(other);
    return *this;
}

OPTMOSIACInput::OPTMOSIACInput()
    : IInputSource(nullptr)
{
    m_DVIMOSCIACMinWidth = 64;
    m_DVIMOSCIACMinHeight = 64;
    m_DVIMOSCIACMaxWidth = 8192;
    m_DVIMOSCIACMaxHeight = 8192;
    m_DVIMOSICTotalLimit = QStringLiteral("8192*1080");
    m_IsConstantDVIMOSCIARange = true;
}

OPTMOSIACInput &OPTMOSIACInput::operator=(const OPTMOSIACInput &other)
{
    copyFrom(other);
    return *this;
}

YPbPrInput::YPbPrInput()
    : IInputSource(nullptr)
{
}

YPbPrInput &YPbPrInput::operator=(const YPbPrInput &other)
{
    copyFrom(other);
    return *this;
}

ResolutionParam::ResolutionParam()
    : QObject(nullptr)
{
}

// Lists its own fields and does its own self-check, because this class is not an IInputSource and
// cannot use copyFrom.
ResolutionParam &ResolutionParam::operator=(const ResolutionParam &other)
{
    if (this == &other)
        return *this;
    m_Resolution = other.m_Resolution;
    m_RefresRate = other.m_RefresRate;
    m_hBlankPix = other.m_hBlankPix;
    m_vBlankPix = other.m_vBlankPix;
    m_minWidthResolution = other.m_minWidthResolution;
    m_minHeightResolution = other.m_minHeightResolution;
    m_maxWidthResolution = other.m_maxWidthResolution;
    m_maxHeightResolution = other.m_maxHeightResolution;
    return *this;
}

OutResolutionParam::OutResolutionParam()
    : QObject(nullptr)
{
}

// As with the other classes, the whole set is replaced, including fields the source left at their
// defaults.
OutResolutionParam &OutResolutionParam::operator=(const OutResolutionParam &other)
{
    if (this == &other)
        return *this;
    m_Resolution = other.m_Resolution;
    m_RefresRate = other.m_RefresRate;
    m_MaxBandwidth = other.m_MaxBandwidth;
    m_DualMaxBandwidth = other.m_DualMaxBandwidth;
    m_hBlankPix = other.m_hBlankPix;
    m_vBlankPix = other.m_vBlankPix;
    m_minWidthResolution = other.m_minWidthResolution;
    m_minHeightResolution = other.m_minHeightResolution;
    m_maxWidthResolution = other.m_maxWidthResolution;
    m_maxHeightResolution = other.m_maxHeightResolution;
    m_DefaultPresetResolution = other.m_DefaultPresetResolution;
    // The DL fields are copied beside the plain ones and are not derived from them, so each needs
    // its own line.
    m_DLResolution = other.m_DLResolution;
    m_DLDefaultPresetResolution = other.m_DLDefaultPresetResolution;
    m_DLminWidthResolution = other.m_DLminWidthResolution;
    m_DLminHeightResolution = other.m_DLminHeightResolution;
    m_DLmaxWidthResolution = other.m_DLmaxWidthResolution;
    m_DLmaxHeightResolution = other.m_DLmaxHeightResolution;
    m_widthStep = other.m_widthStep;
    m_heightStep = other.m_heightStep;
    m_dlWidthStep = other.m_dlWidthStep;
    m_dlheightStep = other.m_dlheightStep;
    m_TotalPointsSL = other.m_TotalPointsSL;
    m_TotalPointsDL = other.m_TotalPointsDL;
    return *this;
}
