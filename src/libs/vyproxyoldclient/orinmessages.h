#pragma once

// The numbers the older local-socket client and its server exchange in the first byte
// of every message. They are the wire values, so they never change.
namespace OrinEnum {

// Client to server.
enum class MessageIDs : int {
    Register = 0,
    ConnectOneController = 3,
    ConnectAllController = 4,
    CancelAllSend = 5,
    CancelSend = 6, // also every request package of the binary package type
    ReadData = 7,
    ReadFile = 8,
    ReadMemData = 9,
    WriteData = 10,
    WriteFile = 11,
    WriteMemData = 12,
    RequestOrder = 14,
    StartSpecialPackage = 15,
    EndSpecialPackage = 16,
    AutoConnectSwitch = 19,
};

// Server to client.
enum class NotifyTypes : int {
    RegisterAnswer = 0,
    RegisterEnded = 1,
    RegisterRefused = 2,
    RegisterError = 3,
    Unused4 = 4,
    BeginConnectEquipment = 5,
    Unused6 = 6,
    BeginConnectAllController = 7,
    CompleteConnectAllController = 8,
    EquipmentChange = 9,
    Queued10 = 10,
    ReadDataReply = 11,
    ReadFileReply = 12,
    ReadMemDataReply = 13,
    WriteDataReply = 14,
    WriteFileReply = 15,
    WriteMemDataReply = 16,
    Queued17 = 17,
    BroadcastReply = 18,
    Ignored22 = 22,
};

// Form of the request packages inside the messages.
enum class PackageType : int {
    Text = 0,
    Binary = 1,
};

} // namespace OrinEnum
