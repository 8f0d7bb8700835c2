// The tool strip and the centre panel as the shell joins them: the real tool plug-in and
// the real centre plug-in in one pool, each message sent by one read by the other.
#include "centrefixture.h"

#include <graphicsscene.h>
#include <osditem.h>
#include <tooldeskplugin.h>
#include <tooldesksetwidget.h>
#include <tooldeskwidgetmanager.h>
#include <windowitemmanager.h>

#include <suspensionboxcomponent.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace CentreTest;

namespace {

class ToolAndCentre : public CentreFixture
{
protected:
    void startBoth()
    {
        start();
        toolPlugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(toolPlugin->initialize({}, &error)) << error.toStdString();
        toolPlugin->extensionsInitialized();
        strip = toolPlugin->widgetManager();
        ASSERT_NE(strip, nullptr);
    }
    void TearDown() override
    {
        toolPlugin.reset();
        CentreFixture::TearDown();
    }
    WindowItemManager *pvwManager() const
    {
        return centre->pvwContainer()->getScene()->getWindowItemManger();
    }

    std::unique_ptr<Tooldesk::TooldeskPlugin> toolPlugin;
    Tooldesk::TooldeskWidgetManager *strip = nullptr;
};

} // namespace

TEST_F(ToolAndCentre, TheToolStripsSettingsReachTheCanvasWithTheirValues)
{
    const auto a = addDevice("COM1");
    select({a});
    startBoth();

    // Work mode: the centre arranges itself for the mode the strip chose, both ways.
    strip->sendWorkModeSetting(0);
    EXPECT_EQ(centre->workMode(), 0);
    strip->sendWorkModeSetting(1);
    EXPECT_EQ(centre->workMode(), 1);

    // The output mosaic as sync source restricts the PVW canvas's windows; the flag of
    // the sync source follows the strip both ways.
    strip->sendIsOPTMOSIACSyncSource(true);
    EXPECT_TRUE(pvwManager()->getIsHasOPTMOSIC());
    EXPECT_TRUE(pvwManager()->getIsHasOPTMOSICBySourceSyc());
    strip->sendIsOPTMOSIACSyncSource(false);
    EXPECT_FALSE(pvwManager()->getIsHasOPTMOSICBySourceSyc());

    // A layout change reaches the devices as a split.
    sink.calls.clear();
    strip->sendLayoutSetting(131074);
    EXPECT_TRUE(writes().contains(QStringLiteral("19/0"))) << writes().join(',').toStdString();

    // Effect and speed: the centre reads neither and writes nothing.
    sink.calls.clear();
    strip->sendEffectSetting(12);
    strip->sendEffectSpeedSetting(1.5f);
    EXPECT_EQ(writeCount(), 0);

    strip->sendShowPresetDialog();
    EXPECT_TRUE(centre->getPresetDialog()->isVisible());
}

TEST_F(ToolAndCentre, TheCentresMessagesReachTheToolStrip)
{
    const auto a = addDevice("COM1");
    select({a});
    startBoth();
    Tooldesk::TooldeskSetWidget *page = strip->setWidget();
    ASSERT_NE(page, nullptr);
    plugin->enableSwitchSourceEffect(false);
    EXPECT_FALSE(page->effectBox()->isEnabled());
    plugin->enableSwitchSourceEffect(true);
    EXPECT_TRUE(page->effectBox()->isEnabled());

    QSignalSpy osd(strip, &Tooldesk::TooldeskWidgetManager::signal_OSDStatusChanged);
    plugin->changeOsdSwitch();
    plugin->closeOsd();
    ASSERT_EQ(osd.count(), 2);
    EXPECT_FALSE(osd.at(0).at(0).toBool());
    EXPECT_TRUE(osd.at(1).at(0).toBool());
}

// A sender with only a change code (deleting or re-reading pictures) and a sender with a
// whole record both reach the canvas as one OSD change.
TEST(ToolToStageDeskMsgTest, TheOsdChangeIsTheRecordOrTheChangeCodeGiven)
{
    ToolToStageDeskMsg msg;
    msg.osdChanged.msgType = OSDChanged::Logo;
    msg.osdChanged.text = QStringLiteral("kept");
    EXPECT_EQ(msg.osdChange().msgType, OSDChanged::Logo);
    msg.osdChangeType = 12;
    EXPECT_EQ(msg.osdChange().msgType, OSDChanged::CloseBackgrounds);
    EXPECT_EQ(msg.osdChange().text, QStringLiteral("kept"));
    msg.osdChangeType = 0;
    EXPECT_EQ(msg.osdChange().msgType, OSDChanged::Text);
}

