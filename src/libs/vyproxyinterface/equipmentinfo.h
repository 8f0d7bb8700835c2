#pragma once

#include "vyproxyinterface_global.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// LAN details of an equipment entry (link type 0).
class VYPROXYINTERFACE_EXPORT LanAdditionalInfo
{
public:
    QString getCommunicationIp() const { return m_communicationIp; }
    void setCommunicationIp(const QString &ip) { m_communicationIp = ip; }
    int getCommunicationPort() const { return m_communicationPort; }
    void setCommunicationPort(int port) { m_communicationPort = port; }
    QString getSubnetMask() const { return m_subnetMask; }
    void setSubnetMask(const QString &mask) { m_subnetMask = mask; }
    QString getGateway() const { return m_gateway; }
    void setGateway(const QString &gateway) { m_gateway = gateway; }

private:
    QString m_communicationIp;
    int m_communicationPort = 0;
    QString m_subnetMask;
    QString m_gateway;
};

// USB details of an equipment entry (link type 1).
class VYPROXYINTERFACE_EXPORT UsbAdditionalInfo
{
public:
    QString getUsbCommunicationName() const { return m_usbCommunicationName; }
    void setUsbCommunicationName(const QString &name) { m_usbCommunicationName = name; }

private:
    QString m_usbCommunicationName;
};

// Serial details of an equipment entry (link type 2).
class VYPROXYINTERFACE_EXPORT ComAdditionalInfo
{
public:
    QString getComName() const { return m_comName; }
    void setComName(const QString &name) { m_comName = name; }
    int getBaudRate() const { return m_baudRate; }
    void setBaudRate(int baudRate) { m_baudRate = baudRate; }

private:
    QString m_comName;
    int m_baudRate = 0;
};

// One entry of the equipment table a server reports: a device link, keyed by the
// device key. A device count of 0 marks an entry to remove from the table.
// A plain value; copies are deep (details and cascade list included).
class VYPROXYINTERFACE_EXPORT EquipmentInfo
{
public:
    enum LinkType { Lan = 0, Usb = 1, Com = 2, Ipc = 3 };
    static constexpr ushort UnknownModuleID = 0xFFFF;
    static constexpr int DefaultMaxHugePacketLen = 256;

    ushort getModuleID() const { return m_moduleID; }
    void setModuleID(ushort moduleID) { m_moduleID = moduleID; }
    quint64 getDeviceCount() const { return m_deviceCount; }
    void setDeviceCount(quint64 count) { m_deviceCount = count; }
    QString getFirstSenderSN() const { return m_firstSenderSN; }
    void setFirstSenderSN(const QString &sn) { m_firstSenderSN = sn; }
    QString getDeviceKey() const { return m_deviceKey; }
    void setDeviceKey(const QString &key) { m_deviceKey = key; }
    QString getLinkPortDesc() const { return m_linkPortDesc; }
    void setLinkPortDesc(const QString &desc) { m_linkPortDesc = desc; }
    int getMaxHugePacketLen() const { return m_maxHugePacketLen; }
    void setMaxHugePacketLen(int length) { m_maxHugePacketLen = length; }
    QString getDeviceMAC() const { return m_deviceMAC; }
    void setDeviceMAC(const QString &mac) { m_deviceMAC = mac; }
    int getLinkType() const { return m_linkType; }
    void setLinkType(int linkType) { m_linkType = linkType; }
    int getCommunicationProtocol() const { return m_communicationProtocol; }
    void setCommunicationProtocol(int protocol) { m_communicationProtocol = protocol; }
    LanAdditionalInfo getLanAdditionalInfo() const { return m_lanAdditionalInfo; }
    void setLanAdditionalInfo(const LanAdditionalInfo &info) { m_lanAdditionalInfo = info; }
    UsbAdditionalInfo getUsbAdditionalInfo() const { return m_usbAdditionalInfo; }
    void setUsbAdditionalInfo(const UsbAdditionalInfo &info) { m_usbAdditionalInfo = info; }
    ComAdditionalInfo getComAdditionalInfo() const { return m_comAdditionalInfo; }
    void setComAdditionalInfo(const ComAdditionalInfo &info) { m_comAdditionalInfo = info; }
    QVector<EquipmentInfo> getCascadeList() const { return m_cascadeList; }
    void setCascadeList(const QVector<EquipmentInfo> &list) { m_cascadeList = list; }

    // True when the entry names a device.
    bool equipmentInfoValid() const { return !m_deviceKey.isEmpty(); }

private:
    ushort m_moduleID = UnknownModuleID;
    quint64 m_deviceCount = 0;
    QString m_firstSenderSN;
    QString m_deviceKey;
    QString m_linkPortDesc;
    int m_maxHugePacketLen = DefaultMaxHugePacketLen;
    QString m_deviceMAC;
    int m_linkType = Lan;
    int m_communicationProtocol = 0;
    LanAdditionalInfo m_lanAdditionalInfo;
    UsbAdditionalInfo m_usbAdditionalInfo;
    ComAdditionalInfo m_comAdditionalInfo;
    QVector<EquipmentInfo> m_cascadeList;
};

Q_DECLARE_METATYPE(EquipmentInfo)
