#pragma once

// The messages between the tool plug-in and the centre-operate plug-in (kinds 5 and 9)
// with the two records kind 5 carries. Both plug-ins read these one definitions: each
// casts the other's message to the same layout.
#include "pluginmsg.h"

#include <inputinfo.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>

// What the OSD page of the tool plug-in did with on-screen layers, handed unchanged to
// each canvas being edited. A plain value.
struct OSDChanged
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

// The settings page's record of an output resolution change. The canvas passes it on
// without reading it: the new sizes are already in the devices' mosaics.
struct OutputResolutionChanged
{
    int value = 0;
};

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
        MsgType_HeavyLoad = 24,
        MsgType_DeviceRestore = 25
    };
    ToolToStageDeskMsg() { kind = 5; }
    qint32 layoutValue = 0;           // 0
    qint32 outputResolutionValue = 0; // 1
    OutputResolutionChanged outputResolution; // 1, passed on unread
    // 1: the devices that took the change; empty, every selected device did.
    QList<StateModel::DeviceBaseInfo> devices;
    OSDChanged osdChanged;            // 2
    // 2: a sender that has only a change code (delete, re-read) puts it here; it then
    // stands for osdChanged.msgType. -1: the record's own type holds.
    qint32 osdChangeType = -1;
    qint32 takeSetting = 0;           // 3
    qint32 effect = 0;                // 4
    float effectSpeed = 0.0f;         // 5
    qint32 language = 0;              // 6
    qint32 workMode = 0;              // 7, 8
    bool isOPTMOSIACSyncSource = false; // 21
    bool is3D = false;                // 22
    qint32 deviceMode = 0;            // 23
    bool isHeavyLoad = false;         // 24
    // 25: a restore of `devices` from a file, made by `restore` (which hands on whether they
    // took it) as a write of the centre's canvases; `ended` once they were read again, with
    // whether they took it. The centre sets `taken`; without it the sender restores alone.
    std::function<void(std::function<void(bool took)> answered)> restore;
    std::function<void(bool took)> restoreEnded;
    bool taken = false;

    // The OSD change sub type 2 asks for.
    OSDChanged osdChange() const
    {
        OSDChanged change = osdChanged;
        if (osdChangeType >= 0)
            change.msgType = OSDChanged::MsgType(osdChangeType);
        return change;
    }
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
