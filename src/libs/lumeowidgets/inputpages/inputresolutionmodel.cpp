/*
 * Gathers the input resolutions and limits of one device, checks an edited size against them, and
 * writes a chosen timing to the selected devices. Setting the device runs a rebuild that joins its
 * control data with its capability description, then fills the source lists and rate tables before
 * listeners are signalled. Reading follows m_currentDevice, whereas checking and applying work on
 * the group selected in the device book. An apply first stores what each device held, and
 * giveBackLastApply can restore only from that, so it has an effect only after slot_updateModel
 * has run.
 */
#include "inputresolutionmodel.h"

#include "edidtiming.h"

#include <capabilityproperties.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <inputsources.h>
#include <orincurrencycommonforlumeo.h>
#include <scenesdatamodel.h>
#include <timingconstraint.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

// Gives an empty list when there is no device book, and callers take an empty list as nothing
// selected and return early.
QList<StateModel::DeviceBaseInfo> selectedGroup()
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    return book ? book->getCurSelDevice()->getDeviceData().values() : QList<StateModel::DeviceBaseInfo>();
}

// Writes the looked-up source to out whatever the answer, so out may be non-null although the
// result is false. Callers use it only after a true result, which also guarantees it is not null.
bool supportsInput(DeviceCapability *capability, EInputSourceType type, IInputSource **out = nullptr)
{
    IInputSource *source = capability ? capability->getInputSource(type) : nullptr;
    if (out)
        *out = source;
    return source && source->getIsSupportResolutionRefix() != 0;
}

// Capability steps below 1 would stall the rounding.
void copyLimits(IInputSource *s, InputSourceXMLInfo &info, bool withSteps)
{
    info.strCustomRate = s->getCustomRefresRate();
    info.strDefaultPresetResolution = s->getDefaultPresetResolution();
    info.strResolutionRefresRate = s->getResolutionRefresRate();
    info.maxBandwidth = s->getMaxBandwidth();
    info.isSupportResolutionRefix = s->getIsSupportResolutionRefix();
    info.minWidthResolution = s->getMinWidthResolution();
    info.minHeightResolution = s->getMinHeightResolution();
    info.maxWidthResolution = s->getMaxWidthResolution();
    info.maxHeightResolution = s->getMaxHeightResolution();
    info.maxWidthResolutionCutModel = s->getMaxWidthResolutionCutModel();
    if (withSteps) {
        info.totalPoints = s->getTotalPoints();
        info.widthStep = qMax(1, s->getWidthStep());
        info.heightStep = qMax(1, s->getHeightStep());
    }
}

// Splits text such as "1920*1080" into 1920 and 1080. Without exactly two parts it returns false
// and leaves both outputs untouched. Only the number of parts is checked: a part that is no number
// comes back as 0 with a true result.
bool parseSize(const QString &text, int &width, int &height)
{
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return false;
    width = parts.at(0).toInt();
    height = parts.at(1).toInt();
    return true;
}

} // namespace

// Adapts CmpByKeyInt, which takes QByteArray, to the std::string keys of the resolution tables.
// The order only holds for well-formed keys, so setEInputSourceList filters the others out before
// inserting.
bool InputResolutionModel::lessResolutionKey(const std::string &a, const std::string &b)
{
    return CmpByKeyInt()(QByteArray::fromStdString(a), QByteArray::fromStdString(b));
}

// The parent argument is dropped, so Qt's parent-child cleanup never deletes this object and its
// lifetime must be managed elsewhere.
InputResolutionModel::InputResolutionModel(QObject *)
    : QObject(nullptr)
{
}

// The device must be stored first, because the rebuild that follows reads m_currentDevice rather
// than taking a parameter.
void InputResolutionModel::setCurrentSelectedIndex(StateModel::DeviceBaseInfo device)
{
    m_currentDevice = device;
    getDataForModel();
}

void InputResolutionModel::getDataForModel()
{
    qDebug() << "InputResolutionModel::getDataForModel() start";
    rebuild(false);
}

