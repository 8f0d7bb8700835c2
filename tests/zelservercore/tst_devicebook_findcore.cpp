/*
 * Drives the device search and the device-list answers from outside, with the test playing both
 * the client and the devices. A search queues requests in FakeServices, the test feeds replies
 * back through dealDeviceResponseData, and each search end passes through the fake to the real
 * responder, which answers the waiting records. The core and the responder are process-wide and
 * keep state between tests, so the push tests first bring the pushed list to a known start.
 * Progress is awaited with waitFor, except where a result must be there as soon as the call
 * returns.
 */
#include "devicebaseinfoquery.h"
#include "devicebookfixture.h"
#include "devicefindcore.h"
#include "devicelistresponder.h"

#include <gtest/gtest.h>

#include <set>

using namespace devicebooktest;

namespace {

class FindCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadServerCfg(m_home));
        m_services = std::make_shared<FakeServices>();
        // Has to be in place before the first call to the core or the responder, which reach the
        // registry, the request queue and the clients through it.
        DeviceBookServices::set(m_services);
    }
    // The two singletons outlive the test, so the fake is unhooked before the fixture lets go of
    // it.
    void TearDown() override { DeviceBookServices::set(nullptr); }

    // Answers the cascade queries not answered yet of the given ports: indexes below the
    // port's device count with an identity block, the next one with a NAK. Returns how
    // many were answered.
    int answerPorts(const std::set<std::string> &ports, const std::map<std::string, unsigned> &devices)
    {
        int answered = 0;
        for (const auto &request : m_services->requests()) {
            // The insert comes last, so a request is marked only if it is a cascade query of a
            // wanted port. B's query, skipped while A and C are served, can still be answered by a
            // later call.
            if (!ports.count(request->linkPortDesc) || request->msgSourceType_ != INTER_ST::MsgSource_CascadeQuery ||
                !m_answered.insert(request.get()).second)
                continue;
            // The queried address doubles as the cascade index: with two devices, 0 and 1 get an
            // identity and 2 gets the NAK that ends the pass, three answers in all.
            const unsigned index = request->thirdGenRequest.destinationAddress;
            Identity identity;
            // Keeps serial numbers apart by port and index: index 1 on A:5200@s ends in the bytes
            // 1 and 'A'. Ports used in one test therefore need different first characters.
            identity.sn.back() = static_cast<uint8_t>(request->linkPortDesc[0]);
            identity.sn[6] = static_cast<uint8_t>(index);
            const auto reply = index < devices.at(request->linkPortDesc) ? goodReply(*request, identityBlock(identity))
                                                                       : replyTo(*request, 0, 1, 1);
            DeviceFindCore::instance()->dealDeviceResponseData(request->linkPortDesc, reply);
            ++answered;
        }
        return answered;
    }
    // Addresses are enough to tell requests apart, since the fake keeps the recorded requests
    // alive and none of them can be reused by a new one.
    std::set<const void *> m_answered;

    // Collects from the start of the test in sending order, so counts only grow and a second
    // answer to the same search would show.
    std::vector<std::shared_ptr<INTER_ST::ReconnectAllEquipmentComplete_Response>> allAnswers()
    {
        std::vector<std::shared_ptr<INTER_ST::ReconnectAllEquipmentComplete_Response>> found;
        for (const auto &answer : m_services->answers())
            if (auto all = std::dynamic_pointer_cast<INTER_ST::ReconnectAllEquipmentComplete_Response>(answer.first))
                found.push_back(all);
        return found;
    }

    logcapture::TempHome m_home;
    std::shared_ptr<FakeServices> m_services;
};

