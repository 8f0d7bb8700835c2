/*
 * Declares the shared state that ties devices to their control data and to what is currently
 * selected. Device records sit in one map, combined inputs in one list, and the current selections
 * and firmware information in members of their own. The inline setters shown here only store a
 * value and emit no signal, so a caller that needs others to notice must see to that itself. Some
 * getters return values and others return references into the store, and only the references let a
 * caller change the stored state.
 */
#pragma once

#include "combinedevicedata.h"
#include "devicecontroldata.h"

#include <QStringList>

namespace StateModel {

// The process-wide store of per-device control data, keyed by device identity, with
// the combined inputs, the navigation's selections and the firmware information per
// device. It keeps the registry's device groups in step with its map. Created on first
// use and never destroyed; GUI thread only. Pointers it hands out point into its map
// and are used at once, never kept.
class STATEMODEL_EXPORT DeviceControlDataModel : public QObject
{
    Q_OBJECT

public:
    static DeviceControlDataModel *getInstance();

    void init(QList<DeviceBaseInfo> const &devices);
    void init(DeviceBaseInfo const &device);
    int setDevBaseAndControlData(QMap<DeviceBaseInfo, DeviceControlData> map);
    void addDevBaseAndControlData(DeviceBaseInfo device, DeviceControlData data);
    void updateDeviceControlData(DeviceBaseInfo const &device, DeviceControlData const &data);
    void deleteDevBaseAndControlData(DeviceBaseInfo device);
    void clearDeviceControlData();

    DeviceControlData *findDeviceControlData(DeviceBaseInfo const &device);
    DeviceControlData *getItemDevBaseAndControlData(DeviceBaseInfo const &device) { return findDeviceControlData(device); }
    // Gives the live map, not a copy: an entry inserted or erased through it changes the store at
    // once and bypasses the add, update and delete methods above. Iterators to an erased entry
    // become invalid.
    QMap<DeviceBaseInfo, DeviceControlData> &getDevBaseAndControlData() { return m_map; }
    // Builds a new list from the map's keys, so it holds no duplicates, follows the key order of
    // DeviceBaseInfo and does not change when the map does later.
    QList<DeviceBaseInfo> getUncombineDeviceInfo() const { return m_map.keys(); }
    InputPropertyData InputPropertyDataByInput(DeviceBaseInfo &device, InputInfo &input);
    CommonType::em_DEVICEMODEL getDeviceSplitMode(DeviceBaseInfo const &device);
    CommonType::em_DEVICEMODEL getDeviceSplitMode();
    int getCurrentSpiltMode();

    bool hasDeviceChanged();
    QList<DeviceBaseInfo> hasDeviceChanged(QList<DeviceBaseInfo> &devices);
    void clearDeviceChangedFlags(QList<DeviceBaseInfo> &devices);
    void clearImageListData();

    QRectF getDeviceRect(DeviceBaseInfo const &device);
    static QRectF calcDeviceRectfInfoByOutput(QList<OutputInfo> &outputs);
    QRectF getDeviceRectByRowandColumn(DeviceBaseInfo const &device);
    void resetOutputInfo(QList<DeviceBaseInfo> &devices);

    // Keys: comm port name, model id, connect id, port count (decimal texts).
    void setScreenData(QMap<QStringList, QList<QList<QPolygonF>>> const &map);
    void setOneDevScreenData(DeviceBaseInfo const &device, QList<QList<QPolygonF>> const &data);

    int setCombineSourceData(QList<CombineSourceData> list);
    void addCombineSourceData(CombineSourceData data);
    int deleteCombineSourceData(int index);
    CombineSourceData *getItemCombineSourceData(int index);
    int getCombineSourceDataCount();
    // The reference lets the caller edit the list in place. The overload below assigns the list to
    // the caller's variable instead; QList shares its data until one side is changed, so that is
    // cheap.
    QList<CombineSourceData> &getCombineSourceData() { return m_combined; }
    void getCombineSourceData(QList<CombineSourceData> &out) { out = m_combined; }
    QString getCombineSourceName(int groupNo);
    InputInfo *getSourceTypeFormCombineSrcData(DeviceBaseInfo device);

