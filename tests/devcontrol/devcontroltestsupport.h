#pragma once

#include <devicecontrollerbase.h>
#include <devicecontrolproxy.h>
#include <registerimageresponder.h>

#include <QList>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace DevControlTest {

// A device of the given link and connect ID with a valid model number.
StateModel::DeviceBaseInfo makeDevice(const QString &commPort, int connectId, int modelId = 0x6202,
                                      double version = 2.0);

// What the result model reported, in order.
struct Reports
{
    Reports();
    int count() const { return spy->count(); }
    bool success(int i) const;
    QList<StateModel::st_ResultData> results(int i) const;
    std::unique_ptr<QSignalSpy> spy;
};

// The threaded fake proxy with register images, reached through the controllers'
// proxy seam, for one test; parameterised by the completion mode.
class ControllerFixture : public ::testing::TestWithParam<LumeoTest::FakeZelServerProxy::CompletionMode>
{
protected:
    ControllerFixture();
    ~ControllerFixture() override;

    LumeoTest::FakeZelServerProxy fake;
    LumeoTest::RegisterImageResponder images;
    DevControl::ScopedServerProxy seam;
    int liveTokensBefore = 0;
};

std::string modeName(const ::testing::TestParamInfo<LumeoTest::FakeZelServerProxy::CompletionMode> &info);

} // namespace DevControlTest
