/*
 * Holds the 3D output settings as one record of plain values, reachable through typed accessors
 * and, by name, through Qt properties. The setters store what they get without range checks or
 * change signals, so a caller detects a change by comparing two records. Equality looks at the
 * values only, not at the QObject parent.
 */
#pragma once

#include "inputinfo.h"

namespace StateModel {

// The 3D output settings.
class STATEMODEL_EXPORT t3DInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int rightEyePosition READ getRightEyePosition WRITE setRightEyePosition)
    Q_PROPERTY(int rightEyePosition_bottom READ getRightEyePositionBottom WRITE setRightEyePositionBottom)
    Q_PROPERTY(int signalDelayTime READ getSignalDelayTime WRITE setSignalDelayTime)
    Q_PROPERTY(bool t3DSwitch READ get3DSwitch WRITE set3DSwitch)
    Q_PROPERTY(bool thirdEmitter READ getThirdEmitter WRITE setThirdEmitter)
    Q_PROPERTY(StateModel::t3DInfo::SourceType sourceType READ getSourceType WRITE setSourceType)
    Q_PROPERTY(StateModel::t3DInfo::EyeFirst eyeFirst READ getEyeFirst WRITE setEyeFirst)

public:
    enum SourceType : int { SOURCE_LEFT_RIGHT = 0, SOURCE_TOP_BOTTOM = 1, SOURCE_FRONT_BACK = 2 };
    // Registers the enum with the meta-object, so property values can be converted to and from
    // their key names.
    Q_ENUM(SourceType)
    enum EyeFirst : int { EYE_FIRST_OTHER = 0, EYE_FIRST_DEFAULT = 1 };
    Q_ENUM(EyeFirst)

    STATEMODEL_RECORD(t3DInfo, 70)

    bool get3DSwitch() const { return d.on; }
    void set3DSwitch(bool v) { d.on = v; }
    StateModel::t3DInfo::SourceType getSourceType() const { return d.source; }
    void setSourceType(StateModel::t3DInfo::SourceType v) { d.source = v; }
    StateModel::t3DInfo::EyeFirst getEyeFirst() const { return d.eye; }
    void setEyeFirst(StateModel::t3DInfo::EyeFirst v) { d.eye = v; }
    int getRightEyePosition() const { return d.right; }
    void setRightEyePosition(int v) { d.right = v; }
    int getRightEyePositionBottom() const { return d.bottom; }
    void setRightEyePositionBottom(int v) { d.bottom = v; }
    int getSignalDelayTime() const { return d.delay; }
    void setSignalDelayTime(int v) { d.delay = v; }
    bool getThirdEmitter() const { return d.emitter; }
    void setThirdEmitter(bool v) { d.emitter = v; }

    // Compares field by field. A member added to Fields must be added here too, or records
    // differing only in it count as equal.
    bool operator==(const t3DInfo &o) const
    {
        return d.on == o.d.on
               && d.source == o.d.source
               && d.eye == o.d.eye
               && d.right == o.d.right
               && d.bottom == o.d.bottom
               && d.delay == o.d.delay
               && d.emitter == o.d.emitter;
    }
    bool operator!=(const t3DInfo &o) const { return !(*this == o); }

    // Writes no data: it only makes the record a child of parent, which from then on deletes it; a
    // null parent detaches it.
    void serialize(QObject *parent) override { setParent(parent); }
    // Ignores its argument and leaves the fields as they are.
    void deserialize(QObject *) override {}

private:
    // Values of a fresh record: 3D off, left-right source, default eye first, no third emitter.
    struct Fields
    {
        bool on = false;
        StateModel::t3DInfo::SourceType source = SOURCE_LEFT_RIGHT;
        StateModel::t3DInfo::EyeFirst eye = EYE_FIRST_DEFAULT;
        int right = 960;
        int bottom = 540;
        int delay = 7000;
        bool emitter = false;

    } d;
};

} // namespace StateModel
