#pragma once

// The centre panel in a pool of fake modes: a capability fixture, devices with control
// data, the plug-in object built as the shell builds it, and the recording sink.
#include "stagedeskfixture.h"
#include "statemodelfixture.h"

#include <centertoolwidget.h>
#include <containerwidget.h>
#include <iconfigure.h>
#include <ilumeomode.h>
#include <pluginmanager.h>
#include <presetdialog.h>
#include <programplugin.h>
#include <propertyframe.h>
#include <stagedeskwidget.h>

#include <QList>

#include <memory>

namespace CentreTest {

struct Heard
{
    int kind;
    int subType;
};

// A mode of another plug-in: records what it is told; may send one message in turn.
template<typename Base>
class FakeMode : public Base
{
public:
    explicit FakeMode(QList<QPair<QString, Heard>> *log, const QString &name) : m_log(log), m_name(name) {}
    void notifyMessage(PluginMsgBase *msg) override
    {
        m_log->append({m_name, Heard{msg->kind, msg->subType}});
        if (onMessage) {
            auto once = onMessage;
            onMessage = nullptr;
            once(msg);
        }
    }
    std::function<void(PluginMsgBase *)> onMessage;

private:
    QList<QPair<QString, Heard>> *m_log;
    QString m_name;
};

constexpr int kModel = 0x6207; // one decimal for the speed, no special load path

StateModel::DeviceBaseInfo centreDevice(const QString &port, int model = kModel, double version = 2.0);

class CentreFixture : public StageDeskTest::StageDeskFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Capability attributes per element on top of the defaults.
    virtual QList<QPair<QString, QList<QPair<QString, QString>>>> capabilityElements() const;
    // Adds a registered online device with control data in the given modes.
    StateModel::DeviceBaseInfo addDevice(const QString &port, int workMode = 1, int editTarget = 0,
                                         int model = kModel);
    void select(const QList<StateModel::DeviceBaseInfo> &devices);
    StateModel::GlobalInfo global(const StateModel::DeviceBaseInfo &device) const;
    void setGlobal(const StateModel::DeviceBaseInfo &device, const StateModel::GlobalInfo &global);
    void start();
    // Puts an open window into preset n of the device, so the preset holds data.
    void fillPreset(const StateModel::DeviceBaseInfo &device, int n, EInputSourceType type = EInputSourceType(1));
    // The recorded writes as "type/sub" texts, one per call (the first key of each map).
    QStringList writes() const;
    int writeCount() const;

    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<ProgramPlugin> plugin;
    StageDeskWidget *centre = nullptr;
    QList<QPair<QString, Heard>> heard;
    FakeMode<LumeoCore::ILumeoMode> *core = nullptr;
    FakeMode<LumeoCore::IToolMode> *tool = nullptr;
    FakeMode<LumeoCore::IDeviceTreeMode> *navigation = nullptr;
};

} // namespace CentreTest
