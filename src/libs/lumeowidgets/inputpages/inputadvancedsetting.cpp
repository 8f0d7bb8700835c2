/*
 * Builds a settings window that shows one input of the selected device at a time and reports edits
 * as signals carrying a record. setInputInfoList stores the inputs, fills the signal combo and
 * selects the first entry, which makes slot_OnSignalIndexChanged load that input's rows and
 * values. During a load the value handlers are disconnected, so only later user edits reach the
 * edit slots, which update m_inputList and emit. The image-quality list and the new-HDR flag are
 * read during a load, so set them before setInputInfoList.
 */
#include "inputadvancedsetting.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "radiobuttonex.h"
#include "scrollbarex.h"
#include "sliderwithspinwidget.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <hdrinfo.h>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Item flags under the flags role: selectable and enabled, selectable only, neither.
constexpr int kItemEnabled = 33;
// Selectable without enabled: the entry is greyed out and the user cannot pick it, but
// setCurrentIndex can still land on it.
constexpr int kItemDisabled = 1;
constexpr int kItemNone = 0;
// The role under which QStandardItem keeps its flags. Writing it through setItemData works because
// a QComboBox uses a QStandardItemModel by default.
constexpr int kFlagsRole = Qt::UserRole - 1;

// Compared directly with inputType(), so the numbers must stay equal to the ones the input records
// carry.
enum InputType : int {
    DVI = 0, HDMI = 1, SDI = 3, HDMI14 = 6, DP12 = 8, HDMI20 = 9, USB_DRIVE = 10, SDI12G = 13, DVI_MOSAIC = 14,
    DVI_HDMI14 = 16, OPT = 17, OPT_MOSAIC = 18
};

// With several devices selected, the page follows the first one. On false, out is left untouched.
bool firstDevice(StateModel::DeviceBaseInfo &out)
{
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    out = devices.first();
    return true;
}

// Values 1 to 4 match the rows of the colour-area combo, but 0 differs: it reads N/A here, while
// row 0 of the combo is AUTO.
QString detectedColorAreaText(int v)
{
    switch (v) {
    case 1:
        return QStringLiteral("BT.601");
    case 2:
        return QStringLiteral("BT.709");
    case 3:
        return QStringLiteral("BT.2020");
    case 4:
        return QStringLiteral("DCI-P3");
    default:
        return QStringLiteral("N/A");
    }
}

} // namespace

InputAdvancedSetting::InputAdvancedSetting(QWidget *parent, bool rangeFromImageQuality, bool unused, bool newHdr)
    : CLanguageTranslateFrame(parent)
    , m_rangeFromImageQuality(rangeFromImageQuality)
    , m_unused(unused)
    , m_newHdr(newHdr)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setAttribute(Qt::WA_ShowModal, true);
    // Qt::Dialog makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    initWidget();
    // Connected after the widgets are built, because adding the first item to an empty combo
    // already emits currentIndexChanged. Both this call and reTranslateUI dereference widgets that
    // initWidget creates.
    creatAllConnect();
    reTranslateUI();
}

