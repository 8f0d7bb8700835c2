#pragma once

#include "lumeomain_global.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPolygon>
#include <QRect>
#include <QStringList>

class QWidget;

// The host's handle on the desktop GUI. The host makes the application object and the
// plug-in manager first, then calls startup, setParentWidget, loads the plug-ins, and
// calls shutdown before it ends.
class LUMEOMAIN_EXPORT LumeoMian : public QObject
{
    Q_OBJECT
public:
    LumeoMian();
    ~LumeoMian() override;

    int startup(int argc, char **argv);
    int startup() { return 0; }
    int shutdown(int argc, char **argv);
    int shutdown();
    QWidget *getWidget();
    void setParentWidget(QWidget *parent);
    void active(bool on);
    void activeLumeo(bool on);
    void adapterCenterView();
    void syncDevData();
    void changeCurrentLanguage(QString language);
    void setScreenData(const QMap<QStringList, QList<QList<QPolygon>>> &, QMap<QStringList, QList<QRect>>) {}
    int getOutputFrame(int, QString, int) { return 0; }
    void setOutputFrame(int, QString, int, int) {}
    void resetReconnectDeviceSign() {}

signals:
    void signal_statusBarMsg(QString text, int level);
    void signal_statusBarMsg(QString text, QColor color);
    void signal_refreshScreenData();
    void signal_reConnectDeviceComplete();

public slots:
    void slot_statusBarMsg(QString text, int level);
    void slot_statusBarMsg(QString text, QColor color);
};
