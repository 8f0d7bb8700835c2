/*
 * Drives the panel in a fixed order: capability() and addDevice() fill the shared models, select()
 * makes the devices current, and build() lays out canvas and panel. After that openWindow(),
 * selectItems() and openPage() play the operator, and writes() lists the command keys recorded
 * since the sink was last cleared. The objects point to one another, so they are taken down in a
 * set order, panel first.
 */
#pragma once

// A canvas with real window items and the property panel beside it in a splitter, as
// the centre area holds them. The devices, their capabilities and control data are
// registered in the models; what reaches the devices is recorded by the sink.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <graphicsscene.h>
#include <propertyframe.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <edidata.h>
#include <globalinfo.h>
#include <scenesdatamodel.h>

#include <QGraphicsView>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <functional>
#include <memory>

// The plug-in object as the panel meets it: it hands out the centre splitter.
class PluginStandIn : public QObject
{
    Q_OBJECT
public:
    explicit PluginStandIn(QSplitter *splitter)
        : m_splitter(splitter)
    {
    }
    // Q_INVOKABLE puts the method into the meta-object, so it can be called by name through a
    // plain QObject pointer, without knowledge of this class.
    Q_INVOKABLE QSplitter *getSplitter() const { return m_splitter; }

private:
    // Borrowed: the fixture owns the splitter.
    QSplitter *m_splitter;
};

namespace StageDeskTest {

using Attributes = QList<QPair<QString, QString>>;

// The name is the same in every record, so records differ by type, number, group, size and timing
// only.
inline StateModel::InputPropertyData inputRecord(int type, int number, int group, QSize edid, int timing = 1)
{
    StateModel::InputPropertyData record;
    StateModel::InputInfo info;
    info.setInputType(type);
    info.setInputSourceNo(number);
    info.setGroupNo(group);
    info.setTimingStatus(timing);
    info.setName(QStringLiteral("DVI1"));
    record.setInputInfo(info);
    StateModel::EDIDData data;
    data.setActiveWidth(edid.width());
    data.setActiveHeight(edid.height());
    record.setEDIDData(data);
    return record;
}

// A key with masterCmd 3 and subCmd 5 reads "(3, 5)".
inline QString keyText(const CommonType::ST_CmdType &k)
{
    return QStringLiteral("(%1, %2)").arg(int(k.masterCmd)).arg(k.subCmd);
}

class PropertyPanelFixture : public StageDeskFixture
{
protected:
    static constexpr int kModel = 20001;