QLabel *InputAdvancedSetting::caption()
{
    auto *label = new QLabel(this);
    // At least the stated width; a longer caption (or its translation) widens it.
    label->setMinimumWidth(120);
    label->setFixedHeight(30);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

QLabel *InputAdvancedSetting::valueLabel()
{
    auto *label = new QLabel(QStringLiteral("N/A"), this);
    label->setFixedSize(120, 30);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

QHBoxLayout *InputAdvancedSetting::row(QVBoxLayout *layout, bool withSpacing)
{
    auto *r = new QHBoxLayout;
    r->setContentsMargins(30, 0, 0, 0);
    if (withSpacing)
        r->setSpacing(16);
    layout->addLayout(r);
    return r;
}

ComboBoxEx *InputAdvancedSetting::combo()
{
    auto *c = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    c->setFixedSize(265, 30);
    // The helper lives only for this function; the scroll bar it works on belongs to the combo's
    // view.
    ScrollBarEx style(c->view()->verticalScrollBar(), false);
    style.setVerticalStyle();
    return c;
}

void InputAdvancedSetting::initWidget()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 15, 0, 0);
    m_mainLayout->setSpacing(16);

    QHBoxLayout *r = row(m_mainLayout, false);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setFixedSize(120, 30);
    m_labelTitle->setProperty("isLumeo", true);
    m_labelTitle->setProperty("isArial", true);
    r->addWidget(m_labelTitle);
    r->addStretch();

    // Takes the pointers by reference so that the members themselves are set; reTranslateUI and
    // the load code use them later.
    auto valueRow = [this](QLabel *&label, QLabel *&value) {
        QHBoxLayout *r = row(m_mainLayout);
        label = caption();
        value = valueLabel();
        r->addWidget(label);
        r->addWidget(value);
        r->addStretch();
    };
    valueRow(m_labelColorAreaTrue, m_valueColorArea);
    valueRow(m_labelBitDepth, m_valueBitDepth);
    valueRow(m_labelDynamicRangeTrue, m_valueDynamicRange);

    r = row(m_mainLayout);
    m_labelSignal = caption();
    m_comboSignal = combo();
    r->addWidget(m_labelSignal);
    r->addWidget(m_comboSignal);
    r->addStretch();

    auto *lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(16, 0, 16, 0);
    m_line = new QLabel(this);
    m_line->setProperty("isLumeo", true);
    m_line->setProperty("isArial", true);
    m_line->setProperty("isMidCutLine", true);
    m_line->setAlignment(Qt::AlignVCenter);
    m_line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_line->setFixedHeight(1);
    lineRow->addWidget(m_line);
    m_mainLayout->addLayout(lineRow);

    valueRow(m_labelColorSpace, m_valueColorSpace);

    auto checkRow = [this](QLabel *&label, CheckBoxEx *&check) {
        QHBoxLayout *r = row(m_mainLayout);
        label = caption();
        check = new CheckBoxEx(this);
        r->addWidget(label);
        r->addWidget(check);
        r->addStretch();
    };
    checkRow(m_labelRGBRange, m_checkRGBRange);
    checkRow(m_labelHDCP, m_checkHDCP);

    r = row(m_mainLayout);
    m_labelAudio = caption();
    r->addWidget(m_labelAudio);
    // All the radio buttons share this window as parent, so the audio and MAX CLL choices need a
    // group each; otherwise checking one choice could clear the other.
    m_audioGroup = new QButtonGroup(this);
    m_audioGroup->setExclusive(true);
    for (RadioButtonEx **b : {&m_radioNull, &m_radioAccompany, &m_radioAudioIn}) {
        *b = new RadioButtonEx(this);
        (*b)->setFixedHeight(30);
        m_audioGroup->addButton(*b);
        r->addWidget(*b);
    }
    m_radioNull->setChecked(true);
    r->addStretch();

    r = row(m_mainLayout);
    m_labelColorArea = caption();
    m_comboColorArea = combo();
    // Row numbers are the stored INPUT_COLORAREA values: a load selects the row by value and an
    // edit casts the row back. Reordering these entries would change what is saved.
    m_comboColorArea->addItem(tr("AUTO"));
    for (const char *name : {"BT.601", "BT.709", "BT.2020", "DCI-P3"})
        m_comboColorArea->addItem(QString::fromLatin1(name));
    r->addWidget(m_labelColorArea);
    r->addWidget(m_comboColorArea);
    r->addStretch();

    r = row(m_mainLayout);
    m_labelDynamicRange = caption();
    m_comboDynamicRange = combo();
    // Here too the row is the stored value: 0 AUTO, 1 SDR, 2 HLG, 3 HDR10. setComboboxEnable also
    // addresses HLG and HDR10 by rows 2 and 3.
    m_comboDynamicRange->addItem(tr("AUTO"));
    for (const char *name : {"SDR", "HLG", "HDR10"})
        m_comboDynamicRange->addItem(QString::fromLatin1(name));
    r->addWidget(m_labelDynamicRange);
    r->addWidget(m_comboDynamicRange);
    r->addStretch();

    r = row(m_mainLayout);
    m_labelMaxCll = caption();
    r->addWidget(m_labelMaxCll);
    m_maxCllGroup = new QButtonGroup(this);
    m_maxCllGroup->setExclusive(true);
    for (RadioButtonEx **b : {&m_radioManual, &m_radioAuto}) {
        *b = new RadioButtonEx(this);
        (*b)->setFixedHeight(30);
        m_maxCllGroup->addButton(*b);
        r->addWidget(*b);
    }
    m_radioManual->setChecked(true);
    r->addStretch();

    r = row(m_mainLayout);
    m_sliderMaxCll = new SliderWithSpinWidget(this);
    m_sliderMaxCll->setLabelWidth(120);
    m_sliderMaxCll->setSliderExLength(185);
    // Slider and spin box need the same range, since both edit one value.
    m_sliderMaxCll->setSliderRange(0, 10000);
    m_sliderMaxCll->setSpinBoxRange(0, 10000);
    m_sliderMaxCll->setSpinBoxValue(1000);
    m_sliderMaxCll->setSpacing(16);
    r->addWidget(m_sliderMaxCll);
    r->addStretch();

    m_mainLayout->addStretch();
}

