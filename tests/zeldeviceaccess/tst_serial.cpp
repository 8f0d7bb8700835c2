// The plain serial link against the device emulator on a pseudo-terminal.
#include "emulateddevice.h"
#include "linkprobe.h"
#include "logcapture.h"
#include "normalcomcontroller.h"
#include "zelspdlog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using linkprobe::Consumer;
using linkprobe::Owner;

namespace {

std::string canonical(const std::string &path)
{
    char resolved[PATH_MAX] = {};
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// How many descriptors of the process (this one by default) refer to the file (a
// canonical path).
int descriptorsOn(const std::string &wanted, pid_t pid = 0)
{
    int count = 0;
    const std::string folder = pid ? "/proc/" + std::to_string(pid) + "/fd" : std::string("/proc/self/fd");
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return -1;
    while (dirent *entry = ::readdir(dir)) {
        char target[PATH_MAX] = {};
        const std::string link = folder + "/" + entry->d_name;
        const ssize_t n = ::readlink(link.c_str(), target, sizeof(target) - 1);
        if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == wanted)
            ++count;
    }
    ::closedir(dir);
    return count;
}

struct SerialFixture : ::testing::Test
{
    devemu::EmulatedDevice device;
    std::shared_ptr<NormalComController> link;
    std::shared_ptr<Consumer> consumer = std::make_shared<Consumer>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();

    void SetUp() override
    {
        ASSERT_TRUE(device.startPty()) << device.lastError();
        link = std::make_shared<NormalComController>(device.ptyPath() + "@Mac_host_206");
        consumer->attach(link.get());
        link->setDeviceAccesser(consumer);
        link->setDeviceController(owner);
    }
};

} // namespace

TEST_F(SerialFixture, ProbeAtEachRate)
{
    EXPECT_EQ(link->m_emLinkType, INTER_ST::LinkType_COM);
    for (const uint64_t rate : {115200ull, 1000000ull, 1048576ull}) {
        SCOPED_TRACE(rate);
        link->setComBaudRate(rate);
        link->open();
        ASSERT_TRUE(link->m_bIsOpen);
        EXPECT_EQ(link->appliedBaudRate(), rate);
        consumer->clear();
        ASSERT_EQ(link->write(linkprobe::kProbeFrame, 0, linkprobe::kProbeFrame.size()), 0);
        const std::string reply = consumer->waitFor(22);
        ASSERT_GE(reply.size(), 22u);
        EXPECT_EQ(reply.substr(0, 4), linkprobe::hex("AA 55 00 13"));
        EXPECT_EQ(reply.substr(16, 2), linkprobe::hex("02 00"));
        // The line speed really set on the terminal, also for rates without a constant.
        EXPECT_EQ(device.ptyBaudRate(), rate);
    }
    EXPECT_EQ(owner->count(), 0);
    EXPECT_EQ(link->write({}, 0, 0), NormalComController::kWriteFailed);
}

TEST_F(SerialFixture, ReadErrorGivesOneNoticeAndNoBusyLoop)
{
    link->setComBaudRate(115200);
    const std::string pty = canonical(device.ptyPath());
    const int emulatorOwn = descriptorsOn(pty);
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    EXPECT_EQ(descriptorsOn(pty), emulatorOwn + 1);
    device.closeConnections();
    EXPECT_EQ(owner->waitForNotices(1), 1);
    EXPECT_EQ(owner->type(), INTER_ST::LinkType_COM);
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_LT(linkprobe::cpuMsDuring(500), 250.0);
    EXPECT_EQ(owner->count(), 1);
    std::string nothing;
    EXPECT_EQ(link->read(nothing, 0, 10), 0u);
    link->close();
    EXPECT_LE(descriptorsOn(pty), emulatorOwn);
    EXPECT_EQ(owner->count(), 1);
}

TEST_F(SerialFixture, BytesBeforeAWriteAreNotItsReply)
{
    const std::string pty = canonical(device.ptyPath());
    const int emulatorOwn = descriptorsOn(pty);
    link->setComBaudRate(115200);
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    // A consumer that is gone leaves the bytes buffered; the next write drops them.
    auto gone = std::make_shared<Consumer>();
    link->setDeviceAccesser(gone);
    gone.reset();
    device.pushReport(devemu::Bytes{0x55, 0xAA, 0x01});
    for (int i = 0; i < 100 && link->m_nRecvDataLen == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(link->m_nRecvDataLen, 3u);
    link->setDeviceAccesser(consumer);
    ASSERT_EQ(link->write(linkprobe::kReadFrame, 0, linkprobe::kReadFrame.size()), 0);
    const std::string reply = consumer->waitFor(24);
    EXPECT_EQ(reply.substr(0, 4), linkprobe::hex("AA 55 00 01"));
    link->close();
    EXPECT_EQ(descriptorsOn(pty), emulatorOwn);
}

TEST_F(SerialFixture, AnOrderedStopOfAnOpenLinkLogsNoError)
{
    logcapture::TempHome home;
    const std::string ini =
        home.writeFile("z.ini", "[LogCFG]\nLogName=t\nLogPath=l\nIsPrintScreen=false\nLogLevel=WARN\n");
    ASSERT_TRUE(ZelSpdLog::getLoger()->initAppLogConfig(ini, "serial", "serial.log", "c"));
    link->setComBaudRate(115200);
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    link->close();
    link->close();
    link.reset();
    for (const auto &line : logcapture::logLines())
        EXPECT_EQ(line.find("has exception"), std::string::npos) << line;
}

// A second link on a port one already holds (as a second server would) is refused, the
// port is marked as held elsewhere, and it opens once the first lets go.
TEST_F(SerialFixture, APortHeldByAnotherLinkIsRefusedUntilReleased)
{
    link->setComBaudRate(115200);
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    auto second = std::make_shared<NormalComController>(device.ptyPath() + "@Mac_other_206");
    second->setDeviceController(owner);
    second->setComBaudRate(115200);
    second->open();
    EXPECT_FALSE(second->m_bIsOpen);
    const auto held = ComControllerBase::portsHeldElsewhere();
    EXPECT_NE(std::find(held.begin(), held.end(), second->m_strLinkPortDesc), held.end());

    link->close();
    second->open();
    EXPECT_TRUE(second->m_bIsOpen);
    const auto after = ComControllerBase::portsHeldElsewhere();
    EXPECT_EQ(std::find(after.begin(), after.end(), second->m_strLinkPortDesc), after.end());
    second->close();
}

// A program the server starts while a port is open (its companion) gets no descriptor
// of the port: it would keep the port's lock after the server dies.
TEST_F(SerialFixture, AStartedProgramInheritsNoDescriptorOfAnOpenPort)
{
    link->setComBaudRate(115200);
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    const std::string pty = canonical(device.ptyPath());
    pid_t child = -1;
    char sleepName[] = "sleep";
    char seconds[] = "30";
    char *argv[] = {sleepName, seconds, nullptr};
    ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    // Until the exec is done the child still has every descriptor.
    const std::string exe = "/proc/" + std::to_string(child) + "/exe";
    for (int i = 0; i < 200 && canonical(exe).find("sleep") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(canonical(exe).find("sleep"), std::string::npos);
    EXPECT_EQ(descriptorsOn(pty, child), 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    link->close();
}
