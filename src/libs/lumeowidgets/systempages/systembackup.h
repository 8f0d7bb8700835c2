/*
 * Declares a dialog that only collects a link port. The caller supplies the devices through
 * setAllDeviceInfo, and the result leaves through signals, so the class performs no transfer
 * itself.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>
#include <inputsourcecombine.h>

#include <QList>

class ComboBoxEx;
class QLabel;
class QPushButton;
class QToolButton;

// Starts a device backup ("export") or restore ("import") on a chosen link port.
class LUMEOWIDGETS_EXPORT systemBackup : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    systemBackup(QWidget *parent, QString title, bool isBackup);

    void setAllDeviceInfo(const QList<StateModel::UpgradeDevinfo> &devices);
    void reTranslateUI() override;

    ComboBoxEx *comboBox() const { return m_combo; }
    QLabel *countLabel() const { return m_count; }
    QPushButton *reconnectButton() const { return m_reconnect; }
    QString chosenLinkPort() const { return m_linkPort; }

signals:
    // The port can be empty when no device was listed, so receivers have to handle that case.
    void signal_btn_ok_clicked(QString linkPort);
    void signal_btn_reconnect_click();

private slots:
    void on_pushButton_close_clicked();
    void on_pushButton_ok_clicked();
    void slot_commboxItemTextActived(QString text);

private:
    bool m_isBackup = true;
    QToolButton *m_closeButton = nullptr;
    QLabel *m_caption = nullptr;
    ComboBoxEx *m_combo = nullptr;
    QLabel *m_countCaption = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_reconnect = nullptr;
    QLabel *m_note = nullptr;
    // Holds the first listed port until the user picks another; each new device list resets it.
    QString m_linkPort;
};
