#pragma once

#include "audioinfo.h"
#include "diagnosticsmodel.h"
#include "globalinfo.h"
#include "hdrinfo.h"
#include "inputsourcecombine.h"
#include "mvrdatainfo.h"
#include "outputmosaicinfo.h"
#include "t3dinfo.h"

#include <QPolygonF>
#include <QRectF>
#include <QSet>

namespace StateModel {

// An input's key in the input map: signal group number, then the input's byte code.
struct SourceKey
{
    int groupNo = 0;
    int code = 0;
    bool operator<(const SourceKey &o) const { return groupNo != o.groupNo ? groupNo < o.groupNo : code < o.code; }
    bool operator==(const SourceKey &o) const { return groupNo == o.groupNo && code == o.code; }
};

// One entry of the last image-list comparison: kind (0 changed, 1 removed, 2 added)
// and the picture's index.
struct __image_changed_info
{
    int kind = 0;
    int index = 0;
    bool operator==(const __image_changed_info &o) const { return kind == o.kind && index == o.index; }
};

// Everything the desktop knows about the settings of one device. Held by value in the
// control data model; others reach it through the model's pointer and never keep it.
// Copy and assignment copy every member (the function versions as a deep clone), so a
// copy made when a Qt container detaches never loses data; assignSubset is the
// narrower assignment the model applies when a whole container is handed to it.
// The lock guards the members its accessors name and is held only while copying.
// GUI thread only.
class STATEMODEL_EXPORT DeviceControlData : public StateModelInterface
{
    Q_OBJECT

public:
    DeviceControlData();
    DeviceControlData(const DeviceControlData &other);
    DeviceControlData &operator=(const DeviceControlData &other);
    ~DeviceControlData() override;

    // Assigns the input list, hot backup, time table, U-disk, global and change
    // records, network, both mosaics, multiviewer, image change list, screen data,
    // input colour list, the four image lists, output timing, HDR switch, peak and
    // ambient light, the two scene numbers and the diagnostics; the rest stays.
    void assignSubset(const DeviceControlData &other);

    int getInputResolution(QList<InputPropertyData> &out) const;
    int setInputResolution(QList<InputPropertyData> list);
    int getInputResolutionMap(QMap<SourceKey, InputPropertyData> &out);
    int setInputResolutionMap(QMap<SourceKey, InputPropertyData> map);
    InputSourceBackupInfo getInputSourceBackupInfo() const { return d.backup; }
    int setInputSourceBackupInfo(InputSourceBackupInfo v);
    int getTimeTableOfScenes(TimeTableOfScenes &out) const;
    int setTimeTableOfScenes(TimeTableOfScenes v);
    int getOutputMosaicInfo(OutputMosaicInfo &out) const;
    int setOutputMosaicInfo(OutputMosaicInfo v);
    int getOutputMosaicInfoPGM(OutputMosaicInfo &out) const;
    int setOutputMosaicInfoPGM(OutputMosaicInfo v);
    int getUDiskParas(UDiskParas &out) const;
    int setUDiskParas(UDiskParas v);
    int getGlobalInfo(GlobalInfo &out) const;
    int setGlobalInfo(GlobalInfo v);
    int getHWDataChangeInfo(HWDataChangeInfo &out) const;
    int setHWDataChangeInfo(HWDataChangeInfo v);
    int getNetParamter(NetParamter &out) const;
    int setNetParamter(NetParamter v);

    InputPropertyData getCurrenSourcePropety() const { return d.currentSource; }
    void setCurrenSourcePropety(InputPropertyData v) { d.currentSource = v; }
    QStringList getSupportFirewareItems() const { return d.firmwareItems; }
    void setSupportFirewareItems(QStringList &v) { d.firmwareItems = v; }