void InputResolutionModel::autoInputResolutionSyncModelData_Changed()
{
    qDebug() << "InputResolutionModel::autoInputResolutionSyncModelData_Changed() start";
    rebuild(true);
}

// Both refresh paths end here. The full one also refreshes the signal list, reads the link,
// external and switch fields and the step sizes, and emits signal_setInputCombine; auto sync
// leaves those record fields at their defaults. Without a capability or control data it returns
// before setEInputSourceList, so the lists of the previous rebuild stay in place.
void InputResolutionModel::rebuild(bool isAutoSync)
{
    const char *endLine = isAutoSync ? "InputResolutionModel::autoInputResolutionSyncModelData_Changed() end"
                                     : "InputResolutionModel::getDataForModel() end";
    StateModel::DeviceControlData *data =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(m_currentDevice);
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(m_currentDevice);
    if (!capability) {
        qDebug() << "current device is empty";
        return;
    }
    // Runs before the check on data because it covers the whole selected group, so it is refreshed
    // even when the current device itself has no control data.
    if (!isAutoSync)
        setDevSignalListIsHaveSignal();
    if (!data) {
        qDebug() << endLine;
        return;
    }
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    QList<InputResourceStruct> records;
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        const StateModel::InputInfo info = p.getInputInfo();
        const StateModel::EDIDData edid = p.getEDIDData();
        InputResourceStruct r;
        r.m_groupName = info.getGroupName();
        r.m_groupNo = info.getGroupNo();
        if (!isAutoSync) {
            r.m_singleDualLink = info.getISingleDuilnk();
            r.m_isExternalSource = info.getIsExternalSource();
            r.m_isSupportSwitchModel = info.getIsSupportSWitchModel() != 0;
        }
        // An input with group number -1 is logged and left out, so it never reaches the source
        // lists.
        if (r.m_groupNo == -1) {
            qDebug() << "groupNo == -1  " << "  sourceType == " << int(info.getInputSourceType())
                     << "inputValue.m_SignaName === " << info.getName();
            continue;
        }
        r.m_sourceNo = info.getInputSourceNo();
        r.inputSourceType = info.getInputSourceType();
        r.m_timingState = info.getTimingState();
        r.m_SignaName = info.getName();
        r.m_scanState = info.getScanState();
        r.m_frameRate = edid.getframerateCount();
        r.m_activeWidth = edid.getActiveSize().width();
        r.m_activeHeight = edid.getActiveSize().height();
        r.m_EDIDData = edid.getEDIDData();
        r.m_hTotal = edid.gethTotal();
        r.m_vTotal = edid.getvTotal();
        r.m_operType = p.getOperType();
        IInputSource *source = nullptr;
        if (!supportsInput(capability, r.inputSourceType, &source)) {
            qDebug() << "IInputSource is empty";
            continue;
        }
        copyLimits(source, r.m_inputSourceXMLInfo, !isAutoSync);
        const InputSourceXMLInfo &x = r.m_inputSourceXMLInfo;
        // One axis out of range is enough to replace both with the default preset, so width and
        // height stay a matching pair. For example, a reported 0 by 0 with a minimum width of 800
        // and a preset of "1920*1080@60" becomes 1920 by 1080 with the rate taken from "60". A
        // preset that does not split into two at the '@' leaves the reported values as they are.
        if (r.m_activeWidth < x.minWidthResolution || r.m_activeWidth > x.maxWidthResolution
            || r.m_activeHeight < x.minHeightResolution || r.m_activeHeight > x.maxHeightResolution) {
            const QStringList preset = x.strDefaultPresetResolution.split(QLatin1Char('@'));
            if (preset.size() == 2) {
                int w = 0, h = 0;
                if (parseSize(preset.at(0), w, h)) {
                    r.m_activeWidth = w;
                    r.m_activeHeight = h;
                }
                r.m_frameRate = OrinCurrencyCommonForLumeo::QStringToInt(preset.at(1), 2);
            }
        }
        records.append(r);
    }
    // This call emits its own signals, so listeners hear of the new source list before
    // signal_setInputCombine is sent.
    setEInputSourceList(records, isAutoSync);
    if (!isAutoSync)
        emit signal_setInputCombine();
    qDebug() << (isAutoSync ? "InputResolutionModel::autoInputResolutionSyncModelData_Changed() SourceList count === "
                            : "InputResolutionModel::getDataForModel() SourceList count === ")
             << records.size();
    qDebug() << endLine;
}

