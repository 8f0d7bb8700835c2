/*
 * Draws the system dialogs under the application style sheet and judges them by what ends up on
 * screen. One test compares screenshots of dialogs put into a fixed state, one looks for cut
 * captions in two languages, and one checks the exact widths of the reset buttons. Every test
 * keeps a StyleSheet object for its whole body and creates its dialogs after it, so they are
 * destroyed before the sheet is cleared. The language tests install a translator before they build
 * a dialog and remove it at the end of each pass.
 */
#include "../lumeowidgets/widgettestsupport.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "frmipsettings.h"
#include "frmtestscreen.h"
#include "ipaddredit.h"
#include "neutralsetdialog.h"
#include "playscene.h"
#include "radiobuttonex.h"
#include "restoresaveip.h"
#include "systembackup.h"
#include "workmodesetting.h"

#include <devicescenesdata.h>
#include <scenesnamedata.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

namespace {

// The application style sheet for one test, as the program applies it.
struct StyleSheet {
    // The sheet is set on qApp, so it reaches every widget in the process and not just the dialog
    // being tested.
    StyleSheet() { LumeoResource::applyApplicationStyleSheet(qApp); }
    // Clearing it in the destructor also covers a test that a failed ASSERT leaves early, so the
    // next test starts unstyled.
    ~StyleSheet() { qApp->setStyleSheet(QString()); }
};

} // namespace

TEST(SystemDialogScreens, TheDialogsDrawTheirPartsWithTheApplicationStyle)
{
    StyleSheet style;
    {
        // Each dialog has a block of its own and is gone before the next one is built.
        FrmIpSettings dialog(nullptr, QString(), false, true);
        // The false says DHCP is off, so the three addresses count as manual ones.
        dialog.setDefaultIP({"192.168.0.10", "255.255.255.0", "192.168.0.1"}, false);
        WidgetTest::checkScreenshot(&dialog, QStringLiteral("system_network"),
                                    {static_cast<QWidget *>(dialog.ipEdit()), dialog.findChild<QPushButton *>("BxOkButton"),
                                     dialog.resetButton()});
    }
    {
        WorkModeSetting dialog(nullptr, QString());
        // Mode 0 highlights the first button; mode 1 would highlight the second.
        dialog.updateBtnUI(0);
        dialog.show();
        WidgetTest::checkScreenshot(&dialog, QStringLiteral("system_workmode"),
                                    {static_cast<QWidget *>(dialog.firstButton()), dialog.secondButton()});
    }
    {
        FrmTestScreen dialog(nullptr, QString());
        dialog.setVisbleWindow(true);
        WidgetTest::checkScreenshot(&dialog, QStringLiteral("system_testscreen"), {static_cast<QWidget *>(dialog.comboBox())});
    }
    {
        // The dialog is given a pointer to this map, so the map is declared first and outlives it.
        QMap<int, StateModel::DeviceScenesData> presets;
        for (int i = 0; i < 3; ++i) {
            StateModel::DeviceScenesData p;
            p.setScenesNo(i);
            p.setIsAvailable(true);
            // Only preset 1 gets a name of its own; presets 0 and 2 get a null string.
            p.getRenameScenes().setRename(i == 1 ? QStringLiteral("晨间场景") : QString());
            presets.insert(i, p);
        }
        PlayScene dialog(nullptr, QStringLiteral("Play"));
        dialog.initSceneTimeTable(&presets);
        dialog.setScenesIsExit({true, true, true});
        // The Chinese preset name is drawn with the CJK font.
        WidgetTest::checkScreenshot(&dialog, QStringLiteral("system_playscene"),
                                    {static_cast<QWidget *>(dialog.rowCheckBoxes()[1]), dialog.systemTimeLabel()});
    }
    {
        NeutralSetDialog dialog;
        dialog.m_deviceName = QStringLiteral("ZW38");
        dialog.showNeutralDialog();
        // The slot is called directly in place of a click, before the picture is checked for the
        // custom model edit.
        dialog.slot_customClicked();
        WidgetTest::checkScreenshot(&dialog, QStringLiteral("system_branding"),
                                    {static_cast<QWidget *>(dialog.customModelEdit()),
                                     dialog.findChild<QPushButton *>("BxOkButton")});
    }
}

TEST(SystemDialogScreens, InBothLanguagesNoCaptionIsCut)
{
    StyleSheet style;
    for (const char *language : {"en", "zh_CN"}) {
        QTranslator catalogue;
        // A catalogue that does not load ends the test here, since the checks below would
        // otherwise run on untranslated text.
        ASSERT_TRUE(catalogue.load(QStringLiteral("lumeowidgets_") + QLatin1String(language),
                                   QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        // The translator goes in before the dialogs are constructed, so texts looked up in their
        // constructors are already translated.
        QCoreApplication::installTranslator(&catalogue);
        FrmIpSettings network(nullptr, QString(), false, true);
        WorkModeSetting workMode(nullptr, QString());
        FrmTestScreen testScreen(nullptr, QString());
        RestoreSaveIp reset(nullptr, QString());
        systemBackup backup(nullptr, QString(), true);
        // The second member becomes part of the picture's file name: "en" with "network" gives
        // en_network.png.
        const std::pair<QWidget *, const char *> dialogs[] = {{&network, "network"},
                                                              {&workMode, "workmode"},
                                                              {&testScreen, "testscreen"},
                                                              {&reset, "reset"},
                                                              {&backup, "backup"}};
        for (const auto &d : dialogs) {
            d.first->show();
            // Pending layout and paint events are handled first, so the grab and the caption check
            // see final sizes.
            QCoreApplication::processEvents();
            // The picture is saved before the check, so it is there to look at when a caption is
            // reported.
            d.first->grab().save(WidgetTest::screenshotDir()
                                 + QStringLiteral("/%1_%2.png").arg(QLatin1String(language), QLatin1String(d.second)));
            // The cut captions are joined into one string, so a failure prints their texts and not
            // just a count.
            EXPECT_EQ(WidgetTest::cutCaptions(d.first).join(QStringLiteral("; ")).toStdString(), "")
                << language << " " << d.second;
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}

// The reset choices keep their own widths and grow only as far as a language's text needs,
// never over the whole row.
TEST(SystemDialogScreens, TheResetChoicesTakeOnlyTheWidthTheirTextNeeds)
{
    StyleSheet style;
    for (const char *language : {"en", "zh_CN"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("lumeowidgets_") + QLatin1String(language),
                                   QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        RestoreSaveIp reset(nullptr, QString());
        reset.show();
        QCoreApplication::processEvents();
        // The number beside each button is its own width, the least it may have.
        const std::pair<QAbstractButton *, int> choices[] = {
            {reset.saveIpButton(), 90}, {reset.savePartButton(), 120}, {reset.allResetButton(), 90}};
        for (const auto &c : choices) {
            // With a base of 90, a size hint of 75 expects a width of 90 and a hint of 104 expects
            // 104. The comparison is exact, so a button stretched across the row fails too.
            const int needed = c.first->sizeHint().width();
            EXPECT_EQ(c.first->width(), qMax(c.second, needed))
                << qPrintable(c.first->text());
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}
