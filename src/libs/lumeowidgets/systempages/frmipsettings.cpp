#include "frmipsettings.h"

#include "internal/widgetsupport.h"

#include "custommegbox.h"
#include "ipaddredit.h"
#include "radiobuttonex.h"
#include "systemdialogdressing.h"
#include "titlebar.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const char *const FrmIpSettings::kFactoryIp = "192.168.0.10";
const char *const FrmIpSettings::kFactorySubnet = "255.255.255.0";
const char *const FrmIpSettings::kFactoryGateway = "192.168.0.1";

namespace {

// Four integer octets 0..255, or an empty list.
QList<int> octets(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('.'));
    QList<int> values;
    if (pieces.size() != 4)
        return {};
    for (const QString &piece : pieces) {
        bool ok = false;
        const int v = piece.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return {};
        values.append(v);
    }
    return values;
}

bool hasEmptyPiece(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('.'));
    for (const QString &piece : pieces)
        if (piece.isEmpty())
            return true;
    return false;
}

// Written without leading zeros: an address reader takes "010" for octal.
QString canonical(const QString &text)
{
    const QList<int> values = octets(text);
    if (values.isEmpty())
        return text;
    QStringList pieces;
    for (int v : values)
        pieces << QString::number(v);
    return pieces.join(QLatin1Char('.'));
}

} // namespace

FrmIpSettings::FrmIpSettings(QWidget *parent, QString, bool hideMode, bool gatewayCheck)
    : FramelessDialog(parent)
    , m_parent(parent)
    , m_hideMode(hideMode)
    , m_gatewayCheck(gatewayCheck)
{
    SystemDialogDressing dressing;
    dressing.hasCloseToolTip = false;
    dressing.fixedTitleHeight = false;
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    connect(m_btnOk, &QPushButton::clicked, this, &FrmIpSettings::on_pushButton_setting_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &FrmIpSettings::on_pushButton_cancel_clicked);

    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setWindowIcon(QIcon(QStringLiteral(":/Resource/Images/icon/ICON_16.png")));

    m_ipEdit = new IpAddrEdit(this);
    m_ipEdit->setIPFirstSstrict();
    m_subnetEdit = new IpAddrEdit(this);
    m_gatewayEdit = new IpAddrEdit(this);
    m_gatewayEdit->setProperty("isLumeo", true);
    m_gatewayEdit->setProperty("isEditBackgroundFrm", true);
    for (IpAddrEdit *edit : {m_ipEdit, m_subnetEdit, m_gatewayEdit}) {
        edit->settext(QStringLiteral("000.000.000.000"));
        // Return in any octet runs the OK check: the key never reaches the dialog itself.
        for (int i = 0; i < 4; ++i)
            edit->part(i)->installEventFilter(this);
    }

    auto makeLabel = [this]() {
        auto *label = new QLabel(this);
        label->setFixedSize(90, 30);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        return label;
    };
    m_ipLabel = makeLabel();
    m_subnetLabel = makeLabel();
    m_gatewayLabel = makeLabel();
    m_resetButton = new QPushButton(this);
    m_resetButton->setFixedSize(75, 30);
    m_resetButton->setProperty("isLumeo", true);
    m_resetButton->setProperty("isNormalButton", true);
    connect(m_resetButton, &QPushButton::clicked, this, &FrmIpSettings::on_pushButton_reset_clicked);

    m_autoButton = new RadioButtonEx(this);
    m_manualButton = new RadioButtonEx(this);
    for (RadioButtonEx *button : {m_autoButton, m_manualButton}) {
        LumeoWidgetsInternal::setLeastSize(button, 70, 20); // "Automatic" is wider
        button->setFontColor(QColor(210, 210, 210));
        connect(button, &QAbstractButton::clicked, this, &FrmIpSettings::slot_ChangeEditIPedit);
    }
    m_manualButton->setChecked(true);
    m_autoButton->setChecked(false);

    if (hideMode) {
        m_autoButton->hide();
        m_manualButton->hide();
        m_gatewayEdit->hide();
        m_gatewayLabel->hide();
        setFixedSize(400, 280);
    } else {
        m_gatewayEdit->setVisible(gatewayCheck);
        m_gatewayLabel->setVisible(gatewayCheck);
        setFixedSize(400, gatewayCheck ? 320 : 305);
    }
    m_ipEdit->setEnabled(true);
    m_subnetEdit->setEnabled(true);
    m_ipEdit->settext(QStringLiteral("127.0.0.1"));
    m_subnetEdit->settext(QStringLiteral("255.255.255.0"));

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(10, 20, 0, 20);
    layout->setSpacing(10);
    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(20);
    modeRow->addStretch();
    modeRow->addWidget(m_autoButton);
    modeRow->addSpacing(15);
    modeRow->addWidget(m_manualButton);
    modeRow->addStretch();
    layout->addLayout(modeRow);
    layout->addSpacing(11);
    auto addressRow = [](QLabel *label, IpAddrEdit *edit) {
        auto *row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(label, 64);
        row->addWidget(edit, 64);
        row->addStretch();
        return row;
    };
    layout->addLayout(addressRow(m_ipLabel, m_ipEdit));
    layout->addSpacing(10);
    layout->addLayout(addressRow(m_subnetLabel, m_subnetEdit));
    layout->addSpacing(10);
    layout->addLayout(addressRow(m_gatewayLabel, m_gatewayEdit));
    layout->addSpacing(10);
    auto *resetRow = new QHBoxLayout;
    resetRow->setContentsMargins(0, 8, 65, 0);
    resetRow->setSpacing(0);
    resetRow->addStretch();
    resetRow->addWidget(m_resetButton);
    layout->addLayout(resetRow);
    layout->addSpacing(15);
    setLayout(layout);

    reTranslateUI();
    show();
}