void InputAdvancedSetting::reTranslateUI()
{
    m_labelTitle->setText(tr("Signal Information"));
    m_labelColorAreaTrue->setText(tr("ColorArea"));
    m_labelBitDepth->setText(tr("BitDepth"));
    m_labelDynamicRangeTrue->setText(tr("DynamicRange"));
    m_labelSignal->setText(tr("Signal"));
    m_labelColorSpace->setText(tr("Colorspace/Sampling"));
    m_labelRGBRange->setText(tr("Limited to Full"));
    m_labelHDCP->setText(tr("HDCP"));
    m_labelAudio->setText(tr("InputAudioSet"));
    m_labelColorArea->setText(tr("ColorArea"));
    m_labelDynamicRange->setText(tr("DynamicRange"));
    m_labelMaxCll->setText(tr("MAX CLL"));
    m_radioNull->setText(tr("Null"));
    m_radioAccompany->setText(tr("Accompany"));
    m_radioAudioIn->setText(tr("Audio In"));
    m_radioManual->setText(tr("Manual"));
    m_radioAuto->setText(tr("Auto"));
    m_sliderMaxCll->setLabelName(tr("MAX CLL Re(Nit)"));
}

void InputAdvancedSetting::creatAllConnect()
{
    connect(m_comboSignal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputAdvancedSetting::slot_OnSignalIndexChanged);
    // The audio buttons stay connected during a load: clicked is not emitted by setChecked, so
    // showing an input's audio choice cannot trigger these slots.
    connect(m_radioNull, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnNoneAudioSet);
    connect(m_radioAudioIn, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnAudioInAudioSet);
    connect(m_radioAccompany, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnAccommpanyAudioSet);
    connectValueHandlers(true);
}

// The handlers a load disconnects so that showing an input emits nothing.
void InputAdvancedSetting::connectValueHandlers(bool on)
{
    // Without this check a second connect would add a duplicate connection, and one edit would
    // then run its slot twice.
    if (on == m_valueHandlersConnected)
        return;
    m_valueHandlersConnected = on;
    if (on) {
        connect(m_checkRGBRange, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnRGBRangeChecked);
        connect(m_checkHDCP, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnHDCPChecked);
        connect(m_radioManual, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnManualSet);
        connect(m_radioAuto, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnAutoSet);
        connect(m_sliderMaxCll, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InputAdvancedSetting::slot_OnCLLValueChanged);
    } else {
        disconnect(m_checkRGBRange, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnRGBRangeChecked);
        disconnect(m_checkHDCP, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnHDCPChecked);
        disconnect(m_radioManual, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnManualSet);
        disconnect(m_radioAuto, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnAutoSet);
        disconnect(m_sliderMaxCll, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &InputAdvancedSetting::slot_OnCLLValueChanged);
    }
    connectHdrCombos(on);
}