    void SetUp() override
    {
        StageDeskFixture::SetUp();
        // The value is static in GraphicsScene and so shared between tests; it is set here and
        // again in TearDown().
        GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmNormal);
    }
    void TearDown() override
    {
        // The panel is a child of the splitter, so it must go first: deleting it takes it out of
        // its parent. In the other order the splitter would delete it and the unique_ptr would
        // delete it a second time.
        panel.reset();
        splitter.reset();
        scene.reset();
        GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmNormal);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }

    // The capability of the model: wide window limits plus the given window and preset keys.
    static void capability(const Attributes &windowKeys, const Attributes &presetKeys = {})
    {
        // The far limits leave room for the smallest window: 3840 - 64 = 3776 across and 2160 - 64
        // = 2096 down.
        Attributes window{{"WindowMinWidth", "64"},    {"WindowMinHeight", "64"}, {"WindowMaxWidth", "3840"},
                          {"WindowMaxHeight", "2160"}, {"WindowLeftX", "0"},      {"WindowRightX", "3776"},
                          {"WindowUpY", "0"},          {"WindowDownY", "2096"},   {"AnyPositionWindow", "true"},
                          {"WindowCount", "16"}};
        // Appended, not merged: a key that is already among the defaults would be listed twice.
        window += windowKeys;
        QList<QPair<QString, Attributes>> elements{{QStringLiteral("windowProperty"), window}};
        // Without preset keys the element is left out altogether, not added empty.
        if (!presetKeys.isEmpty())
            elements.append({QStringLiteral("presetProperty"), presetKeys});
        StateModelTest::resetModels({{QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2, elements}});
    }

    StateModel::DeviceBaseInfo addDevice(const QString &port, int workMode = 1, int deviceMode = 0)
    {
        StateModel::DeviceBaseInfo device = makeDevice(port, kModel, 2.0);
        device.setLinkPortDescName(port);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlData data;
        // The list takes a copy of the input record, so a test that wants another one changes it
        // before it adds the device.
        data.setInputResolution({input});
        StateModel::GlobalInfo global;
        // Read first and stored back below, so only the two modes differ from the defaults.
        data.getGlobalInfo(global);
        global.setWorkMode(DeviceWorksModeType(workMode));
        global.setDeviceModel(DeviceMode(deviceMode));
        data.setGlobalInfo(global);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 4);
        // The order of adding counts: select() makes the first device the current one.
        devices.append(device);
        return device;
    }

    void select()
    {
        StateModel::DeviceDataInfo group;
        for (const StateModel::DeviceBaseInfo &d : devices)
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        // Needs at least one added device, as first() must not be called on an empty list.
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(devices.first());
        StateModel::InputInfo info = input.getInputInfo();
        StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(info);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
    }

    // The canvas and the panel beside it, as the centre splitter holds them; afterInit
    // runs once the panel has its controls, before it learns the devices.
    void build(const std::function<void()> &afterInit = {})
    {
        // Same order as in TearDown(), so a test may call build() more than once.
        panel.reset();
        splitter.reset();
        scene.reset();
        scene = std::make_unique<GraphicsScene>();
        scene->initData();
        splitter = std::make_unique<QSplitter>(Qt::Horizontal);
        view = new QGraphicsView(scene.get(), splitter.get());
        panel = std::unique_ptr<PropertyFrame>(new PropertyFrame(splitter.get()));
        plugin = std::make_unique<PluginStandIn>(splitter.get());
        panel->setParentWindow(plugin.get());
        // Adding the view before the panel puts the canvas at index 0 of the splitter and the
        // panel at index 1.
        splitter->addWidget(view);
        splitter->addWidget(panel.get());
        splitter->setChildrenCollapsible(false);
        panel->initControls();
        splitter->resize(1400, 900);
        splitter->show();
        if (afterInit)
            afterInit();
        panel->slot_deviceTreeActiveStatusChanged();
        panel->signalUIPropertyUpdate();
    }

    WindowItem *openWindow(QPointF pos = QPointF(100, 50))
    {
        WindowItem *window = scene->addWindowItem(pos, QRectF(0, 0, 7680, 4320));
        // Drops the commands sent while the window was opened, and all calls before them, so
        // writes() starts with what the test does next.
        sink.calls.clear();
        return window;
    }

    void selectItems(QList<QGraphicsItem *> items) { panel->selectItemChanged(items); }

    // The operator's click on a page's tab.
    enum Page { LayoutPage = 0, ImageQualityPage = 1, AdvancePage = 2 };
    // The enum values are indexes into tabButtons() and must follow the order of the tabs.
    void openPage(Page page) { QTest::mouseClick(panel->tabButtons().at(page), Qt::LeftButton); }

    QStringList writes() const
    {
        QStringList out;
        // Only the first key of each map is listed, so a write with several keys still gives one
        // text.
        for (const auto &call : sink.calls)
            if (call.kind == QLatin1String("write") && !call.devices.isEmpty())
                out.append(keyText(call.devices.first()));
        return out;
    }

    StateModel::InputPropertyData input = inputRecord(3, 1, 1, QSize(1920, 1080));
    QList<StateModel::DeviceBaseInfo> devices;
    std::unique_ptr<GraphicsScene> scene;
    std::unique_ptr<QSplitter> splitter;
    std::unique_ptr<PluginStandIn> plugin;
    // Owned by the splitter and deleted with it, so the pointer is invalid once the splitter is
    // reset.
    QGraphicsView *view = nullptr;
    std::unique_ptr<PropertyFrame> panel;
};

} // namespace StageDeskTest
