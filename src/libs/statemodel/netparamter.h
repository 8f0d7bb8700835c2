/*
 * Holds five value records of device settings that can be read and written through typed accessors
 * or by name through Qt properties. Where both routes cover a value they reach the same nested
 * struct d, so a write through one is seen by the other. None of the properties has a NOTIFY
 * signal, so a reader has to fetch a value again to notice a change. Setters store what they are
 * given without range checks, and those that return int return 0. serialize() hangs a record under
 * a parent object, except in the hot-backup record, and the deserialize() bodies are empty, so
 * calling them changes no field.
 */
#pragma once

#include "inputinfo.h"

#include <QDateTime>
#include <QHostAddress>
#include <QList>

namespace StateModel {

// The network settings of a device. The address properties carry the IPv4 number,
// first octet in the most significant byte.
class STATEMODEL_EXPORT NetParamter : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(uint IP READ getipxml WRITE setipxml)
    Q_PROPERTY(uint Gateway READ getGatewayxml WRITE setGatewayxml)
    Q_PROPERTY(uint Mask READ getmaskxml WRITE setmaskxml)
    Q_PROPERTY(bool bIsDhcp READ getIsDhcp WRITE setIsDhcp)

public:
    // The number given to the macro equals the one the constructor below hands to
    // StateModelInterface. The other records here keep the same pairing, so change both places
    // together.
    STATEMODEL_RECORD(NetParamter, 16)
    NetParamter(QHostAddress ip, QHostAddress gateway, QHostAddress mask, bool dhcp)
        : StateModelInterface(16)
    {
        d.ip = ip;
        d.gateway = gateway;
        d.mask = mask;
        d.dhcp = dhcp;
    }

    QHostAddress getIP() const { return d.ip; }
    int setIP(QHostAddress value) { d.ip = value; return 0; }
    QHostAddress getGateway() const { return d.gateway; }
    int setGateway(QHostAddress value) { d.gateway = value; return 0; }
    QHostAddress getMask() const { return d.mask; }
    int setMask(QHostAddress value) { d.mask = value; return 0; }
    bool getIsDhcp() const { return d.dhcp; }
    void setIsDhcp(bool value) { d.dhcp = value; }

    uint getipxml() const { return d.ip.toIPv4Address(); }
    void setipxml(const unsigned int &value) { d.ip.setAddress(quint32(value)); }
    uint getGatewayxml() const { return d.gateway.toIPv4Address(); }
    void setGatewayxml(const unsigned int &value) { d.gateway.setAddress(quint32(value)); }
    uint getmaskxml() const { return d.mask.toIPv4Address(); }
    void setmaskxml(const unsigned int &value) { d.mask.setAddress(quint32(value)); }

    bool operator==(const NetParamter &o) const
    {
        return d.ip == o.d.ip && d.gateway == o.d.gateway && d.mask == o.d.mask && d.dhcp == o.d.dhcp;
    }

    // Passes ownership to the parent, which deletes its children, so the record must be on the
    // heap or be destroyed before the parent. A second call with another parent moves the record
    // there.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        QHostAddress ip;
        QHostAddress gateway;
        QHostAddress mask;
        bool dhcp = false;
    } d;
};

// One main/backup input pair of hot backup. The type properties are signed chars.
class STATEMODEL_EXPORT SignalSourceBackupInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int MainChannelNo READ getChannelNo WRITE setChannelNo)
    Q_PROPERTY(int BackupChannelNo READ getBackupChannelNo WRITE setBackupChannelNo)
    Q_PROPERTY(signed char MainSourceType READ mainTypeByte WRITE setMainTypeByte)
    Q_PROPERTY(signed char BackupSourceType READ backupTypeByte WRITE setBackupTypeByte)

