/*
 * Lets the user choose an audio source and a volume for an output. The source rows depend on the
 * selected device, and a row's position is the value sent, except for the audio input row, which
 * has its own constant. setOutPutAudioData() loads stored settings with the control signals
 * disconnected, while user changes leave through the two slots. A language change rewrites the row
 * texts in place.
 */
#include "outputaudio.h"

#include "comboboxex.h"
#include "labelex.h"
#include "sliderwithspinwidget.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Gives the first device of the current selection, or returns false and leaves the argument
// untouched.
bool selectedDevice(StateModel::DeviceBaseInfo &out)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book)
        return false;
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    out = devices.first();
    return true;
}
} // namespace

OutputAudio::OutputAudio(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    InitUI();
    reTranslateUI();
}

void OutputAudio::InitUI()
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(60, 48, 60, 0);
    main->setSpacing(32);
    auto *row1 = new QHBoxLayout;
    row1->setContentsMargins(5, 0, 0, 0);
    row1->setSpacing(8);
    m_label = new LabelEx(this);
    m_label->setFixedSize(95, 20);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_source = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_source->setFixedSize(260, 30);
    row1->addWidget(m_label);
    row1->addWidget(m_source);
    row1->addStretch();
    main->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    row2->setContentsMargins(5, 0, 0, 0);
    row2->setSpacing(8);
    m_volume = new SliderWithSpinWidget(this);
    m_volume->setLabelWidth(95);
    m_volume->setSliderExLength(185);
    m_volume->setSliderRange(0, 100);
    m_volume->setSpinBoxRange(0, 100);
    // Set before connectControls(true), so the default of 50 is not sent as a change.
    m_volume->setSpinBoxValue(50);
    row2->addWidget(m_volume);
    row2->addStretch();
    main->addLayout(row2);
    main->addStretch();
    connectControls(true);
}

// Switching off keeps loaded values from being sent back as if the user had chosen them. The
// unique connection type means that switching on twice still sends each change once.
void OutputAudio::connectControls(bool on)
{
    if (on) {
        connect(m_source, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &OutputAudio::on_comboBox_AudioSelect_CurrentChange, Qt::UniqueConnection);
        connect(m_volume, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &OutputAudio::on_slider_Volume_CurrentChange, Qt::UniqueConnection);
    } else {
        disconnect(m_source, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &OutputAudio::on_comboBox_AudioSelect_CurrentChange);
        disconnect(m_volume, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &OutputAudio::on_slider_Volume_CurrentChange);
    }
}

// Without a selected device the result is empty and hasAudioIn is not written, so the caller must
// have given it a value. pipRows is cleared in either case.
QStringList OutputAudio::buildEntries(bool *hasAudioIn, QList<int> *pipRows) const
{
    QStringList entries;
    pipRows->clear();
    StateModel::DeviceBaseInfo dev;
    if (!selectedDevice(dev))
        return entries;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    entries << tr("close") << tr("MainWindow");
    *pipRows << 2;
    // With close at row 0 and the main window at row 1, PIP1 falls on row 2 and PIP2 on row 3, the
    // numbers put into pipRows.
    entries << tr("PIP1");
    if (!book->isDeviceWF300(dev) && !book->isDeviceBQF300(dev)) {
        entries << tr("PIP2");
        *pipRows << 3;
    }
    if (book->isSupportOutputAudioWid(dev)) {
        // Devices with numbered windows start the list over, so row n stands for window n. With
        // four windows the rows are close at 0 and the windows at 1 to 4, and there is no PIP row
        // to grey out.
        entries = QStringList{tr("close")};
        pipRows->clear();
        const int windows = book->getWindowLimitCount(dev);
        for (int n = 1; n <= windows; ++n)
            entries << tr("window") + QString::number(n);
    }
    *hasAudioIn = m_supportAudioIn;
    // Has to stay the last entry, because loading and sending both find it by that position.
    if (m_supportAudioIn)
        entries << tr("Audio In");
    return entries;
}

void OutputAudio::setOutPutAudioData(int source, int volume)
{
    StateModel::DeviceBaseInfo dev;
    if (!selectedDevice(dev))
        return;
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    if (!data)
        return;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    // The early returns lie above this line, so no path leaves the controls disconnected.
    connectControls(false);
    QList<int> pipRows;
    m_entries = buildEntries(&m_lastIsAudioIn, &pipRows);
    for (const QString &entry : qAsConst(m_entries))
        m_source->addItem(entry);
    // By position, so the entries stay greyed in every language.
    if (global.getDeviceModel() == 1)
        for (int row : qAsConst(pipRows))
            m_source->setItemData(row, 1, Qt::UserRole - 1);
    // The last row is the fallback for a source outside the list. The audio input constant is
    // tested before the range, so it is not taken for a row number. With five rows ending in the
    // audio input, source 2 selects row 2 and the constant selects row 4.
    int index = m_entries.size() - 1;
    if (source == kAudioInValue && m_lastIsAudioIn)
        index = m_entries.size() - 1;
    else if (source >= 0 && source < m_entries.size())
        index = source;
    m_source->setCurrentIndex(index);
    m_volume->setSliderValue(volume);
    m_volume->setSpinBoxValue(volume);
    connectControls(true);
}

void OutputAudio::on_comboBox_AudioSelect_CurrentChange(int index)
{
    // A combo box reports -1 when it has no current row, and that is not a source to send.
    if (index < 0)
        return;
    // Reverses the mapping used on load: of five rows ending in the audio input, row 4 is sent as
    // the constant and row 3 as 3.
    const bool audioIn = m_lastIsAudioIn && index == m_source->count() - 1;
    emit signal_audioSelectChange(audioIn ? kAudioInValue : index);
}

void OutputAudio::on_slider_Volume_CurrentChange(int value)
{
    emit signal_audioVolumeChange(value);
}

void OutputAudio::reTranslateUI()
{
    // The labels come before the device check, so they are translated even when no device is
    // selected.
    m_label->setText(tr("audioSelect"));
    m_volume->setLabelName(tr("volume"));
    StateModel::DeviceBaseInfo dev;
    if (!selectedDevice(dev))
        return;
    bool audioIn = false;
    QList<int> pipRows;
    const QStringList fresh = buildEntries(&audioIn, &pipRows);
    // Texts are replaced only when the rows match one to one. In the constructor the box is still
    // empty, so the call ends here.
    if (fresh.size() != m_source->count())
        return;
    // Renaming rows in place keeps the selection and the greyed rows and does not report a new
    // index.
    for (int i = 0; i < fresh.size(); ++i)
        m_source->setItemText(i, fresh.at(i));
    m_entries = fresh;
}
