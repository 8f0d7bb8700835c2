// The input resolution page's source lists, resolution and rate limits, link model and
// the two-input mosaic.
#include "inputresolutionframe.h"

#include "comboboxex.h"
#include "ctooldesksetbutton.h"
#include "custommegbox.h"
#include "inputresolutionmodel.h"
#include "lineeditex.h"
#include "outputresolutionmodel.h"
#include "radiobuttonex.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"

#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <inputsourcecombine.h>
#include <inputsources.h>
#include <orincurrencycommonforlumeo.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>
#include <timingconstraint.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kHBlank = 160;
constexpr int kVBlank = 62;
// Ceiling for lineBlocks(width) * height on the devices of inLineBlockGroup. At width 3840 a line
// takes 180 blocks, so the height may reach 524288 / 180 = 2912.
constexpr int kLineBlocks = 524288;
// Rule nesting past this means the size rules no longer converge.
constexpr int kMaxRuleDepth = 16;

// The order matters: slot_setFrameRateCombox and AddComboBoxItems select row 5 of this list and
// expect it to be "60". Inserting a rate before it changes their starting choice.
const QStringList &fixedRates()
{
    static const QStringList rates{"24", "25", "30", "48", "50", "60", "72", "85", "100", "120"};
    return rates;
}

// Splits a preset text such as "1920*1080i" into 1920 and 1080. An "i" anywhere in the text makes
// the last character drop off, so the mark has to stand at the end. Without exactly two parts it
// returns false and leaves both outputs as they were; a part that is not a number gives 0 and
// still returns true.
bool parseResolution(QString text, int &width, int &height)
{
    if (text.contains(QLatin1Char('i')))
        text.chop(1);
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return false;
    width = parts.at(0).toInt();
    height = parts.at(1).toInt();
    return true;
}

// Rates are kept as whole numbers in hundredths of a hertz, which is why the size rules divide
// them by 100.0 and on_customHzChanged compares against 100 times the typed value. Rate texts have
// to pass through here before they are compared with m_frameRate.
int toRate(const QString &text)
{
    return OrinCurrencyCommonForLumeo::QStringToInt(text, 2);
}

// These families swap the page over to the mosaic controls for an input of type 14, and their
// mosaic limits are applied to one unit instead of to the whole grid (see on_unit_width).
bool inMosaicGroup(const StateModel::DeviceBaseInfo &d)
{
    auto *b = StateModel::DeviceBookModel::getInstance();
    return b->isDeviceWF900(d) || b->isDeviceWF500(d) || b->isDeviceWF300(d) || b->isDeviceBQF500(d)
           || b->isDeviceBQF300(d);
}

// The mosaic group without WF900. These devices combine inputs of type 17 only, so their source
// list has other rows than that of WF900 and needs its own mapping to kCombinations.
bool inOptGroup(const StateModel::DeviceBaseInfo &d)
{
    auto *b = StateModel::DeviceBookModel::getInstance();
    return b->isDeviceWF500(d) || b->isDeviceWF300(d) || b->isDeviceBQF500(d) || b->isDeviceBQF300(d);
}

// Devices whose width and height are also held under kLineBlocks, as the last step of both size
// rules.
bool inLineBlockGroup(const StateModel::DeviceBaseInfo &d)
{
    auto *b = StateModel::DeviceBookModel::getInstance();
    return inMosaicGroup(d) || b->isDeviceW2270(d) || b->isDeviceWB21(d) || b->isDeviceW2170m(d);
}

// Devices that take the separate cut-model maximum width while their work mode is 1.
bool inCutWidthGroup(const StateModel::DeviceBaseInfo &d)
{
    auto *b = StateModel::DeviceBookModel::getInstance();
    return b->isDeviceWF7L(d) || b->isDeviceWF8L(d) || b->isDeviceZW2L(d);
}

// Covers the same devices as inLineBlockGroup but answers another question: whether
// slot_setCombineData starts from the combination held by the preview scene. A family added to one
// of the two is not added to the other.
bool readsStoredCombination(const StateModel::DeviceBaseInfo &d)
{
    auto *b = StateModel::DeviceBookModel::getInstance();
    return b->isDeviceW2270(d) || b->isDeviceWB21(d) || b->isDeviceW2170m(d) || inMosaicGroup(d);
}

// Rounds three units per pixel up to whole blocks of 64. Width 1920 gives 5760 / 64 = 90 exactly,
// and one more pixel gives 5763, which rounds up to 91.
int lineBlocks(int width)
{
    return (3 * width + 63) / 64;
}

// Looks up the device's input of type 14 and returns null when the device has no capability record
// or that input is of another class. Callers must test the result; those here leave their values
// alone when it is null.
DVIMOSICInput *mosaicCapability(const StateModel::DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability ? dynamic_cast<DVIMOSICInput *>(capability->getInputSource(EInputSourceType(14))) : nullptr;
}

// The inputs of the two units per combination type.
struct CombinationRow
{
    // The first pair fills the left or upper unit and the second pair the right or lower one.
    // getInputSourceInfo looks only at the last character of a name, so each name has to end in 1
    // or 2.
    const char *first;
    int firstType;
    const char *second;
    int secondType;
};
// The row number is also the em_InputCombineType value. On WF900 it is the row of the combination
// source list too, while the opt group maps its rows 0 and 1 to rows 4 and 5 here. Reordering the
// table therefore changes both what is stored and what is drawn. Each odd row is the row before it
// with the two units swapped.
const CombinationRow kCombinations[6] = {{"HDMI1", 6, "HDMI2", 6}, {"HDMI2", 6, "HDMI1", 6}, {"DVI1", 16, "DVI2", 16},
                                         {"DVI2", 16, "DVI1", 16}, {"OPT1", 17, "OPT2", 17}, {"OPT2", 17, "OPT1", 17}};

// An input is identified by number, type and group together; the number alone may repeat across
// types. The types are compared as integers.
bool matches(const StateModel::InputInfo &input, const StateModel::InputSourceRegion &region)
{
    return input.getInputSourceNo() == region.getIInputSourceNo()
           && int(input.getInputSourceType()) == int(region.getEInputSourceType())
           && input.getGroupNo() == region.getIGroupNo();
}

// The same three-part identity for a scene layer, whose group is its hard group number.
bool matches(const StateModel::InputInfo &input, const StateModel::StitchingWindow &layer)
{
    return input.getInputSourceNo() == layer.getInputSourceNo()
           && int(input.getInputSourceType()) == int(layer.getInputSourceType())
           && input.getGroupNo() == layer.getHardGroupNo();
}

// A scene's open layers by link class stay within the hardware's limits.
bool withinLimits(int singles, int duals, int fourKs)
{
    if (singles == 0 && duals == 0 && fourKs == 0)
        return true;
    // Indexed by the number of dual links, each entry is the highest number of single links
    // allowed beside them. With no 4K layer, 2 duals allow 5 singles, so 5 singles pass and 6
    // fail. The comparison with the table size must stay in front of the lookup, as it keeps the
    // index inside the array.
    static const int noFourK[] = {7, 6, 5, 4, 1};
    static const int oneFourK[] = {6, 5, 3, 1};
    if (fourKs == 0)
        return duals < 5 && singles <= noFourK[duals];
    // One 4K layer leaves less room: 3 duals allow just 1 single, and 4 duals are refused. Two or
    // more 4K layers are refused whatever else is open.
    if (fourKs == 1)
        return duals < 4 && singles <= oneFourK[duals];
    return false;
}

} // namespace

// Selects the first preset entry whose size equals the record's and returns whether there was one.
// Moving the selection runs on_resetResolution when that is connected, and this refills the preset
// rate list, so callers look at the rates only after this call. The rate itself is not compared
// here.
bool InputResolutionFrame::matchPreset(const InputResourceStruct &r, bool switchMode)
{
    for (int i = 0; i < comboBox_Resolution->count(); ++i) {
        const QString text = comboBox_Resolution->itemText(i);
        int w = 0, h = 0;
        if (!parseResolution(text, w, h) || w != r.m_activeWidth || h != r.m_activeHeight)
            continue;
        // An entry marked with "i" has the same numbers as its progressive twin, so it is accepted
        // only for a record whose scan state is 1.
        if (text.contains(QLatin1Char('i')) && r.m_scanState != 1)
            continue;
        comboBox_Resolution->setCurrentIndex(i);
        // setChecked does not emit clicked, so the slot that goes with the button is called by
        // hand. With switchMode false the mode on show is left alone.
        if (switchMode && !radioButton_preset->isChecked()) {
            radioButton_preset->setChecked(true);
            on_radioButton_preset_clicked();
        }
        return true;
    }
    return false;
}

// The value handed to TimingConstraint::setTimes: 4 where the device supports decimal frame rates,
// otherwise 2, also when there is no device. setTimes is a static call that belongs to no page, so
// every CVT query in these methods sets it again just before asking. firstDevice has to come first
// in the condition because it fills the device that the second half reads.
int InputResolutionFrame::rateTimes() const
{
    StateModel::DeviceBaseInfo device;
    return firstDevice(device) && StateModel::DeviceBookModel::getInstance()->isSupportDecimalFrame(device) ? 4 : 2;
}

