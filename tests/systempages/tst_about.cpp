/*
 * Checks the about dialog's typed access code, the branding dialog this code opens, and the
 * licence link in the about text. The Branding fixture gives its tests a temporary folder, an
 * access-code settings file in it and one selected device, all held in process-wide models and
 * settings that TearDown() has to put back. The tests then send key events or call the slots
 * directly, and read the outcome from the widgets, the upload signal and the texts of modal boxes.
 * Those texts are compared in the Chinese source wording, so a translator installed by a test has
 * to be removed again before it ends.
 */
#include "systemtestsupport.h"

#include "../statemodel/statemodelfixture.h"

#include "accesscodes.h"
#include "clabelcontextmenu.h"
#include "helpabout.h"
#include "neutralsetdialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QTranslator>
#include <QLabel>

using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using SystemTest::shown;

namespace {

// The capability and the device built in select() share this id, which ties the device to its
// custom-logo settings.
const int kModel = 0x6204;

// A selected device that supports customising, with its control data and logo size.
class Branding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The path lies in a fresh folder and nothing is written there yet, so a test runs on the
        // shipped code unless it stores another one itself.
        AccessCodes::setSettingsFile(m_dir.filePath("access.ini"));
        select(QStringLiteral("480*320"), true);
    }
    // The models outlive each test, so whatever is left in them would show up in the next one. The
    // settings path is changed here because m_dir deletes its folder only when the fixture is
    // destroyed, after this method.
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModelTest::resetModels();
        AccessCodes::setSettingsFile(QString());
    }
    // Replaces the whole model state with one device. A test can call it again after SetUp() to
    // swap the device for one with another logo size or without customising.
    void select(const QString &size, bool custom)
    {
        StateModelTest::Capability cap;
        cap.version = QStringLiteral("2.0");
        cap.modelId = kModel;
        cap.name = QStringLiteral("ZW38");
        // Both properties are plain text: the switch is the word true or false, and the size has
        // the form width*height, as in 480*320.
        cap.elements = {{QStringLiteral("sendProperty"),
                         {{QStringLiteral("IsSupportCustom"), custom ? QStringLiteral("true") : QStringLiteral("false")},
                          {QStringLiteral("CustomLogoSize"), size}}}};
        StateModelTest::resetModels({cap});
        m_device = StateModelTest::device(kModel, QStringLiteral("virtual-brand"));
        m_device.setDeviceName(QStringLiteral("ZW38 hall"));
        StateModel::DeviceDataInfo selection;
        selection.addDevice(m_device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(selection);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(m_device,
                                                                                    StateModel::DeviceControlData());
    }
    // The format is passed on its own, so the file's content need not match its suffix: "fake.bmp"
    // with "PNG" gives PNG data under a .bmp name. A failed save is reported with EXPECT, since
    // gtest's ASSERT macros return without a value and do not compile in a function that returns
    // one.
    QString picture(const char *name, QSize size, const char *format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QTemporaryDir m_dir;
    StateModel::DeviceBaseInfo m_device;
};

// Letter presses as the keyboard sends them while a modifier is already held (QTest
// would press the modifier again before every letter).
void typeKeys(QWidget *w, const QString &keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (QChar c : keys) {
        // Right for the letters a to z only: 'T' is lowered to 't', 19 places after 'a', and
        // becomes Qt::Key_T. The event text keeps the case that was given.
        const int key = Qt::Key_A + (c.toLower().unicode() - 'a');
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

} // namespace

TEST_F(Branding, TheAccessCodeOpensBrandingWithinTwentySeconds)
{
    helpAbout about;
    about.show();
    // The x in front shows that letters before the code do not spoil it. One letter is still to
    // come, so no dialog may exist yet.
    typeKeys(&about, QStringLiteral("xtevq"));
    EXPECT_EQ(about.neutralDialog(), nullptr);
    typeKeys(&about, QStringLiteral("o"));
    ASSERT_NE(about.neutralDialog(), nullptr);
    NeutralSetDialog *branding = about.neutralDialog();
    EXPECT_TRUE(branding->isVisible());
    EXPECT_EQ(branding->customModelEdit()->text(), QStringLiteral("ZW38 hall"));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    EXPECT_EQ(branding->minimumSize(), QSize(750, 580));
    EXPECT_EQ(branding->maximumSize(), QSize(750, 580));
    // Hidden before each further attempt, so that a later isVisible() proves that this attempt
    // opened it.
    branding->hide();

    // "TeVqO" with Shift held from before the first letter; Caps Lock changes nothing.
    QTest::keyClick(&about, Qt::Key_Shift);
    // The modifier only marks the letters; typeKeys() sends no Shift press of its own, which would
    // start the code over as the case further down shows.
    typeKeys(&about, QStringLiteral("TeVqO"), Qt::ShiftModifier);
    EXPECT_TRUE(branding->isVisible());
    EXPECT_EQ(about.neutralDialog(), branding); // one branding dialog, reused
    branding->hide();
    typeKeys(&about, QStringLiteral("tev"));
    // Unlike Shift below, Caps Lock in the middle of the code keeps the letters typed so far.
    QTest::keyClick(&about, Qt::Key_CapsLock);
    typeKeys(&about, QStringLiteral("qo"));
    EXPECT_TRUE(branding->isVisible());
    branding->hide();

    // A Shift between two letters, or the window passing, starts over.
    typeKeys(&about, QStringLiteral("te"));
    QTest::keyClick(&about, Qt::Key_Shift);
    typeKeys(&about, QStringLiteral("vqo"));
    EXPECT_FALSE(branding->isVisible());
    typeKeys(&about, QStringLiteral("tevq"));
    ASSERT_TRUE(about.keyTimer()->isActive());
    // Has to be read before start(1) below, which replaces the timer's interval.
    EXPECT_EQ(about.keyTimer()->interval(), 20000);
    // Twenty seconds later, shortened: the window closes and the letters typed are gone.
    QSignalSpy passed(about.keyTimer(), &QTimer::timeout);
    // The spy already exists at this point, so a timeout after one millisecond cannot be missed.
    about.keyTimer()->start(1);
    ASSERT_TRUE(passed.wait(5000));
    typeKeys(&about, QStringLiteral("o"));
    EXPECT_FALSE(branding->isVisible());

    // No key closes the about dialog.
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
}

TEST_F(Branding, TheCodeComesFromTheSettingsAndNeverReachesTheLog)
{
    {
        // The inner block ends the life of this QSettings, whose destructor writes the file,
        // before the about dialog needs the code.
        QSettings settings(AccessCodes::settingsFile(), QSettings::IniFormat);
        settings.setValue("AccessCodes/About", "bmwhk");
    }
    // A Qt message handler is a plain function pointer, so the lambda cannot capture anything; it
    // can still reach a static local. The list is cleared because a static keeps its lines if the
    // test is repeated in one process.
    static QStringList logged;
    logged.clear();
    // Only EXPECT checks stand between here and the restoring call: a failed ASSERT would leave
    // the test with this handler still installed.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    helpAbout about;
    about.show();
    // With a code in the settings the shipped one stops working. The stored code is then accepted
    // in capitals, so case does not count.
    typeKeys(&about, QStringLiteral("tevqo"));
    EXPECT_EQ(about.neutralDialog(), nullptr);
    typeKeys(&about, QStringLiteral("BMWHK"));
    EXPECT_NE(about.neutralDialog(), nullptr);
    qInstallMessageHandler(previous);
    for (const QString &line : logged) {
        EXPECT_FALSE(line.contains("bmwhk", Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(line.contains("tevqo", Qt::CaseInsensitive)) << line.toStdString();
    }
    // shippedCode() still gives the built-in value, whatever the settings file holds.
    EXPECT_EQ(AccessCodes::shippedCode(AccessCodes::About), QStringLiteral("tevqo"));
}

TEST_F(Branding, ADeviceWithoutCustomisingOpensNothing)
{
    // Replaces the device from SetUp(); the same letters that open the dialog in the first test
    // must now do nothing.
    select(QStringLiteral("320*240"), false);
    helpAbout about;
    about.show();
    typeKeys(&about, QStringLiteral("tevqo"));
    EXPECT_EQ(about.neutralDialog(), nullptr);
}

TEST_F(Branding, ApplyRefusesBadNamesAndPicturesAndKeepsTheDialogOpen)
{
    const QString good = picture("good.bmp", {480, 320}, "BMP");
    const QString pngNamedBmp = picture("fake.bmp", {480, 320}, "PNG");
    const QString wrongSize = picture("small.bmp", {320, 240}, "BMP");
    // Each row breaks one rule and is right in the other field, so the message can only come from
    // the rule it names.
    struct Case {
        const char *what;
        QString name;
        QString path;
        const char *message;
    } cases[] = {
        {"non-Latin name", QStringLiteral("Caf\u00e9"), good, "定制型号不正确！"},
        {"brace in name", QStringLiteral("a{b}"), good, "定制型号不正确！"},
        {"PNG named .bmp", QStringLiteral("Hall 7"), pngNamedBmp, "图片格式不正确！"},
        {"wrong size", QStringLiteral("Hall 7"), wrongSize, "图片大小不正确！"},
    };
    NeutralSetDialog dialog;
    // Set by hand, as this dialog is not opened through the about dialog.
    dialog.m_deviceName = QStringLiteral("ZW38 hall");
    dialog.showNeutralDialog();
    QSignalSpy uploaded(&dialog, &NeutralSetDialog::signal_uploadCustom);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // setText() brings in characters that the field drops when they are typed, such as the
        // brace, so it is the check on applying that has to refuse them.
        dialog.customModelEdit()->setText(c.name); // as if pre-filled from the device
        dialog.setImagePath(c.path);
        // Has to exist before the slot runs: the modal box holds the slot up until somebody
        // presses its button.
        ModalAnswer answer(ModalAction::click(QStringLiteral("确定")));
        dialog.slot_applyData();
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(shown(answer).contains(QString::fromUtf8(c.message))) << shown(answer).toStdString();
        // A refusal sends nothing and leaves the dialog open, so the entry can be corrected.
        EXPECT_EQ(uploaded.count(), 0);
        EXPECT_TRUE(dialog.isVisible());
    }

    // A right picture given as a file address, with a colon in its folder name.
    QDir(m_dir.path()).mkdir("a:b");
    const QString colon = m_dir.filePath("a:b/logo.bmp");
    QImage(480, 320, QImage::Format_RGB32).save(colon, "BMP");
    // In the running program this is Hall?[7]\: with a single backslash; all of these signs are
    // allowed in a model name.
    dialog.customModelEdit()->setText(QStringLiteral("Hall?[7]\\:"));
    dialog.setImagePath(QUrl::fromLocalFile(colon).toString());
    {
        // No box should open. If one does, its button is pressed and its text fails the check
        // below, instead of the slot waiting for an answer.
        ModalAnswer unexpected(ModalAction::click(QStringLiteral("确定")), 2000);
        dialog.slot_applyData();
        EXPECT_EQ(shown(unexpected), QString());
    }
    ASSERT_EQ(uploaded.count(), 1);
    // The signal carries the plain local path, without the file scheme, and with the colon in the
    // folder name intact.
    EXPECT_EQ(uploaded.at(0).at(0).toString(), colon);
    EXPECT_EQ(uploaded.at(0).at(1).toByteArray(), QByteArray("Hall?[7]\\:"));
    EXPECT_FALSE(dialog.isVisible());

    // The placeholder kept: no picture is sent and no size is checked.
    dialog.showNeutralDialog();
    // Showing the dialog again has put the default picture path back, so the logo applied before
    // is not sent a second time.
    dialog.customModelEdit()->setText(QStringLiteral("Hall 8"));
    {
        ModalAnswer unexpected(ModalAction::click(QStringLiteral("确定")), 2000);
        dialog.slot_applyData();
        EXPECT_EQ(shown(unexpected), QString());
    }
    // The spy counts over the whole test, so this second upload is entry 1 and the next one is
    // entry 2.
    ASSERT_EQ(uploaded.count(), 2);
    EXPECT_EQ(uploaded.at(1).at(0).toString(), QString());

    // An emptied model is sent as empty bytes.
    dialog.showNeutralDialog();
    // isValidModelName() refuses an empty name, yet applying one goes through without a box: the
    // slot treats the empty field as a case of its own.
    dialog.customModelEdit()->clear();
    {
        ModalAnswer unexpected(ModalAction::click(QStringLiteral("确定")), 2000);
        dialog.slot_applyData();
        EXPECT_EQ(shown(unexpected), QString());
    }
    ASSERT_EQ(uploaded.count(), 3);
    EXPECT_EQ(uploaded.at(2).at(1).toByteArray(), QByteArray());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Branding, ModelValidatorSizeTextAndPages)
{
    for (const char *ok : {"?", "[", "]", "\\", ":", "A-z_+", "~!@#$%^&*()=<>,./", " spaced "})
        EXPECT_TRUE(NeutralSetDialog::isValidModelName(QString::fromLatin1(ok))) << ok;
    for (const char *bad : {"\"", "'", "{", "}", "|", ""})
        EXPECT_FALSE(NeutralSetDialog::isValidModelName(QString::fromLatin1(bad))) << bad;
    // 21 letters are too many, although each of them is allowed.
    EXPECT_FALSE(NeutralSetDialog::isValidModelName(QString(21, QLatin1Char('a'))));
    EXPECT_FALSE(NeutralSetDialog::isValidModelName(QStringLiteral("中文")));

    // The text is split at an asterisk. Anything not in that form, such as 480x320 with a letter
    // x, or no text, falls back to 320 x 240.
    EXPECT_EQ(NeutralSetDialog::expectedSize("480*320"), QSize(480, 320));
    EXPECT_EQ(NeutralSetDialog::expectedSize("1024*768"), QSize(1024, 768));
    EXPECT_EQ(NeutralSetDialog::expectedSize("480x320"), QSize(320, 240));
    EXPECT_EQ(NeutralSetDialog::expectedSize(""), QSize(320, 240));

    NeutralSetDialog dialog;
    // This is the state straight after construction: already visible and 795 x 262, not the fixed
    // 750 x 580 seen when the about dialog opens it.
    EXPECT_EQ(dialog.size(), QSize(795, 262));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.sizeLabel()->text(), QStringLiteral("2、尺寸：480*320"));
    QStringList companyRow;
    for (const QRadioButton *radio : dialog.findChildren<QRadioButton *>())
        companyRow << radio->text();
    // Sorted so that the check does not depend on the order of the child widgets. QString compares
    // by code unit, which gives the order written in the expected list.
    companyRow.sort();
    EXPECT_EQ(companyRow, QStringList({QStringLiteral("中性"), QStringLiteral("出厂默认"), QStringLiteral("定制")}));
    dialog.customModelEdit()->clear();
    // Typed key by key: the brace, the bar and the double quote are dropped, and the letters
    // around them stay.
    QTest::keyClicks(dialog.customModelEdit(), QStringLiteral("ab{c|d\"e"));
    EXPECT_EQ(dialog.customModelEdit()->text(), QStringLiteral("abcde"));
    dialog.slot_startViewClicked();
    EXPECT_EQ(dialog.pages()->currentIndex(), 1);
    dialog.m_deviceName = QStringLiteral("second");
    // Showing the dialog starts it afresh: it goes back from page 1 to page 0, takes the name from
    // m_deviceName and resets the picture path.
    dialog.showNeutralDialog();
    EXPECT_EQ(dialog.pages()->currentIndex(), 0);
    EXPECT_EQ(dialog.deviceNameEdit()->text(), QStringLiteral("second"));
    EXPECT_EQ(dialog.imagePath(), QString::fromLatin1(NeutralSetDialog::kDefaultImagePath));
}

// A language change translates the dialog's texts again, but sets the company row to its
// source texts.
TEST_F(Branding, ALanguageChangeLeavesTheCompanyRowInItsSourceTexts)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("lumeowidgets_en"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&english);
    NeutralSetDialog dialog;
    // Removing and installing again makes a language change happen while the dialog exists. By the
    // time the posted events are processed, the English texts are in place again.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents(); // the language change is posted to each window
    // The English text here proves that the change reached the dialog, so the Chinese company row
    // below is not just a sign of an event that never came.
    EXPECT_EQ(dialog.sizeLabel()->text(), QStringLiteral("2. Size: 480*320"));
    QStringList companyRow;
    for (const QRadioButton *radio : dialog.findChildren<QRadioButton *>())
        companyRow << radio->text();
    companyRow.sort();
    EXPECT_EQ(companyRow, QStringList({QStringLiteral("中性"), QStringLiteral("出厂默认"), QStringLiteral("定制")}));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("公司信息:"))) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("Company information:")));
    QCoreApplication::removeTranslator(&english);
    // Delivers the change back to the source texts while the dialog is still alive.
    QCoreApplication::processEvents();
}