    QList<ImageFileData> getOsdImageList() const { return d.osdImages; }
    void setOsdImageList(const QList<ImageFileData> &v);
    QList<ImageFileData> getBkgImageList() const { return d.bkgImages; }
    void setBkgImageList(const QList<ImageFileData> &v);
    QList<ImageFileData> getLogoImageList() const { return d.logoImages; }
    void setLogoImageList(const QList<ImageFileData> &v);
    QList<ImageFileData> getTextImageList() const { return d.textImages; }
    void setTextImageList(const QList<ImageFileData> &v);
    QList<__image_changed_info> getChangeImageIdList() const { return d.imageChanges; }
    void setChangeImageIdList(QList<__image_changed_info> const &v) { d.imageChanges = v; }
    void clearChangedImageList() { d.imageChanges.clear(); }
    void updateImageList(QList<ImageFileData> const &newList, QList<ImageFileData> const &oldList);

    void addOsdCaptureImage(ImageFileData &p) { d.osdImages.append(p); }
    void addLogoCaptureImage(ImageFileData &p) { d.logoImages.append(p); }
    void addBkgCaptureImage(ImageFileData &p) { d.bkgImages.append(p); }
    void updateOsdCaptureImage(ImageFileData &p, bool replace) { updateCapture(d.osdImages, p, replace); }
    void updateLogoCaptureImage(ImageFileData &p, bool replace) { updateCapture(d.logoImages, p, replace); }
    void updateBkgCaptureImage(ImageFileData &p, bool replace) { updateCapture(d.bkgImages, p, replace); }
    void clearOsdCaptureImage() { d.osdImages.clear(); }
    void clearLogoCaptureImage() { d.logoImages.clear(); }
    void clearBkgCaptureImage() { d.bkgImages.clear(); }
    ImageFileData getOsdImageInfoById(int id) const { return findImage(d.osdImages, id); }
    ImageFileData getLogoImageInfoById(int id) const { return findImage(d.logoImages, id); }
    ImageFileData getBkgImageInfoById(int id) const { return findImage(d.bkgImages, id); }
    int getBkgCaptureCount() const;

    MVRDataInfo getMvrDataInfo() const { return d.mvr; }
    void setMvrDataInfo(MVRDataInfo const &v) { d.mvr = v; }
    OutputTimingData getOutputTimingData() const { return d.timing; }
    void setOutputTimingData(OutputTimingData const &v) { d.timing = v; }
    QList<QList<QPolygonF>> getScreenData() const { return d.screenData; }
    void setScreenData(QList<QList<QPolygonF>> const &v) { d.screenData = v; }
    QList<InputSourceImageQuality> getInputColorList() const { return d.inputColors; }
    void setInputColorList(QList<InputSourceImageQuality> const &v) { d.inputColors = v; }
    int getSourceAmount() const { return d.sourceAmount; }
    void setSourceAmount(int v) { d.sourceAmount = v; }
    QList<int> getSourceGroupNoList() const { return d.groupNos; }
    void setSourceGroupNoList(QList<int> &v) { d.groupNos = v; }
    InputSourceCombine getInputSourceCombine() const { return d.combine; }
    void setInputSourceCombine(InputSourceCombine const &v) { d.combine = v; }
    DeviceFunctionProtocolVersiondata *getDeviceFunctionProtocolVersiondata() const { return m_functions; }
    void setDeviceFunctionProtocolVersiondata(DeviceFunctionProtocolVersiondata v);
    bool getIsHDRswitch() const { return d.hdrOn; }
    void setIsHDRswitch(bool v) { d.hdrOn = v; }
    int getScreenPeakLight() const { return d.peakLight; }
    void setScreenPeakLight(int v) { d.peakLight = v; }
    int getAmbientLight() const { return d.ambientLight; }
    void setAmbientLight(int v) { d.ambientLight = v; }
    int getLowgrayAdjustmentValue() const { return d.lowGrey; }
    void setLowgrayAdjustmentValue(int v) { d.lowGrey = v; }
    int getHighLightAdjustValue() const { return d.highLight; }
    void setHighLightAdjustValue(int v) { d.highLight = v; }
    int getCurrentScenesNo() const { return d.currentScene; }
    void setCurrentScenesNo(int v) { d.currentScene = v; }
    int getILoadingScenesNo() const { return d.loadingScene; }
    void setILoadingScenesNo(int v) { d.loadingScene = v; }
    bool getIsMasterControl() const { return d.master; }
    void setIsMasterControl(bool v) { d.master = v; }
    DiagnosticsModel *getDiagnosticsInfo() { return &d.diagnostics; }
    void setDiagnosticsInfo(DiagnosticsModel const &v) { d.diagnostics = v; }
    t3DInfo get3DInfo() const { return d.threeD; }
    void set3DInfo(t3DInfo v) { d.threeD = v; }
    hdrInfo getHdrInfo() const { return d.hdr; }
    void setHdrInfo(hdrInfo v) { d.hdr = v; }
    bool getMOSAICWindow() const { return d.mosaicWindow; }
    void setMOSAICWindow(bool v) { d.mosaicWindow = v; }
    bool getPIPWindow() const { return d.pipWindow; }
    void setPIPWindow(bool v) { d.pipWindow = v; }
    // The last read of the outputs failed: the output record is not the device's (it may
    // be the default one) and must not be written back.
    bool getOutputReadFailed() const { return d.outputReadFailed; }
    void setOutputReadFailed(bool v) { d.outputReadFailed = v; }
    // The last refresh of the device stopped before its end: its records are not (all) the
    // device's; pages show it as not read and write nothing from them.
    bool getReadFailed() const { return d.readFailed; }
    void setReadFailed(bool v) { d.readFailed = v; }
    // The last read of a picture list (by file kind: 0 OSD, 3 logo, 4 background) did not
    // end: the list is not what the device holds, and a write must not take it as such.
    bool getImageListReadFailed(int kind) const { return d.unreadImageLists.contains(kind); }
    void setImageListReadFailed(int kind, bool failed)
    {
        if (failed)
            d.unreadImageLists.insert(kind);
        else
            d.unreadImageLists.remove(kind);
    }