// Replaces all per-source lookups in one go and signals only when they are complete. The list
// comes by reference, so a caller must not pass m_inputSourceList or m_inputEDIDSourceList, which
// are cleared before it is read.
void InputResolutionModel::setEInputSourceList(const QList<InputResourceStruct> &list, bool isAutoSync)
{
    qDebug() << "InputResolutionModel::setEInputSourceList start";
    m_inputSourceList.clear();
    m_inputEDIDSourceList.clear();
    m_mapResolutionRate.clear();
    m_sourceCustomRate.clear();
    m_eInputSourceList = list;
    for (const InputResourceStruct &r : list) {
        qDebug() << "temp.m_SignaName === " << r.m_SignaName << "   temp.m_inputSourceXMLInfo.strCustomRate == "
                 << r.m_inputSourceXMLInfo.strCustomRate;
        m_sourceCustomRate.insert(r.m_SignaName, r.m_inputSourceXMLInfo.strCustomRate);
        ResolutionTable table(&InputResolutionModel::lessResolutionKey);
        // Entries are separated by '|', size and rates by '@', and rates by '/'. So
        // "1920*1080@60/50|1280*720@60" gives the key "1920*1080" with rates 60 and 50, and
        // "1280*720" with 60. An entry without exactly one '@' is skipped and the rest still load.
        const QStringList pieces = r.m_inputSourceXMLInfo.strResolutionRefresRate.split(QLatin1Char('|'));
        for (const QString &piece : pieces) {
            const QStringList parts = piece.split(QLatin1Char('@'));
            if (parts.size() != 2) {
                qDebug() << "setEInputSourceList strListResRate != 2";
                continue;
            }
            const QByteArray key = parts.at(0).toUtf8();
            // A key that is no resolution would compare equal to every key.
            if (!CmpByKeyInt::isWellFormed(key)) {
                qDebug() << "setEInputSourceList malformed resolution" << parts.at(0);
                continue;
            }
            table.emplace(key.toStdString(), parts.at(1).split(QLatin1Char('/')));
        }
        m_mapResolutionRate.emplace(r.m_SignaName.toUtf8().toStdString(), std::move(table));
        m_inputSourceList.append(r);
        m_inputEDIDSourceList.append(r);
    }
    // An auto sync sends a single signal of its own, so listeners can tell it from a full reload,
    // which sends two in this order.
    if (isAutoSync) {
        emit signal_autoSyncDataInputResolution();
    } else {
        emit signal_setEInputSourceList();
        emit signal_setCombineSourceSelect();
    }
    qDebug() << "InputResolutionModel::setEInputSourceList end";
}

