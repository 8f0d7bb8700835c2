/*
 * Keeps all settings of one scene window in a single struct and exposes them twice: through typed
 * accessors for the code and through Qt properties, mostly plain integers and booleans, for access
 * by name. Several accessors are two views of one field, so writing through one shows in the
 * other. The setters do not adjust neighbouring fields; resizing a window, for instance, leaves
 * its shadow size alone. Scene code such as updateWindowPriority relies on the number, priority
 * and switch held here.
 */
#pragma once

#include "inputinfo.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace StateModel {

// One window (layer) of a scene. A value: copied in and out of the models, compared
// field by field; it gets a parent only through serialize.
class STATEMODEL_EXPORT StitchingWindow : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int WindowNum READ getWindowNum WRITE setWindowNum)
    Q_PROPERTY(int WindowPriority READ getWindowPriority WRITE setWindowPriorityProperty)
    Q_PROPERTY(int InputSourceType READ inputType WRITE setInputType)
    Q_PROPERTY(int InputSourceNo READ getInputSourceNo WRITE setInputSourceNo)
    Q_PROPERTY(int locationX READ startX WRITE setX)
    Q_PROPERTY(int locationY READ startY WRITE setY)
    Q_PROPERTY(int windowWidth READ width WRITE setWidth)
    Q_PROPERTY(int windowHeight READ height WRITE setHeight)
    Q_PROPERTY(int iBkgEnable READ getBkgEnable WRITE setBkgEnable)
    Q_PROPERTY(bool Switch READ getSwitch WRITE setSwitch)
    Q_PROPERTY(int HardGroupNo READ getHardGroupNo WRITE setHardGroupNo)
    Q_PROPERTY(int ChangeSourceWindows READ getChangeSourceWindows WRITE setChangeSourceWindows)
    Q_PROPERTY(bool BorderSwitch READ getBorderSwitch WRITE setBorderSwitch)
    Q_PROPERTY(int BorderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int InBorderWidth READ getInBorderWidth WRITE setInBorderWidth)
    Q_PROPERTY(int BorderHeigth READ getBorderHeigth WRITE setBorderHeight)
    Q_PROPERTY(bool IsOutBorder READ getIsOutBorder WRITE setIsOutBorder)
    Q_PROPERTY(QColor BorderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor InBorderColor READ getInBorderColor WRITE setInBorderColor)
    Q_PROPERTY(int ScaleModel READ getScaleModel WRITE setScaleModel)
    Q_PROPERTY(CommonType::EM_WINDOW_WHIRL_TYPE rotationEffect READ getRotationEffect WRITE setRotationEffect)
    Q_PROPERTY(int Opacity READ getOpacity WRITE setOpacity)
    Q_PROPERTY(bool Lock READ getLock WRITE setLock)
    Q_PROPERTY(int signalGroupNo READ getSignalGroupNo WRITE setSignalGroupNo)
    Q_PROPERTY(bool maskSwitch READ getMaskSwitch WRITE setMaskSwitch)
    Q_PROPERTY(int windowDisplayModel READ getWindowDisplayModel WRITE setWindowDisplayModel)
    Q_PROPERTY(bool isShapedWindowEnable READ getIsShapedWindowEnable WRITE setIsShapedWindowEnable)
    Q_PROPERTY(int ShapedWindowID READ getShapedWindowID WRITE setShapedWindowID)
    Q_PROPERTY(bool IsShowShadow READ getIsShowShadow WRITE setIsShowShadow)
    Q_PROPERTY(int ShadowXValue READ getShadowXValue WRITE setShadowXValue)
    Q_PROPERTY(int ShadowYValue READ getShadowYValue WRITE setShadowYValue)
    Q_PROPERTY(int ShadowOpacity READ getShadowOpacity WRITE setShadowOpacity)
    Q_PROPERTY(int ShadowBlurWidth READ getShadowBlurWidth WRITE setShadowBlurWidth)
    Q_PROPERTY(QColor ShadowColor READ getShadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowWidth READ getShadowWidth WRITE setShadowWidth)
    Q_PROPERTY(int ShadowHeight READ getShadowHeight WRITE setShadowHeight)
    Q_PROPERTY(int cutEnable READ cutEnableProperty WRITE setCutEnableProperty)
    Q_PROPERTY(int cutXValue READ getCutXValue WRITE setCutXValue)
    Q_PROPERTY(int cutYValue READ getCutYValue WRITE setCutYValue)
    Q_PROPERTY(int BkgBValue READ getBkgBValue WRITE setBkgBValue)
    Q_PROPERTY(int BkgGValue READ getBkgGValue WRITE setBkgGValue)
    Q_PROPERTY(int BkgRValue READ getBkgRValue WRITE setBkgRValue)
    Q_PROPERTY(int BkgThreshold READ getBkgThreshold WRITE setBkgThreshold)
    Q_PROPERTY(int ForeBkgThreshold READ getForeBkgThreshold WRITE setForeBkgThreshold)

