#pragma once

#include "equipmentinfo.h"
#include "eventargs.h"
#include "vyproxyinterface_global.h"

#include "packagerequestcombination.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestreadmemdata.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"
#include "packagerequestwritememdata.h"
#include "specialpackagerequest.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

// The device-access server as the desktop side sees it: every request package is sent
// through it and every device event arrives from it as a signal. One implementation
// object serves the whole program.
//
// The package contract every implementation keeps:
// - Every package handed to a Send* call is completed exactly once, with
//   CompleteRequestEvent, whatever Send* returns; the return value only says whether
//   the request went out. A send that cannot go out completes with communication
//   result 7 and package result 9 (sendError).
// - A completion is never emitted inside the Send* call: it comes from the
//   implementation's reply thread, or is posted to the package's thread.
// - The caller keeps ownership of every package it passes by pointer and deletes it in
//   its completion slot; the by-value calls work on a copy, which never completes.
// - Receivers connect with Qt::AutoConnection.
//
// Threads: the forwarding operations and the equipment table may be used from any
// thread (the table under its recursive lock); signals are emitted on the calling
// thread and reach receivers elsewhere queued.
class VYPROXYINTERFACE_EXPORT IZelServerBaseProxy : public QObject
{
    Q_OBJECT
public:
    IZelServerBaseProxy();
    ~IZelServerBaseProxy() override;

    bool isRegisted() const;
    void setRegisted(bool registered);
    QString ServerVer() const;
    void setServerVer(const QString &version);

    virtual void Initalize() = 0;
    virtual void Terminate() = 0;
    virtual bool ConnectController() = 0;
    virtual bool ConnectController(const QString &deviceKey) = 0;
    virtual bool SendRequestReadData(PackageRequestReadData *package) = 0;
    virtual bool SendRequestReadFile(PackageRequestReadFile *package) = 0;
    virtual bool SendRequestReadMemData(PackageRequestReadMemData *package) = 0;
    virtual bool SendRequestWriteData(PackageRequestWriteData *package) = 0;
    virtual bool SendRequestWriteFile(PackageRequestWriteFile *package) = 0;
    virtual bool SendRequestWriteMemData(PackageRequestWriteMemData package) = 0;
    virtual bool SendCombinationRequest(PackageRequestCombination combination) = 0;
    virtual bool CancelServerAllSend() = 0;
    virtual bool CancelServerSend(const QString &deviceKey) = 0;
    virtual bool SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *result) = 0;
    virtual bool SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *result) = 0;
    virtual bool Register(const QString &user, QString *serverVersion,
                          const QString &clientName) = 0;
    virtual bool UnRegister() = 0;
    virtual bool startServer(const QString &serverPath) = 0;
    virtual bool exitZelServer() = 0;
    virtual void sendPacketData(const QByteArray &data, int length) = 0;
    virtual bool makeDeviceExclusive(const QString &deviceKey, const int &timeout,
                                     bool &exclusive) = 0;
    virtual bool changebaudRate(const QString &deviceKey, const unsigned long &baudRate) = 0;
    virtual bool isServerProcessRunning() = 0;
    virtual int getErrorCode() = 0;

    // Each emits the signal it names with a copy of its arguments, on the calling thread.
    void CallBackBroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs e);
    void CallBackBroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs e);
    void CallBackNotifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs e);
    void CallBackNotifyRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void CallBackNotifyUnRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void CallBackBeginConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CallBackCompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CallBackBeginConnectAllController(void *sender, EventArgs e);
    void CallBackSubcribeHardwareChangeEvent(void *sender, EventArgs e);
    void CallBackCompleteConnectAllController(void *sender, EventArgs e);
    void CallBackEquipmentChangeEvent(void *sender, EventArgs e);
    void autoReportAllEquipmentEvent(void *sender, EventArgs e);
    void makeDeviceExclusiveEvent(void *sender, bool result);
    void enableLocalServerHLHTEvent(void *sender, bool result);
    void deviceAutoReportEvent(void *sender, PackageRequestReadData pack);

    // Equipment table; each call holds the table lock for its whole duration.
    int getEquipmentCount() const;
    QMap<QString, EquipmentInfo> equipmentTable() const;
    void setEquipmentTable(const QMap<QString, EquipmentInfo> &table);
    void clearEquipmentTable();
    // Copies the entry into out and returns true; false leaves out as it was.
    bool equipmentTableValue(const QString &deviceKey, EquipmentInfo &out) const;
    // Inserts or replaces the entry under its device key; a device count of 0 removes it.
    void updateEquipmentTableValue(const EquipmentInfo &info);
    QString getEquipmentLinkPortDesc(const QString &deviceKey) const;

signals:
    void signal_autoSyncDataPacketFromDev(QByteArray datagram);
    void BroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs e);
    void BroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs e);
    void NotifyRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void NotifyRegisterErrEvent(void *, NotifyRegisterErrorEventArgs e);
    void NotifyUnRegisterEvent(void *sender, NotifyRegisterEventArgs e);
    void BeginConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void BeginConnectAllController(void *sender, EventArgs e);
    void CompleteConnectAllController(void *sender, EventArgs e);
    void EquipmentChangeEvent(void *sender, EventArgs e);
    void subcribeHardwareChangeEvent(void *sender, EventArgs e);
    void signal_autoReportAllEquipment(void *sender, EventArgs e);
    void signal_makeDeviceExclusive(void *sender, bool result);
    void signal_enableLocalServerHLHT(void *sender, bool result);
    void signal_deviceAutoReport(void *sender, PackageRequestReadData pack);
    void signal_APIDataPacketFromDev(QByteArray datagram);
    void ServerConnectEvent(void *sender, EventArgs e);
    void signal_serverVersionCompareResult(QString currentVersion, QString minimumVersion);

protected:
    // Implementations that fill the table in several steps take the same lock. A
    // standard mutex, so that the thread checker sees it.
    mutable std::recursive_mutex m_tableMutex;
    QMap<QString, EquipmentInfo> m_equipmentTable;

private:
    std::atomic<bool> m_registered{false};
    mutable std::mutex m_serverVerMutex;
    QString m_serverVer;
};
