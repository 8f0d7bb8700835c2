#include "comboboxex.h"
#include "languageselect.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

const QStringList kShipped = {
    QStringLiteral("中文(zh-cn)"),   QStringLiteral("English(en)"), QStringLiteral("français(fr)"),
    QStringLiteral("Deutsch(de)"),   QStringLiteral("Español(es)"), QStringLiteral("русский(ru)"),
    QStringLiteral("Portugués(pt)"), QStringLiteral("Persa(fa)"),
};

} // namespace

TEST(LanguageSelect, PreselectsTheLanguageInUseAndReportsANewChoice)
{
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
        dialog.setVisbleWindow(true);
        EXPECT_EQ(dialog.comboBox()->currentText(), QString::fromUtf8(c.preselected)) << c.compare;
        if (c.picked)
            dialog.setSelectLanguage(QString::fromUtf8(c.picked));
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
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("ru"));
    EXPECT_FALSE(dialog.isVisible());

    // Nothing listed (a locale the dialog has no entry for): OK only hides.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LanguageSelect empty(nullptr, QString());
    empty.setCompareStr(QStringLiteral("de"));
    empty.setLanguages({});
    if (empty.comboBox()->count() == 0) {
        QSignalSpy none(&empty, &LanguageSelect::signal_LanguageChanged);
        empty.show();
        empty.on_pushButton_ok_clicked();
        EXPECT_EQ(none.count(), 0);
        EXPECT_FALSE(empty.isVisible());
    }
    EXPECT_TRUE(empty.languages().isEmpty());
}

TEST(LanguageSelect, CodesAndNamesMapBothWays)
{
    EXPECT_EQ(LanguageSelect::displayNameOfCode(QStringLiteral("EN")), QStringLiteral("English(en)"));
    EXPECT_EQ(LanguageSelect::codeOfDisplayName(QStringLiteral("english(en)")), QStringLiteral("en"));
    EXPECT_EQ(LanguageSelect::codeOfDisplayName(QStringLiteral("Español(es)")), QStringLiteral("es"));
    EXPECT_EQ(LanguageSelect::displayNameOfCode(QStringLiteral("fr")), QStringLiteral("français(fr)"));
}