// Rebuilds both source lists and puts the earlier choice back when it still names the same input.
// Nothing happens without a device, its control data or a model.
void InputResolutionFrame::slot_setEInputSourceList()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    if (!control || !m_model)
        return;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    const QList<int> online = m_model->getDevSignalListIsHaveSignal();
    const bool bypass = int(global.getDeviceModel()) == 1;
    // Clearing and filling move the current index, and each move would reload the page from a
    // half-built list, so the handler is off until the list is complete.
    disconnect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputResolutionFrame::on_comboBox_Signal_CurrentChange);
    comboBox_Signal->clear();
    const QList<InputResourceStruct> inputs = m_model->getInputSourceList();
    // The online flags and the inputs are paired by position, so differing lengths make the
    // pairing meaningless. The list then stays empty, and the handler has to be connected again
    // before leaving.
    if (online.size() != inputs.size()) {
        qDebug() << "InputResolutionFrame::slot_setEInputSourceList() signalIsOnLineList count ===== " << online.size()
                 << "              inputSourceList.count() ======= " << inputs.size();
        connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputResolutionFrame::on_comboBox_Signal_CurrentChange);
        return;
    }
    const QIcon onIcon(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    const QIcon offIcon(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    for (int k = 0; k < inputs.size(); ++k) {
        const int type = int(inputs.at(k).inputSourceType);
        // Inputs of type 17 are left out, as they are offered in the combination list instead.
        // From here on a list row is no longer the input index k, which is why the row is taken
        // from the count.
        if (type == 17)
            continue;
        comboBox_Signal->addItem(inputs.at(k).m_SignaName);
        const int row = comboBox_Signal->count() - 1;
        if (k < online.size()) {
            comboBox_Signal->setIconSize(QSize(8, 8));
            comboBox_Signal->setItemIcon(row, online.at(k) == 1 ? onIcon : offIcon);
        }
        // In Qt's standard item model this role holds the item flags, and the value 1 means
        // selectable without enabled, so the entry is greyed out. chooseInput reads the same role
        // to pass over such entries.
        if (bypass && type == 14)
            comboBox_Signal->setItemData(row, 1, Qt::UserRole - 1);
    }
    connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_comboBox_Signal_CurrentChange);
    disconnect(comboBox_Signal_EDID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputResolutionFrame::on_comboBox_Signal_EDID_CurrentChange);
    comboBox_Signal_EDID->clear();
    // Connected again before filling, unlike the first list. The first entry added to an empty
    // combo box becomes current, so the handler can already run during the loop.
    connect(comboBox_Signal_EDID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_comboBox_Signal_EDID_CurrentChange);
    const QList<InputResourceStruct> edidInputs = m_model->getInputEDIDSourceList();
    for (const InputResourceStruct &r : edidInputs)
        comboBox_Signal_EDID->addItem(r.m_SignaName);
    // m_signalIndex is a row of the old list, so the text now in that row is resolved and compared
    // with the remembered input by type, number and group. If another input has moved into the
    // row, or the row holds a type 14 input that has just been disabled, the page goes to row 0.
    if (!inputs.isEmpty() && m_signalIndex >= 0 && m_signalIndex < comboBox_Signal->count()) {
        const InputResourceStruct r = m_model->stringToEnum(comboBox_Signal->itemText(m_signalIndex));
        const bool same = r.inputSourceType == m_currentResource.inputSourceType
                          && r.m_sourceNo == m_currentResource.m_sourceNo && r.m_groupNo == m_currentResource.m_groupNo
                          && !(bypass && int(r.inputSourceType) == 14);
        const int index = same ? m_signalIndex : 0;
        comboBox_Signal->setCurrentIndex(index);
        // Called by hand because setCurrentIndex emits nothing when the row is already current, as
        // row 0 is after filling. If the row does change, the handler runs twice with the same
        // result.
        on_comboBox_Signal_CurrentChange(index);
    }
    if (!edidInputs.isEmpty())
        comboBox_Signal_EDID->setCurrentIndex(0);
}

// The given rates fill just the preset list; the custom list starts from the fixed rates with "60"
// selected. The closing call loads the current source, whose own custom rates then replace the
// fixed ones.
void InputResolutionFrame::slot_setFrameRateCombox(QStringList rates)
{
    comboBox_PresetRate->clear();
    comboBox_CustomRate->clear();
    comboBox_PresetRate->addItems(rates);
    comboBox_CustomRate->addItems(fixedRates());
    comboBox_CustomRate->setCurrentIndex(5);
    if (m_model) {
        // The model is flagged as initialising while the page fills its own lists, so that it can
        // tell this from an operator's choice.
        m_model->setIsInit(true);
        AddResourceItem(false);
        m_model->setIsInit(false);
    }
    for (ComboBoxEx *c : {comboBox_PresetRate, comboBox_CustomRate, comboBox_Resolution}) {
        c->setEditable(false);
        c->setMaxVisibleItems(6);
    }
    on_comboBox_Signal_CurrentChange(0);
}

void InputResolutionFrame::AddResourceItem(bool)
{
    if (comboBox_Signal->currentIndex() < 0 || !m_model)
        return;
    // Clearing and adding change the current text, and on_resetResolution would answer by writing
    // sizes into the model and the sliders. It stays disconnected until the list is complete.
    disconnect(comboBox_Resolution, &QComboBox::currentTextChanged, this, &InputResolutionFrame::on_resetResolution);
    comboBox_Resolution->clear();
    const InputResolutionModel::ResolutionTables tables = m_model->getMapResolutionRate();
    // The tables are keyed by the source's shown name and then by resolution text. A source
    // without a table leaves the list empty.
    const auto it = tables.find(comboBox_Signal->currentText().toStdString());
    if (it != tables.end())
        for (const auto &e : it->second)
            comboBox_Resolution->addItem(QString::fromStdString(e.first));
    connect(comboBox_Resolution, &QComboBox::currentTextChanged, this, &InputResolutionFrame::on_resetResolution);
}

// Replaces the custom rate list with the rates the model holds for the current source, stored as
// one text such as "50|60|120". A source without an entry gets an empty list, and
// on_comboBox_Signal_CurrentChange then does not switch to custom mode.
void InputResolutionFrame::AddCustomHzInit()
{
    if (comboBox_Signal->currentIndex() < 0 || !m_model) {
        qDebug() << "InputResolutionFrame::AddCustomHzInit() iSignalIndex == -1 ";
        return;
    }
    qDebug() << "InputResolutionFrame::AddCustomHzInit() comboBox_signal->currentText() == "
             << comboBox_Signal->currentText();
    // While the list is rebuilt its current text and index jump. on_customHzChanged would treat a
    // jump as a chosen rate and could open a message box, and the label would show passing values.
    // Each connection cut here has to be made again below exactly once, or the slots would stop
    // running or run twice.
    disconnect(comboBox_CustomRate, &QComboBox::currentTextChanged, label_ScreenHz, &QLabel::setText);
    disconnect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputResolutionFrame::on_customHzChanged);
    disconnect(comboBox_PresetRate, &QComboBox::currentTextChanged, comboBox_CustomRate, &QComboBox::setCurrentText);
    const QMap<QString, QString> rates = m_model->getSourceCustomRate();
    comboBox_CustomRate->clear();
    const auto it = rates.constFind(comboBox_Signal->currentText());
    if (it != rates.constEnd()) {
        comboBox_CustomRate->addItems(it.value().split(QLatin1Char('|')));
    } else {
        qDebug() << "InputResolutionFrame::AddCustomHzInit() mapCustomRate count == " << rates.size();
        qDebug() << "InputResolutionFrame::AddCustomHzInit() mapCustomRate keys == " << rates.keys();
        qDebug() << "InputResolutionFrame::AddCustomHzInit() mapCustomRate values == " << rates.values();
    }
    connect(comboBox_CustomRate, &QComboBox::currentTextChanged, label_ScreenHz, &QLabel::setText);
    connect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_customHzChanged);
    // The custom rate follows the preset rate. On a list that is not editable, setCurrentText does
    // nothing when the text is not among the entries, so a preset rate missing from the custom
    // list leaves it unchanged.
    connect(comboBox_PresetRate, &QComboBox::currentTextChanged, comboBox_CustomRate, &QComboBox::setCurrentText);
}

// Used by the size rules to write a result. When slider and spin box both show the value already
// nothing is set, which helps the rules come to rest instead of calling each other again.
void InputResolutionFrame::setWidthSlider(int value)
{
    if (slider_Width->value() != value || spinBox_Width->value() != value)
        slider_Width->setValue(value);
}

void InputResolutionFrame::setHeightSlider(int value)
{
    if (slider_Height->value() != value || spinBox_Height->value() != value)
        slider_Height->setValue(value);
}

