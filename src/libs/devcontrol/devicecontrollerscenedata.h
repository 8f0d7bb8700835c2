#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <devicescenesdata.h>
#include <outputmosaicinfo.h>

#include <QHash>

// The presets of a 1.1 device (data type 7): the state block at 0x13100000 says which
// presets are in use; each is selected and read (4096 bytes) at 0x13100020 and decoded
// into the device's PVW presets; in work mode 1 the take scene (0x13090000) fills the
// PGM scene. A write clears the presets of the scenes model's clear list.
class DEVCONTROL_EXPORT DeviceControllerSceneData : public DeviceControllerBase
{
    Q_OBJECT

public:
    static constexpr int SceneReadLength = 4096;

    DeviceControllerSceneData(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void readSceneState(TampInfo *token);
    void setSceneIndex(TampInfo *token);
    void readSelecteSceneInfo(TampInfo *token);
    void readTakeSceneInfo(TampInfo *token);
    void clearPresetData(TampInfo *token);

    // A preset reply (4 lead bytes, then the scene block) and the take reply (the
    // block from byte 0). Records that do not lie wholly in the block are not read.
    virtual bool analyticalData(QByteArray reply, StateModel::DeviceBaseInfo device,
                                StateModel::DeviceScenesData *scene, int &value);
    bool analyticalDataTake(QByteArray reply, StateModel::DeviceBaseInfo device, StateModel::DeviceScenesData *scene,
                            int &value);

public slots:
    void slot_CompletedOperEvent(void *sender, PackageBase *e);

protected:
    // Decodes the sections of a block starting at `base` of `reply`.
    bool decodeSections(const QByteArray &reply, int base, quint32 length, StateModel::DeviceScenesData *scene);

    // Hooks of the family variants.
    virtual int notifyType() const { return NotifyNone; }
    virtual bool readsTakeScene() const { return true; }
    virtual void chainStarted(TampInfo *) {}
    // The scene a preset of the chain decodes into.
    virtual StateModel::DeviceScenesData *presetTarget(TampInfo *token, int preset);
    virtual bool decodePreset(TampInfo *token, const QByteArray &reply, StateModel::DeviceScenesData *scene);
    // The read chain came through: what decoded is the device's now (a preset that did
    // not decode is left out and fails the device).
    virtual void chainSucceeded(TampInfo *) {}
    // The chain ended, well or not (after chainSucceeded when it did).
    virtual void chainEnded(TampInfo *) {}

    void report(TampInfo *token, PackageBase *e, bool success, CommonType::em_SYSMDL_OPERATE_TYPE operation);

    int m_selectLength = 4;
    QString m_stateTag = QStringLiteral("Read_VideoControlScenesStateData");
    QString m_clearTag = QStringLiteral("Set_VideoControlScenesData");
    QString m_selectTag = QStringLiteral("Set_VideoControlScenesIndex");
    QString m_sceneTag = QStringLiteral("m_SeadSceneData");
    QString m_takeTag = QStringLiteral("Read_VideoControlTakeScenesData");
};
