#pragma once

#include "combinedevicedata.h"
#include "devicemanagerlink.h"

#include <devicecabiltykey.h>

#include <QByteArray>
#include <QMap>
#include <QReadWriteLock>

class DeviceCapability;

namespace StateModel {

class DeviceBookModelPrivate;

// Values of the first-combine flag the navigation and the centre panel exchange.
enum DEVICE_COMBINE_FLAG : int { COMBINE_FLAG_NONE = -1, COMBINE_FLAG_COMBINED = 0, COMBINE_FLAG_DISSOLVING = 1 };

// The desktop's registry of devices: the devices the device manager reports (or the
// offline devices of the capability descriptions), their groups and the current
// selection, the capability answers per device and the link to the device manager.
// Created when the library is loaded, never destroyed; GUI thread only. The lock
// guards the group bookkeeping only; the control data model's lock comes before it.
class STATEMODEL_EXPORT DeviceBookModel : public QObject
{
    Q_OBJECT

public:
    static DeviceBookModel *getInstance();

    // The device manager the registry talks to (not owned); null means none.
    void setDeviceManagerLink(DeviceManagerLink *link);
    DeviceManagerLink *deviceManagerLink() const;

    // Device map.
    void addDevice(const DeviceBaseInfo &dev);
    void delDevice(const DeviceBaseInfo &dev);
    bool contains(const DeviceBaseInfo &dev) const;
    int getFristDeviceBaseInfo(DeviceBaseInfo &out) const;
    int getDeviceBaseInfo(DeviceBaseInfo &dev) const;
    int updateDeviceBaseInfo(DeviceBaseInfo &dev);
    QList<DeviceBaseInfo> getAllDeviceBaseList() const;
    void clearDevice();
    bool getDeviceType() const;

    bool loadXmlConfig(const QString &folder);
    bool IsSupportMultipleSelectionUpdate(const DeviceBaseInfo &dev) const;
    int getModleId() const { return m_modelId; }
    void setModleId(int id) { m_modelId = id; }
    void disableReadInputSourceWhenReadAllPic(bool finish);

    // Device manager link.
    void setProxyServerPath(const QString &path);
    bool initServer();
    // With `joinAnAskUnderWay` a reconnect of all devices already asked and not yet
    // answered serves this one too. True when the server was asked: the next device list
    // then rebuilds the registry.
    bool reconnectDevice(bool joinAnAskUnderWay = false);
    bool connectDevice();
    void initServerNoConnected();
    void stopProxyServer();
    void releaseProxyInstance();
    bool isConnectedDevice() const;
    QList<DeviceBaseInfo> getCurrentConnectDevice();
    void checkConnectDeviceStatus(QList<STDevBaseInfo> &list);
    void checkDeviceConnectStatus(QList<DeviceBaseInfo> &connected);
    static bool bFindDevice(QList<DeviceBaseInfo> &list, DeviceBaseInfo dev);

    // Groups and selection.
    void addDeviceData(const DeviceBaseInfo &dev);
    void addDeviceData(QList<DeviceBaseInfo> devices);
    void delDeviceData();
    void delDeviceData(const DeviceBaseInfo &dev);
    void updateDeviceDataInfo(DeviceBaseInfo &dev);
    void addCombineDeviceData(QString name, DeviceBaseInfo &dev);
    void addCombineDeviceData(DeviceDataInfo &group);
    int deleteCombineDeviceData(DeviceDataInfo &group);
    int deleteCombineDeviceData(QString name);
    int deleteCombineDeviceChild(DeviceBaseInfo &dev);
    int deleteCombineDeviceData(DeviceBaseInfo &dev);
    void updateDeviceCombineInfo();
    bool breakupInvalidCombine(DeviceDataInfo *group);
    void deleteOffLineDevice(DeviceBaseInfo &dev);
    QList<DeviceDataInfo *> &getDeviceDataInfoList() { return m_deviceDataInfoList; }
    QMap<DeviceBaseInfo, DeviceDataInfo *> &getDeviceBaseKeyDeviceDataInfo() { return m_deviceBaseKeyDeviceDataInfo; }
    DeviceDataInfo *getCombineDeviceInfo(QString name) const;
    QList<DeviceDataInfo *> getAllCombineDevice() const;
    QList<DeviceDataInfo *> getDeviceNonCombineDataInfoList() const;
    DeviceDataInfo *getCurSelDevice() { return &m_curSelDevice; }
    void setCurSelDevice(DeviceDataInfo group);
    void setCombineCurSelDevice(QString name, DeviceBaseInfo &dev);
    int getCurrentDevicesType();
    DEVICE_COMBINE_FLAG getIsFirstCombine() const { return m_isFirstCombine; }
    void setIsFirstCombine(DEVICE_COMBINE_FLAG flag) { m_isFirstCombine = flag; }

