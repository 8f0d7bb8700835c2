/*
 * Drives the four-octet address editor and the IP settings dialog with simulated keys, clicks and
 * direct calls, and compares what they display and emit with worked examples. The editor tests
 * read single octets and the focus widget, because moving from octet to octet is part of the
 * behaviour. The dialog tests fill the editors, confirm, and then expect either a message with the
 * dialog still open or one signal carrying address, mask, gateway and mode. Focus checks need an
 * exposed, active window, and a message needs its answer prepared before the confirming call.
 */
#include "systemtestsupport.h"

#include "frmipsettings.h"
#include "ipaddredit.h"
#include "radiobuttonex.h"

#include <QApplication>
#include <QHostAddress>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using SystemTest::shown;

namespace {

// Reads the octets separately, so a failure shows which one is wrong and blanks are not hidden
// between dots.
QStringList partTexts(const IpAddrEdit &edit)
{
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << edit.part(i)->text();
    return parts;
}

} // namespace

TEST(IpAddrEdit, SettextFillsTheOctetsOrEmptiesThem)
{
    struct Case {
        const char *text;
        QStringList parts;
    } cases[] = {
        {"192.168.0.10", {"192", "168", "0", "10"}},
        {"000.000.000.000", {"000", "000", "000", "000"}},
        {"256.1.1.1", {"", "", "", ""}},
        {"1.2.3", {"", "", "", ""}},
        {"", {"", "", "", ""}},
    };
    IpAddrEdit edit;
    for (const Case &c : cases) {
        edit.settext(QStringLiteral("9.9.9.9"));
        edit.settext(QString::fromLatin1(c.text));
        EXPECT_EQ(partTexts(edit), c.parts) << c.text;
    }
    edit.settext(QString());
    // With one octet filled, text() still writes all three dots, so 10 followed by three blanks
    // reads "10...".
    edit.part(0)->setText(QStringLiteral("10"));
    EXPECT_EQ(edit.text(), QStringLiteral("10..."));

    QSignalSpy changed(&edit, &IpAddrEdit::textchanged);
    edit.settext(QStringLiteral("10.1.2.3"));
    EXPECT_EQ(changed.count(), 3); // part 1 already held 10
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("10.1.2.3"));
}

TEST(IpAddrEdit, TypingAdvancesWhenTheOctetIsCompleteOrOnADot)
{
    // An octet is complete when no further digit could fit. After 19 a third digit still gives 190
    // to 199, so the focus stays; after 26 it would give at least 260, above 255, so the focus
    // moves on.
    IpAddrEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    struct Case {
        const char *typed;
        int focusAfter;
        const char *firstPart;
    } cases[] = {
        {"19", 0, "19"},
        {"26", 1, "26"},
        {"192", 1, "192"},
        {"1.", 1, "1"},
    };
    for (const Case &c : cases) {
        edit.settext(QString());
        edit.part(0)->setFocus();
        // QApplication::focusWidget() reports a widget only while its window is active, so the
        // index check below depends on this call.
        QApplication::setActiveWindow(&edit);
        QTest::keyClicks(edit.part(0), QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.part(0)->text(), QString::fromLatin1(c.firstPart)) << c.typed;
        EXPECT_EQ(edit.getIndex(qobject_cast<IpPartLineEdit *>(QApplication::focusWidget())), c.focusAfter)
            << c.typed;
    }

    // Capped at 223 where asked; 224 does not go in.
    edit.settext(QString());
    edit.setIPFirstSstrict();
    edit.part(0)->setFocus();
    // keyClicks sends every key to the widget named, wherever the focus is. The 4 therefore does
    // reach the first octet and is refused there, leaving 22.
    QTest::keyClicks(edit.part(0), QStringLiteral("224"));
    EXPECT_EQ(edit.part(0)->text(), QStringLiteral("22"));
    edit.part(0)->clear();
    // The limit is inclusive: 223 itself is accepted whole.
    QTest::keyClicks(edit.part(0), QStringLiteral("223"));
    EXPECT_EQ(edit.part(0)->text(), QStringLiteral("223"));

    // Backspace in an empty octet goes back to the end of the previous one.
    edit.settext(QStringLiteral("10.20.30.40"));
    // The octet has to be empty first, because Backspace in a filled one has a digit to delete.
    // Position 2 below is the end of "20".
    edit.part(2)->clear();
    edit.part(2)->setFocus();
    QTest::keyClick(edit.part(2), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), edit.part(1));
    EXPECT_EQ(edit.part(1)->cursorPosition(), 2);
    // Right at the end moves on to the start of the next.
    edit.part(1)->setCursorPosition(2);
    QTest::keyClick(edit.part(1), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), edit.part(2));
}

namespace {

// One run of the settings dialog: what is typed, how the dialog is set up, and the outcome
// expected.
struct NetworkCase {
    const char *what;
    // Passed to the constructor; when set, the gateway must lie in the same network as the
    // address.
    bool gatewayCheck;
    // Split at the dots, so two dots in a row leave that octet blank.
    const char *ip, *mask, *gateway;
    bool automatic;
    const char *message; // null: accepted
};

} // namespace