// Loads the source named by the list's current text into the whole page; the index is only tested
// and remembered. The order is: model and steps, visible frames, preset and rate lists, ranges,
// and last the timing itself, shown as a preset when size and rate are both offered and as a
// custom timing otherwise.
void InputResolutionFrame::on_comboBox_Signal_CurrentChange(int index)
{
    if (index < 0 || !m_model)
        return;
    // Has to come before the widgets are touched, because the size rules ask the model for the
    // limits of the current signal.
    m_model->set_strCurrentSignal(comboBox_Signal->currentText());
    m_model->setIsInit(true);
    InputResourceStruct r = m_model->stringToEnum(comboBox_Signal->currentText());
    setCustomWidthHeightStep(std::max(1, r.m_inputSourceXMLInfo.widthStep),
                             std::max(1, r.m_inputSourceXMLInfo.heightStep));
    m_signalIndex = index;
    m_currentResource = r;
    updateMembersNote();
    StateModel::DeviceBaseInfo device;
    if (!firstDevice(device))
        return;
    // A type 14 input of the mosaic group has no resolution of its own to edit here, so the mode
    // and timing frames give way to the canvas and the combination settings.
    if (int(r.inputSourceType) == 14 && inMosaicGroup(device)) {
        frame_Screen->hide();
        frame_Mosaic->show();
        frame_CombineSet->show();
        frame_LowerPart->hide();
        frame_Mode->hide();
        m_isMixInputCombine = true;
        m_canvas->setIsMixInputCombine(true);
    } else {
        frame_Screen->show();
        frame_Mosaic->hide();
        frame_CombineSet->hide();
        frame_LowerPart->show();
        frame_Mode->show();
        m_canvas->setIsMixInputCombine(false);
    }
    // The link choice is offered only for an external source that can switch its link. Its two
    // buttons are set from the record without emitting clicked, so slot_DualLIinkEx is not asked
    // to approve a state that already exists.
    if (r.m_isExternalSource && r.m_isSupportSwitchModel) {
        label_InputModel->show();
        radioButton_SingleLink->show();
        radioButton_DualLink->show();
        radioButton_DualLink->setChecked(r.m_singleDualLink != 0);
        radioButton_SingleLink->setChecked(r.m_singleDualLink == 0);
    } else {
        label_InputModel->hide();
        radioButton_SingleLink->hide();
        radioButton_DualLink->hide();
    }
    // An input with no size gets the default from its XML record, so "3840*2160@60" gives 3840 and
    // 2160, or 1920 by 1080 when that text cannot be split. Only the local copy changes:
    // m_currentResource keeps the zeros, and the frame rate is not replaced.
    if (r.m_activeWidth == 0 && r.m_activeHeight == 0) {
        r.m_activeWidth = 1920;
        r.m_activeHeight = 1080;
        const QStringList parts = r.m_inputSourceXMLInfo.strDefaultPresetResolution.split(QLatin1Char('@'));
        if (parts.size() == 2) {
            const QStringList size = parts.at(0).split(QLatin1Char('*'));
            if (size.size() == 2) {
                r.m_activeWidth = size.at(0).toInt();
                r.m_activeHeight = size.at(1).toInt();
            }
        }
    }
    // The lists are filled before matchPreset searches them, and before the test further down for
    // whether custom rates exist.
    AddResourceItem(false);
    AddCustomHzInit();
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    const InputSourceXMLInfo &x = r.m_inputSourceXMLInfo;
    // The cut-model width counts only when the device is in work mode 1 and belongs to one of the
    // three families; in any other case the normal maximum holds.
    const int maxWidth = int(global.getWorkMode()) == 1 && inCutWidthGroup(device) ? x.maxWidthResolutionCutModel
                                                                                    : x.maxWidthResolution;
    // Slider and spin box need equal ranges, or one would clamp a value the other accepts.
    // Tightening a range clamps the current value, and the changed spin box can start a size rule
    // at this point.
    spinBox_Width->setMaximum(maxWidth);
    slider_Width->setMaximum(maxWidth);
    spinBox_Width->setMinimum(x.minWidthResolution);
    slider_Width->setMinimum(x.minWidthResolution);
    spinBox_Height->setMaximum(x.maxHeightResolution);
    spinBox_Height->setMinimum(x.minHeightResolution);
    slider_Height->setMaximum(x.maxHeightResolution);
    slider_Height->setMinimum(x.minHeightResolution);

    bool preset = false;
    // Both parts must match: the size in the resolution list and the rate in the rate list
    // belonging to it. If only the size matches, preset mode has been switched on already, and the
    // branch below changes it to custom when there are custom rates.
    if (matchPreset(r, true))
        for (int i = 0; i < comboBox_PresetRate->count() && !preset; ++i)
            preset = toRate(comboBox_PresetRate->itemText(i)) == r.m_frameRate;
    if (!preset) {
        if (comboBox_Resolution->count() > 0) {
            const QStringList parts = x.strDefaultPresetResolution.split(QLatin1Char('@'));
            if (parts.size() == 2) {
                // The preset list still gets a sensible entry for when the operator returns to it:
                // the part of the default before "@", or row 0 when the list does not hold that
                // text.
                const int at = comboBox_Resolution->findText(parts.at(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
                comboBox_Resolution->setCurrentIndex(at >= 0 ? at : 0);
            }
        }
        if (comboBox_CustomRate->count() > 0) {
            radioButton_custom->setChecked(true);
            on_radioButton_custom_clicked();
            // The reported timing goes into the custom controls only when it lies within the
            // bandwidth. Otherwise they keep what they show after the range changes.
            bool fits = false;
            if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(device)) {
                TimingConstraint::setTimes(rateTimes());
                const int highest = TimingConstraint::_CVT_GetFrameRateMaxValue(x.maxBandwidth, r.m_activeWidth,
                                                                                 r.m_activeHeight);
                const int lowest =
                    TimingConstraint::_CVT_GetFrameRateMinValue(x.minBandwidth, r.m_activeWidth, r.m_activeHeight);
                fits = lowest <= r.m_frameRate && r.m_frameRate <= highest;
            } else if (r.m_activeHeight + kVBlank > 0 && r.m_activeWidth + kHBlank > 0) {
                // Converts the bandwidth to a whole frame rate. With a bandwidth of 165000000 at
                // 1920 by 1080, 165000000 / 1142 / 2080 is about 69.5, cut to 69 and compared as
                // 6900, so a rate of 6000 fits. The cast comes before the multiplication, so
                // fractions of a hertz are dropped.
                const float per = float(x.maxBandwidth) / float(r.m_activeHeight + kVBlank) /
                                  float(r.m_activeWidth + kHBlank);
                fits = r.m_frameRate <= int(per) * 100;
            }
            if (fits) {
                // The quiet setters keep the size rules and the rate check out. Through the normal
                // slots the new width would be judged against the previous source's height and
                // could be cut down before the new height arrives.
                setCustomRateNoSignal(r.m_frameRate);
                setCustomWidthNoSignal(r.m_activeWidth);
                setCustomHeightNoSignal(r.m_activeHeight);
            }
        }
    }
    m_model->setIsInit(false);
    changeEdidUI(comboBox_Signal->currentText(), r.inputSourceType);
}

// Takes over a chosen preset: its size goes to the model, labels and sliders, then the rate list
// is rebuilt for that resolution. A text that is not "width*height" changes nothing, which also
// covers the empty text left by clearing the list.
void InputResolutionFrame::on_resetResolution(QString msg)
{
    if (!m_model)
        return;
    const InputResourceStruct r = m_model->stringToEnum(comboBox_Signal->currentText());
    int w = 0, h = 0;
    if (!parseResolution(msg, w, h))
        return;
    m_model->setInputResolutionWidth(w);
    label_ScreenWidth->setText(QString::number(w));
    slider_Width->setValue(w);
    m_model->setInputResolutionHeight(h);
    label_ScreenHeight->setText(QString::number(h));
    slider_Height->setValue(h);
    comboBox_PresetRate->clear();
    const InputResolutionModel::ResolutionTables tables = m_model->getMapResolutionRate();
    const auto it = tables.find(comboBox_Signal->currentText().toStdString());
    if (it != tables.end()) {
        const auto rates = it->second.find(comboBox_Resolution->currentText().toStdString());
        if (rates != it->second.end())
            comboBox_PresetRate->addItems(rates->second);
    }
    // The rate the input has now is preferred. If this resolution does not offer it, the part of
    // the default after "@" is looked up, such as "60" in "1920*1080@60", and after that row 0.
    for (int i = 0; i < comboBox_PresetRate->count(); ++i)
        if (toRate(comboBox_PresetRate->itemText(i)) == r.m_frameRate) {
            comboBox_PresetRate->setCurrentIndex(i);
            return;
        }
    const QStringList parts = r.m_inputSourceXMLInfo.strDefaultPresetResolution.split(QLatin1Char('@'));
    if (comboBox_PresetRate->count() > 0 && parts.size() == 2) {
        const int at = comboBox_PresetRate->findText(parts.at(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
        comboBox_PresetRate->setCurrentIndex(at >= 0 ? at : 0);
    }
}

void InputResolutionFrame::on_hzChanged(QString hzValue)
{
    if (m_model)
        m_model->setHzValue(toRate(hzValue));
}

// Applies a new width and lets the height give way. First come the minimum and the step, then the
// bandwidth, then the total point limit, and last the line block limit. Writing a slider may start
// the height rule, which may write the width again, so the two can nest. on_resetHeightResolution
// is the mirror image, and a changed limit usually has to be changed in both.
void InputResolutionFrame::on_resetWidthResolution(int width)
{
    if (!m_model)
        return;
    // Stops two rules that keep correcting each other before they exhaust the stack. The value
    // reached so far stays on the page.
    if (m_ruleDepth >= kMaxRuleDepth) {
        qWarning() << "InputResolutionFrame: the size rules do not converge at width" << width;
        return;
    }
    // Counts the nesting for as long as the call lasts. The destructor lowers the count on every
    // way out, including the early returns below, so a return added later needs no bookkeeping.
    struct Depth
    {
        int &d;
        Depth(int &depth, int &deepest, int &runs) : d(depth)
        {
            deepest = std::max(deepest, ++d);
            ++runs;
        }
        ~Depth() { --d; }
    } depth(m_ruleDepth, m_maxRuleDepth, m_ruleRuns);
    width = std::max(width, m_model->getCurrentSignalSourceMinWidth());
    StateModel::DeviceBaseInfo device;
    if (!firstDevice(device))
        return;
    // Rounds down to the step, so 1925 with a step of 4 becomes 1924, and leaves. The changed spin
    // box enters this slot again with the aligned width, and that run does the checks.
    if (width % m_widthStep != 0) {
        slider_Width->setValue(width - width % m_widthStep);
        spinBox_Width->setValue(width - width % m_widthStep);
        return;
    }
    const int rate = m_model->getHzValue();
    // The other dimension comes from the model and not from the spin box, and is raised to the
    // source's minimum so that the check never works with a height the source cannot have.
    const int height = std::max(m_model->getInputResolutionHeight(), m_model->getCurrentSignalSourceMinHeight());
    int hBlank = kHBlank, vBlank = kVBlank;
    m_model->setInputResolutionWidth(width);
    m_model->ModifyHBankVBank(width, height, hBlank, vBlank);
    int proposal = 0;
    // When the size does not fit, the proposal is the height to use with this width. It is rounded
    // down to the height step, since rounding up could exceed the bandwidth again.
    const bool fits = m_model->IsChageValue(true, width, height, rate, &proposal);
    proposal -= proposal % m_heightStep;
    if (!fits) {
        const int minHeight = m_model->getCurrentSignalSourceMinHeight();
        // Even the lowest height is too much for this width, so the height goes to its minimum and
        // the width has to shrink as well.
        if (proposal < minHeight) {
            m_model->setInputResolutionHeight(minHeight);
            setHeightSlider(minHeight);
            int maxWidth = 0;
            if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(device)) {
                TimingConstraint::setTimes(rateTimes());
                maxWidth = TimingConstraint::_CVT_GetWidthMaxValue(m_model->getMaxBandWidth(), minHeight, rate);
            } else if (rate > 0) {
                // Solves the bandwidth for the width. With 165000000, a height of 600, blanking of
                // 62 and 160 and a rate of 6000, 165000000 / (662 * 60) is 4154, less 160 gives
                // 3994, and a step of 4 makes it 3992. The test for a positive rate avoids a
                // division by zero.
                maxWidth = int(double(m_model->getMaxBandWidth()) / ((minHeight + vBlank) * double(rate) / 100.0))
                           - hBlank;
            }
            // A result of zero or less means no width fits, and the slider is then left where it
            // is.
            if (maxWidth > 0)
                setWidthSlider(maxWidth - maxWidth % m_widthStep);
        } else {
            m_model->setInputResolutionHeight(proposal);
            setHeightSlider(proposal);
        }
    }
    // The spin boxes are read again because the bandwidth step may have changed both values. The
    // width is kept and the height cut: with 8847360 points and a width of 5000, the height
    // becomes 1769. The product is formed in 64 bits so that large sizes cannot overflow.
    if (StateModel::DeviceBookModel::getInstance()->isSupportInputTotalPointLimit(device)) {
        const int total = m_model->getCurrentSignalSourceData().m_inputSourceXMLInfo.totalPoints;
        if (spinBox_Width->value() != 0 && qint64(total) < qint64(spinBox_Width->value()) * spinBox_Height->value()) {
            const int h = total / spinBox_Width->value();
            m_model->setInputResolutionHeight(h);
            setHeightSlider(h);
        }
    }
    if (inLineBlockGroup(device)) {
        const int w = spinBox_Width->value();
        int h = spinBox_Height->value();
        // Lowers the height line by line until the product fits. Width 7680 takes 360 blocks, so a
        // height of 2160 comes down to 1456, as 360 * 1456 = 524160 while one more line would give
        // 524520.
        while (h > 0 && qint64(lineBlocks(w)) * h > kLineBlocks)
            --h;
        setHeightSlider(h);
    }
}

// The counterpart of on_resetWidthResolution: the height is kept where possible and the width
// gives way. Both rules share one depth counter, so the limit covers nesting across the pair.
void InputResolutionFrame::on_resetHeightResolution(int height)
{
    if (!m_model)
        return;
    if (m_ruleDepth >= kMaxRuleDepth) {
        qWarning() << "InputResolutionFrame: the size rules do not converge at height" << height;
        return;
    }
    struct Depth
    {
        int &d;
        Depth(int &depth, int &deepest, int &runs) : d(depth)
        {
            deepest = std::max(deepest, ++d);
            ++runs;
        }
        ~Depth() { --d; }
    } depth(m_ruleDepth, m_maxRuleDepth, m_ruleRuns);
    height = std::max(height, m_model->getCurrentSignalSourceMinHeight());
    StateModel::DeviceBaseInfo device;
    if (!firstDevice(device))
        return;
    // As with the width, the aligned value comes back through the spin box and that second run
    // does the checks, so the model is written only after this test.
    if (height % m_heightStep != 0) {
        slider_Height->setValue(height - height % m_heightStep);
        spinBox_Height->setValue(height - height % m_heightStep);
        return;
    }
    m_model->setInputResolutionHeight(height);
    const int rate = m_model->getHzValue();
    const int width = std::max(m_model->getInputResolutionWidth(), m_model->getCurrentSignalSourceMinWidth());
    int hBlank = kHBlank, vBlank = kVBlank;
    m_model->ModifyHBankVBank(width, height, hBlank, vBlank);
    int proposal = 0;
    // Called with false, so the proposal is a width here, and it is therefore rounded down to the
    // width step.
    const bool fits = m_model->IsChageValue(false, width, height, rate, &proposal);
    proposal -= proposal % m_widthStep;
    if (!fits) {
        const int minWidth = m_model->getCurrentSignalSourceMinWidth();
        if (proposal < minWidth) {
            m_model->setInputResolutionWidth(minWidth);
            setWidthSlider(minWidth);
            int maxHeight = 0;
            if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(device)) {
                TimingConstraint::setTimes(rateTimes());
                maxHeight = TimingConstraint::_CVT_GetHeightMaxValue(m_model->getMaxBandWidth(), minWidth, rate);
            } else if (rate > 0) {
                // The same bandwidth formula solved for the height, with the width at its minimum:
                // the line length including blanking divides the bandwidth, and the vertical
                // blanking is taken off afterwards.
                maxHeight = int(double(m_model->getMaxBandWidth()) / ((minWidth + hBlank) * double(rate) / 100.0))
                            - vBlank;
            }
            if (maxHeight > 0)
                setHeightSlider(maxHeight - maxHeight % m_heightStep);
        } else {
            m_model->setInputResolutionWidth(proposal);
            setWidthSlider(proposal);
        }
    }
    if (StateModel::DeviceBookModel::getInstance()->isSupportInputTotalPointLimit(device)) {
        const int total = m_model->getCurrentSignalSourceData().m_inputSourceXMLInfo.totalPoints;
        if (spinBox_Height->value() != 0 && qint64(total) < qint64(spinBox_Width->value()) * spinBox_Height->value()) {
            const int w = total / spinBox_Height->value();
            m_model->setInputResolutionWidth(w);
            setWidthSlider(w);
        }
    }
    if (inLineBlockGroup(device)) {
        int w = spinBox_Width->value();
        const int h = spinBox_Height->value();
        // The width goes down in twos, so an even width stays even. At height 2160 no more than
        // 242 blocks fit, so a width of 7680 ends at 5162.
        while (w > 0 && qint64(lineBlocks(w)) * h > kLineBlocks)
            w -= 2;
        setWidthSlider(w);
        // Needs the width already reduced by the loop. What it returns is used as a height, so the
        // height can change once more after the width is settled.
        setHeightSlider(TimingConstraint::setMaxWidthAgain(h, w, rate));
    }
}

void InputResolutionFrame::on_lineEdit_HActive_textEdited(const QString &)
{
    // A width typed in the advanced fields passes through the same rule as the slider. Empty or
    // non-numeric text counts as 0, which the rule raises to the source's minimum.
    on_resetWidthResolution(lineEdit_HActive->text().toInt());
}

void InputResolutionFrame::on_lineEdit_VActive_textEdited(const QString &)
{
    on_resetHeightResolution(lineEdit_VActive->text().toInt());
}

// The argument is the row of the custom rate list, not a rate. The chosen rate is tested against
// what the bandwidth allows at the size shown; if it passes, the model and m_customHzIndex take it
// over, otherwise the list goes back to the last accepted row.
void InputResolutionFrame::on_customHzChanged(int hzValue)
{
    StateModel::DeviceBaseInfo device;
    if (!m_model || !firstDevice(device))
        return;
    const InputResourceStruct r = m_model->stringToEnum(comboBox_Signal->currentText());
    const float f = OrinCurrencyCommonForLumeo::QStringToFloat(comboBox_CustomRate->currentText(), 2);
    int hBlank = kHBlank, vBlank = kVBlank;
    const int w = spinBox_Width->value();
    const int h = spinBox_Height->value();
    m_model->ModifyHBankVBank(w, h, hBlank, vBlank);
    double highest = 0, lowest = 0;
    if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(device)) {
        TimingConstraint::setTimes(rateTimes());
        highest = TimingConstraint::_CVT_GetFrameRateMaxValue(r.m_inputSourceXMLInfo.maxBandwidth, w, h);
        lowest = TimingConstraint::_CVT_GetFrameRateMinValue(r.m_inputSourceXMLInfo.minBandwidth, w, h);
    } else if (h + vBlank > 0 && w + hBlank > 0) {
        // All values are in hundredths. With 165000000 at 1920 by 1080 and the default blanking
        // this gives about 6946, so 60 passes and 72 is refused. On this path lowest stays 0, so
        // the message about the minimum can only come up for CVT 1.2 devices.
        highest = double(float(r.m_inputSourceXMLInfo.maxBandwidth) / float(h + vBlank) / float(w + hBlank) * 100.0f);
    }
    // A text that does not give a positive rate is judged as 60 Hz.
    const double wanted = f > 0 ? 100.0 * double(f) : 6000.0;
    QString refused;
    if (highest < wanted)
        refused = tr("Excess bandwidth!");
    else if (lowest > wanted)
        refused = tr("Less than minimum bandwidth!");
    if (refused.isEmpty()) {
        m_model->setHzValue(toRate(comboBox_CustomRate->currentText()));
        m_customHzIndex = hzValue;
        return;
    }
    CustomMegBox::informationMessageBox(m_parentWidget, tr("Tip"), refused, tr("Ok"));
    // The previous rate comes back; its own run of this slot accepts it.
    if (m_customHzIndex != -1 && m_customHzIndex < comboBox_CustomRate->count()) {
        if (m_customHzIndex != hzValue)
            comboBox_CustomRate->setCurrentIndex(m_customHzIndex);
    } else if (comboBox_CustomRate->count() > 0) {
        // With no usable earlier row, row 0 is recorded before it is selected. If row 0 is refused
        // in its turn, the nested run finds its own index already recorded and moves no further,
        // so the messages cannot go on in a loop.
        m_customHzIndex = 0;
        if (hzValue != 0)
            comboBox_CustomRate->setCurrentIndex(0);
    }
}

