/*
 * Declares the dialog that lets the user pick a working mode; the stored mode and the button
 * highlight are separate state, set by setDeviceWorke() and updateBtnUI().
 */
#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>
#include <statemodeltypes.h>

class QPushButton;
class QToolButton;


// Two large buttons naming the selected device's two working modes; a click reports
// 0 or 1 and hides the dialog.
class LUMEOWIDGETS_EXPORT WorkModeSetting : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    WorkModeSetting(QWidget *parent, QString title);

    void reTranslateUI() override;
    void updateTranslateUI();
    void updateBtnUI(int mode);
    void setVisbleWindow(bool visible);
    DeviceWorksModeType DeviceWorke() const { return m_mode; }
    void setDeviceWorke(const DeviceWorksModeType &mode) { m_mode = mode; }

    // The button stays owned by the dialog, so callers must not delete it.
    QPushButton *firstButton() const { return m_firstButton; }
    QPushButton *secondButton() const { return m_secondButton; }

signals:
    void signal_WorkModeChanged(DeviceWorksModeType workMode);
    // Carries 0 for the first button and 1 for the second.
    void signal_WorkModeChange(int type);

public slots:
    void on_pushButton_Splise_clicked();
    void on_pushButton_Take_clicked();
    void on_WorkModeSetting_destroyed();
    void slot_OnDestoryWidget(QObject *object);

private:
    QPushButton *m_firstButton = nullptr;
    QPushButton *m_secondButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    DeviceWorksModeType m_mode = DEVICE_WORK_MODE_SPLICE;
};

// Lets QVariant hold the type; qRegisterMetaType() in the constructor relies on it too.
Q_DECLARE_METATYPE(DeviceWorksModeType)
