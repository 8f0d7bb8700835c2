/*
 * Gives a window item one place to read and change its window record, its inputs and its crop and
 * clone settings. Edits go to the current record, and saveCurrentInfo and restoreCurrentInfo copy
 * that whole record to and from a single stored one. For crop and clone a null pointer means
 * "none", which getters test and setters end by creating the record. Several getters hand out
 * pointers into the model: they die with it, and those to crop and clone also when the record is
 * replaced.
 */
#pragma once

#include "stagedesk_global.h"

#include <iabstractmodel.h>
#include <inputinfo.h>
#include <inputpropertydata.h>
#include <mvrdatainfo.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <stitchingwindow.h>

#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QRect>

#include <memory>

// The data behind one window item, which may span several spliced devices: per
// device the input it shows and its window number there, the window record being
// edited and a stored copy, and the owned crop and clone records. Holds copies only;
// owned by its item. GUI thread; the input map's lock guards setInputInfoMap and the
// resolution text only.
class STAGEDESK_EXPORT WindowModel : public QObject, public IAbstractModel
{
    Q_OBJECT

public:
    using InputMap = QMap<StateModel::DeviceBaseInfo, StateModel::InputPropertyData>;

    WindowModel(const StateModel::DeviceBaseInfo &device, const StateModel::StitchingWindow &window,
                QString signalName, const StateModel::InputPropertyData &input,
                const StateModel::WindowImageQualityData &quality);
    WindowModel(const InputMap &inputs, const StateModel::StitchingWindow &window, QString signalName, int,
                const StateModel::WindowImageQualityData &quality);
    ~WindowModel() override;

    // Rotation and scale are accepted for the interface's sake and not kept.
    void setRotation(double) override {}
    void setScale(double) override {}
    void setPriority(int priority) override;
    virtual int getPriority() const { return m_window.getWindowPriority(); }
    void setPos(QPointF pos) override;
    virtual QPoint getPos() const { return m_window.getLocation(); }
    void setHeigth(double height) override;
    void setWidth(double width) override;
    double getHeigth() override { return m_window.getSize().height(); }
    double getWidth() override { return m_window.getSize().width(); }
    // The text of a window is its signal name; getStrSignalName and setStrSignalName reach the
    // same field.
    void setText(QString text) override { m_signalName = text; }
    QString getText() override { return m_signalName; }
    void setEnable(bool enable) override { m_window.setSwitch(enable); }
    bool getEnable() override { return m_window.getSwitch(); }

    // Gives the live record. Changes made through the pointer do not reach the clone, unlike those
    // made through setPriority, setPos, setWidth and setHeigth.
    StateModel::StitchingWindow *getStitchWindowInfo() { return &m_window; }
    void setStitchWindowInfo(StateModel::StitchingWindow &window) { m_window = window; }
    StateModel::StitchingWindow *getStoreStitchWindowInfo() { return &m_stored; }
    // There is one level of undo: a second save overwrites the first.
    void saveCurrentInfo() { m_stored = m_window; }
    // Brings back the window record only; crop, clone and inputs stay as they are. Before any save
    // it yields a default constructed record.
    void restoreCurrentInfo() { m_window = m_stored; }

    void addDeviceBaseInput(const StateModel::DeviceBaseInfo &device, const StateModel::InputPropertyData &input);
    void removeDeviceBaseInput(const StateModel::DeviceBaseInfo &device) { m_inputs.remove(device); }
    void clearInputInfo() { m_inputs.clear(); }
    StateModel::InputPropertyData getInputPropertyData(const StateModel::DeviceBaseInfo &device) const;
    // Sorted by device key, in the same order as getInputInfoList, so equal indexes in the two
    // lists belong together.
    QList<StateModel::DeviceBaseInfo> getDeviceBaseList() const { return m_inputs.keys(); }
    QList<StateModel::InputPropertyData> getInputInfoList() const { return m_inputs.values(); }
    // Hands out the map itself, without taking the lock.
    InputMap *getInputInfoMap() { return &m_inputs; }
    void setInputInfoMap(InputMap &inputs);
    QSize getInputSize() const;
    QString getInputResolution() const;
    QString getStrSignalName() { return getText(); }
    void setStrSignalName(const QString &name) { setText(name); }
    bool getPlay() const;