// Combines the signal state of the group by position: an entry stays 1 only if the devices that
// have an input at that position all report a signal. Lists 1,0,1 and 1,1,0 give 1,0,0. This
// relies on the devices listing their inputs in the same order. With nothing selected the earlier
// list is kept.
void InputResolutionModel::setDevSignalListIsHaveSignal()
{
    const QList<StateModel::DeviceBaseInfo> group = selectedGroup();
    if (group.isEmpty())
        return;
    m_devSignalListIsHaveSignal.clear();
    for (const StateModel::DeviceBaseInfo &device : group) {
        QList<int> list;
        StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
        if (data) {
            QList<StateModel::InputPropertyData> inputs;
            data->getInputResolution(inputs);
            for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
                const StateModel::InputInfo info = p.getInputInfo();
                // A device without a description offers no input here.
                if (!supportsInput(capability, info.getInputSourceType())) {
                    qDebug() << "IInputSource is empty";
                    continue;
                }
                // Type 255 adds no entry at all, which shifts later inputs up by one position.
                // Timing state 1 counts as a signal, and every other state becomes 0.
                if (int(info.getInputSourceType()) != 255)
                    list.append(int(info.getTimingState()) == 1 ? 1 : 0);
            }
        }
        // The first device with a non-empty list sets the length. A shorter list from a later
        // device leaves the tail unchanged, and a longer one has its surplus ignored.
        if (m_devSignalListIsHaveSignal.isEmpty()) {
            m_devSignalListIsHaveSignal = list;
        } else {
            for (int i = 0; i < list.size() && i < m_devSignalListIsHaveSignal.size(); ++i)
                m_devSignalListIsHaveSignal[i] = m_devSignalListIsHaveSignal.at(i) != 0 && list.at(i) != 0 ? 1 : 0;
        }
    }
}

void InputResolutionModel::setEDIDResourceTiming(int width, int height, int rateHz)
{
    m_EDIDResource.m_activeWidth = width;
    m_EDIDResource.m_activeHeight = height;
    m_EDIDResource.m_frameRate = rateHz;
}

// Searches from the end, so the last record wins when a name occurs twice. An unknown name yields
// a default record, not an error.
InputResourceStruct InputResolutionModel::stringToEnum(QString name) const
{
    for (int i = m_eInputSourceList.size() - 1; i >= 0; --i)
        if (m_eInputSourceList.at(i).m_SignaName == name)
            return m_eInputSourceList.at(i);
    return InputResourceStruct();
}

// This and the getters below read the limits that copyLimits put into the source records, so they
// are only as recent as the last rebuild.
int InputResolutionModel::getCurrentSignalSourceMinWidth() const
{
    return getCurrentSignalSourceData().m_inputSourceXMLInfo.minWidthResolution;
}

int InputResolutionModel::getCurrentSignalSourceMaxWidth() const
{
    return getCurrentSignalSourceData().m_inputSourceXMLInfo.maxWidthResolution;
}

int InputResolutionModel::getCurrentSignalSourceMinHeight() const
{
    return getCurrentSignalSourceData().m_inputSourceXMLInfo.minHeightResolution;
}

int InputResolutionModel::getCurrentSignalSourceMaxHeight() const
{
    return getCurrentSignalSourceData().m_inputSourceXMLInfo.maxHeightResolution;
}

int InputResolutionModel::getMaxBandWidth() const
{
    return getCurrentSignalSourceData().m_inputSourceXMLInfo.maxBandwidth;
}

bool InputResolutionModel::isDuilnkSourceType() const
{
    const int type = int(getCurrentSignalSourceData().inputSourceType);
    return type >= 5 && type <= 9;
}

bool InputResolutionModel::IsSupportResolut(EInputSourceType type) const
{
    const int kind = OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(type);
    return kind == 1 || kind == 2;
}

// Uses fixed blanking of 160 and 62 without the adjustments of ModifyHBankVBank. The rate goes to
// the helper undivided, while IsChageValue divides by 100 first, so 60 here corresponds to 6000
// there.
bool InputResolutionModel::IsSupportRulistion(double rate, int width, int height) const
{
    return OrinCurrencyCommonForLumeo::IsSupportThisRelution(rate, 160, 62, width, height, getMaxBandWidth());
}

