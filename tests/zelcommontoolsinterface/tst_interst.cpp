/*
 * Pins down the behaviour of the INTER_ST message and device records that other code relies on:
 * type numbers, default values, validity checks, equality, ordering and log text. Most tests build
 * a record that passes, change one thing per table row and compare the result with the row's
 * expectation, with the row's value or name in the failure output. The message classes are reached
 * through their common base InterProtocolBase, whose key, source and type decide the basic
 * validity. The device tests start from the records that cascade() and validPort() build, so those
 * two must keep producing a link that passes its own check.
 */
#include "devicechangemsgdata.h"
#include "deviceportdata.h"
#include "msg_client.h"
#include "requestmessages.h"
#include "responsemessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace INTER_ST;

// The numbers are written out instead of the enumerators, so renumbering an enumerator cannot pass
// unnoticed. The gaps count as much as the entries: 2002 and 2004 are valid while 2003 is not.
TEST(InterSt, ValidityOfEveryMessageType)
{
    const struct
    {
        int type;
        bool valid;
    } cases[] = {
        {1001, true},  {1002, true},  {1003, true},  {1004, true},  {1005, true},  {1006, true},  {1007, false},
        {1008, false}, {2001, true},  {2002, true},  {2003, false}, {2004, true},  {2005, true},  {2006, true},
        {2008, true},  {2010, true},  {2012, true},  {3001, true},  {3002, true},  {3003, false}, {3004, true},
        {4001, true},  {4002, true},  {4003, false}, {4004, true},  {5001, true},  {5002, true},  {6001, true},
        {6002, true},  {7001, true},  {7002, true},  {8001, false}, {8002, true},  {9001, true},  {9002, true},
        {9003, true},  {9004, true},  {10001, true}, {10002, true}, {10011, true}, {10012, true}, {10013, true},
        {10014, true}, {10021, false}, {0, false},   {-1, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MSGType_IsValid(static_cast<MSGType>(c.type)), c.valid) << c.type;
        InterProtocolBase message(static_cast<MSGType>(c.type));
        // An empty key alone makes a message invalid, as noKey shows below, so it is filled in
        // here to let the type decide the result.
        message.packagekey_ = "client";
        EXPECT_EQ(message.checkParaVaild(), c.valid) << c.type;
    }

    InterProtocolBase noKey(MSG_ProtolData_Request);
    EXPECT_FALSE(noKey.checkParaVaild());
    // Runs one step past both ends of the accepted range 0 to 7, so -1 and 8 must fail. The
    // message check and the free function have to agree at each step.
    for (int source = -1; source <= 8; ++source) {
        InterProtocolBase message(MSG_ProtolData_Request);
        message.packagekey_ = "client";
        message.msgSourceType_ = static_cast<em_MsgSourceType>(source);
        EXPECT_EQ(message.checkParaVaild(), source >= 0 && source <= 7) << source;
        EXPECT_EQ(MsgSourceType_IsValid(message.msgSourceType_), source >= 0 && source <= 7);
    }
    // One list of values serves two checks with different ranges: 2 is a link type but not a start
    // or end flag. The value 255, the default of startOrEnd, is rejected, so a request whose flag
    // was never set can be told from one set to 0.
    const struct
    {
        int value;
        bool startOrEnd;
        bool link;
    } values[] = {{-1, false, false}, {0, true, true}, {1, true, true}, {2, false, true}, {3, false, false},
                  {255, false, false}};
    for (const auto &v : values) {
        EXPECT_EQ(StartOrEnd_IsValid(v.value), v.startOrEnd) << v.value;
        EXPECT_EQ(LinkType_IsValid(static_cast<emLinkType>(v.value)), v.link) << v.value;
    }
}

// A combination adds a condition to the key check. With a key but no requests it fails, one
// default-made file request is enough to pass, and removing the key makes it fail again although
// the request is still there.
TEST(InterSt, CombinationNeedsOneRequestInEitherList)
{
    CombinationPackage_Request combination;
    combination.packagekey_ = "client";
    EXPECT_FALSE(combination.checkParaVaild());
    combination.fileRequests.emplace_back();
    EXPECT_TRUE(combination.checkParaVaild());
    combination.packagekey_.clear();
    EXPECT_FALSE(combination.checkParaVaild());
}

