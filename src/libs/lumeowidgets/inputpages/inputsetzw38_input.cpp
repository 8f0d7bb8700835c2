// Loading the ZW38 page from the device, its lists and limits, and the EDID section.
#include "inputsetzw38.h"

#include "comboboxex.h"
#include "ctooldesksetbutton.h"
#include "custommegbox.h"
#include "customcanvasframe.h"
#include "inputfilechooser.h"
#include "inputresolutionmodel.h"
#include "lineeditex.h"
#include "outputresolutionmodel.h"
#include "pushbuttonex.h"
#include "radiobuttonex.h"
#include "scrollbarex.h"
#include "sliderwithspinwidget.h"
#include "toolbuttoncombine.h"

#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <inputsourcecombine.h>
#include <inputsources.h>
#include <orincurrencycommonforlumeo.h>
#include <timingconstraint.h>

#include <QAbstractItemView>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "internal/inputsetzw38_p.h"

#include <algorithm>

using namespace InputSetZW38Internal;

// Rebuilds the page from the first selected device in three stages: the online flags, one record
// per configurable input, then the signal list and its current choice. With no selection or no
// capability the page keeps what it shows. Without control data only the flags and the visibility
// of the 1x1 button are brought up to date.
void InputSetZW38::setInputResoulutionData()
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
    const StateModel::DeviceBaseInfo device = devices.first();
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    DeviceCapability *capability = registry->getDeviceXmlConfigInfo(device);
    if (!capability) {
        qDebug() << "current device is empty";
        return;
    }
    // Has to run before setEInputSourceList below, because setEInputSourceListFrame compares the
    // number of flags with the number of inputs and leaves the signal list alone when they differ.
    setDevSignalListIsHaveSignal();
    button_Splice1x1->setVisible(registry->isProtocol2_4(device));
    if (!control)
        return;
    const StateModel::InputSourceCombine combine = control->getInputSourceCombine();
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);

    // A first pass over the inputs collects what the mosaic record needs, so the result does not
    // depend on whether the mosaic comes before or after its DVI inputs in the device's list. The
    // reference is the EDID data of the first DVI input whose timing status is 1, and stays
    // default-constructed when there is none.
    StateModel::EDIDData reference;
    QList<StateModel::InputInfo> dviInputs;
    bool haveReference = false;
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        const StateModel::InputInfo info = p.getInputInfo();
        if (info.inputType() != kDVI && info.inputType() != kDDVI)
            continue;
        // The position in this list matters: it gives the DVI inputs their numbers when the mosaic
        // units are named further down, so each DVI input is added whatever its timing status.
        dviInputs << info;
        if (!haveReference && info.timingStatus() == 1) {
            reference = p.getEDIDData();
            haveReference = true;
        }
    }

    QList<InputResourceStruct> result;
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        const StateModel::InputInfo info = p.getInputInfo();
        const int type = info.inputType();
        // The DVI and OPT kinds get no record of their own. The DVI inputs appear through the
        // units of the mosaic instead.
        if (info.getGroupNo() == -1 || type == kDVI || type == kDDVI || type == kOPT || type == kOPTMosaic)
            continue;
        InputResourceStruct r;
        r.m_groupName = info.getGroupName();
        r.m_groupNo = info.getGroupNo();
        r.m_singleDualLink = info.getISingleDuilnk();
        r.m_sourceNo = info.getInputSourceNo();
        r.inputSourceType = info.getInputSourceType();
        r.m_timingState = info.timingStatus();
        r.m_SignaName = info.getName();
        r.m_scanState = info.scanstatus();
        const StateModel::EDIDData edid = p.getEDIDData();
        // Rates are held in hundredths of a hertz throughout, so 6000 is 60 Hz. The text of a rate
        // has to go through toRate before it can be compared with this value.
        r.m_frameRate = edid.getframerateCount();
        r.m_activeWidth = edid.getActiveWidth();
        r.m_activeHeight = edid.getActiveHeight();
        r.m_EDIDData = edid.getEDIDData();
        r.m_hTotal = edid.gethTotal();
        r.m_vTotal = edid.getvTotal();
        r.m_operType = int(p.getOperType());
        IInputSource *source = capability->getInputSource(info.getInputSourceType());
        // An input without resolution support is left out of the records.
        // setDevSignalListIsHaveSignal makes the same test, and the two must stay alike, since
        // flags and signals are matched by position.
        if (!source || source->getIsSupportResolutionRefix() == 0) {
            qDebug() << "IInputSource is empty";
            continue;
        }
        InputSourceXMLInfo &x = r.m_inputSourceXMLInfo;
        x.strResolutionRefresRate = source->getResolutionRefresRate();
        x.maxBandwidth = source->getMaxBandwidth();
        x.strDefaultPresetResolution = source->getDefaultPresetResolution();
        x.isSupportResolutionRefix = source->getIsSupportResolutionRefix();
        x.minWidthResolution = source->getMinWidthResolution();
        x.minHeightResolution = source->getMinHeightResolution();
        x.maxWidthResolution = source->getMaxWidthResolution();
        x.maxHeightResolution = source->getMaxHeightResolution();
        x.DLResolution = source->getDLResolutionRefresRate();
        x.DualMaxBandwidth = source->getDLMaxBandwidth();
        x.DLDefaultPresetResolution = source->getDLDefaultPresetResolution();
        x.DLminWidthResolution = source->getDLminWidthResolution();
        x.DLminHeightResolution = source->getDLminHeightResolution();
        x.DLmaxWidthResolution = source->getDLmaxWidthResolution();
        x.DLmaxHeightResolution = source->getDLmaxHeightResolution();
        x.strCustomRate = source->getCustomRefresRate();
        // A step of at least 1 is needed because the slider handlers and IsChageValue take
        // remainders by it, and a step of 0 would divide by zero.
        x.widthStep = std::max(1, source->getWidthStep());
        x.heightStep = std::max(1, source->getHeightStep());

        // The link mode of the input decides which set of limits counts. A width such as 2560 can
        // lie outside the single link range and inside the dual link one.
        const bool dual = r.m_singleDualLink != 0;
        const int minW = dual ? x.DLminWidthResolution : x.minWidthResolution;
        const int maxW = dual ? x.DLmaxWidthResolution : x.maxWidthResolution;
        const int minH = dual ? x.DLminHeightResolution : x.minHeightResolution;
        const int maxH = dual ? x.DLmaxHeightResolution : x.maxHeightResolution;
        // A size outside the limits is replaced by the default preset of the link mode, written as
        // width*height@rate. One bad dimension replaces both, so the pair stays a real resolution.
        // Where the preset does not split into two parts at the @, the device's own values are
        // kept.
        if (r.m_activeWidth < minW || r.m_activeWidth > maxW || r.m_activeHeight < minH || r.m_activeHeight > maxH) {
            const QStringList parts = (dual ? x.DLDefaultPresetResolution : x.strDefaultPresetResolution)
                                          .split(QLatin1Char('@'));
            if (parts.size() == 2) {
                const QStringList size = parts.at(0).split(QLatin1Char('*'));
                if (size.size() == 2) {
                    r.m_activeWidth = size.at(0).toInt();
                    r.m_activeHeight = size.at(1).toInt();
                }
                const int rate = toRate(parts.at(1));
                // A rate of 0 or less is no rate.
                if (rate > 0)
                    r.m_frameRate = rate;
            }
        }
        if (type == kMosaic) {
            // The mosaic takes its size from the reference DVI input and not from its own record.
            // With no usable reference it falls back to 1920x1080 for single link and 3840x1080
            // for dual link, which overrides the range check just made.
            if (reference.getActiveWidth() != 0 || reference.getActiveHeight() != 0) {
                r.m_activeWidth = reference.getActiveWidth();
                r.m_activeHeight = reference.getActiveHeight();
            } else {
                r.m_activeWidth = dual ? 3840 : 1920;
                r.m_activeHeight = 1080;
            }
            r.m_combineFlag = 1;
            const int model = getCombineType(combine.iCombineTypeRow(), combine.iCombineTypeColumn());
            // A row and column count that matches none of the splice models gives a negative
            // number. The record then keeps its default combine type and the current splice button
            // stays as it was.
            if (model >= 0) {
                r.m_combineType = model;
                m_currentSpliceButton = getSpliceModelButton(model);
            }
            const QList<StateModel::InputSourceRegion> regions = combine.listInputSourceRegion();
            // The page has one unit size for the whole mosaic, so the first region stands for all
            // of them.
            if (!regions.isEmpty()) {
                r.m_unitWidth = regions.first().width();
                r.m_unitHeight = regions.first().height();
            }
            // The unit list is rebuilt from the stored regions, one entry per region with its
            // place, its size and the DVI input it shows. Clearing first keeps units of an earlier
            // load from piling up.
            m_spliceOutputList.clear();
            for (const StateModel::InputSourceRegion &region : regions) {
                StateModel::OutputInfo unit;
                unit.setLocation(region.getLocation());
                unit.setSize(region.getSize());
                StateModel::InputInfo in;
                in.setGroupNo(region.getIGroupNo());
                in.setInputSourceType(region.getEInputSourceType());
                in.setInputSourceNo(region.getIInputSourceNo());
                // A unit is named after the position of its input in dviInputs, counted from 1:
                // the input at index 2 becomes DVI3. Both source and group number must agree. A
                // region whose input is not in the list keeps its numbers but gets no name.
                for (int k = 0; k < dviInputs.size(); ++k)
                    if (dviInputs.at(k).getInputSourceNo() == region.getIInputSourceNo()
                        && dviInputs.at(k).getGroupNo() == region.getIGroupNo()) {
                        in.setName(QStringLiteral("DVI%1").arg(k + 1));
                        break;
                    }
                unit.setInputInfo(in);
                m_spliceOutputList << unit;
            }
            // The record's cells are not used by this page, which draws its own.
        }
        result << r;
    }
    setEInputSourceList(result);
    // setEInputSourceListFrame has usually run the choice already, but it returns early when the
    // flag and input counts differ. This call then still refreshes the page for the signal shown.
    // An empty list has index -1, which the handler ignores.
    on_comboBox_Signal_CurrentChange(comboBox_Signal->currentIndex());
}