TEST(FrmIpSettings, OkChecksTheEntriesAndSendsThemWithoutLeadingZeros)
{
    const NetworkCase cases[] = {
        {"octal-looking address, bad mask", false, "192.168.000.010", "255.0.255.0", "192.168.0.1", false,
         "Subnet mask setting error, Please repeat!"},
        {"mask with a hole", false, "192.168.0.10", "255.255.0.255", "192.168.0.1", false,
         "Subnet mask setting error, Please repeat!"},
        {"zero mask", false, "192.168.0.10", "0.0.0.0", "192.168.0.1", false, nullptr},
        {"blank octet in the address", false, "192..0.10", "255.255.255.0", "192.168.0.1", false,
         "Ip Setting error, Please repeat!"},
        {"blank octet in the mask", false, "192.168.0.10", "255..255.0", "192.168.0.1", false,
         "Subnet mask setting error, Please repeat!"},
        {"gateway outside the /24", true, "192.168.1.5", "255.255.255.0", "192.168.0.1", false,
         "Gateway setting error, Please repeat!"},
        {"gateway blank but shown", true, "192.168.1.5", "255.255.255.0", "192.168..1", false,
         "Gateway setting error, Please repeat!"},
        {"gateway not compared without the flag", false, "192.168.1.5", "255.255.255.0", "192.168.0.1", false,
         nullptr},
        {"all-ones mask", false, "10.0.0.1", "255.255.255.255", "", false, nullptr},
        {"automatic mode still checked and sent", true, "192.168.000.010", "255.255.255.000", "192.168.0.1", true,
         nullptr},
    };
    for (const NetworkCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, since an accepted one closes and its entries would carry
        // over.
        FrmIpSettings dialog(nullptr, QString(), false, c.gatewayCheck);
        // Writes the octets directly, because settext empties all four when it rejects a text, and
        // these cases need one blank among filled ones. value() supplies an empty string past the
        // end, so the gateway "" blanks all four.
        const auto fill = [](IpAddrEdit *edit, const char *text) {
            const QStringList pieces = QString::fromLatin1(text).split('.');
            for (int i = 0; i < 4; ++i)
                edit->part(i)->setText(pieces.value(i));
        };
        fill(dialog.ipEdit(), c.ip);
        fill(dialog.subnetEdit(), c.mask);
        fill(dialog.gatewayEdit(), c.gateway);
        // Switching after the fill also shows that automatic mode leaves the typed entries in
        // place, as they are compared with the signal below.
        if (c.automatic)
            dialog.autoButton()->click();
        EXPECT_EQ(dialog.ipEdit()->isEnabled(), !c.automatic);
        QSignalSpy sent(&dialog, &FrmIpSettings::signal_setIPInfo);
        // Nothing here calls show(), so the dialog must be visible once built; otherwise the later
        // check that OK closes it would mean nothing.
        ASSERT_TRUE(dialog.isVisible());
        if (c.message) {
            // Must exist before the slot runs, because the slot brings up the message that it
            // answers.
            ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
            dialog.on_pushButton_setting_clicked();
            QTest::qWait(0);
            EXPECT_TRUE(answer.allAnswered());
            EXPECT_TRUE(shown(answer).contains(QString::fromLatin1(c.message))) << shown(answer).toStdString();
            // A refused entry sends nothing and keeps the dialog open for correction.
            EXPECT_EQ(sent.count(), 0);
            EXPECT_TRUE(dialog.isVisible());
        } else {
            dialog.on_pushButton_setting_clicked();
            ASSERT_EQ(sent.count(), 1);
            EXPECT_FALSE(dialog.isVisible());
            const QStringList info = sent.at(0).at(0).toStringList();
            EXPECT_EQ(sent.at(0).at(1).toBool(), c.automatic);
            ASSERT_EQ(info.size(), 3);
            // What the page hands to the device reads back as the address typed.
            QHostAddress address(info[0]);
            QStringList typed = QString::fromLatin1(c.ip).split('.');
            QStringList expected;
            for (const QString &p : typed)
                expected << QString::number(p.toInt());
            EXPECT_EQ(info[0], expected.join('.'));
            EXPECT_EQ(address.toString(), expected.join('.'));
        }
    }
}

TEST(FrmIpSettings, TheOperatorTypesAnOctalLookingAddressAndAGoodMask)
{
    FrmIpSettings dialog(nullptr, QString(), false, false);
    // The strings go in as address, mask, gateway, the same order in which the signal returns
    // them. All three lose their leading zeros, the gateway too.
    dialog.setDefaultIP({"192.168.000.010", "255.255.255.000", "192.168.000.001"}, false);
    QSignalSpy sent(&dialog, &FrmIpSettings::signal_setIPInfo);
    QTest::mouseClick(qobject_cast<QPushButton *>(dialog.findChild<QPushButton *>("BxOkButton")), Qt::LeftButton);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toStringList(),
              QStringList({"192.168.0.10", "255.255.255.0", "192.168.0.1"}));
}

