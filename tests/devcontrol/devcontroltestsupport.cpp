/*
 * Shared setup for the device controller tests: it builds online devices, records what the single
 * result model reports, and puts a fake proxy behind the controllers' seam. The test parameter
 * picks the fake's completion mode, and modeName turns it into a readable test name suffix.
 */
#include "devcontroltestsupport.h"

#include <resultmodel.h>
#include <tampinfo.h>

namespace DevControlTest {

using LumeoTest::FakeZelServerProxy;

StateModel::DeviceBaseInfo makeDevice(const QString &commPort, int connectId, int modelId, double version)
{
    StateModel::DeviceBaseInfo device;
    device.setCommPortName(commPort);
    device.setLinkPortDescName(commPort);
    device.setConnectID(static_cast<signed char>(connectId));
    device.setDevModelID(modelId);
    device.setProtolVersion(version);
    device.setIsOnlineState(true);
    return device;
}

Reports::Reports()
{
    // The spy looks up the signal's argument types when it is constructed, so the list type must
    // be registered first.
    qRegisterMetaType<QList<StateModel::ST_ResultData>>("QList<ST_ResultData>");
    spy = std::make_unique<QSignalSpy>(StateModel::ResultModel::getInstance(),
                                       &StateModel::ResultModel::signal_ResultModel_Changed);
}

bool Reports::success(int i) const
{
    return spy->at(i).at(0).toBool();
}

QList<StateModel::st_ResultData> Reports::results(int i) const
{
    return spy->at(i).at(1).value<QList<StateModel::st_ResultData>>();
}

ControllerFixture::ControllerFixture()
    : fake(GetParam())
    , seam(&fake)
{
    images.attachTo(fake);
    // Taken before the test body runs, as a baseline for comparing the live count later.
    liveTokensBefore = TampInfo::liveCount();
}

ControllerFixture::~ControllerFixture() = default;

std::string modeName(const ::testing::TestParamInfo<FakeZelServerProxy::CompletionMode> &info)
{
    return info.param == FakeZelServerProxy::CompletionMode::WorkerThread ? "WorkerThread" : "PostedToCaller";
}

} // namespace DevControlTest
