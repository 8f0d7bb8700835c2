// Records and enums shared by the request and the response records.
namespace cpp VY.Proxy.Comm.Interface

enum emLinkType {
  LAN = 0,
  USB = 1,
  COM = 2,
  IPC = 3
}

enum StartOrEnd {
  Start = 0,
  End = 1
}

// One device frame without its start bytes, serial number and checksum.
// Board and register addresses are carried least significant byte first.
struct ST_ProtoData_ThirdGenerationComm {
  1: i8 m_sourceAddress,
  2: i8 m_destinationAddress,
  3: i8 m_deviceType,
  4: i8 m_portAddress,
  5: binary m_boardAddress,
  6: i8 m_code,
  7: i8 m_reserved,
  8: binary m_registerUnitAddress,
  9: i32 m_validDataLength,
  10: binary m_data
}

struct ST_LanAdditionalInfo {
  1: string m_strCommunicationIp,
  2: i16 m_nCommunicationPort,
  3: string m_strSubnetMask,
  4: string m_strNetGateway,
  5: optional string m_strDeviceNetCardInterfaceName,
  6: optional string m_strDeviceNetCardIp
}

struct ST_UsbAdditionalInfo {
  1: string m_strUsbCommunicationName
}

struct ST_ComAdditionalInfo {
  1: string m_strComName,
  2: i32 m_nBaudRate
}

struct ST_IPCAdditionalInfo {
  1: string m_strCommunicationIp,
  2: i16 m_nCommunicationPort
}

struct ST_Cascade_Data {
  1: string m_strCascadeDevKey,
  2: i16 m_moduleID,
  3: string m_firstSenderSN,
  4: i32 m_nMaxHugePacketLen,
  5: emLinkType m_linkType,
  6: ST_LanAdditionalInfo m_lanAdditionalInfo,
  7: ST_UsbAdditionalInfo m_usbAdditionalInfo,
  8: ST_ComAdditionalInfo m_comAdditionalInfo,
  9: string m_deviceMAC,
  10: string m_strLinkPortDesc,
  11: optional i32 m_communicationProtocol
}

struct ST_OneDeviceInfoPort_Data {
  1: string m_strDeviceKey,
  2: i32 m_deviceTypeCount,
  3: list<ST_Cascade_Data> m_cascadelist,
  4: set<string> m_netCardList,
  5: string m_strLinkPortDesc
}
