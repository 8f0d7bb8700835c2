#pragma once

#include "hxprotocol_global.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// The parameters of one sending card: the input timing taken from its EDID, the DVI
// 4K layout, the switches of the EDID and source-type sequences, the picture settings,
// the modes, the intercept values, the DVI offsets, the MCU version, the 4K mode, the
// per-source resolutions and the port link states.
//
// A value: copies take every field; the QObject part is never copied. Assignment
// stores each of the source's source resolutions and keeps the target's entries for
// sources the source lacks.
class HXPROTOCOL_EXPORT SenderDataInfo : public QObject
{
public:
    SenderDataInfo();
    SenderDataInfo(const SenderDataInfo &other);
    SenderDataInfo &operator=(const SenderDataInfo &other);
    ~SenderDataInfo() override;

    int m_inputWidth = 0;
    int m_inputHeight = 0;
    double m_inputFrameRate = 0.0;
    unsigned char m_dvi4KFlag = 0;
    int m_dvi4KWidth = 0;
    int m_dvi4KHeight = 0;
    QList<QRect> m_dvi4KAreas;
    unsigned char m_edidSourceType = 0;
    bool m_isMutiplySourceLayout = false;
    bool m_isEachSourceCanSet = false;
    bool m_isSendHDEnable = false;
    bool m_isZoom = false;
    unsigned char m_videoScalingMode = 0;
    int m_inputCutWidth = 0;
    int m_inputCutHeight = 0;
    int m_inputCutX = 0;
    int m_inputCutY = 0;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    int m_windowX = 0;
    int m_windowY = 0;
    unsigned char m_audioControlMode = 0xFF;
    unsigned char m_dviSelectMode = 0xFF;
    unsigned char m_hdEnableMode = 0xFF;
    unsigned char m_sourceType = 0xFF;
    unsigned char m_spare1 = 0;
    unsigned char m_spare2 = 0;
    unsigned char m_spare3 = 0;
    bool m_isAdjustColorParam = false;
    int m_hue = 0;
    int m_saturation = 0;
    int m_contrast = 0;
    QString m_mcuVersion;
    unsigned char m_controllerInfoByte76 = 0;
    int m_dviOffsetX = 0;
    int m_dviOffsetY = 0;
    int m_4KMode = 0;
    QMap<int, QSize> m_sourceResolutions;
    bool m_isRead0220DviOffset = false;
    QList<bool> m_linkStateList;

private:
    void copyFrom(const SenderDataInfo &other);
};
