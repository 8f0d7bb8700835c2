#pragma once

#include "stagedesk_global.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

// What the OSD page of the tool plug-in did with on-screen layers, handed unchanged to
// each canvas being edited. A plain value.
struct STAGEDESK_EXPORT OSDChanged
{
    enum MsgType : qint32 {
        Text = 0, Picture = 1, OsdOff = 2, OsdOn = 3, Logo = 4, Background = 7, CloseLogos = 10, CloseOsds = 11,
        CloseBackgrounds = 12, RereadOsds = 14, RereadLogos = 16, RereadBackgrounds = 17
    };

    qint32 kind = 4;
    MsgType msgType = Text;
    QPointF position;
    QImage image;
    QRect cutRect;
    bool hasCutRect = false;
    QString text;
    QFont font;
    QColor textColor;
    QColor bgColor;
    bool bgIsPicture = false;
    qint32 imageNo = 0;
    qint32 imageSource = 0;
};
