/*
 * Declares the crop of one input, the set of crops kept for one window, and the layout of a
 * device's outputs. A window's set remembers its current input beside the list, and
 * updateSourceCrop changes both in one call, matching entries by group, number and type. The
 * layout record joins the grid counts with the output list and the chosen resolution. Simple
 * values are published as Qt properties, while lists and nested records travel as child objects
 * through serialize and deserialize.
 */
#pragma once

#include "outputinfo.h"

#include <QReadWriteLock>

namespace StateModel {

// The crop of one input.
class STATEMODEL_EXPORT SourceCrop : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int InputSourceType READ inputType WRITE setInputType)
    Q_PROPERTY(int InputSourceNo READ getSourceNo WRITE setSourceNo)
    Q_PROPERTY(int GroupNo READ getIGroupNo WRITE setIGroupNo)
    Q_PROPERTY(int InCropStartX READ getStartX WRITE setStartX)
    Q_PROPERTY(int InCropStartY READ getStartY WRITE setStartY)
    Q_PROPERTY(int InCropWidth READ getCropWidth WRITE setCropWidth)
    Q_PROPERTY(int InCropHeight READ getCropHeight WRITE setCropHeight)
    Q_PROPERTY(bool IsInCropEn READ getIsEnable WRITE setIsEnable)
    Q_PROPERTY(QRect InCropMax READ getMaxCrop WRITE setMaxCrop)

public:
    STATEMODEL_RECORD(SourceCrop, 27)

    EInputSourceType getSourceType() const { return EInputSourceType(d.type); }
    // Writes the same int as setInputType, which the InputSourceType property uses.
    void setSourceType(EInputSourceType v) { d.type = v; }
    int inputType() const { return d.type; }
    void setInputType(int v) { d.type = v; }
    int getSourceNo() const { return d.number; }
    void setSourceNo(int v) { d.number = v; }
    int getIGroupNo() const { return d.group; }
    void setIGroupNo(int v) { d.group = v; }
    int getStartX() const { return d.x; }
    void setStartX(int v) { d.x = v; }
    int getStartY() const { return d.y; }
    void setStartY(int v) { d.y = v; }
    int getCropWidth() const { return d.width; }
    void setCropWidth(int v) { d.width = v; }
    int getCropHeight() const { return d.height; }
    void setCropHeight(int v) { d.height = v; }
    bool getIsEnable() const { return d.enabled; }
    void setIsEnable(bool v) { d.enabled = v; }
    // The largest crop is only stored: setStartX, setCropWidth and the other setters do not clip
    // to it.
    QRect getMaxCrop() const { return d.maximum; }
    void setMaxCrop(QRect v) { d.maximum = v; }

    // The maximum is left out, so two crops that differ only in InCropMax are equal.
    bool operator==(const SourceCrop &o) const
    {
        return d.type == o.d.type && d.number == o.d.number && d.x == o.d.x && d.y == o.d.y && d.width == o.d.width
               && d.height == o.d.height && d.group == o.d.group && d.enabled == o.d.enabled;
    }

    // All fields are reachable as properties, so the record adds no children and has none to read
    // back.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // With number 1 and group 0 this sets the key of a default crop:
        // FrmInputSourceCrop::getSourceCrop finds it for group 0, number 1 and type 1.
        int type = 1;
        int number = 1;
        int group = 0;
        int x = 0;
        int y = 0;
        int width = 64;
        int height = 64;
        bool enabled = false;
        // Starts as a null rectangle, with width and height 0.
        QRect maximum;
    } d;
};

// The input-crop set of one window: one crop per input the window has shown.
class STATEMODEL_EXPORT FrmInputSourceCrop : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool IsSwitch READ getIsSwitch WRITE setIsSwitch)
    Q_PROPERTY(int WindowNumber READ getWindowNumber WRITE setWindowNumber)
    Q_PROPERTY(int inputSourceType READ intputType WRITE setInputType)
    Q_PROPERTY(int InputSourceNo READ getSourceNumber WRITE setSourceNumber)
    Q_PROPERTY(int SignalGroupNo READ getGroupNumber WRITE setGroupNumber)
    Q_PROPERTY(int SignalCount READ getSignalCount WRITE setSignalCount)
    Q_PROPERTY(int deviceWorksModeType READ workMode WRITE setWorkMode)