// Separate from the other handlers so that the dynamic-range rules can silence these two combos
// alone. The flag lets nested callers find out whether they are connected.
void InputAdvancedSetting::connectHdrCombos(bool on)
{
    if (on == m_hdrCombosConnected)
        return;
    m_hdrCombosConnected = on;
    if (on) {
        connect(m_comboColorArea, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputAdvancedSetting::slot_OnColorAreaIndexChanged);
        connect(m_comboDynamicRange, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputAdvancedSetting::slot_OnDynamicRangeIndexChanged);
    } else {
        disconnect(m_comboColorArea, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &InputAdvancedSetting::slot_OnColorAreaIndexChanged);
        disconnect(m_comboDynamicRange, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &InputAdvancedSetting::slot_OnDynamicRangeIndexChanged);
    }
}

// Only stores the list. The checkbox picks it up at the next load of an input, and only if the
// window was created with rangeFromImageQuality.
void InputAdvancedSetting::setImageQualityList(QList<StateModel::ImageQualityAdjustment> list)
{
    qDebug() << "InputAdvancedSetting::setImageQualityList" << list.size();
    m_imageQualityList = list;
}

// Takes effect when an input is next loaded; rows already on screen do not change.
void InputAdvancedSetting::setIsNewHDR(bool newHdr)
{
    m_newHdr = newHdr;
}

// Replaces the inputs and loads the first one listed. Without a selected device or its control
// data, the window keeps its previous content.
void InputAdvancedSetting::setInputInfoList(QList<StateModel::InputInfo> inputs)
{
    StateModel::DeviceBaseInfo device;
    if (!firstDevice(device))
        return;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    qDebug() << "InputAdvancedSetting::setInputInfoList" << inputs.size();

    // clear() and the first addItem both change the current index, which would load an input while
    // the list is being rebuilt.
    disconnect(m_comboSignal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputAdvancedSetting::slot_OnSignalIndexChanged);
    m_comboSignal->clear();
    m_inputList = inputs;
    const bool bypass = int(global.getDeviceModel()) == 1;
    for (int i = 0; i < m_inputList.size(); ++i) {
        const int type = m_inputList[i].inputType();
        // Skipped types make combo rows and list positions diverge, so each entry carries its list
        // position as data. With the inputs DVI, SDI12G, HDMI20, row 0 holds 0 and row 1 holds 2.
        if (type == SDI12G || type == USB_DRIVE || type == OPT_MOSAIC)
            continue;
        m_comboSignal->addItem(m_inputList[i].getName(), i);
        // On this device model the mosaic entry stays visible but cannot be chosen.
        if (bypass && type == DVI_MOSAIC)
            m_comboSignal->setItemData(m_comboSignal->count() - 1, kItemDisabled, kFlagsRole);
    }
    // Has to be connected again before the selection below, since that selection is what loads the
    // page.
    connect(m_comboSignal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputAdvancedSetting::slot_OnSignalIndexChanged);
    if (m_comboSignal->count() == 0)
        return;
    // Through -1, so the first input fills the page even when it was already current.
    m_comboSignal->setCurrentIndex(-1);
    // The step to -1 reaches the slot as well, which returns at once for a negative row, so just
    // one load takes place.
    m_comboSignal->setCurrentIndex(0);
}