TEST(InterSt, EveryClassCarriesItsTypeNumber)
{
    // The classes share no constructor call that a loop could make, so each row holds a small
    // factory returning the base pointer. A new message class needs its own row here to have its
    // number and defaults checked.
    const std::vector<std::pair<std::function<InterProtoBasePtr()>, int>> cases = {
        {[] { return std::make_shared<Register_Request>(); }, 1001},
        {[] { return std::make_shared<Register_Response>(); }, 1002},
        {[] { return std::make_shared<UNRegister_Request>(); }, 1003},
        {[] { return std::make_shared<UNRegister_Response>(); }, 1004},
        {[] { return std::make_shared<Handshake_Request>(); }, 1005},
        {[] { return std::make_shared<Handshake_Response>(); }, 1006},
        {[] { return std::make_shared<ServerConnectStatus_Response>(); }, 1008},
        {[] { return std::make_shared<ReconnectAllDevice_Request>(); }, 2001},
        {[] { return std::make_shared<ReconnectAllDeviceBegin_Response>(); }, 2002},
        {[] { return std::make_shared<ReconnectAllEquipmentComplete_Response>(); }, 2004},
        {[] { return std::make_shared<Single_ReconnectDevice_Request>(); }, 2005},
        {[] { return std::make_shared<Single_ReconnectDeviceBegin_Response>(); }, 2006},
        {[] { return std::make_shared<Single_ReconnectDeviceComplete_Response>(); }, 2008},
        {[] { return std::make_shared<AutoPushChangeDeviceList_Response>(); }, 2010},
        {[] { return std::make_shared<ProtolData_Request>(); }, 3001},
        {[] { return std::make_shared<ProtolDataDoing_Response>(); }, 3002},
        {[] { return std::make_shared<ProtolData_Response>(); }, 3004},
        {[] { return std::make_shared<ProtolDataFile_Request>(); }, 4001},
        {[] { return std::make_shared<ProtolDataFileDoing_Response>(); }, 4002},
        {[] { return std::make_shared<ProtolDataFile_Response>(); }, 4004},
        {[] { return std::make_shared<ModifyBaudRate_Request>(); }, 5001},
        {[] { return std::make_shared<SpecialProtolDataStartOrEnd_Request>(); }, 6001},
        {[] { return std::make_shared<SpecialProtolDataStartOrEnd_Response>(); }, 6002},
        {[] { return std::make_shared<ModifyDeviceIp_Request>(); }, 7001},
        {[] { return std::make_shared<ModifyDeviceIp_Response>(); }, 7002},
        {[] { return std::make_shared<DeviceAutoReport_Response>(); }, 8002},
        {[] { return std::make_shared<CancelClientAllsend_Request>(); }, 9001},
        {[] { return std::make_shared<CancelClientAllRequest_Response>(); }, 9002},
        {[] { return std::make_shared<CancelClientRequestByPort_Request>(); }, 9003},
        {[] { return std::make_shared<CancelClientRequestByPort_Response>(); }, 9004},
        {[] { return std::make_shared<CombinationPackage_Request>(); }, 10001},
        {[] { return std::make_shared<CombinationPackage_Response>(); }, 10002},
        {[] { return std::make_shared<ExclusiveDevice_Request>(); }, 10011},
        {[] { return std::make_shared<ExclusiveDevice_Response>(); }, 10012},
        {[] { return std::make_shared<EnabledLocalServerHLHTRequest>(); }, 10013},
        {[] { return std::make_shared<EnabledLocalServerHLHTResponse>(); }, 10014},
        {[] { return std::make_shared<ExitZelServerRequest>(); }, 10021},
    };
    for (const auto &c : cases) {
        const InterProtoBasePtr message = c.first();
        // A type number set by a constructor does not imply that the number passes
        // MSGType_IsValid: 1008 and 10021 are carried by classes here and are rejected in the
        // validity table.
        EXPECT_EQ(message->msgtype_, c.second);
        EXPECT_TRUE(message->packagekey_.empty());
        EXPECT_EQ(message->proxyLabelNo, 0u);
        EXPECT_EQ(message->msgSourceType_, MsgSource_Client);
        EXPECT_FALSE(message->bIsSubPackageOfCombination);
        // The cast succeeds only for classes derived from Zel_Response, which is what gives a
        // message its errorCode. The three values must be there straight after construction, so a
        // response nobody filled in does not read as zeros.
        if (auto response = std::dynamic_pointer_cast<Zel_Response>(message)) {
            EXPECT_EQ(response->errorCode.packageResult, 52) << c.second;
            EXPECT_EQ(response->errorCode.commResult, 7) << c.second;
            EXPECT_EQ(response->errorCode.ackResult, 255) << c.second;
        } else {
            // Only the server status notice among the even numbers has no result block.
            EXPECT_TRUE(c.second % 2 == 1 || c.second == 1008) << c.second;
        }
    }
}

