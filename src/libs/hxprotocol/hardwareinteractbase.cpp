/*
 * Passes card requests to the server proxy and reports outcomes by signal. sendPackage picks the
 * proxy call from the package's runtime type; a package without a way out gets failure codes and
 * completes later through the event loop. fillResult copies a package's codes into a result, which
 * NotifyCompletedEvent then emits.
 */
#include "hardwareinteractbase.h"

#include "izelserverbaseproxy.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"

#include <QDebug>
#include <QMetaObject>

HardwareInteractBase::HardwareInteractBase() = default;

HardwareInteractBase::HardwareInteractBase(IZelServerBaseProxy *proxy) : m_serverProxy(proxy) {}

// The QObject base is built fresh because a QObject cannot be copied, so the copy shares the proxy
// but has no parent and no signal connections.
HardwareInteractBase::HardwareInteractBase(const HardwareInteractBase &other)
    : QObject(), m_serverProxy(other.m_serverProxy)
{
}

HardwareInteractBase &HardwareInteractBase::operator=(const HardwareInteractBase &other)
{
    m_serverProxy = other.m_serverProxy;
    return *this;
}

HardwareInteractBase::~HardwareInteractBase() = default;

void HardwareInteractBase::NotifyCompletedEvent(ResultDataBase *resultData)
{
    emit OnNotifyCompletedEvent(resultData);
}

void HardwareInteractBase::fillResult(ResultDataBase *result, const PackageBase *package, EResultType type,
                                      bool isWrite)
{
    result->setResultType(type);
    // A null package is allowed: the result then carries just the kind and the write mark.
    if (package) {
        result->setAckResult(OrinEnum::AckResults(package->getAckCode()));
        result->setCommResult(package->getCommResult());
        result->setPackageResult(package->getPackResult());
    }
    result->setIsWrite(isWrite);
}

bool HardwareInteractBase::sendPackage(PackageBase *package)
{
    // Null gives false and no completion, since there is no object to complete.
    if (!package)
        return false;
    if (m_serverProxy) {
        if (auto *p = dynamic_cast<PackageRequestReadFile *>(package))
            return m_serverProxy->SendRequestReadFile(p);
        if (auto *p = dynamic_cast<PackageRequestReadData *>(package))
            return m_serverProxy->SendRequestReadData(p);
        if (auto *p = dynamic_cast<PackageRequestWriteFile *>(package))
            return m_serverProxy->SendRequestWriteFile(p);
        if (auto *p = dynamic_cast<PackageRequestWriteData *>(package))
            return m_serverProxy->SendRequestWriteData(p);
    }
    qWarning() << "no server proxy to send" << package->getTag() << "through";
    package->setAckCode(255);
    package->setCommResult(OrinEnum::CommResults::forcedCancel);
    package->setPackResult(OrinEnum::PackageResults::sendError);
    // Queued so that the caller has its false back before the completion runs. The package is also
    // the context object, so deleting it earlier drops the call.
    QMetaObject::invokeMethod(
        package, [package] { package->emitCompleteRequest(package); }, Qt::QueuedConnection);
    return false;
}