TEST(FrmIpSettings, SettersResetAndModes)
{
    FrmIpSettings dialog(nullptr, QString(), false, true);
    EXPECT_EQ(dialog.ipEdit()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(dialog.subnetEdit()->text(), QStringLiteral("255.255.255.0"));
    EXPECT_TRUE(dialog.manualButton()->isChecked());

    // The second argument selects automatic mode, which locks the address editor and hides the
    // reset button.
    dialog.setDefaultIP({"10.0.0.2", "255.0.0.0", "10.0.0.1"}, true);
    EXPECT_TRUE(dialog.autoButton()->isChecked());
    EXPECT_FALSE(dialog.ipEdit()->isEnabled());
    EXPECT_TRUE(dialog.resetButton()->isHidden());
    EXPECT_EQ(dialog.ip(), QStringLiteral("10.0.0.2"));

    dialog.setDefaultIP({"1.1.1.1", "255.0.0.0"}, false); // two strings: nothing changes
    EXPECT_EQ(dialog.ip(), QStringLiteral("10.0.0.2"));
    EXPECT_TRUE(dialog.autoButton()->isChecked());

    // An offline device: the page resets to the factory values; the stored ones stay.
    dialog.on_pushButton_reset_clicked();
    EXPECT_EQ(dialog.ipEdit()->text(), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(dialog.subnetEdit()->text(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(dialog.gatewayEdit()->text(), QStringLiteral("192.168.0.1"));
    EXPECT_EQ(dialog.ip(), QStringLiteral("10.0.0.2"));

    // Hide-mode: address and mask stay editable in automatic mode.
    FrmIpSettings wg41(nullptr, QString(), true, false);
    wg41.setDefaultIP({"10.0.0.2", "255.0.0.0", "10.0.0.1"}, true);
    EXPECT_TRUE(wg41.ipEdit()->isEnabled());
    EXPECT_TRUE(wg41.gatewayEdit()->isHidden());

    // Escape on the dialog does not close it; Return in any octet of an address editor
    // confirms (Enter on the keypad alike).
    QSignalSpy sent(&wg41, &FrmIpSettings::signal_setIPInfo);
    // Escape is tried first, as Return closes the dialog.
    QTest::keyClick(&wg41, Qt::Key_Escape);
    EXPECT_TRUE(wg41.isVisible());
    QTest::keyClick(wg41.ipEdit()->part(3), Qt::Key_Return);
    ASSERT_EQ(sent.count(), 1);
    // The hidden gateway is still sent as the third string.
    EXPECT_EQ(sent.at(0).at(0).toStringList(), QStringList({"10.0.0.2", "255.0.0.0", "10.0.0.1"}));
    EXPECT_TRUE(sent.at(0).at(1).toBool());
    EXPECT_FALSE(wg41.isVisible());
    wg41.show();
    // Return and the keypad's Enter are different key codes, so each needs its own check. The
    // dialog was shown again because the first confirmation closed it.
    QTest::keyClick(wg41.subnetEdit()->part(0), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sent.count(), 2);
}

// An address typed as it is written, dots included, into whichever octet has the focus.
//   typed            before                                   now
//   192.168.0.10     the dot after 192 skips an octet:        192.168.0.10
//                    192..168.010 (0 and 10 run together)
//   10.0.0.5         10.0.0.5 (no advance before a dot)       10.0.0.5
//   255.255.255.0    255..255.255 (mask)                      255.255.255.0
//   1.22.33.4        1.22.33.4 (33 advances, its dot skips)   1.22.33.4
TEST(IpAddrEdit, AnAddressTypedAsWrittenFillsOneOctetPerNumber)
{
    IpAddrEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QApplication::setActiveWindow(&edit);
    for (const char *typed : {"192.168.0.10", "10.0.0.5", "255.255.255.0", "1.22.33.4"}) {
        edit.settext(QString());
        edit.part(0)->setFocus();
        for (const QChar c : QString::fromLatin1(typed)) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << typed;
            QTest::keyClick(focus, c.toLatin1());
        }
        EXPECT_EQ(edit.text(), QString::fromLatin1(typed));
    }
    // A dot typed on purpose after an advance still moves on once more.
    edit.settext(QString());
    edit.part(0)->setFocus();
    // 192 moves the focus to the second octet, the first dot is absorbed because that move already
    // happened, and the second dot goes on to the third octet.
    QTest::keyClicks(edit.part(0), QStringLiteral("192"));
    QTest::keyClick(QApplication::focusWidget(), '.');
    EXPECT_EQ(QApplication::focusWidget(), edit.part(1));
    QTest::keyClick(QApplication::focusWidget(), '.');
    EXPECT_EQ(QApplication::focusWidget(), edit.part(2));
}