// These values are what a receiver sees when a sender leaves a field alone. Several of them lie
// outside the valid range on purpose of the checks: devChangeType -1, for example, makes a device
// link fail checkMemberVarIsVaild until it is set.
TEST(InterSt, Defaults)
{
    ProtolData_Request data;
    EXPECT_EQ(data.packageReadWriteCode, 255);
    EXPECT_EQ(data.timeout, 0u);
    EXPECT_FALSE(data.isRegisterAddrSelfIncreasing);
    EXPECT_EQ(data.thirdGenRequest.sourceAddress, 0);
    EXPECT_EQ(data.thirdGenRequest.validDataLength, 0u);
    EXPECT_TRUE(data.thirdGenRequest.boardAddress.empty());
    EXPECT_TRUE(data.thirdGenRequest.registerUnitAddress.empty());
    EXPECT_TRUE(data.thirdGenRequest.data.empty());

    ThirdGenerationCommResponse_Data reply;
    EXPECT_EQ(reply.ack, 2);
    EXPECT_EQ(reply.headFlag[0], 0);
    EXPECT_EQ(reply.headFlag[1], 0);
    EXPECT_EQ(reply.labels, 0);

    SpecialProtolDataStartOrEnd_Request special;
    EXPECT_EQ(special.specialMsgId, -1);
    EXPECT_EQ(special.startOrEnd, 255);
    EXPECT_EQ(special.specialEndTimeout, 0);
    EXPECT_FALSE(special.enabledForAllPorts);

    CascadeData cascade;
    EXPECT_EQ(cascade.moduleId, 0xFFFF);
    EXPECT_EQ(cascade.maxHugePacketLen, 512);
    EXPECT_EQ(cascade.linkType, LinkType_Unknown);
    DevicePortData port;
    EXPECT_EQ(port.devChangeType, -1);
    EXPECT_EQ(port.linkType, -1);
    ServerConnectStatus_Response status;
    EXPECT_FALSE(status.serverStatus);
    EXPECT_EQ(ExclusiveDevice_Request().makeExclusive, 0);
    EXPECT_EQ(DeviceAutoReport_Response().packageReadWriteCode, 255);

    FindDeviceRequestData find;
    EXPECT_EQ(find.clientKey, "AUTO_CONNECT_DEVICE_CLIENT_KEY");
    EXPECT_EQ(find.m_enumConnectType, -1);
    DeviceChangeMsgData change;
    // The same idea has different defaults in two records: the change type starts at 0 here but at
    // -1 in DevicePortData. The LAN variant differs from the general one in starting with its link
    // type already set.
    EXPECT_EQ(change.m_emLinkType, LinkType_Unknown);
    EXPECT_EQ(change.m_emDevPortChangeType, 0);
    EXPECT_EQ(LanDeviceChangeMsgData().m_emLinkType, LinkType_LAN);
}

// Copying a queued record copies the pointer to the request, not the request itself. A change made
// to the request through one record is therefore seen through the others.
TEST(InterSt, QueuedRecordSharesItsRequest)
{
    MSG_Client record;
    EXPECT_EQ(record.m_specialId, -1);
    EXPECT_EQ(record.m_priority, COMMON);
    EXPECT_EQ(record.m_status, WAIT);
    EXPECT_EQ(record.m_msgId, 0u);
    EXPECT_EQ(record.m_msgType, 0);
    // MatchesRegex has to match the whole string, so a date in front or a fraction of other than
    // three digits would fail. The time is already present on a new record, without a separate
    // call.
    EXPECT_THAT(record.m_createTime, testing::MatchesRegex(R"([0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3})"));
    record.m_request = std::make_shared<ProtolData_Request>();
    record.m_clientKey = "c";
    record.m_msgId = 9;
    MSG_Client copy(record);
    EXPECT_EQ(copy.m_request, record.m_request);
    EXPECT_EQ(copy.m_msgId, 9u);
    MSG_Client assigned;
    assigned = record;
    EXPECT_EQ(assigned.m_request, record.m_request);
    EXPECT_EQ(assigned.m_clientKey, "c");
    // Counts the three owners: record, copy and assigned. A fourth would mean a hidden reference
    // that keeps the request alive, and fewer would mean that a copy had made a request of its
    // own.
    EXPECT_EQ(record.m_request.use_count(), 3);
}

