#pragma once

// The codes every request package carries. The numbers are shared with the server
// side of the RPC, so they never change.
namespace OrinEnum {

// Outcome of the exchange with the device.
enum class CommResults : int {
    pending = 0,
    ok = 1,
    crcErr = 2,
    lengthErr = 3,
    portErr = 4,
    timeout = 5,
    codeErr = 6,
    forcedCancel = 7,
};

// Outcome of the package as a whole; 11 to 244 are not used.
enum class PackageResults : int {
    ok = 0,
    fileErr = 1,
    memErr = 2,
    fileDeleteErr = 3,
    directoryCreateErr = 4,
    invalidPort = 5,
    parseFailure = 6,
    messageDisconnect = 7,
    forceCancel = 8,
    sendError = 9,
    parsePackAddrFailure = 10,
    failure = 245,
    disConnect = 246,
    fileNoExist = 247,
    fileReadFailure = 248,
    fileCreatFailure = 249,
    fileWriteFailure = 250,
    deviceSpaceNoEnough = 251,
    cancelWait = 252,
    cancel = 253,
    abort = 254,
    timeOut = 255,
};

enum class ReadWriteCode : int {
    read = 0,
    write = 1,
};

// Data, file or memory request; the relay client picks the RPC record by it.
enum class ClientPackageType : int {
    data = 0,
    file = 1,
    memory = 2,
};

} // namespace OrinEnum
