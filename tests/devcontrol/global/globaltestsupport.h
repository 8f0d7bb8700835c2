/*
 * Gives the controller tests a known state in the shared models and short ways to fill and read
 * them. The models are singletons that outlive a test, so the fixture resets them and loads one
 * capability before the test, then clears control data, selection and scenes after it. A test
 * stores a device's settings, runs a controller, and reads the outcome back through the same
 * models or from the packages the fake server recorded. At its end it can check that the count of
 * live tokens has returned to where it started.
 */
#pragma once

// Shared helpers of the global and scene controller tests: models reset per test,
// control data of a device, a selected group of combinable devices.

#include "../devcontroltestsupport.h"
#include "../../statemodel/statemodelfixture.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <netparamter.h>
#include <scenesdatamodel.h>
#include <tampinfo.h>

#include <qtwait.h>

#include <QCoreApplication>
#include <QHostAddress>

#include <initializer_list>

namespace GlobalTest {

constexpr int kModel = 0x6202;        // a 2.x model without capability entries
constexpr int kCombineModel = 0x6204; // combinable, from the capability the fixture loads
constexpr int kWG41Model = 0x7102;

// Each value is cut to its low eight bits, so -1 becomes 0xFF and 300 becomes 0x2C.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

// The result can be null for a device that has no entry. globalOf and netOf check for that; a test
// that dereferences the pointer directly must have stored control data first.
inline StateModel::DeviceControlData *controlData(const StateModel::DeviceBaseInfo &dev)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
}

// A device without control data yields a default GlobalInfo, so the result alone does not tell a
// missing entry from one that was never filled.
inline StateModel::GlobalInfo globalOf(const StateModel::DeviceBaseInfo &dev)
{
    StateModel::GlobalInfo g;
    if (auto *c = controlData(dev))
        c->getGlobalInfo(g);
    return g;
}

inline StateModel::NetParamter netOf(const StateModel::DeviceBaseInfo &dev)
{
    StateModel::NetParamter n;
    if (auto *c = controlData(dev))
        c->getNetParamter(n);
    return n;
}

inline void setControlData(const StateModel::DeviceBaseInfo &dev, const StateModel::GlobalInfo &g, int current,
                           int loading, const StateModel::NetParamter *net = nullptr)
{
    StateModel::DeviceControlData data;
    data.setGlobalInfo(g);
    if (net)
        data.setNetParamter(*net);
    data.setCurrentScenesNo(current);
    data.setILoadingScenesNo(loading);
    // The old entry goes first, so the new record replaces it as a whole. Settings not passed in
    // are back at their defaults and are not carried over from an earlier call.
    StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(dev);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
}

inline void clearControlData()
{
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

inline LumeoTest::FakeZelServerProxy::SentRecord lastSent(const LumeoTest::FakeZelServerProxy &fake)
{
    // The list is fetched once, so the check for emptiness and the last record refer to the same
    // state even if another package is sent meanwhile. With nothing sent, a default record is
    // returned, because last() must not be called on an empty list.
    const auto sent = fake.sentPackages();
    return sent.isEmpty() ? LumeoTest::FakeZelServerProxy::SentRecord() : sent.last();
}

class GlobalFixture : public DevControlTest::ControllerFixture
{
protected:
    GlobalFixture()
    {
        // Only kCombineModel gets a capability entry here, the one that lets its devices be
        // combined. Tests that use kModel rely on that model having none.
        StateModelTest::resetModels(
            {StateModelTest::Capability{QStringLiteral("2.0"), kCombineModel, QStringLiteral("ZW38"), 2,
                                        {{QString(), {{QStringLiteral("SupportDeviceCombine"),
                                                       QStringLiteral("true")}}}}}});
        clearControlData();
    }
    ~GlobalFixture() override
    {
        clearControlData();
        // An empty selection is set again, so a group chosen by selectCombinedGroup does not reach
        // the next test.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        StateModel::ScenesDataModel::getInstance()->clearSceneData();
    }

    // Makes the devices the selected group, as the navigation does for a combined group.
    void selectCombinedGroup(const QList<StateModel::DeviceBaseInfo> &devices)
    {
        StateModel::DeviceDataInfo group;
        for (const auto &d : devices)
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        // Type 1 is what the model reports for a combined group. A failed ASSERT leaves only this
        // helper, and the calling test carries on.
        ASSERT_EQ(StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType(), 1);
    }

    void expectNoLeakedTokens()
    {
        // The count is polled, not read once, so a token released shortly after the last report
        // still passes. Call this after the last command of a test.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }))
            << TampInfo::liveCount() - liveTokensBefore << " tokens left";
    }
};

} // namespace GlobalTest