namespace {

// Gives cascades that differ in nothing but the key, so in the equality table the key alone tells
// A from B.
CascadeData cascade(const std::string &key)
{
    CascadeData c;
    c.cascadeDeviceKey = key;
    c.linkPortDesc = "10.0.0.5:5200@Mac_h_206";
    c.linkType = LinkType_LAN;
    c.lanAdditional.localNetCardIp = "10.0.0.1";
    return c;
}

// Fills the fields that checkMemberVarIsVaild looks at. Both the equality table and the list of
// invalid links change single fields of this record, so a field left empty here would make the
// invalid rows pass for the wrong reason.
DevicePortData validPort()
{
    DevicePortData port;
    port.serverInfo.externalServerVersion = "V4.2.0.6";
    port.serverInfo.ipAddresses = {"10.0.0.1"};
    port.serverInfo.hostName = "host";
    port.serverInfo.serverKey = "key";
    port.serverInfo.netCards = {{"10.0.0.1", "255.0.0.0", "10.0.0.0"}};
    port.devChangeType = 0;
    port.deviceKey = "A";
    port.linkPortDesc = "10.0.0.5:5200@Mac_h_206";
    port.linkType = LinkType_LAN;
    port.cascadeDatas = {cascade("A"), cascade("B")};
    return port;
}

} // namespace

// Cascades compare as a collection without order, but repeats count. Some fields are left out of
// the comparison, so two records that are equal may still differ in them, and code that skips an
// update on equality will not pass those differences on.
TEST(InterSt, EqualityRules)
{
    const DevicePortData base = validPort();
    const struct
    {
        const char *name;
        std::function<void(DevicePortData &)> change;
        bool equal;
    } cases[] = {
        {"same", [](DevicePortData &) {}, true},
        {"cascade order", [](DevicePortData &p) { std::swap(p.cascadeDatas[0], p.cascadeDatas[1]); }, true},
        {"[A,B] against [A,A]", [](DevicePortData &p) { p.cascadeDatas[1] = p.cascadeDatas[0]; }, false},
        {"one cascade fewer", [](DevicePortData &p) { p.cascadeDatas.pop_back(); }, false},
        {"local card of a LAN detail", [](DevicePortData &p) { p.cascadeDatas[0].lanAdditional.localNetCardIp = "x"; },
         false},
        {"protocol version, valid flag and index are not compared",
         [](DevicePortData &p) {
             // Three uncompared fields change in one row. If one of them joins the comparison the
             // row fails without telling which.
             p.cascadeDatas[0].communicationProtocol = 3.5;
             p.cascadeDatas[0].validFlag = true;
             p.cascadeDatas[0].cascadeIndex = 4;
         },
         true},
        {"receiving local address is not compared", [](DevicePortData &p) { p.receiveLocalIp = "10.0.0.1"; }, true},
        {"card gateway is not compared", [](DevicePortData &p) { p.serverInfo.netCards[0].localIPGateway = "1.1.1.1"; },
         true},
        {"card mask", [](DevicePortData &p) { p.serverInfo.netCards[0].localIPMask = "255.255.0.0"; }, false},
        {"server receive address", [](DevicePortData &p) { p.serverInfo.remoteNetCardIp = "10.0.0.7"; }, false},
        {"server broadcast time", [](DevicePortData &p) { p.serverInfo.lastRemoteServerBroadcastTime = 1; }, false},
        {"address order", [](DevicePortData &p) { p.serverInfo.ipAddresses = {"10.0.0.1", "10.0.0.2"}; }, false},
        {"change type", [](DevicePortData &p) { p.devChangeType = 2; }, false},
        {"server key", [](DevicePortData &p) { p.serverKey = "other"; }, false},
        {"serial baud rate", [](DevicePortData &p) { p.cascadeDatas[1].comAdditional.baudRate = 115200; }, false},
        {"usb name", [](DevicePortData &p) { p.cascadeDatas[1].usbAdditional.usbCommunicationName = "u"; }, false},
        {"ipc port", [](DevicePortData &p) { p.cascadeDatas[1].ipcAdditional.communicationPort = 1; }, false},
    };
    for (const auto &c : cases) {
        DevicePortData other = base;
        c.change(other);
        // Both directions are needed for the repeated cascade. Each element of [A,A] can be found
        // in [A,B], so a search made from that side alone would call them equal, while from the
        // other side B has no partner.
        EXPECT_EQ(base == other, c.equal) << c.name;
        EXPECT_EQ(other == base, c.equal) << c.name;
    }
}

