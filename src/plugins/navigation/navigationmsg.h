#pragma once

// The messages the navigation plug-in sends and reads, beside the core's own kinds.
#include <pluginmsg.h>

enum NAVIGATION_TREE_STATUS : int { NAVIGATION_DEVICE_TREE = 0, NAVIGATION_SIGNAL_TREE = 1 };

// Kind 0: the tree's state changed (0 selection, 1 tab, 2 grouped, 3 group broken up,
// 4 refresh asked).
struct NavigationTreeStatusChanged : PluginMsgBase
{
    NavigationTreeStatusChanged() { kind = 0; }
    qint32 status = 0;
};

// Kind 8 to the tool plug-in: the sub type is the message type.
struct NavigationToToolDeskMsg : PluginMsgBase
{
    enum MsgType : int { CurDeviceChanged = 0, OneControlOverChanged = 1, SyncDeviceData = 2 };
    NavigationToToolDeskMsg() { kind = 8; }
};

// Kind 10 from the tool plug-in: sub type 1 carries whether a device refresh may
// rebuild the device tree.
struct ToolDeskToNavigationMsg : PluginMsgBase
{
    ToolDeskToNavigationMsg() { kind = 10; }
    bool isRefresh = false;
};