    CommonType::em_DEVICEMODEL getDeviceSplitMode() const { return d.global.getEmSplitMode(); }
    void setDeviceSplitMode(CommonType::em_DEVICEMODEL mode) { d.global.setEmSplitMode(mode); }
    DeviceWorksModeType getDeviceWorkModeType() const { return d.global.getWorkMode(); }

    InputPropertyData getInputPropertyDataByInput(InputInfo &input) const;
    QRectF getDeviceMaxRect() const;
    double getDeviceCenterX() const;
    QList<int> getItemContainDeviceID(QPointF topLeft, QSize size, bool flag) const;

    void serialize(QObject *parent) override;
    void deserialize(QObject *source) override;

private:
    static void updateCapture(QList<ImageFileData> &list, ImageFileData &picture, bool replace);
    static ImageFileData findImage(const QList<ImageFileData> &list, int id);

    struct Fields
    {
        QList<InputPropertyData> inputs;
        QMap<SourceKey, InputPropertyData> inputMap;
        InputSourceBackupInfo backup;
        TimeTableOfScenes timeTable;
        OutputMosaicInfo pvwMosaic;
        OutputMosaicInfo pgmMosaic;
        UDiskParas udisk;
        GlobalInfo global;
        HWDataChangeInfo change;
        NetParamter network;
        InputPropertyData currentSource;
        QStringList firmwareItems;
        QList<ImageFileData> osdImages;
        QList<ImageFileData> bkgImages;
        QList<ImageFileData> logoImages;
        QList<ImageFileData> textImages;
        QList<__image_changed_info> imageChanges;
        MVRDataInfo mvr;
        OutputTimingData timing;
        QList<QList<QPolygonF>> screenData;
        QList<InputSourceImageQuality> inputColors;
        int sourceAmount = 0;
        QList<int> groupNos;
        InputSourceCombine combine;
        bool hdrOn = false;
        int peakLight = 1000;
        int ambientLight = 30;
        int lowGrey = 0;
        int highLight = 0;
        int currentScene = -1;
        int loadingScene = -1;
        bool master = false;
        DiagnosticsModel diagnostics;
        t3DInfo threeD;
        bool mosaicWindow = false;
        bool pipWindow = false;
        bool outputReadFailed = false;
        bool readFailed = false;
        QSet<int> unreadImageLists;
        hdrInfo hdr;
    } d;
    DeviceFunctionProtocolVersiondata *m_functions = nullptr;
    mutable QReadWriteLock m_lock;
};

} // namespace StateModel
