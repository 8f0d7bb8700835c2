#pragma once

#include "devicecontrollerscenedata.h"

#include <QHash>
#include <QMap>

// The presets of the WG41 family (protocol 1.0): another block layout with an
// output-mosaic section and no image qualities, no take read, and every report carries
// the sub-command of the last read. A read replaces the device's scenes only once its
// chain came through; a preset that does not decode is left out and fails the device.
class DEVCONTROL_EXPORT DeviceControllerSceneData_WG41 : public DeviceControllerSceneData
{
    Q_OBJECT

public:
    DeviceControllerSceneData_WG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    bool analyticalData(QByteArray reply, StateModel::DeviceBaseInfo device, StateModel::DeviceScenesData *scene,
                        int &value) override;

protected:
    int notifyType() const override { return m_notifyType; }
    bool readsTakeScene() const override { return false; }
    void chainStarted(TampInfo *token) override;
    StateModel::DeviceScenesData *presetTarget(TampInfo *token, int preset) override;
    bool decodePreset(TampInfo *token, const QByteArray &reply, StateModel::DeviceScenesData *scene) override;
    void chainSucceeded(TampInfo *token) override;
    void chainEnded(TampInfo *token) override;

public:
    // Read chains still decoding.
    int pendingChainCount() const { return m_pending.size(); }

private:
    // What one device's read chain has decoded so far.
    struct Pending
    {
        QMap<int, StateModel::DeviceScenesData> presets;
        StateModel::OutputMosaicInfo mosaic;
        bool haveMosaic = false;
    };
    Pending &pendingOf(TampInfo *token);

    int m_notifyType = NotifyNone;
    bool m_firstPreset = false;
    Pending *m_decoding = nullptr;
    QHash<qint64, Pending> m_pending; // by chain id (token auxValue1)
    qint64 m_nextChain = 1;
};
