#pragma once

#include "zelcommontoolsinterface_global.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The kind of client request handed to the frame analysers.
enum em_RequestType : int32_t {
    RequestType_ReadData = 0,
    RequestType_WriteData = 1,
    RequestType_ReadFile = 2,
    RequestType_WriteFile = 3,
};

namespace INTER_ST {

// Addressing and data of one device request. Byte lists are byte strings in their
// wire order (board address low byte first, register address little-endian).
class ZELCOMMONTOOLSINTERFACE_EXPORT ThirdGenerationCommRequest_Data
{
public:
    ThirdGenerationCommRequest_Data() = default;
    ThirdGenerationCommRequest_Data(const ThirdGenerationCommRequest_Data &) = default;
    ThirdGenerationCommRequest_Data &operator=(const ThirdGenerationCommRequest_Data &) = default;
    virtual ~ThirdGenerationCommRequest_Data();

    uint8_t sourceAddress = 0;
    uint8_t destinationAddress = 0;
    uint8_t deviceType = 0;
    std::string boardAddress;
    uint8_t portAddress = 0;
    uint8_t code = 0;
    std::string registerUnitAddress;
    std::size_t validDataLength = 0;
    std::string data;
    uint8_t reserved = 0;
};

// The decoded reply of a device.
class ZELCOMMONTOOLSINTERFACE_EXPORT ThirdGenerationCommResponse_Data
{
public:
    ThirdGenerationCommResponse_Data() = default;
    ThirdGenerationCommResponse_Data(const ThirdGenerationCommResponse_Data &) = default;
    ThirdGenerationCommResponse_Data &operator=(const ThirdGenerationCommResponse_Data &) = default;
    virtual ~ThirdGenerationCommResponse_Data();

    // 0xAA then 0x55 when filled from a reply frame.
    uint8_t headFlag[2] = {0, 0};
    uint8_t ack = 2;
    uint8_t labels = 0;
    uint8_t sourceAddress = 0;
    uint8_t destinationAddress = 0;
    uint8_t deviceType = 0;
    std::string boardAddress;
    uint8_t portAddress = 0;
    uint8_t code = 0;
    std::string registerUnitAddress;
    std::size_t validDataLength = 0;
    std::string data;
    // Not passed to clients; a pushed report's two checksum bytes.
    std::string extraData;
    uint8_t reserved = 0;
};

using ThirdGenerationCommResponse_DataPtr = std::shared_ptr<ThirdGenerationCommResponse_Data>;

// The board address as the 16-bit number of its first two bytes (first byte low) and
// the register address as the 32-bit number of its first four; missing bytes count 0.
ZELCOMMONTOOLSINTERFACE_EXPORT uint16_t boardAddressValue(const std::string &boardAddress);
ZELCOMMONTOOLSINTERFACE_EXPORT uint32_t registerAddressValue(const std::string &registerUnitAddress);

} // namespace INTER_ST