// Shows a known rate without the bandwidth check or its message box. Only on_customHzChanged is
// cut off, so the rate label still follows. The row and the model's rate, which that slot would
// have stored, are stored here. A rate the list lacks changes nothing.
void InputResolutionFrame::setCustomRateNoSignal(int rate)
{
    disconnect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputResolutionFrame::on_customHzChanged);
    for (int i = 0; i < comboBox_CustomRate->count(); ++i)
        if (toRate(comboBox_CustomRate->itemText(i)) == rate) {
            comboBox_CustomRate->setCurrentIndex(i);
            m_customHzIndex = i;
            if (m_model)
                m_model->setHzValue(rate);
            // Leaves the loop and not the method, because the slot has to be connected again in
            // either case.
            break;
        }
    connect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_customHzChanged);
}

// Shows a known width without running the width rule, so the height is not corrected. The width is
// rounded down to the step, and the model is written by hand because the slot that normally does
// so is disconnected.
void InputResolutionFrame::setCustomWidthNoSignal(int width)
{
    disconnect(spinBox_Width, QOverload<int>::of(&QSpinBox::valueChanged), this,
               &InputResolutionFrame::on_resetWidthResolution);
    const int w = width - width % m_widthStep;
    slider_Width->setValue(w);
    spinBox_Width->setValue(w);
    if (m_model)
        m_model->setInputResolutionWidth(w);
    connect(spinBox_Width, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputResolutionFrame::on_resetWidthResolution);
}