    bool getCutOpen() const;
    void setCutOpen(bool open);
    int getCutX() const;
    void setCutX(int x);
    int getCutY() const;
    void setCutY(int y);
    int getCutwidth() const;
    void setCutWidth(int width);
    int getCutHeigth() const;
    void setCutHeigth(int height);
    QRect getCutRect() const;
    void setCutRect(QRect rect);
    void setMaxCropRect(QRect rect);
    QRect getMaxCropRect() const;
    // Null while no crop is set; a later setSourceCrop makes the pointer invalid.
    const StateModel::SourceCrop *getSourceCrop() const { return m_crop.get(); }
    void setSourceCrop(const StateModel::SourceCrop *crop);

    StateModel::ImageQualityAdjustment getImageQuality() const;
    void setImageQuality(StateModel::ImageQualityAdjustment &quality) { m_quality.setImageQuality(quality); }
    StateModel::WindowImageQualityData *getWindowImageQualityData() { return &m_quality; }

    // Null while there is no clone; a later setWindowCloneInfo makes the pointer invalid.
    StateModel::WindowCloneInfo *getWindowCloneInfo() { return m_clone.get(); }
    void setWindowCloneInfo(StateModel::WindowCloneInfo *clone);
    bool getWindowCloneEnable() const { return m_clone != nullptr; }
    CommonType::EM_WINDOW_CLONE_TYPE getCloneType() const;
    void setCloneType(CommonType::EM_WINDOW_CLONE_TYPE type);
    int getCloneStartX() const { return m_clone ? m_clone->startX() : 0; }
    // Like the four setters after it, this creates the clone if there is none, and so turns
    // getWindowCloneEnable true.
    void setCloneStartX(int x) { clone()->setStartX(x); }
    void setCloneStartY(int y) { clone()->setStartY(y); }
    void setCloneWidth(int width) { clone()->setWidth(width); }
    void setCloneHeight(int height) { clone()->setHeight(height); }
    void setClonePriority(int priority) { clone()->setPriority(priority); }

    bool getIsbtnCombine() const { return m_combineButton; }
    void setIsbtnCombine(bool on) { m_combineButton = on; }
    void addDeviceWindowNum(const StateModel::DeviceBaseInfo &device, int number) { m_windowNumbers[device] = number; }
    void delDeviceWindowNum(const StateModel::DeviceBaseInfo &device) { m_windowNumbers.remove(device); }
    // A device without a number gives -1, so -1 must not be stored as a real number.
    int getDeviceWindowNum(const StateModel::DeviceBaseInfo &device) const { return m_windowNumbers.value(device, -1); }
    void clearWindowNumList() { m_windowNumbers.clear(); }

private:
    // These two create the missing record. Const getters must test the pointers instead, so that
    // reading does not switch anything on.
    StateModel::SourceCrop *crop();
    StateModel::WindowCloneInfo *clone();
    // The first input (smallest device key) when it has a signal.
    bool firstInputWithSignal(StateModel::InputPropertyData *out) const;

    // Ordered by device key; "first input" in the methods means the smallest key, not the one
    // added first.
    InputMap m_inputs;
    StateModel::StitchingWindow m_window;
    // Written only by saveCurrentInfo or through getStoreStitchWindowInfo.
    StateModel::StitchingWindow m_stored;
    std::unique_ptr<StateModel::SourceCrop> m_crop;
    QString m_signalName;
    StateModel::WindowImageQualityData m_quality;
    std::unique_ptr<StateModel::WindowCloneInfo> m_clone;
    bool m_combineButton = false;
    // Mutable so that the const getInputResolution can lock it.
    mutable QReadWriteLock m_lock;
    // Kept apart from m_inputs: removing a device's input leaves its number here until
    // delDeviceWindowNum or clearWindowNumList.
    QMap<StateModel::DeviceBaseInfo, int> m_windowNumbers;
};