TEST(InterSt, DeviceLinkValidityAndOwnership)
{
    EXPECT_TRUE(validPort().checkMemberVarIsVaild());
    // Each row spoils one requirement of a link that otherwise passes, so a failure names the
    // requirement no longer enforced. The last row shows that the contents of a card are checked
    // too, not just that the list has one.
    const std::vector<std::pair<const char *, std::function<void(DevicePortData &)>>> invalid = {
        {"change type -1", [](DevicePortData &p) { p.devChangeType = -1; }},
        {"no cascade", [](DevicePortData &p) { p.cascadeDatas.clear(); }},
        {"no device key", [](DevicePortData &p) { p.deviceKey.clear(); }},
        {"no port", [](DevicePortData &p) { p.linkPortDesc.clear(); }},
        {"link type 3", [](DevicePortData &p) { p.linkType = static_cast<emLinkType>(3); }},
        {"no version", [](DevicePortData &p) { p.serverInfo.externalServerVersion.clear(); }},
        {"no address", [](DevicePortData &p) { p.serverInfo.ipAddresses.clear(); }},
        {"no host", [](DevicePortData &p) { p.serverInfo.hostName.clear(); }},
        {"no server key", [](DevicePortData &p) { p.serverInfo.serverKey.clear(); }},
        {"no card", [](DevicePortData &p) { p.serverInfo.netCards.clear(); }},
        {"card without mask", [](DevicePortData &p) { p.serverInfo.netCards[0].localIPMask.clear(); }},
    };
    for (const auto &c : invalid) {
        DevicePortData port = validPort();
        c.second(port);
        EXPECT_FALSE(port.checkMemberVarIsVaild()) << c.first;
    }

    const DevicePortData port = validPort();
    EXPECT_TRUE(port.isDeviceBelongToIpaddr("10.0.0.1"));
    EXPECT_FALSE(port.isDeviceBelongToIpaddr("10.0.0.10"));
    EXPECT_FALSE(DevicePortData().isDeviceBelongToIpaddr(""));
}

TEST(InterSt, ServerRecordTakesAllCardsOrTheOneAsked)
{
    const std::vector<LocalNetCardInfo> cards = {{"192.168.1.77", "255.255.255.0", "192.168.1.0"},
                                                 {"172.16.200.9", "255.255.240.0", "172.16.192.0"}};
    ZelServerInfo info;
    // A marker that shows who touches the address list: updateNetCardDataInfo replaces the cards
    // and leaves it in place, while updateNetCardDataInfoEx replaces both.
    info.ipAddresses = {"old"};
    info.updateNetCardDataInfo(cards);
    ASSERT_EQ(info.netCards.size(), 2u);
    EXPECT_EQ(info.netCards[1].localIPGateway, "172.16.192.0");
    EXPECT_EQ(info.ipAddresses, std::vector<std::string>{"old"});

    info.updateNetCardDataInfoEx(cards, "172.16.200.9");
    EXPECT_EQ(info.ipAddresses, std::vector<std::string>{"172.16.200.9"});
    ASSERT_EQ(info.netCards.size(), 1u);
    EXPECT_EQ(info.netCards[0].localIPMask, "255.255.240.0");

    // The address asked for merely begins with that of a card, so nothing matches. The earlier
    // address and card are dropped rather than kept, and a caller has to expect empty lists
    // afterwards.
    info.updateNetCardDataInfoEx(cards, "172.16.200.90");
    EXPECT_TRUE(info.ipAddresses.empty());
    EXPECT_TRUE(info.netCards.empty());
}