// Overrides the blanking only for a group whose first device passes isDevice4KDurn and for source
// types 5, 8 and 9. In other cases the outputs are not written, so the caller must set defaults
// beforehand.
void InputResolutionModel::ModifyHBankVBank(int width, int height, int &hBlank, int &vBlank) const
{
    const QList<StateModel::DeviceBaseInfo> group = selectedGroup();
    if (group.isEmpty() || !StateModel::DeviceBookModel::getInstance()->isDevice4KDurn(group.first()))
        return;
    switch (int(getCurrentSignalSourceData().inputSourceType)) {
    case 9:
        hBlank = 160;
        vBlank = 62;
        break;
    case 8:
        hBlank = 280;
        vBlank = 45;
        break;
    case 5:
        // Both sides must be below the limit: 1600 by 900 gets 280 and 45, while 1280 by 1080
        // already gets 160 and 31.
        if (width < 1920 && height < 1080) {
            hBlank = 280;
            vBlank = 45;
        } else {
            hBlank = 160;
            vBlank = 31;
        }
        break;
    default:
        break;
    }
}

// Returns true if the size is acceptable or the preset radio button is on, and then leaves out
// untouched. On false, out may receive a replacement for the other side: a height when isWidth is
// true, otherwise a width.
bool InputResolutionModel::IsChageValue(bool isWidth, int width, int height, double rate, int *out) const
{
    const QList<StateModel::DeviceBaseInfo> group = selectedGroup();
    if (group.isEmpty())
        return false;
    int hBlank = 160, vBlank = 62;
    ModifyHBankVBank(width, height, hBlank, vBlank);
    const int bandwidth = getMaxBandWidth();
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(group.first());
    const bool cvt12 = capability && capability->getInputProperty() && capability->getInputProperty()->getIsSupportCVT12();
    if (!cvt12) {
        const double r = rate / 100.0;
        if (OrinCurrencyCommonForLumeo::IsSupportThisRelution(r, hBlank, vBlank, width, height, bandwidth)
            || m_radioButton_preset)
            return true;
        if (out && r > 0) {
            // Solves rate * (width + hBlank) * (height + vBlank) = bandwidth for the side not
            // being edited. With bandwidth 165000000, rate 60, width 1920 and blanking 160 and 62,
            // 165000000 / (60 * 2080) - 62 is about 1260.1, giving 1260. Truncating keeps a
            // positive result from exceeding the bandwidth.
            const double corrected = isWidth ? double(bandwidth) / (r * (width + hBlank)) - vBlank
                                             : double(bandwidth) / (r * (height + vBlank)) - hBlank;
            *out = int(std::trunc(corrected));
        }
        return false;
    }
    // This setting belongs to TimingConstraint as a whole, not to one call, so it is set again
    // from the group's first device before the limits are requested.
    TimingConstraint::setTimes(StateModel::DeviceBookModel::getInstance()->isSupportDecimalFrame(group.first()) ? 4 : 2);
    const int r = int(rate);
    // Each width limit is computed for the given height and each height limit for the given width,
    // so changing one side moves the range of the other. The rate is passed here without the
    // division by 100 used in the branch above.
    const int wMax = TimingConstraint::_CVT_GetWidthMaxValue(bandwidth, height, r);
    const int wMin = TimingConstraint::_CVT_GetWidthMinValue(25000000, height, r);
    const int hMax = TimingConstraint::_CVT_GetHeightMaxValue(bandwidth, width, r);
    const int hMin = TimingConstraint::_CVT_GetHeightMinValue(25000000, width, r);
    if ((wMin <= width && width <= wMax && hMin <= height && height <= hMax) || m_radioButton_preset)
        return true;
    const InputResourceStruct current = getCurrentSignalSourceData();
    // A minimum is rounded up and a maximum down so that rounding does not leave the permitted
    // range: with step 8, a minimum of 601 becomes 608 and a maximum of 1203 becomes 1200. A
    // result of 0 means the other side was already within its own range, so there is no correction
    // to offer.
    auto roundUp = [](int v, int step) { return (v + step - 1) / step * step; };
    auto roundDown = [](int v, int step) { return v / step * step; };
    if (out) {
        if (isWidth) {
            const int step = qMax(1, current.m_inputSourceXMLInfo.heightStep);
            *out = height < hMin ? roundUp(hMin, step) : height > hMax ? roundDown(hMax, step) : 0;
        } else {
            const int step = qMax(1, current.m_inputSourceXMLInfo.widthStep);
            *out = width < wMin ? roundUp(wMin, step) : width > wMax ? roundDown(wMax, step) : 0;
        }
    }
    return false;
}