TEST_F(FindCore, ReconnectAllIsAnsweredOnceWhenEveryPortHasFinished)
{
    // Three ports: A with two devices, B with one, C whose device no longer answers.
    const std::map<std::string, unsigned> devices = {{"A:5200@s", 2}, {"B:5200@s", 1}, {"C:5200@s", 0}};
    for (const auto &port : devices)
        m_services->registerPort(port.first, INTER_ST::LinkType_LAN);
    FindDeviceRequestData request;
    request.clientKey = "client-R";
    request.m_enumConnectType = 1;
    // The record has to wait before the search starts: a search end answers only records already
    // waiting, and a search can end inside the call below.
    m_services->appendPendingFindRequest(request);
    DeviceFindCore::instance()->reConnectAllPort(request);
    EXPECT_TRUE(DeviceFindCore::instance()->isReconnectAllRunning("client-R"));

    // Answer C and A completely, B not yet.
    ASSERT_TRUE(m_services->waitForRequests(6)) << "a sort write and a cascade query per port";
    const std::set<std::string> ac = {"A:5200@s", "C:5200@s"};
    int asked = 0;
    // The next index is asked for only after the last one was answered, so the condition itself
    // answers and adds up until A's three queries and C's one are done.
    ASSERT_TRUE(m_services->waitFor([&] {
        asked += answerPorts(ac, devices);
        return asked == 4;
    })) << "A is asked for indexes 0, 1 and 2, C for index 0";
    ASSERT_TRUE(m_services->waitFor([&] { return !m_services->destroyed().empty(); })) << "C is removed";
    // Each of these ends reaches the responder while client-R's record is waiting. Without waiting
    // for all three, the check for no answer could pass just because it ran too early.
    ASSERT_TRUE(m_services->waitFor([&] { return m_services->searchEnds().size() >= 3; }))
        << "A's pass, C's pass and C's remove have ended";
    EXPECT_TRUE(allAnswers().empty()) << "B has not finished";
    EXPECT_TRUE(DeviceFindCore::instance()->isReconnectAllRunning("client-R"));

    // B finishes: one answer, after the last port.
    asked = 0;
    // One device on B means index 0 and the NAK of index 1.
    ASSERT_TRUE(m_services->waitFor([&] {
        asked += answerPorts({"B:5200@s"}, devices);
        return asked == 2;
    }));
    ASSERT_TRUE(m_services->waitFor([&] { return !allAnswers().empty(); }));
    // Checked as soon as the answer is visible, so the core must have ended the search by the time
    // it sends it.
    EXPECT_FALSE(DeviceFindCore::instance()->isReconnectAllRunning("client-R"));
    const auto answers = allAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->packagekey_, "client-R");
    EXPECT_EQ(answers[0]->errorCode.packageResult, 0);
    EXPECT_EQ(answers[0]->errorCode.commResult, 1);
    EXPECT_EQ(answers[0]->errorCode.ackResult, 0);
    EXPECT_EQ(m_services->entry("A:5200@s").cascades.size(), 2u);
    EXPECT_EQ(m_services->entry("B:5200@s").cascades.size(), 1u);
}

TEST_F(FindCore, ReconnectAllWithNoPortOrOnlyRefusedPortsIsAnsweredAtOnce)
{
    FindDeviceRequestData request;
    request.clientKey = "client-E";
    request.m_enumConnectType = 1;
    m_services->appendPendingFindRequest(request);
    DeviceFindCore::instance()->reConnectAllPort(request);
    // There is no wait here: with no port to ask, the answer must be out when reConnectAllPort
    // returns.
    ASSERT_EQ(allAnswers().size(), 1u);

    for (const char *port : {"D:5200@s", "E:5200@s", "F:5200@s"})
        m_services->registerPort(port, INTER_ST::LinkType_LAN);
    // Refuses sending to every device, so all three ports finish without a request and the search
    // ends inside the call.
    m_services->allowSend = false;
    request.clientKey = "client-S";
    m_services->appendPendingFindRequest(request);
    DeviceFindCore::instance()->reConnectAllPort(request);
    const auto answers = allAnswers();
    // One more than before: three refused ports still give one answer for the search, not one
    // each.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]->packagekey_, "client-S");
    EXPECT_TRUE(m_services->requests().empty()) << "nothing is sent to held devices";
}

