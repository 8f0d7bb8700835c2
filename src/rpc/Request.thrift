// Request records a desktop client sends, and the service the server serves them on.
include "Shared.thrift"

namespace cpp VY.Proxy.Comm.Interface

struct ST_Package_Request_Header {
  1: i32 m_label,
  2: string m_strClientKey,
  3: i32 m_timeout
}

struct ST_OnePort_Request_Info {
  1: string m_strDeviceKey,
  2: string m_strProtocalTag,
  3: i8 m_nPackageRWType
}

struct ST_Register_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_userName,
  3: string m_password,
  4: string m_strConnectionKey,
  5: set<string> m_client_ipSet,
  // The 16 bits of an unsigned port: ports above 32767 travel negative.
  6: i16 m_client_port,
  7: string m_client_name,
  8: string m_client_version,
  9: string m_client_MACAddr,
  10: string m_client_OSName
}

struct ST_UnRegister_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_userName,
  3: string m_password,
  4: string m_strConnectionKey
}

struct ST_HandShake_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_handshake
}

struct ST_ReConnectSingle_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey
}

struct ST_ReConnectAll_Request {
  1: ST_Package_Request_Header m_requstHeader
}

struct ST_ProtolData_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: ST_OnePort_Request_Info m_onePort_RequstInfo,
  3: Shared.ST_ProtoData_ThirdGenerationComm m_hxcrd,
  4: bool m_bIsRegisterAddrSelfIncreasing
}

struct ST_ProtolDataFile_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: ST_OnePort_Request_Info m_onePort_RequstInfo,
  3: Shared.ST_ProtoData_ThirdGenerationComm m_hxcrd,
  4: string m_strFilePath,
  5: bool m_bBroadcast,
  6: bool m_bIsRegisterAddrSelfIncreasing
}

struct ST_ProtolDataStartOrEnd_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey,
  3: i32 m_nSpecailMsgId,
  4: i8 m_nStartOrEndFlag,
  5: i32 m_specialEndFlagTimeOut,
  6: bool m_bIsEnabledSpecialPackForAllPort
}

struct ST_ModifyDeviceIP_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: ST_OnePort_Request_Info m_onePort_RequstInfo,
  3: Shared.ST_ProtoData_ThirdGenerationComm m_hxcrd,
  4: string m_strNewIpAddr
}

struct ST_CancelOnePortMsg_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey
}

struct ST_CancelAllPortMsg_Request {
  1: ST_Package_Request_Header m_requstHeader
}

struct ST_CombinationPackage_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: list<ST_ProtolData_Request> m_list_requestData
}

struct ST_ModifyComBaudRate_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey,
  3: i32 m_nNewBaudRate
}

struct ST_MakeDeviceExclusive_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey,
  3: bool m_bMakeDeviceExclusive
}

struct ST_EnabledLocalServerHLHT {
  1: ST_Package_Request_Header m_requstHeader,
  2: bool m_bIsEnabledHLHT
}

struct ST_ExitZelServer {
  1: string m_clientKey
}

// Every method only hands the request over; outcomes come back through ProxyForClient.
service ProxyForServer {
  void ping(),
  bool send_Login_Request(1: ST_Register_Request pack),
  bool send_Logout_Request(1: ST_UnRegister_Request pack),
  bool send_HandShake_Request(1: ST_HandShake_Request pack),
  bool send_Reconnect_SingleDevice_Request(1: ST_ReConnectSingle_Request pack),
  bool send_Reconnect_AllDevices_Request(1: ST_ReConnectAll_Request pack),
  bool send_ProtoData_Request(1: ST_ProtolData_Request pack),
  bool send_ProtoDataFile_Request(1: ST_ProtolDataFile_Request pack),
  bool send_SpecialProtoDataStarOrEnd_Request(1: ST_ProtolDataStartOrEnd_Request pack),
  bool send_ModifyDeviceIp_Request(1: ST_ModifyDeviceIP_Request pack),
  bool send_CancelOnePortMsgRequst_Request(1: ST_CancelOnePortMsg_Request pack),
  bool send_CancelAllPortMsg_Request(1: ST_CancelAllPortMsg_Request pack),
  bool send_CombinationPackage_Request(1: ST_CombinationPackage_Request pack),
  bool send_ModifyComBaudRate_Request(1: ST_ModifyComBaudRate_Request pack),
  bool send_MakeDeviceExclusive_Request(1: ST_MakeDeviceExclusive_Request pack),
  bool send_EnabledLocalServerHLHT_Request(1: ST_EnabledLocalServerHLHT pack),
  bool send_ExitZelServer_Request(1: ST_ExitZelServer pack)
}
