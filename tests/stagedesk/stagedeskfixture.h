#pragma once

#include <functional>

#include <sendwritemsgtocontroller.h>

#include <gtest/gtest.h>

#include <QList>
#include <QString>

namespace StageDeskTest {

// Records what the canvas hands to the devices and answers with a chosen result.
class RecordingSink : public ICommandSink
{
public:
    struct Call
    {
        QString kind; // "write", "read" or "stop"
        CommandMap devices;
        QList<StateModel::DeviceBaseInfo> stopped;
    };

    bool write(const CommandMap &devices) override;
    bool read(const CommandMap &devices) override;
    void stop(const QList<StateModel::DeviceBaseInfo> &devices, bool stop) override;
    int writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices) const override;

    QList<Call> calls;
    bool answer = true;
    // Set: each write is answered in that many batches, by the test; unset, no batch reports
    // and nothing is awaited.
    int batches = -1;
    // Set: what a write answers, after it was recorded (it may report results inside the send).
    std::function<bool(const CommandMap &)> onWrite;
    // Set: what a read answers, after it was recorded.
    std::function<bool(const CommandMap &)> onRead;
    // Set: the batches a write to these devices is answered in, in place of `batches`.
    std::function<int(const QList<StateModel::DeviceBaseInfo> &)> batchCount;
};

StateModel::DeviceBaseInfo makeDevice(const QString &port, int model = 20001, double version = 1.0,
                                      signed char connectId = 0);
CommonType::ST_CmdType key(int dataType, int subCmd);
// Runs the event loop until no canvas awaits a window write; false when one still does
// after `ms`. A refused write builds the canvas again: items are found anew after it.
bool windowWritesSettled(int ms = 10000);

// Clears the registry, the control data and the scenes, and installs a recording sink.
class StageDeskFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingSink sink;
};

} // namespace StageDeskTest