// Another client's hold (special mode, exclusive use) refuses a search's queries; the
// held device is not gone and stays listed as the last pass found it, whether the hold
// began before the pass or between its queries.
TEST_F(FindCore, ASearchOfADeviceAnotherClientHoldsKeepsTheDeviceAsFound)
{
    const std::string port = "H:5200@s";
    const std::map<std::string, unsigned> devices = {{port, 2}};
    m_services->registerPort(port, INTER_ST::LinkType_LAN);
    FindDeviceRequestData request;
    request.m_enumConnectType = 1;
    int searches = 0;
    auto search = [&](const std::string &client) {
        request.clientKey = client;
        m_services->appendPendingFindRequest(request);
        DeviceFindCore::instance()->reConnectAllPort(request);
        ++searches;
    };
    search("client-A");
    int asked = 0;
    ASSERT_TRUE(m_services->waitFor([&] {
        asked += answerPorts({port}, devices);
        return asked == 3;
    })) << "indexes 0, 1 and the NAK of 2";
    ASSERT_TRUE(m_services->waitFor([&] { return allAnswers().size() == 1u; }));
    // A hold is set by device key, not by port, and the port has its key only after the first pass
    // has read an identity.
    const std::string deviceKey = m_services->entry(port).deviceKey;
    ASSERT_FALSE(deviceKey.empty());
    ASSERT_EQ(m_services->entry(port).cascades.size(), 2u);

    // Held before the pass: nothing is sent, the search is answered, the device stays.
    m_services->hold(deviceKey, "holder");
    const std::size_t sentBefore = m_services->requests().size();
    search("client-B");
    ASSERT_TRUE(m_services->waitFor([&] { return allAnswers().size() == 2u; })) << "client-B's search is answered";
    EXPECT_EQ(m_services->requests().size(), sentBefore) << "nothing is sent to the held device";

    // Held between the queries: the refused query ends the pass, the device stays.
    m_services->hold(deviceKey, std::string());
    search("client-C");
    // Waits until the first query is queued, so that the hold begins with that query still open.
    ASSERT_TRUE(m_services->waitForRequests(sentBefore + 2)) << "client-C's sort write and first query";
    m_services->hold(deviceKey, "holder");
    const auto query = m_services->requests().back();
    ASSERT_EQ(query->msgSourceType_, INTER_ST::MsgSource_CascadeQuery);
    // Plays the refusal of the open query. It differs from a NAK (0, 1, 1) in all three result
    // fields, and the core must tell them apart: a NAK at index 0 means no device answers there
    // and gets the port removed, as with port C above.
    DeviceFindCore::instance()->dealDeviceResponseData(port, replyTo(*query, 9, 7, 255));
    ASSERT_TRUE(m_services->waitFor([&] { return allAnswers().size() == 3u; })) << "client-C's search is answered";

    EXPECT_TRUE(m_services->destroyed().empty()) << "the held device was removed";
    const auto entry = m_services->entry(port);
    EXPECT_EQ(entry.cascades.size(), 2u);
    // The count alone would miss a broken-off pass that leaves the entries in place but marked
    // invalid.
    for (const auto &cascade : entry.cascades)
        EXPECT_TRUE(cascade.validFlag);
    EXPECT_EQ(allAnswers().size(), std::size_t(searches));
}

TEST_F(FindCore, ReconnectOneWithAnUnknownDeviceKeyIsAnsweredAtOnce)
{
    FindDeviceRequestData request;
    request.clientKey = "client-O";
    request.m_enumConnectType = 0;
    request.deviceKey = "NO-SUCH-DEVICE";
    m_services->appendPendingFindRequest(request);
    DeviceFindCore::instance()->reConnectOnePort_Core(request);
    // Read without a wait, as an unknown key leaves no port to search and the failure must be sent
    // within the call.
    const auto answers = m_services->answers();
    ASSERT_EQ(answers.size(), 1u);
    const auto single = std::dynamic_pointer_cast<INTER_ST::Single_ReconnectDeviceComplete_Response>(answers[0].first);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->deviceKey, "NO-SUCH-DEVICE");
    EXPECT_EQ(single->errorCode.packageResult, 245);
    EXPECT_EQ(single->errorCode.commResult, 1);
    EXPECT_EQ(single->errorCode.ackResult, 255);
}

// Makes a device with one cascade entry under the same key, which is what the responder takes as
// found. Tests that need a device not found yet clear cascadeDatas.
INTER_ST::DevicePortData portData(const std::string &key, INTER_ST::emLinkType type)
{
    INTER_ST::DevicePortData data;
    data.deviceKey = key;
    data.linkPortDesc = key + "-port";
    data.linkType = type;
    INTER_ST::CascadeData cascade;
    cascade.cascadeDeviceKey = key;
    data.cascadeDatas.push_back(cascade);
    return data;
}