void FrmIpSettings::reTranslateUI()
{
    setWindowTitle(tr("Network"));
    m_ipLabel->setText(tr("IP"));
    m_subnetLabel->setText(tr("Subnet"));
    m_gatewayLabel->setText(tr("Gateway"));
    m_resetButton->setText(tr("Reset"));
    m_autoButton->setText(tr("自动"));
    m_manualButton->setText(tr("手动"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
}

void FrmIpSettings::setEditorsEnabled(bool enabled)
{
    m_ipEdit->setEnabled(enabled || m_hideMode);
    m_subnetEdit->setEnabled(enabled || m_hideMode);
    m_gatewayEdit->setEnabled(enabled);
    m_resetButton->setVisible(enabled);
}

void FrmIpSettings::setDefaultIP(QStringList ipList, bool dhcp)
{
    if (ipList.size() != 3) {
        qDebug() << "FrmIpSettings::setDefaultIP slstIp = " << ipList;
        return;
    }
    setIp(ipList[0]);
    setSubnet(ipList[1]);
    setGateway(ipList[2]);
    m_autoButton->setChecked(dhcp);
    m_manualButton->setChecked(!dhcp);
    setEditorsEnabled(!dhcp);
}

void FrmIpSettings::setIp(const QString &ip)
{
    m_ip = ip;
    m_ipEdit->settext(ip);
}

void FrmIpSettings::setSubnet(const QString &subnet)
{
    m_subnet = subnet;
    m_subnetEdit->settext(subnet);
}

void FrmIpSettings::setGateway(const QString &gateway)
{
    m_gateway = gateway;
    m_gatewayEdit->settext(gateway);
}

void FrmIpSettings::setVisbleWindow(bool visible)
{
    if (visible && isHidden())
        show();
    else if (!visible && isVisible())
        hide();
}

void FrmIpSettings::tip(QWidget *parent, const QString &text)
{
    CustomMegBox::informationMessageBox(parent, tr("Tip"), text, tr("OK"));
}

void FrmIpSettings::on_pushButton_setting_clicked()
{
    const QString ip = m_ipEdit->text().trimmed();
    const QString subnet = m_subnetEdit->text().trimmed();
    const QString gateway = m_gatewayEdit->text().trimmed();
    const QString ipError = tr("Ip Setting error, Please repeat!");
    const QString maskError = tr("Subnet mask setting error, Please repeat!");
    const QString gatewayError = tr("Gateway setting error, Please repeat!");

    if (hasEmptyPiece(ip))
        return tip(m_parent, ipError);
    if (hasEmptyPiece(subnet))
        return tip(m_parent, maskError);
    if (!m_gatewayEdit->isHidden() && hasEmptyPiece(gateway))
        return tip(m_parent, gatewayError);

    const QList<int> ipValues = octets(ip);
    if (ipValues.isEmpty())
        return tip(m_parent, ipError);

    const QList<int> maskValues = octets(subnet);
    if (maskValues.isEmpty())
        return tip(m_parent, maskError);
    QString pattern;
    for (int v : maskValues)
        pattern += QStringLiteral("%1").arg(v, 8, 2, QLatin1Char('0'));
    qDebug() << "FrmIpSettings mask" << pattern;
    if (pattern.contains(QLatin1String("01")))
        return tip(m_parent, maskError);

    if (m_gatewayCheck) {
        const QList<int> gatewayValues = octets(gateway);
        if (gatewayValues.isEmpty() || gatewayValues.mid(0, 3) != ipValues.mid(0, 3))
            return tip(this, gatewayError);
    }

    emit signal_setIPInfo({canonical(ip), canonical(subnet), canonical(gateway)}, m_autoButton->isChecked());
    hide();
}

void FrmIpSettings::on_pushButton_reset_clicked()
{
    m_ipEdit->settext(QString::fromLatin1(kFactoryIp));
    m_subnetEdit->settext(QString::fromLatin1(kFactorySubnet));
    m_gatewayEdit->settext(QString::fromLatin1(kFactoryGateway));
}

void FrmIpSettings::on_pushButton_cancel_clicked()
{
    hide();
}

void FrmIpSettings::slot_ChangeEditIPedit(bool checked)
{
    setEditorsEnabled(!(sender() == m_autoButton && checked));
}

void FrmIpSettings::on_FrmIPSettingScreen_destroyed()
{
    if (isVisible())
        hide();
}

void FrmIpSettings::slot_OnDestoryWidget(QObject *)
{
    on_FrmIPSettingScreen_destroyed();
}

bool FrmIpSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            on_pushButton_setting_clicked();
    }
    return QDialog::eventFilter(watched, event);
}

void FrmIpSettings::keyPressEvent(QKeyEvent *)
{
    qDebug() << "FrmIpSettings::keyPressEvent";
}
