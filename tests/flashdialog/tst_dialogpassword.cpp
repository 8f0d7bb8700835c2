#include "dialogpasswordex.h"

#include "customwindowbase.h"
#include "lineeditex.h"
#include "modalanswer.h"
#include "qtwait.h"
#include "systempages/accesscodes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct Codes : ::testing::Test
{
    Codes() { AccessCodes::setSettingsFile(dir.filePath("access.ini")); }
    ~Codes() override { AccessCodes::setSettingsFile(QString()); }

    // Types `code` and confirms with `how` ("ok" or "return"); the refusal box, if any, is answered.
    static QString attempt(DialogPasswordEx &dialog, const QString &code, const char *how = "ok")
    {
        auto *edit = dialog.findChild<LineEditEx *>("m_Ecc_PassWord");
        edit->setText(code);
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"), 2000);
        if (QByteArray(how) == "return") {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &key);
        } else {
            dialog.findChild<QPushButton *>("m_pushButto_ok")->click();
        }
        return answer.answeredCount() ? answer.texts(0).join(' ') : QString();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Codes, OnlyACodeOfTheTypesListOpensTheAdvancedOptions)
{
    const struct
    {
        EPasswordType type;
        const char *entry;
        bool accepted;
        const char *refusal;
    } cases[] = {
        {ePasswordAdvanced, "  jydpu  ", true, nullptr},
        {ePasswordAdvanced, "730914", true, nullptr},
        {ePasswordAdvanced, "JYDPU", false, "Password error, please repeat!"},
        {ePasswordAdvanced, "582036", false, "Password error, please repeat!"},
        {ePasswordNormal, "582036", true, nullptr},
        {ePasswordNormal, "   ", false, "Password error, please repeat!"},
        {ePasswordTypeError, "jydpu", false, "Password's type error!"},
        {EPasswordType(7), "jydpu", false, "Password error, please repeat!"},
    };
    for (const auto &c : cases) {
        DialogPasswordEx dialog(nullptr, c.type);
        ASSERT_NE(dialog.frame(), nullptr);
        EXPECT_TRUE(dialog.frame()->isVisible());
        const QString shown = attempt(dialog, c.entry);
        EXPECT_EQ(dialog.isOk(), c.accepted) << c.entry;
        if (c.refusal) {
            EXPECT_TRUE(shown.contains(c.refusal)) << c.entry << " " << shown.toStdString();
            EXPECT_FALSE(dialog.isHidden()) << c.entry; // it stays for another try
        } else {
            EXPECT_TRUE(shown.isEmpty()) << c.entry;
            EXPECT_TRUE(dialog.isHidden()) << c.entry;
            EXPECT_FALSE(dialog.frame()->isVisible()) << c.entry;
        }
    }
}

TEST_F(Codes, ReturnConfirmsEscapeStaysAndCancelRefuses)
{
    DialogPasswordEx dialog(nullptr, ePasswordAdvanced);
    auto *edit = dialog.findChild<LineEditEx *>("m_Ecc_PassWord");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &escape);
    EXPECT_FALSE(dialog.isHidden());
    EXPECT_FALSE(attempt(dialog, "wrong", "return").isEmpty());
    dialog.findChild<QPushButton *>("m_pushButton_cancel")->click();
    EXPECT_FALSE(dialog.isOk());
    EXPECT_TRUE(dialog.isHidden());

    DialogPasswordEx again(nullptr, ePasswordAdvanced);
    EXPECT_TRUE(attempt(again, "jydpu", "return").isEmpty());
    EXPECT_TRUE(again.isOk());
}

TEST_F(Codes, TheCallersExecEndsWithTheAnswerOrTheFramesCloseButton)
{
    auto *asked = new DialogPasswordEx(nullptr, ePasswordAdvanced);
    QTimer::singleShot(0, asked, [asked] {
        asked->findChild<LineEditEx *>("m_Ecc_PassWord")->setText("730914");
        asked->findChild<QPushButton *>("m_pushButto_ok")->click();
    });
    asked->exec();
    EXPECT_TRUE(asked->isOk());
    QPointer<CustomWindowBase> frame = asked->frame();
    delete asked;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());

    DialogPasswordEx closed(nullptr, ePasswordAdvanced);
    QTimer::singleShot(0, closed.frame(), [&] { closed.frame()->close(); });
    closed.exec();
    EXPECT_FALSE(closed.isOk());
}

TEST_F(Codes, TheCodesComeFromTheAccessSettings)
{
    {
        QSettings settings(dir.filePath("access.ini"), QSettings::IniFormat);
        settings.setValue("AccessCodes/UpgradeAdvancedType1", "zebra");
    }
    DialogPasswordEx changed(nullptr, ePasswordAdvanced);
    EXPECT_FALSE(attempt(changed, "jydpu").isEmpty());
    EXPECT_TRUE(attempt(changed, "zebra").isEmpty());
    EXPECT_TRUE(changed.isOk());
}
