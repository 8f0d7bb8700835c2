/*
 * Keeps the state of one scene in a single struct, d, beside a lock, and opens it through plain
 * accessors, through operations that pick out a window by number and through Qt properties.
 * Windows, clones, crops and window quality sit in separate lists, each with methods of its own.
 * The inline list getters return values, so a caller reads a list, changes its copy and sets it
 * back for the scene to see the change. A separate map links this device's window numbers to the
 * combined ones. The inline accessors neither check their values nor take the lock.
 */
#pragma once

#include "audioinfo.h"
#include "imagefiledata.h"
#include "inputsourcecombine.h"
#include "mvrdatainfo.h"
#include "osd.h"
#include "outputmosaicinfo.h"
#include "scenesnamedata.h"
#include "stitchingwindow.h"
#include "t3dinfo.h"

namespace StateModel {

// One scene of one device: a stored preset, the PGM scene or the PVW edit copy. A
// value held by the scenes model; several operations guard its lists with its own
// lock. Copy and assignment copy every member, so a copy made when a Qt container
// detaches never loses data; assignScene is the narrower assignment that take, switch
// and the preset copy use (it leaves this scene's text layers, source count and edited
// window number alone). GUI thread only.
class STATEMODEL_EXPORT DeviceScenesData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int ScenesCondition READ conditionProperty WRITE setConditionProperty)
    Q_PROPERTY(int ScenesDataLength READ lengthProperty WRITE setLengthProperty)
    Q_PROPERTY(int ScenesPriority READ priorityProperty WRITE setPriorityProperty)
    Q_PROPERTY(int ScenesNo READ numberProperty WRITE setNumberProperty)
    Q_PROPERTY(bool IsAvailable READ availableProperty WRITE setAvailableProperty)
    Q_PROPERTY(int sourceCount READ getISourceCount WRITE setISourceCount)
    Q_PROPERTY(int windowImageQualityNo READ getWindowImageQualityNo WRITE setWindowImageQualityNo)
    Q_PROPERTY(int AuxFollowPreset READ auxFollowProperty WRITE setAuxFollowProperty)

