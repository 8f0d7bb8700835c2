#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>

#include <QStringList>

class IpAddrEdit;
class QLabel;
class QPushButton;
class RadioButtonEx;

// Network settings of the selected device: DHCP or manual address, mask and gateway.
// Checks the entries and reports them through signal_setIPInfo; writes nothing itself.
class LUMEOWIDGETS_EXPORT FrmIpSettings : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // hideMode: no mode buttons and no gateway row; gatewayCheck: gateway row shown and
    // held to the address's /24 network. Shows itself.
    FrmIpSettings(QWidget *parent, QString title, bool hideMode, bool gatewayCheck);

    void setDefaultIP(QStringList ipList, bool dhcp);
    void setIp(const QString &ip);
    void setSubnet(const QString &subnet);
    void setGateway(const QString &gateway);
    QString ip() const { return m_ip; }
    QString subnet() const { return m_subnet; }
    QString gateway() const { return m_gateway; }
    void setVisbleWindow(bool visible);

    void reTranslateUI() override;

    IpAddrEdit *ipEdit() const { return m_ipEdit; }
    IpAddrEdit *subnetEdit() const { return m_subnetEdit; }
    IpAddrEdit *gatewayEdit() const { return m_gatewayEdit; }
    RadioButtonEx *autoButton() const { return m_autoButton; }
    RadioButtonEx *manualButton() const { return m_manualButton; }
    QPushButton *resetButton() const { return m_resetButton; }

    // Factory values of the Reset button.
    static const char *const kFactoryIp;
    static const char *const kFactorySubnet;
    static const char *const kFactoryGateway;

signals:
    void signal_setIPInfo(QStringList info, bool dhcp);

public slots:
    void on_pushButton_setting_clicked();
    void on_pushButton_reset_clicked();
    void on_pushButton_cancel_clicked();
    void slot_ChangeEditIPedit(bool checked);
    void on_FrmIPSettingScreen_destroyed();
    void slot_OnDestoryWidget(QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setEditorsEnabled(bool enabled);
    void tip(QWidget *parent, const QString &text);

    QWidget *m_parent = nullptr;
    bool m_hideMode = false;
    bool m_gatewayCheck = false;
    RadioButtonEx *m_autoButton = nullptr;
    RadioButtonEx *m_manualButton = nullptr;
    IpAddrEdit *m_ipEdit = nullptr;
    IpAddrEdit *m_subnetEdit = nullptr;
    IpAddrEdit *m_gatewayEdit = nullptr;
    QLabel *m_ipLabel = nullptr;
    QLabel *m_subnetLabel = nullptr;
    QLabel *m_gatewayLabel = nullptr;
    QPushButton *m_resetButton = nullptr;
    QString m_ip;
    QString m_subnet;
    QString m_gateway;
};
