// The request path through the real dispatcher: a registered client's requests reach a
// LAN link to the device emulator on 127.0.0.1 and come back as answers.
#include "coretestsupport.h"

#include "checkthriftconnection.h"
#include "clientfile.h"
#include "clientmanager.h"
#include "deferredwakeups.h"
#include "protoadapter.h"
#include "devicetransfercontroller.h"
#include "devicelistresponder.h"
#include "devmapmgr.h"
#include "frame.h"
#include "lancontroller.h"
#include "msgsendthread.h"
#include "msgsendthreadmanager.h"
#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "portlease.h"
#include "servercfg.h"
#include "tcpconnectionclient.h"
#include "zelserverstub.h"

#include <threadwait.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fstream>
#include <linux/capability.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace INTER_ST;
using coretest::Triple;
using coretest::tripleOf;
using devemu::EmulatedDevice;
using devemu::Fault;

namespace {

// The tests read and write at or near this address. Offsets from it let a test tell two places
// apart: after an eight-byte pattern is stored here, a four-byte read at kRegister + 4 must return
// data.substr(4).
constexpr uint32_t kRegister = 0x13020000;
// The key under which the fixture registers its emulated device. Tests that want no device use
// "UNKNOWN", and the hanging-port test uses a key that differs in its last digit, so both devices
// are in the registry side by side.
const char *const kDeviceKey = "2001102054769ABCDC01";

// The members are built in the order configuration, core, device and destroyed in reverse, so the
// core finds its configuration when it starts and the device goes before the core it is registered
// with. Client "A" is registered for every test; tests that need a second client register "B"
// themselves.
class RequestPath : public ::testing::Test
{
protected:
    // The constructors cannot report a failed assertion, so their outcome is checked here. A fatal
    // failure in SetUp keeps the test body from running on a half-built setup.
    void SetUp() override
    {
        ASSERT_TRUE(config.loaded());
        ASSERT_TRUE(core.started());
        ASSERT_TRUE(device.ok());
        ASSERT_TRUE(core.registerClient("A"));
        // Registering "A" was itself answered. Dropping that answer lets the tests count what the
        // endpoint recorded from zero.
        endpoint().clear();
    }

    coretest::RecordingEndpoint &endpoint() { return *core.endpoint; }

    // The answers of one label, of any type.
    std::vector<std::shared_ptr<InterProtocolBase>> answersOf(uint64_t label)
    {
        // Keeps the order in which the endpoint recorded the answers, so a test can check that
        // progress replies come before the final one. The list is empty when nothing was answered,
        // which the tests for unanswered requests rely on.
        std::vector<std::shared_ptr<InterProtocolBase>> result;
        for (const auto &answer : endpoint().answers())
            if (answer->proxyLabelNo == label)
                result.push_back(answer);
        return result;
    }

    // Looks at data responses alone, so progress replies with the same label are passed over. It
    // gives the first match, or null when there is none; a second final reply would not show here,
    // so tests that care about it count with answersOf or per label.
    std::shared_ptr<ProtolData_Response> finalOf(uint64_t label)
    {
        for (const auto &answer : endpoint().answersOfType(MSG_ProtolData_Response))
            if (answer->proxyLabelNo == label)
                return std::static_pointer_cast<ProtolData_Response>(answer);
        return nullptr;
    }

    // Waits for one label, although the endpoint can wait only for a number of answers of a type.
    // Answers to other labels may raise that number, so the label is looked up again after each
    // wait.
    bool waitForFinal(uint64_t label, std::chrono::milliseconds limit = coretest::WaitLimit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (finalOf(label))
                return true;
            // An answer that arrives between the lookup and this count is already included in the
            // count, and the wait for one more would then miss it. The 50 ms limit bounds that:
            // the loop comes round and finds the answer by its label.
            endpoint().waitForAnswers(MSG_ProtolData_Response, endpoint().answersOfType(MSG_ProtolData_Response).size() + 1,
                                      std::chrono::milliseconds(50));
        }
        // One more look after the deadline, so that an answer that came during the last wait still
        // counts.
        return finalOf(label) != nullptr;
    }

    coretest::CoreConfig config;
    coretest::CoreUnderTest core;
    coretest::RegisteredDevice device{kDeviceKey};
};

// Byte i is (i * 7 + 3) & 0xFF, giving 3, 10, 17 and so on; byte 36 is 255 and byte 37 wraps to 6.
// Neighbouring bytes differ, so a reply shifted by a few bytes does not compare equal. The values
// repeat after 256 bytes.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return bytes;
}

// Works for any message type that has a client key and a label. The other fields keep the defaults
// of T, and several cases below depend on that, such as a combination without requests or a cancel
// by port without a key.
template <typename T>
std::shared_ptr<T> message(const std::string &key, uint64_t label)
{
    auto request = std::make_shared<T>();
    request->packagekey_ = key;
    request->proxyLabelNo = label;
    return request;
}

} // namespace

// Client "Z" is not registered at any point. Each refused request must come back as the response
// type that belongs to it, under the key and label of the request, so that a caller waiting for
// that type is released.
TEST_F(RequestPath, UnregisteredClientsGetTheAnswerOfTheirTypeWithTheRefusal)
{
    struct Case
    {
        std::shared_ptr<InterProtocolBase> request;
        MSGType answerType;
    };
    // The handshake text and the device key are filled in because the refusal has to carry them
    // back; both are compared after the loop.
    auto handshake = message<Handshake_Request>("Z", 105);
    handshake->handshake = "hello";
    auto single = message<Single_ReconnectDevice_Request>("Z", 205);
    single->deviceKey = kDeviceKey;
    const Case cases[] = {
        {handshake, MSG_Handshake_Response},
        {message<ReconnectAllDevice_Request>("Z", 201), MSG_ReconnectAllEquipmentComplete_Response},
        {single, MSG_Single_ReconnectDeviceComplete_Response},
        {coretest::readRequest("Z", 301, kDeviceKey, kRegister, 4, 1000), MSG_ProtolData_Response},
        {message<ProtolDataFile_Request>("Z", 401), MSG_ProtolDataFile_Response},
        {message<SpecialProtolDataStartOrEnd_Request>("Z", 601), MSG_SpecialProtolDataStartOrEnd_Response},
        {message<ModifyDeviceIp_Request>("Z", 701), MSG_ModifyDeviceIp_Response},
        {message<CancelClientAllsend_Request>("Z", 901), MSG_CancelClientAllRequest_Response},
        {message<CancelClientRequestByPort_Request>("Z", 903), MSG_CancelClientRequestByPort_Response},
        {message<ExclusiveDevice_Request>("Z", 1011), MSG_ExclusiveDevice_Response},
    };
    // Nothing waits between push and the lookup: the refusal has to be recorded by the time push
    // returns. Labels differ from case to case, so answersOf picks out the answers of one request
    // although the endpoint is not cleared in between.
    for (const auto &c : cases) {
        core.push(c.request);
        const auto answers = answersOf(c.request->proxyLabelNo);
        ASSERT_EQ(answers.size(), 1u) << c.request->msgtype_;
        EXPECT_EQ(answers[0]->msgtype_, c.answerType);
        EXPECT_EQ(answers[0]->packagekey_, "Z");
        EXPECT_EQ(tripleOf(*answers[0]), (Triple{50, 4, 255})) << c.request->msgtype_;
    }
    EXPECT_EQ(std::static_pointer_cast<Handshake_Response>(answersOf(105)[0])->handshake, "hello");
    EXPECT_EQ(std::static_pointer_cast<Single_ReconnectDeviceComplete_Response>(answersOf(205)[0])->deviceKey,
              kDeviceKey);

    // No answer: the interconnection switch and the exit request of a stranger.
    core.push(message<EnabledLocalServerHLHTRequest>("Z", 1013));
    core.push(message<ExitZelServerRequest>("Z", 1021));
    EXPECT_TRUE(answersOf(1013).empty());
    EXPECT_TRUE(answersOf(1021).empty());
    // A refused request must not get as far as the device, and asking must not have registered "Z"
    // as a side effect.
    EXPECT_EQ(device.emulator.requestCount(), 0u);
    EXPECT_FALSE(ClientManager::instance()->checkClientLoginStatus("Z"));
}

