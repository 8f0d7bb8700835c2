#include "thirdgenerationcommdata.h"

namespace INTER_ST {

ThirdGenerationCommRequest_Data::~ThirdGenerationCommRequest_Data() = default;

ThirdGenerationCommResponse_Data::~ThirdGenerationCommResponse_Data() = default;

uint16_t boardAddressValue(const std::string &boardAddress)
{
    uint16_t value = 0;
    for (std::size_t i = 0; i < 2 && i < boardAddress.size(); ++i)
        value = static_cast<uint16_t>(value | (static_cast<uint8_t>(boardAddress[i]) << (8 * i)));
    return value;
}

uint32_t registerAddressValue(const std::string &registerUnitAddress)
{
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < registerUnitAddress.size(); ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(registerUnitAddress[i])) << (8 * i);
    return value;
}

} // namespace INTER_ST
