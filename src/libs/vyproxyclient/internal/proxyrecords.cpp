#include "internal/proxyrecords.h"

#include "packagebase.h"
#include "packagerequestcombination.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritefile.h"
#include "packagerequestwriteip.h"
#include "specialpackagerequest.h"

#include <QDebug>
#include <QFile>

namespace VY::Proxy::Client {

namespace {

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

std::string localPath(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    const int zero = bytes.indexOf('\0');
    return (zero < 0 ? bytes : bytes.left(zero)).toStdString();
}

void packageHeader(const std::string &clientKey, const PackageBase *package,
                   rec::ST_Package_Request_Header &out)
{
    out.m_label = static_cast<std::int32_t>(static_cast<std::uint32_t>(package->getSerialNum()));
    out.m_strClientKey = clientKey;
    out.m_timeout = package->getTimeout();
}

void freshHeader(const std::string &clientKey, std::int32_t timeout, rec::ST_Package_Request_Header &out)
{
    out.m_label = static_cast<std::int32_t>(static_cast<std::uint32_t>(PackageBase::makeSerialNum()));
    out.m_strClientKey = clientKey;
    out.m_timeout = timeout;
}

void onePortInfo(const PackageBase *package, rec::ST_OnePort_Request_Info &out)
{
    out.m_strDeviceKey = utf8(package->getDeviceKey());
    out.m_strProtocalTag = utf8(package->getTagProto());
    out.m_nPackageRWType = static_cast<std::int8_t>(static_cast<int>(package->getReadWriteCode()));
}

void specialRequest(const std::string &clientKey, const SpecialPackageRequest *package, int flag,
                    rec::ST_ProtolDataStartOrEnd_Request &out)
{
    packageHeader(clientKey, package, out.m_requstHeader);
    out.m_strDeviceKey = utf8(package->getDeviceKey());
    out.m_nSpecailMsgId = package->id();
    out.m_nStartOrEndFlag = static_cast<std::int8_t>(flag);
    out.m_specialEndFlagTimeOut = package->specialFlagEndTimeOut();
    out.m_bIsEnabledSpecialPackForAllPort = package->getEnabledSpecialPackForAllPort();
}

// The host part of "<ip>_<port>".
std::string hostOf(const std::string &connectionKey)
{
    const std::size_t at = connectionKey.rfind('_');
    return at == std::string::npos ? connectionKey : connectionKey.substr(0, at);
}

} // namespace

void makePackageRequestHeader(std::uint32_t label, const std::string &clientKey, std::uint32_t timeout,
                              rec::ST_Package_Request_Header &out)
{
    out.m_label = static_cast<std::int32_t>(label);
    out.m_strClientKey = clientKey;
    out.m_timeout = static_cast<std::int32_t>(timeout);
}

void makeOnePort_Request_Info(const std::string &deviceKey, const std::string &protocolTag,
                              OrinEnum::ReadWriteCode code, rec::ST_OnePort_Request_Info &out)
{
    out.m_strDeviceKey = deviceKey;
    out.m_strProtocalTag = protocolTag;
    out.m_nPackageRWType = static_cast<std::int8_t>(static_cast<int>(code));
}

void makeThirdGenerationComm(const PackageBase *package, rec::ST_ProtoData_ThirdGenerationComm &out)
{
    out.m_sourceAddress = static_cast<std::int8_t>(package->getScrAddr());
    out.m_destinationAddress = static_cast<std::int8_t>(package->getDesAddr());
    out.m_deviceType = static_cast<std::int8_t>(package->getDeviceType() & 0xFF);
    out.m_portAddress = static_cast<std::int8_t>(package->getPortAddr());
    const int board = package->getScanBoardAddr();
    out.m_boardAddress = std::string{char(board & 0xFF), char((board >> 8) & 0xFF)};
    out.m_code = static_cast<std::int8_t>(static_cast<int>(package->getReadWriteCode()));
    out.m_reserved = static_cast<std::int8_t>(package->getReserved2() & 0xFF);
    const int low = package->getLowAddr();
    const int high = package->getHighAddr();
    out.m_registerUnitAddress = std::string{char(low & 0xFF), char((low >> 8) & 0xFF),
                                            char(high & 0xFF), char((high >> 8) & 0xFF)};
    out.m_validDataLength = package->getDataLength();
    const QByteArray data = package->data();
    out.m_data.assign(data.constData(), std::size_t(data.size()));
}

void makeDataRequest(const std::string &clientKey, const PackageBase *package, rec::ST_ProtolData_Request &out)
{
    packageHeader(clientKey, package, out.m_requstHeader);
    onePortInfo(package, out.m_onePort_RequstInfo);
    makeThirdGenerationComm(package, out.m_hxcrd);
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
}

void makeReadFileRequest(const std::string &clientKey, const PackageRequestReadFile *package,
                         rec::ST_ProtolDataFile_Request &out)
{
    packageHeader(clientKey, package, out.m_requstHeader);
    onePortInfo(package, out.m_onePort_RequstInfo);
    makeThirdGenerationComm(package, out.m_hxcrd);
    out.m_strFilePath = localPath(package->fileNameWithPath());
    out.m_bBroadcast = package->isBroadcastRspToAllApp();
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
}

void makeWriteFileRequest(const std::string &clientKey, const PackageRequestWriteFile *package,
                          rec::ST_ProtolDataFile_Request &out)
{
    packageHeader(clientKey, package, out.m_requstHeader);
    onePortInfo(package, out.m_onePort_RequstInfo);
    makeThirdGenerationComm(package, out.m_hxcrd);
    out.m_strFilePath = localPath(package->fileNameWithPath());
    out.m_bBroadcast = package->isBroadcastRspToAllApp();
    out.m_bIsRegisterAddrSelfIncreasing = package->getIsRegisterAddrSelfIncreasing();
}

void makeRegisterRequest(const std::string &clientKey, const ClientConnectInfo &info,
                         const std::string &connectionKey, const std::string &clientVersion,
                         rec::ST_Register_Request &out)
{
    freshHeader(clientKey, 0, out.m_requstHeader);
    out.m_userName.clear();
    out.m_password.clear();
    out.m_strConnectionKey = connectionKey;
    if (hostOf(connectionKey) == "127.0.0.1")
        out.m_client_ipSet = {"127.0.0.1"};
    else
        out.m_client_ipSet = info.m_clientIpSet;
    // The port's 16 bits unchanged: the peer reads them back as unsigned.
    out.m_client_port = static_cast<std::int16_t>(info.m_clientPort);
    out.m_client_name = info.m_clientName;
    out.m_client_version = clientVersion;
    out.m_client_MACAddr.clear();
    out.m_client_OSName.clear();
}

void makeUnregisterRequest(const std::string &clientKey, rec::ST_UnRegister_Request &out)
{
    freshHeader(clientKey, 0, out.m_requstHeader);
    out.m_strConnectionKey.clear();
}

void makeReConnectAllRequest(const std::string &clientKey, rec::ST_ReConnectAll_Request &out)
{
    freshHeader(clientKey, 0, out.m_requstHeader);
}

void makeReConnectSingleRequest(const std::string &clientKey, const std::string &deviceKey,
                                rec::ST_ReConnectSingle_Request &out)
{
    freshHeader(clientKey, 0, out.m_requstHeader);
    out.m_strDeviceKey = deviceKey;
}

void makeSpecialPackageStartRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                                    rec::ST_ProtolDataStartOrEnd_Request &out)
{
    specialRequest(clientKey, package, rec::StartOrEnd::Start, out);
}

void makeSpecialPackageEndRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                                  rec::ST_ProtolDataStartOrEnd_Request &out)
{
    specialRequest(clientKey, package, rec::StartOrEnd::End, out);
}

void makeModifyDeviceIPRequest(const std::string &clientKey, const PackageRequestWriteIP *package,
                               rec::ST_ModifyDeviceIP_Request &out)
{
    packageHeader(clientKey, package, out.m_requstHeader);
    onePortInfo(package, out.m_onePort_RequstInfo);
    makeThirdGenerationComm(package, out.m_hxcrd);
    out.m_strNewIpAddr = utf8(package->getIPAddress());
}

void makeCombinationPackageRequest(const std::string &clientKey, const PackageRequestCombination &combination,
                                   rec::ST_CombinationPackage_Request &out)
{
    freshHeader(clientKey, combination.getTimeout(), out.m_requstHeader);
    out.m_list_requestData.clear();
    for (const PackageBase *package : combination.packageList()) {
        if (!package)
            continue;
        switch (package->getClientPackageType()) {
        case OrinEnum::ClientPackageType::data: {
            rec::ST_ProtolData_Request item;
            makeDataRequest(clientKey, package, item);
            out.m_list_requestData.push_back(item);
            break;
        }
        case OrinEnum::ClientPackageType::file:
            break;
        default:
            qWarning() << "unknown package read or write type.";
            break;
        }
    }
}

void makeCancelAllPortMsg_Request(const std::string &clientKey, rec::ST_CancelAllPortMsg_Request &out)
{
    freshHeader(clientKey, 0, out.m_requstHeader);
}

void makeCancelOnePortMsg_Request(const std::string &clientKey, const std::string &deviceKey,
                                  rec::ST_CancelOnePortMsg_Request &out)
{
    freshHeader(clientKey, 0, out.m_requstHeader);
    out.m_strDeviceKey = deviceKey;
}

void makeDeviceExclusive_Request(const std::string &clientKey, const std::string &deviceKey, std::int32_t timeout,
                                 bool exclusive, rec::ST_MakeDeviceExclusive_Request &out)
{
    freshHeader(clientKey, timeout, out.m_requstHeader);
    out.m_strDeviceKey = deviceKey;
    out.m_bMakeDeviceExclusive = exclusive;
}

void makeModifyComBaudRate_Request(const std::string &clientKey, const std::string &deviceKey,
                                   std::int32_t baudRate, rec::ST_ModifyComBaudRate_Request &out)
{
    freshHeader(clientKey, 0, out.m_requstHeader);
    out.m_strDeviceKey = deviceKey;
    out.m_nNewBaudRate = baudRate;
}

void enableLocalServerHLHT(const std::string &clientKey, std::int32_t timeout, bool enable,
                           rec::ST_EnabledLocalServerHLHT &out)
{
    freshHeader(clientKey, timeout, out.m_requstHeader);
    out.m_bIsEnabledHLHT = enable;
}

} // namespace VY::Proxy::Client