// The same for the height. Used together after the ranges are set, the two setters place a
// complete size that has been checked as a pair.
void InputResolutionFrame::setCustomHeightNoSignal(int height)
{
    disconnect(spinBox_Height, QOverload<int>::of(&QSpinBox::valueChanged), this,
               &InputResolutionFrame::on_resetHeightResolution);
    const int h = height - height % m_heightStep;
    slider_Height->setValue(h);
    spinBox_Height->setValue(h);
    if (m_model)
        m_model->setInputResolutionHeight(h);
    connect(spinBox_Height, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputResolutionFrame::on_resetHeightResolution);
}

void InputResolutionFrame::setCustomWidthHeightStep(int widthStep, int heightStep)
{
    // A step below 1 is raised to 1, because the size rules take remainders by these values and a
    // step of 0 would divide by zero. Slider and spin box get the same step so that both stop at
    // the same sizes.
    m_widthStep = std::max(1, widthStep);
    m_heightStep = std::max(1, heightStep);
    slider_Width->setSingleStep(m_widthStep);
    slider_Width->setPageStep(m_widthStep);
    spinBox_Width->setSingleStep(m_widthStep);
    slider_Height->setSingleStep(m_heightStep);
    slider_Height->setPageStep(m_heightStep);
    spinBox_Height->setSingleStep(m_heightStep);
}

void InputResolutionFrame::AddComboBoxItems()
{
    // Appends without clearing, so calling this on a list that is already filled would double its
    // entries. Row 5 is "60".
    comboBox_CustomRate->addItems(fixedRates());
    comboBox_CustomRate->setCurrentIndex(5);
    if (m_model) {
        m_model->setIsInit(true);
        AddResourceItem(false);
        m_model->setIsInit(false);
    }
    comboBox_Resolution->setCurrentIndex(10);
    for (ComboBoxEx *c : {comboBox_PresetRate, comboBox_CustomRate, comboBox_Resolution}) {
        c->setEditable(false);
        c->setMaxVisibleItems(6);
    }
}

// Brings the preset lists back to the input's stored timing without changing the mode. The
// resolution comes first because a new resolution rebuilds the rate list searched afterwards.
void InputResolutionFrame::slot_autoSyncDataInputResolution()
{
    qDebug() << "InputResolutionFrame::slot_autoSyncDataInputResolution() start";
    if (comboBox_Signal->currentText().isEmpty() || !m_model) {
        qDebug() << "InputResolutionFrame::slot_autoSyncDataInputResolution() CurrentSignal is empty";
        return;
    }
    const InputResourceStruct r = m_model->stringToEnum(comboBox_Signal->currentText());
    const QStringList parts = r.m_inputSourceXMLInfo.strDefaultPresetResolution.split(QLatin1Char('@'));
    // The default is used only when the stored size is not a preset. Its "width*height@rate" text
    // serves both lists, the first part here and the second for the rate.
    if (!matchPreset(r, false) && comboBox_Resolution->count() > 0 && parts.size() == 2) {
        const int at = comboBox_Resolution->findText(parts.at(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
        comboBox_Resolution->setCurrentIndex(at >= 0 ? at : 0);
    }
    bool found = false;
    for (int i = 0; i < comboBox_PresetRate->count() && !found; ++i)
        if (toRate(comboBox_PresetRate->itemText(i)) == r.m_frameRate) {
            comboBox_PresetRate->setCurrentIndex(i);
            found = true;
        }
    if (!found && comboBox_PresetRate->count() > 0 && parts.size() == 2) {
        const int at = comboBox_PresetRate->findText(parts.at(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
        comboBox_PresetRate->setCurrentIndex(at >= 0 ? at : 0);
    }
    qDebug() << "InputResolutionFrame::slot_autoSyncDataInputResolution() end";
}

// Lets a link change stand only when the external sources weigh 5 or less and both scenes stay
// within the layer limits; otherwise it shows a message and goes back to single link.
// IsExceedLimitWindow returns true when the limits are kept, against what its name suggests, so it
// must not be negated here.
void InputResolutionFrame::slot_DualLIinkEx(bool)
{
    if (!isPvmAndPgmRu4SlCountMoreThanSix() && IsExceedLimitWindow())
        return;
    CustomMegBox::informationMessageBox(m_parentWidget, tr("Tip"), tr("Exceeding hardware resource limits!"), tr("Ok"));
    radioButton_SingleLink->setChecked(true);
    radioButton_DualLink->setChecked(false);
}

// Writes both halves of a row with the row's signals blocked, so that on_unit_width and
// on_unit_height can correct each other's value without being called again.
void InputResolutionFrame::setRowQuietly(SliderWithSpinWidget *row, int value)
{
    const QSignalBlocker quiet(row);
    row->setSliderValue(value);
    row->setSpinBoxValue(value);
}

// Takes a new unit width and lowers the unit height if the mosaic would exceed its total size.
// Zero is ignored. The result is stored first and then drawn through applySpliceModel.
void InputResolutionFrame::on_unit_width(int iValue)
{
    StateModel::DeviceBaseInfo device;
    if (iValue == 0 || !firstDevice(device))
        return;
    DVIMOSICInput *src = mosaicCapability(device);
    if (!src)
        return;
    // With a constant range the width limit and the total are not applied, and the value is taken
    // as it comes.
    if (src->getIsConstantDVIMOSCIARange()) {
        m_canvasWidth = iValue;
        applySpliceModel();
        return;
    }
    const QStringList limit = src->getDVIMOSICTotalLimit().split(QLatin1Char('*'));
    if (limit.size() != 2)
        return;
    // The limit is a text of the form "width*height" and only its product counts. It is widened to
    // 64 bits before multiplying.
    const qint64 total = qint64(limit.at(0).toInt()) * limit.at(1).toInt();
    const int maxW = src->getDVIMOSCIACMaxWidth();
    const bool group = inMosaicGroup(device);
    // For the mosaic group the limits are those of a single unit, so columns and rows count as 1.
    // For other devices they apply to the whole grid.
    const qint64 c = group ? 1 : std::max(1, m_canvasColumns);
    const qint64 rw = group ? 1 : std::max(1, m_canvasRows);
    const qint64 w = c * iValue;
    if (maxW < w || total < w * rw * m_canvasHeight) {
        if (maxW < w) {
            // Too wide: the unit gets its share of the maximum, so 4096 across 2 columns gives
            // 2048. The height is lowered only if the total is still exceeded at that width.
            m_canvasWidth = int(maxW / c);
            setRowQuietly(m_unitWidth, m_canvasWidth);
            const qint64 h = m_canvasWidth > 0 ? total / (rw * c * m_canvasWidth) : m_canvasHeight;
            if (h < m_canvasHeight) {
                m_canvasHeight = int(h);
                setRowQuietly(m_unitHeight, m_canvasHeight);
            }
        } else {
            m_canvasWidth = iValue;
            // Wide enough but too many pixels: the width stands and the height pays. With a limit
            // of 3840*2160, 2 columns of 2560 and 1 row, the height becomes 8294400 / 5120 = 1620.
            m_canvasHeight = int(total / (w * rw));
            setRowQuietly(m_unitHeight, m_canvasHeight);
        }
    } else {
        m_canvasWidth = iValue;
    }
    applySpliceModel();
}

// The mirror of on_unit_width: the new height is kept where the maximum allows and the width gives
// way.
void InputResolutionFrame::on_unit_height(int iValue)
{
    StateModel::DeviceBaseInfo device;
    if (iValue == 0 || !firstDevice(device))
        return;
    DVIMOSICInput *src = mosaicCapability(device);
    if (!src)
        return;
    if (src->getIsConstantDVIMOSCIARange()) {
        m_canvasHeight = iValue;
        applySpliceModel();
        return;
    }
    const QStringList limit = src->getDVIMOSICTotalLimit().split(QLatin1Char('*'));
    if (limit.size() != 2)
        return;
    const qint64 total = qint64(limit.at(0).toInt()) * limit.at(1).toInt();
    const int maxH = src->getDVIMOSCIACMaxHeight();
    const bool group = inMosaicGroup(device);
    const qint64 c = group ? 1 : std::max(1, m_canvasColumns);
    const qint64 rw = group ? 1 : std::max(1, m_canvasRows);
    const qint64 h = rw * iValue;
    if (maxH < h || total < c * iValue * rw * m_canvasWidth) {
        if (maxH < h) {
            m_canvasHeight = int(maxH / rw);
            setRowQuietly(m_unitHeight, m_canvasHeight);
            const qint64 w = m_canvasHeight > 0 ? total / (rw * c * m_canvasHeight) : m_canvasWidth;
            if (w < m_canvasWidth) {
                m_canvasWidth = int(w);
                setRowQuietly(m_unitWidth, m_canvasWidth);
            }
        } else {
            m_canvasHeight = iValue;
            // With a limit of 3840*2160, 1 row, 2 columns and a height of 2160, each unit may be
            // 8294400 / (2160 * 2) = 1920 wide.
            m_canvasWidth = int(total / (h * c));
            setRowQuietly(m_unitWidth, m_canvasWidth);
        }
    } else {
        m_canvasHeight = iValue;
    }
    applySpliceModel();
}

// Redraws the current layout by emitting the button's own signal, because slot_SpliceModel finds
// the layout from sender(); a plain call would not give it the right sender. Model 0 is side by
// side and model 1 is stacked.
void InputResolutionFrame::applySpliceModel()
{
    if (m_spliceModel == 1)
        emit button_SpliceModel1->clicked(false);
    else if (m_spliceModel == 0)
        emit button_SpliceModel0->clicked(false);
}

// Finds the real input behind a name from kCombinations. The device's inputs of the given type are
// gathered in their stored order, and a final 1 or 2 picks the first or second, so "OPT2" with
// type 17 gives the second type 17 input. An empty default comes back when mixing is off, fewer
// than two inputs exist or the name ends otherwise.
StateModel::InputInfo InputResolutionFrame::getInputSourceInfo(QString name, EInputSourceType type) const
{
    StateModel::InputInfo result;
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    if (!control)
        return result;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    QList<StateModel::InputInfo> collected;
    if (m_isMixInputCombine)
        for (const StateModel::InputPropertyData &p : qAsConst(inputs))
            if (p.getInputInfo().inputType() == int(type))
                collected << p.getInputInfo();
    if (collected.size() < 2 || name.isEmpty())
        return result;
    const QChar last = name.at(name.size() - 1);
    const StateModel::InputInfo *from = last == QLatin1Char('2') ? &collected.at(1)
                                        : last == QLatin1Char('1') ? &collected.at(0)
                                                                   : nullptr;
    if (!from)
        return result;
    result.setInputSourceType(from->getInputSourceType());
    result.setInputSourceNo(from->getInputSourceNo());
    result.setGroupNo(from->getGroupNo());
    result.setName(from->getName());
    result.setTimingState(from->getTimingState());
    return result;
}

// Weighs the external sources used by open layers of the preview and program scenes together. A
// source group counts once however many layers show it: 1 for a single link, 2 otherwise. The
// result is true from a weight of 6, so three groups of weight 2 give true, and two of them with
// one of weight 1 do not. With data lacking it returns false.
bool InputResolutionFrame::isPvmAndPgmRu4SlCountMoreThanSix() const
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    StateModel::DeviceScenesData *pvw =
        scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PVW);
    StateModel::DeviceScenesData *pgm =
        scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PGM);
    if (!control || !pvw || !pgm)
        return false;
    QList<StateModel::StitchingWindow> layers, more;
    pvw->getWindowsList(layers);
    pgm->getWindowsList(more);
    layers += more;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    QList<int> counted;
    int weight = 0;
    for (const StateModel::StitchingWindow &layer : qAsConst(layers)) {
        if (!layer.getSwitch())
            continue;
        for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
            const StateModel::InputInfo in = p.getInputInfo();
            if (!matches(in, layer))
                continue;
            // Remembering the group number is what keeps a source shown in both scenes from being
            // counted twice.
            if (in.getIsExternalSource() && !counted.contains(in.getGroupNo())) {
                counted << in.getGroupNo();
                weight += in.getISingleDuilnk() == 0
                                  && OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(in.getInputSourceType()) == 0
                              ? 1
                              : 2;
            }
            break;
        }
    }
    return weight > 5;
}