// Builds one flag per listed signal, 1 only where the devices compared all report timing status 1
// for it. Devices without control data or capability take no part. setEInputSourceListFrame turns
// the flags into icons by position, so the order of the inputs must be kept.
void InputSetZW38::setDevSignalListIsHaveSignal()
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    m_sourceSignalIsOnLineList.clear();
    for (const StateModel::DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control)
            continue;
        DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
        if (!capability)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        QList<int> online;
        for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
            const StateModel::InputInfo info = p.getInputInfo();
            const int type = info.inputType();
            // The list gives the signal list its icons by position, so it leaves out the
            // kinds that list leaves out (SDI, CVBS, USB) as well.
            if (type == kNone || type == kDVI || type == kDDVI || type == kOPT || type == kOPTMosaic || type == kSDI
                || type == kCVBS || type == kUSB)
                continue;
            IInputSource *source = capability->getInputSource(info.getInputSourceType());
            if (!source || source->getIsSupportResolutionRefix() == 0) {
                qDebug() << "IInputSource is empty";
                continue;
            }
            online << (info.timingStatus() == 1 ? 1 : 0);
        }
        if (m_sourceSignalIsOnLineList.isEmpty()) {
            m_sourceSignalIsOnLineList = online;
        } else {
            // Flags of further devices are combined position by position with a logical and: 1,0,1
            // with 1,1,0 gives 1,0,0. The length stays that of the first device that had flags,
            // and only the positions both lists have are compared.
            for (int i = 0; i < m_sourceSignalIsOnLineList.size() && i < online.size(); ++i)
                m_sourceSignalIsOnLineList[i] = (m_sourceSignalIsOnLineList.at(i) == 1 && online.at(i) == 1) ? 1 : 0;
        }
    }
}

