/*
 * Checks that pushing a message through a dispatcher delivers it to the observers on its notifier
 * synchronously, on the pushing thread and once per observer. Each test adds recording observers
 * to a notifier, hands that notifier to a request or reply dispatcher, pushes keyed messages and
 * then reads back what was recorded. The recorder locks its list because pushes may come from
 * several threads at once.
 */
#include "interprotocolbase.h"
#include "notify.h"
#include "replydispatcher.h"
#include "requestdispatcher.h"
#include "zel_tools.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Records every delivery with the thread it ran on.
class RecordingObserver : public VY::NOTIFY::IObserver
{
public:
    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deliveries.push_back({message, std::this_thread::get_id()});
    }

    struct Delivery
    {
        std::shared_ptr<INTER_ST::InterProtocolBase> message;
        std::thread::id thread;
    };

    // Returns a copy made under the lock, so callers can walk the result while other threads go on
    // delivering.
    std::vector<Delivery> deliveries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_deliveries;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Delivery> m_deliveries;
};

std::shared_ptr<INTER_ST::InterProtocolBase> message(const std::string &key)
{
    auto m = std::make_shared<INTER_ST::InterProtocolBase>(INTER_ST::MSG_Handshake_Request);
    m->packagekey_ = key;
    return m;
}

} // namespace

TEST(Dispatcher, RequestReachesEveryObserverOnceOnThePushingThreadBeforePushReturns)
{
    auto notify = std::make_shared<VY::NOTIFY::Notify>();
    auto first = std::make_shared<RecordingObserver>();
    auto second = std::make_shared<RecordingObserver>();
    notify->add(first);
    notify->add(second);
    auto dispatcher = std::make_shared<VY::RequestDispatcher>(notify);
    // shared_from_this() needs an object already owned by a shared_ptr, hence make_shared here
    // rather than a local dispatcher.
    std::shared_ptr<VY::IDispatcher> asBase = dispatcher->shared_from_this();
    notify.reset(); // the dispatcher keeps its notifier alive

    const auto sent = message("client-1");
    std::thread pusher([&] {
        asBase->pushPackage(sent);
        // Synchronous: both observers have run when push returns.
        EXPECT_EQ(first->deliveries().size(), 1u);
        EXPECT_EQ(second->deliveries().size(), 1u);
    });
    // The id must be read before join(), which resets the thread object to the id that means no
    // thread.
    const std::thread::id pusherId = pusher.get_id();
    pusher.join();

    for (const auto &observer : {first, second}) {
        const auto deliveries = observer->deliveries();
        ASSERT_EQ(deliveries.size(), 1u);
        EXPECT_EQ(deliveries[0].message, sent);
        EXPECT_EQ(deliveries[0].thread, pusherId);
    }
}

TEST(Dispatcher, ConcurrentPushesAndAddsDeliverEachMessageExactlyOncePerObserver)
{
    auto notify = std::make_shared<VY::NOTIFY::Notify>();
    auto observer = std::make_shared<RecordingObserver>();
    notify->add(observer);
    VY::ReplyDispatcher dispatcher(notify);

    constexpr int kThreads = 4;
    constexpr int kMessages = 200;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes its own slot and the vector never
    // reallocates under them.
    std::vector<std::shared_ptr<RecordingObserver>> late(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kMessages; ++i) {
                // Keys are the thread id, '#' and the loop index, so one thread produces suffixes
                // #0 to #199.
                dispatcher.pushPackage(message(ZEL_TOOLS::getCurrentThreadIdOfString() + "#" + std::to_string(i)));
                // At i == 100, after that message was pushed, the thread adds an observer while
                // the others may be in the middle of a delivery.
                if (i == kMessages / 2) {
                    late[t] = std::make_shared<RecordingObserver>();
                    notify->add(late[t]);
                }
            }
        });
    }
    for (auto &thread : threads)
        thread.join();

    std::map<std::string, int> seen;
    for (const auto &delivery : observer->deliveries()) {
        ++seen[delivery.message->packagekey_];
        // The key names the pushing thread; the delivery ran there.
        EXPECT_EQ(delivery.message->packagekey_.substr(0, delivery.message->packagekey_.find('#')),
                  ZEL_TOOLS::getThreadIdOfString(delivery.thread));
    }
    // 4 threads times 200 messages gives 800 distinct keys; a lost message would make the map
    // smaller.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kMessages));
    for (const auto &entry : seen)
        EXPECT_EQ(entry.second, 1) << entry.first;
    // How many messages a late observer sees depends on thread timing, so only the upper bound of
    // 800 can be checked.
    for (const auto &observer : late)
        EXPECT_LE(observer->deliveries().size(), static_cast<std::size_t>(kThreads * kMessages));
}

TEST(Dispatcher, AnObserverMayAnswerThroughTheOtherDispatcherFromInsideUpdate)
{
    auto replyNotify = std::make_shared<VY::NOTIFY::Notify>();
    auto replies = std::make_shared<RecordingObserver>();
    replyNotify->add(replies);
    auto replyDispatcher = std::make_shared<VY::ReplyDispatcher>(replyNotify);

    class Answering : public VY::NOTIFY::IObserver
    {
    public:
        explicit Answering(std::shared_ptr<VY::ReplyDispatcher> reply)
            : m_reply(std::move(reply))
        {
        }
        void update(std::shared_ptr<INTER_ST::InterProtocolBase> request) override
        {
            auto answer = std::make_shared<INTER_ST::Zel_Response>(INTER_ST::MSG_Handshake_Response);
            answer->packagekey_ = request->packagekey_;
            // This push runs nested inside the request push, so the answer is already recorded
            // when the outer pushPackage returns and the test needs no waiting.
            m_reply->pushPackage(answer);
        }

    private:
        std::shared_ptr<VY::ReplyDispatcher> m_reply;
    };

    auto requestNotify = std::make_shared<VY::NOTIFY::Notify>();
    // No other owner of the Answering object exists, so the notifier has to keep it alive for the
    // request to be answered.
    requestNotify->add(std::make_shared<Answering>(replyDispatcher));
    VY::RequestDispatcher requests(requestNotify);
    requests.pushPackage(message("client-7"));

    const auto deliveries = replies->deliveries();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].message->msgtype_, INTER_ST::MSG_Handshake_Response);
    EXPECT_EQ(deliveries[0].message->packagekey_, "client-7");
}