// Covers requests of a registered client that fail their checks or need no device. Each request is
// built with one thing wrong, so the expected result can be put down to that one thing.
TEST_F(RequestPath, RequestsThatCannotBeCarriedOutAreAnsweredAtOnce)
{
    // The helper fills in a complete read; the protocol is then taken out again. The other two
    // data requests keep it and differ in the read/write code and in the device key.
    auto noVersion = coretest::readRequest("A", 1, kDeviceKey, kRegister, 4, 1000);
    noVersion->protocolVersion.clear();
    auto badCode = coretest::readRequest("A", 2, kDeviceKey, kRegister, 4, 1000);
    badCode->packageReadWriteCode = 7;
    auto unknownDevice = coretest::readRequest("A", 3, "UNKNOWN", kRegister, 4, 1000);
    auto file = message<ProtolDataFile_Request>("A", 4);
    file->deviceKey = "UNKNOWN";
    file->filePath = "/tmp/none.bin";
    file->protocolVersion = "3rd-proto";
    file->packageReadWriteCode = 1;
    // The two address changes form a pair: this one has an address and no such device, the next a
    // registered device and no address. They are expected to give different results, {5, 4, 255}
    // and {6, 7, 255}.
    auto ip = message<ModifyDeviceIp_Request>("A", 5);
    ip->deviceKey = "UNKNOWN";
    ip->newIpAddr = "10.0.0.9";
    ip->protocolVersion = "3rd-proto";
    ip->packageReadWriteCode = 1;
    auto ipMissing = message<ModifyDeviceIp_Request>("A", 6);
    ipMissing->deviceKey = kDeviceKey;
    ipMissing->protocolVersion = "3rd-proto";
    ipMissing->packageReadWriteCode = 1;
    // Builds the special-mode requests from the two things that vary, the start or end mark and
    // the all-ports flag. The end time-out is the same throughout, so it does not account for any
    // difference between the results.
    auto special = [](uint64_t label, const std::string &key, int startOrEnd, bool allPorts) {
        auto request = message<SpecialProtolDataStartOrEnd_Request>("A", label);
        request->deviceKey = key;
        request->startOrEnd = startOrEnd;
        request->specialEndTimeout = 1000;
        request->enabledForAllPorts = allPorts;
        return request;
    };
    auto exclusive = [](uint64_t label, int take) {
        auto request = message<ExclusiveDevice_Request>("A", label);
        request->deviceKey = "UNKNOWN";
        request->makeExclusive = take;
        return request;
    };
    auto single = [](uint64_t label, const std::string &key) {
        auto request = message<Single_ReconnectDevice_Request>("A", label);
        request->deviceKey = key;
        return request;
    };
    auto hlht = message<EnabledLocalServerHLHTRequest>("A", 17);
    hlht->isEnabledHLHT = true;

    struct Case
    {
        const char *name;
        std::shared_ptr<InterProtocolBase> request;
        MSGType answerType;
        Triple result;
    };
    // Taking and giving back are treated differently for a device that is not there. Starting
    // special mode or taking it exclusively is refused, while ending or giving back is answered
    // {0, 1, 0}, so a client may send the end without knowing whether the start took effect.
    const Case cases[] = {
        {"data without protocol", noVersion, MSG_ProtolData_Response, {6, 7, 255}},
        {"data with bad read/write code", badCode, MSG_ProtolData_Response, {6, 7, 255}},
        {"data for an unknown device", unknownDevice, MSG_ProtolData_Response, {6, 7, 255}},
        {"file for an unknown device", file, MSG_ProtolDataFile_Response, {5, 4, 255}},
        {"IP change for an unknown device", ip, MSG_ModifyDeviceIp_Response, {5, 4, 255}},
        {"IP change without address", ipMissing, MSG_ModifyDeviceIp_Response, {6, 7, 255}},
        {"special start, unknown device", special(7, "UNKNOWN", SpecialStart, false),
         MSG_SpecialProtolDataStartOrEnd_Response, {5, 4, 255}},
        {"special end, unknown device", special(8, "UNKNOWN", SpecialEnd, false),
         MSG_SpecialProtolDataStartOrEnd_Response, {0, 1, 0}},
        {"special, neither start nor end", special(9, kDeviceKey, SpecialNotSet, false),
         MSG_SpecialProtolDataStartOrEnd_Response, {6, 7, 255}},
        {"special for all ports", special(10, kDeviceKey, SpecialStart, true),
         MSG_SpecialProtolDataStartOrEnd_Response, {6, 7, 255}},
        {"exclusive take, unknown device", exclusive(11, 1), MSG_ExclusiveDevice_Response, {14, 7, 255}},
        {"exclusive give-back, unknown device", exclusive(12, 0), MSG_ExclusiveDevice_Response, {0, 1, 0}},
        {"reconnect an unknown device", single(13, "UNKNOWN"), MSG_Single_ReconnectDeviceComplete_Response,
         {5, 4, 255}},
        {"reconnect without device key", single(14, ""), MSG_Single_ReconnectDeviceComplete_Response, {6, 7, 255}},
        {"empty combination", message<CombinationPackage_Request>("A", 15), MSG_CombinationPackage_Response,
         {6, 7, 255}},
        {"cancel by port without key", message<CancelClientRequestByPort_Request>("A", 16),
         MSG_CancelClientRequestByPort_Response, {5, 4, 255}},
        {"interconnection switch, no module", hlht, MSG_EnabledLocalServerHLHTResponse, {0, 1, 0}},
    };
    // As with the unregistered client, the answer must be there when push returns, and there must
    // be exactly one. The case name goes into each failure message, since several cases share a
    // response type and a result.
    for (const auto &c : cases) {
        core.push(c.request);
        const auto answers = answersOf(c.request->proxyLabelNo);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0]->msgtype_, c.answerType) << c.name;
        EXPECT_EQ(answers[0]->packagekey_, "A") << c.name;
        EXPECT_EQ(tripleOf(*answers[0]), c.result) << c.name;
    }
    // A message type the distributor does not know gets no answer.
    core.push(message<ModifyBaudRate_Request>("A", 18));
    EXPECT_TRUE(answersOf(18).empty());
    EXPECT_EQ(device.emulator.requestCount(), 0u);
    // The exclusive take of "UNKNOWN" was refused above, so it must not have left a lock under
    // that key.
    EXPECT_FALSE(ClientManager::instance()->isLocked_Device("UNKNOWN"));
}

// 1024 bytes are read in four device requests, 256 bytes each. The first three replies give
// progress of 25, 50 and 75; the fourth gives the final response with all the data joined, in
// place of a progress of 100.
TEST_F(RequestPath, AFourFrameReadReportsProgressThenOneFinalReply)
{
    const std::string data = pattern(1024);
    device.emulator.writeMemory(devemu::RegisterSpace{}, kRegister, devemu::Bytes(data.begin(), data.end()));
    core.push(coretest::readRequest("A", 40, kDeviceKey, kRegister, data.size(), 2000));
    ASSERT_TRUE(waitForFinal(40));

    const auto answers = answersOf(40);
    ASSERT_EQ(answers.size(), 4u);
    std::vector<int> progress;
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(answers[i]->msgtype_, MSG_ProtolDataDoing_Response);
        progress.push_back(std::static_pointer_cast<ProtolDataDoing_Response>(answers[i])->process);
    }
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75}));
    const auto reply = finalOf(40);
    EXPECT_EQ(tripleOf(*reply), (Triple{0, 1, 0}));
    EXPECT_EQ(reply->deviceKey, kDeviceKey);
    EXPECT_EQ(reply->thirdGenResponse.data, data);
    EXPECT_EQ(device.emulator.requestCount(), 4u);
}

// Faults are numbered by device request, starting at 1, so number 2 hits the second of four
// frames. The first frame still gives its progress of 25, and the refusal then ends the read.
TEST_F(RequestPath, ARefusedSecondFrameEndsTheRequestWithoutFurtherWrites)
{
    device.emulator.injectFault(2, Fault::nak(EmulatedDevice::kAckRefused));
    core.push(coretest::readRequest("A", 41, kDeviceKey, kRegister, 1024, 2000));
    ASSERT_TRUE(waitForFinal(41));
    const auto answers = answersOf(41);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->msgtype_, MSG_ProtolDataDoing_Response);
    EXPECT_EQ(std::static_pointer_cast<ProtolDataDoing_Response>(answers[0])->process, 25);
    // The third value is the acknowledgement code the device sent, passed through to the client,
    // while the first two stay as they are for a success. A caller that looks at those two alone
    // would not notice the refusal.
    EXPECT_EQ(tripleOf(*answers[1]), (Triple{0, 1, EmulatedDevice::kAckRefused}));
    // Gives a third frame 200 ms to turn up, since the final reply alone does not prove that the
    // port stopped sending.
    EXPECT_FALSE(device.emulator.waitForRequests(3, 200));
    EXPECT_EQ(device.emulator.requestCount(), 2u);
}

// All 600 bytes are fetched before the file step fails. That takes three device requests, 256 +
// 256 + 88 bytes, and the answer must then tell of the file, with {250, 1, 0}, and not of the
// device.
TEST_F(RequestPath, AReadIntoAFileThatCannotBePutInPlaceEndsAsAFileWriteFailure)
{
    const std::string data = pattern(600);
    device.emulator.writeMemory(devemu::RegisterSpace{}, kRegister, devemu::Bytes(data.begin(), data.end()));
    char folder[] = "/tmp/lumeo-readfile-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    // A folder comes where the file should go after the request was checked: every reply
    // arrives, and the folder is not replaced.
    const std::string target = std::string(folder) + "/taken";
    std::string reason;
    // The target has to be opened before the folder of the same name is made. The other way round,
    // the check would meet the folder and the test would not reach the step that puts the finished
    // file in place.
    auto checked = ClientFile::openTarget(target, reason);
    ASSERT_TRUE(checked) << reason;
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);

    // An ordinary read is built first because the helper fills in the frame request; its fields
    // are then copied into the file request, which carries the opened target as well as the path.
    const auto read = coretest::readRequest("A", 45, kDeviceKey, kRegister, data.size(), 2000);
    auto file = std::make_shared<ProtolDataFile_Request>();
    file->packagekey_ = read->packagekey_;
    file->proxyLabelNo = read->proxyLabelNo;
    file->deviceKey = read->deviceKey;
    file->timeout = read->timeout;
    file->protocolVersion = read->protocolVersion;
    file->packageReadWriteCode = 0;
    file->thirdGenRequest = read->thirdGenRequest;
    file->filePath = target;
    file->file = checked;
    core.push(file);
    ASSERT_TRUE(endpoint().waitForAnswers(MSG_ProtolDataFile_Response, 1, coretest::WaitLimit));
    const auto answers = endpoint().answersOfType(MSG_ProtolDataFile_Response);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(tripleOf(*answers[0]), (Triple{250, 1, 0}));
    EXPECT_EQ(device.emulator.requestCount(), 3u);
    std::size_t left = 0;
    if (DIR *dir = ::opendir(folder)) {
        // Counts what is left in the folder. Names that start with a dot, such as "." and "..",
        // are passed over unless they contain ".part-", which marks a temporary file. The folder
        // "taken" gives 1; a temporary file left behind would make it 2.
        while (const dirent *entry = ::readdir(dir))
            left += entry->d_name[0] == '.' && std::string(entry->d_name).find(".part-") == std::string::npos ? 0 : 1;
        ::closedir(dir);
    }
    EXPECT_EQ(left, 1u) << "the folder in the way and no temporary file";
    ::rmdir(target.c_str());
    ::rmdir(folder);
}

// The device answers after 300 ms and the request gives up after 100 ms, so the reply arrives
// about 200 ms after the client was told of the time-out.
TEST_F(RequestPath, ATimedOutRequestCarriesNoDataAndTheLateReplyIsDropped)
{
    const std::string data = pattern(8);
    device.emulator.writeMemory(devemu::RegisterSpace{}, kRegister, devemu::Bytes(data.begin(), data.end()));
    device.emulator.injectFault(1, Fault::delay(300));
    core.push(coretest::readRequest("A", 42, kDeviceKey, kRegister, 8, 100));
    ASSERT_TRUE(waitForFinal(42));
    const auto late = finalOf(42);
    EXPECT_EQ(tripleOf(*late), (Triple{252, 5, 255}));
    EXPECT_TRUE(late->thirdGenResponse.data.empty());

    // The next request gets its own reply, not the late one of the request before.
    core.push(coretest::readRequest("A", 43, kDeviceKey, kRegister + 4, 4, 2000));
    // The late reply holds eight bytes from kRegister, this read asks for four from kRegister + 4.
    // Were the late one taken for it, the data would be the first bytes of the pattern and not
    // data.substr(4).
    ASSERT_TRUE(waitForFinal(43));
    const auto next = finalOf(43);
    EXPECT_EQ(tripleOf(*next), (Triple{0, 1, 0}));
    EXPECT_EQ(next->thirdGenResponse.data, data.substr(4));
    // Looked at again after the late reply had time to arrive: it must not have given the
    // timed-out request a second answer.
    EXPECT_EQ(answersOf(42).size(), 1u);
}