// Stores the records and derives the lookups from them: the rate table for the link mode of each
// input, its custom rates and the record itself. The signal name is the key everywhere, also in
// stringToEnum, so inputs are told apart by name alone and names have to differ.
void InputSetZW38::setEInputSourceList(const QList<InputResourceStruct> &records)
{
    qDebug() << "InputSetZW38::setEInputSourceList start";
    m_inputResourceList = records;
    m_eInputSourceList.clear();
    m_signalResolutionRates.clear();
    for (const InputResourceStruct &r : records) {
        m_signalCustomRates[r.m_SignaName] = r.m_inputSourceXMLInfo.strCustomRate;
        const RateTable table = tableOf(r.m_singleDualLink != 0 ? r.m_inputSourceXMLInfo.DLResolution
                                                                : r.m_inputSourceXMLInfo.strResolutionRefresRate);
        m_signalResolutionRates.emplace(r.m_SignaName.toStdString(), table);
        m_signalResources[r.m_SignaName.toStdString()] = r;
        // SDI, CVBS and USB inputs stay in m_inputResourceList, where stringToEnum can find them,
        // but are kept out of the list the operator chooses from. The online flags leave out the
        // same three kinds.
        const int type = int(r.inputSourceType);
        if (type != kSDI && type != kCVBS && type != kUSB)
            m_eInputSourceList << r;
    }
    setEInputSourceListFrame();
    qDebug() << "InputSetZW38::setEInputSourceList end";
}

// Fills the signal list with names and online icons, then restores the operator's choice and runs
// it once. It relies on m_sourceSignalIsOnLineList being up to date.
void InputSetZW38::setEInputSourceListFrame()
{
    // Flags and signals belong together by position, so with differing counts an icon could end up
    // on the wrong signal. The list then stays as it was.
    if (m_sourceSignalIsOnLineList.size() != m_eInputSourceList.size()) {
        qDebug() << "InputSetZW38::setEInputSourceListFrame" << m_sourceSignalIsOnLineList.size()
                 << m_eInputSourceList.size();
        return;
    }
    // clear() and the first addItem() both change the current index. Left connected, the handler
    // would run on a half-filled list and overwrite m_signalIndex, which is needed below to find
    // the earlier choice again.
    disconnect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputSetZW38::on_comboBox_Signal_CurrentChange);
    comboBox_Signal->clear();
    const QIcon online(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    const QIcon offline(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    for (int i = 0; i < m_eInputSourceList.size(); ++i) {
        comboBox_Signal->addItem(QIcon(), m_eInputSourceList.at(i).m_SignaName);
        if (i < m_sourceSignalIsOnLineList.size())
            comboBox_Signal->setItemIcon(i, m_sourceSignalIsOnLineList.at(i) == 1 ? online : offline);
    }
    // Reconnects only while the page's connections are on, so a refill does not bring back a
    // connection that disAllConnect took away. The other handlers that disconnect for a moment
    // follow the same rule.
    if (m_connected)
        connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputSetZW38::on_comboBox_Signal_CurrentChange);
    if (m_eInputSourceList.isEmpty() || m_signalIndex < 0 || m_signalIndex >= comboBox_Signal->count())
        return;
    const InputResourceStruct r = stringToEnum(comboBox_Signal->itemText(m_signalIndex));
    // The earlier position is kept only if it still holds the same input by type, source number
    // and group. After a reload for another device, position 2 may be a different input, and the
    // choice then goes back to the first signal.
    const bool same = r.inputSourceType == m_currentResource.inputSourceType
                      && r.m_sourceNo == m_currentResource.m_sourceNo && r.m_groupNo == m_currentResource.m_groupNo;
    const int index = same ? m_signalIndex : 0;
    disconnect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputSetZW38::on_comboBox_Signal_CurrentChange);
    comboBox_Signal->setCurrentIndex(index);
    if (m_connected)
        connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputSetZW38::on_comboBox_Signal_CurrentChange);
    // Called directly because the refill has already put the index at 0: selecting 0 again would
    // emit nothing. With the signal disconnected above, the choice runs exactly once for any
    // index.
    on_comboBox_Signal_CurrentChange(index);
}

bool InputSetZW38::chooseInput(const StateModel::InputInfo &input)
{
    const int type = int(input.getInputSourceType());
    // Returns the first list position whose record satisfies the given test, or -1. The test works
    // on the record found through the item's name, as the list items carry only text.
    auto find = [&](auto matches) {
        for (int k = 0; k < comboBox_Signal->count(); ++k)
            if (matches(stringToEnum(comboBox_Signal->itemText(k))))
                return k;
        return -1;
    };
    int k = find([&](const InputResourceStruct &r) {
        return int(r.inputSourceType) == type && r.m_sourceNo == input.getInputSourceNo()
            && r.m_groupNo == input.getGroupNo();
    });
    // Where the page lists the DVI inputs only through the mosaic they form, a DVI input
    // picked elsewhere is shown as that mosaic.
    if (k < 0 && (type == kDVI || type == kDDVI))
        k = find([](const InputResourceStruct &r) { return int(r.inputSourceType) == kMosaic; });
    if (k < 0)
        return false;
    if (comboBox_Signal->currentIndex() != k)
        comboBox_Signal->setCurrentIndex(k); // connected, its change signal runs the choice
    // The remembered index still differs when the connections are off or the list already stood at
    // k, so the handler has not run for it. When the signal did its work, the two are equal and
    // the choice is not run twice.
    if (m_signalIndex != k)
        on_comboBox_Signal_CurrentChange(k);
    return true;
}

// Looks a record up by signal name and returns a copy, so changes to it do not reach the stored
// list. The loop runs to the end, so the last of equal names wins. An unknown name gives a
// default-constructed record, and callers get no other sign of the miss.
InputResourceStruct InputSetZW38::stringToEnum(QString name) const
{
    InputResourceStruct found;
    for (const InputResourceStruct &r : m_inputResourceList)
        if (r.m_SignaName == name)
            found = r;
    return found;
}

