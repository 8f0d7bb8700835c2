/*
 * Holds the selected device's input records and the page's working values, and carries the signals
 * that tell the widgets to refresh. The inline setters that store a value do so without emitting,
 * so a widget that has to follow such a change needs a signal of its own. Questions about the
 * current source start from the name in m_strCurrentSignal, which getCurrentSignalSourceData
 * resolves anew on each call, so the name must be set before asking. What a device held before an
 * apply is kept per device, so that a refusal can be undone for that device alone.
 */
#pragma once

#include "inputresourcestruct.h"
#include "lumeowidgets_global.h"

#include <devicecontroldata.h>
#include <inputinfo.h>
#include <inputsourcecombine.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <map>
#include <string>

// The model behind the input resolution page: the selected device's inputs with their
// limits and parsed rate lists, the page's working values, the limit questions and
// the write-back of an applied record into the registry and the edited scene.
class LUMEOWIDGETS_EXPORT InputResolutionModel : public QObject
{
    Q_OBJECT

public:
    // Resolution key to its rate texts, keys in CmpByKeyInt order.
    using ResolutionTable = std::map<std::string, QStringList, bool (*)(const std::string &, const std::string &)>;
    using ResolutionTables = std::map<std::string, ResolutionTable>;

    explicit InputResolutionModel(QObject *parent = nullptr);

    void setCurrentSelectedIndex(StateModel::DeviceBaseInfo device);
    void getDataForModel();
    void autoInputResolutionSyncModelData_Changed();
    void setEInputSourceList(const QList<InputResourceStruct> &list, bool isAutoSync);
    void setDevSignalListIsHaveSignal();
    // Hands out the member itself, so a caller can change the list in place; the list getters
    // below return copies instead.
    QList<int> &getDevSignalListIsHaveSignal() { return m_devSignalListIsHaveSignal; }

    QList<InputResourceStruct> getEInputSourceList() const { return m_eInputSourceList; }
    QList<InputResourceStruct> getInputSourceList() const { return m_inputSourceList; }
    QList<InputResourceStruct> getInputEDIDSourceList() const { return m_inputEDIDSourceList; }
    // Returns a full copy of the nested std::map. Keep the result in a variable before iterating:
    // begin() and end() taken from two calls belong to two different maps.
    ResolutionTables getMapResolutionRate() const { return m_mapResolutionRate; }
    QMap<QString, QString> getSourceCustomRate() const { return m_sourceCustomRate; }
    QMap<QString, QByteArray> getEDIDFileList() const { return m_EDIDFileList; }
    InputResourceStruct getEDIDResourceStruct() const { return m_EDIDResource; }
    void setEDIDResourceTiming(int width, int height, int rateHz);

    InputResourceStruct stringToEnum(QString name) const;
    InputResourceStruct getCurrentSignalSourceData() const { return stringToEnum(m_strCurrentSignal); }
    int getCurrentSignalSourceMinWidth() const;
    int getCurrentSignalSourceMaxWidth() const;
    int getCurrentSignalSourceMinHeight() const;
    int getCurrentSignalSourceMaxHeight() const;
    int getMaxBandWidth() const;
    // The type argument is ignored; the answer is the one of the overload without arguments,
    // whatever source is asked about.
    int getMaxBandWidth(EInputSourceType) const { return getMaxBandWidth(); }
    bool isDuilnkSourceType() const;
    bool IsSupportResolut(EInputSourceType type) const;
    bool IsSupportRulistion(double rate, int width, int height) const;
    void ModifyHBankVBank(int width, int height, int &hBlank, int &vBlank) const;
    bool IsChageValue(bool isWidth, int width, int height, double rate, int *out) const;