// A time-out of at most 500 ms is waited for on the send thread, not by the reply timer
// (10 ms steps); the frames after the first of a split read are written on the receive
// thread and take the timer.
TEST_F(RequestPath, AShortTimeOutIsWaitedForOnTheSendThread)
{
    // The send thread is found by the port name and kept, so its count of pending timers can be
    // read while a request is under way.
    const auto thread = ProtoAdapter::instance()->sendThreadManager()->findThread(device.port());
    ASSERT_TRUE(thread);
    device.emulator.injectFault(1, Fault::delay(300));
    core.push(coretest::readRequest("A", 48, kDeviceKey, kRegister, 8, 150));
    // The count below means something only while the reply is outstanding. Once the device has the
    // request, the 150 ms wait is running, and a timer used for it would show as 1.
    ASSERT_TRUE(device.emulator.waitForRequests(1, 2000));
    EXPECT_EQ(thread->pendingReplyTimers(), 0);
    ASSERT_TRUE(waitForFinal(48));
    EXPECT_EQ(tripleOf(*finalOf(48)), (Triple{252, 5, 255}));

    const std::string data = pattern(1024);
    device.emulator.writeMemory(devemu::RegisterSpace{}, kRegister, devemu::Bytes(data.begin(), data.end()));
    // With 300 ms this read is also below the 500 ms bound, yet its frames after the first do take
    // the timer. Getting all four answers and a count of zero shows that the two ways of waiting
    // work together within one request.
    core.push(coretest::readRequest("A", 49, kDeviceKey, kRegister, data.size(), 300));
    ASSERT_TRUE(waitForFinal(49));
    EXPECT_EQ(answersOf(49).size(), 4u) << "three progress replies and the final one";
    EXPECT_EQ(tripleOf(*finalOf(49)), (Triple{0, 1, 0}));
    EXPECT_EQ(finalOf(49)->thirdGenResponse.data, data);
    EXPECT_EQ(thread->pendingReplyTimers(), 0);
}

// The reverse of the late reply: here the earlier request succeeded, and its eight bytes must not
// turn up in the time-out answer of the next one. Both read the same address and length, so the
// label and the empty data are what tell the answers apart.
TEST_F(RequestPath, ARequestThatTimesOutAfterAnAnsweredOneCarriesNoneOfItsData)
{
    const std::string data = pattern(8);
    device.emulator.writeMemory(devemu::RegisterSpace{}, kRegister, devemu::Bytes(data.begin(), data.end()));
    core.push(coretest::readRequest("A", 46, kDeviceKey, kRegister, 8, 2000));
    ASSERT_TRUE(waitForFinal(46));
    ASSERT_EQ(finalOf(46)->thirdGenResponse.data, data);

    // The count of device requests runs on through the test, so number 2 is the single frame of
    // the second read.
    device.emulator.injectFault(2, Fault::delay(300));
    core.push(coretest::readRequest("A", 47, kDeviceKey, kRegister, 8, 100));
    ASSERT_TRUE(waitForFinal(47));
    const auto timedOut = finalOf(47);
    EXPECT_EQ(tripleOf(*timedOut), (Triple{252, 5, 255}));
    EXPECT_EQ(timedOut->proxyLabelNo, 47u);
    EXPECT_TRUE(timedOut->thirdGenResponse.data.empty()) << "nothing of the answer before";
}

// Delay and time-out are both 15 ms, so either may win in any round. The outcome is left open;
// what must hold is that each of the 30 labels, 100 to 129, gets one final reply, whichever side
// came first.
TEST_F(RequestPath, ATimerAndAReplyAtTheSameMomentGiveExactlyOneFinalReply)
{
    device.emulator.injectFault(EmulatedDevice::kEveryFrame, Fault::delay(15));
    constexpr uint64_t kRounds = 30;
    for (uint64_t label = 100; label < 100 + kRounds; ++label) {
        core.push(coretest::writeRequest("A", label, kDeviceKey, kRegister, "\x01\x02", 15));
        ASSERT_TRUE(waitForFinal(label)) << label;
    }
    const std::size_t answered = endpoint().answersOfType(MSG_ProtolData_Response).size();
    // waitForFinal returns at the first final reply, so a second one for the last round could
    // still be on its way. The number of answers has to stay unchanged for 100 ms before they are
    // counted by label.
    EXPECT_TRUE(LumeoTest::Threads::holdsFor(
        [&] { return endpoint().answersOfType(MSG_ProtolData_Response).size() == answered; }, 100))
        << "no answer after the last final one";
    std::map<uint64_t, int> finals;
    for (const auto &answer : endpoint().answersOfType(MSG_ProtolData_Response)) {
        ++finals[answer->proxyLabelNo];
        const Triple result = tripleOf(*answer);
        // A reply in time and a time-out are both right here. Any other result would mean that the
        // two paths had mixed their fields.
        EXPECT_TRUE(result == (Triple{0, 1, 0}) || result == (Triple{252, 5, 255})) << result;
    }
    EXPECT_EQ(finals.size(), kRounds);
    for (const auto &entry : finals)
        EXPECT_EQ(entry.second, 1) << "label " << entry.first;
}

// Notes, at the moment of each answer, how many requests the device has seen. The pair {11, 1}
// says that the first write was answered before the second was sent; a port that sent ahead would
// give {11, 2}.
TEST_F(RequestPath, RequestsOfOnePortRunOneAtATimeInArrivalOrder)
{
    device.emulator.injectFault(EmulatedDevice::kEveryFrame, Fault::delay(30));
    std::mutex mutex;
    std::vector<std::pair<uint64_t, uint64_t>> seen; // label, device requests when it was answered
    // The callback runs on whichever thread delivers the answer, so the list it fills is guarded
    // by the mutex. It holds references to locals of this test and is taken off the endpoint
    // before the results are compared.
    endpoint().setOnAnswer([&](const InterProtocolBase &answer) {
        if (answer.msgtype_ != MSG_ProtolData_Response)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        seen.emplace_back(answer.proxyLabelNo, device.emulator.requestCount());
    });
    for (uint64_t label : {11u, 12u, 13u})
        core.push(coretest::writeRequest("A", label, kDeviceKey, kRegister, "\x05", 2000));
    ASSERT_TRUE(waitForFinal(13));
    endpoint().setOnAnswer(nullptr);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(seen, (std::vector<std::pair<uint64_t, uint64_t>>{{11, 1}, {12, 2}, {13, 3}}));
}

// The time-out of 3000 ms is above the bound up to which the send thread waits by itself, so these
// reads use the reply timer. A timer not cancelled by its answer would still be running when the
// count is read, long before it could expire.
TEST_F(RequestPath, AnsweredFramesLeaveNoReplyTimerBehind)
{
    const auto thread = ProtoAdapter::instance()->sendThreadManager()->findThread(device.port());
    ASSERT_TRUE(thread);
    for (uint64_t label : {21u, 22u, 23u}) {
        core.push(coretest::readRequest("A", label, kDeviceKey, kRegister, 4, 3000));
        ASSERT_TRUE(waitForFinal(label));
    }
    EXPECT_EQ(thread->pendingReplyTimers(), 0);

    // A split read answered frame by frame: each answer cancels its frame's timer.
    core.push(coretest::readRequest("A", 24, kDeviceKey, kRegister, 1024, 3000));
    ASSERT_TRUE(waitForFinal(24));
    EXPECT_EQ(tripleOf(*finalOf(24)), (Triple{0, 1, 0}));
    EXPECT_EQ(thread->pendingReplyTimers(), 0);
}