// Brings the whole page in line with the chosen signal. The record comes from the current text of
// the list and the index is only remembered, so a caller must have the list already standing at
// that index. The order matters: m_currentResource and the steps are set first, because later
// steps and slider handlers read them.
void InputSetZW38::on_comboBox_Signal_CurrentChange(int index)
{
    qDebug() << "on_comboBox_Signal_CurrentChange index = " << index;
    if (index < 0)
        return;
    InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    m_signalIndex = index;
    m_currentResource = r;
    // Records that were not filled from a device, such as the empty one for an unknown name, may
    // carry no step. The lower bound of 1 keeps the remainders taken by it valid.
    m_widthStep = std::max(1, r.m_inputSourceXMLInfo.widthStep);
    m_heightStep = std::max(1, r.m_inputSourceXMLInfo.heightStep);
    m_customWidth->setStepValue(m_widthStep);
    m_customHeight->setStepValue(m_heightStep);
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first());
    IInputSource *src = capability ? capability->getInputSource(r.inputSourceType) : nullptr;
    if (int(r.inputSourceType) == kMosaic) {
        combine_button->setEnabled(true);
        // The cast gives null both for a missing source and for one that is not a DVI mosaic, so
        // one test covers the two. The link mode buttons appear only where the mosaic supports
        // dual link.
        const auto *mosaicSource = dynamic_cast<DVIMOSICInput *>(src);
        if (mosaicSource && mosaicSource->getIsSupportDualDVI())
            for (QWidget *w : std::initializer_list<QWidget *>{radiobutton_single, radiobutton_double,
                                                               label_InputModel})
                if (w->isHidden())
                    w->show();
        m_pScroller->show();
        setCombineImages(QLatin1String(kTriangle));
        m_pScroller->setEnabled(true);
    } else {
        // Other inputs have neither link mode choice nor units, so the mosaic area is folded away
        // and disabled.
        combine_button->setEnabled(false);
        radiobutton_single->hide();
        radiobutton_double->hide();
        label_InputModel->hide();
        m_pScroller->hide();
        setCombineImages(QLatin1String(kTrianglePackUp));
        m_pScroller->setEnabled(false);
    }
    DVIMOSICInput *src14 = mosaicCapability(devices.first());
    if (r.m_singleDualLink != 0) {
        radiobutton_double->setChecked(true);
        radiobutton_single->setChecked(false);
        showDulLinkModel();
        if (!src14)
            return;
        // The lower limits of a unit are shared by both link modes. Only the upper limits differ,
        // which is why they are set again at each choice.
        setRange(m_unitWidth, src14->getDVIMOSCIACMinWidth(), src14->getDVIMOSCIACDLUnitMaxWidth());
        setRange(m_unitHeight, src14->getDVIMOSCIACMinHeight(), src14->getDVIMOSCIACDLUnitMaxHeight());
        m_canvas->setInputModel(INPUT_MODEL_DUAL);
    } else {
        radiobutton_single->setChecked(true);
        radiobutton_double->setChecked(false);
        if (!src14)
            return;
        setRange(m_unitWidth, src14->getDVIMOSCIACMinWidth(), src14->getDVIMOSCIACSLUnitMaxWidth());
        setRange(m_unitHeight, src14->getDVIMOSCIACMinHeight(), src14->getDVIMOSCIACSLUnitMaxHeight());
        showSingleLinkModel();
        m_canvas->setInputModel(INPUT_MODEL_SINGLE);
    }
    if (int(r.inputSourceType) == kMosaic) {
        const int m = r.m_combineType;
        // The splice model of the record goes to the page before the canvas menu is set up, and
        // after the unit ranges and link mode above, which belong to the same mosaic.
        m_currentSpliceButton = getSpliceModelButton(m);
        setSpliceModel(m);
        m_canvas->setMenu();
    }
    resolutionSteps(true);
    if (int(r.inputSourceType) == kMosaic) {
        setSlider(m_unitWidth, r.m_unitWidth);
        setSlider(m_unitHeight, r.m_unitHeight);
    }
    // The EDID section works from m_currentResource, set at the top of this method, and not from
    // the arguments given here.
    changeEdidUI(QString(), r.inputSourceType);
}

// Repeats the resolution steps for the signal already chosen. The custom rates are not refilled
// because they belong to the signal and are the same for both link modes.
void InputSetZW38::refreshResolutionRange()
{
    resolutionSteps(false);
}

