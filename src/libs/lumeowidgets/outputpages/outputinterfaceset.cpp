/*
 * Builds a page that edits timing records and keeps two things in step by index: entry i of the
 * source selector stands for m_records[i]. A refill copies the caller's list, fills the selector
 * and loads the widgets from the first record; choosing another source loads the widgets from that
 * source's record. Edits run the other way: each edit slot asks selectedRecord() for the current
 * record and writes one field into it. The connections are made last in the constructor and are
 * kept in a list, so that the destructor can cut them before the widgets go.
 */
#include "outputinterfaceset.h"

#include "comboboxex.h"
#include "radiobuttonex.h"
#include "scrollbarex.h"
#include "sliderwithtickwidget.h"

#include <orincurrencycommonforlumeo.h>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
QLabel *rowLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedWidth(100);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}
} // namespace

Outputinterfaceset::Outputinterfaceset(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    // InitUI() creates the widgets that the next three calls dereference. Connecting comes last,
    // so filling the colour list and checking the first polarity button do not reach the slots.
    InitUI();
    InitColorSpace();
    reTranslateUI();
    createConnect();
}

Outputinterfaceset::~Outputinterfaceset()
{
    // The child widgets are deleted by the QWidget destructor, after this body and after the
    // members are gone. Cutting the connections here keeps a late index change from running a slot
    // on a half-destroyed page.
    disCreateConnect();
}

void Outputinterfaceset::InitUI()
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(60, 20, 60, 0);
    main->setSpacing(10);
    // Returns the row so that the caller can add further widgets and the trailing stretch. A null
    // control gives a row with the label alone, which the bit depth row uses to put in a whole
    // column.
    auto addRow = [main](QLabel *label, QWidget *control) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(label);
        if (control)
            row->addWidget(control);
        main->addLayout(row);
        return row;
    };
    m_sourceLabel = rowLabel(this);
    m_source = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_source->setFixedSize(260, 30);
    addRow(m_sourceLabel, m_source)->addStretch();
    m_colorLabel = rowLabel(this);
    m_colorSpace = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_colorSpace->setFixedSize(260, 30);
    addRow(m_colorLabel, m_colorSpace)->addStretch();
    for (ComboBoxEx *combo : {m_source, m_colorSpace}) {
        ScrollBarEx style(combo->view()->verticalScrollBar(), false);
        style.setVerticalStyle();
    }
    m_depthLabel = rowLabel(this);
    auto *depthColumn = new QVBoxLayout;
    depthColumn->setSpacing(0);
    m_bitDepth = new SliderWithTickWidget(this);
    m_bitDepth->setFixedWidth(260);
    // The three positions stand for 8, 10 and 12 bits: depth = 2 * position + 8. The tick texts
    // below follow the same order.
    m_bitDepth->setSliderRange(0, 2);
    m_bitDepth->setSliderSingleStep(1);
    depthColumn->addWidget(m_bitDepth);
    auto *ticks = new QHBoxLayout;
    ticks->setContentsMargins(6, 0, 6, 0);
    const char *const tickTexts[] = {"8", "10", "12"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            ticks->addStretch();
        auto *tick = new QLabel(QString::fromLatin1(tickTexts[i]), this);
        // 15 wide at least: the font of some languages needs one pixel more for "10".
        tick->setMinimumWidth(15);
        tick->setFixedHeight(10);
        tick->setProperty("isLumeo", true);
        tick->setProperty("isArial", true);
        ticks->addWidget(tick);
    }
    depthColumn->addLayout(ticks);
    auto *depthRow = addRow(m_depthLabel, nullptr);
    depthRow->addLayout(depthColumn);
    depthRow->addStretch();
    m_polarityLabel = rowLabel(this);
    m_polarityZ = new RadioButtonEx(this);
    m_polarityF = new RadioButtonEx(this);
    m_polarityZ->setChecked(true);
    // The group makes the two buttons exclusive, so checking one in setUIDataBySource() also
    // clears the other.
    auto *group = new QButtonGroup(this);
    group->addButton(m_polarityZ);
    group->addButton(m_polarityF);
    auto *polarityRow = addRow(m_polarityLabel, m_polarityZ);
    polarityRow->addWidget(m_polarityF);
    polarityRow->addStretch();
    main->addStretch();
}

void Outputinterfaceset::InitColorSpace()
{
    // The order matters: the row number itself is stored as the record's colour sample, so RGB is
    // 0, YCrCb444 is 1 and YCrCb422 is 2. A new entry in the middle would shift the stored values.
    for (const char *space : {"RGB", "YCrCb444", "YCrCb422"})
        m_colorSpace->addItem(QString::fromLatin1(space));
}

void Outputinterfaceset::reTranslateUI()
{
    m_sourceLabel->setText(tr("Signal"));
    m_colorLabel->setText(tr("ColorSpace"));
    m_depthLabel->setText(tr("PotentialDepth"));
    m_polarityLabel->setText(tr("OutputPolarity"));
    m_polarityZ->setText(QStringLiteral("+H +V"));
    m_polarityF->setText(QStringLiteral("+H -V"));
}

