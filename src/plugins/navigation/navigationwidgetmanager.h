#pragma once

#include "navigation_global.h"

#include <clanguagetranslateframe.h>
#include <clanguagetranslatewidget.h>

#include <QColor>
#include <QPointer>

#include "navigationmsg.h"

namespace Navigation {

class NavigationFrame;
class NavigationPlugin;

// Owns the navigation frame and turns its events into plug-in messages.
class NAVIGATION_EXPORT NavigationWidgetManager : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    NavigationWidgetManager(NavigationPlugin *plugin, QWidget *parent);

    NavigationFrame *getWidget() const { return m_pNavigationFrame; }
    void initControls();
    static QWidget *getMainWindow();
    void msgpump_ChangeToSignal(ToolDeskToNavigationMsg) {}

    void sendNavigationItemChanged(int status);
    void sendNavigationTabChanged(int status);
    void sendNavigationCombine();
    void sendBreakOneControlOverMsg(int status);
    void sendNavigationOpenMainWindow();
    void sendTooldeskToSycnData();
    void sendNavigationCurDevChanged(int type);
    void sendDevConnectInfo(bool connected, QString portName, QString linkPortDescName);
    void sendMessageInfo(int index, QColor colour);

public slots:
    void slot_effectIsFinish(bool bIsFinished);
    void slot_IsRefreshDeviceTreeUI(bool isRefresh);

private:
    void sendTreeStatus(int subType, int status);

    NavigationFrame *m_pNavigationFrame = nullptr;
    // The frame outlives its plug-in (it belongs to the window it is shown in): a click on
    // it after the plug-in went must find no plug-in rather than a freed one.
    QPointer<NavigationPlugin> m_pPlugin;
};

// A plain translating panel of the plug-in: nothing to re-translate of its own; the base
// re-translates on a language change and repaints on screen changes.
class NAVIGATION_EXPORT NavigationWidgetFactor : public CLanguageTranslateWidget
{
    Q_OBJECT
public:
    explicit NavigationWidgetFactor(QWidget *parent = nullptr) : CLanguageTranslateWidget(parent) {}

    void reTranslateUI() override {}
};

} // namespace Navigation
