/*
 * Builds the log text of a ZelDeviceData by appending labels and values in a fixed order.
 */
#include "zeldevicedata.h"

#include "serverrecordtext.h"

std::string ZelDeviceData::get_MemberVariableString() const
{
    std::string text = " m_serverInfo: ";
    text += m_serverInfo.get_MemberVariableString();
    text += ", m_devMap: ";
    text += ", m_remoteServerCmdType: ";
    // Logged as a number, so server_offLine shows as 1 and a value without an enumerator stays
    // readable.
    text += std::to_string(static_cast<int32_t>(m_remoteServerCmdType));
    text += ", m_udpDataInfo: ";
    text += ", deviceKey: ";
    text += m_udpDataInfo.deviceKey;
    text += ", requestResultType: ";
    text += std::to_string(static_cast<int>(m_udpDataInfo.requestResultType));
    return text;
}
