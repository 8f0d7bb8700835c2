#pragma once

#include "lumeowidgets_global.h"

#include <inputsourcetype.h>
#include <inputpropertydata.h>

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

struct ScreenInfo;

// One input of the selected device as the input pages see it: identity, current
// timing and EDID, combine settings and a copy of the input's limits. The screen
// cells are shared, never owned.
struct LUMEOWIDGETS_EXPORT InputResourceStruct
{
    EInputSourceType inputSourceType = EInputSourceType(255);
    int m_sourceNo = -1;
    int m_timingState = 0;
    int m_activeWidth = 1920;
    int m_activeHeight = 1080;
    int m_frameRate = 0;
    QString m_groupName = QStringLiteral("A");
    int m_groupNo = 0;
    QString m_SignaName;
    int m_hTotal = 0;
    int m_vTotal = 0;
    QByteArray m_EDIDData;
    int m_operType = 2;
    InputSourceXMLInfo m_inputSourceXMLInfo;
    int m_scanState = 0;
    int m_singleDualLink = 0;
    int m_combineType = 1;
    int m_unitWidth = 1920;
    int m_unitHeight = 1080;
    int m_combineFlag = 1;
    bool m_isExternalSource = false;
    bool m_isSupportSwitchModel = false;
    QList<ScreenInfo *> m_screenList;
};

Q_DECLARE_METATYPE(InputResourceStruct)