// Returns true when every open layer set is within the limits, and false when one exceeds them or
// data is lacking. Preview and program are judged separately, unlike in
// isPvmAndPgmRu4SlCountMoreThanSix, which adds them up.
bool InputResolutionFrame::IsExceedLimitWindow() const
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    StateModel::DeviceScenesData *pvw =
        scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PVW);
    StateModel::DeviceScenesData *pgm =
        scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PGM);
    if (!control || !pvw || !pgm || !m_model)
        return false;
    const InputResourceStruct selected = m_model->stringToEnum(comboBox_Signal->currentText());
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    for (StateModel::DeviceScenesData *scene : {pvw, pgm}) {
        QList<StateModel::StitchingWindow> layers;
        scene->getWindowsList(layers);
        int s = 0, d = 0, k = 0;
        for (const StateModel::StitchingWindow &layer : qAsConst(layers)) {
            if (!layer.getSwitch())
                continue;
            EInputSourceType type = layer.getInputSourceType();
            if (layer.getInputSourceNo() == selected.m_sourceNo
                && int(layer.getInputSourceType()) == int(selected.inputSourceType)
                && layer.getHardGroupNo() == selected.m_groupNo) {
                for (const StateModel::InputPropertyData &p : qAsConst(inputs))
                    if (matches(p.getInputInfo(), layer)) {
                        // An external source selected on the page is counted as type 5 and not
                        // with the type its layer carries; other layers count with their own type.
                        if (p.getInputInfo().getIsExternalSource())
                            type = EInputSourceType(5);
                        break;
                    }
            }
            // Class 1 counts as a dual link and class 2 as 4K. Any other result counts as a single
            // link, which is the mildest reading.
            switch (OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(type)) {
            case 1:
                ++d;
                break;
            case 2:
                ++k;
                break;
            default:
                ++s;
                break;
            }
        }
        if (!withinLimits(s, d, k))
            return false;
    }
    return true;
}

// ---- Input combination ----------------------------------------------------------------

void InputResolutionFrame::CreateMosicSet()
{
    frame_CombineSet = new QFrame(this);
    auto *layout = new QVBoxLayout(frame_CombineSet);
    auto *r1 = new QHBoxLayout;
    label_CombineModel = caption(frame_CombineSet);
    button_SpliceModel0 = new CToolDeskSetButton(frame_CombineSet);
    button_SpliceModel1 = new CToolDeskSetButton(frame_CombineSet);
    for (auto *b : {button_SpliceModel0, button_SpliceModel1}) {
        b->setFixedSize(30, 30);
        b->setProperty("isLumeo", true);
        b->setProperty("isToolSetSwitch", true);
    }
    button_SpliceModel0->setProperty("input_set_ico_1x2_normal", true);
    button_SpliceModel1->setProperty("input_set_ico_2x1_normal", true);
    button_SpliceModel0->setToolTip(QString::fromUtf8("1\u00d72"));
    button_SpliceModel1->setToolTip(QString::fromUtf8("2\u00d71"));
    // Agrees with the starting values of the members, which are splice model 0 with 1 row and 2
    // columns.
    button_SpliceModel0->setChecked(true);
    r1->addWidget(label_CombineModel);
    r1->addWidget(button_SpliceModel0);
    r1->addWidget(button_SpliceModel1);
    r1->addStretch();
    layout->addLayout(r1);
    auto *r2 = new QHBoxLayout;
    label_CombineSource = caption(frame_CombineSet);
    comboBox_CombineSignal = combo(frame_CombineSet, 170);
    r2->addWidget(label_CombineSource);
    r2->addWidget(comboBox_CombineSignal);
    r2->addStretch();
    layout->addLayout(r2);
    label_UnitSize = caption(frame_CombineSet);
    layout->addWidget(label_UnitSize);
    m_unitWidth = new SliderWithSpinWidget(frame_CombineSet);
    m_unitWidth->setLabelWidth(70);
    layout->addWidget(m_unitWidth);
    m_unitHeight = new SliderWithSpinWidget(frame_CombineSet);
    m_unitHeight->setLabelWidth(70);
    layout->addWidget(m_unitHeight);
    // Both buttons share one slot, which tells them apart by sender().
    connect(button_SpliceModel0, &QToolButton::clicked, this, &InputResolutionFrame::slot_SpliceModel);
    connect(button_SpliceModel1, &QToolButton::clicked, this, &InputResolutionFrame::slot_SpliceModel);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so code that
    // selects a row has to call the slot itself, as slot_setCombineData does.
    connect(comboBox_CombineSignal, QOverload<int>::of(&QComboBox::activated), this,
            &InputResolutionFrame::on_comboBox_CombineSignal_CurrentChange);
}

