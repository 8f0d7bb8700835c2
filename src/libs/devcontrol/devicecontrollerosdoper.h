#pragma once

#include "devicecontrollerbase.h"

#include <osd.h>

#include <QString>

// The OSD picture of devices before protocol 2.0, through the OSD data register
// 0x13070000 in parts of at most 2048 bytes, each opened by a 32-byte part header. The
// record travels as a 48-byte record header followed by the picture. Sub-command 3
// writes record and picture, 2 the record alone; a read fetches both back.
//
// Each device's read is assembled in its own token, and every length and part number
// the device names is checked before it is used.
class DEVCONTROL_EXPORT DeviceControllerOSDOPer : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int PartStreamLength = 2016;

    DeviceControllerOSDOPer();
    DeviceControllerOSDOPer(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    virtual void writeOSDData(TampInfo *token, QByteArray data, QString tag);
    virtual void writeImageData(TampInfo *token);
    virtual void writeOSDIndexData(TampInfo *token);
    virtual void readOSDHanderData(TampInfo *token);
    // The picture read without the index write before it (nothing here starts it): the
    // parts are assembled and checked as those of readDeviceInfo.
    virtual void readOSDImageData(TampInfo *token);

    static bool BytesToVideoControlOSD(StateModel::OSD *osd, QByteArray bytes);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);
    void slot_CompletedReadDataForHW(void *sender, PackageBase *e);
    void CompletedReadOSDInfoPart(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);
    StateModel::DeviceScenesData *sceneOf(TampInfo *token);
    int maxStreamLength(const StateModel::DeviceBaseInfo &device) const;

    int m_osdHeadLen = 48;
    int m_packetLen = 2048;
    int m_packetHeadLen = 32;
    QString m_parameterTag;
    QString m_pictureTag;
    QString m_indexTag;
    QString m_partReadTag;
    QString m_pictureReadTag;
};