// Refills the resolutions, sets the slider limits for the link mode and then decides between
// preset and custom: a size found in the list is shown as preset, any other as custom. It reads
// the single link button, so the link mode has to be set before the call.
void InputSetZW38::resolutionSteps(bool signalChange)
{
    InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    const bool single = radiobutton_single->isChecked();
    // A record of 0x0 has no usable size, so the default preset steps in, and 1920x1080 if that
    // cannot be parsed. The change is made to a local copy and lasts only for this call.
    if (r.m_activeWidth == 0 && r.m_activeHeight == 0) {
        int w = 1920, h = 1080;
        const QString preset = signalChange || single ? r.m_inputSourceXMLInfo.strDefaultPresetResolution
                                                      : r.m_inputSourceXMLInfo.DLDefaultPresetResolution;
        if (!parsePreset(preset, w, h)) {
            w = 1920;
            h = 1080;
        }
        r.m_activeWidth = w;
        r.m_activeHeight = h;
    }
    comboBox_Resolution->clear();
    AddResourceItem(false);
    if (signalChange)
        AddCustomHzInit();
    const InputSourceXMLInfo &x = r.m_inputSourceXMLInfo;
    if (single) {
        setRange(m_customWidth, x.minWidthResolution, x.maxWidthResolution);
        setRange(m_customHeight, x.minHeightResolution, x.maxHeightResolution);
    } else {
        setRange(m_customWidth, x.DLminWidthResolution, x.DLmaxWidthResolution);
        setRange(m_customHeight, x.DLminHeightResolution, x.DLmaxHeightResolution);
    }
    bool matched = false;
    // Looks for the first entry with the size of the record. An entry marked with an i is passed
    // over unless the scan state is 1, so a 1920x1080 input with another scan state does not end
    // up on the interlaced entry.
    for (int i = 0; i < comboBox_Resolution->count() && !matched; ++i) {
        const QString text = comboBox_Resolution->itemText(i);
        int w = 0, h = 0;
        if (!parseResolution(text, w, h) || w != r.m_activeWidth || h != r.m_activeHeight)
            continue;
        if (text.contains(QLatin1Char('i')) && r.m_scanState != 1)
            continue;
        comboBox_Resolution->setCurrentIndex(i);
        if (!radioButton_preset->isChecked()) {
            radioButton_preset->setChecked(true);
            showPreset(true);
        }
        matched = true;
    }
    if (matched)
        return;
    // The size is not in the list, so the preset side is put on the default resolution, or on the
    // first entry if that is missing. The custom side below then shows the actual size.
    const QStringList preset = x.strDefaultPresetResolution.split(QLatin1Char('@'));
    if (comboBox_Resolution->count() > 0 && preset.size() == 2) {
        const int at = comboBox_Resolution->findText(preset.at(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
        comboBox_Resolution->setCurrentIndex(at >= 0 ? at : 0);
    }
    // Custom mode needs at least one rate to choose from; without any, the page stays on the
    // preset selected above. A record rate that is not in the list leaves the current custom rate
    // as it is. The sliders come last, after their ranges were set for this signal.
    if (comboBox_CustomRate->count() > 0) {
        radioButton_custom->setChecked(true);
        showPreset(false);
        for (int i = 0; i < comboBox_CustomRate->count(); ++i)
            if (toRate(comboBox_CustomRate->itemText(i)) == r.m_frameRate) {
                comboBox_CustomRate->setCurrentIndex(i);
                break;
            }
        setSlider(m_customWidth, r.m_activeWidth);
        setSlider(m_customHeight, r.m_activeHeight);
    }
}

// Appends the resolutions of the current signal in the sort order of its rate table and does not
// clear the list first; resolutionSteps does that. With no signal or no table, nothing is added.
void InputSetZW38::AddResourceItem(bool)
{
    if (comboBox_Signal->currentIndex() < 0)
        return;
    const RateTable *table = rateTableOf(comboBox_Signal->currentText());
    if (!table)
        return;
    for (const auto &e : *table)
        comboBox_Resolution->addItem(QIcon(), QString::fromStdString(e.first));
}

// Refills the custom rates from the text stored for the signal, in which they are separated by a
// vertical bar: 50|60 gives two entries. The handler is disconnected meanwhile, as it would
// otherwise check the bandwidth for each passing entry and could open a message box.
void InputSetZW38::AddCustomHzInit()
{
    if (comboBox_Signal->currentIndex() < 0)
        return;
    disconnect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputSetZW38::on_hzCustomChanged);
    comboBox_CustomRate->clear();
    const auto it = m_signalCustomRates.constFind(comboBox_Signal->currentText());
    if (it != m_signalCustomRates.constEnd())
        comboBox_CustomRate->addItems(it.value().split(QLatin1Char('|')));
    if (m_connected)
        connect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputSetZW38::on_hzCustomChanged);
}

// Takes over a preset resolution: remembers its size, copies it to the custom sliders and refills
// the rates that go with it. Text that is not a resolution, such as that of an emptied list,
// changes nothing.
void InputSetZW38::on_resetResolution(QString msg)
{
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int w = 0, h = 0;
    if (!parseResolution(msg, w, h))
        return;
    m_presetWidth = w;
    m_presetHeight = h;
    // Both sliders move as a pair. With the handlers connected, the new width would be checked
    // against the old height, and the correction could move the sliders away from the preset.
    disconnect(m_customWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &InputSetZW38::on_customWidthResolution);
    disconnect(m_customHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &InputSetZW38::on_customHeightResolution);
    // The sliders are set before the rates because a new preset rate also moves the custom rate in
    // on_hzChanged, and on_hzCustomChanged then reads the sliders for its bandwidth check.
    setSlider(m_customWidth, w);
    setSlider(m_customHeight, h);
    if (m_connected) {
        connect(m_customWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InputSetZW38::on_customWidthResolution);
        connect(m_customHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InputSetZW38::on_customHeightResolution);
    }
    // Only the clearing is kept quiet, since it would report an empty rate. The first entry added
    // below is reported again while connected, so m_refreshRate follows the new list.
    disconnect(comboBox_PresetRate, &QComboBox::currentTextChanged, this, &InputSetZW38::on_hzChanged);
    comboBox_PresetRate->clear();
    if (m_connected)
        connect(comboBox_PresetRate, &QComboBox::currentTextChanged, this, &InputSetZW38::on_hzChanged);
    if (const RateTable *table = rateTableOf(comboBox_Signal->currentText())) {
        const auto it = table->find(comboBox_Resolution->currentText().toStdString());
        if (it != table->end())
            for (const QString &rate : it->second)
                comboBox_PresetRate->addItem(QIcon(), rate);
    }
    // The rate of the record is preferred, then the one in the default preset, then the first
    // entry. The comparison uses toRate, so spelling differences in the text do not matter as long
    // as the number is the same.
    for (int i = 0; i < comboBox_PresetRate->count(); ++i)
        if (toRate(comboBox_PresetRate->itemText(i)) == r.m_frameRate) {
            comboBox_PresetRate->setCurrentIndex(i);
            return;
        }
    const QStringList preset = r.m_inputSourceXMLInfo.strDefaultPresetResolution.split(QLatin1Char('@'));
    if (comboBox_PresetRate->count() > 0 && preset.size() == 2) {
        const int at = comboBox_PresetRate->findText(preset.at(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
        comboBox_PresetRate->setCurrentIndex(at >= 0 ? at : 0);
    }
}

// Stores the preset rate and moves the custom list to the same rate, so a switch to custom mode
// starts from it. Where the custom list lacks that rate, its first entry is taken.
void InputSetZW38::on_hzChanged(QString hzValue)
{
    m_refreshRate = toRate(hzValue);
    if (comboBox_CustomRate->count() == 0)
        return;
    for (int i = 0; i < comboBox_CustomRate->count(); ++i)
        if (toRate(comboBox_CustomRate->itemText(i)) == m_refreshRate) {
            comboBox_CustomRate->setCurrentIndex(i);
            return;
        }
    comboBox_CustomRate->setCurrentIndex(0);
}

// Gives the setting for TimingConstraint::setTimes: 4 for a device with decimal frame rates, 2 for
// others and for an empty selection. The limits have to be computed after it is set for the device
// in question.
int InputSetZW38::rateLimitTimes() const
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    return !devices.isEmpty() && StateModel::DeviceBookModel::getInstance()->isSupportDecimalFrame(devices.first())
               ? 4
               : 2;
}

// Checks a custom rate against the bandwidth at the current slider size. An accepted rate becomes
// the one to return to, and a refused one is reported and replaced by the last accepted.
void InputSetZW38::on_hzCustomChanged(int iIndex)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int rate = toRate(comboBox_CustomRate->currentText());
    if (rate <= 0)
        rate = 6000;
    TimingConstraint::setTimes(rateLimitTimes());
    const bool single = radiobutton_single->isChecked();
    const int bw = single ? r.m_inputSourceXMLInfo.maxBandwidth : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    const int w = m_customWidth->getSpinBoxValue();
    const int h = m_customHeight->getSpinBoxValue();
    int max = 0, min = 0;
    if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(devices.first())) {
        max = TimingConstraint::_CVT_GetFrameRateMaxValue(bw, w, h);
        min = TimingConstraint::_CVT_GetFrameRateMinValue(r.m_inputSourceXMLInfo.minBandwidth, w, h);
    } else {
        // The pixel clock counts 160 blank columns and 62 blank lines. For 1920x1080 and a
        // bandwidth of 165000000, dividing by 1142 and then 2080 gives 69, so the maximum is 6900.
        // The division drops the fraction before the factor 100, so the limit falls on whole
        // hertz.
        min = 6000;
        max = int(qint64(bw) / (h + 62) / (w + 160) * 100);
    }
    bool refused = true;
    if (rate > max)
        CustomMegBox::informationMessageBox(m_parentWidget, tr("Tip"), tr("Excess bandwidth!"), tr("Ok"));
    else if (rate < min)
        CustomMegBox::informationMessageBox(m_parentWidget, tr("Tip"), tr("Less than minimum bandwidth!"), tr("Ok"));
    else {
        m_customHzIndex = iIndex;
        refused = false;
    }
    if (!refused)
        return;
    // The previous rate comes back. Selecting the current item changes nothing, so a rate
    // refused again ends here instead of bouncing between two refused items.
    if (m_customHzIndex != -1 && m_customHzIndex < comboBox_CustomRate->count())
        comboBox_CustomRate->setCurrentIndex(m_customHzIndex);
    else if (comboBox_CustomRate->count() > 0)
        comboBox_CustomRate->setCurrentIndex(0);
}