// Fills the list of inputs that can lead a combination. The online flags are paired with the
// inputs by position, so the list stays empty when the counts differ.
void InputResolutionFrame::slot_setCombineSourceSelect()
{
    if (!m_model)
        return;
    const QList<int> online = m_model->getDevSignalListIsHaveSignal();
    comboBox_CombineSignal->clear();
    const QList<InputResourceStruct> inputs = m_model->getInputSourceList();
    if (online.size() != inputs.size()) {
        qDebug() << "InputResolutionFrame::slot_setCombineSourceSelect" << online.size() << inputs.size();
        return;
    }
    const QSignalBlocker quiet(comboBox_CombineSignal);
    StateModel::DeviceBaseInfo device;
    if (!firstDevice(device))
        return;
    const bool optOnly = inOptGroup(device);
    const QIcon onIcon(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    const QIcon offIcon(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    comboBox_CombineSignal->setIconSize(QSize(8, 8));
    for (int k = 0; k < inputs.size(); ++k) {
        const int type = int(inputs.at(k).inputSourceType);
        // The opt group offers type 17 only, other devices types 6, 16 and 17. On WF900 the row
        // chosen later is used directly as a row of kCombinations, so the model's input order has
        // to agree with that table.
        if (!(optOnly ? type == 17 : (type == 6 || type == 16 || type == 17)))
            continue;
        comboBox_CombineSignal->addItem(inputs.at(k).m_SignaName);
        comboBox_CombineSignal->setItemIcon(comboBox_CombineSignal->count() - 1, online.at(k) == 1 ? onIcon : offIcon);
    }
}

// Turns the chosen row into a combination type, two inputs and a unit size, then redraws. The row
// number decides, not the entry's name; the name only supplies the starting size.
void InputResolutionFrame::on_comboBox_CombineSignal_CurrentChange(int index)
{
    StateModel::DeviceBaseInfo device;
    if (index < 0 || !firstDevice(device) || !m_model)
        return;
    const InputResourceStruct r = m_model->stringToEnum(comboBox_CombineSignal->currentText());
    // Each side is checked separately, and a missing or too large value becomes the cap. A 3840 by
    // 2160 source starts at 2048 by 1080, a 1920 by 1080 one keeps its size.
    m_canvasWidth = r.m_activeWidth <= 0 || r.m_activeWidth > 2048 ? 2048 : r.m_activeWidth;
    m_canvasHeight = r.m_activeHeight <= 0 || r.m_activeHeight > 1080 ? 1080 : r.m_activeHeight;
    m_outputList.clear();
    StateModel::OutputInfo first, second;
    auto *registry = StateModel::DeviceBookModel::getInstance();
    auto take = [this, &first, &second](int row) {
        const CombinationRow &c = kCombinations[row];
        first.setInputInfo(getInputSourceInfo(QLatin1String(c.first), EInputSourceType(c.firstType)));
        second.setInputInfo(getInputSourceInfo(QLatin1String(c.second), EInputSourceType(c.secondType)));
    };
    if (registry->isDeviceWF900(device)) {
        if (index <= 5) {
            m_combineType = em_InputCombineType(index);
            take(index);
        } else {
            // Rows past the table fall back to type 0, and both units stay without an input.
            m_combineType = em_InputCombineType(0);
        }
    } else if (inOptGroup(device)) {
        if (index == 0) {
            m_combineType = em_InputCombineType(4);
            take(4);
        } else if (index == 1) {
            m_combineType = em_InputCombineType(5);
            take(5);
        }
    }
    // The entries carry only their inputs so far. slot_SpliceModel, reached through
    // applySpliceModel below, reads the inputs from this list and adds positions and sizes, so the
    // list must be filled first.
    m_outputList << first << second;
    // Written quietly, as the unit slots would otherwise adjust the size just taken and redraw
    // before the combination type reaches the canvas.
    setRowQuietly(m_unitWidth, m_canvasWidth);
    setRowQuietly(m_unitHeight, m_canvasHeight);
    m_canvas->setInputCombineType(m_combineType);
    applySpliceModel();
    m_canvas->update();
}

// Lays out the two units for the button that emitted the signal and redraws the canvas. Called
// directly, without a sender, it does nothing.
void InputResolutionFrame::slot_SpliceModel(bool)
{
    QObject *button = sender();
    if (!button)
        return;
    StateModel::InputInfo firstInput, secondInput;
    // The inputs are saved before the list is rebuilt, since changing the layout should keep which
    // input is in which unit.
    if (m_outputList.size() >= 2) {
        firstInput = m_outputList.at(0).getInputInfo();
        secondInput = m_outputList.at(1).getInputInfo();
        m_outputList.clear();
    }
    int totalW = 3840, totalH = 1080;
    if (button == button_SpliceModel0 || button == button_SpliceModel1) {
        const bool side = button == button_SpliceModel0;
        button_SpliceModel0->setChecked(side);
        button_SpliceModel1->setChecked(!side);
        StateModel::OutputInfo a, b;
        a.setLocation(QPoint(0, 0));
        // For units of 1920 by 1080 the second one lies at (1920, 0) side by side, for a total of
        // 3840 by 1080, or at (0, 1080) stacked, for a total of 1920 by 2160.
        b.setLocation(side ? QPoint(m_canvasWidth, 0) : QPoint(0, m_canvasHeight));
        a.setSize(QSize(m_canvasWidth, m_canvasHeight));
        b.setSize(QSize(m_canvasWidth, m_canvasHeight));
        a.setInputInfo(firstInput);
        b.setInputInfo(secondInput);
        m_outputList = {a, b};
        totalW = side ? 2 * m_canvasWidth : m_canvasWidth;
        totalH = side ? m_canvasHeight : 2 * m_canvasHeight;
        // Rows and columns have to be set before SetScreenList, which walks the grid by them.
        m_canvasRows = side ? 1 : 2;
        m_canvasColumns = side ? 2 : 1;
        m_spliceModel = side ? 0 : 1;
    }
    SetScreenList(m_outputList);
    slot_IutputCustomCanvasWH(totalW, totalH);
}

// Makes one cell for each grid position, taking the units row by row: position k is row * columns
// + column. Units missing from the list simply get no cell. The cells belong to the page, and the
// canvas works with the same pointers.
void InputResolutionFrame::SetScreenList(QList<StateModel::OutputInfo> lstOutput)
{
    QList<ScreenInfo *> old = m_screenInfoList;
    m_screenInfoList.clear();
    for (int r = 0; r < m_canvasRows; ++r)
        for (int c = 0; c < m_canvasColumns; ++c) {
            const int k = r * m_canvasColumns + c;
            if (k >= lstOutput.size())
                break;
            auto *cell = new ScreenInfo;
            cell->rowIndex = r;
            cell->columnIndex = c;
            cell->x = lstOutput.at(k).startX();
            cell->y = lstOutput.at(k).startY();
            cell->width = lstOutput.at(k).width();
            cell->height = lstOutput.at(k).height();
            cell->name = tr("Output") + QString::number(k + 1);
            cell->number = k + 1;
            m_screenInfoList << cell;
        }
    m_canvas->setScreenInfoList(m_screenInfoList);
    m_canvas->setInputInfoList(lstOutput);
    // The canvas holds the new cells now; the old ones are nobody's.
    qDeleteAll(old);
}

void InputResolutionFrame::slot_IutputCustomCanvasWH(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // The smaller ratio makes the whole mosaic fit without distortion. In an area of 384 by 216, a
    // 3840 by 1080 mosaic gets min(0.1, 0.2) = 0.1 and is drawn at 384 by 108. The minimum per
    // cell can make the canvas larger than the scaled mosaic.
    const double scale = std::min(double(m_canvas->areaWidth) / width, double(m_canvas->areaHeight) / height);
    m_canvas->setScale(scale);
    m_canvas->setFixedSize(std::max(int(width * scale), m_canvasColumns * 62),
                           std::max(int(height * scale), m_canvasRows * 22));
    m_canvas->update();
}

// Loads the stored combination into the mosaic controls. The ranges come first so the stored size
// is not clamped to old ones, then layout, source row and unit size, and last the stored inputs in
// place of those the row implied.
void InputResolutionFrame::slot_setCombineData()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    DVIMOSICInput *src = control ? mosaicCapability(device) : nullptr;
    if (!src)
        return;
    m_unitWidth->setSliderRange(src->getDVIMOSCIACMinWidth(), src->getDVIMOSCIACSLUnitMaxWidth());
    m_unitWidth->setSpinBoxRange(src->getDVIMOSCIACMinWidth(), src->getDVIMOSCIACSLUnitMaxWidth());
    m_unitHeight->setSliderRange(src->getDVIMOSCIACMinHeight(), src->getDVIMOSCIACSLUnitMaxHeight());
    m_unitHeight->setSpinBoxRange(src->getDVIMOSCIACMinHeight(), src->getDVIMOSCIACSLUnitMaxHeight());
    StateModel::InputSourceCombine combine;
    if (readsStoredCombination(device)) {
        // The combination is taken from the preview scene, the one slot_sendCombineData writes to.
        // Without that scene it stays empty and the first row of the source list is used.
        if (StateModel::DeviceScenesData *pvw = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PVW))
            combine = pvw->getInputCombine();
        // Has to be set before a source row is applied, because getInputSourceInfo returns empty
        // inputs while this flag is false.
        m_isMixInputCombine = true;
        m_canvas->setIsMixInputCombine(true);
    } else {
        m_isMixInputCombine = false;
        m_canvas->setIsMixInputCombine(false);
    }
    const QList<StateModel::InputSourceRegion> regions = combine.listInputSourceRegion();
    if (regions.isEmpty()) {
        on_comboBox_CombineSignal_CurrentChange(0);
        return;
    }
    auto *registry = StateModel::DeviceBookModel::getInstance();
    QList<StateModel::InputInfo> combinable;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        const int type = p.getInputInfo().inputType();
        if ((registry->isDeviceWF900(device) && (type == 6 || type == 16 || type == 17))
            || (inOptGroup(device) && type == 17))
            combinable << p.getInputInfo();
    }
    {
        // The layout is restored without emitting anything. m_spliceModel must be right before the
        // source row is applied below, as that redraws through applySpliceModel.
        const QSignalBlocker q0(button_SpliceModel0), q1(button_SpliceModel1);
        const bool stacked = combine.iCombineTypeRow() == 2 && combine.iCombineTypeColumn() == 1;
        button_SpliceModel1->setChecked(stacked);
        button_SpliceModel0->setChecked(!stacked);
        m_spliceModel = stacked ? 1 : 0;
    }
    int index = 0;
    // The position among the combinable inputs is used as a row of the source list, so this filter
    // and the one in slot_setCombineSourceSelect have to keep the same inputs in the same order.
    // If the first region matches nothing, row 0 is used.
    for (int i = 0; i < combinable.size(); ++i)
        if (matches(combinable.at(i), regions.first())) {
            index = i;
            break;
        }
    comboBox_CombineSignal->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the row is applied by hand. This also sets a
    // unit size from the source, which the stored size then replaces.
    on_comboBox_CombineSignal_CurrentChange(index);
    StateModel::InputInfo firstInput, secondInput;
    for (const StateModel::InputInfo &in : qAsConst(combinable)) {
        if (matches(in, regions.first()))
            firstInput = in;
        else if (regions.size() > 1 && matches(in, regions.at(1)))
            secondInput = in;
    }
    QSize unit = regions.first().getSize();
    if (unit.isEmpty())
        unit = QSize(1920, 1080);
    // Unlike setRowQuietly this leaves the signals on, so slots connected to the rows receive the
    // stored size.
    m_unitWidth->setSliderValue(unit.width());
    m_unitWidth->setSpinBoxValue(unit.width());
    m_unitHeight->setSliderValue(unit.height());
    m_unitHeight->setSpinBoxValue(unit.height());
    // Done last, because applying the source row set inputs by the table, and the stored pair may
    // be a different one.
    if (m_outputList.size() >= 2) {
        m_outputList[0].setInputInfo(firstInput);
        m_outputList[1].setInputInfo(secondInput);
        SetScreenList(m_outputList);
        m_canvas->update();
    }
}

