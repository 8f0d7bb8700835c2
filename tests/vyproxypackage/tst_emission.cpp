// A proxy completes a package from its reply thread while the package's owner deletes
// it on its own thread as soon as the queued completion slot has run.
#include "packagerequestreaddata.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

struct Progress
{
    std::mutex mutex;
    std::condition_variable changed;
    bool slotStarted = false;
    bool deleted = false;
    bool deletedDuringEmission = false;

    void set(bool Progress::*flag)
    {
        std::lock_guard<std::mutex> lock(mutex);
        this->*flag = true;
        changed.notify_all();
    }
};

bool pumpUntil(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

} // namespace

TEST(Emission, AnOwnerDeletingInItsQueuedSlotWaitsUntilTheEmittingThreadIsDone)
{
    using Deletion = void (*)(PackageBase *);
    const std::pair<const char *, Deletion> deletions[] = {
        {"delete at once", [](PackageBase *package) { PackageBase::clear(package); }},
        {"deleteLater", [](PackageBase *package) { package->deleteLater(); }},
    };
    for (const auto &deletion : deletions) {
        SCOPED_TRACE(deletion.first);
        Progress progress;
        auto *package = new PackageRequestReadData();
        QObject owner;
        // Queued into this thread, as an accessor's completion slot is.
        QObject::connect(package, &PackageBase::CompleteRequestEvent, &owner,
                         [&progress, del = deletion.second](void *, PackageBase *done) {
                             progress.set(&Progress::slotStarted);
                             del(done);
                         });
        QObject::connect(package, &QObject::destroyed, &owner, [&progress] { progress.set(&Progress::deleted); },
                         Qt::DirectConnection);
        // A later receiver on the emitting thread keeps the emission going until the
        // owner's slot has run.
        QObject::connect(
            package, &PackageBase::CompleteRequestEvent, &owner,
            [&progress](void *, PackageBase *) {
                std::unique_lock<std::mutex> lock(progress.mutex);
                progress.changed.wait_for(lock, std::chrono::seconds(10), [&] { return progress.slotStarted; });
                progress.changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return progress.deleted; });
                progress.deletedDuringEmission = progress.deleted;
            },
            Qt::DirectConnection);

        std::thread replyThread([package] { package->emitCompleteRequest(nullptr); });
        EXPECT_TRUE(pumpUntil([&] {
            std::lock_guard<std::mutex> lock(progress.mutex);
            return progress.deleted;
        }));
        replyThread.join();
        EXPECT_FALSE(progress.deletedDuringEmission);
    }
}

TEST(Emission, ASlotOnTheEmittingThreadMayDeleteThePackage)
{
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "completion" : "progress");
        auto *package = new PackageRequestReadData();
        bool destroyed = false;
        QObject::connect(package, &QObject::destroyed, [&destroyed] { destroyed = true; });
        const auto remove = [](void *, PackageBase *done) { PackageBase::clear(done); };
        QObject::connect(package, &PackageBase::CompleteRequestEvent, remove);
        QObject::connect(package, &PackageBase::requestProcessEvent, remove);
        if (complete)
            package->emitCompleteRequest(nullptr);
        else
            package->emitRequestProcess(nullptr);
        EXPECT_TRUE(destroyed);
    }
}