// Tells whether size and rate fit the bandwidth of the link mode. If not, corrected receives a
// value for the dimension the operator did not touch: a height when the width changed, otherwise a
// width. It is not written on every path, so callers set it to 0 first.
bool InputSetZW38::IsChageValue(bool widthChanged, int width, int height, int rate, int *corrected)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return false;
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    const qint64 bw = radiobutton_single->isChecked() ? r.m_inputSourceXMLInfo.maxBandwidth
                                                      : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(devices.first())) {
        TimingConstraint::setTimes(rateLimitTimes());
        const int maxW = TimingConstraint::_CVT_GetWidthMaxValue(int(bw), height, rate);
        const int minW = TimingConstraint::_CVT_GetWidthMinValue(25000000, height, rate);
        const int maxH = TimingConstraint::_CVT_GetHeightMaxValue(int(bw), width, rate);
        const int minH = TimingConstraint::_CVT_GetHeightMinValue(25000000, width, rate);
        if (minW <= width && width <= maxW && minH <= height && height <= maxH)
            return true;
        // In preset mode the size is accepted as it is, so no correction moves the sliders away
        // from a listed resolution.
        if (!radioButton_custom->isChecked())
            return true;
        // Minimums are rounded up and maximums down, so the result is a multiple of the step and
        // still inside the limits. With a step of 8, a minimum of 481 becomes 488 and a maximum of
        // 1085 becomes 1080. A result of 0 means the untouched dimension is within its own limits.
        auto roundUp = [](int v, int step) { return v % step == 0 ? v : v + step - v % step; };
        if (widthChanged)
            *corrected = height < minH ? roundUp(minH, m_heightStep)
                                       : height > maxH ? maxH - maxH % m_heightStep : 0;
        else
            *corrected = width < minW ? roundUp(minW, m_widthStep) : width > maxW ? maxW - maxW % m_widthStep : 0;
        return false;
    }
    // The fixed blanking check works in whole hertz, so 5994 counts as 59.
    const int hz = rate / 100;
    if (OrinCurrencyCommonForLumeo::IsSupportThisRelution(hz, 160, 62, width, height, int(bw)))
        return true;
    if (hz <= 0)
        *corrected = 0;
    else if (widthChanged)
        *corrected = int(bw / (qint64(hz) * (width + 160))) - 62;
    else
        *corrected = int(bw / (qint64(hz) * (height + 62))) - 160;
    return false;
}

// Keeps the custom size within the bandwidth after a change of width. The height gives way first,
// and the width is cut back only when even the smallest height is not enough.
void InputSetZW38::on_customWidthResolution(int width)
{
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int w = std::max(width, r.m_inputSourceXMLInfo.minWidthResolution);
    if (selection().isEmpty())
        return;
    w -= w % m_widthStep;
    const int h = m_customHeight->getSpinBoxValue();
    const int rate = toRate(comboBox_CustomRate->currentText());
    int c = 0;
    const bool ok = IsChageValue(true, w, h, rate, &c);
    c -= c % m_heightStep;
    TimingConstraint::setTimes(rateLimitTimes());
    if (ok)
        return;
    const bool single = radiobutton_single->isChecked();
    const int minH = single ? r.m_inputSourceXMLInfo.minHeightResolution : r.m_inputSourceXMLInfo.DLminHeightResolution;
    const qint64 bw = single ? r.m_inputSourceXMLInfo.maxBandwidth : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    // The height is put at its minimum and the width reduced to what still fits. With 165000000,
    // 60 Hz and a minimum height of 600, 165000000 / (662 * 60) gives 4154, less 160 is 3994, and
    // a step of 8 makes it 3992. A limit of 0 or less leaves the width alone.
    if (c < minH) {
        changeTo(m_customHeight, minH);
        int wMax = 0;
        if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(selection().first()))
            wMax = TimingConstraint::_CVT_GetWidthMaxValue(int(bw), minH, rate);
        else if (rate / 100 > 0)
            wMax = int(bw / (qint64(minH + 62) * (rate / 100))) - 160;
        if (wMax > 0)
            changeTo(m_customWidth, wMax - wMax % m_widthStep);
    } else {
        changeTo(m_customHeight, c);
    }
}