TEST(InterSt, MemberStrings)
{
    // The text starts with a separator because it is made to be appended to a line. Most derived
    // classes below put their own fields after this part.
    EXPECT_EQ(InterProtocolBase().get_MemberVariableString(),
              ", msgtype_: 0, packagekey_: , proxyLabelNo: 0, msgSourceType_: 0, bIsSubPackageOfCombination(bool): 0");

    ProtolData_Request data;
    data.packagekey_ = "client";
    data.proxyLabelNo = 0xFFFFFFFFull; // sign-extended label -1
    data.bIsSubPackageOfCombination = true;
    // The explicit length keeps the zero byte inside the string. The expected text ends at "port",
    // so what follows a zero byte does not show in the log.
    data.linkPortDesc = std::string("port\0hidden", 11);
    data.deviceKey = "DEV";
    data.timeout = 3000;
    data.protocolVersion = "3rd-proto";
    data.packageReadWriteCode = 1;
    // Addresses, device type and port are printed in hexadecimal without a prefix or padding: 0xFE
    // becomes fe and 0x0A becomes a.
    data.thirdGenRequest.sourceAddress = 0xFE;
    data.thirdGenRequest.destinationAddress = 0x10;
    data.thirdGenRequest.deviceType = 3;
    data.thirdGenRequest.portAddress = 0xA;
    // The bytes are read with the lowest first: 34 12 is printed as 1234. The board address, left
    // empty in this request, is printed as 0.
    data.thirdGenRequest.registerUnitAddress = std::string("\x34\x12", 2);
    data.thirdGenRequest.code = 1;
    data.thirdGenRequest.validDataLength = 4;
    data.thirdGenRequest.data = "abcd";
    EXPECT_EQ(data.get_MemberVariableString(),
              ", msgtype_: 3001, packagekey_: client, proxyLabelNo: -1, msgSourceType_: 0, "
              "bIsSubPackageOfCombination(bool): 1, LinkPortDesc: port, Devicekey: DEV, Timeout: 3000, "
              "ProtocolVersion: 3rd-proto, PackageReadWriteCode: 1, IsRegisterAddrSelfIncreasing(bool): 0"
              "[Source Address]: fe,[Destination Address]: 10, [Device Type]: 3, [Port Address]: a, "
              "[Board Address]: 0, [Register Unit Address]: 1234, [code]: 1, [validDataLength]: 4, [Data Size]: 4");

    ProtolData_Response reply;
    reply.deviceKey = "DEV";
    reply.thirdGenResponse.ack = 0;
    reply.thirdGenResponse.labels = 7;
    // Two bytes of the board address are used, lowest first: 01 02 gives 0x0201, printed as 201,
    // and the 03 is not shown. The register address below uses four: 00 00 02 13 gives 13020000,
    // and the 55 is not shown.
    reply.thirdGenResponse.boardAddress = std::string("\x01\x02\x03", 3);
    reply.thirdGenResponse.registerUnitAddress = std::string("\x00\x00\x02\x13\x55", 5);
    EXPECT_EQ(reply.get_MemberVariableString(),
              ", msgtype_: 3004, packagekey_: , proxyLabelNo: 0, msgSourceType_: 0, "
              "bIsSubPackageOfCombination(bool): 0, DeviceKey: DEV, ProtocolVersion: , PackageReadWriteCode: 255"
              "[ACK]: 0, [Labels]: 7, [Source Address]: 0, [Destination Address]: 0, [Device Type]: 0, "
              "[Port Address]: 0, [Board Address]: 201, [Register Unit Address]: 13020000, [code]: 0, "
              "[validDataLength]: 0, [Data Size]: 0");

    // specialMsgId keeps its default of -1 and is printed as an unsigned 64 bit number, which
    // gives 18446744073709551615. Whoever searches a log for requests without an id has to look
    // for that number.
    SpecialProtolDataStartOrEnd_Request special;
    special.deviceKey = "DEV";
    special.startOrEnd = 0;
    EXPECT_EQ(special.get_MemberVariableString(),
              ", msgtype_: 6001, packagekey_: , proxyLabelNo: 0, msgSourceType_: 0, "
              "bIsSubPackageOfCombination(bool): 0, DeviceKey: DEV, SpecailmsgId: 18446744073709551615, "
              "StartOrEnd: 0, SpecailPackageEndTimeOut: 0, IsEnabledSpecialPackForAllPort(bool): 0");

    DeviceChangeMsgData change;
    change.linkPortDesc = "p";
    // Enumerators appear as numbers in the text, ADDONE as 1 and the unset link type as -1, and
    // the nested find request is printed with its own defaults.
    change.m_emDevPortChangeType = ADDONE;
    EXPECT_EQ(change.get_MemberVariableString(),
              ", linkPortDesc: p, linkType: -1, m_emDevPortChangeType: 1, m_findDevRst-  clientKey: "
              "AUTO_CONNECT_DEVICE_CLIENT_KEY, emConnectType: -1, deviceKey: ");
}