// The first character is the group name and the remainder the type name, so "1HDMI" gives "1" and
// "HDMI". slot_updateModel compares both with each input to find its siblings.
void InputResolutionModel::getCurrentSignal(QString &groupName, QString &typeName) const
{
    groupName = m_strCurrentSignal.left(1);
    typeName = m_strCurrentSignal.mid(1);
}

void InputResolutionModel::setIsPresetMode(bool mode)
{
    m_isPresetMode = mode;
    emit signal_setIsPresetMode(mode);
}

QString InputResolutionModel::templateFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Config/CommonData/EDIDFile/");
}

void InputResolutionModel::GetLocalEDIDFile()
{
    loadEDIDTemplates(templateFolder());
}

// Adds to m_EDIDFileList under the timing text of each file and does not clear earlier entries.
// Files rejected by AnalyticalData are skipped, and the signal is sent even if the folder is
// missing or empty.
void InputResolutionModel::loadEDIDTemplates(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        QByteArray bytes;
        if (AnalyticalData(file.absoluteFilePath(), &bytes))
            m_EDIDFileList.insert(GetFileValue(bytes), bytes);
    }
    emit signal_comboBoxTemplate();
}

// The size is checked before reading, so an oversized file is never loaded, and again on the bytes
// actually read, which must fill at least one block. A false result can still leave bytes in data,
// so callers must go by the return value.
bool InputResolutionModel::AnalyticalData(QString path, QByteArray *data) const
{
    if (!data)
        return false;
    const QFileInfo info(path);
    // A template is a few EDID blocks; anything larger is not one.
    if (!info.exists() || info.size() > EdidTiming::kMaxTemplateBytes)
        return false;
    if (!OrinCurrencyCommonForLumeo::OpenFile(path, data))
        return false;
    return data->size() >= EdidTiming::kBlockSize && data->size() <= EdidTiming::kMaxTemplateBytes;
}

QString InputResolutionModel::GetFileValue(QByteArray edid) const
{
    return EdidTiming::timingText(edid);
}

// Writes back the input list, current source and preview scene list stored by the last
// slot_updateModel. Devices without a stored state or control data are skipped. The stored state
// is not consumed, and no signal is emitted here, so a caller that needs a refresh must trigger
// it.
void InputResolutionModel::giveBackLastApply(const QList<StateModel::DeviceBaseInfo> &devices)
{
    for (const StateModel::DeviceBaseInfo &device : devices) {
        const auto held = m_heldBeforeApply.constFind(device);
        StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (held == m_heldBeforeApply.constEnd() || !data)
            continue;
        data->setInputResolution(held->inputs);
        data->setCurrenSourcePropety(held->current);
        StateModel::DeviceScenesData *scene = held->hasScene ? StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                                                                   CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW)
                                                             : nullptr;
        if (scene)
            scene->setInputResolution(held->scene);
    }
}

