#pragma once

// The messages the centre-operate plug-in reads and sends, beside the core's own kinds
// and the navigation's kind 0.
#include <pluginmsg.h>

// Kind 5, tool plug-in to the centre panel: the sub type selects the reaction; each
// payload field is set only by the sender of its sub type.
struct ToolToStageDeskMsg : PluginMsgBase
{
    ToolToStageDeskMsg() { kind = 5; }
    qint32 layoutValue = 0;           // 0
    qint32 outputResolutionValue = 0; // 1
    qint32 takeSetting = 0;           // 3
    qint32 effect = 0;                // 4
    float effectSpeed = 0.0f;         // 5
    qint32 language = 0;              // 6
    qint32 workMode = 0;              // 7, 8
    bool optMosaic = false;           // 21
    bool threeD = false;              // 22
    qint32 deviceMode = 0;            // 23
    bool heavyLoad = false;           // 24
};

// Kind 9, centre panel to the tool plug-in. The two flags mean something only for sub
// types 7 and 8.
struct StageDeskToToolMsg : PluginMsgBase
{
    enum SubType : int {
        ReconnectDevices = 0,
        ChangeOsdSwitch = 1,
        PresetImport = 2,
        PresetExport = 3,
        PresetPlay = 4,
        CloseOsd = 5,
        RefreshDeviceData = 6,
        EnableSwitchSourceEffect = 7,
        HasDviMosaicWindow = 8
    };
    StageDeskToToolMsg() { kind = 9; }
    bool switchSourceEffect = false;
    bool dviMosaic = false;
};