// The passwords are set on purpose and must not turn up in the log text. A field added to one of
// these strings has to keep to that.
TEST(InterSt, NoPasswordInAnyTextForm)
{
    const std::string secret = "s3cr3t-Pa55";
    Register_Request login;
    login.userName = "operator";
    login.password = secret;
    login.clientName = "Lumeo";
    // The login text does not include the base fields: there is no msgtype_ or packagekey_ in it,
    // unlike the logout text below. Its first two characters are raw bytes and have to stay as
    // they are for the comparison to hold.
    EXPECT_EQ(login.get_MemberVariableString(),
              "\xA3\xAC client_ipSet: , UserName: operator, Client_name: Lumeo, Client_version: , "
              "Client_MACAddr: , Client_OSName: ");
    login.clientIpSet = {"127.0.0.1", "10.0.0.2"};
    EXPECT_NE(login.get_MemberVariableString().find(" client_ipSet: 10.0.0.2 127.0.0.1 , UserName"), std::string::npos);

    UNRegister_Request logout;
    logout.userName = "operator";
    logout.password = secret;
    logout.connectionKey = "conn";
    EXPECT_EQ(logout.get_MemberVariableString(),
              ", msgtype_: 1003, packagekey_: , proxyLabelNo: 0, msgSourceType_: 0, "
              "bIsSubPackageOfCombination(bool): 0, UserName: operator, ClientConnectionKey: conn");

    // The qualified call goes round the override and yields the base text of the same login, which
    // the login's own text does not contain.
    for (const std::string &text : {login.get_MemberVariableString(), logout.get_MemberVariableString(),
                                    login.InterProtocolBase::get_MemberVariableString()})
        EXPECT_EQ(text.find(secret), std::string::npos);
}

TEST(InterSt, PortEventsAndFindRequests)
{
    // The description is set through the class and not through an object, so it has to be in place
    // before setUniqueLinkPortDesc joins it to the port name with "@". It also remains set for
    // objects made later in the same process.
    DeviceChangeMsgData::setServerPortDesc("Mac_studio_3");
    DeviceChangeMsgData change;
    change.setUniqueLinkPortDesc("USB.Port.2.Hub.20");
    EXPECT_EQ(change.linkPortDesc, "USB.Port.2.Hub.20@Mac_studio_3");

    // The two differ in the third field, which takes no part in comparing. Neither is less than
    // the other, in agreement with ==, so a std::set or a std::map key would treat them as one
    // entry.
    FindDeviceRequestData a{"AUTO_CONNECT_DEVICE_CLIENT_KEY", 0, "key A"};
    FindDeviceRequestData b{"AUTO_CONNECT_DEVICE_CLIENT_KEY", 0, "key B"};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    // The client key decides first and the connect type breaks ties: "AB" with 5 sorts before
    // "ABC" with 0, since the keys already differ. Keys compare by character value, so "B" (66)
    // comes before "a" (97).
    const struct
    {
        FindDeviceRequestData left;
        FindDeviceRequestData right;
        bool less;
    } order[] = {
        {{"AB", 5, ""}, {"ABC", 0, ""}, true},
        {{"ABC", 0, ""}, {"AB", 5, ""}, false},
        {{"K", -1, ""}, {"K", 0, ""}, true},
        {{"K", 1, ""}, {"K", 0, ""}, false},
        {{"B", 0, ""}, {"a", 0, ""}, true},
    };
    for (const auto &o : order)
        EXPECT_EQ(o.left < o.right, o.less) << o.left.clientKey << " " << o.right.clientKey;
}
