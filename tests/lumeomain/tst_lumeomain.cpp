// A host driving the desktop GUI through the embedding library.

#include <lumeomian.h>

#include <systemconfigmodel.h>
#include <systemstatusbarmsgmodel.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

// The configuration model is reached through instance(), so the spies are connected before the
// first call and record just what the calls below emit.
TEST(LumeoMian, TheFirstActivationAlsoAdaptsTheCentreViewLaterOnesDoNot)
{
    LumeoMian lumeo;
    auto *config = StateModel::SystemConfigModel::instance();
    QSignalSpy activated(config, &StateModel::SystemConfigModel::signal_activeModeChanged);
    QSignalSpy adapted(config, &StateModel::SystemConfigModel::signal_adapterCenterView);

    lumeo.active(false); // leaves the first activation pending
    lumeo.activeLumeo(true);
    EXPECT_EQ(adapted.count(), 0);
    lumeo.active(true);
    lumeo.active(true);
    // Four calls give four notifications: active(false), activeLumeo(true) and active(true) twice.
    // The view is adapted at the first active(true) alone.
    EXPECT_EQ(activated.count(), 4);
    EXPECT_EQ(adapted.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toBool(), false);

    QSignalSpy language(config, &StateModel::SystemConfigModel::signal_currentLanguageChanged);
    lumeo.changeCurrentLanguage("zh_CN");
    ASSERT_EQ(language.count(), 1);
    EXPECT_EQ(language.at(0).at(0).toString(), "zh_CN");
    EXPECT_EQ(lumeo.getOutputFrame(1, "x", 2), 0);
    EXPECT_EQ(lumeo.startup(), 0);
    EXPECT_EQ(lumeo.getWidget(), nullptr);
}

TEST(LumeoMian, StatusMessagesArePassedOnWithTheirSignature)
{
    LumeoMian lumeo;
    // The string form of SIGNAL picks an overload by its argument list, so each spy counts one
    // signature. A message passed on through the other overload leaves a count of 0, and the
    // ASSERT stops before at(0) is read.
    QSignalSpy byLevel(&lumeo, SIGNAL(signal_statusBarMsg(QString, int)));
    QSignalSpy byColour(&lumeo, SIGNAL(signal_statusBarMsg(QString, QColor)));
    lumeo.slot_statusBarMsg(QString("saved"), 2);
    lumeo.slot_statusBarMsg(QString("failed"), QColor(Qt::red));
    ASSERT_EQ(byLevel.count(), 1);
    EXPECT_EQ(byLevel.at(0).at(1).toInt(), 2);
    ASSERT_EQ(byColour.count(), 1);
    EXPECT_EQ(byColour.at(0).at(0).toString(), "failed");
}
