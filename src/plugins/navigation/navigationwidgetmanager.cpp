/*
 * Turns events of the navigation side into messages for the other modes, and passes enable and
 * refresh signals down to the frame. Each sender fills a message on the stack and gives its
 * address to the plug-in's sendMsg; that works because sendMsg returns only once the modes have
 * handled it, so no receiver may keep the pointer. The tree events share one message type and
 * differ by subType, 0 to 4.
 */
#include "navigationwidgetmanager.h"

#include "navigationframe.h"
#include "navigationmsg.h"
#include "navigationplugin.h"

#include <iconfigure.h>
#include <mainwindow.h>

namespace Navigation {

NavigationWidgetManager::NavigationWidgetManager(NavigationPlugin *plugin, QWidget *parent)
    : CLanguageTranslateFrame(parent), m_pPlugin(plugin)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pNavigationFrame = new NavigationFrame(this);
}

void NavigationWidgetManager::initControls()
{
    if (m_pNavigationFrame)
        m_pNavigationFrame->initControls();
}

QWidget *NavigationWidgetManager::getMainWindow()
{
    return IConfigure::mainWindow();
}

void NavigationWidgetManager::slot_effectIsFinish(bool bIsFinished)
{
    // The flag is inverted on the way: true disables the frame, false enables it.
    if (m_pNavigationFrame)
        m_pNavigationFrame->setEnabled(!bIsFinished);
}

void NavigationWidgetManager::slot_IsRefreshDeviceTreeUI(bool isRefresh)
{
    if (m_pNavigationFrame)
        m_pNavigationFrame->isRefreshDeviceTreeUI(isRefresh);
}

void NavigationWidgetManager::sendTreeStatus(int subType, int status)
{
    // The guarded pointer reads null once the plug-in is destroyed, so a late event ends here.
    if (!m_pPlugin)
        return;
    NavigationTreeStatusChanged msg;
    msg.subType = subType;
    msg.status = status;
    m_pPlugin->sendMsg(&msg);
}

void NavigationWidgetManager::sendNavigationItemChanged(int status)
{
    sendTreeStatus(0, status);
}

void NavigationWidgetManager::sendNavigationTabChanged(int status)
{
    sendTreeStatus(1, status);
}

void NavigationWidgetManager::sendNavigationCombine()
{
    sendTreeStatus(2, 0);
}

void NavigationWidgetManager::sendBreakOneControlOverMsg(int status)
{
    sendTreeStatus(3, status);
}

void NavigationWidgetManager::sendNavigationOpenMainWindow()
{
    sendTreeStatus(4, 0);
}

void NavigationWidgetManager::sendTooldeskToSycnData()
{
    if (!m_pPlugin)
        return;
    CorePluginToToolsPluginMsg msg;
    msg.subType = 1;
    m_pPlugin->sendMsg(&msg);
}

void NavigationWidgetManager::sendNavigationCurDevChanged(int type)
{
    if (!m_pPlugin)
        return;
    NavigationToToolDeskMsg msg;
    msg.subType = type;
    m_pPlugin->sendMsg(&msg);
}

void NavigationWidgetManager::sendDevConnectInfo(bool connected, QString portName, QString linkPortDescName)
{
    if (!m_pPlugin)
        return;
    ToMainWindowStatueMsg msg;
    // subType separates the two uses of this message type: 0 fills the connection fields, 1 in
    // sendMessageInfo fills the index and colour.
    msg.subType = 0;
    msg.connected = connected;
    msg.portName = portName;
    msg.linkPortDescName = linkPortDescName;
    m_pPlugin->sendMsg(&msg);
}

void NavigationWidgetManager::sendMessageInfo(int index, QColor colour)
{
    if (!m_pPlugin)
        return;
    ToMainWindowStatueMsg msg;
    msg.subType = 1;
    msg.messageIndex = index;
    msg.color = colour;
    m_pPlugin->sendMsg(&msg);
}

} // namespace Navigation