// Each OSD sender of the strip hands the centre one whole record: the sender's type, and
// the picture, text and place the page gave, as the centre's OSD branch reads it.
TEST_F(ToolAndCentre, EachOsdSenderHandsTheCentreItsRecord)
{
    const auto a = addDevice("COM1");
    select({a});
    startBoth();
    OSDChanged given;
    given.msgType = OSDChanged::CloseLogos; // each sender sets its own
    given.kind = 3;
    given.position = QPointF(12, 34);
    given.image = QImage(16, 8, QImage::Format_RGB32);
    given.image.fill(Qt::red);
    given.text = QStringLiteral("Welcome");
    given.textColor = Qt::yellow;
    given.imageNo = 7;
    given.imageSource = 2;

    using Send = std::function<void()>;
    const struct
    {
        const char *sender;
        Send send;
        int msgType;
        bool carriesPayload;
    } rows[] = {
        {"sendOSDTextSetting", [&] { strip->sendOSDTextSetting(given); }, OSDChanged::Text, true},
        {"sendOSDImageSetting", [&] { strip->sendOSDImageSetting(given); }, OSDChanged::Picture, true},
        {"sendLogoSetting", [&] { strip->sendLogoSetting(given); }, OSDChanged::Logo, true},
        {"sendBGSetting", [&] { strip->sendBGSetting(given); }, OSDChanged::Background, true},
        {"sendOSDSetting", [&] { strip->sendOSDSetting(given); }, OSDChanged::CloseLogos, true},
        {"sendOSDStateChanged(true)", [&] { strip->sendOSDStateChanged(true); }, OSDChanged::OsdOn, false},
        {"sendOSDStateChanged(false)", [&] { strip->sendOSDStateChanged(false); }, OSDChanged::OsdOff, false},
        {"deleteCurrentImage(4, 1)", [&] { strip->deleteCurrentImage(4, 1); }, OSDChanged::CloseBackgrounds, false},
        {"deleteCurrentImage(4, 0)", [&] { strip->deleteCurrentImage(4, 0); }, OSDChanged::RereadBackgrounds, false},
        {"deleteCurrentImage(3, 1)", [&] { strip->deleteCurrentImage(3, 1); }, OSDChanged::CloseLogos, false},
        {"deleteCurrentImage(3, 0)", [&] { strip->deleteCurrentImage(3, 0); }, OSDChanged::RereadLogos, false},
        {"deleteCurrentImage(1, 1)", [&] { strip->deleteCurrentImage(1, 1); }, OSDChanged::Text, false},
        {"deleteCurrentImage(1, 0)", [&] { strip->deleteCurrentImage(1, 0); }, 15, false},
        {"deleteCurrentImage(0, 1)", [&] { strip->deleteCurrentImage(0, 1); }, OSDChanged::CloseOsds, false},
        {"deleteCurrentImage(0, 0)", [&] { strip->deleteCurrentImage(0, 0); }, OSDChanged::RereadOsds, false},
    };
    for (const auto &row : rows) {
        OSDChanged received;
        heard.clear();
        // Every mode of the pool is handed the one message the centre reads.
        core->onMessage = [&](PluginMsgBase *msg) {
            ASSERT_EQ(msg->kind, 5);
            ASSERT_EQ(msg->subType, ToolToStageDeskMsg::MsgType_OSDChanged);
            received = static_cast<ToolToStageDeskMsg *>(msg)->osdChange();
        };
        row.send();
        core->onMessage = nullptr;
        int toCore = 0;
        for (const auto &h : heard)
            toCore += h.first == QLatin1String("core") ? 1 : 0;
        ASSERT_EQ(toCore, 1) << row.sender;
        EXPECT_EQ(received.msgType, row.msgType) << row.sender;
        if (row.carriesPayload) {
            EXPECT_EQ(received.kind, 3) << row.sender;
            EXPECT_EQ(received.position, QPointF(12, 34)) << row.sender;
            EXPECT_EQ(received.image, given.image) << row.sender;
            EXPECT_EQ(received.text, QStringLiteral("Welcome")) << row.sender;
            EXPECT_EQ(received.textColor, QColor(Qt::yellow)) << row.sender;
            EXPECT_EQ(received.imageNo, 7) << row.sender;
            EXPECT_EQ(received.imageSource, 2) << row.sender;
        } else {
            EXPECT_TRUE(received.image.isNull()) << row.sender;
            EXPECT_TRUE(received.text.isEmpty()) << row.sender;
        }
    }
}

// The centre reads what the record carries: a logo from the strip lands on the canvas
// being edited with the strip's picture.
TEST_F(ToolAndCentre, ALogoFromTheStripLandsOnTheCanvasWithItsPicture)
{
    const auto a = addDevice("COM1");
    select({a});
    startBoth();
    OSDChanged logo;
    logo.image = QImage(16, 8, QImage::Format_RGB32);
    logo.image.fill(Qt::green);

    strip->sendLogoSetting(logo);
    const auto logos = pvwManager()->getItemListByType(WindowItemManager::kLogoKind);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(static_cast<OSDItem *>(logos.front())->getImageOriginal(), logo.image);

    // Closing it takes it off the canvas, also while its picture has no record yet.
    pvwManager()->deleteOSDItem(logos.front(), false);
    EXPECT_TRUE(pvwManager()->getItemListByType(WindowItemManager::kLogoKind).empty());
}

// New Preset on the strip's Setting page opens the centre's preset dialog; Escape leaves it
// open (the dialog takes no key), its Cancel button closes it.
TEST_F(ToolAndCentre, TheNewPresetDialogStaysOpenOnEscapeAndClosesOnCancel)
{
    const auto a = addDevice("COM1");
    select({a});
    startBoth();
    QPushButton *host = strip->setWidget()->toolButton(QStringLiteral("PresetNew"));
    ASSERT_NE(host, nullptr);
    QWidget *target = nullptr;
    for (QWidget *child : host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->inherits("CustomToolButton"))
            target = child;
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QWidget *dialog = centre->getPresetDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "Escape closed it";
    QPushButton *cancel = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->property("isNormalButton").toBool() && button->isVisible())
            cancel = button;
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}
