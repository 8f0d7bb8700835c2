#pragma once

#include <QColor>
#include <QString>

// A message between plug-ins: built on the sender's stack, valid only during delivery.
struct PluginMsgBase
{
    qint32 kind = 0;
    qint32 subType = 0;
};

// Kind 6: core (2 main-window size changed) or navigation (1 sync) to the tool plug-in.
struct CorePluginToToolsPluginMsg : PluginMsgBase
{
    CorePluginToToolsPluginMsg() { kind = 6; }
};

// Kind 7: core to the centre-operate plug-in; sub type 0 loads a preset.
struct CorePluginToStageDeskMsg : PluginMsgBase
{
    CorePluginToStageDeskMsg() { kind = 7; }
    qint32 presetNo = 0;
};

// Kind 11: to the main window's status bar; 0 device connection, 1 status text index.
struct ToMainWindowStatueMsg : PluginMsgBase
{
    ToMainWindowStatueMsg() { kind = 11; }
    bool connected = false;
    QString portName;
    QString linkPortDescName;
    qint32 messageIndex = 0;
    QColor color;
};
