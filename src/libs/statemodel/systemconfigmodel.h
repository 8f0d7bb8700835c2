#pragma once

#include "statemodel_global.h"

#include <QObject>

class QWidget;

namespace StateModel {

// Relays an embedding host's commands to the plug-ins and carries the host's parent
// widget. Owns neither widget. One instance per process, created once on first use
// from any thread; the widget references are set and read in the GUI thread.
class STATEMODEL_EXPORT SystemConfigModel : public QObject
{
    Q_OBJECT

public:
    static SystemConfigModel *instance();

    void setParentWidget(QWidget *widget) { m_parentWidget = widget; }
    QWidget *getParentWidget() const { return m_parentWidget; }
    void setMainWidget(QWidget *widget) { m_mainWidget = widget; }
    QWidget *getMainWidget() const { return m_mainWidget; }

signals:
    void signal_currentLanguageChanged(QString strLanguage);
    void signal_adapterCenterView();
    void signal_activeModeChanged(bool bActived);
    void signal_syncDevData();
    void signal_refreshScreenData();

private:
    SystemConfigModel() = default;

    QWidget *m_parentWidget = nullptr;
    QWidget *m_mainWidget = nullptr;
};

} // namespace StateModel