public:
    STATEMODEL_RECORD(FrmInputSourceCrop, 9)

    bool getIsSwitch() const { return d.on; }
    // The int result of this and the similar setters below is 0 for every value.
    int setIsSwitch(bool v) { d.on = v; return 0; }
    int getWindowNumber() const { return d.window; }
    int setWindowNumber(int v) { d.window = v; return 0; }
    EInputSourceType getSourceType() const { return EInputSourceType(d.type); }
    int setSourceType(EInputSourceType v) { d.type = v; return 0; }
    // The property inputSourceType names this function in its READ entry, so the spelling must
    // match there.
    int intputType() const { return d.type; }
    void setInputType(int v) { d.type = v; }
    int getSourceNumber() const { return d.number; }
    int setSourceNumber(int v) { d.number = v; return 0; }
    int getGroupNumber() const { return d.group; }
    int setGroupNumber(int v) { d.group = v; return 0; }
    int getSignalCount() const { return d.count; }
    int setSignalCount(int v) { d.count = v; return 0; }
    // Hands out the whole list and returns 0, while the overload below returns true when it finds
    // a crop. The two results must not be tested the same way.
    int getSourceCrop(QList<SourceCrop> &out) const { out = d.crops; return 0; }
    // Swaps the list only. The signal count keeps its value, unlike in updateSourceCrop, which
    // sets it when an entry is added.
    int setSourceCrop(QList<SourceCrop> v) { d.crops = v; return 0; }
    bool getSourceCrop(int group, int number, EInputSourceType type, SourceCrop &out) const;
    // Copies from the pointer and does not take ownership; null is ignored.
    void updateSourceCrop(SourceCrop *crop);
    DeviceWorksModeType getWorkModeType() const { return DeviceWorksModeType(d.mode); }
    int setWorkModeType(DeviceWorksModeType v) { d.mode = v; return 0; }
    int workMode() const { return d.mode; }
    void setWorkMode(int v) { d.mode = v; }

    // The crop list does not count.
    bool operator==(const FrmInputSourceCrop &o) const
    {
        // Two sets with the same current input and count are equal even when their crop rectangles
        // differ.
        return d.on == o.d.on && d.window == o.d.window && d.type == o.d.type && d.number == o.d.number
               && d.group == o.d.group && d.count == o.d.count && d.mode == o.d.mode;
    }

    void serialize(QObject *parent) override;
    void deserialize(QObject *object) override;

private:
    struct Fields
    {
        bool on = false;
        int window = 0;
        int type = 0;
        int number = 0;
        int group = 0;
        int count = 0;
        // Holds at most one entry per key when filled through updateSourceCrop; setSourceCrop
        // stores its list without checking for duplicates.
        QList<SourceCrop> crops;
        int mode = 0;
    } d;
};

// How a device's outputs are laid out. The counts, the mapping flag and the output
// list are guarded by the record's own lock inside their accessors only.
class STATEMODEL_EXPORT OutputMosaicInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int ScreenCount READ screenCountProperty WRITE setScreenCountProperty)
    Q_PROPERTY(int Row READ rowProperty WRITE setRowProperty)
    Q_PROPERTY(int Column READ columnProperty WRITE setColumnProperty)
    Q_PROPERTY(bool IsMapping READ mappingProperty WRITE setMappingProperty)

public:
    STATEMODEL_RECORD(OutputMosaicInfo, 19)

    int getScreenCount() const { QReadLocker l(&m_lock); return d.screens; }
    int setScreenCount(int v) { QWriteLocker l(&m_lock); d.screens = v; return 0; }
    int getRow() const { QReadLocker l(&m_lock); return d.rows; }
    int setRow(int v) { QWriteLocker l(&m_lock); d.rows = v; return 0; }
    int getColumn() const { QReadLocker l(&m_lock); return d.columns; }
    int setColumn(int v) { QWriteLocker l(&m_lock); d.columns = v; return 0; }
    bool getIsMapping() const { QReadLocker l(&m_lock); return d.mapping; }
    int setIsMapping(bool v) { QWriteLocker l(&m_lock); d.mapping = v; return 0; }
    em_OutputModel getOutputModel() const { return em_OutputModel(d.model); }
    void setOutputModel(em_OutputModel v) { d.model = v; }
    // The caller gets its own list, so a later setOutputInfoList does not change it. QList shares
    // its data until one side writes, which keeps the time under the lock short.
    int getOutputInfoList(QList<OutputInfo> &out) const { QReadLocker l(&m_lock); out = d.outputs; return 0; }
    // Leaves the screen, row and column counts as they are; a caller that changes the layout sets
    // those separately.
    int setOutputInfoList(QList<OutputInfo> v) { QWriteLocker l(&m_lock); d.outputs = v; return 0; }
    OutputPropertyData getOutputResolution() const { return d.resolution; }
    void setOutputResolution(OutputPropertyData v) { d.resolution = v; }
    OutputMode getMode() const { return OutputMode(d.mode); }
    void setMode(OutputMode v) { d.mode = v; }

    // The Q_PROPERTY entries use this group, which reaches the fields without the lock. Access by
    // property name therefore belongs where no other thread is using the record.
    int screenCountProperty() const { return d.screens; }
    void setScreenCountProperty(int v) { d.screens = v; }
    int rowProperty() const { return d.rows; }
    void setRowProperty(int v) { d.rows = v; }
    int columnProperty() const { return d.columns; }
    void setColumnProperty(int v) { d.columns = v; }
    bool mappingProperty() const { return d.mapping; }
    void setMappingProperty(bool v) { d.mapping = v; }

    // The lists are compared element by element, so the same outputs in another order make the
    // records unequal.
    bool operator==(const OutputMosaicInfo &o) const
    {
        return d.screens == o.d.screens && d.rows == o.d.rows && d.columns == o.d.columns
               && d.mapping == o.d.mapping && d.model == o.d.model && d.outputs == o.d.outputs
               && d.resolution == o.d.resolution && d.mode == o.d.mode;
    }

    void serialize(QObject *parent) override;
    void deserialize(QObject *object) override;

private:
    struct Fields
    {
        int screens = 1;
        int rows = 1;
        int columns = 1;
        bool mapping = false;
        int model = 0;
        // One default output agrees with the counts of one screen, one row and one column above.
        QList<OutputInfo> outputs = {OutputInfo()};
        OutputPropertyData resolution;
        int mode = 1;
    } d;
    // Mutable so that the const getters can lock it. It stays outside Fields because a
    // QReadWriteLock cannot be copied, which would make the whole struct uncopyable.
    mutable QReadWriteLock m_lock;
};

} // namespace StateModel
