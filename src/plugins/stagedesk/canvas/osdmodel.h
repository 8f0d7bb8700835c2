/*
 * Gives two record layouts one set of accessors. A flag picks the record for number, position,
 * crop, lock and size, while opacity, scrolling and text styling go straight to the control
 * record. Records can be replaced whole or edited in place through the returned pointers, and the
 * flag, the kind and the cached width and height are kept beside them and do not follow such a
 * change.
 */
#pragma once

#include "stagedesk_global.h"

#include <iabstractmodel.h>
#include <imagefiledata.h>
#include <inputinfo.h>
#include <osd.h>

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>

// The data behind one OSD, LOGO or BKG layer item, in either protocol generation:
// the first uses one OSD record, the second (the "is OSD image" flag) a layer control
// record and an image file record. Text attributes always live in the control record.
// Holds copies only; owned by its item. GUI thread only.
class STAGEDESK_EXPORT OSDModel : public IAbstractModel
{
public:
    OSDModel(StateModel::DeviceBaseInfo &device, StateModel::OSD &osd);
    OSDModel(QList<StateModel::DeviceBaseInfo> &devices, StateModel::OSD &osd);
    OSDModel(StateModel::DeviceBaseInfo &device, StateModel::ImageControlData &control,
             StateModel::ImageFileData &file, signed char kind);
    OSDModel(QList<StateModel::DeviceBaseInfo> &devices, StateModel::ImageControlData &control,
             StateModel::ImageFileData &file, signed char kind);

    // Rotation, scale, text and enabling are accepted and dropped. getText stays empty whatever
    // the layer shows; its text comes from getOsdText.
    void setRotation(double) override {}
    void setScale(double) override {}
    void setPriority(int priority) override;
    void setPos(QPointF pos) override;
    void setHeigth(double height) override;
    void setWidth(double width) override;
    // The integer last given to setHeigth, or -1 before the first call; setImageSize and
    // setOsdInfo do not update it.
    double getHeigth() override { return m_height; }
    double getWidth() override { return m_width; }
    void setText(QString) override {}
    QString getText() override { return QString(); }
    void setEnable(bool) override {}
    bool getEnable() override { return true; }

    QPointF getPos() const;
    int getOsdNo() const;
    void setOsdNo(int number);
    QSize getImageSize() const;
    void setImageSize(QSize size);
    QRect getCutRect() const;
    void setCutRect(QRect rect);
    bool getCutStitch() const;
    void setCutStitch(bool on);
    bool getIsAvailable() const;
    bool getLocked() const;
    void setLocked(bool locked);

    // From here to setTextFont the flag is not tested. A model built from an OSD record has a
    // default-constructed control record, and these accessors work on that one.
    int getOSDType() const { return m_control.osdType(); }
    int getTransparentValue() const { return m_control.getOpaqueness(); }
    void setTransparentValue(int value) { m_control.setOpaqueness(value); }
    int getOsdTextSpeedValue() const { return m_control.scrollSpeed(); }
    void setOsdTextSpeedValue(int value) { m_control.setScrollSpeed(value); }
    int getOsdTextDirectionValue() const { return m_control.scrollType(); }
    void setOsdTextDirectionValue(int value) { m_control.setScrollType(value); }
    QColor getBackgroundColor() const { return m_control.getBackgroundColor(); }
    void setBackgroundColor(QColor color) { m_control.setBackgroundColor(color); }
    int getBackgroundOpacity() const { return m_control.getBackgroundOpacity(); }
    void setBackgroundOpacity(int value) { m_control.setBackgroundOpacity(value); }
    QColor getTextColor() const { return m_control.getTextColor(); }
    void setTextColor(QColor color) { m_control.setTextColor(color); }
    int getTextOpacity() const { return m_control.getTextOpacity(); }
    void setTextOpacity(int value) { m_control.setTextOpacity(value); }
    int getTextSize() const { return m_control.getTextSize(); }
    void setTextSize(int value) { m_control.setTextSize(value); }
    double getTextRowDistance() const { return m_control.getTextRowDistance(); }
    void setTextRowDistance(double value) { m_control.setTextRowDistance(value); }
    QFont getTextFont() const { return m_control.getTextFont(); }
    void setTextFont(QFont font) { m_control.setTextFont(font); }

    // Points at the model's own member: edits take effect at once, and the pointer must not
    // outlive the model.
    StateModel::OSD *getOsdInfo() { return &m_osd; }
    void setOsdInfo(StateModel::OSD &osd) { m_osd = osd; }
    // A copy, unlike the pointers handed out for the OSD and file records, so edits to it count
    // only after setImageData.
    StateModel::ImageControlData getImageData() const { return m_control; }
    void setImageData(const StateModel::ImageControlData &control) { m_control = control; }
    StateModel::ImageFileData *getImageFileData() { return &m_file; }
    void setImageFileData(const StateModel::ImageFileData &file) { m_file = file; }
    bool getIsOsdImage() const { return m_isOsdImage; }
    // Changes which record answers from now on. Nothing is carried over, so the caller has to fill
    // the other record itself.
    void setIsOsdImage(bool secondGeneration) { m_isOsdImage = secondGeneration; }
    signed char getSourceKind() const { return m_kind; }

    QList<StateModel::DeviceBaseInfo> *getDeviceBase() { return &m_devices; }
    // Does not look for the device first: added twice, it is stored twice, and one removal, which
    // drops the first equal entry, leaves the other.
    void addDeviceBaseInfo(const StateModel::DeviceBaseInfo &device) { m_devices.append(device); }
    void removeDeviceBaseInfo(const StateModel::DeviceBaseInfo &device) { m_devices.removeOne(device); }
    QSize getDeviceSize() const;
    QString getOsdText() const;

private:
    QList<StateModel::DeviceBaseInfo> m_devices;
    StateModel::OSD m_osd;
    StateModel::ImageControlData m_control;
    StateModel::ImageFileData m_file;
    int m_width = -1;
    int m_height = -1;
    // Set by the two image constructors and by nothing else; it stays 0 for a model built from an
    // OSD record, even after setIsOsdImage(true).
    signed char m_kind = 0;
    bool m_isOsdImage = false;
};