void InputResolutionModel::slot_updateModel(InputResourceStruct source)
{
    StateModel::InputInfo input(source.inputSourceType, source.m_sourceNo, source.m_groupName, source.m_groupNo,
                                EScanState(source.m_scanState), ESourceTimingState(source.m_timingState),
                                source.m_SignaName);
    input.setISingleDuilnk(source.m_singleDualLink);
    input.setIsSupportSWitchModel(source.m_isSupportSwitchModel ? 1 : 0);
    input.setIsExternalSource(source.m_isExternalSource);
    StateModel::EDIDData edid;
    edid.setEDIDData(source.m_EDIDData);
    edid.setActiveSize(QSize(source.m_activeWidth, source.m_activeHeight));
    edid.setframerateCount(source.m_frameRate);
    edid.sethTotal(source.m_hTotal);
    edid.setvTotal(source.m_vTotal);

    const QList<StateModel::DeviceBaseInfo> group = selectedGroup();
    if (group.isEmpty())
        return;
    QString groupName, typeName;
    getCurrentSignal(groupName, typeName);
    // Only the latest apply can be given back. An empty selection returns before this point and so
    // keeps the previous stored state.
    m_heldBeforeApply.clear();
    for (const StateModel::DeviceBaseInfo &device : group) {
        StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        data->getInputResolution(inputs);
        // Must be filled before the setters below run, or it would hold the new values. hasScene
        // separates a device without a preview scene from one whose scene list was empty.
        Held &held = m_heldBeforeApply[device];
        held.inputs = inputs;
        held.current = data->getCurrenSourcePropety();
        if (StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW)) {
            held.scene = scene->getInputResolution();
            held.hasScene = true;
        }
        int match = -1;
        for (int i = 0; i < inputs.size(); ++i) {
            StateModel::InputInfo entry = inputs.at(i).getInputInfo();
            // Number, group and type must all agree, because the same apply runs over several
            // devices and the position of an input may differ between them.
            if (entry.getInputSourceNo() == input.getInputSourceNo() && entry.getGroupNo() == input.getGroupNo()
                && entry.getInputSourceType() == input.getInputSourceType()) {
                // Only what this apply sets changes: the entry keeps its EDID name, path
                // and the rest of what the device reported.
                StateModel::EDIDData merged = inputs.at(i).getEDIDData();
                if (source.m_operType == StateModel::INPUT_OPER_EDID)
                    merged.setEDIDData(edid.getEDIDData());
                merged.setActiveSize(edid.getActiveSize());
                merged.setframerateCount(edid.getframerateCount());
                merged.sethTotal(edid.gethTotal());
                merged.setvTotal(edid.getvTotal());
                StateModel::InputInfo applied = input;
                // The timing state comes from this device's own entry, since the incoming source
                // describes one input and other devices in the group may have a different signal
                // state.
                applied.setTimingState(entry.getTimingState());
                StateModel::InputPropertyData updated = inputs.at(i);
                updated.setInputInfo(applied);
                updated.setEDIDData(merged);
                updated.setOperType(StateModel::en_InputOperType(source.m_operType));
                inputs[i] = updated;
                match = i;
                break;
            }
            // Another input of the same group and type name as the current signal takes over size
            // and rate only; its totals, EDID bytes and operation type stay as they were.
            if (entry.getGroupName() == groupName
                && OrinCurrencyCommonForLumeo::GetSignaleName(entry.getInputSourceType(), 0) == typeName) {
                StateModel::EDIDData sibling = inputs.at(i).getEDIDData();
                sibling.setframerateCount(source.m_frameRate);
                sibling.setActiveSize(QSize(source.m_activeWidth, source.m_activeHeight));
                inputs[i].setEDIDData(sibling);
            }
        }
        data->setInputResolution(inputs);
        // Without a match the first input becomes the current one, and a device with no inputs
        // keeps the current source it had.
        if (match >= 0)
            data->setCurrenSourcePropety(inputs.at(match));
        else if (!inputs.isEmpty())
            data->setCurrenSourcePropety(inputs.first());
        else
            qDebug() << "InputResolutionModel::slot_updateModel device has no inputs";
        // Each device's list goes to its own preview scene.
        if (StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW))
            scene->setInputResolution(inputs);
        if (int(input.getInputSourceType()) == 14)
            emit signal_sendCombineData(data);
    }
    // The group's first device alone decides whether the cut limits are announced. Both signals
    // come after the loop, so listeners find every device already updated.
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(group.first());
    if (capability && capability->getWindowProperty() && capability->getWindowProperty()->getImgCut())
        emit signal_changeCutMaxPoint();
    emit signal_ValueChanged();
}
