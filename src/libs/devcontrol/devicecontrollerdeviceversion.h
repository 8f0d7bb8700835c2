#pragma once

#include "devicecontrollerbase.h"

#include <QStringList>

// Reads firmware identity into the firmware information map, one record per device:
// the board type (read type 4), the device version and remark (6), and for each
// firmware item (5) a selection write at 0x18200000 then a 256-byte read of the item at
// 0x18000000, item after item. Each device's item queue rides in its own token (the
// remaining descriptors in auxText, the current type in auxValue, the current item's
// read tag in auxData), so several devices can be read at once. Ownership and
// threads as DeviceControllerBase; the shared instance lives as long as the process.
class DEVCONTROL_EXPORT DeviceControllerDeviceVersion : public DeviceControllerBase
{
    Q_OBJECT
public:
    enum ReadType { ReadBoardType = 4, ReadFirmwareItems = 5, ReadDeviceVersion = 6 };
    enum Notify { NotifyBoardType = 4, NotifyItemsRead = 5, NotifyVersionRead = 6 };
    static constexpr quint32 ItemSelectRegister = 0x18200000;
    static constexpr int ItemInfoLength = 256;
    static constexpr int VersionLength = 256;

    DeviceControllerDeviceVersion();
    DeviceControllerDeviceVersion(IZelServerBaseProxy *proxy, double protocolVersion);

    static DeviceControllerDeviceVersion *getInstance();

    void readDeviceInfo(int readType) override;

    // The device's item descriptors ("NAME#CODE#TYPE", "|"-separated in its capability
    // entry), or MCU and FPGA when it names none.
    QStringList getFirewareItems(StateModel::DeviceBaseInfo &device);
    // True for NAME#CODE#TYPE with a non-empty name, a CODE of 4 or 8 hex digits and a
    // decimal TYPE.
    static bool isValidItem(const QString &descriptor);
    // The four selector bytes of a CODE.
    static QByteArray selectorOf(const QString &code);
    // The version text of a device-version reply.
    static QString versionText(const QByteArray &reply, bool letterModel);
    static QString remarkOf(const QByteArray &reply);

    void readDeviceBoardType(TampInfo *token);
    void readDeviceVersion(TampInfo *token);
    void ReadItemInfo(TampInfo *token, QString tag);
    bool writeData(TampInfo *token);
    void sendCurrentOperateItem(TampInfo *token);
    void GetRditAndRemarkInfo(TampInfo *token, QByteArray bytes, int senderIndex, ProgramType type, bool valid);
    void GetRditAndRemark(TampInfo *token, QByteArray bytes, int senderIndex, ProgramType type, int portIndex,
                          int cardIndex, bool valid);

public slots:
    void CompleteReadInfoRequestEvent(void *sender, PackageBase *e);

protected:
    // The device's "SupportFirewareItems" text (a seam for tests).
    virtual QString itemDescriptorsOf(const StateModel::DeviceBaseInfo &device) const;

    QString m_currentItemTag;
    int m_currentProgramType = 0;
    QStringList m_itemQueue;
    QString m_writeTag = QStringLiteral("send_Write");
    QString m_boardTypeTag = QStringLiteral("readDeviceBoardType");
    QString m_versionTag = QStringLiteral("readDeviceVersion");

private:
    static QStringList queueOf(const TampInfo *token);
    static void setQueue(TampInfo *token, const QStringList &queue);
    void failDevice(TampInfo *token, PackageBase *e);
    void succeed(TampInfo *token, NOTIFY_TYPE notify);
};