    // Capability queries.
    DeviceCapability *getDeviceXmlConfigInfo(const DeviceBaseInfo &dev) const;
    bool isDeviceKovra(const DeviceBaseInfo &dev) const;
    bool isDeviceWG41(const DeviceBaseInfo &dev) const;
    bool isDeviceWG3(const DeviceBaseInfo &dev) const;
    bool isDeviceWG5(const DeviceBaseInfo &dev) const;
    bool isDeviceYH3(const DeviceBaseInfo &dev) const;
    bool isDeviceWG9(const DeviceBaseInfo &dev) const;
    bool isDevice4KDurn(const DeviceBaseInfo &dev) const;
    bool isDeviceBY2(const DeviceBaseInfo &dev) const;
    bool isDeviceBY5(const DeviceBaseInfo &dev) const;
    bool isDeviceWF7L(const DeviceBaseInfo &dev) const;
    bool isDeviceWF8(const DeviceBaseInfo &dev) const;
    bool isDeviceWF8L(const DeviceBaseInfo &dev) const;
    bool isDeviceZW38(const DeviceBaseInfo &dev) const;
    bool isDeviceKovraKi(const DeviceBaseInfo &dev) const;
    bool isDeviceZW2L(const DeviceBaseInfo &dev) const;
    bool isDeviceW2170(const DeviceBaseInfo &dev) const;
    bool isDeviceW2370(const DeviceBaseInfo &dev) const;
    bool isDevice4KQuarn(const DeviceBaseInfo &dev) const;
    bool isDeviceYF7500B(const DeviceBaseInfo &dev) const;
    bool isDeviceWF32L(const DeviceBaseInfo &dev) const;
    bool isDeviceWF900(const DeviceBaseInfo &dev) const;
    bool isDeviceW2270(const DeviceBaseInfo &dev) const;
    bool isDeviceWF500(const DeviceBaseInfo &dev) const;
    bool isDeviceW2170m(const DeviceBaseInfo &dev) const;
    bool isDeviceWF300(const DeviceBaseInfo &dev) const;
    bool isDeviceW3570(const DeviceBaseInfo &dev) const;
    bool isDeviceW2370m(const DeviceBaseInfo &dev) const;
    bool isDeviceWB21(const DeviceBaseInfo &dev) const;
    bool isDeviceBQF500(const DeviceBaseInfo &dev) const;
    bool isDeviceBQF300(const DeviceBaseInfo &dev) const;
    bool isAleradyConfigXMl(const DeviceBaseInfo &dev) const;
    bool isProtocolBefore2_0(const DeviceBaseInfo &dev) const;
    bool isProtocol1_0(const DeviceBaseInfo &dev) const;
    bool isProtocol1_1(const DeviceBaseInfo &dev) const;
    bool isProtocol2_0(const DeviceBaseInfo &dev) const;
    bool isProtocol2_1(const DeviceBaseInfo &dev) const;
    bool isProtocol2_3(const DeviceBaseInfo &dev) const;
    bool isProtocol2_4(const DeviceBaseInfo &dev) const;
    bool isProtocol3_0(const DeviceBaseInfo &dev) const;

