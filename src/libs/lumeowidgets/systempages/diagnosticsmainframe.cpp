#include "diagnosticsmainframe.h"
#include "internal/widgetsupport.h"

#include "custommegbox.h"
#include "systemdialogdressing.h"
#include "titlebar.h"

#include <devicebookmodel.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kWarningStyle = "QLabel{background-color: rgb(225, 139, 63)}";
const char *const kErrorStyle = "QLabel{background-color: rgb(205, 73, 73)}";

} // namespace

DiagnosticsListItem::DiagnosticsListItem(QWidget *parent)
    : QFrame(parent)
{
    setFixedHeight(40);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void DiagnosticsListItem::setDiagnosticsInfo(QStringList &fields)
{
    if (fields.isEmpty())
        return;
    const QString status = fields.last();
    if (status == QLatin1String("normal"))
        return;
    for (int i = 0; i < fields.size() - 1; ++i) {
        auto *label = new QLabel(this);
        label->setMinimumWidth(100);
        label->setAlignment(Qt::AlignCenter);
        const QString &field = fields[i];
        QString text;
        if (field.isEmpty())
            text = QStringLiteral("--------");
        else if (field == QLatin1String("Test Item"))
            text = tr("Test Item");
        else if (field == QLatin1String("Test Result"))
            text = tr("Test Result");
        else
            text = field;
        label->setText(text);
        if (i > 0 && text != QLatin1String("--")) {
            if (status == QLatin1String("error"))
                label->setStyleSheet(QString::fromLatin1(kErrorStyle));
            else if (status == QLatin1String("warning"))
                label->setStyleSheet(QString::fromLatin1(kWarningStyle));
            // The light text of the theme does not read on these faces: the style sheet
            // gives coloured cells a dark one.
            if (status == QLatin1String("error") || status == QLatin1String("warning"))
                label->setProperty("diagnosisStatus", status);
        }
        m_labels.append(label);
        if (i > 0) {
            auto *separator = new QLabel(this);
            separator->setFixedWidth(1);
            separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            separator->setStyleSheet(QStringLiteral("QLabel{border:1px solid gray;}"));
            m_layout->addWidget(separator);
        }
        m_layout->addWidget(label);
    }
}

DiagnosticsList::DiagnosticsList(QWidget *parent)
    : QFrame(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch();
}

void DiagnosticsList::addItem(QList<QWidget *> items)
{
    for (QWidget *item : items) {
        m_layout->addWidget(item);
        m_items.append(item);
    }
    m_layout->addStretch();
}

void DiagnosticsList::clearAllItem()
{
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_items.clear();
}

int DiagnosticsList::layoutCount() const
{
    return m_layout->count();
}

DiagnosticsMainFrame::DiagnosticsMainFrame(QWidget *parent, QString title)
    : FramelessDialog(parent)
{
    // The class-wide background colours stay as they are here.
    const QColor background = m_defaultBackgroundColor;
    SystemDialogDressing dressing;
    dressing.hasCloseToolTip = false;
    dressing.dressCancel = false;
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    m_defaultBackgroundColor = background;
    setWindowTitle(title);
    m_btnCancel->setFixedSize(SystemDialogDressing::kButtonWidth, SystemDialogDressing::kButtonHeight);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isActiveButton", true);
    m_btnOk->setText(tr("ReDianostic"));
    LumeoWidgetsInternal::fitButtonText(m_btnOk, m_btnOk->text(), SystemDialogDressing::kButtonWidth); // "Diagnose again"
    m_btnCancel->setText(tr("Close"));
    connect(m_btnOk, &QPushButton::clicked, this, &DiagnosticsMainFrame::slot_OnDiagnosticButtonClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);

    setFixedSize(900, 610);
    auto square = [this](const char *style) {
        auto *label = new QLabel(this);
        label->setFixedSize(16, 16);
        label->setStyleSheet(QString::fromLatin1(style));
        return label;
    };
    m_warningLabel = new QLabel(tr("warning"), this);
    m_errorLabel = new QLabel(tr("error"), this);
    m_noneLabel = new QLabel(tr("none"), this);
    auto *legend = new QHBoxLayout;
    legend->setContentsMargins(16, 16, 16, 0);
    legend->addWidget(square(kWarningStyle));
    legend->addSpacing(8);
    legend->addWidget(m_warningLabel);
    legend->addSpacing(24);
    legend->addWidget(square(kErrorStyle));
    legend->addSpacing(8);
    legend->addWidget(m_errorLabel);
    legend->addSpacing(24);
    legend->addWidget(new QLabel(QStringLiteral("--"), this));
    legend->addSpacing(8);
    legend->addWidget(m_noneLabel);
    legend->addStretch();

    m_list = new DiagnosticsList(this);
    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(16, 16, 16, 16);
    listRow->addWidget(m_list);

    m_vlayout = new QVBoxLayout;
    m_vlayout->setContentsMargins(0, 0, 0, 0);
    m_vlayout->addLayout(legend);
    m_vlayout->addLayout(listRow);
    m_vlayout->addStretch();
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    m_grid->addLayout(m_vlayout, 0, 0);
    setLayout(m_grid);

    QList<QStringList> none;
    setDiagnosticsList(none);
}

void DiagnosticsMainFrame::setDiagnosticsList(QList<QStringList> &rows)
{
    QList<QWidget *> items;
    int shown = 0;
    for (QStringList &row : rows) {
        if (row.isEmpty() || row.last() == QLatin1String("normal"))
            continue;
        auto *item = new DiagnosticsListItem(m_list);
        ++shown;
        item->setStyleSheet(shown % 2 ? QStringLiteral("DiagnosticsListItem{background-color:rgb(34,32,38);}")
                                      : QStringLiteral("DiagnosticsListItem{background-color:rgb(60,60,70);}"));
        item->setDiagnosticsInfo(row);
        items.append(item);
    }
    m_list->clearAllItem();
    m_list->addItem(items);
    m_list->setVisible(!items.isEmpty());
}

void DiagnosticsMainFrame::setDeviceList(QStringList)
{
}

void DiagnosticsMainFrame::reTranslateUI()
{
}

void DiagnosticsMainFrame::slot_OnDiagnosticButtonClicked()
{
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return;
    StateModel::DeviceBaseInfo device = devices.first();
    book->getDeviceBaseInfo(device);
    if (!device.getIsVirtualDevice() && device.getIsOnlineState())
        emit signal_OnDiagnosticButtonClicked(0);
    else
        CustomMegBox::waringMessageBox(this, tr("Tip"), tr("No device, and can not diagnostic!"), tr("Yes"));
}