// A connection thread leaves the port's wake-up until its call has ended, also when the
// call ends by an exception (the answer could not be written); the server's own
// queries, on threads without a call, wake the port at once. Either way the request
// reaches the device long before the idle port's 20 s wait would end.
TEST_F(RequestPath, ARequestReachesTheIdlePortWhenItsCallEndsOrAtOnceWithoutACall)
{
    // A quarter of the idle wait, 5 s for the 20 s named above. A reply within it cannot be owed
    // to the idle port waking by itself, unless its wait was already nearly over.
    const auto limit = std::chrono::milliseconds(MsgSendThread::kNoRequestWaitMs / 4);
    try {
        // The scope lives inside the try block, so the exception destroys it before the handler is
        // entered. That destruction has to give the wake-up held back since the push, or the
        // request would lie in the queue.
        DeferredWakeups::Scope call;
        core.push(coretest::readRequest("A", 31, kDeviceKey, kRegister, 4, 2000));
        EXPECT_TRUE(DeferredWakeups::isDeferring());
        throw std::runtime_error("the client went away before its answer was written");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(DeferredWakeups::isDeferring());
    ASSERT_TRUE(waitForFinal(31, limit));
    EXPECT_EQ(tripleOf(*finalOf(31)), (Triple{0, 1, 0}));

    std::thread own([&] { core.push(coretest::readRequest("A", 32, kDeviceKey, kRegister, 4, 2000)); });
    own.join();
    ASSERT_TRUE(waitForFinal(32, limit));
    EXPECT_EQ(tripleOf(*finalOf(32)), (Triple{0, 1, 0}));
    EXPECT_EQ(device.emulator.requestCount(), 2u);
}

// A head request the transfer controller cannot carry out leaves the queue instead of
// holding the port: B's silent write keeps the port busy while the others queue behind
// it, and clearing B lets the queue move on.
TEST_F(RequestPath, AHeadRequestTheControllerCannotCarryOutLeavesTheQueue)
{
    ASSERT_TRUE(core.registerClient("B"));
    const auto thread = ProtoAdapter::instance()->sendThreadManager()->findThread(device.port());
    ASSERT_TRUE(thread);
    device.emulator.injectFault(1, Fault::silence());
    // The time-out of 60 s is far longer than the test, so nothing but clearing client "B" can end
    // this write.
    core.push(coretest::writeRequest("B", 90, kDeviceKey, kRegister, "\x01", 60000));
    ASSERT_TRUE(device.emulator.waitForRequests(1, 2000));

    // A message type the controller does not carry: no answer type exists for it.
    auto strange = message<Handshake_Request>("A", 91);
    // Put straight into the port's queue, past the dispatcher, because the dispatcher would deal
    // with a handshake itself and it would not reach the controller.
    ASSERT_EQ(thread->addSendList(MSG_Handshake_Request, strange, device.link(), COMMON), MsgSendThread::kQueued);
    core.push(coretest::writeRequest("A", 92, kDeviceKey, kRegister, "\x02", 2000));
    thread->clearCurClientAllMsg("B");
    ASSERT_TRUE(waitForFinal(92));
    EXPECT_EQ(tripleOf(*finalOf(92)), (Triple{0, 1, 0}));
    EXPECT_TRUE(answersOf(91).empty());
    // Clearing a client answers its request in flight with {252, 7, 255}. The device has seen two
    // requests, labels 90 and 92; the record between them was dropped without a frame.
    EXPECT_EQ(tripleOf(*finalOf(90)), (Triple{252, 7, 255}));
    EXPECT_EQ(device.emulator.requestCount(), 2u);
}

// A request whose link went away while it waited is answered with the failure, and
// the port serves the next request.
TEST_F(RequestPath, AQueuedRequestWhoseLinkIsGoneIsAnsweredWithAFailure)
{
    ASSERT_TRUE(core.registerClient("B"));
    const auto thread = ProtoAdapter::instance()->sendThreadManager()->findThread(device.port());
    ASSERT_TRUE(thread);
    device.emulator.injectFault(1, Fault::silence());
    // Keeps the port busy for as long as the test needs, so that the request queued next is still
    // waiting when its link goes away.
    core.push(coretest::writeRequest("B", 93, kDeviceKey, kRegister, "\x01", 60000));
    ASSERT_TRUE(device.emulator.waitForRequests(1, 2000));

    // A second link object under the same port name, held by the test. Resetting the pointer while
    // the request waits lets the link go, and the expected failure depends on the queued record
    // not keeping it alive.
    auto gone = std::make_shared<LanController>(device.port());
    ASSERT_EQ(thread->addSendList(MSG_ProtolData_Request,
                                  coretest::writeRequest("A", 94, kDeviceKey, kRegister, "\x02", 2000), gone, COMMON),
              MsgSendThread::kQueued);
    gone.reset();
    thread->clearCurClientAllMsg("B");
    ASSERT_TRUE(waitForFinal(94));
    const auto failed = finalOf(94);
    EXPECT_EQ(tripleOf(*failed), (Triple{5, 4, 255}));
    EXPECT_EQ(failed->packagekey_, "A");
    EXPECT_EQ(answersOf(94).size(), 1u);

    // The failed request must not have stopped the port. The device count of 2 is made up of the
    // silent write and this one; label 94 did not reach it.
    core.push(coretest::writeRequest("A", 95, kDeviceKey, kRegister, "\x03", 2000));
    ASSERT_TRUE(waitForFinal(95));
    EXPECT_EQ(tripleOf(*finalOf(95)), (Triple{0, 1, 0}));
    EXPECT_EQ(device.emulator.requestCount(), 2u);
}

// The server's own sort write goes unanswered by its source; a client's write of the
// same content (one byte to 0x01000000) is answered like any other.
TEST_F(RequestPath, AClientsWriteThatLooksLikeTheSortWriteIsAnswered)
{
    // The string is built by length because a plain "\0" literal would convert to an empty string
    // and give a write without data.
    auto sortLike = coretest::writeRequest("A", 96, kDeviceKey, 0x01000000, std::string(1, '\0'), 2000);
    // Makes sure the request does match the server's own test for a sort write. Without that, the
    // answer below would prove nothing about telling the two apart.
    ASSERT_TRUE(DeviceTransferController::isSortPackRequst(sortLike->thirdGenRequest));
    core.push(sortLike);
    ASSERT_TRUE(waitForFinal(96));
    EXPECT_EQ(tripleOf(*finalOf(96)), (Triple{0, 1, 0}));
    EXPECT_EQ(answersOf(96).size(), 1u);
    EXPECT_EQ(device.emulator.requestCount(), 1u);
}

// A write sent with time-out 0 is answered at once; the device's reply to it comes while
// the next request waits for its own and is taken for what it is: the read gets its own
// reply, and no line tells of a reply that did not match or came too late.
TEST_F(RequestPath, TheReplyToAWriteSentWithTimeOutZeroIsNoOtherRequestsReply)
{
    const std::string data = pattern(8);
    device.emulator.writeMemory(devemu::RegisterSpace{}, kRegister, devemu::Bytes(data.begin(), data.end()));
    // Lines from the setup are left out of the search further down; it starts at this index.
    const std::size_t linesBefore = logcapture::logLines().size();
    // Ten rounds, each with a write under an even label and a read under the next odd one: 300 and
    // 301 up to 318 and 319. This gives the 20 device requests checked below and ten chances for a
    // write's reply to meet a waiting read.
    for (uint64_t label = 300; label < 320; label += 2) {
        // The write goes 0x100 bytes past the eight bytes that are read, so it cannot change the
        // data the read is compared with.
        core.push(coretest::writeRequest("A", label, kDeviceKey, kRegister + 0x100, std::string(1, '\x5a'), 0));
        core.push(coretest::readRequest("A", label + 1, kDeviceKey, kRegister, data.size(), 2000));
        ASSERT_TRUE(waitForFinal(label + 1)) << label + 1;
        EXPECT_EQ(tripleOf(*finalOf(label)), (Triple{0, 1, 0})) << label;
        EXPECT_EQ(tripleOf(*finalOf(label + 1)), (Triple{0, 1, 0})) << label + 1;
        EXPECT_EQ(finalOf(label + 1)->thirdGenResponse.data, data) << label + 1;
    }
    EXPECT_EQ(device.emulator.requestCount(), 20u);
    const std::vector<std::string> lines = logcapture::logLines();
    for (std::size_t i = linesBefore; i < lines.size(); ++i) {
        for (const char *text : {"label != ", "analyzeDeviceData_ByCommonProtocol has error", "protocol does not match",
                                 "the over response data reach"})
            EXPECT_EQ(lines[i].find(text), std::string::npos) << lines[i];
    }
}

// One write is in flight and two are queued when the connection is lost. The one in flight is
// answered as cancelled, the queued ones are dropped without an answer, and the client is removed.
TEST_F(RequestPath, ALostConnectionClearsItsClientsRequestsAndAnswersTheOneInFlight)
{
    device.emulator.injectFault(EmulatedDevice::kEveryFrame, Fault::delay(400));
    for (uint64_t label : {21u, 22u, 23u})
        core.push(coretest::writeRequest("A", label, kDeviceKey, kRegister, "\x07", 3000));
    ASSERT_TRUE(device.emulator.waitForRequests(1, 2000));

    // The request is given no client key, just the mark that the connection was lost. Client "A"
    // must still be the one that is removed.
    auto lost = std::make_shared<UNRegister_Request>();
    lost->msgSourceType_ = MsgSource_ConnectionLost;
    core.push(lost);

    // Read without waiting: the write in flight has to be answered before push returns. Its device
    // reply is held back for 400 ms and so plays no part.
    const auto cancelled = finalOf(21);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(tripleOf(*cancelled), (Triple{252, 7, 255}));
    // 600 ms is longer than the device's delay of 400 ms, so a queued write that had survived
    // would be sent within this time.
    EXPECT_FALSE(device.emulator.waitForRequests(2, 600));
    EXPECT_FALSE(finalOf(22));
    EXPECT_FALSE(finalOf(23));
    EXPECT_FALSE(ClientManager::instance()->checkClientLoginStatus("A"));
    EXPECT_EQ(endpoint().removedClients(), std::vector<std::string>{"A"});
    EXPECT_TRUE(endpoint().answersOfType(MSG_UNRegister_Response).empty());
}

// The parts of a combination are answered one by one under their own labels, each marked as a
// part, and no combined response follows. A part that fails does not hold up the ones after it.
TEST_F(RequestPath, ACombinationWithOneUnknownDeviceGivesThreeSeparateOutcomes)
{
    auto combination = message<CombinationPackage_Request>("A", 50);
    combination->dataRequests.push_back(*coretest::writeRequest("A", 51, kDeviceKey, kRegister, "\x01", 2000));
    auto unknown = coretest::writeRequest("A", 52, "UNKNOWN", kRegister, "\x02", 2000);
    // The unknown device comes with a port description, and the refusal is expected all the same:
    // a port named by the client does not stand in for a registered device.
    unknown->linkPortDesc = "10.0.0.9:5200@elsewhere";
    combination->dataRequests.push_back(*unknown);
    combination->dataRequests.push_back(*coretest::writeRequest("A", 53, kDeviceKey, kRegister + 1, "\x03", 2000));
    core.push(combination);
    ASSERT_TRUE(waitForFinal(51));
    ASSERT_TRUE(waitForFinal(53));

    const std::map<uint64_t, Triple> expected = {{51, {0, 1, 0}}, {52, {5, 4, 255}}, {53, {0, 1, 0}}};
    for (const auto &entry : expected) {
        const auto reply = finalOf(entry.first);
        ASSERT_TRUE(reply) << entry.first;
        EXPECT_EQ(tripleOf(*reply), entry.second) << entry.first;
        EXPECT_TRUE(reply->bIsSubPackageOfCombination) << entry.first;
    }
    EXPECT_TRUE(endpoint().answersOfType(MSG_CombinationPackage_Response).empty());
    EXPECT_EQ(device.emulator.requestCount(), 2u);
}

// The stub's report test feeds bytes to the port of the first device last pushed; a
// report frame among them reaches the clients as that device's report.
TEST_F(RequestPath, TheReportTestFeedsBytesToTheFirstPushedDevicesPort)
{
    auto stub = std::make_shared<ZelServerStub>();
    devemu::frame::Report report;
    report.code = 0x18;
    report.reserved = devemu::frame::kQuillReportMark;
    report.address = 0x13000000;
    report.data = devemu::Bytes(18, 0x00); // the extended head of a Quill report
    report.data[3] = 0x01;
    const devemu::Bytes frame = devemu::frame::buildReport(report);
    const std::string bytes(frame.begin(), frame.end());

    // The report test picks the port of the first device in the last pushed list, so a list has to
    // be pushed first. That push is itself recorded, which is why the endpoint is cleared before
    // the report is fed in.
    DeviceListResponder::instance()->autoPush__DeviceListToClient();
    ASSERT_EQ(DeviceListResponder::instance()->firstPushedDeviceKey(), kDeviceKey);
    endpoint().clear();
    stub->testAutoReport(bytes);
    ASSERT_TRUE(endpoint().waitForAnswers(MSG_DeviceAutoReport_Response, 1));
    const auto reports = endpoint().answersOfType(MSG_DeviceAutoReport_Response);
    ASSERT_EQ(reports.size(), 1u);
    const auto &pushed = static_cast<const DeviceAutoReport_Response &>(*reports[0]);
    EXPECT_EQ(pushed.deviceKey, kDeviceKey);
    EXPECT_EQ(pushed.reporterName, device.port());
    EXPECT_EQ(pushed.msgSourceType_, MsgSource_DeviceAutoReport);

    // Bytes that are no report give nothing.
    endpoint().clear();
    stub->testAutoReport("no report");
    EXPECT_FALSE(endpoint().waitForAnswers(MSG_DeviceAutoReport_Response, 1, std::chrono::milliseconds(200)));
}

// Runs through taking, refusing, using and giving back with two clients. The holder's own writes
// go through in the meantime, and the device sees two requests in all, labels 63 and 65, since the
// refused write of "B" stops before the port.
TEST_F(RequestPath, AnExclusiveDeviceIsClosedToOtherClientsUntilGivenBack)
{
    ASSERT_TRUE(core.registerClient("B"));
    auto exclusive = [](const std::string &key, uint64_t label, int take) {
        auto request = message<ExclusiveDevice_Request>(key, label);
        request->deviceKey = kDeviceKey;
        request->makeExclusive = take;
        return request;
    };
    core.push(exclusive("A", 60, 1));
    EXPECT_EQ(tripleOf(*answersOf(60).at(0)), (Triple{0, 1, 0}));
    // The connection check of the link is switched off while a client holds the device and comes
    // back on when it is given back.
    EXPECT_FALSE(device.link()->m_bIsCheckDeviceConnection.load());

    core.push(coretest::writeRequest("B", 61, kDeviceKey, kRegister, "\x01", 2000));
    ASSERT_TRUE(finalOf(61));
    EXPECT_EQ(tripleOf(*finalOf(61)), (Triple{9, 7, 255}));
    // A device already held cannot be taken by a second client. The result is the one that taking
    // an unknown device gives, {14, 7, 255}, so it does not tell a client which of the two it met.
    core.push(exclusive("B", 62, 1));
    EXPECT_EQ(tripleOf(*answersOf(62).at(0)), (Triple{14, 7, 255}));
    core.push(coretest::writeRequest("A", 63, kDeviceKey, kRegister, "\x02", 2000));
    ASSERT_TRUE(waitForFinal(63));
    EXPECT_EQ(tripleOf(*finalOf(63)), (Triple{0, 1, 0}));

    core.push(exclusive("A", 64, 0));
    EXPECT_EQ(tripleOf(*answersOf(64).at(0)), (Triple{0, 1, 0}));
    EXPECT_TRUE(device.link()->m_bIsCheckDeviceConnection.load());
    core.push(coretest::writeRequest("B", 65, kDeviceKey, kRegister, "\x03", 2000));
    ASSERT_TRUE(waitForFinal(65));
    EXPECT_EQ(tripleOf(*finalOf(65)), (Triple{0, 1, 0}));
    EXPECT_EQ(device.emulator.requestCount(), 2u);
}

// "A" starts special mode and sends no end. After 300 ms the timer has to undo everything the
// start did: the lock on the device, the stopped connection check and the exclusion of "A" from
// the pushed lists.
TEST_F(RequestPath, TheSpecialModeEndTimerReopensTheDeviceForEveryone)
{
    ASSERT_TRUE(core.registerClient("B"));
    auto start = message<SpecialProtolDataStartOrEnd_Request>("A", 70);
    start->deviceKey = kDeviceKey;
    start->startOrEnd = SpecialStart;
    start->specialMsgId = 9;
    start->specialEndTimeout = 300;
    // Taken before the push, so the time measured below includes handling the start and cannot
    // come out shorter than the timer's own run.
    const auto began = std::chrono::steady_clock::now();
    core.push(start);
    EXPECT_EQ(tripleOf(*answersOf(70).at(0)), (Triple{0, 1, 0}));
    EXPECT_FALSE(device.link()->m_bIsCheckDeviceConnection.load());
    EXPECT_FALSE(ClientManager::instance()->isCanSendToDevice("B", kDeviceKey));
    std::vector<std::string> pushTargets;
    ClientManager::instance()->getNoSpecialModeClients(pushTargets);
    EXPECT_EQ(pushTargets, std::vector<std::string>{"B"});

    core.push(coretest::writeRequest("B", 71, kDeviceKey, kRegister, "\x01", 2000));
    EXPECT_EQ(tripleOf(*finalOf(71)), (Triple{9, 7, 255}));

    // The end timer closes the port's special mode and the client's alike.
    while (!ClientManager::instance()->isCanSendToDevice("B", kDeviceKey)
           && std::chrono::steady_clock::now() - began < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The bound lies 10 ms under the time-out of 300 ms, leaving room for the step of the timer.
    // An end well before that would have cut the special mode short.
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(290));
    EXPECT_TRUE(ClientManager::instance()->isCanSendToDevice("B", kDeviceKey));
    EXPECT_TRUE(device.link()->m_bIsCheckDeviceConnection.load());
    // The vector still holds "B" from the first call. The exact result {"A", "B"} therefore also
    // shows that the call replaces the contents instead of adding to them.
    ClientManager::instance()->getNoSpecialModeClients(pushTargets);
    EXPECT_EQ(pushTargets, (std::vector<std::string>{"A", "B"}));
    core.push(coretest::writeRequest("B", 72, kDeviceKey, kRegister, "\x02", 2000));
    ASSERT_TRUE(waitForFinal(72));
    EXPECT_EQ(tripleOf(*finalOf(72)), (Triple{0, 1, 0}));
}

// The default configuration names no listening address and no login. The endpoint then stays on
// loopback, and a registration that brings a user or a password is refused, while "A" got in
// during setup with neither.
TEST_F(RequestPath, TheEndpointListensOnLoopbackWhenNothingIsConfigured)
{
    EXPECT_EQ(endpoint().listenAddress(), "127.0.0.1");
    EXPECT_EQ(TCPConnectionClient::resolveListenAddress(), "127.0.0.1");
    EXPECT_FALSE(core.registerClient("X", "", "not-empty"));
    EXPECT_FALSE(core.registerClient("X", "someone", ""));
}

namespace {

// A fixture of its own because the login settings have to be in the configuration before the core
// starts. It registers no client, so the endpoint's records hold just what the login attempts
// leave.
class Registration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.loaded());
        ASSERT_TRUE(core.started());
    }

    coretest::CoreConfig config{{{"ClientCommunicationCFG.LoginUser", "operator"},
                                 {"ClientCommunicationCFG.LoginPasswordSalt", "pepper"},
                                 {"ClientCommunicationCFG.LoginPasswordHash",
                                  "ed94ab2a21f16d3f74de0539de726c74ea6f9e73ddd37feb6c1ebdb90bbb31e2"}}};
    coretest::CoreUnderTest core;
};

} // namespace

