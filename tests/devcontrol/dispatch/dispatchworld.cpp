/*
 * Builds the shared fixture for the dispatch tests. The constructor installs a responder on the
 * fake proxy, makes that proxy the controllers' one, writes small capability descriptions into a
 * temporary folder, and then creates the main controller before loading the folder. Each request
 * first passes a check against the silent ports and is then either held or answered from the
 * register images. The list of silent ports is shared between the responder and the tests, so both
 * sides take the same mutex.
 */
#include "dispatchworld.h"

#include <devicebookmodel.h>
#include <devicecontrolproxy.h>
#include <dispatch/maincontroller.h>

#include <QFile>

namespace DispatchTest {

namespace {

// The name serves as both file name and Name attribute. The body is inserted without escaping, so
// it must be well-formed child elements. If the file cannot be opened, nothing is written and the
// folder lacks that model.
void writeCapability(const QString &folder, const QString &name, const char *version, const char *model,
                     const QByteArray &body = QByteArray())
{
    QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".xml"));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability Version=\"") + version
            + "\" ModelID=\"" + model + "\" Name=\"" + name.toUtf8() + "\" Country=\"0\">" + body
            + "</DeviceCapability>\n");
}

} // namespace

World::World() : fake(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread)
{
    images.attachTo(fake);
    restoreResponder();
    DevControl::setServerProxy(&fake);
    const QString d = dir.path();
    writeCapability(d, QStringLiteral("a_YH3_11"), "1.1", "0x7104");
    writeCapability(d, QStringLiteral("b_YH3_20"), "2.0", "0x7104");
    writeCapability(d, QStringLiteral("c_YH3_30"), "3.0", "0x7104");
    writeCapability(d, QStringLiteral("d_WF7L_20"), "2.0", "0x6202");
    writeCapability(d, QStringLiteral("e_WF7L_23"), "2.3", "0x6202");
    writeCapability(d, QStringLiteral("f_WG3_10"), "1.0", "0x7102");
    writeCapability(d, QStringLiteral("g_4K_21"), "2.1", "0x7109");
    // Only the newer HDR settings, and combined inputs.
    writeCapability(d, QStringLiteral("h_ZW38_25"), "2.5", "0x6204",
                    "<inputProperty IsSupportDVICombine=\"true\" IsSupportImageQuality=\"false\" IsSupportHotBack=\"false\"/>"
                    "<outputProperty SupportNewHDRsetting=\"true\" SupportHDRsetting=\"false\" IsSupportImageQuality=\"false\"/>"
                    "<OSDProperty SupportOsdList=\"false\"/><BkgProperty SupportbkgList=\"false\"/><sendProperty IsSupport3D=\"false\"/>");
    writeCapability(d, QStringLiteral("i_WF900_24"), "2.4", "0x620C",
                    "<outputProperty IsSupportImageQuality=\"true\"/><LogoProperty SupportLogoList=\"true\"/>"
                    "<sendProperty IsSupportTakeControlManually=\"true\"/>"
                    "<windowProperty IsClone=\"true\" IsImageQuality=\"true\"/><TemplateProperty IsSupport=\"true\"/>");
    writeCapability(d, QStringLiteral("j_WF900_20"), "2.0", "0x620C");
    writeCapability(d, QStringLiteral("k_BY5_30"), "3.0", "0x710D");
    writeCapability(d, QStringLiteral("l_unknown"), "2.0", "0x6210");
    writeCapability(d, QStringLiteral("m_YH3_10"), "1.0", "0x7104");
    SYSTEM_CONTROL::MainController::getInstance();
    StateModel::DeviceBookModel::getInstance()->loadXmlConfig(d);
}

void World::restoreResponder()
{
    // Empties the list so that every port answers again. setSilent locks the mutex itself, so this
    // call must not be made with the mutex held.
    setSilent({});
    fake.setResponder([this](const PackageBase &package) {
        bool silent = false;
        {
            // The lock covers the lookup only, so the image responder runs without it.
            QMutexLocker lock(&m_lock);
            silent = m_silentPorts.contains(LumeoTest::ImageKey::of(package).commPort);
        }
        if (silent) {
            LumeoTest::FakeZelServerProxy::Reply reply;
            reply.hold = true;
            return reply;
        }
        return images.respond(package);
    });
}

void World::setSilent(const QStringList &ports)
{
    QMutexLocker lock(&m_lock);
    m_silentPorts = ports;
}

World &world()
{
    // Lives for the process: the adapters keep its proxy until the end.
    static World *instance = new World();
    return *instance;
}

} // namespace DispatchTest