public:
    DeviceScenesData();
    // Written out because QObject forbids copying, while Qt containers that hold scenes by value
    // need a copy constructor and an assignment.
    DeviceScenesData(const DeviceScenesData &other);
    DeviceScenesData &operator=(const DeviceScenesData &other);

    // Assignment as the scene operations carry it: every member but the text layers,
    // the source count and the edited window number.
    void assignScene(const DeviceScenesData &other);

    int setScenesCondition(int v);
    int getScenesCondition() const;
    int setScenesDataLength(int v);
    int getScenesDataLength() const;
    int setScenesPriority(int v);
    int getScenesPriority() const;
    int setScenesNo(int v);
    int getScenesNo() const;
    int setIsAvailable(bool v);
    bool getIsAvailable() const;
    // Stores the number as given. It is not derived from the input lists, so changing those
    // through their inline setters leaves this count as it was.
    void setISourceCount(int v) { d.sourceCount = v; }
    int getISourceCount() const { return d.sourceCount; }
    void setWindowImageQualityNo(int v) { d.editedWindow = v; }
    int getWindowImageQualityNo() const { return d.editedWindow; }
    // The bool form of the flag; the property AuxFollowPreset reads and writes the same member as
    // an int.
    void setIsAuxFollowPreset(bool v) { d.auxFollow = v; }
    bool getIsAuxFollowPreset() const { return d.auxFollow; }

    int setRenameScenes(ScenesNameData name);
    // Hands out the member itself and not a copy, so a change made through the reference changes
    // this scene at once. The reference must not outlive the scene.
    ScenesNameData &getRenameScenes() { return d.name; }

    int setWindowsList(QList<StitchingWindow> list);
    // The list comes back through out; the int result is separate from it and is not the window
    // count, which getWindowCount gives.
    int getWindowsList(QList<StitchingWindow> &out) const;
    int getWindowCount() const { return d.windows.size(); }
    QList<StitchingWindow> getValidWindowsList() const;
    void addStitchWindowInfo(StitchingWindow &window);
    void removeStitchWindow(StitchingWindow &window);
    void clearWindowsList();
    bool getWindowDataInfo(StitchingWindow &out, int n) const;
    void updateWindowWhirlType(CommonType::EM_WINDOW_WHIRL_TYPE type, int n);
    void setWindowMaskInfo(QRect mask, bool on, int n);
    void setWindowShadowInfo(StitchingWindow &source, int n);
    void setWindowCutInfo(StitchingWindow &source, int n);
    void updateWindowExInfo(QList<StitchingWindow> &windows);

    // Inserting an existing key replaces its value, so a device window has at most one combined
    // number. After addWindowPresetNum(3, 7) and addWindowPresetNum(3, 9), looking up 3 gives 9.
    void addWindowPresetNum(int key, int value) { d.windowNumbers.insert(key, value); }
    // Gives -1 for a window without an entry, so callers must test for -1 before using the result
    // as a window number. The lookup does not add the missing key.
    int getWindowPresetNum(int key) const { return d.windowNumbers.value(key, -1); }
    void removeWindowPresetNum(int n);
    // Forgets the combined number of this device's window deviceWindow.
    void removeWindowPresetNumOf(int deviceWindow) { d.windowNumbers.remove(deviceWindow); }
    void clearWindowNumList() { d.windowNumbers.clear(); }
    // The whole map from this device's window numbers to the combined ones.
    QMap<int, int> getWindowPresetNums() const { return d.windowNumbers; }
    // Replaces the whole map and merges nothing: entries missing from numbers are gone afterwards.
    void setWindowPresetNums(const QMap<int, int> &numbers) { d.windowNumbers = numbers; }
    // Forgets the entries of every window number not in the list.
    void retainWindowPresetNums(const QList<int> &deviceWindows);

    QList<WindowCloneInfo> getWindowCloneInfoList() const { return d.clones; }
    // Replaces the whole list without looking for two entries with the same original window;
    // addWindowCloneInfo and removeWindowCloneInfo work on single entries.
    void setWindowCloneInfoList(const QList<WindowCloneInfo> &v) { d.clones = v; }
    void clearAllCloneInfo() { d.clones.clear(); }
    void addWindowCloneInfo(const WindowCloneInfo &clone);
    void removeWindowCloneInfo(int orgWindowId);
    void setWindowCloneStartX(int orgWindowId, int x);
    int getWindowCloneStartX(int orgWindowId) const;
    bool getWindowCloneEnable(int orgWindowId) const;
    WindowCloneInfo getWindowCloneInfo(int orgWindowId) const;

    int setWindowsQuality(QList<WindowImageQualityData> list);
    int getWindowsQuality(QList<WindowImageQualityData> &out) const;
    void addStitchWindowQualityInfo(WindowImageQualityData &quality);
    WindowImageQualityData getWindowsQualityByWindowNo(int n) const;
    void removeImageQuality(WindowImageQualityData &quality);

    int setInputSourceCrop(QList<FrmInputSourceCrop> list);
    int getInputSourceCrop(QList<FrmInputSourceCrop> &out) const;
    void initWindowSourceCrop(int n, QList<InputPropertyData> &inputs, InputInfo &info, DeviceWorksModeType mode);
    bool getFrmInputSourceCrop(int n, FrmInputSourceCrop &out) const;
    bool getSourceCrop(int n, int group, int number, EInputSourceType type, SourceCrop &out) const;
    void setFrmInputSourceCrop(int n, SourceCrop *crop);

    int setOSDInfoList(QList<OSD> list);
    int getOSDInfoList(QList<OSD> &out) const;
    void addOsdInfo(OSD &osd);
    void updateOsdInfo(OSD &osd);
    void removeOsdInfo(OSD &osd);
    void clearOsdInfoList();

    QList<ImageControlData> getOsdControlDataList() const { return d.osdLayers; }
    void setOsdControlDataList(const QList<ImageControlData> &v) { d.osdLayers = v; }
    // Replaces the whole list by this one layer and ignores the bool. If three layers were stored,
    // one is left afterwards; to keep several, use setOsdControlDataList. The logo, background and
    // text versions below work the same way.
    void updateOsdControlData(ImageControlData &v, bool) { d.osdLayers = {v}; }
    QList<ImageControlData> getLogoControlDataList() const { return d.logoLayers; }
    void setLogoControlDataList(const QList<ImageControlData> &v) { d.logoLayers = v; }
    void updateLogoControlData(ImageControlData &v, bool) { d.logoLayers = {v}; }
    QList<ImageControlData> getBkgControlDataList() const { return d.bkgLayers; }
    void setBkgControlDataList(const QList<ImageControlData> &v) { d.bkgLayers = v; }
    void updateBkgControlData(ImageControlData &v, bool) { d.bkgLayers = {v}; }
    // The text layers are the one layer list that assignScene leaves alone, so code that needs
    // them carried over with a scene has to set them itself or use full assignment.
    QList<ImageControlData> getTextControlDataList() const { return d.textLayers; }
    void setTextControlDataList(const QList<ImageControlData> &v) { d.textLayers = v; }
    void updateTextControlData(ImageControlData &v, bool) { d.textLayers = {v}; }

    QList<TeleprompterInfo> getAuxInfoList() const { return d.aux; }
    void setAuxInfoList(const QList<TeleprompterInfo> &v) { d.aux = v; }
    void updateAuxInfo(const TeleprompterInfo &aux);

    // Stores the list only; crops and input quality are separate members and do not follow a
    // change of the inputs here.
    void setInputResolution(QList<InputPropertyData> v) { d.inputs = v; }
    QList<InputPropertyData> getInputResolution() const { return d.inputs; }
    void setInputCombine(InputSourceCombine v) { d.inputCombine = v; }
    InputSourceCombine getInputCombine() const { return d.inputCombine; }
    void setAudio(audioInfo v) { d.audio = v; }
    audioInfo getAudio() const { return d.audio; }
    void setInputQuality(QList<InputSourceImageQuality> v) { d.inputQuality = v; }
    QList<InputSourceImageQuality> getInputQuality() const { return d.inputQuality; }
    void set3DInfo(t3DInfo v) { d.threeD = v; }
    t3DInfo get3DInfo() const { return d.threeD; }

    bool getHasVaildData() const;
    void clearAllData();
    void clearAllDataByBtn();
    void copyPresetData(DeviceScenesData &source);

    bool operator==(const DeviceScenesData &o) const;
    // Defined through operator==, so the two can never disagree and a change to what counts as
    // equal is made in one place.
    bool operator!=(const DeviceScenesData &o) const { return !(*this == o); }

    // From here on are the accessors named by the Q_PROPERTY lines. They go straight to the
    // fields, whereas the public setters for the same values, such as setScenesCondition, are
    // separate functions that return an int.
    int conditionProperty() const { return d.condition; }
    void setConditionProperty(int v) { d.condition = v; }
    int lengthProperty() const { return d.length; }
    void setLengthProperty(int v) { d.length = v; }
    int priorityProperty() const { return d.priority; }
    void setPriorityProperty(int v) { d.priority = v; }
    int numberProperty() const { return d.number; }
    void setNumberProperty(int v) { d.number = v; }
    bool availableProperty() const { return d.available; }
    void setAvailableProperty(bool v) { d.available = v; }
    int auxFollowProperty() const { return d.auxFollow ? 1 : 0; }
    // Any non-zero number turns the flag on, and reading gives back just 0 or 1: writing 2 reads
    // back as 1.
    void setAuxFollowProperty(int v) { d.auxFollow = v != 0; }

    void serialize(QObject *parent) override;
    void deserialize(QObject *node) override;