// Any search end answers every waiting record, in arrival order, with the registry as it
// is then: a single device whose search has found no cascade entry yet fails, one with an
// entry carries it. A later end finds nothing left to answer.
TEST_F(FindCore, WaitingRecordsAreAnsweredInArrivalOrderWithTheRegistryAsItIs)
{
    INTER_ST::DevicePortData bare = portData("K0", INTER_ST::LinkType_LAN);
    bare.cascadeDatas.clear();
    m_services->deviceList = {{"K0", bare}, {"K1", portData("K1", INTER_ST::LinkType_LAN)}};
    auto waiting = [](const char *client, int type, const char *deviceKey) {
        FindDeviceRequestData record;
        record.clientKey = client;
        record.m_enumConnectType = type;
        record.deviceKey = deviceKey;
        return record;
    };
    m_services->appendPendingFindRequest(waiting("client-a", 0, "K0"));
    m_services->appendPendingFindRequest(waiting("client-b", 1, ""));
    m_services->appendPendingFindRequest(waiting("client-c", 0, "K1"));
    m_services->appendPendingFindRequest(waiting("client-d", 2, ""));

    // This end belongs to client-z, which has no waiting record, so the answers below can come
    // only from the end of someone else's search.
    FindDeviceRequestData otherEnd;
    otherEnd.clientKey = "client-z";
    otherEnd.m_enumConnectType = 0;
    DeviceListResponder::instance()->distribute_ReconnectDevice_Rsp(otherEnd);
    const auto answers = m_services->answers();
    ASSERT_EQ(answers.size(), 3u) << "an unknown connect type is not answered";

    const auto first = std::dynamic_pointer_cast<INTER_ST::Single_ReconnectDeviceComplete_Response>(answers[0].first);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->packagekey_, "client-a");
    EXPECT_EQ(first->deviceKey, "K0");
    EXPECT_EQ(first->errorCode.packageResult, 245);
    EXPECT_EQ(first->errorCode.commResult, 1);
    EXPECT_EQ(first->errorCode.ackResult, 255);
    EXPECT_TRUE(first->portData.cascadeDatas.empty());

    const auto all = std::dynamic_pointer_cast<INTER_ST::ReconnectAllEquipmentComplete_Response>(answers[1].first);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->packagekey_, "client-b");
    // The full list includes K0 although it has no cascade entry; the lack of one fails only the
    // search for that single device.
    EXPECT_EQ(all->deviceList.size(), 2u);
    // Labels are counted for pushes, so an answer carries none.
    EXPECT_EQ(all->proxyLabelNo, 0u);

    const auto third = std::dynamic_pointer_cast<INTER_ST::Single_ReconnectDeviceComplete_Response>(answers[2].first);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->packagekey_, "client-c");
    EXPECT_EQ(third->errorCode.packageResult, 0);
    EXPECT_EQ(third->errorCode.ackResult, 0);
    ASSERT_EQ(third->portData.cascadeDatas.size(), 1u);
    EXPECT_EQ(third->portData.deviceKey, "K1");

    DeviceListResponder::instance()->distribute_ReconnectDevice_Rsp(otherEnd);
    EXPECT_EQ(m_services->answers().size(), 3u);
}