public:
    STATEMODEL_RECORD(SignalSourceBackupInfo, 26)
    SignalSourceBackupInfo(int mainNo, int backupNo, int mainType, int backupType)
        : StateModelInterface(26)
    {
        d.mainNo = mainNo;
        d.backupNo = backupNo;
        d.mainType = mainType;
        d.backupType = backupType;
    }

    int getChannelNo() const { return d.mainNo; }
    int setChannelNo(int value) { d.mainNo = value; return 0; }
    int getBackupChannelNo() const { return d.backupNo; }
    int setBackupChannelNo(int value) { d.backupNo = value; return 0; }
    // Gives the full int, whereas the MainSourceType property shows just its low byte. Both work
    // on the same field.
    int getSourceType() const { return d.mainType; }
    int setSourceType(int value) { d.mainType = value; return 0; }
    int getBackupType() const { return d.backupType; }
    int setBackupType(int value) { d.backupType = value; return 0; }

    // Keeps the low eight bits and reads them as signed: 5 stays 5, 200 becomes -56 and 258
    // becomes 2. Only values from -128 to 127 survive a read and write through the property.
    signed char mainTypeByte() const { return static_cast<signed char>(d.mainType & 0xFF); }
    // The byte is sign-extended into the int field, so writing -1 stores -1, not 255, and
    // getSourceType() returns -1 as well.
    void setMainTypeByte(signed char value) { d.mainType = value; }
    signed char backupTypeByte() const { return static_cast<signed char>(d.backupType & 0xFF); }
    void setBackupTypeByte(signed char value) { d.backupType = value; }

    // Compares the full int types, so two pairs whose type properties read the same can still be
    // unequal, for example with types 2 and 258.
    bool operator==(const SignalSourceBackupInfo &o) const
    {
        return d.mainNo == o.d.mainNo && d.backupNo == o.d.backupNo && d.mainType == o.d.mainType
               && d.backupType == o.d.backupType;
    }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int mainNo = 0;
        int backupNo = 0;
        int mainType = 0;
        int backupType = 0;
    } d;
};

// Input hot backup. It does not join the project-file tree.
class STATEMODEL_EXPORT InputSourceBackupInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool isOpenBackup READ getIsOpenBackup WRITE setIsOpenBackup)
    Q_PROPERTY(int backupGroupCount READ getBackupGroupCount WRITE setBackupGroupCount)

public:
    STATEMODEL_RECORD(InputSourceBackupInfo, 15)
    InputSourceBackupInfo(bool open, int groupCount, QList<SignalSourceBackupInfo> pairs)
        : StateModelInterface(15)
    {
        d.open = open;
        d.groupCount = groupCount;
        d.pairs = pairs;
    }

    bool getIsOpenBackup() const { return d.open; }
    int setIsOpenBackup(bool value) { d.open = value; return 0; }
    int getBackupGroupCount() const { return d.groupCount; }
    // The count is a stored number of its own and is not derived from the pair list. Code that
    // changes the list and wants the two to agree has to set both.
    int setBackupGroupCount(int value) { d.groupCount = value; return 0; }
    // Returns a copy, so editing the result leaves the record as it was until the list is handed
    // back to setBackupList(). The list is not a Qt property, so code that walks the properties
    // sees just the switch and the count.
    QList<SignalSourceBackupInfo> getBackupList() const { return d.pairs; }
    int setBackupList(QList<SignalSourceBackupInfo> value) { d.pairs = value; return 0; }

    bool operator==(const InputSourceBackupInfo &o) const
    {
        // The pair lists are equal only with the same length and equal pairs at each position, so
        // the same pairs in another order make the records differ.
        return d.open == o.d.open && d.groupCount == o.d.groupCount && d.pairs == o.d.pairs;
    }

    // The parent is ignored, so no ownership passes here and the creator stays responsible for
    // deleting the record.
    void serialize(QObject *) override {}
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        bool open = false;
        int groupCount = 0;
        QList<SignalSourceBackupInfo> pairs;
    } d;
};

// One entry of the timed preset playback.
class STATEMODEL_EXPORT PlayTimeOfScenes : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int SceneNo READ getSceneNo WRITE setSceneNo)
    Q_PROPERTY(QDateTime PlayTime READ playTime WRITE setPlayTime)

public:
    STATEMODEL_RECORD(PlayTimeOfScenes, 21)
    PlayTimeOfScenes(int sceneNo, QDateTime time)
        : StateModelInterface(21)
    {
        d.sceneNo = sceneNo;
        d.time = time;
    }

    int getSceneNo() const { return d.sceneNo; }
    int setSceneNo(int value) { d.sceneNo = value; return 0; }
    int getPlayTime(QDateTime &out) const { out = d.time; return 0; }
    // A property READ function cannot take an output argument, so the PlayTime property uses this
    // form and not getPlayTime().
    QDateTime playTime() const { return d.time; }
    int setPlayTime(QDateTime value) { d.time = value; return 0; }

    // QDateTime compares moments, not their notation: 12:00 UTC equals 13:00 at an offset of one
    // hour.
    bool operator==(const PlayTimeOfScenes &o) const { return d.sceneNo == o.d.sceneNo && d.time == o.d.time; }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int sceneNo = 0;
        // Starts out as an invalid QDateTime, so isValid() is false until a real time is stored.
        QDateTime time;
    } d;
};