    int getInputResolutionWidth() const { return m_inputResolutionWidth; }
    void setInputResolutionWidth(int v) { m_inputResolutionWidth = v; }
    int getInputResolutionHeight() const { return m_inputResolutionHeight; }
    void setInputResolutionHeight(int v) { m_inputResolutionHeight = v; }
    // The value is stored as float but goes in and out as int; the cast cuts off any fraction
    // instead of rounding.
    int getHzValue() const { return int(m_hzValue); }
    void setHzValue(int v) { m_hzValue = float(v); }
    void set_strCurrentSignal(QString name) { m_strCurrentSignal = name; }
    QString get_strCurrentSignal() const { return m_strCurrentSignal; }
    void set_strCurrentEDIDSignal(QString name) { m_strCurrentEDIDSignal = name; }
    QString get_strCurrentEDIDSignal() const { return m_strCurrentEDIDSignal; }
    void getCurrentSignal(QString &groupName, QString &typeName) const;
    void setEDIDValue(QByteArray v) { m_EDIDValue = v; }
    // Mutable access to the stored bytes: writing through this reference changes the model without
    // a signal.
    QByteArray &getEDIDValue() { return m_EDIDValue; }
    void setRadioButton_preset(bool v) { m_radioButton_preset = v; }
    bool getRadioButton_preset() const { return m_radioButton_preset; }
    void setIsInit(bool v) { m_isInit = v; }
    bool getIsInit() const { return m_isInit; }
    void setCurrentInputResourceStruct(const InputResourceStruct &r) { m_currentInputResource = r; }
    InputResourceStruct getCurrentInputResourceStruct() const { return m_currentInputResource; }
    void setIsPresetMode(bool mode);
    bool getIsPresetMode() const { return m_isPresetMode; }
    // Stores nothing. The rates exist only in the emitted signal, so a receiver connected later
    // does not see them.
    void setFrameRateCombox(QStringList rates) { emit signal_setFrameRateCombox(rates); }
    void sendModelData() { emit signal_sendModelData(true); }
    StateModel::DeviceBaseInfo getCurrentDevice() const { return m_currentDevice; }

    void GetLocalEDIDFile();
    // Reads the templates of folder (the program's template folder by default).
    void loadEDIDTemplates(const QString &folder);
    static QString templateFolder();
    bool AnalyticalData(QString path, QByteArray *data) const;
    QString GetFileValue(QByteArray edid) const;

    // Static so that its address fits the plain function pointer that ResolutionTable takes as its
    // comparator.
    static bool lessResolutionKey(const std::string &a, const std::string &b);

    // Puts back into these devices' records (inputs, current source, preview scene) what
    // they held before the last apply stored its inputs there: for devices that refused it.
    void giveBackLastApply(const QList<StateModel::DeviceBaseInfo> &devices);

public slots:
    void slot_updateModel(InputResourceStruct source);

signals:
    void signal_setEInputSourceList();
    void signal_setCombineSourceSelect();
    void signal_autoSyncDataInputResolution();
    void signal_setInputCombine();
    // Per device of the group, with that device's control data (the registry's).
    void signal_sendCombineData(StateModel::DeviceControlData *data);
    void signal_changeCutMaxPoint();
    void signal_ValueChanged();
    void signal_comboBoxTemplate();
    void signal_setIsPresetMode(bool isPresetMode);
    void signal_setFrameRateCombox(QStringList rates);
    void signal_sendModelData(bool);

private:
    void rebuild(bool isAutoSync);

    // Each inner table has to be constructed with lessResolutionKey. Using operator[] for a
    // missing signal would create a table with a null comparator, which crashes as soon as two
    // keys are compared.
    ResolutionTables m_mapResolutionRate;
    QMap<QString, QString> m_sourceCustomRate;
    QList<InputResourceStruct> m_eInputSourceList;
    QList<InputResourceStruct> m_inputSourceList;
    QList<InputResourceStruct> m_inputEDIDSourceList;
    // Separate from m_radioButton_preset and with the opposite default; the inline accessors do
    // not keep the two in step.
    bool m_isPresetMode = false;
    int m_inputResolutionWidth = 0;
    int m_inputResolutionHeight = 0;
    float m_hzValue = 6000;
    InputResourceStruct m_currentInputResource;
    InputResourceStruct m_EDIDResource;
    QMap<QString, QByteArray> m_EDIDFileList;
    QByteArray m_EDIDValue;
    bool m_radioButton_preset = true;
    bool m_isInit = false;
    QString m_strCurrentSignal;
    QString m_strCurrentEDIDSignal;
    StateModel::DeviceBaseInfo m_currentDevice;
    QList<int> m_devSignalListIsHaveSignal;
    // Snapshot of one device's records. hasScene is kept beside scene because an empty list alone
    // cannot tell an empty scene from one that was not held.
    struct Held
    {
        QList<StateModel::InputPropertyData> inputs;
        StateModel::InputPropertyData current;
        QList<StateModel::InputPropertyData> scene;
        bool hasScene = false;
    };
    // Keyed by device, so DeviceBaseInfo needs an ordering, and inserting for a device already
    // present replaces its earlier snapshot.
    QMap<StateModel::DeviceBaseInfo, Held> m_heldBeforeApply;
};
