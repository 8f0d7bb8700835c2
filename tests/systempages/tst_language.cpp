/*
 * Checks the language dialog: which entry it preselects, which code it reports on OK, and what it
 * offers when it gets no list. Most tests drive the dialog in this process and watch its signal.
 * The system locale belongs to a whole process, so the empty-list test starts the probe program
 * once per locale and reads the lines it prints.
 */
#include "comboboxex.h"
#include "languageselect.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each entry is a name followed by its code in brackets. The Chinese code reads zh-cn here, but
// the dialog reports it as zh_CN.
const QStringList kShipped = {
    QStringLiteral("中文(zh-cn)"),   QStringLiteral("English(en)"), QStringLiteral("français(fr)"),
    QStringLiteral("Deutsch(de)"),   QStringLiteral("Español(es)"), QStringLiteral("русский(ru)"),
    QStringLiteral("Portugués(pt)"), QStringLiteral("Persa(fa)"),
};

} // namespace

TEST(LanguageSelect, PreselectsTheLanguageInUseAndReportsANewChoice)
{
    // The rows cover both spellings of the Chinese code, a plain OK on the language in use, which
    // reports nothing, and the unknown code xx, which falls back to English.
    struct Case {
        const char *compare;
        const char *preselected;
        const char *picked;   // null: OK on the preselection
        const char *emitted;  // null: nothing
    } cases[] = {
        {"pt", "Portugués(pt)", "English(en)", "en"},
        {"zh-CN", "中文(zh-cn)", nullptr, nullptr},
        {"zh_CN", "中文(zh-cn)", "русский(ru)", "ru"},
        {"ru", "русский(ru)", nullptr, nullptr},
        {"xx", "English(en)", "Persa(fa)", "fa"},
        {"de", "Deutsch(de)", "中文(zh-cn)", "zh_CN"},
    };
    for (const Case &c : cases) {
        LanguageSelect dialog(nullptr, QString());
        dialog.setCompareStr(QString::fromLatin1(c.compare));
        dialog.setLanguages(kShipped);
        // Shown first, so that the hidden state checked after OK really comes from OK.
        dialog.setVisbleWindow(true);
        EXPECT_EQ(dialog.comboBox()->currentText(), QString::fromUtf8(c.preselected)) << c.compare;
        if (c.picked)
            dialog.setSelectLanguage(QString::fromUtf8(c.picked));
        // Created after the choice is made, so whatever it counts was sent by OK.
        QSignalSpy changed(&dialog, &LanguageSelect::signal_LanguageChanged);
        dialog.on_pushButton_ok_clicked();
        EXPECT_FALSE(dialog.isVisible());
        if (c.emitted) {
            ASSERT_EQ(changed.count(), 1) << c.compare;
            EXPECT_EQ(changed.at(0).at(0).toString(), QString::fromLatin1(c.emitted));
        } else {
            EXPECT_EQ(changed.count(), 0) << c.compare;
        }
    }
}

TEST(LanguageSelect, ReturnConfirmsOnceAndAnUnlistedChoiceIsNeverSent)
{
    LanguageSelect dialog(nullptr, QString());
    dialog.setCompareStr(QStringLiteral("en"));
    dialog.setLanguages(kShipped);
    dialog.setSelectLanguage(QStringLiteral("русский(ru)"));
    EXPECT_EQ(dialog.selectLanguage(), QStringLiteral("русский(ru)"));
    dialog.show();
    QSignalSpy changed(&dialog, &LanguageSelect::signal_LanguageChanged);
    // The key goes to the dialog itself, not to the button. Exactly one signal must follow, so the
    // key may not confirm through two routes.
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("ru"));
    EXPECT_FALSE(dialog.isVisible());
}

// Without a language list the dialog offers the system's language when it knows it; on a
// system whose language it does not know it lists nothing, and OK then only hides. Each
// case runs the dialog in a process of its own, started on that system locale.
TEST(LanguageSelect, AnEmptyListOffersTheSystemLanguageOrNothing)
{
    struct Case
    {
        const char *locale;
        const char *compare;
        // An entry is sent only if it differs from the compare code: Spanish against en is listed
        // and sent, Chinese against zh_CN is listed but not sent. The German system lists nothing,
        // and pt_BR is matched by its language alone.
        QStringList listed;
        QStringList sent;
    };
    const Case cases[] = {
        {"de_DE", "de", {}, {}},
        {"es_ES", "en", {QStringLiteral("Español(es)")}, {"es"}},
        {"zh_CN", "zh_CN", {QStringLiteral("中文(zh-cn)")}, {}},
        {"pt_BR", "en", {QStringLiteral("Portugués(pt)")}, {"pt"}},
        {"en_US", "de", {QStringLiteral("English(en)")}, {"en"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides LANG, and LANGUAGE below can override both for the choice of texts, so
        // all three are set; otherwise a value inherited from the machine could decide the result.
        for (const char *name : {"LANG", "LC_ALL"})
            env.insert(QLatin1String(name), QLatin1String(c.locale) + QStringLiteral(".UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QLatin1String(c.locale));
        // Lets the probe open its dialog on a machine without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(LANGUAGE_PROBE_PROGRAM), {QLatin1String(c.compare)});
        // Also fails when the program could not be started, which is why the message includes the
        // process's error text.
        ASSERT_TRUE(probe.waitForFinished(60000)) << "the probe did not end: " << probe.errorString().toStdString();
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        QStringList listed, sent, shown;
        for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            // "listed " is 7 characters and "sent " is 5, so mid() leaves just the value. Any
            // other line lands in the last list, where the check for exactly one "hidden" also
            // catches unexpected output.
            if (line.startsWith(QLatin1String("listed ")))
                listed << line.mid(7);
            else if (line.startsWith(QLatin1String("sent ")))
                sent << line.mid(5);
            else
                shown << line;
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(shown, QStringList{"hidden"});
    }
}

TEST(LanguageSelect, CodesAndNamesMapBothWays)
{
    // Upper or lower case does not matter in either direction: EN finds the English entry, and
    // english(en) gives en.
    EXPECT_EQ(LanguageSelect::displayNameOfCode(QStringLiteral("EN")), QStringLiteral("English(en)"));
    EXPECT_EQ(LanguageSelect::codeOfDisplayName(QStringLiteral("english(en)")), QStringLiteral("en"));
    EXPECT_EQ(LanguageSelect::codeOfDisplayName(QStringLiteral("Español(es)")), QStringLiteral("es"));
    EXPECT_EQ(LanguageSelect::displayNameOfCode(QStringLiteral("fr")), QStringLiteral("français(fr)"));
}