    InputInfo getCurSelSiganl() const { return m_selectedSignal; }
    void setCurSelSiganl(InputInfo &v) { m_selectedSignal = v; }
    QList<DeviceBaseInfo> getSigCurSelDevice();
    void setSigCurSelDevice(DeviceBaseInfo &v) { m_selectedSignalDevice = v; }
    // Returns the selection itself, unlike getCurSelSiganl, so edits through the reference
    // persist. It is a separate object from the entries of m_combined: changing an entry there
    // does not update it.
    CombineSourceData &getCurSelSrcCombine() { return m_selectedCombine; }
    void setCurSelSrcCombine(CombineSourceData &v) { m_selectedCombine = v; }
    InputInfo getCaptureSelectSiganl() const { return m_captureSignal; }
    void setCaptureSelectSiganl(InputInfo const &v) { m_captureSignal = v; }
    CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE getEmSigEffectiveType() const
    {
        return CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(m_effectiveType);
    }
    void setEmSigEffectiveType(CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE v) { m_effectiveType = v; }
    InputSourceImageQuality getInputColorChangedFlag() const { return m_colorChange; }
    void setInputColorChangedFlag(InputSourceImageQuality &v) { m_colorChange = v; }
    unsigned int getInputColorChangedIndex() const { return m_colorChangeIndex; }
    void setInputColorChangedIndex(unsigned int v) { m_colorChangeIndex = v; }
    int getOutputInterfaceSelectNo() const { return m_outputInterface; }
    void setOutputInterfaceSelectNo(int v) { m_outputInterface = v; }

    // Replaces the whole map: a device missing from the new one loses its earlier entry. The keys
    // are not compared with m_map, so a device can be in one map and not in the other.
    void setUpdateProframInfo(QMap<DeviceBaseInfo, UpdateProgramr> &map) { m_firmware = map; }
    QMap<DeviceBaseInfo, UpdateProgramr> getUpdateProframInfo() const { return m_firmware; }
    int getDeviceBoardType(DeviceBaseInfo const &device) const;

signals:
    void signal_DeviceControlDataModel_Changed();
    void signal_CombineSourceDataModel_Changed();
    void signal_comleteLoadOSDdatas(int type);
    void signal_screenDataChanged();

public slots:
    // The parameter type is written with its namespace because string-based connections compare
    // signatures as text; a shortened name would not match a signal declared with the full one.
    void slot_getAllDeviceList(QList<StateModel::DeviceBaseInfo *> DeviceList);
    void slot_getChangedDeviceList(QList<StateModel::DeviceBaseInfo *> DeviveList);

private:
    DeviceControlDataModel();

    static DeviceControlDataModel *m_ControlDataModel;
    QMap<DeviceBaseInfo, DeviceControlData> m_map;
    QList<CombineSourceData> m_combined;
    CombineSourceData m_selectedCombine;
    DeviceBaseInfo m_selectedSignalDevice;
    InputInfo m_selectedSignal;
    InputInfo m_captureSignal;
    // Kept as a plain int and cast back in getEmSigEffectiveType. Until a setter call it reads as
    // the combine type.
    int m_effectiveType = CommonType::SYSMDL_COMBINE_EFFECTIVE_COMBINE;
    InputSourceImageQuality m_colorChange;
    unsigned int m_colorChangeIndex = 0;
    // Stays -1 until setOutputInterfaceSelectNo is called; the setter accepts any int without a
    // range check.
    int m_outputInterface = -1;
    QMap<DeviceBaseInfo, UpdateProgramr> m_firmware;
    // The inline accessors do not take this lock; they rely on being called in the GUI thread.
    QReadWriteLock m_lock;
};

} // namespace StateModel
