/*
 * Shows one main channel beside a combo box of the channels that may back it up, and keeps the
 * chosen value. The combo's rows and m_values run in parallel, so a row number is turned into a
 * stored value through m_values and not by arithmetic, since some channels are left out.
 * Numbering, main source and removed channels have to be set before setChanelCount, which reads
 * them while filling; setBackSource comes last because it searches the filled list.
 */
#include "customsourcegroup.h"

#include "comboboxex.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kChannels = 26;

// Texts by zero-based channel. Customized numbering swaps the first two pairs: channel 0 reads 3,
// channel 1 reads 4, channel 2 reads 1 and channel 3 reads 2; from channel 4 on both numberings
// agree.
QStringList numberList(bool customized)
{
    QStringList out;
    if (customized)
        out << QStringLiteral("3") << QStringLiteral("4") << QStringLiteral("1") << QStringLiteral("2");
    for (int n = customized ? 5 : 1; n <= kChannels; ++n)
        out << QString::number(n);
    return out;
}

} // namespace

void Ui_CustomSourceGroup::setupUi(QFrame *frame)
{
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("CustomSourceGroup"));
    frame->resize(384, 26);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    label_MastNmae = new QLabel(frame);
    label_MastNmae->setObjectName(QStringLiteral("label_MastNmae"));
    label_MastNmae->setMinimumSize(112, 21);
    label_MastNmae->setMaximumSize(112, 21);
    label_MastNmae->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_MastNmae, 1, 0, 1, 1);
    labelBack = new QLabel(frame);
    labelBack->setObjectName(QStringLiteral("labelBack"));
    labelBack->setMinimumWidth(112);
    labelBack->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(labelBack, 1, 1, 1, 1);
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumSize(0, 2);
    label->setMaximumSize(16777215, 2);
    label->setStyleSheet(QString());
    gridLayout->addWidget(label, 2, 0, 1, 3);
    retranslateUi(frame);
}

void Ui_CustomSourceGroup::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("CustomSourceGroup", "Frame"));
    label_MastNmae->setText(QCoreApplication::translate("CustomSourceGroup", "TextLabel"));
    labelBack->setText(QCoreApplication::translate("CustomSourceGroup", "备份通道"));
    label->setText(QString());
}

CustomSourceGroup::CustomSourceGroup(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_CustomSourceGroup)
{
    ui->setupUi(this);
    m_numbers = numberList(true);
    for (QLabel *l : {ui->label_MastNmae, ui->labelBack}) {
        l->setProperty("isLumeo", true);
        l->setProperty("isBackUp", true);
    }
    setProperty("isLumeo", true);
    setProperty("isNoneBorder", true);
    m_combo = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_combo->setMinimumHeight(26);
    connect(m_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomSourceGroup::on_comboBox_Backup_currentIndexChanged);
    ui->gridLayout->addWidget(m_combo, 1, 2);
}

CustomSourceGroup::~CustomSourceGroup()
{
    delete ui;
}

// Affects labels made from now on; texts already in the label or combo stay.
void CustomSourceGroup::IsCustomized(bool customized)
{
    m_numbers = numberList(customized);
}

// A channel outside 0 to 25 yields an empty number and no failure, because value() returns a
// default.
QString CustomSourceGroup::channelLabel(int channel) const
{
    return QCoreApplication::translate("CustomSourceGroup", "Channel ") + QStringLiteral(" ") + m_numbers.value(channel);
}

void CustomSourceGroup::setMainSource(const int &source)
{
    m_mainSource = source;
    ui->label_MastNmae->setText(channelLabel(source));
}

QString CustomSourceGroup::mainLabelText() const
{
    return ui->label_MastNmae->text();
}

// Appends without clearing, so one call per row is expected. With count 4, main source 1 and
// nothing removed, v runs 0 to 4, skips 2 and leaves m_values as 0, 1, 3, 4.
void CustomSourceGroup::setChanelCount(int count)
{
    m_count = count;
    if (count < 0)
        return;
    for (int v = 0; v <= qMin(count, kChannels); ++v) {
        if (v == m_mainSource + 1)
            continue;
        if (v == 0) {
            // The first item becomes current and runs the slot before its value is listed,
            // so filling keeps the stored backup source.
            m_combo->addItem(QCoreApplication::translate("CustomSourceGroup", "Nothing"));
            m_values.append(0);
            continue;
        }
        if (m_removed.contains(v - 1))
            continue;
        m_combo->addItem(channelLabel(v - 1));
        m_values.append(v);
    }
}

void CustomSourceGroup::setBackSource(const int &channel)
{
    m_backSource = channel;
    if (m_values.isEmpty()) {
        m_combo->setCurrentIndex(0);
        return;
    }
    const int row = m_values.indexOf(channel);
    // A value that is not offered leaves the combo as it was, yet m_backSource still holds it, so
    // BackSource() returns what was set.
    if (row >= 0)
        m_combo->setCurrentIndex(row);
}

// Runs for changes by code as well as by the user, and signals even when the index has no value
// yet.
void CustomSourceGroup::on_comboBox_Backup_currentIndexChanged(int index)
{
    if (index >= 0 && index < m_values.size())
        m_backSource = m_values.at(index);
    emit SelectedChangeEvent();
}