// Translates the combo row into a position in m_inputList, or -1 if nothing usable is selected.
// The edit slots call it first and give up on -1.
int InputAdvancedSetting::currentInputIndex() const
{
    if (m_comboSignal->count() == 0 || m_comboSignal->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int index = m_comboSignal->currentData().toInt(&ok);
    if (!ok || index < 0 || index >= m_inputList.size())
        return -1;
    return index;
}

QList<QWidget *> InputAdvancedSetting::signalInformationWidgets() const
{
    return {m_labelTitle, m_labelColorAreaTrue, m_valueColorArea, m_labelBitDepth, m_valueBitDepth,
            m_labelDynamicRangeTrue, m_valueDynamicRange};
}

// Kept apart from the signal information because these widgets can also be greyed out, whereas the
// information labels are only shown or hidden.
QList<QWidget *> InputAdvancedSetting::hdrWidgets() const
{
    return {m_labelColorArea, m_comboColorArea, m_labelDynamicRange, m_comboDynamicRange,
            m_labelMaxCll, m_radioManual, m_radioAuto, m_sliderMaxCll};
}

// Loads the chosen input in a fixed order: visibility by type, device overrides, values, then the
// combo rules. Later steps deliberately overwrite earlier ones, so moving a block changes the
// result.
void InputAdvancedSetting::slot_OnSignalIndexChanged(int row)
{
    StateModel::DeviceBaseInfo device;
    if (row < 0 || !firstDevice(device) || row >= m_comboSignal->count())
        return;
    const int index = currentInputIndex();
    if (index < 0)
        return;
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();

    // The early returns all lie above this line, so once the handlers are off the function runs
    // through to the reconnect at its end.
    connectValueHandlers(false);
    // Cleared first, so the box stays unchecked if no image-quality record matches this input.
    m_checkRGBRange->setChecked(false);
    m_checkHDCP->setChecked(false);
    const StateModel::InputInfo input = m_inputList[index];
    const int type = input.inputType();
    qDebug() << "InputAdvancedSetting::slot_OnSignalIndexChanged" << type << input.getGroupNo()
             << input.getInputSourceNo() << row << index;

    if (m_rangeFromImageQuality) {
        // An input is identified by type, group number and source number together; if several
        // records match, the last one decides.
        for (const StateModel::ImageQualityAdjustment &q : m_imageQualityList)
            if (int(q.getInputSourceType()) == type && q.getSignalGroupNo() == input.getGroupNo()
                && q.getInputSourceNo() == input.getInputSourceNo())
                m_checkRGBRange->setChecked(q.getIsLimitToFull());
    }

    auto showRow = [](std::initializer_list<QWidget *> widgets, bool shown) {
        for (QWidget *w : widgets)
            w->setVisible(shown);
    };
    // Such a device gets the range row alone, whatever the input type; the audio row is hidden
    // too.
    if (registry->isOnlySupportInputRGBColorRange(device)) {
        showRow({m_labelRGBRange, m_checkRGBRange}, true);
        showRow({m_labelColorSpace, m_valueColorSpace, m_labelHDCP, m_checkHDCP, m_labelAudio, m_radioNull,
                 m_radioAccompany, m_radioAudioIn},
                false);
    } else {
        // Starting values for a type not listed below: no range, colour space or HDCP row, but all
        // three audio choices. HDMI20, for example, turns those three rows on and drops Null,
        // leaving Accompany and Audio In.
        bool range = false, space = false, hdcp = false, none = true, accompany = true, audioIn = true;
        switch (type) {
        case HDMI:
        case HDMI14:
        case DP12:
        case HDMI20:
            range = space = hdcp = true;
            none = false;
            break;
        case DVI:
        case DVI_HDMI14:
            range = space = hdcp = true;
            accompany = false;
            break;
        case SDI:
            space = true;
            accompany = false;
            break;
        case DVI_MOSAIC:
            accompany = false;
            break;
        case OPT:
            none = false;
            break;
        default:
            break;
        }
        showRow({m_labelRGBRange, m_checkRGBRange}, range);
        showRow({m_labelColorSpace, m_valueColorSpace}, space);
        showRow({m_labelHDCP, m_checkHDCP}, hdcp);
        m_radioNull->setVisible(none);
        m_radioAccompany->setVisible(accompany);
        m_radioAudioIn->setVisible(audioIn);
        m_labelAudio->setVisible(true);
    }
    // Must follow the choice by type, which has just made the audio row visible.
    if (!registry->isSupportInputRadio(device))
        showRow({m_labelAudio, m_radioNull, m_radioAccompany, m_radioAudioIn}, false);

    const QList<QWidget *> info = signalInformationWidgets();
    const QList<QWidget *> hdr = hdrWidgets();
    // These devices override the choice by type: the range row is forced on, colour space and HDCP
    // are forced off, and no HDR rows appear.
    if (registry->isDeviceW3570(device) || registry->isDeviceW2370m(device)) {
        showRow({m_labelRGBRange, m_checkRGBRange}, true);
        showRow({m_labelColorSpace, m_valueColorSpace, m_labelHDCP, m_checkHDCP}, false);
        m_hdrRowsShown = false;
    } else {
        // Remembered in a member because the MAX CLL code, both here and in setInputMaxCLL, may
        // show the slider only together with the other HDR rows.
        m_hdrRowsShown = m_newHdr && type == HDMI20;
    }
    // The signal information follows the same flag, so it too appears only for an HDMI20 input
    // with new HDR.
    for (QWidget *w : info + hdr)
        w->setVisible(m_hdrRowsShown);
    if (m_hdrRowsShown) {
        bool enabled = true;
        if (StateModel::DeviceControlData *control =
                StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
            // The device's own HDR setting decides: modes 0 and 1 leave the rows visible but
            // greyed out. Without control data they stay enabled.
            const int mode = int(control->getHdrInfo().getDynamicRange());
            enabled = mode != 0 && mode != 1;
        }
        for (QWidget *w : hdr)
            w->setEnabled(enabled);
    }

    m_checkHDCP->setChecked(input.getHDCPSwitch());
    m_valueColorSpace->setText(input.getColorSpace());
    switch (int(input.getInputAudio())) {
    case 2:
        m_radioAudioIn->setChecked(true);
        break;
    case 1:
        m_radioAccompany->setChecked(true);
        break;
    default:
        m_radioNull->setChecked(true);
        break;
    }
    // Comes after the loop that shows the HDR widgets, since that loop also shows the slider and
    // automatic mode has to hide it again.
    if (int(input.getMAXCLLSelect()) == 0) {
        m_radioAuto->setChecked(true);
        m_sliderMaxCll->setVisible(false);
    } else {
        m_radioManual->setChecked(true);
        // The slider belongs to the HDR rows: an input without them keeps it hidden.
        m_sliderMaxCll->setVisible(m_hdrRowsShown);
        m_sliderMaxCll->setSpinBoxValue(input.getMAXCLLValue());
    }
    // The detected range is numbered differently from the combo: 2 is HDR and 4 is HLG here, while
    // row 2 of the combo is HLG. The two must not be converted by a plain cast.
    switch (int(input.getDynamicRangeTrue())) {
    case 0:
        m_valueDynamicRange->setText(QStringLiteral("N/A"));
        break;
    case 1:
        m_valueDynamicRange->setText(QStringLiteral("SDR"));
        break;
    case 2:
        m_valueDynamicRange->setText(QStringLiteral("HDR"));
        break;
    case 3:
        m_valueDynamicRange->setText(QStringLiteral("HDR10"));
        break;
    case 4:
        m_valueDynamicRange->setText(QStringLiteral("HLG"));
        break;
    default:
        m_valueDynamicRange->setText(tr("AUTO"));
        break;
    }
    m_valueColorArea->setText(detectedColorAreaText(int(input.getInputColorAreaTrue())));
    // A negative depth means unknown; 10 becomes "10 bit".
    m_valueBitDepth->setText(input.getBitDepth() < 0 ? QStringLiteral("N/A")
                                                      : QString::number(input.getBitDepth()) + QStringLiteral(" bit"));
    m_comboColorArea->setCurrentIndex(int(input.getInputColorArea()));
    m_comboDynamicRange->setCurrentIndex(int(input.getDynamicRange()));

    // The result is dropped on purpose of display: the rules may move the combos to AUTO, but
    // m_inputList keeps its record and nothing is emitted.
    setComboboxEnable(input);
    connectValueHandlers(true);
}

// Applies the dependencies between bit depth, dynamic range and colour area to both combos, and
// returns the record with any forced values. It works on a copy, so the caller decides whether to
// store the result.
StateModel::InputInfo InputAdvancedSetting::setComboboxEnable(StateModel::InputInfo record)
{
    // Restores the state it found: a caller that has already silenced the combos keeps them silent
    // after this call.
    const bool wasConnected = m_hdrCombosConnected;
    connectHdrCombos(false);
    // Item flags survive from the previously shown input, so everything is enabled before the
    // rules lock entries again.
    for (ComboBoxEx *c : {m_comboColorArea, m_comboDynamicRange})
        for (int i = 0; i < c->count(); ++i)
            c->setItemData(i, kItemEnabled, kFlagsRole);
    // Eight bits rule out HLG and HDR10. A record with range 3 falls back to 0, and the combo
    // moves to AUTO with it.
    if (record.getBitDepth() == 8) {
        m_comboDynamicRange->setItemData(2, kItemDisabled, kFlagsRole);
        m_comboDynamicRange->setItemData(3, kItemDisabled, kFlagsRole);
        const int range = int(record.getDynamicRange());
        if (range == 3 || range == 2) {
            record.setDynamicRange(INPUT_DYNAMICRANGE(0));
            m_comboDynamicRange->setCurrentIndex(0);
        }
    }
    // Read again because the rule above may have changed it. AUTO follows the detected range:
    // range 0 with detected 4 (HLG) locks BT.601 and BT.709, and a stored area of 2 becomes 0.
    // With detected 1 (SDR) all colour areas stay available.
    const int range = int(record.getDynamicRange());
    const int detected = int(record.getDynamicRangeTrue());
    if (range == 3 || range == 2 || (range == 0 && (detected == 3 || detected == 2 || detected == 4))) {
        m_comboColorArea->setItemData(1, kItemNone, kFlagsRole);
        m_comboColorArea->setItemData(2, kItemNone, kFlagsRole);
        const int area = int(record.getInputColorArea());
        if (area == 1 || area == 2) {
            record.setInputColorArea(INPUT_COLORAREA(0));
            m_comboColorArea->setCurrentIndex(0);
        }
    }
    if (wasConnected)
        connectHdrCombos(true);
    return record;
}

void InputAdvancedSetting::slot_OnRGBRangeChecked(bool checked)
{
    const int index = currentInputIndex();
    if (index < 0)
        return;
    const StateModel::InputInfo &input = m_inputList[index];
    // Only the range flag and the three identifying fields are filled in; the other values are
    // defaults and do not describe the input.
    StateModel::ImageQualityAdjustment record;
    record.setLimitToFull(checked);
    record.setInputSourceNo(input.getInputSourceNo());
    record.setInputSourceType(input.getInputSourceType());
    record.setSignalGroupNo(input.getGroupNo());
    emit signal_OnImageQualityChange(record, true);
    qDebug() << "InputAdvancedSetting::slot_OnRGBRangeChecked" << input.inputType() << input.getGroupNo()
             << input.getInputSourceNo() << index;
    // Keeps the local list in step, so returning to this input later shows the new state.
    for (StateModel::ImageQualityAdjustment &q : m_imageQualityList)
        if (q.getInputSourceType() == input.getInputSourceType() && q.getSignalGroupNo() == input.getGroupNo()
            && q.getInputSourceNo() == input.getInputSourceNo())
            q.setLimitToFull(checked);
}

void InputAdvancedSetting::slot_OnHDCPChecked(bool checked)
{
    const int index = currentInputIndex();
    if (index < 0)
        return;
    disconnect(m_checkHDCP, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnHDCPChecked);
    // HDCP is one switch for the whole device.
    for (StateModel::InputInfo &input : m_inputList)
        input.setHDCPSwitch(checked);
    // Although the switch is written to every input, only the selected input's record is emitted.
    const StateModel::InputInfo copy = m_inputList[index];
    connect(m_checkHDCP, &QAbstractButton::clicked, this, &InputAdvancedSetting::slot_OnHDCPChecked);
    emit signal_OnInputHDCPChange(copy);
    qDebug() << "InputAdvancedSetting::slot_OnHDCPChecked" << copy.inputType() << checked;
    // A receiver may have replaced m_inputList during the signal, so the position is checked again
    // before writing.
    if (index < m_inputList.size())
        m_inputList[index] = copy;
}

// Emits before storing, so while the signal runs m_inputList still holds the old audio choice. The
// index is checked again afterwards in case a receiver shortened the list.
void InputAdvancedSetting::setInputAudio(INPUT_AUDIO_SET audio)
{
    const int index = currentInputIndex();
    if (index < 0)
        return;
    StateModel::InputInfo copy = m_inputList[index];
    copy.setInputAudio(audio);
    emit signal_OnInputAudioChange(copy);
    qDebug() << "InputAdvancedSetting::setInputAudio" << copy.inputType() << int(audio);
    if (index < m_inputList.size())
        m_inputList[index] = copy;
}

void InputAdvancedSetting::slot_OnNoneAudioSet(bool)
{
    // The numbers 0, 1 and 2 in these three slots must agree with the switch that checks the audio
    // button during a load.
    setInputAudio(INPUT_AUDIO_SET(0));
}

void InputAdvancedSetting::slot_OnAccommpanyAudioSet(bool)
{
    setInputAudio(INPUT_AUDIO_SET(1));
}

void InputAdvancedSetting::slot_OnAudioInAudioSet(bool)
{
    setInputAudio(INPUT_AUDIO_SET(2));
}

void InputAdvancedSetting::slot_OnColorAreaIndexChanged(int row)
{
    const int index = currentInputIndex();
    if (index < 0)
        return;
    // The rules need not run again here: which entries are locked depends on bit depth and dynamic
    // range, not on the colour area.
    m_inputList[index].setInputColorArea(INPUT_COLORAREA(row));
    emit signal_OnInputHDRChange(m_inputList[index]);
}

void InputAdvancedSetting::slot_OnDynamicRangeIndexChanged(int row)
{
    const int index = currentInputIndex();
    if (index < 0)
        return;
    // The rules and the colour reset run quietly, so the device gets one record that
    // already holds what they forced instead of a second, contradicting one.
    connectHdrCombos(false);
    StateModel::InputInfo record = m_inputList[index];
    record.setDynamicRange(INPUT_DYNAMICRANGE(row));
    // Rules come before storing, so the list never holds a forbidden pair. Picking HDR10 on a
    // 10-bit input set to BT.709 locks that entry and sends a single record with range 3 and area
    // 0.
    record = setComboboxEnable(record);
    // Any change of range returns the colour area to AUTO, even if the old area would still be
    // allowed.
    m_comboColorArea->setCurrentIndex(0);
    record.setInputColorArea(INPUT_COLORAREA(0));
    m_inputList[index] = record;
    connectHdrCombos(true);
    emit signal_OnInputHDRChange(record);
}

// Shared by Manual and Auto. Either choice resets the stored level to the input's MAXCLLValueTrue,
// so a level entered by hand is not kept when switching.
void InputAdvancedSetting::setInputMaxCLL(INPUT_MAXCLL choice)
{
    const int index = currentInputIndex();
    if (index < 0)
        return;
    m_sliderMaxCll->setVisible(int(choice) != 0 && m_hdrRowsShown);
    StateModel::InputInfo copy = m_inputList[index];
    copy.setMAXCLLSelect(choice);
    copy.setMAXCLLValue(copy.getMAXCLLValueTrue());
    // Moving the slider in code would otherwise emit a second record. The direct disconnect and
    // connect leave m_valueHandlersConnected correct, because this runs from buttons that are
    // connected together with the slider.
    disconnect(m_sliderMaxCll, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &InputAdvancedSetting::slot_OnCLLValueChanged);
    m_sliderMaxCll->setSpinBoxValue(copy.getMAXCLLValueTrue());
    connect(m_sliderMaxCll, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &InputAdvancedSetting::slot_OnCLLValueChanged);
    m_inputList[index] = copy;
    emit signal_OnInputHDRChange(copy);
}

void InputAdvancedSetting::slot_OnManualSet(bool)
{
    // Stored as 1 for manual and 0 for automatic; a load treats any value other than 0 as manual.
    setInputMaxCLL(INPUT_MAXCLL(1));
}

void InputAdvancedSetting::slot_OnAutoSet(bool)
{
    setInputMaxCLL(INPUT_MAXCLL(0));
}

void InputAdvancedSetting::slot_OnCLLValueChanged(int value)
{
    const int index = currentInputIndex();
    if (index < 0)
        return;
    // Stored before emitting, so each slider change sends the complete input record with the new
    // level.
    m_inputList[index].setMAXCLLValue(value);
    emit signal_OnInputHDRChange(m_inputList[index]);
}