// The fixed underlying type int lets these four enums carry any int value, not just the listed
// zero. A state of 3 can be cast to the enum and back without loss.
enum enumUDiskPlayState : int { UDISK_PLAY_STATE_DEFAULT = 0 };
enum enumuDiskLinkState : int { UDISK_LINK_STATE_DEFAULT = 0 };
enum enumuDiskPlayMode : int { UDISK_PLAY_MODE_DEFAULT = 0 };
enum enumUDiskSpeedState : int { UDISK_SPEED_STATE_DEFAULT = 0 };

// U-disk playback state and settings.
class STATEMODEL_EXPORT UDiskParas : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int diskPlayState READ playState WRITE setPlayState)
    Q_PROPERTY(int diskLinkState READ linkState WRITE setLinkState)
    Q_PROPERTY(bool volumeState READ getVolumeState WRITE setVolumeState)
    Q_PROPERTY(signed char volume READ getVolume WRITE setVolume)
    Q_PROPERTY(int udiskPlayRoundMode READ diskPlayRoundMode WRITE setDiskPlayRoundMode)
    Q_PROPERTY(bool isFrontInterface READ getIsFrontInterface WRITE setIsFrontInterface)
    Q_PROPERTY(int udiskSpeedValue READ speedValue WRITE setSpeedValue)
    Q_PROPERTY(int diskCmdtype READ cmdType WRITE setCmdType)

public:
    // Has to be declared ahead of the constructor, whose parameter list uses the name.
    enum UDiskCmdType : int { UDISK_CMD_DEFAULT = 0 };

    STATEMODEL_RECORD(UDiskParas, 31)
    UDiskParas(enumUDiskPlayState play, enumuDiskLinkState link, bool volumeOn, signed char volume,
               enumuDiskPlayMode mode, bool frontPort, enumUDiskSpeedState speed, UDiskCmdType cmd)
        : StateModelInterface(31)
    {
        d.play = play;
        d.link = link;
        d.volumeOn = volumeOn;
        d.volume = volume;
        d.mode = mode;
        d.front = frontPort;
        d.speed = speed;
        d.cmd = cmd;
    }

    // The fields are plain ints and the typed getters cast on the way out. No value is rejected,
    // so a switch over the result needs a default branch.
    enumUDiskPlayState getUPlayState() const { return enumUDiskPlayState(d.play); }
    int setUPlayState(enumUDiskPlayState v) { d.play = v; return 0; }
    enumuDiskLinkState getULinkState() const { return enumuDiskLinkState(d.link); }
    int setULinkState(enumuDiskLinkState v) { d.link = v; return 0; }
    bool getVolumeState() const { return d.volumeOn; }
    int setVolumeState(bool v) { d.volumeOn = v; return 0; }
    signed char getVolume() const { return d.volume; }
    int setVolume(signed char v) { d.volume = v; return 0; }
    enumuDiskPlayMode getPlayRoundMode() const { return enumuDiskPlayMode(d.mode); }
    int setPlayRoundMode(enumuDiskPlayMode v) { d.mode = v; return 0; }
    bool getIsFrontInterface() const { return d.front; }
    int setIsFrontInterface(bool v) { d.front = v; return 0; }
    enumUDiskSpeedState getUdiskSpeedState() const { return enumUDiskSpeedState(d.speed); }
    int setUdiskSpeedState(enumUDiskSpeedState v) { d.speed = v; return 0; }
    UDiskCmdType getDiskCmdType() const { return UDiskCmdType(d.cmd); }
    void setDiskCmdType(const UDiskCmdType &v) { d.cmd = v; }

    // These int accessors serve the Qt properties, which are declared as int, and share storage
    // with the enum accessors above: after setPlayState(3), getUPlayState() returns
    // enumUDiskPlayState(3).
    int playState() const { return d.play; }
    void setPlayState(int v) { d.play = v; }
    int linkState() const { return d.link; }
    void setLinkState(int v) { d.link = v; }
    int diskPlayRoundMode() const { return d.mode; }
    void setDiskPlayRoundMode(int v) { d.mode = v; }
    int speedValue() const { return d.speed; }
    void setSpeedValue(int v) { d.speed = v; }
    int cmdType() const { return d.cmd; }
    void setCmdType(int v) { d.cmd = v; }

    bool operator==(const UDiskParas &o) const
    {
        return d.play == o.d.play && d.link == o.d.link && d.volumeOn == o.d.volumeOn && d.volume == o.d.volume
               && d.mode == o.d.mode && d.front == o.d.front && d.speed == o.d.speed;
    }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int play = 0;
        int link = 0;
        bool volumeOn = false;
        signed char volume = 0;
        int mode = 0;
        bool front = false;
        int speed = 0;
        int cmd = 0;
    } d;
};

} // namespace StateModel