// The counterpart of on_customWidthResolution: here the width gives way first, then the height.
// The correction from IsChageValue is a width in this case, so it is rounded by the width step and
// compared with the minimum width.
void InputSetZW38::on_customHeightResolution(int height)
{
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int h = std::max(height, r.m_inputSourceXMLInfo.minHeightResolution);
    if (selection().isEmpty())
        return;
    h -= h % m_heightStep;
    const int w = m_customWidth->getSpinBoxValue();
    const int rate = toRate(comboBox_CustomRate->currentText());
    int c = 0;
    const bool ok = IsChageValue(false, w, h, rate, &c);
    c -= c % m_widthStep;
    if (ok)
        return;
    const bool single = radiobutton_single->isChecked();
    const int minW = single ? r.m_inputSourceXMLInfo.minWidthResolution : r.m_inputSourceXMLInfo.DLminWidthResolution;
    const qint64 bw = single ? r.m_inputSourceXMLInfo.maxBandwidth : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    if (c < minW) {
        changeTo(m_customWidth, minW);
        // With 165000000, 60 Hz and a minimum width of 640, 165000000 / (800 * 60) gives 3437
        // lines, less 62 leaves a height of 3375 before rounding to the step.
        int hMax = 0;
        if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(selection().first()))
            hMax = TimingConstraint::_CVT_GetHeightMaxValue(int(bw), minW, rate);
        else if (rate / 100 > 0)
            hMax = int(bw / (qint64(minW + 160) * (rate / 100))) - 62;
        if (hMax > 0)
            changeTo(m_customHeight, hMax - hMax % m_heightStep);
    } else {
        changeTo(m_customWidth, c);
    }
}

// Takes a new unit width and keeps the whole mosaic within the device's widest canvas and its
// total pixel count. The unit height is lowered when the pixels run out. In each accepted case the
// splice model is set again at the end, so the canvas takes up the new unit size.
void InputSetZW38::on_unit_width(int iValue)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (iValue == 0 || devices.isEmpty())
        return;
    DVIMOSICInput *src14 = mosaicCapability(devices.first());
    if (!src14)
        return;
    // Devices with a constant range have no limit on the total, so the value is used as the slider
    // gives it.
    if (src14->getIsConstantDVIMOSCIARange()) {
        m_canvasWidth = iValue;
        setSpliceModel(m_spliceModel);
        return;
    }
    const QStringList limit = src14->getDVIMOSICTotalLimit().split(QLatin1Char('*'));
    if (limit.size() != 2)
        return;
    // The limit is written as width*height, but only the product counts. A limit of 3840*2160
    // allows 8294400 pixels in any arrangement. The 64-bit arithmetic keeps the products from
    // overflowing.
    const qint64 total = qint64(limit.at(0).toInt()) * limit.at(1).toInt();
    const int maxW = src14->getDVIMOSCIACMaxWidth();
    const qint64 cols = std::max(1, m_canvasColumns), rows = std::max(1, m_canvasRows);
    if (qint64(iValue) * cols > maxW || qint64(iValue) * cols * m_canvasHeight * rows > total) {
        // Both handlers are taken off because each can set the other's slider, and a corrected
        // value would start a further round of corrections before both members are set.
        disconnect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
        disconnect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &InputSetZW38::on_unit_height);
        // Too wide a canvas cuts the width itself: with 4 columns and a maximum of 7680, a unit of
        // 2000 becomes 1920. The height is then only ever lowered, so a smaller height the
        // operator chose is kept.
        if (qint64(iValue) * cols > maxW) {
            m_canvasWidth = int(maxW / cols);
            setSlider(m_unitWidth, m_canvasWidth);
            const int h = m_canvasWidth > 0 ? int(total / (qint64(m_canvasWidth) * rows * cols)) : m_canvasHeight;
            if (h < m_canvasHeight) {
                m_canvasHeight = h;
                setSlider(m_unitHeight, h);
            }
        } else {
            // The width fits but the pixels do not, so the height pays for it. For 2x2 units of
            // 2000x1080 and 8294400 pixels, 8294400 / (2000 * 4) gives a height of 1036.
            m_canvasWidth = iValue;
            m_canvasHeight = int(total / (qint64(iValue) * cols * rows));
            setSlider(m_unitHeight, m_canvasHeight);
        }
        if (m_connected) {
            connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
            connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                    &InputSetZW38::on_unit_height);
        }
    } else {
        m_canvasWidth = iValue;
    }
    setSpliceModel(m_spliceModel);
}

// Mirrors on_unit_width with the roles exchanged: the limit is the tallest canvas, and the unit
// width gives way when the pixel count is exceeded. A change to the limits in one of the two has
// to be made in the other as well.
void InputSetZW38::on_unit_height(int iValue)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (iValue == 0 || devices.isEmpty())
        return;
    DVIMOSICInput *src14 = mosaicCapability(devices.first());
    if (!src14)
        return;
    if (src14->getIsConstantDVIMOSCIARange()) {
        m_canvasHeight = iValue;
        setSpliceModel(m_spliceModel);
        return;
    }
    const QStringList limit = src14->getDVIMOSICTotalLimit().split(QLatin1Char('*'));
    if (limit.size() != 2)
        return;
    const qint64 total = qint64(limit.at(0).toInt()) * limit.at(1).toInt();
    const int maxH = src14->getDVIMOSCIACMaxHeight();
    const qint64 cols = std::max(1, m_canvasColumns), rows = std::max(1, m_canvasRows);
    if (qint64(iValue) * rows > maxH || qint64(iValue) * rows * m_canvasWidth * cols > total) {
        disconnect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
        disconnect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &InputSetZW38::on_unit_height);
        // With 2 rows and a maximum of 2160, a unit height of 1200 becomes 1080. The width is
        // lowered only if the pixel total requires it.
        if (qint64(iValue) * rows > maxH) {
            m_canvasHeight = int(maxH / rows);
            setSlider(m_unitHeight, m_canvasHeight);
            const int w = m_canvasHeight > 0 ? int(total / (qint64(m_canvasHeight) * rows * cols)) : m_canvasWidth;
            if (w < m_canvasWidth) {
                m_canvasWidth = w;
                setSlider(m_unitWidth, w);
            }
        } else {
            m_canvasHeight = iValue;
            m_canvasWidth = int(total / (qint64(iValue) * rows * cols));
            setSlider(m_unitWidth, m_canvasWidth);
        }
        if (m_connected) {
            connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
            connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                    &InputSetZW38::on_unit_height);
        }
    } else {
        m_canvasHeight = iValue;
    }
    setSpliceModel(m_spliceModel);
}

