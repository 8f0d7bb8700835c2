#pragma once

// Shared helpers of the state library tests: capability files in a temporary folder,
// a device manager that publishes the lists a test gives it, and a reset of the
// singletons between tests.
#include <devicebookmodel.h>
#include <devicecapabilitycollection.h>
#include <devicecontroldatamodel.h>
#include <scenesdatamodel.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace StateModelTest {

// One capability file: version, model id, name, country, and per element its
// attributes.
struct Capability
{
    QString version;
    int modelId = 0;
    QString name;
    int country = 2;
    QList<QPair<QString, QList<QPair<QString, QString>>>> elements;
};

inline void writeCapabilities(const QString &folder, const QList<Capability> &capabilities)
{
    int n = 0;
    for (const Capability &c : capabilities) {
        QFile file(QDir(folder).filePath(QStringLiteral("cap%1.xml").arg(n++)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        xml += QStringLiteral("<DeviceCapability Version=\"%1\" ModelID=\"%2\" Name=\"%3\" Country=\"%4\"")
                   .arg(c.version)
                   .arg(c.modelId)
                   .arg(c.name)
                   .arg(c.country)
                   .toUtf8();
        // An element without a name carries root attributes.
        for (const auto &element : c.elements) {
            if (!element.first.isEmpty())
                continue;
            for (const auto &attribute : element.second)
                xml += " " + attribute.first.toUtf8() + "=\"" + attribute.second.toHtmlEscaped().toUtf8() + "\"";
        }
        xml += ">\n";
        for (const auto &element : c.elements) {
            if (element.first.isEmpty())
                continue;
            xml += "  <" + element.first.toUtf8();
            for (const auto &attribute : element.second)
                xml += " " + attribute.first.toUtf8() + "=\"" + attribute.second.toHtmlEscaped().toUtf8() + "\"";
            xml += "/>\n";
        }
        xml += "</DeviceCapability>\n";
        file.write(xml);
    }
}

// Empties every model and loads the given capabilities as the registry's only ones.
inline void resetModels(const QList<Capability> &capabilities = {})
{
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
    registry->setDeviceManagerLink(nullptr);
    registry->clearDevice();
    registry->delDeviceData();
    registry->setCurSelDevice(StateModel::DeviceDataInfo());
    StateModel::ScenesDataModel::getInstance()->clearSceneData();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeCapabilities(dir.path(), capabilities);
    DeviceCapabilityCollection::deleteInstance();
    registry->loadXmlConfig(dir.path());
}

inline StateModel::DeviceBaseInfo device(int model, const QString &port, int connectId = 0, double version = 2.0)
{
    StateModel::DeviceBaseInfo d;
    d.setDevModelID(model);
    d.setCommPortName(port);
    d.setLinkPortDescName(port);
    d.setConnectID(static_cast<signed char>(connectId));
    d.setProtolVersion(version);
    return d;
}

// A device manager that answers every call and publishes the lists a test hands it.
class FakeDeviceManager : public StateModel::DeviceManagerLink
{
public:
    void setProxyServerPath(const QString &path) override { serverPath = path; }
    void setNeedTogetModeIdList(const QList<int> &ids) override { modelIds = ids; }
    bool initProcess() override { return initProcessResult; }
    bool initServer() override { return true; }
    bool connectController() override
    {
        ++connectRequests;
        return true;
    }
    bool reconnectdev(bool) override
    {
        ++connectRequests;
        return true;
    }
    void closeServer() override {}
    void disconnetServer() override {}
    void releaseProxyInstance() override {}
    QList<STDevBaseInfo> getAllConnectedDevices() override { return connected; }

    // `listedByServer`: the devices the server listed, those the model filter dropped included.
    void publish(const QList<STDevBaseInfo> &devices, int listedByServer = -1)
    {
        connected = devices;
        emit signals_completeConnectAllController(devices, listedByServer);
    }

    QString serverPath;
    QList<int> modelIds;
    bool initProcessResult = true;
    int connectRequests = 0;
    QList<STDevBaseInfo> connected;
};

inline STDevBaseInfo entry(int model, const QString &port, int connectId = 0, bool online = true)
{
    STDevBaseInfo e;
    e.setDevModelID(model);
    e.setCommPortName(port);
    e.setLinkPortDescName(port);
    e.setConnectID(static_cast<signed char>(connectId));
    e.setIsOnlineState(online);
    return e;
}

} // namespace StateModelTest