TEST(HelpAbout, TheLicenceLinkIsEncodedAndFollowsTheLanguage)
{
    // The space and the # must be encoded, since a bare # would end the path and begin a fragment:
    // "#1" becomes "%231", which is %23 followed by the 1. The caption is escaped too, because the
    // link is rich text.
    const QString folder = QStringLiteral("/opt/My Lumeo (test)/#1");
    const QString link = helpAbout::licenceLinkText(folder, "/Agreement/LicenseAgreement.html", "<View>");
    EXPECT_TRUE(link.contains("href=\"file:///opt/My%20Lumeo%20(test)/%231/Agreement/LicenseAgreement.html\""))
        << link.toStdString();
    EXPECT_TRUE(link.contains("&lt;View&gt;"));
    // Turning the address back into a local path must give the very folder that went in.
    EXPECT_EQ(QUrl(helpAbout::licenceUrl(folder, "/x.html")).toLocalFile(), folder + "/x.html");

    helpAbout about;
    EXPECT_EQ(about.size(), QSize(500, 400));
    EXPECT_TRUE(about.linkText().contains("LicenseAgreement.html"));
    // Neither file name contains the other, so each check tells the two licences apart. The link
    // names the -Ch file after "zh_CN" and still does after "fr"; "en" brings back the other one.
    about.setContent("text", "View the License Agreement", "zh_CN", "(c)");
    EXPECT_TRUE(about.linkText().contains("LicenseAgreement-Ch.html"));
    about.setContent("text", "View", "fr", "(c)");
    EXPECT_TRUE(about.linkText().contains("LicenseAgreement-Ch.html"));
    about.setContent("text", "View", "en", "(c)");
    EXPECT_TRUE(about.linkText().contains("LicenseAgreement.html\""));
    EXPECT_TRUE(about.logoLabel()->styleSheet().startsWith("border-image:url(\""));
}