private:
    // The copyable state is grouped here, apart from the QObject base and the lock, neither of
    // which can be copied. A new member belongs in this struct with a start value, so that a fresh
    // scene is well defined.
    struct Fields
    {
        // Starts at 1, unlike the other numbers here, which start at 0.
        int condition = 1;
        int length = 0;
        int priority = 0;
        int number = 0;
        ScenesNameData name;
        QList<StitchingWindow> windows;
        QList<WindowCloneInfo> clones;
        QList<OSD> osd;
        QList<FrmInputSourceCrop> crops;
        QList<WindowImageQualityData> windowQuality;
        bool available = false;
        int sourceCount = 0;
        int editedWindow = 0;
        QList<TeleprompterInfo> aux;
        bool auxFollow = false;
        QList<ImageControlData> osdLayers;
        QList<ImageControlData> logoLayers;
        QList<ImageControlData> bkgLayers;
        QList<ImageControlData> textLayers;
        // Key is the window number on this device, value the combined number. Keys are unique, but
        // nothing in the map stops two keys from having the same value.
        QMap<int, int> windowNumbers;
        QList<InputPropertyData> inputs;
        InputSourceCombine inputCombine;
        audioInfo audio;
        QList<InputSourceImageQuality> inputQuality;
        t3DInfo threeD;
    } d;
    // Mutable so that const getters can lock it too. It is outside d because a QReadWriteLock
    // cannot be copied; each scene has its own. It is not recursive by default, so a method that
    // holds it for writing must not call another that locks it, or the thread blocks itself.
    mutable QReadWriteLock m_lock;
};

} // namespace StateModel