// ---- EDID section ----------------------------------------------------------------------

bool InputSetZW38::currentRecordAndControl(StateModel::DeviceBaseInfo &device, StateModel::DeviceControlData *&control)
{
    // Finds the first selected device and its control data for the EDID slots. The two outputs may
    // be used only after a result of true: on false the device can already be filled in while the
    // control is null.
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
    control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control) {
        qWarning() << "InputSetZW38: the selected device has no control data";
        return false;
    }
    return true;
}

// Lets the operator pick an EDID file and stores its place, with the current input, in the control
// data. Nothing is imported here. A cancelled dialog gives an empty name and leaves everything as
// it was; the ending is compared with case, so .DAT is not accepted.
void InputSetZW38::slot_edidChooseBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    if (!currentRecordAndControl(device, control))
        return;
    const QString name = InputFileChooser::instance()->openFileName(this, tr("Browse"), QStringLiteral("DAT (*.dat)"));
    if (name.isEmpty() || !name.endsWith(QLatin1String(".dat")))
        return;
    const int cut = cutOf(name);
    if (cut < 0)
        return;
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    StateModel::EDIDData edid = record.getEDIDData();
    // The name is divided at the last separator, which belongs to neither part: C:/edid/a.dat is
    // stored as C:/edid and a.dat.
    edid.setImportPath(name.left(cut));
    edid.setFilename(name.mid(cut + 1));
    record.setEDIDData(edid);
    // Stored before the text field is set. The field gets the bare name, for which
    // slot_filePathTextChanged leaves the stored path as it is.
    control->setCurrenSourcePropety(record);
    lineEdit_EdidFilePath->setText(name.mid(cut + 1));
}

// Enables the import button only for text ending in .dat, and stores the place when the text
// contains a path. A bare name enables the button without touching the record.
void InputSetZW38::slot_filePathTextChanged(const QString &text)
{
    if (text.isEmpty() || !text.endsWith(QLatin1String(".dat"))) {
        pushButton_edidImport->setEnabled(false);
        return;
    }
    pushButton_edidImport->setEnabled(true);
    // A bare file name keeps what is stored; a typed path becomes the import place.
    const int cut = cutOf(text);
    if (cut <= 0)
        return;
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    if (!currentRecordAndControl(device, control))
        return;
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::EDIDData edid = record.getEDIDData();
    edid.setImportPath(text.left(cut));
    edid.setFilename(text.mid(cut + 1));
    record.setEDIDData(edid);
    control->setCurrenSourcePropety(record);
}

void InputSetZW38::slot_edidResetBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    if (!currentRecordAndControl(device, control))
        return;
    // The record is read, pointed at the current input and written back as a whole, so its other
    // properties are kept. It has to be stored before the signal goes out, because direct
    // connections run their slots inside the emit.
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    control->setCurrenSourcePropety(record);
    emit signal_edidResetBtnClicked();
}

void InputSetZW38::slot_edidExportBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    if (!currentRecordAndControl(device, control))
        return;
    // As with the reset, the current input is written to the control data first, so it is in place
    // when the listeners of the signal run.
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    control->setCurrenSourcePropety(record);
    emit signal_edidExportBtnClicked();
}

// Shows or hides the reset button. The right margin grows from 207 to 317 when the button goes,
// which takes up 110 pixels of the row. Without an available EDID file the file name is cleared
// too.
void InputSetZW38::slot_edidFileAviable(bool available)
{
    if (available) {
        m_edidButtonRowLayout->setContentsMargins(123, 0, 207, 0);
        pushButton_edidReset->setVisible(true);
    } else {
        m_edidButtonRowLayout->setContentsMargins(123, 0, 317, 0);
        lineEdit_EdidFilePath->setText(QString());
        pushButton_edidReset->setVisible(false);
    }
}

// Shows the EDID section for the input in m_currentResource; both parameters are unused. It is
// hidden for devices without EDID import and export and for the two mosaic kinds. When no input
// matches by type and source number, the section appears with its former contents.
void InputSetZW38::changeEdidUI(QString, EInputSourceType)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return;
    const int type = int(m_currentResource.inputSourceType);
    if (!StateModel::DeviceBookModel::getInstance()->isSupportInputEdidExportImport(devices.first()) || type == kMosaic
        || type == kOPTMosaic) {
        label_EdidCutLine->hide();
        frame_Edid->hide();
        return;
    }
    label_EdidCutLine->show();
    frame_Edid->show();
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        if (p.getInputInfo().inputType() != type || p.getInputInfo().getInputSourceNo() != m_currentResource.m_sourceNo)
            continue;
        const StateModel::EDIDData edid = p.getEDIDData();
        // A device-given name is shown, never taken as a path.
        const QSignalBlocker quiet(lineEdit_EdidFilePath);
        if (edid.getEdidAviable()) {
            lineEdit_EdidFilePath->setText(edid.getFilename());
            slot_edidFileAviable(true);
        } else {
            lineEdit_EdidFilePath->setText(QString());
            slot_edidFileAviable(false);
        }
        // With the field's signals blocked, slot_filePathTextChanged does not run, so the button
        // would keep the state of the previous input. It stays off until the operator picks or
        // types a file.
        pushButton_edidImport->setEnabled(false);
        return;
    }
}
