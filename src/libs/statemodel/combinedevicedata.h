#pragma once

#include "inputinfo.h"

#include <QMap>
#include <QReadWriteLock>
#include <QSharedPointer>

namespace StateModel {

// A device group: one device alone, or several devices spliced under a combine name.
// The registry owns the groups it lists. Copy and assignment copy every member; the
// registry's current selection keeps its selected member explicitly.
class STATEMODEL_EXPORT DeviceDataInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(QString StrCombinDevName READ getCombinDevName WRITE setCombinDevNameProperty)
    Q_PROPERTY(bool splicetatus READ getSplicetatus WRITE setSpliceFlagProperty)

public:
    DeviceDataInfo();
    explicit DeviceDataInfo(const DeviceBaseInfo &device);
    DeviceDataInfo(const DeviceDataInfo &other);
    DeviceDataInfo &operator=(const DeviceDataInfo &other);

    QMap<DeviceBaseInfo, DeviceBaseInfo> &getDeviceData() { return m_members; }
    const QMap<DeviceBaseInfo, DeviceBaseInfo> &getDeviceData() const { return m_members; }
    void setDeviceInfo(QMap<DeviceBaseInfo, DeviceBaseInfo> members) { m_members = members; }
    void addDevice(DeviceBaseInfo device);
    void deleteDevice(DeviceBaseInfo device);
    QString getCombinDevName() const { return m_combineName; }
    void setCombinDevName(QString name);
    bool getSplicetatus() const { return m_splice; }
    // Also sets the splice status of every member.
    void setSplicetatus(bool on);
    DeviceBaseInfo getCurSelectDevice() const { return m_selected; }
    void setCurSelectDevice(DeviceBaseInfo device) { m_selected = device; }
    // Members, splice flag and combine name, keeping this group's selected member.
    void assignKeepingSelection(const DeviceDataInfo &other);

    bool isCombined() const { return m_splice && !m_combineName.isEmpty(); }

    bool equal(const DeviceDataInfo &other) const;
    bool operator==(const DeviceDataInfo &other) const { return equal(other); }
    bool operator!=(const DeviceDataInfo &other) const { return !equal(other); }
    bool operator<(const DeviceDataInfo &other) const;
    bool operator<=(const DeviceDataInfo &other) const;

    void setCombinDevNameProperty(QString name) { m_combineName = name; }
    void setSpliceFlagProperty(bool on) { m_splice = on; }

    void serialize(QObject *parent) override;
    void deserialize(QObject *source) override;

private:
    DeviceBaseInfo m_selected;
    QMap<DeviceBaseInfo, DeviceBaseInfo> m_members;
    QString m_combineName;
    bool m_splice = false;
    QReadWriteLock m_lock;
};

namespace Internal {
class SignalGroupNumber;
}

// An input spanning several devices: one member input per device, under a name and
// a signal group number from the process-wide pool of 1..320. Copies share the
// number's reservation, which is released when the last holder goes, so a number a
// live combined input carries is never handed out again. GUI thread only.
class STATEMODEL_EXPORT CombineSourceData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(QString StrCombinInputName READ getInputName WRITE setInputNameProperty)
    Q_PROPERTY(int signalGroupNo READ getSignalGroupNo WRITE setSignalGroupNo)

public:
    CombineSourceData();
    CombineSourceData(const CombineSourceData &other);
    CombineSourceData &operator=(const CombineSourceData &other);
    ~CombineSourceData() override;

    bool equal(const CombineSourceData &other) const;
    bool operator==(const CombineSourceData &other) const { return equal(other); }

    bool setCombineSignalData(QMap<DeviceBaseInfo, InputInfo> members);
    void addCombineSignalData(DeviceBaseInfo device, InputInfo input);
    void deleteCombineSignalData(DeviceBaseInfo device);
    QMap<DeviceBaseInfo, InputInfo> &getCombineSignalData() { return m_members; }
    InputInfo *getItemCombineSignalData(DeviceBaseInfo device);
    DeviceBaseInfo getItemCombineDeviceBaseInfo(InputInfo *input) const;
    int setInputName(QString name);
    QString getInputName();
    QString getInputName() const { return m_name; }
    void setInputNameProperty(QString name) { m_name = name; }
    int getSignalGroupNo() const;
    // Carries n from now on and reserves it (numbers read from a project included).
    void setSignalGroupNo(int n);

    static void holdItemIndex(int n);
    static void releaseSignalGroupNo(int n);
    static int createSignalGroupNo();
    // Whether number n is in use.
    static bool isSignalGroupNoUsed(int n);

    void serialize(QObject *parent) override;
    void deserialize(QObject *source) override;

private:
    QMap<DeviceBaseInfo, InputInfo> m_members;
    QSharedPointer<Internal::SignalGroupNumber> m_number;
    QString m_name = QStringLiteral("");
    QReadWriteLock m_lock;
};

} // namespace StateModel