public:
    STATEMODEL_RECORD(StitchingWindow, 28)

    int getWindowNum() const { return d.windowNum; }
    // The number is the key by which updateWindowPriority finds a window again, so it should be
    // unique within a scene.
    int setWindowNum(int v) { d.windowNum = v; return 0; }
    int getWindowPriority() const { return d.priority; }
    int inputType() const { return d.inputType; }
    // The integer view of the input type for the property; setInputSourceType writes the same
    // field from the enum.
    void setInputType(int v) { d.inputType = v; }
    int getInputSourceNo() const { return d.inputNo; }
    // Like the other setters here that return int, it gives 0 in every case, so the result says
    // nothing about success.
    int setInputSourceNo(int v) { d.inputNo = v; return 0; }
    int getBkgEnable() const { return d.bkgEnable; }
    void setBkgEnable(int v) { d.bkgEnable = v; }
    // A window that is off is the one updateWindowPriority may move to another slot; one that is
    // on keeps its priority.
    bool getSwitch() const { return d.on; }
    int setSwitch(bool v) { d.on = v; return 0; }
    int getHardGroupNo() const { return d.hardGroup; }
    int setHardGroupNo(int v) { d.hardGroup = v; return 0; }
    int getChangeSourceWindows() const { return d.changeSource; }
    int setChangeSourceWindows(int v) { d.changeSource = v; return 0; }
    bool getBorderSwitch() const { return d.borderOn; }
    void setBorderSwitch(bool v) { d.borderOn = v; }
    int getBorderWidth() const { return d.borderWidth; }
    void setBorderWidth(int v) { d.borderWidth = v; }
    int getInBorderWidth() const { return d.inBorderWidth; }
    void setInBorderWidth(int v) { d.inBorderWidth = v; }
    // The Q_PROPERTY line names this getter with the same spelling, so the two have to be renamed
    // together.
    int getBorderHeigth() const { return d.borderHeight; }
    void setBorderHeight(int v) { d.borderHeight = v; }
    bool getIsOutBorder() const { return d.outBorder; }
    void setIsOutBorder(bool v) { d.outBorder = v; }
    QColor getBorderColor() const { return d.borderColor; }
    void setBorderColor(QColor v) { d.borderColor = v; }
    QColor getInBorderColor() const { return d.inBorderColor; }
    void setInBorderColor(QColor v) { d.inBorderColor = v; }
    int getScaleModel() const { return d.scaleMode; }
    int setScaleModel(int v) { d.scaleMode = v; return 0; }
    int getOpacity() const { return d.opacity; }
    // Stored without a range check; setTransparentValue writes the same field.
    int setOpacity(int v) { d.opacity = v; return 0; }
    bool getLock() const { return d.lock; }
    int setLock(bool v) { d.lock = v; return 0; }
    int getSignalGroupNo() const { return d.signalGroup; }
    void setSignalGroupNo(int v) { d.signalGroup = v; }
    bool getMaskSwitch() const { return d.maskOn; }
    void setMaskSwitch(bool v) { d.maskOn = v; }
    int getWindowDisplayModel() const { return d.displayMode; }
    void setWindowDisplayModel(int v) { d.displayMode = v; }
    // getCurrentDevIsHaveShapeWindow counts a window only if both this flag and the switch are
    // set.
    bool getIsShapedWindowEnable() const { return d.shaped; }
    void setIsShapedWindowEnable(bool v) { d.shaped = v; }
    int getShapedWindowID() const { return d.shapeId; }
    void setShapedWindowID(int v) { d.shapeId = v; }
    bool getIsShowShadow() const { return d.shadowOn; }
    void setIsShowShadow(bool v) { d.shadowOn = v; }
    int getShadowXValue() const { return d.shadowX; }
    void setShadowXValue(int v) { d.shadowX = v; }
    int getShadowYValue() const { return d.shadowY; }
    void setShadowYValue(int v) { d.shadowY = v; }
    int getShadowOpacity() const { return d.shadowOpacity; }
    void setShadowOpacity(int v) { d.shadowOpacity = v; }
    int getShadowBlurWidth() const { return d.shadowBlur; }
    void setShadowBlurWidth(int v) { d.shadowBlur = v; }
    QColor getShadowColor() const { return d.shadowColor; }
    void setShadowColor(QColor v) { d.shadowColor = v; }
    int getShadowWidth() const { return d.shadowWidth; }
    // An absolute length, not a percentage. Writing 0 makes the next getShadowScaleValue call fill
    // in the window's size.
    void setShadowWidth(int v) { d.shadowWidth = v; }
    int getShadowHeight() const { return d.shadowHeight; }
    void setShadowHeight(int v) { d.shadowHeight = v; }
    int getCutXValue() const { return d.cutX; }
    void setCutXValue(int v) { d.cutX = v; }
    int getCutYValue() const { return d.cutY; }
    void setCutYValue(int v) { d.cutY = v; }
    int getBkgBValue() const { return d.keyBlue; }
    void setBkgBValue(int v) { d.keyBlue = v; }
    int getBkgGValue() const { return d.keyGreen; }
    void setBkgGValue(int v) { d.keyGreen = v; }
    int getBkgRValue() const { return d.keyRed; }
    void setBkgRValue(int v) { d.keyRed = v; }
    int getBkgThreshold() const { return d.bkgThreshold; }
    void setBkgThreshold(int v) { d.bkgThreshold = v; }
    int getForeBkgThreshold() const { return d.foreThreshold; }
    void setForeBkgThreshold(int v) { d.foreThreshold = v; }
    // A negative priority is ignored.
    int setWindowPriority(int v)
    {
        // Zero is accepted as a valid priority. The return value is 0 for an ignored negative
        // value too, so a caller who needs to know must read the priority back.
        if (v >= 0)
            d.priority = v;
        return 0;
    }
    // The project file's value as it is: the setter's guard is for the editors.
    void setWindowPriorityProperty(int v)
    {
        // Negative values can enter the record this way. For a window that is off,
        // updateWindowPriority treats them as out of range and looks for a free slot from 1
        // upward.
        if (d.priority != v)
            d.priority = v;
    }
    // The stored integer is cast without a check, so a number with no matching enumerator is
    // passed on as it is.
    EInputSourceType getInputSourceType() const { return EInputSourceType(d.inputType); }
    int setInputSourceType(EInputSourceType v) { d.inputType = v; return 0; }
    QPoint getLocation() const { return d.location; }
    int setLocation(QPoint v) { d.location = v; return 0; }
    int startX() const { return d.location.x(); }
    void setX(int v) { d.location.setX(v); }
    int startY() const { return d.location.y(); }
    void setY(int v) { d.location.setY(v); }
    QSize getSize() const { return d.size; }
    // Leaves the shadow lengths alone, so the percentage changes with the window: a shadow 400
    // wide is 50 percent of an 800 window and 25 percent of a 1600 one. Call setShadowScaleValue
    // afterwards to keep the ratio.
    int setSize(QSize v) { d.size = v; return 0; }
    int width() const { return d.size.width(); }
    void setWidth(int v) { d.size.setWidth(v); }
    int height() const { return d.size.height(); }
    void setHeight(int v) { d.size.setHeight(v); }
    // Kept as a plain integer in Fields and cast back here, again without a range check.
    CommonType::EM_WINDOW_WHIRL_TYPE getRotationEffect() const { return CommonType::EM_WINDOW_WHIRL_TYPE(d.rotation); }
    void setRotationEffect(CommonType::EM_WINDOW_WHIRL_TYPE v) { d.rotation = v; }
    // Reads the same field as getOpacity, so a higher value means more opaque here as well.
    int getTransparentValue() const { return d.opacity; }
    void setTransparentValue(int v) { d.opacity = v; }
    QRect getMask() const { return d.mask; }
    // The rectangle has no Q_PROPERTY, and neither have the two aspect values below. Code that
    // walks the properties sees only maskSwitch.
    void setMask(QRect v) { d.mask = v; }
    int getAspectRate() const { return d.aspect; }
    void setAspectRate(int v) { d.aspect = v; }
    double getCustomAspectRate() const { return d.customAspect; }
    void setCustomAspectRate(double v) { d.customAspect = v; }
    bool getCutEnable() const { return d.cutOn; }
    void setCutEnable(bool v) { d.cutOn = v; }
    int cutEnableProperty() const { return d.cutOn ? 1 : 0; }
    // Any nonzero value switches the cut on, and it reads back as 1: writing 5 gives 1.
    void setCutEnableProperty(int v) { d.cutOn = v != 0; }
    // Changes one channel and leaves the others; QColor expects values from 0 to 255 here.
    void setShadowColorAlpha(int v) { d.shadowColor.setAlpha(v); }
    void setShadowColorRed(int v) { d.shadowColor.setRed(v); }
    void setShadowColorGreen(int v) { d.shadowColor.setGreen(v); }
    void setShadowColorBlue(int v) { d.shadowColor.setBlue(v); }

    // The shadow size as a percentage of the window size.
    void setShadowScaleValue(int percent);
    // Not const: on a window whose shadow width is 0 it stores the window's size as the shadow
    // size, after which the window may no longer equal an earlier copy.
    int getShadowScaleValue();

    bool operator==(const StitchingWindow &o) const;
    bool operator!=(const StitchingWindow &o) const { return !(*this == o); }

    // Once parented, the window is deleted together with that parent, as with any QObject. A
    // window living on the stack or inside a container must therefore be gone before the parent
    // is.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    // A QObject cannot be copied, so the values sit in a plain struct that can be assigned as a
    // whole.
    struct Fields
    {
        // Fresh windows all carry number 1 and need their own numbers before they share a scene.
        int windowNum = 1;
        // New windows all start on slot 0, and because they also start switched on,
        // updateWindowPriority does not spread them out.
        int priority = 0;
        int inputType = 0;
        int inputNo = 0;
        int bkgEnable = 0;
        bool on = true;
        int hardGroup = 0;
        int changeSource = 0;
        bool borderOn = false;
        int borderWidth = 2;
        int inBorderWidth = 2;
        int borderHeight = 2;
        bool outBorder = true;
        QColor borderColor = QColor(0, 0, 255, 255);
        QColor inBorderColor = QColor(0, 0, 255, 255);
        int scaleMode = 0;
        int opacity = 100;
        bool lock = false;
        // Starts at -1, unlike hardGroup, which starts at 0.
        int signalGroup = -1;
        bool maskOn = false;
        int displayMode = 0;
        bool shaped = false;
        int shapeId = -1;
        bool shadowOn = false;
        int shadowX = 5;
        int shadowY = 5;
        int shadowOpacity = 100;
        int shadowBlur = 1;
        QColor shadowColor = QColor(0, 0, 0, 255);
        // Zero means no size has been chosen yet; see getShadowScaleValue.
        int shadowWidth = 0;
        int shadowHeight = 0;
        int cutX = 0;
        int cutY = 0;
        int keyBlue = 0;
        int keyGreen = 0;
        int keyRed = 0;
        int bkgThreshold = 20;
        int foreThreshold = 2000;
        QPoint location = QPoint(0, 0);
        // QSize treats negative lengths as invalid, so a new window has no usable size until one
        // is set.
        QSize size = QSize(-1, -1);
        int rotation = 0;
        bool cutOn = false;
        QRect mask;
        int aspect = 0;
        // Independent of aspect: setting either one leaves the other unchanged.
        double customAspect = 1.0;
    } d;
};

} // namespace StateModel
