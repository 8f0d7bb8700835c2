#pragma once

#include "vyproxyinterface_global.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class PackageBase;

// Arguments of the proxy's device-list and connection events: the kind of event
// (15 unless the sender says otherwise) and the server's communication result for a
// device list (1 ok, 4 port error: a port could not be searched). A plain value.
class VYPROXYINTERFACE_EXPORT EventArgs
{
public:
    static constexpr int DefaultKind = 15;

    EventArgs(int kind = DefaultKind) : m_kind(kind) {} // senders pass a bare kind
    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    int getCommResult() const { return m_commResult; }
    void setCommResult(int result) { m_commResult = result; }

private:
    int m_kind = DefaultKind;
    int m_commResult = 1;
};

// Argument of the registration signals: an information text.
class VYPROXYINTERFACE_EXPORT NotifyRegisterEventArgs
{
public:
    NotifyRegisterEventArgs(const QString &errInfo = QString()) : m_errInfo(errInfo) {}
    QString ErrInfo() const { return m_errInfo; }
    void setErrInfo(const QString &errInfo) { m_errInfo = errInfo; }

private:
    QString m_errInfo;
};

// Argument of the registration error signal: an error text.
class VYPROXYINTERFACE_EXPORT NotifyRegisterErrorEventArgs
{
public:
    NotifyRegisterErrorEventArgs(const QString &errInfo = QString()) : m_errInfo(errInfo) {}
    QString ErrInfo() const { return m_errInfo; }
    void setErrInfo(const QString &errInfo) { m_errInfo = errInfo; }

private:
    QString m_errInfo;
};

// Argument of the single-device reconnection signals: the port name (device key).
class VYPROXYINTERFACE_EXPORT ConnectEquipmentEventArgs
{
public:
    ConnectEquipmentEventArgs(const QString &portName = QString()) : m_portName(portName) {}
    QString PortNam() const { return m_portName; }
    void setPortNam(const QString &portName) { m_portName = portName; }

private:
    QString m_portName;
};

// A request package an event refers to. Copies refer to the same package, which is
// never owned.
class VYPROXYINTERFACE_EXPORT BeginPackageRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    BeginPackageRequestEventArgs();
    BeginPackageRequestEventArgs(const BeginPackageRequestEventArgs &other);
    BeginPackageRequestEventArgs &operator=(const BeginPackageRequestEventArgs &other);
    ~BeginPackageRequestEventArgs() override;

    PackageBase *Request() const { return m_request; }
    void setRequest(PackageBase *request) { m_request = request; }

private:
    PackageBase *m_request = nullptr;
};

// The request package a received reply completed. Copies refer to the same package,
// which is never owned.
class VYPROXYINTERFACE_EXPORT CompletePackageRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    CompletePackageRequestEventArgs();
    CompletePackageRequestEventArgs(const CompletePackageRequestEventArgs &other);
    CompletePackageRequestEventArgs &operator=(const CompletePackageRequestEventArgs &other);
    ~CompletePackageRequestEventArgs() override;

    PackageBase *Request() const { return m_request; }
    void setRequest(PackageBase *request) { m_request = request; }

private:
    PackageBase *m_request = nullptr;
};

Q_DECLARE_METATYPE(EventArgs)
Q_DECLARE_METATYPE(NotifyRegisterEventArgs)
Q_DECLARE_METATYPE(NotifyRegisterErrorEventArgs)
Q_DECLARE_METATYPE(ConnectEquipmentEventArgs)
Q_DECLARE_METATYPE(BeginPackageRequestEventArgs)
Q_DECLARE_METATYPE(CompletePackageRequestEventArgs)