// Stores the page's layout as the combination of the given device and of its preview scene, and
// announces it. When nothing differs from what is stored, it neither writes nor emits.
void InputResolutionFrame::slot_sendCombineData(StateModel::DeviceControlData *data)
{
    if (!data)
        return;
    // The control data is the registry's own: its key is the device it belongs to.
    StateModel::DeviceBaseInfo device;
    bool known = false;
    const auto &registry = StateModel::DeviceControlDataModel::getInstance()->getDevBaseAndControlData();
    // The device is found by comparing addresses, so the argument must point into the registry
    // itself; for a copy no key is found and nothing happens.
    for (auto it = registry.cbegin(); it != registry.cend() && !known; ++it)
        if (&it.value() == data) {
            device = it.key();
            known = true;
        }
    if (!known)
        return;
    // A device whose inputs were never read gets no combination made from nothing; it is
    // still announced, so that the writer can say nothing was sent to it.
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    if (inputs.isEmpty()) {
        emit signal_set_input_combine();
        return;
    }
    // The old rows, columns and regions are read before the setters below overwrite them in this
    // same object, since the comparison needs both states.
    StateModel::InputSourceCombine combine = data->getInputSourceCombine();
    const int oldRows = combine.iCombineTypeRow();
    const int oldColumns = combine.iCombineTypeColumn();
    const QList<StateModel::InputSourceRegion> oldRegions = combine.listInputSourceRegion();
    combine.setICombineRegionCount(m_canvasRows * m_canvasColumns);
    combine.setICombineTypeRow(m_canvasRows);
    combine.setICombineTypeColumn(m_canvasColumns);
    QList<StateModel::InputSourceRegion> regions;
    for (int r = 0; r < m_canvasRows; ++r)
        for (int c = 0; c < m_canvasColumns; ++c) {
            StateModel::InputSourceRegion region;
            region.setX(m_canvasWidth * c);
            region.setY(m_canvasHeight * r);
            region.setSize(QSize(m_canvasWidth, m_canvasHeight));
            // Units and regions are joined by position, which works because slot_SpliceModel
            // places units at the same multiples of the unit size. A region without a unit at its
            // position keeps its default input.
            for (const StateModel::OutputInfo &unit : qAsConst(m_outputList))
                if (unit.getLocation() == region.getLocation()) {
                    region.setEInputSourceType(unit.getInputInfo().getInputSourceType());
                    region.setIInputSourceNo(unit.getInputInfo().getInputSourceNo());
                    region.setIGroupNo(unit.getInputInfo().getGroupNo());
                    break;
                }
            regions << region;
        }
    combine.setListInputSourceRegion(regions);
    // Looks at the cheap differences first: region count, grid and unit size. Comparing the first
    // region's size is enough for the new side, as all its regions share one size.
    bool changed = oldRegions.size() != regions.size() || oldRows != m_canvasRows || oldColumns != m_canvasColumns
                   || (!regions.isEmpty() && !oldRegions.isEmpty() && oldRegions.first().getSize() != regions.first().getSize());
    // With grid and size equal, only the inputs can still differ, for instance after HDMI1 and
    // HDMI2 were swapped. Regions are compared by location, so a different order in the stored
    // list is not taken for a change.
    for (const auto &o : oldRegions) {
        if (changed)
            break;
        for (const auto &n : qAsConst(regions))
            if (o.getLocation() == n.getLocation()
                && (int(o.getEInputSourceType()) != int(n.getEInputSourceType())
                    || o.getIInputSourceNo() != n.getIInputSourceNo() || o.getIGroupNo() != n.getIGroupNo())) {
                changed = true;
                break;
            }
    }
    if (!changed)
        return;
    data->setInputSourceCombine(combine);
    StateModel::DeviceBaseInfo first;
    if (!firstDevice(first))
        return;
    // Each device's combination is its own (the copy keeps its stored flags): it goes to that
    // device's scene.
    if (StateModel::DeviceScenesData *pvw = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
            CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PVW))
        pvw->setInputCombine(combine);
    emit signal_set_input_combine();
}

// True only when window 0 of the preview scene is open and shows a type 14 input, while source
// backup is switched on and the type 14 entry has a backup type other than 255. Lacking device,
// scene or control data gives false.
bool InputResolutionFrame::isNeedMosaicInputCombineStrict() const
{
    StateModel::DeviceBaseInfo device;
    if (!firstDevice(device))
        return false;
    StateModel::DeviceScenesData *pvw = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        CommonType::em_DEVICEMODEL(1), device, PRESET_EDIT_PVW);
    if (!pvw)
        return false;
    QList<StateModel::StitchingWindow> layers;
    pvw->getWindowsList(layers);
    StateModel::StitchingWindow main;
    for (const StateModel::StitchingWindow &layer : qAsConst(layers))
        if (layer.getWindowNum() == 0) {
            main = layer;
            break;
        }
    if (!main.getSwitch() || int(main.getInputSourceType()) != 14)
        return false;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return false;
    const StateModel::InputSourceBackupInfo backup = control->getInputSourceBackupInfo();
    StateModel::SignalSourceBackupInfo pair;
    for (const StateModel::SignalSourceBackupInfo &p : backup.getBackupList())
        if (p.getSourceType() == 14) {
            pair = p;
            break;
        }
    if (pair.getBackupType() == 255)
        return false;
    return backup.getIsOpenBackup();
}

// Finds the input by type, number and group and not by its shown name. When the main list lacks
// it, nothing is changed.
bool InputResolutionFrame::chooseInput(const StateModel::InputInfo &input)
{
    if (!m_model)
        return false;
    auto same = [&](const QString &name) {
        const InputResourceStruct r = m_model->stringToEnum(name);
        return int(r.inputSourceType) == int(input.getInputSourceType()) && r.m_sourceNo == input.getInputSourceNo()
               && r.m_groupNo == input.getGroupNo();
    };
    int entry = -1;
    // Entries disabled by slot_setEInputSourceList carry the value 1 in this role and are passed
    // over, so this cannot select what the operator could not.
    for (int k = 0; k < comboBox_Signal->count() && entry < 0; ++k)
        if (same(comboBox_Signal->itemText(k)) && (comboBox_Signal->itemData(k, Qt::UserRole - 1).toInt() != 1))
            entry = k;
    if (entry < 0)
        return false;
    // Selecting the row that is already current emits nothing, so the handler is called directly
    // to load the input again.
    if (comboBox_Signal->currentIndex() == entry)
        on_comboBox_Signal_CurrentChange(entry);
    else
        comboBox_Signal->setCurrentIndex(entry);
    // The EDID list follows when it holds the input. If it does not, its selection stays and the
    // result is still true, as the main list decides.
    for (int k = 0; k < comboBox_Signal_EDID->count(); ++k) {
        if (!same(comboBox_Signal_EDID->itemText(k)))
            continue;
        if (comboBox_Signal_EDID->currentIndex() == k)
            on_comboBox_Signal_EDID_CurrentChange(k);
        else
            comboBox_Signal_EDID->setCurrentIndex(k);
        break;
    }
    return true;
}
