// Response records the server sends back, and the callback service each client serves.
include "Shared.thrift"

namespace cpp VY.Proxy.Comm.Interface

struct ST_Package_Response_Header {
  1: i32 m_label,
  2: string m_strClientKey,
  3: i16 m_packageResult,
  4: i16 m_commResult,
  5: i16 m_ackResult
}

struct ST_OnePort_Response_Info {
  1: string m_strDeviceKey,
  2: string m_strProtocalTag,
  3: i8 m_nPackageRWType
}

struct ST_Device_List {
  1: list<Shared.ST_OneDeviceInfoPort_Data> m_list_deviceData
}

struct ST_Register_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strConnectionKey,
  3: string m_strServerName,
  4: string m_strServerVersion
}

struct ST_UnRegister_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strConnectionKey
}

struct ST_HandShake_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_server_HandShake
}

struct ST_ReconnectSingleDeviceBegin_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strDeviceKey
}

struct ST_ReconnectSingleDeviceComplete_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strDeviceKey,
  3: Shared.ST_OneDeviceInfoPort_Data m_deviceData
}

struct ST_ReconnectAllDevicesBegin_Response {
  1: ST_Package_Response_Header m_rspHeader
}

struct ST_ReconnectAllDevicesComplete_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_Device_List m_deviceDataList
}

struct ST_AutoReportAllDevicesComplete_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_Device_List m_deviceDataList
}

struct ST_ProtolDataDoing_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: i8 m_process,
  4: optional i8 m_bIsSubPackageOfCombination
}

struct ST_ProtolData_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: Shared.ST_ProtoData_ThirdGenerationComm m_hxcrd,
  4: optional i8 m_bIsSubPackageOfCombination
}

struct ST_ProtolDataFileDoing_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_filePath,
  4: i8 m_process,
  5: optional i8 m_bIsSubPackageOfCombination
}

struct ST_ProtolDataFile_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_filePath,
  4: Shared.ST_ProtoData_ThirdGenerationComm m_hxcrd,
  5: optional i8 m_bIsSubPackageOfCombination
}

struct ST_ProtolDataStartOrEnd_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strDeviceKey,
  3: i32 m_nSpecailMsgId,
  4: i8 m_nStartOrEndFlag
}

struct ST_ModifyDeviceIp_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_strNewIpAddr,
  4: Shared.ST_ProtoData_ThirdGenerationComm m_hxcrd
}

struct ST_DeviceAutoReport_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: Shared.ST_ProtoData_ThirdGenerationComm m_hxcrd
}

struct ST_CombinationPackage_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: list<ST_ProtolData_Response> m_protoDataRsp_List
}

struct ST_MakeDeviceExclusive_Response {
  1: ST_Package_Response_Header m_rspHeader
}

struct ST_EnableLocalServerHLHT_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: bool m_bIsEnabled
}

// The one response record without a header.
struct ST_ServerConnectStatus_Response {
  1: string m_clientKey,
  2: string m_connectionKey,
  3: string m_serverName,
  4: string m_serverVersion,
  5: bool m_serverStatus
}

// Carried by no method; kept so both sides know the record.
struct ST_ModifyComBaudRate_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo
}

service ProxyForClient {
  void ping(),
  bool send_Login_Response(1: ST_Register_Response pack),
  bool send_Logout_Response(1: ST_UnRegister_Response pack),
  bool send_HandShake_Response(1: ST_HandShake_Response pack),
  bool send_Reconnect_SingleDeviceBegin_Response(1: ST_ReconnectSingleDeviceBegin_Response pack),
  bool send_Reconnect_SingleDeviceComplete_Response(1: ST_ReconnectSingleDeviceComplete_Response pack),
  bool send_Reconnect_AllDevicesBegin_Response(1: ST_ReconnectAllDevicesBegin_Response pack),
  bool send_Reconnect_AllDevicesComplete_Response(1: ST_ReconnectAllDevicesComplete_Response pack),
  bool send_AutoReportAllDevices_Response(1: ST_AutoReportAllDevicesComplete_Response pack),
  bool send_ProtoData_Response(1: ST_ProtolData_Response pack),
  bool send_ProtoDataDoing_Response(1: ST_ProtolDataDoing_Response pack),
  bool send_ProtoDataFile_Response(1: ST_ProtolDataFile_Response pack),
  bool send_ProtoDataFileDoing_Response(1: ST_ProtolDataFileDoing_Response pack),
  bool send_SpecialProtoDataStarOrEnd_Response(1: ST_ProtolDataStartOrEnd_Response pack),
  bool send_ModifyDeviceIp_Response(1: ST_ModifyDeviceIp_Response pack),
  bool send_DeviceAutoReport_Response(1: ST_DeviceAutoReport_Response pack),
  bool send_CombinationPackage_Response(1: ST_CombinationPackage_Response pack),
  bool send_MakeDeviceExclusive_Response(1: ST_MakeDeviceExclusive_Response pack),
  bool send_EnableLocalServerHLHT_Response(1: ST_EnableLocalServerHLHT_Response pack),
  bool send_ServerConnectStatus_Response(1: ST_ServerConnectStatus_Response pack)
}
