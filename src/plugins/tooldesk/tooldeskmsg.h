#pragma once

// The messages the tool plug-in sends (kind 5 to the centre panel) and reads (kind 9 from
// it), beside the core's kinds 6 and 11 and the navigation's kinds 8 and 10.
#include <pluginmsg.h>

// Kind 5: a tool setting for the canvas; each sub type reads only the field named beside it.
struct ToolToStageDeskMsg : PluginMsgBase
{
    enum MsgType : int {
        MsgType_LayoutSetting = 0,
        MsgType_OutputResolutionChanged = 1,
        MsgType_OSDChanged = 2,
        MsgType_TakeSetting = 3,
        MsgType_ChangedEffect = 4,
        MsgType_ChangedEffectSpeed = 5,
        MsgType_LanguageExchange = 6,
        MsgType_WorkModeSetting = 7,
        MsgType_OneControlOverWorkMode = 8,
        MsgType_Recovery = 10,
        MsgType_RecoveryComplete = 11,
        MsgType_Sync = 12,
        MsgType_DulinkOn = 14,
        MsgType_DulinkOff = 15,
        MsgType_ShowPresetDialog = 16,
        MsgType_CutMaxPoint = 18,
        MsgType_ClearPrestoredScene = 19,
        MsgType_Reconnect = 20,
        MsgType_OPTMosaicSyncSource = 21,
        MsgType_Open3D = 22,
        MsgType_DeviceMode = 23,
        MsgType_HeavyLoad = 24
    };
    ToolToStageDeskMsg() { kind = 5; }
    qint32 layoutValue = 0;           // 0
    qint32 outputResolutionValue = 0; // 1
    qint32 osdChangeType = 0;         // 2: the OSD change code of a deleted or changed picture
    qint32 takeSetting = 0;           // 3
    qint32 effect = 0;                // 4
    float effectSpeed = 0.0f;         // 5
    qint32 language = 0;              // 6
    qint32 workMode = 0;              // 7, 8
    bool isOPTMOSIACSyncSource = false; // 21
    bool is3D = false;                // 22
    qint32 deviceMode = 0;            // 23
    bool isHeavyLoad = false;         // 24
};

// Kind 9: from the centre panel; the two flags mean something only for sub types 7 and 8.
struct StageDeskToToolMsg : PluginMsgBase
{
    enum MsgType : int {
        ReconnectDevice = 0,
        OsdSwitchChanged = 1,
        SceneInput = 2,
        SceneOutput = 3,
        ScenePlay = 4,
        OsdClosed = 5,
        RefreshDeviceData = 6,
        SwitchSourceEffect = 7,
        DVIMosaicWindow = 8
    };
    StageDeskToToolMsg() { kind = 9; }
    bool switchSourceEffect = false;
    bool hasDVIMosaicWindow = false;
};
