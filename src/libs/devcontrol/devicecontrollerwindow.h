/*
 * Declares the controller that writes a device's windows and follows each write to its end. The
 * sending methods share one token per device and one completion slot, which tells the steps apart
 * by tag and by the sub-command in the token.
 */
#pragma once

#include "devicecontrollerbase.h"

#include <QList>
#include <QString>

namespace StateModel {
class DeviceScenesData;
class StitchingWindow;
}

// Writes the windows (layers) of a device's scene: the whole window table, or one
// field of the window being edited. Write only.
class DEVCONTROL_EXPORT DeviceControllerWindow : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerWindow();
    DeviceControllerWindow(IZelServerBaseProxy *proxy, double protocolVersion);

    void writeDeviceInfo(int subCmd) override;

    // Highest number of a switched-on window plus one, so gaps in the numbering count too.
    static int getWindowTotal(QList<StateModel::StitchingWindow> windows);

    void sendWindowSwitchInfo(TampInfo *token, StateModel::DeviceScenesData *scene);
    void sendWindowBkgSwitchInfo(TampInfo *token, StateModel::DeviceScenesData *scene);
    void sendWindowMaskInfo(TampInfo *token, StateModel::DeviceScenesData *scene);
    void sendWindowWhirlInfo(TampInfo *token, StateModel::DeviceScenesData *scene);
    void sendWindowSwitchSignalInfo(TampInfo *token, StateModel::DeviceScenesData *scene);
    // Takes no scene because it runs from a completion and must look the scene up again.
    void sendWindowExInfo(TampInfo *token);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    StateModel::DeviceScenesData *sceneOf(TampInfo *token);
    void sendWindowTable(TampInfo *token, StateModel::DeviceScenesData *scene);
    void sendField(TampInfo *token, StateModel::DeviceScenesData *scene, int fieldOffset);
    void send(TampInfo *token, PackageRequestWriteData *package);
    // Reports the result and deletes the token; the package stays with the caller.
    void finish(TampInfo *token, bool ok, PackageBase *e = nullptr);

    // The tags come back with the completed package; the slot compares the table and switch tags
    // to choose a second write.
    QString m_frmTotalTag;
    QString m_windowExTag;
    QString m_switchTag;
    QString m_normalTag;
};