    int getPresetFuncDescCount(const DeviceBaseInfo &) const { return 9; }
    QStringList getSingleLinkSpliceModleIterms(const DeviceBaseInfo &dev) const;
    QStringList getSingleLinkTakeModleIterms(const DeviceBaseInfo &dev) const;
    QStringList getDualLinkSpliceModleIterms(const DeviceBaseInfo &dev) const;
    QStringList getDualLinkTakeModleIterms(const DeviceBaseInfo &dev) const;
    QList<int> getSupportPresetFunctions(const DeviceBaseInfo &dev) const;
    void getOsdImageMaxMinWidthHeight(const DeviceBaseInfo &dev, int &maxHeight, int &minHeight, int &maxWidth,
                                      int &minWidth) const;
    void getLogoImageMaxMinWidthHeight(const DeviceBaseInfo &dev, int &maxHeight, int &minHeight, int &maxWidth,
                                       int &minWidth) const;
    void getBkgImageMaxMinWidthHeight(const DeviceBaseInfo &dev, int &maxHeight, int &minHeight, int &maxWidth,
                                      int &minWidth) const;
    void updateDeviceProtocolVersion(DeviceBaseInfo &device, double version);
    QList<DeviceBaseInfo> getDeviceInfoFromXmlConfig() const;

#define STATEMODEL_CAPABILITY_QUERY(type, name, slot, field, fallback) type name(const DeviceBaseInfo &dev) const;
#include "internal/capabilityqueries.inc"
#undef STATEMODEL_CAPABILITY_QUERY

    // Virtual devices and the language filter.
    bool initDeviceByCountrySide(int languageCode, const ST_DeviceCabiltyKey &key) const;
    void createVirtualDevice(QString language);
    void getCurrentLangType(QByteArray &language) const;
    QList<int> getFilterMoudleId() const;
    void changeLanguageModifyAttribute();
    // The "Country" codes of the devices the server listed last that the interface
    // language hides (0: Chinese only); empty when it hides none.
    QList<int> hiddenDeviceCountries() const;
    // The listed devices left out since the last rebuild because their version read named
    // a protocol version no capability description has, each with that version.
    QList<QPair<DeviceBaseInfo, double>> unknownVersionDevices() const;
    // Why no device-access server can be used (DeviceBook::ServerProblem; 0 when one is).
    int serverProblem(QString *detail = nullptr) const;

signals:
    // The server became unusable, or usable again (problem 0).
    void signal_serverStatusChanged(int problem, QString detail);
    void signal_notifyFindNewDevices(QList<StateModel::DeviceBaseInfo> deviceList);
    // The devices left out for an unknown protocol version changed.
    void signal_unknownVersionDevicesChanged();
    void signal_deviceConnectStatusChanged(QList<StateModel::DeviceBaseInfo> &onlineDevice,
                                           QList<StateModel::DeviceBaseInfo> &offlineDevice);
    void signal_loadXmlConfigCompleted();
    void signal_readAllPic(bool finish);
    void signal_CombineDeviceDataModel_Changed();

public slots:
    void slot_shutdown();

private slots:
    void slot_refreshDeviceComplete();
    void slot_connectDeviceList(QList<STDevBaseInfo> deviceList, int listedByServer = -1);

private:
    DeviceBookModel();
    DeviceBaseInfo convert(STDevBaseInfo &entry, bool withOnline) const;
    void wireDeviceList();
    // Records which models of the server's list the language filter left out.
    void noteHiddenDevices(int shown, int listedByServer);
    void forgetUnknownVersions();
    // A new single group for dev (listed and mapped).
    DeviceDataInfo *newSingleGroup(const DeviceBaseInfo &dev, bool splice);
    // Takes dev out of its group; a group left empty is unlisted and destroyed.
    void leaveGroup(const DeviceBaseInfo &dev);
    DeviceDataInfo *findCombineGroup(const QString &name) const;
    QVariant capabilityField(const DeviceBaseInfo &dev, int slot, const char *field) const;
    QStringList splitOutputItems(const DeviceBaseInfo &dev, const char *field) const;

    DeviceBookModelPrivate *d;
    QReadWriteLock m_lock;
    QList<DeviceDataInfo *> m_deviceDataInfoList;
    QMap<DeviceBaseInfo, DeviceDataInfo *> m_deviceBaseKeyDeviceDataInfo;
    DeviceDataInfo m_curSelDevice;
    DEVICE_COMBINE_FLAG m_isFirstCombine = COMBINE_FLAG_NONE;
    int m_modelId = 0;

    friend class DeviceBookModelPrivate;
};

// Announces that a device's firmware programs changed; declared for its listeners.
class STATEMODEL_EXPORT DeviceProgramUpdate : public QObject
{
    Q_OBJECT

signals:
    void signal_DeviceProgramUpdate_Changed();
};

} // namespace StateModel

Q_DECLARE_METATYPE(StateModel::DeviceBaseInfo)