// One case each for a wrong password, a wrong user and an empty login, then the right pair. The
// refused ones come first, so the single register answer and the single created client at the end
// must belong to "K4".
TEST_F(Registration, OnlyTheConfiguredCredentialsLogIn)
{
    struct Case
    {
        const char *key;
        const char *user;
        const char *password;
        bool accepted;
    };
    const Case cases[] = {
        {"K1", "operator", "wrong-pass-4711", false},
        {"K2", "intruder", "s3cret", false},
        {"K3", "", "", false},
        {"K4", "operator", "s3cret", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(core.registerClient(c.key, c.user, c.password), c.accepted) << c.key;
        // Counts the answers under this key by adding the comparison as 0 or 1. A refused login
        // gets no register answer at all, so the expected count is 0 and not an answer with an
        // error.
        std::size_t answers = 0;
        for (const auto &answer : core.endpoint->answersOfType(MSG_Register_Response))
            answers += answer->packagekey_ == c.key;
        EXPECT_EQ(answers, c.accepted ? 1u : 0u) << c.key;
        EXPECT_EQ(ClientManager::instance()->getConnKey(c.key).empty(), !c.accepted) << c.key;
    }
    const auto accepted = std::static_pointer_cast<Register_Response>(core.endpoint->answersOfType(MSG_Register_Response).at(0));
    EXPECT_EQ(tripleOf(*accepted), (Triple{0, 1, 0}));
    EXPECT_EQ(accepted->connectionKey, ClientManager::LOCALCONNECTIONKEY);
    EXPECT_EQ(accepted->serverName,
              ServerCfg::instance()->getProgramName() + "_" + ServerCfg::instance()->getZelServerKey());
    EXPECT_EQ(core.endpoint->createdClients(), std::vector<std::string>{"K4@127.0.0.1"});

    // Neither the wrong password nor the right one may appear in the log, whether the login
    // succeeded or not.
    for (const auto &line : logcapture::logLines()) {
        EXPECT_EQ(line.find("wrong-pass-4711"), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
}

// At the shipped level a read leaves no line in the log: under load the log would
// otherwise rotate away within seconds. Failures are still logged.
TEST(RequestLogLines, PerRequestLinesOnlyAtDebugLevelFailuresAtEveryLevel)
{
    // These texts are searched for in the log as they stand, so changing the wording of a log line
    // means changing it here too. At INFO such a change would go unnoticed, since the absence is
    // what is expected; the DEBUG round catches it.
    const std::vector<std::string> perRequest = {
        "request msgType:",        "has a queue's new msg will sendToDevicePort!", "m_device Write Begin...",
        "received device data !",  "device all response data done!",              "request completed, port:",
        "responseToClient1 push",
    };
    const std::string failure = "handle this request has error-errCode:";
    // Configuration, core and device are built anew for each level, because the level is read from
    // the configuration. INFO comes first, so no debug line written by this test can be among the
    // lines it searches.
    for (const char *level : {"INFO", "DEBUG"}) {
        SCOPED_TRACE(level);
        coretest::CoreConfig config(std::map<std::string, std::string>{{"LogCFG.LogLevel", level}});
        ASSERT_TRUE(config.loaded());
        coretest::CoreUnderTest core;
        ASSERT_TRUE(core.started());
        coretest::RegisteredDevice device(kDeviceKey);
        ASSERT_TRUE(device.ok());
        ASSERT_TRUE(core.registerClient("A"));
        core.push(coretest::readRequest("A", 51, kDeviceKey, kRegister, 4, 2000));
        // This read names a device that is not registered and fails, which supplies the failure
        // line expected at both levels. The read before it succeeds and supplies the per-request
        // lines.
        core.push(coretest::readRequest("A", 52, "FFFF0000000000000000", kRegister, 4, 2000));
        ASSERT_TRUE(core.endpoint->waitForAnswers(MSG_ProtolData_Response, 2));
        // The completion is logged after the answer went out, before the queue lets go.
        const auto thread = ProtoAdapter::instance()->sendThreadManager()->findThread(device.port());
        ASSERT_TRUE(thread);
        const auto limit = std::chrono::steady_clock::now() + coretest::WaitLimit;
        while (thread->queueSize() != 0 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(thread->queueSize(), 0u);

        const std::vector<std::string> lines = logcapture::logLines();
        const auto logged = [&lines](const std::string &text) {
            return std::any_of(lines.begin(), lines.end(),
                               [&text](const std::string &line) { return line.find(text) != std::string::npos; });
        };
        const bool debug = std::string(level) == "DEBUG";
        // Checks both ways at once: each text has to be there at DEBUG and must not be there at
        // INFO.
        for (const std::string &text : perRequest)
            EXPECT_EQ(logged(text), debug) << text;
        EXPECT_TRUE(logged(failure));
    }
}

// Stopping tells apart what had reached the device from what had not. The write in flight ends
// with {5, 4, 255}, the two still queued with {8, 4, 255}. The answers are looked up without a
// wait, so they must be out when the port's destruction returns.
TEST_F(RequestPath, StoppingAPortAnswersEveryRequestItHeld)
{
    device.emulator.injectFault(EmulatedDevice::kEveryFrame, Fault::delay(500));
    for (uint64_t label : {31u, 32u, 33u})
        core.push(coretest::writeRequest("A", label, kDeviceKey, kRegister, "\x09", 3000));
    ASSERT_TRUE(device.emulator.waitForRequests(1, 2000));
    ASSERT_TRUE(ProtoAdapter::instance()->destroyMsgSendThread(device.port()));

    // A list for each label, so that a request answered twice, once by the stop and once by some
    // other path, would show as a second entry.
    std::map<uint64_t, std::vector<Triple>> finals;
    for (const auto &answer : endpoint().answersOfType(MSG_ProtolData_Response))
        finals[answer->proxyLabelNo].push_back(tripleOf(*answer));
    EXPECT_EQ(finals[31], std::vector<Triple>{(Triple{5, 4, 255})});
    EXPECT_EQ(finals[32], std::vector<Triple>{(Triple{8, 4, 255})});
    EXPECT_EQ(finals[33], std::vector<Triple>{(Triple{8, 4, 255})});
    EXPECT_EQ(device.emulator.requestCount(), 1u);
}

namespace {

// A link whose writes wait until the test lets them go: the port's request hangs in it
// with the port's transfer held, as one hung in opening a client's FIFO did.
class HangingLink : public DeviceBase
{
public:
    // Reports itself as a LAN link that is already open, since open() does nothing here and
    // requests should go on to write().
    explicit HangingLink(const std::string &port) : DeviceBase(port)
    {
        m_emLinkType = LinkType_LAN;
        m_bIsOpen = true;
    }
    ~HangingLink() override { release(); }
    int onAnalyze_recvDeviceData(const std::string &) override { return 0; }
    void open() override {}
    void close() override {}
    uint64_t read(std::string &, uint64_t, uint64_t) override { return 0; }
    // Tells waitEntered that a request has arrived, then blocks until release() is called. The
    // flag stays set after that, so later writes return at once and a shut down is not held a
    // second time.
    int write(const std::string &, uint64_t, uint64_t) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        // One condition variable serves both directions, the test waiting for the entry and the
        // writer waiting for the release, so all waiters are woken and each checks its own flag.
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
        return 0;
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, coretest::WaitLimit, [this] { return m_entered; });
    }
    // May be called more than once. The cleanup of the test calls it and the destructor does so
    // again, which changes nothing when the writers have already gone.
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
};

} // namespace

// The device-offline check shuts down a port whose request hangs in its link: the shut
// down waits for that request, and meanwhile every other port is still served.
TEST_F(RequestPath, APortThatHangsWhileItIsShutDownHoldsUpNoOtherPort)
{
    const std::string port = "hanging-link@test";
    const char *const hangingKey = "2001102054769ABCDC02";
    auto link = std::make_shared<HangingLink>(port);
    // The link is entered first, then the cascade data that ties the device key to its port, then
    // the send thread for that port. With all three in place, a read for the key is led to this
    // link.
    ASSERT_EQ(DevMapMgr::instance()->addDeviceObj(link), 0);
    CascadeData cascade;
    cascade.linkPortDesc = port;
    cascade.cascadeDeviceKey = hangingKey;
    cascade.validFlag = true;
    DevMapMgr::instance()->updateDeviceCascadeInfo(port, cascade);
    ASSERT_TRUE(ProtoAdapter::instance()->createMsgSendThread(port));
    // Declared before the cleanup object, which holds references to both threads. Locals are
    // destroyed in reverse order, so the threads still exist when the cleanup joins them.
    std::thread shutdown;
    std::thread other;
    // Whatever fails, the link lets go and the threads end.
    struct Ending
    {
        std::shared_ptr<HangingLink> link;
        std::thread &shutdown;
        std::thread &other;
        std::string port;
        ~Ending()
        {
            // Has to come before the joins: the shut down waits for the hanging request, so
            // joining it first would wait without end.
            link->release();
            if (shutdown.joinable())
                shutdown.join();
            if (other.joinable())
                other.join();
            // Also covers a test that ended before the shut down thread was started, when the port
            // would otherwise stay behind in the shared adapter for the tests that follow.
            ProtoAdapter::instance()->destroyMsgSendThread(port);
            DevMapMgr::instance()->destroyDeviceObj(port);
        }
    } ending{link, shutdown, other, port};

    core.push(coretest::readRequest("A", 61, hangingKey, kRegister, 4, 60000));
    ASSERT_TRUE(link->waitEntered()) << "the request reached the link";
    shutdown = std::thread([&] { ProtoAdapter::instance()->destroyMsgSendThread(port); });
    // Looks for the log line that marks the start of this port's shut down. The port name is
    // written out in the text and has to match the value of port above.
    const auto shuttingDown = [] {
        for (const auto &line : logcapture::logLines())
            if (line.find("port:hanging-link@test unInit begin") != std::string::npos)
                return true;
        return false;
    };
    // The second read must not be sent before the shut down has begun; it could then be answered
    // without the two ever overlapping, and the test would pass without showing anything.
    const auto limit = std::chrono::steady_clock::now() + coretest::WaitLimit;
    while (!shuttingDown() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(shuttingDown()) << "the shut down began";

    // Queued from a thread of its own: where the shut down held up the other ports, the
    // queueing itself would wait.
    other = std::thread([&] { core.push(coretest::readRequest("A", 62, kDeviceKey, kRegister, 4, 2000)); });
    EXPECT_TRUE(waitForFinal(62)) << "the other port's read was answered while the hanging port shut down";
    // The expectation before this does not end the test, so the reply may be null here.
    if (const auto answer = finalOf(62)) {
        EXPECT_EQ(tripleOf(*answer), (Triple{0, 1, 0}));
    }
}

// The exit request is judged by where the client's connection comes from: the same registered
// client is ignored from a remote address and obeyed from loopback. Neither request is answered.
TEST_F(RequestPath, OnlyALocalRegisteredClientStopsTheServer)
{
    // Exit requests come on a connection thread: the stop is only queued to the main
    // thread, whose loop this test never runs (the queued stop finds the stub gone).
    auto stub = std::make_shared<ZelServerStub>();
    TCPConnectionClient::instance()->setServerStub(stub);
    // Runs the push on a thread other than the test's and joins it at once, so the outcome can be
    // checked in the next line without a wait.
    auto fromConnectionThread = [&](uint64_t label) {
        std::thread([&] { core.push(message<ExitZelServerRequest>("A", label)); }).join();
    };
    endpoint().setPeer("10.0.0.7");
    fromConnectionThread(80);
    EXPECT_FALSE(stub->isStopQueued());
    endpoint().setPeer("127.0.0.1");
    fromConnectionThread(81);
    EXPECT_TRUE(stub->isStopQueued());
    EXPECT_FALSE(stub->isStopped());
    EXPECT_TRUE(answersOf(80).empty());
    EXPECT_TRUE(answersOf(81).empty());
    // The connection client outlives the test, so it is left with an empty reference and not with
    // this test's stub.
    TCPConnectionClient::instance()->setServerStub(std::weak_ptr<ZelServerStub>());
}

namespace {
// Refuses to listen the first times it is asked, as a port still taken would.
class LateEndpoint : public coretest::RecordingEndpoint
{
public:
    bool initServerProxy(std::shared_ptr<VY::IDispatcher> dispatcher, std::size_t port,
                         const std::string &address) override
    {
        // Counts first and compares then: with refusals at 2, calls 1 and 2 fail and call 3 goes
        // on to the recording endpoint.
        if (++attempts <= refusals)
            return false;
        return coretest::RecordingEndpoint::initServerProxy(std::move(dispatcher), port, address);
    }
    // Atomic because the starter raises it on its own thread while the test reads it. The number
    // of refusals is plain and so has to be set before the starter runs.
    std::atomic<int> attempts{0};
    int refusals = 2;
};
} // namespace

TEST(ListenerStart, RetriesEverySecondUntilTheEndpointListensThenEnds)
{
    coretest::CoreConfig config;
    ASSERT_TRUE(config.loaded());
    auto endpoint = std::make_shared<LateEndpoint>();
    // Hands out the same endpoint each time, so the attempts add up in one counter even if the
    // factory is asked again for every try.
    TCPConnectionClient::instance()->setEndpointFactory([endpoint] { return endpoint; });
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(CheckThriftConnection::instance()->init());
    while (!CheckThriftConnection::instance()->isListening()
           && std::chrono::steady_clock::now() - began < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto listening = std::chrono::steady_clock::now() - began;
    EXPECT_TRUE(CheckThriftConnection::instance()->isListening());
    EXPECT_EQ(endpoint->attempts.load(), 3);
    // Three attempts with a pause of one second between them take about two seconds. The bound of
    // 1900 ms leaves a little room and still rules out attempts that follow each other directly.
    EXPECT_GE(listening, std::chrono::milliseconds(1900));
    const auto stopping = std::chrono::steady_clock::now();
    CheckThriftConnection::instance()->unInit();
    // Stopping after success must not wait out another pause of a second, and the attempts must
    // stay at three: the starter was done once the endpoint listened.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::milliseconds(500));
    EXPECT_EQ(endpoint->attempts.load(), 3);
    TCPConnectionClient::instance()->unInit();
    TCPConnectionClient::instance()->setEndpointFactory(nullptr);
}

TEST(ListenerStart, TheCoreStopEndsTheRetriesAlsoWithoutClientLivenessChecks)
{
    // With both liveness checks off, nothing but the starter itself is left to be ended. The stop
    // has to reach it without depending on either setting.
    coretest::CoreConfig config({{"LocalClientHeartBeatCFG.IsConnectCheckClientAliveOn", "false"},
                                 {"LocalDeviceHeartBeatCFG.IsConnectCheckAliveOn", "false"}});
    ASSERT_TRUE(config.loaded());
    auto endpoint = std::make_shared<LateEndpoint>();
    // So many refusals that the endpoint does not come to listen during the test, which keeps the
    // starter in its retries until the stop.
    endpoint->refusals = 1000000;
    TCPConnectionClient::instance()->setEndpointFactory([endpoint] { return endpoint; });
    ASSERT_TRUE(CheckThriftConnection::instance()->init());
    const auto deadline = std::chrono::steady_clock::now() + coretest::WaitLimit;
    while (endpoint->attempts.load() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Shows that the starter was really trying. If the stop came before the first attempt, the
    // test would not cover ending a retry under way.
    ASSERT_GT(endpoint->attempts.load(), 0);

    // Left running, the starter could bring the endpoint up again after the stop.
    auto stub = std::make_shared<ZelServerStub>();
    stub->stopServerNow();
    EXPECT_TRUE(stub->isStopped());
    EXPECT_FALSE(CheckThriftConnection::instance()->isStarted());
    EXPECT_FALSE(CheckThriftConnection::instance()->isListening());
    TCPConnectionClient::instance()->setEndpointFactory(nullptr);
}

namespace {
// Builds a device as another server would announce it. The last character of the key is used as a
// number in the port description, so "R1" gives 1 and "R2" gives 2: keys have to end in a digit
// and must not be empty.
DevicePortData otherServersDevice(const std::string &key, const std::string &serverKey)
{
    DevicePortData record;
    record.deviceKey = key;
    record.serverKey = serverKey;
    // The server key is set twice, on the record and in its server information. Removing a
    // server's devices by key is tested further down, with "S9" and "S8" as the two servers.
    record.serverInfo.serverKey = serverKey;
    record.serverInfo.isConnectDeviceOfRemoteZelServer = true;
    record.serverInfo.externalServerVersion = "V4.2.0.6";
    record.serverInfo.ipAddresses = {"10.0.0.200"};
    record.serverInfo.hostName = "remote";
    LocalNetCardDataInfo card;
    card.localIP = "10.0.0.200";
    card.localIPMask = "255.255.255.0";
    record.serverInfo.netCards = {card};
    record.linkType = LinkType_LAN;
    record.devChangeType = 0;
    record.linkPortDesc = "10.0.0." + std::to_string(key.back() - '0') + ":5200@Mac_b_206";
    CascadeData cascade;
    cascade.linkPortDesc = record.linkPortDesc;
    cascade.cascadeDeviceKey = key;
    record.cascadeDatas.push_back(cascade);
    return record;
}
} // namespace

// The interconnection module's callbacks change the registry's share of other servers'
// devices, and every change reaches the local clients as a pushed device list.
TEST(InterconnectCallbacks, OtherServersDevicesAreBookedAndPushed)
{
    // Sharing on, without the module: the test calls the callbacks itself.
    coretest::CoreConfig config({{"InterConnect_InterWorkCFG.IsSharedDeviceInfo", "true"},
                                 {"InterConnect_InterWorkCFG.IsConnectDeviceOfRemoteZelServer", "true"}});
    ASSERT_TRUE(config.loaded());
    coretest::CoreUnderTest core;
    ASSERT_TRUE(core.started());
    ASSERT_TRUE(core.registerClient("P"));
    ProtoAdapter *adapter = ProtoAdapter::instance();
    std::size_t pushes = 0;
    // The device keys of the next pushed list.
    auto nextPush = [&] {
        std::vector<std::string> keys;
        // pushes counts the lists already read. With 0 read, this waits for one list in all and
        // reads index 0, then moves on to 1. If no list comes, the marker "no push" makes the
        // comparison fail and the counter stays where it was.
        if (!core.endpoint->waitForAnswers(MSG_AutoPushChangeDeviceList_Response, pushes + 1))
            return std::vector<std::string>{"no push"};
        const auto push = std::static_pointer_cast<AutoPushChangeDeviceList_Response>(
            core.endpoint->answersOfType(MSG_AutoPushChangeDeviceList_Response)[pushes++]);
        EXPECT_EQ(push->packagekey_, "P");
        for (const auto &device : push->deviceList)
            keys.push_back(device.deviceKey);
        return keys;
    };
    using Keys = std::vector<std::string>;

    // The steps build on each other: R1 comes with the whole map, R2 is added, R1 goes, R3 of
    // another server comes and goes again, and removing server "S9" takes R2. Every expected list
    // is the full remaining set and not just the change.
    adapter->updateDeviceMap_HLHTCallBack({{"R1", otherServersDevice("R1", "S9")}}, "10.0.0.100", "10.0.0.200");
    EXPECT_EQ(nextPush(), Keys{"R1"});
    EXPECT_EQ(DevMapMgr::instance()->getRemoteServerIPAddress("R1"), "10.0.0.200");
    adapter->appendRemoteDevice_HLHTCallBack(otherServersDevice("R2", "S9"), "10.0.0.201");
    EXPECT_EQ(nextPush(), (Keys{"R1", "R2"}));
    adapter->removeRemoteDevice_HLHTCallBack("R1");
    EXPECT_EQ(nextPush(), Keys{"R2"});
    adapter->appendRemoteDevice_HLHTCallBack(otherServersDevice("R3", "S8"), "10.0.0.202");
    EXPECT_EQ(nextPush(), (Keys{"R2", "R3"}));
    adapter->updateSingleReconnectServerUI_CallBack("R3", 1);
    EXPECT_EQ(nextPush(), Keys{"R2"}) << "a remote device that went";
    adapter->removeRemoteServerDevMapByServerKey_CallBack("S9");
    // The last device going is a change as well, so an empty list is pushed; this is different
    // from no push, which would give the marker.
    EXPECT_EQ(nextPush(), Keys{});
    EXPECT_EQ(DevMapMgr::instance()->allRemoteDeviceCount(), 0u);

    // No change, no push.
    adapter->removeRemoteServerDevMapByServerKey_CallBack("S9");
    adapter->updateDeviceMap_HLHTCallBack({}, "10.0.0.100", "10.0.0.200");
    EXPECT_EQ(core.endpoint->answersOfType(MSG_AutoPushChangeDeviceList_Response).size(), pushes);
}

// The ordered insertions: a COMMON record goes before the first LOWEST one, LOWEST at the
// end, HIGHT is not inserted; in special mode only the holder's records of priority
// above LOWEST are taken, behind the leading run of the sequence.
TEST(SendQueueInsertion, CommonBeforeLowestAndSpecialRecordsBehindTheirSequence)
{
    // The queue is filled directly through the insertion calls, so the order can be read back
    // without a device or a link.
    MsgSendThread thread("INSERTION_PORT");
    auto record = [](uint64_t id, em_Msg_Priority priority, const std::string &client = "A", int special = -1) {
        auto r = std::make_shared<MSG_Client>();
        r->m_msgId = id;
        r->m_priority = priority;
        r->m_clientKey = client;
        r->m_specialId = special;
        return r;
    };
    using Ids = std::vector<uint64_t>;
    // Traced: 1 gives {1}; 2 goes before it, {2, 1}; 3 goes to the end, {2, 1, 3}; 4 goes before
    // the first LOWEST, {2, 4, 1, 3}. Record 5 changes nothing although its call returns 0, so the
    // return value does not tell a caller whether a record was inserted.
    EXPECT_EQ(thread.pushBack_CommonPackage(record(1, LOWEST)), 0);
    EXPECT_EQ(thread.pushBack_CommonPackage(record(2, COMMON)), 0);
    EXPECT_EQ(thread.pushBack_CommonPackage(record(3, LOWEST)), 0);
    EXPECT_EQ(thread.pushBack_CommonPackage(record(4, COMMON)), 0);
    EXPECT_EQ(thread.pushBack_CommonPackage(record(5, HIGHT)), 0);
    EXPECT_EQ(thread.queuedMsgIds(), (Ids{2, 4, 1, 3}));

    // Makes "A" the holder. The 60 s are longer than the test, so the special mode does not end by
    // itself between the cases.
    thread.setSpecialFlagStart("A", std::string(), 7, 60000);
    struct Case {
        uint64_t id;
        std::string client;
        em_Msg_Priority priority;
        int result;
        Ids queue;
    };
    // The cases share one queue and have to run in this order. 10 is refused for its client and 11
    // for its priority, both with 13. 12 goes to the front as there is no sequence yet, and 13
    // goes behind 12: the higher priority does not overtake within the sequence.
    const Case cases[] = {
        {10, "B", COMMON, 13, {2, 4, 1, 3}},
        {11, "A", LOWEST, 13, {2, 4, 1, 3}},
        {12, "A", COMMON, 0, {12, 2, 4, 1, 3}},
        {13, "A", HIGHT, 0, {12, 13, 2, 4, 1, 3}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(thread.pushBack_SpecialPackage(record(c.id, c.priority, c.client)), c.result) << c.id;
        EXPECT_EQ(thread.queuedMsgIds(), c.queue) << c.id;
    }
    thread.setSpecialFlagEnd();
}

namespace {

// The calling thread writes where its file permissions let it, root or not: root's
// override of them is set aside for as long as this lives (capabilities are per thread).
class WithoutPermissionOverride
{
public:
    // Clears the override bits in the effective set alone. They stay in the permitted set, which
    // is what lets the destructor turn them on again without new privileges. For a thread that
    // does not have them, nothing changes.
    WithoutPermissionOverride()
    {
        m_saved = current();
        Caps changed = m_saved;
        const std::uint32_t overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        // The three capability numbers are below 32, so all of them sit in the first of the two
        // data words.
        changed.data[0].effective &= ~overrides;
        set(changed);
    }
    // Has to run on the thread that made the object, as the system call acts on its caller; as a
    // local variable in a block, the object meets that.
    ~WithoutPermissionOverride() { set(m_saved); }

private:
    // Version 3 of the capability interface has 64-bit sets, split over two 32-bit data elements,
    // so the array must have two. The 0 in the header stands for the calling thread.
    struct Caps
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
    };
    static Caps current()
    {
        Caps caps;
        ::syscall(SYS_capget, &caps.header, caps.data);
        return caps;
    }
    static void set(Caps caps) { ::syscall(SYS_capset, &caps.header, caps.data); }
    Caps m_saved;
};

// A file that cannot be opened gives an empty string. Reading to the end of the stream also suits
// the tables under /proc, which report no useful size.
std::string fileText(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sockets bound to UDP port `port`, by their inode numbers: a module started again
// listens on a new one.
std::set<std::string> udpSocketsOn(std::uint16_t port)
{
    std::set<std::string> inodes;
    char local[8];
    // The kernel tables show the port as four upper-case hexadecimal digits after a colon, so port
    // 5200 is looked for as ":1450".
    std::snprintf(local, sizeof local, ":%04X", unsigned(port));
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        std::istringstream lines(fileText(table));
        std::string line;
        // The first line holds the column titles.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
            // Column 1 is the local address with its port at the end, column 9 the inode. The
            // length checks come first, because a short line would make the index or the
            // subtraction run out of range.
            if (field.size() > 9 && field[1].size() > 5 && field[1].compare(field[1].size() - 5, 5, local) == 0)
                inodes.insert(field[9]);
        }
    }
    return inodes;
}

} // namespace

// The sharing switch is answered with what became of it: one the configuration cannot
// take (its folder read-only) is refused and starts nothing; a switch to what is already
// set changes nothing; one written starts or stops the interconnection module with it.
TEST_F(RequestPath, TheSharingSwitchIsAnsweredWithItsOutcomeAndMovesTheModuleOnlyWhenItChanged)
{
    LumeoTest::PortLease udp;
    ASSERT_NE(udp.port(), 0);
    PeerLinkConfig settings;
    // The module gets a leased port, so it does not meet another program's socket and the sockets
    // found on that port can be put down to it.
    settings.port = udp.port();
    settings.serverKey = "sharing-test";
    auto module = std::make_shared<PeerLink_Stub>(ProtoAdapter::instance(), settings);
    ProtoAdapter::instance()->setInterConnectModule(module);
    ASSERT_FALSE(ServerCfg::instance()->isSharedDeviceInfo());
    const std::string ini = config.iniPath();
    const std::string folder = ini.substr(0, ini.rfind('/'));
    const std::string before = fileText(ini);
    // Makes sure the setting is in the file in the form the later searches expect; otherwise a
    // search for the changed value could fail for the wrong reason.
    ASSERT_NE(before.find("IsSharedDeviceInfo=false"), std::string::npos);

    uint64_t label = 200;
    // Clearing after each call lets the next one wait for a single answer again. When none comes,
    // the triple of -1 stands in and matches none of the expected results.
    auto switchTo = [&](bool on) {
        auto request = message<EnabledLocalServerHLHTRequest>("A", ++label);
        request->isEnabledHLHT = on;
        core.push(request);
        EXPECT_TRUE(endpoint().waitForAnswers(MSG_EnabledLocalServerHLHTResponse, 1)) << "no answer to " << label;
        const auto answers = endpoint().answersOfType(MSG_EnabledLocalServerHLHTResponse);
        endpoint().clear();
        return answers.empty() ? Triple{-1, -1, -1} : tripleOf(*answers.back());
    };

    // Without write permission on the folder, no file in it can be created or replaced. The
    // permission is given back before the checks, so that a failed check does not leave a folder
    // that cannot be cleared away.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    Triple refused;
    {
        // Root would write in spite of the folder's mode. The override is dropped for this thread
        // alone, so the refusal also depends on the configuration being written on the thread that
        // pushes the request.
        WithoutPermissionOverride asAUser;
        refused = switchTo(true);
    }
    ::chmod(folder.c_str(), 0755);
    // All three sides have to agree after the refusal: the setting in memory, the module and the
    // file, whose text must be the same as before.
    EXPECT_NE(refused.ack, 0) << "a switch the configuration did not take was answered as done";
    EXPECT_FALSE(ServerCfg::instance()->isSharedDeviceInfo());
    EXPECT_FALSE(module->isEnabled()) << "the module was started for a switch that stayed off";
    EXPECT_EQ(fileText(ini), before);

    EXPECT_EQ(switchTo(false), (Triple{0, 1, 0})) << "off, as it already is";
    EXPECT_EQ(switchTo(true), (Triple{0, 1, 0}));
    EXPECT_TRUE(ServerCfg::instance()->isSharedDeviceInfo());
    EXPECT_TRUE(module->isEnabled());
    const std::string on = fileText(ini);
    EXPECT_NE(on.find("IsSharedDeviceInfo=true"), std::string::npos);
    // Kept for the comparison after the second switch on. Finding the same inodes then means that
    // the sockets were not closed and opened again.
    const std::set<std::string> listening = udpSocketsOn(udp.port());
    EXPECT_FALSE(listening.empty()) << "the module listens on its port";

    // On while on: nothing to write and nothing to start, so a configuration that could
    // not be written does not matter.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    Triple again;
    {
        WithoutPermissionOverride asAUser;
        again = switchTo(true);
    }
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(again, (Triple{0, 1, 0})) << "a switch on while on tried to write or start the module again";
    EXPECT_TRUE(module->isEnabled());
    EXPECT_EQ(udpSocketsOn(udp.port()), listening) << "a switch on while on started the running module again";
    EXPECT_EQ(fileText(ini), on);

    EXPECT_EQ(switchTo(false), (Triple{0, 1, 0}));
    EXPECT_FALSE(module->isEnabled());
    EXPECT_NE(fileText(ini).find("IsSharedDeviceInfo=false"), std::string::npos);
    // The adapter is shared by the tests in this process, so the module is taken out of it before
    // the next test runs.
    ProtoAdapter::instance()->setInterConnectModule(nullptr);
}

// The switch is the server's, not a client's: one client's switch is what the other finds
// set, and two switching at once are taken one after the other, each answered as done.
TEST_F(RequestPath, TwoClientsSwitchingSharingSeeEachOthersSwitch)
{
    ASSERT_TRUE(core.registerClient("B"));
    endpoint().clear();
    LumeoTest::PortLease udp;
    ASSERT_NE(udp.port(), 0);
    PeerLinkConfig settings;
    settings.port = udp.port();
    settings.serverKey = "sharing-two-clients";
    auto module = std::make_shared<PeerLink_Stub>(ProtoAdapter::instance(), settings);
    ProtoAdapter::instance()->setInterConnectModule(module);
    ASSERT_FALSE(ServerCfg::instance()->isSharedDeviceInfo());
    const std::string ini = config.iniPath();
    const std::string folder = ini.substr(0, ini.rfind('/'));

    // Atomic because two threads take labels from it at the same time further down; each increment
    // hands out a different label.
    std::atomic<uint64_t> label{400};
    auto push = [&](const std::string &client, bool on) {
        auto request = message<EnabledLocalServerHLHTRequest>(client, ++label);
        request->isEnabledHLHT = on;
        core.push(request);
    };
    // The answers of every switch sent since the last call, by client.
    auto answered = [&](std::size_t count) {
        EXPECT_TRUE(endpoint().waitForAnswers(MSG_EnabledLocalServerHLHTResponse, count))
            << "fewer than " << count << " switches answered";
        // Two answers to the same client would fall into one entry, so two entries mean that each
        // client got an answer under its own key.
        std::map<std::string, Triple> byClient;
        for (const auto &answer : endpoint().answersOfType(MSG_EnabledLocalServerHLHTResponse))
            byClient[answer->packagekey_] = tripleOf(*answer);
        endpoint().clear();
        return byClient;
    };
    // A switch sent while the configuration cannot be written: only one that changes
    // nothing is answered as done.
    auto unwritable = [&](const std::string &client, bool on) {
        // The folder's mode changes just around the push, and the answer is collected after it is
        // restored. As root's override is set aside, a switch that tried to write would come back
        // refused.
        EXPECT_EQ(::chmod(folder.c_str(), 0555), 0);
        {
            WithoutPermissionOverride asAUser;
            push(client, on);
        }
        ::chmod(folder.c_str(), 0755);
        return answered(1)[client];
    };
    const Triple done{0, 1, 0};

    push("A", true);
    EXPECT_EQ(answered(1)["A"], done);
    ASSERT_TRUE(module->isEnabled());
    const std::set<std::string> listening = udpSocketsOn(udp.port());
    // "B" asks for what "A" has already set. With the configuration closed to writing, an answer
    // of done shows that nothing was written, and the unchanged sockets show that nothing was
    // started again.
    EXPECT_EQ(unwritable("B", true), done) << "B's switch on, already on by A, wrote or started it again";
    EXPECT_TRUE(module->isEnabled());
    EXPECT_EQ(udpSocketsOn(udp.port()), listening) << "B's switch on started what A started again";

    push("B", false);
    EXPECT_EQ(answered(1)["B"], done);
    EXPECT_FALSE(module->isEnabled()) << "B's switch off did not stop what A started";
    EXPECT_FALSE(ServerCfg::instance()->isSharedDeviceInfo());
    EXPECT_EQ(unwritable("A", false), done) << "A's switch off, already off by B, wrote or stopped it again";

    // Both clients ask for the same value at the same time, first on, then off, so the end state
    // does not depend on who comes first. One of them changes it and the other finds it set; both
    // must be told it is done.
    for (const bool on : {true, false}) {
        std::thread other([&] { push("B", on); });
        push("A", on);
        // Joined before the answers are collected, so both switches have been pushed by then and
        // the thread no longer uses this round's variables.
        other.join();
        const auto answers = answered(2);
        EXPECT_EQ(answers.size(), 2u);
        for (const auto &entry : answers)
            EXPECT_EQ(entry.second, done) << entry.first << "'s switch " << (on ? "on" : "off") << " beside the other's";
        // Module, setting in memory and file are compared with the same value, so a race that left
        // one of them behind would show here.
        EXPECT_EQ(module->isEnabled(), on);
        EXPECT_EQ(ServerCfg::instance()->isSharedDeviceInfo(), on);
        EXPECT_NE(fileText(ini).find(on ? "IsSharedDeviceInfo=true" : "IsSharedDeviceInfo=false"), std::string::npos);
    }
    ProtoAdapter::instance()->setInterConnectModule(nullptr);
}
