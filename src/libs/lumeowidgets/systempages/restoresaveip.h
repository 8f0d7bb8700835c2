#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>

class QLabel;
class QToolButton;
class RadioButtonEx;

// How far a factory reset goes: everything, everything but the IP address, or part of
// the settings. Reports the confirmed choice as a recover type.
class LUMEOWIDGETS_EXPORT RestoreSaveIp : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // Recover types of signal_setSaveIp.
    static constexpr int kSaveIp = 0;
    static constexpr int kAllReset = 1;
    static constexpr int kSavePart = 2;

    RestoreSaveIp(QWidget *parent, QString title);

    void reTranslateUI() override;
    void updateLanguageTips(bool visible);

    RadioButtonEx *allResetButton() const { return m_allReset; }
    RadioButtonEx *saveIpButton() const { return m_saveIp; }
    RadioButtonEx *savePartButton() const { return m_savePart; }
    QLabel *languageTip() const { return m_languageTip; }

signals:
    void signal_setSaveIp(int type);

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

private:
    void InitUI();

    RadioButtonEx *m_allReset = nullptr;
    RadioButtonEx *m_saveIp = nullptr;
    RadioButtonEx *m_savePart = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_networkTip = nullptr;
    QLabel *m_fnTip = nullptr;
    QLabel *m_importTip = nullptr;
    QLabel *m_languageTip = nullptr;
    QLabel *m_nameTip = nullptr;
    QToolButton *m_closeButton = nullptr;
};