TEST_F(FindCore, DeviceListIsPushedOnlyWhenItChanged)
{
    DeviceListResponder *responder = DeviceListResponder::instance();
    FindDeviceRequestData autoEnd;
    // No client key is set, which marks the end as one of the finder's own searches, the kind that
    // may push.
    autoEnd.m_enumConnectType = 0;
    // The responder outlives the test; start it from an empty pushed list, with nobody to push to.
    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    // A client of another server is not pushed to and takes no label.
    m_services->clients = {"client-1", "remote-1", "client-2"};
    m_services->remoteClients = {"remote-1"};
    auto pushes = [&] {
        std::vector<std::shared_ptr<INTER_ST::AutoPushChangeDeviceList_Response>> found;
        for (const auto &answer : m_services->answers())
            if (auto push = std::dynamic_pointer_cast<INTER_ST::AutoPushChangeDeviceList_Response>(answer.first))
                found.push_back(push);
        return found;
    };

    m_services->deviceList = {{"K1", portData("K1", INTER_ST::LinkType_LAN)}};
    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    const std::size_t first = pushes().size();
    ASSERT_EQ(first, 2u) << "a first list differs from the empty one";
    // The next push finds the label past 1000 and starts over: client-1 gets 1 and client-2 gets
    // 2. remote-1 sits between them in the list and would have taken 2 if it used up a label.
    responder->setPushLabel(1001);
    // K2 counts as a change and causes a push although the list sent is still just K1. The
    // comparison therefore sees devices that the push leaves out.
    m_services->deviceList["K2"] = portData("K2", INTER_ST::LinkType_Unknown);
    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    auto sent = pushes();
    ASSERT_EQ(sent.size(), first + 2) << "one push per client";
    EXPECT_EQ(sent[first]->packagekey_, "client-1");
    EXPECT_EQ(sent[first]->proxyLabelNo, 1u) << "the label restarts after 1000";
    EXPECT_EQ(sent[first + 1]->proxyLabelNo, 2u);
    ASSERT_EQ(sent[first]->deviceList.size(), 1u) << "a device without link type is left out";
    EXPECT_EQ(sent[first]->deviceList[0].deviceKey, "K1");

    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    EXPECT_EQ(pushes().size(), first + 2) << "no change, no push";
    // An end without a push must not use up a label either.
    EXPECT_EQ(responder->pushLabel(), 2u);

    // Only the finder's own searches push; a client's search end answers without pushing.
    m_services->deviceList.erase("K1");
    FindDeviceRequestData clientEnd;
    clientEnd.clientKey = "client-1";
    clientEnd.m_enumConnectType = 0;
    // The client's end must not take the removal of K1 as already told: the finder's next end
    // still has to push it to both clients, which gives first + 4.
    responder->distribute_ReconnectDevice_Rsp(clientEnd);
    EXPECT_EQ(pushes().size(), first + 2);
    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    EXPECT_EQ(pushes().size(), first + 4);
}

// A device the local client learnt of only from its reconnect answer (the search that
// found it was the client's own) is pushed when it goes: the client must not keep a
// device the server dropped.
TEST_F(FindCore, ADeviceAClientLearntFromItsAnswerIsPushedWhenItGoes)
{
    DeviceListResponder *responder = DeviceListResponder::instance();
    FindDeviceRequestData autoEnd;
    autoEnd.m_enumConnectType = 0;
    // The responder outlives the test; start it from an empty pushed list, with nobody to push to.
    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    m_services->clients = {"client-1"};
    auto pushes = [&] {
        std::vector<std::shared_ptr<INTER_ST::AutoPushChangeDeviceList_Response>> found;
        for (const auto &answer : m_services->answers())
            if (auto push = std::dynamic_pointer_cast<INTER_ST::AutoPushChangeDeviceList_Response>(answer.first))
                found.push_back(push);
        return found;
    };

    // Set after the reset above and before any further search end, so no push has ever carried K1.
    m_services->deviceList = {{"K1", portData("K1", INTER_ST::LinkType_LAN)}};
    FindDeviceRequestData reconnectAll;
    reconnectAll.clientKey = "client-1";
    reconnectAll.m_enumConnectType = 1;
    // Called directly, without a waiting record, so that client-1 learns of K1 from this answer
    // and from nothing else.
    responder->response__DeviceListToClient(reconnectAll);
    ASSERT_EQ(allAnswers().size(), 1u);
    ASSERT_EQ(allAnswers().front()->deviceList.size(), 1u);
    ASSERT_TRUE(pushes().empty()) << "an answer is no push";

    // The registry is now empty again, just like the list last pushed. Comparing those two would
    // show no change, so the responder has to remember what its answers told the client as well.
    m_services->deviceList.clear();
    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    const auto sent = pushes();
    ASSERT_EQ(sent.size(), 1u) << "the device the client knows of went";
    EXPECT_EQ(sent.front()->packagekey_, "client-1");
    EXPECT_TRUE(sent.front()->deviceList.empty());
    // The empty push brought the client up to date, so an end with the same empty registry has
    // nothing left to tell.
    responder->distribute_ReconnectDevice_Rsp(autoEnd);
    EXPECT_EQ(pushes().size(), 1u) << "told once";
}

} // namespace
