/*
 * Puts a recording sink where the program sends its commands and clears the shared device models
 * before and after a test. The sink notes a call and then answers from the test's callback or,
 * without one, with a fixed value. windowWritesSettled() runs the event loop until the awaited
 * window writes have ended or the time is up.
 */
#include "stagedeskfixture.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <scenesdatamodel.h>
#include <windowwrite.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace StageDeskTest {

bool RecordingSink::write(const CommandMap &devices)
{
    // Recorded before the callback runs, so the callback finds its own call already in the list.
    calls.append({QStringLiteral("write"), devices, {}});
    if (onWrite)
        return onWrite(devices);
    return answer;
}

bool RecordingSink::read(const CommandMap &devices)
{
    calls.append({QStringLiteral("read"), devices, {}});
    if (onRead)
        return onRead(devices);
    return answer;
}

int RecordingSink::writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices) const
{
    if (batchCount)
        return batchCount(devices);
    // A negative count reads as none: -1 gives 0, 3 gives 3.
    return batches < 0 ? 0 : batches;
}

void RecordingSink::stop(const QList<StateModel::DeviceBaseInfo> &devices, bool)
{
    calls.append({QStringLiteral("stop"), {}, devices});
}

StateModel::DeviceBaseInfo makeDevice(const QString &port, int model, double version, signed char connectId)
{
    StateModel::DeviceBaseInfo device;
    device.setCommPortName(port);
    device.setDevModelID(model);
    device.setProtolVersion(version);
    device.setConnectID(connectId);
    device.setDeviceName(QStringLiteral("Device ") + port);
    return device;
}

CommonType::ST_CmdType key(int dataType, int subCmd)
{
    return CommonType::ST_CmdType{CommonType::em_SYSMDL_DATA_TYPE(dataType), subCmd};
}

bool windowWritesSettled(int ms)
{
    QDeadlineTimer deadline(ms);
    // A posted event may be what starts a write; without this the loop could find nothing awaited
    // and end too early.
    QCoreApplication::sendPostedEvents();
    while (WindowWrite::anyAwaited() && !deadline.hasExpired())
        QTest::qWait(1);
    QCoreApplication::sendPostedEvents();
    // Objects given to deleteLater() may stay alive through a plain sendPostedEvents(), so their
    // event type is asked for by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !WindowWrite::anyAwaited();
}

void StageDeskFixture::SetUp()
{
    StateModel::DeviceBookModel::getInstance()->clearDevice();
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    SendWriteMsgToController::setCommandSink(&sink);
}

void StageDeskFixture::TearDown()
{
    // Taken out before the fixture and its sink are destroyed, or the controller would keep a
    // dangling pointer.
    SendWriteMsgToController::setCommandSink(nullptr);
    SendWriteMsgToController::setRefusalNotice(nullptr);
    StateModel::DeviceBookModel::getInstance()->clearDevice();
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

} // namespace StageDeskTest