void Outputinterfaceset::createConnect()
{
    // The combo box signals fire for changes made by code as well, while clicked fires for the
    // operator's click and not for setChecked(). Loading a polarity from a record therefore does
    // not write it back.
    m_connections << connect(m_source, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &Outputinterfaceset::slot_outputSourceComboboxChange)
                  << connect(m_colorSpace, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             &Outputinterfaceset::slot_outputColorSpaceComboboxChange)
                  << connect(m_bitDepth, &SliderWithTickWidget::signal_SliderValueChange, this,
                             &Outputinterfaceset::slot_PotentialDepthValueChange)
                  << connect(m_polarityZ, &QRadioButton::clicked, this,
                             &Outputinterfaceset::slot_OutputOutputPolarityZRadio)
                  << connect(m_polarityF, &QRadioButton::clicked, this,
                             &Outputinterfaceset::slot_OutputOutputPolarityFRadio);
}

void Outputinterfaceset::disCreateConnect()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    // With the list emptied, a second call does nothing; this method is public and the destructor
    // calls it too.
    m_connections.clear();
}

void Outputinterfaceset::setOutPutInterfaceData(QList<StateModel::EveryTimingData> &list)
{
    // The page works on this copy, so edits do not reach the caller's list.
    m_records = list;
    // A refill replaces the entries, so the selector always matches the records.
    m_source->clear();
    // The first entry added to an empty combo box becomes current and fires the source slot. While
    // the entry count still differs from the record count, setUIDataBySource() returns at once, so
    // a half-filled selector loads nothing. The number shown counts from 1: output number 0 ends
    // in "-1".
    for (const StateModel::EveryTimingData &record : qAsConst(m_records))
        m_source->addItem(OrinCurrencyCommonForLumeo::GetSignaleName(EInputSourceType(record.getIPortType() / 16), 0)
                          + QLatin1Char('-') + QString::number(record.getiOutputNo() + 1));
    if (m_source->count() > 1)
        m_source->setCurrentIndex(0);
    // Called directly because the index is often 0 already, and then setCurrentIndex() emits
    // nothing. With an empty list the call returns at its first test.
    setUIDataBySource(0);
}

// The index has to be the selector's current one: the changes made below can run the edit slots,
// and those write into the record of the current source.
void Outputinterfaceset::setUIDataBySource(int index)
{
    if (m_source->count() == 0 || index == -1 || m_source->count() != m_records.size() || index >= m_records.size())
        return;
    // A copy is taken, so what the edit slots write during loading cannot change the values still
    // to be shown.
    const StateModel::EveryTimingData record = m_records.at(index);
    m_colorSpace->setCurrentIndex(record.getIColorSample());
    // Depth 8 gives position 0, 10 gives 1 and 12 gives (12 % 8) / 2 = 2.
    m_bitDepth->setSliderValue((record.getIBitDepth() % 8) / 2);
    // A polarity other than 0 or 1 leaves the buttons as they were.
    if (record.getIPolarity() == 1)
        m_polarityF->setChecked(true);
    else if (record.getIPolarity() == 0)
        m_polarityZ->setChecked(true);
}

// Gives a pointer into m_records, or null when nothing is selected or the selector and the list
// differ in size. The pointer holds until the list is next replaced, so callers use it at once and
// do not keep it.
StateModel::EveryTimingData *Outputinterfaceset::selectedRecord()
{
    const int i = m_source->currentIndex();
    if (i < 0 || m_source->count() != m_records.size() || i >= m_records.size())
        return nullptr;
    return &m_records[i];
}

void Outputinterfaceset::slot_outputSourceComboboxChange(int iIndex)
{
    // Clearing the selector reports -1, which has no record to load.
    if (iIndex != -1)
        setUIDataBySource(iIndex);
}

void Outputinterfaceset::slot_outputColorSpaceComboboxChange(int iIndex)
{
    if (StateModel::EveryTimingData *record = selectedRecord(); record && iIndex != -1)
        record->setIColorSample(iIndex);
}

void Outputinterfaceset::slot_PotentialDepthValueChange(int iValue)
{
    // The inverse of the loading step: position 1 is stored as 2 * 1 + 8 = 10.
    if (StateModel::EveryTimingData *record = selectedRecord())
        record->setIBitDepth(2 * iValue + 8);
}

void Outputinterfaceset::slot_OutputOutputPolarityZRadio()
{
    if (StateModel::EveryTimingData *record = selectedRecord())
        record->setIPolarity(0);
}

void Outputinterfaceset::slot_OutputOutputPolarityFRadio()
{
    if (StateModel::EveryTimingData *record = selectedRecord())
        record->setIPolarity(1);
}

// Makes the same test as selectedRecord(), but from a const method and without handing out a
// pointer.
bool Outputinterfaceset::hasValidSelection() const
{
    const int i = m_source->currentIndex();
    return i >= 0 && m_source->count() == m_records.size() && i < m_records.size();
}

StateModel::EveryTimingData Outputinterfaceset::getCurrentSelectTimingData() const
{
    // Without a valid selection the result is a default-constructed record, which by itself does
    // not show that nothing was selected; hence the separate test for callers.
    return hasValidSelection() ? m_records.at(m_source->currentIndex()) : StateModel::EveryTimingData();
}
