/*
 * Gives a QObject-derived record value semantics by routing both the copy constructor and the
 * assignment through one field-by-field copy.
 */
#include "senderdatainfo.h"

SenderDataInfo::SenderDataInfo() = default;

// QObject cannot be copied, so the base is built afresh: the copy starts without the source's
// parent, object name or connections.
SenderDataInfo::SenderDataInfo(const SenderDataInfo &other) : QObject()
{
    copyFrom(other);
}

SenderDataInfo &SenderDataInfo::operator=(const SenderDataInfo &other)
{
    // Without this test a self-assignment would insert into the very map that copyFrom is
    // iterating.
    if (this != &other)
        copyFrom(other);
    return *this;
}

SenderDataInfo::~SenderDataInfo() = default;

// The fields are listed by hand, so a new member must be added here too, or copies silently keep
// their own value for it.
void SenderDataInfo::copyFrom(const SenderDataInfo &o)
{
    m_inputWidth = o.m_inputWidth;
    m_inputHeight = o.m_inputHeight;
    m_inputFrameRate = o.m_inputFrameRate;
    m_dvi4KFlag = o.m_dvi4KFlag;
    m_dvi4KWidth = o.m_dvi4KWidth;
    m_dvi4KHeight = o.m_dvi4KHeight;
    m_dvi4KAreas = o.m_dvi4KAreas;
    m_edidSourceType = o.m_edidSourceType;
    m_isMutiplySourceLayout = o.m_isMutiplySourceLayout;
    m_isEachSourceCanSet = o.m_isEachSourceCanSet;
    m_isSendHDEnable = o.m_isSendHDEnable;
    m_isZoom = o.m_isZoom;
    m_videoScalingMode = o.m_videoScalingMode;
    m_inputCutWidth = o.m_inputCutWidth;
    m_inputCutHeight = o.m_inputCutHeight;
    m_inputCutX = o.m_inputCutX;
    m_inputCutY = o.m_inputCutY;
    m_windowWidth = o.m_windowWidth;
    m_windowHeight = o.m_windowHeight;
    m_windowX = o.m_windowX;
    m_windowY = o.m_windowY;
    m_audioControlMode = o.m_audioControlMode;
    m_dviSelectMode = o.m_dviSelectMode;
    m_hdEnableMode = o.m_hdEnableMode;
    m_sourceType = o.m_sourceType;
    m_spare1 = o.m_spare1;
    m_spare2 = o.m_spare2;
    m_spare3 = o.m_spare3;
    m_isAdjustColorParam = o.m_isAdjustColorParam;
    m_hue = o.m_hue;
    m_saturation = o.m_saturation;
    m_contrast = o.m_contrast;
    m_mcuVersion = o.m_mcuVersion;
    m_controllerInfoByte76 = o.m_controllerInfoByte76;
    m_dviOffsetX = o.m_dviOffsetX;
    m_dviOffsetY = o.m_dviOffsetY;
    m_4KMode = o.m_4KMode;
    // Merges instead of replacing: a target with keys 1 and 2, given a source with 2 and 3, ends
    // with 1, the source's 2, and 3.
    for (auto it = o.m_sourceResolutions.cbegin(); it != o.m_sourceResolutions.cend(); ++it)
        m_sourceResolutions.insert(it.key(), it.value());
    m_isRead0220DviOffset = o.m_isRead0220DviOffset;
    m_linkStateList = o.m_linkStateList;
}
