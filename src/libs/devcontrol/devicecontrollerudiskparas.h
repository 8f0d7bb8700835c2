/*
 * Declares the controller that reads playback state and writes single settings. Requests start in
 * the two overrides and end in the two slots, with a token per device linking them. The write path
 * goes through private members, so its calls have an order to keep.
 */
#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <netparamter.h>

// U-disk playback (data type 31): a 22-byte state read at 0x02200040 and five
// one-byte settings written one per sub-command (0 play, 1 sound, 2 loop, 3 front
// port, 4 volume).
class DEVCONTROL_EXPORT DeviceControllerUDiskParas : public DeviceControllerBase
{
    Q_OBJECT

public:
    DeviceControllerUDiskParas(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // Loads the private setting members from the record; call it before any of the setWrite
    // methods.
    bool CommunicationToBytes(StateModel::UDiskParas *record);
    static bool BytesToCommunication(StateModel::UDiskParas *record, QByteArray data);

    void setWriteDiskPlayControl(TampInfo *token, QString tag);
    void setWriteVolumeState(TampInfo *token, QString tag);
    void setWriteDiskPlayRoundMode(TampInfo *token, QString tag);
    void setWriteFrontInterface(TampInfo *token, QString tag);
    void setWriteDiskVolume(TampInfo *token, QString tag);

public slots:
    void slot_CompletedReaddata(void *sender, PackageBase *e);
    void slot_CompletedWriteDiskdata(void *sender, PackageBase *e);

private:
    // Common end of the setWrite methods; the token goes with the request and is released by the
    // completion slot.
    void sendWrite(PackageRequestWriteData *p, TampInfo *token);

    QString m_readTag = QStringLiteral("Read_ReadUDiskWorkInfo");
    QString m_writeTag = QStringLiteral("Set_WriteUDiskWorkInfo");
    // Working copy of the settings for the device being written, overwritten for each device in
    // turn; the stored control record remains the source.
    int m_playState = 0;
    bool m_volumeOn = false;
    int m_roundMode = 0;
    bool m_front = false;
    int m_volume = 0;
};
