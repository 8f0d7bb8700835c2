// The image-quality and advance pages on their own: which rows a device shows, what an
// operator's edit reports, and that the panel's look and pictures exist.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <advancewidget.h>
#include <imagequalitywidget.h>

#include <checkboxex.h>
#include <comboboxex.h>
#include <doublespinboxex.h>
#include <interceptwidget.h>
#include <lumeoresource.h>
#include <sliderwithspinwidget.h>
#include <sliderwithspinwidgetfloat.h>
#include <spinboxex.h>

#include "modalanswer.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>

using namespace StageDeskTest;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;

namespace {

constexpr int kModel = 26201;
// Used where the wording depends on the model: the right mirror reads "Mirror" for this one and
// "RightMirror" for kModel.
constexpr int kBY5 = 0x710D;

// Tests the two pages without the panel around them. useDevice() sets up a selected device with
// the wanted capability keys, and the page under test reads them through initControls() and
// updateControlsVisible().
class PagesTest : public StageDeskFixture
{
protected:
    // The models are singletons and outlive the fixture, so a device left in them would reach the
    // next test.
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // Replaces the models' content with one device type, whose window properties are the given
    // keys, and selects one device of it. It can be called again within a test; a page that
    // already exists takes up the new device at its next updateControlsVisible().
    void useDevice(const QList<QPair<QString, QString>> &window, int model = kModel)
    {
        // The version 2.0 and the model number are the same ones makeDevice() gets below, so the
        // keys belong to the device that is added.
        StateModelTest::resetModels({{QStringLiteral("2.0"), model, QStringLiteral("W"), 2,
                                      {{QStringLiteral("windowProperty"), window}}}});
        StateModel::DeviceBaseInfo device = makeDevice(QStringLiteral("COM1"), model, 2.0);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, StateModel::DeviceControlData());
        // The selection is a group even for a single device.
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
};

// The spies are created on the heap without a parent, so the caller has to delete them, as the
// filling test does with qDeleteAll(). They should be made after initControls(), so that setting
// up the page is not counted.
QList<QSignalSpy *> spyAll(ImageQualityWidget &page, QObject *owner)
{
    return {new QSignalSpy(&page, &ImageQualityWidget::signal_OnContrastRectValueChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnLightRectValueChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnTemperatureRectValueChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnTonalValueChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnSaturationValueChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnGamaValueChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnTransparentValueChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnSingleColorChanged),
            new QSignalSpy(&page, &ImageQualityWidget::signal_OnReverseColorChanged)};
    Q_UNUSED(owner);
}

// Adds up the emissions of the whole list; zero therefore means that none of the watched signals
// fired.
int total(const QList<QSignalSpy *> &spies)
{
    int n = 0;
    for (QSignalSpy *s : spies)
        n += s->count();
    return n;
}

TEST_F(PagesTest, TheImageQualityRowsFollowTheDevice)
{
    struct Row
    {
        const char *what;
        QList<QPair<QString, QString>> keys;
        bool rgbContrast, rgbBright, transparency, checks, editors;
    };
    // The last row shows that IsOnlyTransparent needs no IsTransparent beside it: the transparency
    // row appears, while the brightness and hue editors go.
    const Row rows[] = {
        {"plain", {}, false, false, false, false, true},
        {"per-channel contrast and brightness",
         {{"SupportRename", "true"}, {"IsSupportBrightRGB", "true"}},
         true, true, false, false, true},
        {"transparency and inversion", {{"IsTransparent", "true"}, {"IsMonochromaInvertColor", "true"}}, false, false,
         true, true, true},
        {"transparency only", {{"IsOnlyTransparent", "true"}, {"IsMonochromaInvertColor", "true"}}, false, false, true,
         true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        useDevice(row.keys);
        ImageQualityWidget page;
        page.initControls();
        page.updateControlsVisible();
        // isHidden() is used because the page is never shown here. isVisible() would be false for
        // each child, whereas isHidden() tells whether the child itself was hidden.
        EXPECT_EQ(!page.contrastTitle()->isHidden(), row.rgbContrast);
        EXPECT_EQ(!page.contrastEditor()->yRow()->isHidden(), row.rgbContrast);
        EXPECT_EQ(!page.line(1)->isHidden(), row.rgbContrast);
        EXPECT_EQ(!page.lightTitle()->isHidden(), row.rgbBright);
        EXPECT_EQ(!page.lightEditor()->heightRow()->isHidden(), row.rgbBright);
        EXPECT_EQ(!page.transparentControl()->isHidden(), row.transparency);
        EXPECT_EQ(!page.monochromeBox()->isHidden(), row.checks);
        EXPECT_EQ(!page.invertBox()->isHidden(), row.checks);
        EXPECT_EQ(!page.lightEditor()->isHidden(), row.editors);
        EXPECT_EQ(!page.hueSaturationEditor()->isHidden(), row.editors);
        EXPECT_TRUE(page.gammaControl()->isHidden()) << "the gamma row stays hidden";
        EXPECT_TRUE(page.temperatureEditor()->isHidden());
        // Every editor and each of its rows takes the changeable look.
        for (InterceptWidget *editor : {page.contrastEditor(), page.lightEditor(), page.temperatureEditor(),
                                        page.hueSaturationEditor()})
            for (QWidget *w : {static_cast<QWidget *>(editor), static_cast<QWidget *>(editor->xRow()),
                               static_cast<QWidget *>(editor->yRow()), static_cast<QWidget *>(editor->widthRow()),
                               static_cast<QWidget *>(editor->heightRow())})
                EXPECT_TRUE(w->property("isChange").toBool()) << qPrintable(w->metaObject()->className());
    }
}

// The overall row of brightness and contrast reads "ALL" beside its channel rows; a
// language change names both rows in their own words until the next visibility update.
TEST_F(PagesTest, ALanguageChangeNamesTheOverallRowsUntilTheDeviceIsLookedAtAgain)
{
    // The texts are compared exactly, and case matters: with channel rows the brightness row goes
    // from "ALL" to "All" on a language change, while the contrast row goes from "ALL" to
    // "Contrast".
    const struct
    {
        const char *what;
        QList<QPair<QString, QString>> keys;
        const char *light, *contrast, *lightAfterChange;
    } rows[] = {
        {"one row each", {}, "Light", "Contrast", "Light"},
        {"channel rows", {{"SupportRename", "true"}, {"IsSupportBrightRGB", "true"}}, "ALL", "ALL", "All"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        useDevice(row.keys);
        ImageQualityWidget page;
        page.initControls();
        page.updateControlsVisible();
        EXPECT_EQ(page.lightEditor()->getXText().toStdString(), row.light);
        EXPECT_EQ(page.contrastEditor()->getXText().toStdString(), row.contrast);
        // The event is sent straight to the page with no translator installed, so the texts stay
        // English and only the choice of caption changes. sendEvent() returns after the page has
        // handled it.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&page, &change);
        EXPECT_EQ(page.lightEditor()->getXText().toStdString(), row.lightAfterChange);
        EXPECT_EQ(page.contrastEditor()->getXText().toStdString(), "Contrast");
        // Another visibility update has to bring back the captions seen before the change.
        page.updateControlsVisible();
        EXPECT_EQ(page.lightEditor()->getXText().toStdString(), row.light);
        EXPECT_EQ(page.contrastEditor()->getXText().toStdString(), row.contrast);
    }
}

TEST_F(PagesTest, OneBrightnessValueDrivesAllChannelsAndContrastKeepsTheHiddenOnes)
{
    useDevice({});
    ImageQualityWidget page;
    page.initControls();
    page.updateControlsVisible();
    QSignalSpy light(&page, &ImageQualityWidget::signal_OnLightRectValueChanged);
    QSignalSpy contrast(&page, &ImageQualityWidget::signal_OnContrastRectValueChanged);
    // QRect serves as a carrier of four values here, in the order of the editor's x, y, width and
    // height rows. With only the x row shown, 70 goes to all four, and one change is reported
    // twice with the same content.
    page.lightEditor()->xRow()->setSpinBoxValue(70);
    ASSERT_EQ(light.count(), 2);
    EXPECT_EQ(light.at(0).at(0).toRect(), QRect(70, 70, 70, 70));
    EXPECT_EQ(light.at(1).at(0).toRect(), QRect(70, 70, 70, 70));
    // Contrast behaves differently: from (50, 40, 45, 55), an x of 70 gives (70, 40, 45, 55), so
    // the hidden rows keep what was filled in. The count of one also shows that filling reported
    // nothing.
    page.setContrastRect(QRect(50, 40, 45, 55));
    page.contrastEditor()->xRow()->setSpinBoxValue(70);
    ASSERT_EQ(contrast.count(), 1);
    EXPECT_EQ(contrast.last().at(0).toRect(), QRect(70, 40, 45, 55));
}

TEST_F(PagesTest, FillingTheImageQualityPageReportsNothing)
{
    useDevice({{"IsMonochromaInvertColor", "true"}});
    ImageQualityWidget page;
    page.initControls();
    // Made after initControls(), so that only the setters below are counted.
    const QList<QSignalSpy *> spies = spyAll(page, &page);
    // Four different numbers, so that values landing in the wrong row would show in the getter.
    page.setLightRect(QRect(10, 20, 30, 40));
    page.setContrastRect(QRect(11, 21, 31, 41));
    page.setTemperatureRect(QRect(5, 0, 0, 0));
    page.setTonalValue(-90);
    page.setSaturationValue(80);
    page.setGamaValue(2.2);
    page.setTransparentValue(30);
    page.setMonochromaInvertColorValue(true, true);
    EXPECT_EQ(total(spies), 0);
    // Silence alone would also come from setters that do nothing, so some values are read back,
    // among them a negative hue and a fractional gamma.
    EXPECT_EQ(page.getLightRect(), QRect(10, 20, 30, 40));
    EXPECT_EQ(page.getTonalValue(), -90);
    EXPECT_DOUBLE_EQ(page.getGamaValue(), 2.2);
    qDeleteAll(spies);
}

// Answers the question once with No and once with Yes. After No nothing may be reported; after Yes
// the page's values and the reports must both carry the defaults.
TEST_F(PagesTest, ResetAsksFirstAndOnYesRestoresTheDefaults)
{
    useDevice({});
    ImageQualityWidget page;
    page.initControls();
    page.show();
    // Moves the values away from the default of 50, so that the reset has something to restore.
    page.setLightRect(QRect(10, 10, 10, 10));
    page.setSaturationValue(80);
    QSignalSpy light(&page, &ImageQualityWidget::signal_OnLightRectValueChanged);
    QSignalSpy saturation(&page, &ImageQualityWidget::signal_OnSaturationValueChanged);
    QSignalSpy mono(&page, &ImageQualityWidget::signal_OnSingleColorChanged);
    QSignalSpy invert(&page, &ImageQualityWidget::signal_OnReverseColorChanged);
    {
        // The answer has to be in place before the click, because the click opens the question and
        // returns only once it is closed.
        ModalAnswer answer(ModalAction::click(QStringLiteral("No")));
        QTest::mouseClick(page.resetButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).join('\n').contains("All data will be default, are you sure to continue?"));
    }
    EXPECT_EQ(light.count() + saturation.count() + mono.count() + invert.count(), 0);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(page.resetButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
    }
    EXPECT_EQ(page.getLightRect(), QRect(50, 50, 50, 50));
    EXPECT_EQ(page.getSaturationValue(), 50);
    // At least one, because a single brightness change can be reported more than once; saturation
    // is therefore read from its last report too.
    ASSERT_GE(light.count(), 1);
    EXPECT_EQ(saturation.last().at(0).toInt(), 50);
    // The check boxes are never ticked in this test, yet the reset reports each of them once, the
    // monochrome one as false.
    ASSERT_EQ(mono.count(), 1);
    EXPECT_FALSE(mono.last().at(0).toBool());
    ASSERT_EQ(invert.count(), 1);
}

TEST_F(PagesTest, DisablingTheImageQualityControlsLeavesTheCheckBoxesUsable)
{
    useDevice({{"IsMonochromaInvertColor", "true"}});
    ImageQualityWidget page;
    page.initControls();
    // Despite its name the call leaves the monochrome check box enabled, while the editors and the
    // reset button are switched off.
    page.setAllControlsEnable(false);
    EXPECT_FALSE(page.lightEditor()->isEnabled());
    EXPECT_FALSE(page.resetButton()->isEnabled());
    EXPECT_TRUE(page.monochromeBox()->isEnabled());
}

TEST_F(PagesTest, AdvanceSectionsAndTheirSeparatorsFollowTheDevice)
{
    struct Row
    {
        const char *what;
        QList<QPair<QString, QString>> keys;
        bool border, polygon, cut, shadow, flip, clone;
        // Holds the expected state of separators 1 to 5 at indexes 0 to 4, hence the n - 1 in the
        // loop below.
        QList<bool> separators;
    };
    // The middle row shows that a separator depends on what stands above it: with only cut and
    // clone present, the cut comes first and has no line, and the single line is number 5, before
    // the clone.
    const Row rows[] = {
        {"all", {{"IsBorder", "true"}, {"SpecialShaped", "true"}, {"imgCut", "true"}, {"IsShadow", "true"},
                 {"IsFlipHorizontalVertical", "true"}, {"IsClone", "true"}},
         true, true, true, true, true, true, {true, true, true, true, true}},
        {"cut and clone only: no line above the cut", {{"imgCut", "true"}, {"IsClone", "true"}}, false, false, true,
         false, false, true, {false, false, false, false, true}},
        {"nothing", {}, false, false, false, false, false, false, {false, false, false, false, false}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        useDevice(row.keys);
        AdvanceWidget page;
        page.initControls();
        page.updateControlsVisible();
        EXPECT_EQ(!page.borderFrame()->isHidden(), row.border);
        EXPECT_EQ(!page.polygonFrame()->isHidden(), row.polygon);
        EXPECT_EQ(!page.cutFrame()->isHidden(), row.cut);
        EXPECT_EQ(!page.shadowFrame()->isHidden(), row.shadow);
        EXPECT_EQ(!page.flipFrame()->isHidden(), row.flip);
        EXPECT_EQ(!page.cloneFrame()->isHidden(), row.clone);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(!page.separator(n)->isHidden(), row.separators.at(n - 1)) << "separator " << n;
    }
    // The device of the loop's last row, which has no capabilities, is still selected, and
    // updateControlsVisible() is not called on this page.
    AdvanceWidget page;
    page.initControls();
    page.setControlType(AdvanceWidget::LAYOUT_TYPE_DEVICE);
    EXPECT_TRUE(page.polygonLabel()->isHidden());
    EXPECT_FALSE(page.shapeCombo()->isHidden()) << "only the caption of the shape row hides";
}

TEST_F(PagesTest, ResettingTheBorderReportsInOrderAndShowsRed)
{
    useDevice({{"IsBorder", "true"}});
    AdvanceWidget page;
    page.initControls();
    // Set before the signals are connected, so this change is not in the list. It puts the width
    // at 5, which makes the reset to 2 a real change.
    page.setWidthValue(5);
    QStringList order;
    QObject::connect(&page, &AdvanceWidget::signal_OnWidthValueChanged, &page, [&](int w) { order << QString("width %1").arg(w); });
    // arg() prints a bool as a number, so switching the border off is listed as "border 0".
    QObject::connect(&page, &AdvanceWidget::signal_OnShowBorderChanged, &page, [&](bool on) { order << QString("border %1").arg(on); });
    QObject::connect(&page, &AdvanceWidget::signal_OnResetBorder, &page, [&] { order << "reset"; });
    QTest::mouseClick(page.borderResetButton(), Qt::LeftButton);
    // The border was not switched on before this click, and the reset still reports it as off. The
    // width is reported only because it changed.
    EXPECT_EQ(order, QStringList({"width 2", "border 0", "reset"}));
    order.clear();
    page.setIsShowBorder(true);
    // Drops what switching the border on may have reported, so that the list holds the second
    // reset alone.
    order.clear();
    QTest::mouseClick(page.borderResetButton(), Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"border 0", "reset"})) << "with the width already 2 only two reports";
    EXPECT_TRUE(page.borderColorButton()->styleSheet().contains("rgb(255,0,0)"));
    // With the border off its width cannot be edited, but the check box must stay usable, or the
    // border could not be switched on again.
    EXPECT_FALSE(page.borderWidthSpin()->isEnabled());
    EXPECT_TRUE(page.borderCheck()->isEnabled());
    // Values above the limit are cut to it: 20 becomes 16.
    page.setWidthValue(20);
    EXPECT_EQ(page.getWidthValue(), 16);
}

TEST_F(PagesTest, TheBorderColourDialogReportsAnAcceptedColourOnly)
{
    useDevice({{"IsBorder", "true"}});
    AdvanceWidget page;
    page.initControls();
    page.show();
    // The reset test shows that border controls are disabled while the border is off, so it is
    // switched on before the colour button is clicked.
    page.setIsShowBorder(true);
    QSignalSpy colour(&page, &AdvanceWidget::signal_OnBorderColorChanged);
    {
        // Escape rejects the colour dialog, and a rejected dialog must not report.
        ModalAnswer answer(ModalAction::key(Qt::Key_Escape));
        QTest::mouseClick(page.borderColorButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
    }
    EXPECT_EQ(colour.count(), 0);
    {
        // Return accepts the dialog as it opened, without picking anything, so the colour reported
        // is the one it started with, red.
        ModalAnswer answer(ModalAction::key(Qt::Key_Return));
        QTest::mouseClick(page.borderColorButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
    }
    ASSERT_EQ(colour.count(), 1);
    EXPECT_EQ(colour.last().at(0).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(page.getCurrentColor(), QColor(255, 0, 0));
}

TEST_F(PagesTest, ShapesMapToTheirIndexWithoutReportingFromCode)
{
    useDevice({{"SpecialShaped", "true"}});
    AdvanceWidget page;
    page.initControls();
    QSignalSpy shapes(&page, &AdvanceWidget::signal_OnPolygonChanged);
    // A negative index still reads back as 0, so getPolygon() does not return it to callers.
    page.setPolygon(-1);
    EXPECT_EQ(page.getPolygon(), 0);
    page.setPolygon(0);
    EXPECT_EQ(page.shapeCombo()->currentText(), "heart");
    page.setPolygon(5);
    EXPECT_EQ(page.shapeCombo()->currentText(), "diamond");
    EXPECT_EQ(shapes.count(), 0);
    // Changing the combo box itself stands for the operator's choice and is reported, unlike the
    // setPolygon() calls above.
    page.shapeCombo()->setCurrentIndex(2);
    ASSERT_EQ(shapes.count(), 1);
    EXPECT_EQ(shapes.last().at(0).toInt(), 2);
    EXPECT_FALSE(page.shapeCombo()->itemIcon(1).isNull());
}

TEST_F(PagesTest, CloneEntriesFollowTheDeviceAndCarryTheirTypes)
{
    useDevice({{"IsClone", "true"}, {"IsLeftMirror", "true"}, {"IsRightMirror", "true"}}, kBY5);
    AdvanceWidget page;
    page.initControls();
    page.updateControlsVisible();
    ComboBoxEx *combo = page.cloneCombo();
    // The four entries are Close, Clone and the two mirrors; each of the last three comes from its
    // own capability key.
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), "Close");
    EXPECT_EQ(combo->itemText(1), "Clone");
    EXPECT_EQ(combo->itemText(2), "LeftMirror");
    EXPECT_EQ(combo->itemText(3), "Mirror") << "a BY5 names the right mirror plainly";

    QSignalSpy types(&page, &AdvanceWidget::signal_onCloneWindowTypeChanged);
    // The reported type is not the entry's index: entry 3 reports type 2, and entry 0, which
    // closes the clone, reports type 3.
    combo->setCurrentIndex(3);
    ASSERT_EQ(types.count(), 1);
    EXPECT_EQ(types.last().at(0).toInt(), 2);
    // The background check box is locked while a clone type is chosen and becomes usable again
    // with Close.
    EXPECT_FALSE(page.bkgCheck()->isEnabled());
    combo->setCurrentIndex(0);
    EXPECT_EQ(types.last().at(0).toInt(), 3);
    EXPECT_TRUE(page.bkgCheck()->isEnabled());
    EXPECT_FALSE(page.cloneXSlider()->isEnabled());

    // Disabling the right side greys both Clone and the right mirror. The left mirror, entry 2,
    // carries no flags value at all at this point.
    page.setCloneRightEnable(false);
    EXPECT_EQ(combo->itemData(1, AdvanceWidget::kItemFlagsRole).toInt(), 1);
    EXPECT_EQ(combo->itemData(3, AdvanceWidget::kItemFlagsRole).toInt(), 1);
    EXPECT_FALSE(combo->itemData(2, AdvanceWidget::kItemFlagsRole).isValid());
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->isEnabled()) << "greyed, not choosable";
    page.setCloneRightEnable(true);
    page.setCloneLeftEnabel(false);
    // Read as Qt item flags, 33 is 32 (enabled) plus 1 (selectable), so a value of 1 means greyed.
    // Clone follows the right side only: it is enabled again although the left side is now off.
    EXPECT_EQ(combo->itemData(1, AdvanceWidget::kItemFlagsRole).toInt(), 33);
    EXPECT_EQ(combo->itemData(2, AdvanceWidget::kItemFlagsRole).toInt(), 1);

    // The count is compared before and after because the choices above have already reported.
    const int before = types.count();
    page.setCloneWindowType(CommonType::EM_WINDOW_CLONE_COPY);
    page.setCloneWindowXRange(-100.7, 300.9);
    page.setCloneWindowX(120);
    page.clearCloneWindowData();
    EXPECT_EQ(types.count(), before) << "setting from code never reports";
    // Clearing goes back to the Close entry without a report, whereas choosing entry 0 in the
    // combo box reports type 3.
    EXPECT_EQ(combo->currentIndex(), 0);
}

// The clone caption's width is fixed: a text too long for it is cut short with "…" and
// shown whole on hover, in either language.
TEST_F(PagesTest, TheCloneCaptionFitsItsFixedWidthAndShowsItsWholeTextOnHover)
{
    // The application style sheet is applied so that the caption is measured with the font and
    // margins of the real panel. It is taken off again at the end, because qApp is shared with the
    // tests that follow.
    LumeoResource::applyApplicationStyleSheet(qApp);
    useDevice({{"IsClone", "true"}});
    for (const char *language : {"en", "zh_CN"}) {
        SCOPED_TRACE(language);
        QTranslator texts;
        ASSERT_TRUE(texts.load(QStringLiteral("stagedesk_") + QLatin1String(language), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        // Installed before the page is created, so that the page picks up its texts in this
        // language.
        QCoreApplication::installTranslator(&texts);
        const QString whole = QCoreApplication::translate("AdvanceWidget", "Clone/Mirror");
        AdvanceWidget page;
        page.initControls();
        page.updateControlsVisible();
        page.show();
        // The label is searched by text or tooltip: once its text has been cut short, only the
        // tooltip still holds the whole wording.
        QLabel *caption = nullptr;
        for (QLabel *l : page.findChildren<QLabel *>())
            if (l->text() == whole || l->toolTip() == whole)
                caption = l;
        ASSERT_NE(caption, nullptr);
        // Measures the text actually set, in the label's own font, against the room inside its
        // margins.
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width());
        // A text that fits needs neither the ellipsis nor the tooltip, so these are checked only
        // when the label differs from the whole wording.
        if (caption->text() != whole) {
            EXPECT_TRUE(caption->text().endsWith(QChar(0x2026))) << caption->text().toStdString();
            EXPECT_EQ(caption->toolTip(), whole);
        }
        QCoreApplication::removeTranslator(&texts);
    }
    qApp->setStyleSheet(QString());
}

TEST_F(PagesTest, WithoutCloneCapabilityTheCloneBoxStaysEmptyAndOtherDevicesSayRightMirror)
{
    useDevice({{"IsRightMirror", "true"}});
    AdvanceWidget page;
    page.initControls();
    page.updateControlsVisible();
    // A mirror key alone is enough to fill the box: Close plus the one mirror makes two entries.
    ASSERT_EQ(page.cloneCombo()->count(), 2);
    EXPECT_EQ(page.cloneCombo()->itemText(1), "RightMirror");
    // The same page is kept while the device changes. The update must empty the box rather than
    // add to it, and without any clone key even Close is left out.
    useDevice({});
    page.updateControlsVisible();
    EXPECT_EQ(page.cloneCombo()->count(), 0);
    page.setControlType(AdvanceWidget::LAYOUT_TYPE_WINDOW);
    EXPECT_TRUE(page.cloneFrame()->isHidden());
}

TEST_F(PagesTest, FlipClicksReportTheCombinedStateAndSettingItIsQuiet)
{
    useDevice({{"IsFlipHorizontalVertical", "true"}});
    AdvanceWidget page;
    page.initControls();
    page.updateControlsVisible();
    page.show();
    QSignalSpy flips(&page, &AdvanceWidget::signal_OnFlipChanged);
    const struct
    {
        CommonType::EM_WINDOW_WHIRL_TYPE set;
        bool h, v;
    } rows[] = {{CommonType::EM_WINDOW_WHIRL_NORMAL, false, false},
                {CommonType::EM_WINDOW_WHIRL_HORIZONTAL, true, false},
                {CommonType::EM_WINDOW_WHIRL_VERTICAL, false, true},
                {CommonType::EM_WINDOW_WHIRL_BOTH, true, true}};
    for (const auto &row : rows) {
        page.setWindowFlipStatus(row.set);
        EXPECT_EQ(page.flipHorizontal()->isChecked(), row.h);
        EXPECT_EQ(page.flipVertical()->isChecked(), row.v);
    }
    // A value outside the four known ones leaves the boxes as the last row set them, both ticked.
    // The click further down depends on that: it unticks vertical and leaves horizontal.
    page.setWindowFlipStatus(CommonType::EM_WINDOW_WHIRL_TYPE(7));
    EXPECT_TRUE(page.flipHorizontal()->isChecked());
    // Five calls from code and not one report.
    EXPECT_EQ(flips.count(), 0);
    QTest::mouseClick(page.flipVertical(), Qt::LeftButton); // both -> horizontal only
    ASSERT_EQ(flips.count(), 1);
    EXPECT_EQ(flips.last().at(0).value<CommonType::EM_WINDOW_WHIRL_TYPE>(), CommonType::EM_WINDOW_WHIRL_HORIZONTAL);
}

TEST_F(PagesTest, TheMattingControlsShowWhatTheyAreGiven)
{
    useDevice({{"imgCut", "true"}});
    AdvanceWidget page;
    page.initControls();
    QSignalSpy enable(&page, &AdvanceWidget::signal_onEnableCut);
    QSignalSpy colours(&page, &AdvanceWidget::signal_onLineColorChanged);
    QSignalSpy closes(&page, &AdvanceWidget::signal_onCloseLine);
    // The page takes thresholds in hundredths: 20 is shown as 0.2 and 2000 as 20.0.
    page.setBkgValue(20);
    page.setForeBkgValue(2000);
    EXPECT_DOUBLE_EQ(page.bkgThresholdSpin()->value(), 0.2);
    EXPECT_DOUBLE_EQ(page.foreThresholdSpin()->value(), 20.0);
    // Setting the line colour from code does report, unlike most setters of these pages that the
    // other tests cover.
    page.setLineColor(QColor(255, 150, 0));
    EXPECT_EQ(page.getCutLineColorIndex(), 3);
    ASSERT_EQ(colours.count(), 1);
    // A second orange, with green at 128 instead of 150, selects the same index 3, so the two
    // values count as one colour.
    page.setLineColor(QColor(255, 128, 0));
    EXPECT_EQ(page.getCutLineColorIndex(), 3);
    page.setLineClose();
    EXPECT_EQ(closes.count(), 1);
    // Switching the cut off disables its controls but not its own check box, which is needed to
    // switch it on again.
    page.setCutEnable(false);
    ASSERT_EQ(enable.count(), 1);
    EXPECT_FALSE(enable.last().at(0).toBool());
    EXPECT_FALSE(page.pickButton()->isEnabled());
    EXPECT_TRUE(page.cutCheck()->isEnabled());
    page.setPointRGB(QStringLiteral("#00ff00"));
    EXPECT_EQ(page.rgbEdit()->text(), "#00ff00");
    EXPECT_EQ(page.swatch()->styleSheet(), "QLabel{background-color:#00ff00;border:1px solid black;}");
    // The maximum has to be set first, because the value is held to the range in force when it
    // arrives: 5000 becomes 1920.
    page.setMaxXValue(1920);
    page.setCutXValue(5000);
    EXPECT_EQ(page.cutXSpin()->value(), 1920);
}

// ---- looks and pictures ----

QSet<QString> propertiesOfThePanel()
{
    QSet<QString> names;
    const QRegularExpression quoted(QStringLiteral(R"re("(is[A-Z][A-Za-z]*)")re"));
    for (const char *file : {"layoutpropertywidget.cpp", "imagequalitywidget.cpp", "advancewidget.cpp",
                             "propertyframe.cpp", "propertyframe_select.cpp", "propertyframe_edits.cpp"}) {
        QFile source(QStringLiteral(LUMEO_SOURCE_DIR "/src/plugins/stagedesk/propertypanel/") + QLatin1String(file));
        // A file that cannot be opened adds no names; the test's minimum count guards against too
        // few being found.
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        for (const QString &line : text.split('\n')) {
            if (!line.contains(QLatin1String("setProperty")) && !line.contains(QLatin1String("setFlags")) &&
                !line.contains(QLatin1String("Property(\"")))
                continue;
            // Group 1 leaves the quotation marks out, and the set drops names that occur more than
            // once.
            auto matches = quoted.globalMatch(line);
            while (matches.hasNext())
                names.insert(matches.next().captured(1));
        }
    }
    return names;
}

TEST(PropertyPanelLooks, EveryStylePropertyThePanelSetsHasARule)
{
    const QSet<QString> names = propertiesOfThePanel();
    // Without this the loop below would pass on an empty set, for instance when the source
    // directory is not found.
    ASSERT_GT(names.size(), 15);
    const QString sheet = LumeoResource::applicationStyleSheet();
    // Searches for the opening bracket and the name, as in "[isChange", without looking at the
    // value the rule compares it with.
    for (const QString &name : names)
        EXPECT_TRUE(sheet.contains(QLatin1Char('[') + name)) << name.toStdString();
}

TEST(PropertyPanelLooks, ThePicturesThePagesNameExist)
{
    QStringList pictures = {":/Resource/Images/inputSettingIcon/triangle.png",
                            ":/Resource/Images/inputSettingIcon/trianglepackup.png"};
    // Qt resource paths are case-sensitive, so the two spellings of the prefix are separate paths
    // and both have to exist.
    for (const char *prefix : {"resource", "Resource"}) {
        for (const char *arrow : {"btn_doublearrow_left", "btn_doublearrow_right"})
            pictures << QStringLiteral(":/%1/Images/propertyimage/%2.png").arg(QLatin1String(prefix), QLatin1String(arrow));
        for (const char *colour : {"black", "white", "red", "orange", "yellow", "green", "cyan", "blue", "purple", "close"})
            pictures << QStringLiteral(":/%1/Images/color/ico_left_colour_%2.png").arg(QLatin1String(prefix), QLatin1String(colour));
    }
    // The state is passed as "normal2" or "hover2" because "%22x" in the pattern would be read as
    // placeholder 22. "%1_%2x" with "heart" and "normal2" gives "heart_normal2x".
    for (const char *shape : {"heart", "star", "round", "moon", "ellipse", "diamand"})
        for (const char *state : {"normal", "hover"})
            pictures << QStringLiteral(":/shape/%1_%2x.png").arg(QLatin1String(shape), QLatin1String(state) + QLatin1String("2"));
    for (const QString &path : pictures) {
        // A null image covers both a path that is not in the resources and a file that cannot be
        // decoded.
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        // Drawn, not blank: some pixels are opaque and some differ from the first.
        bool opaque = false, varied = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                opaque |= qAlpha(image.pixel(x, y)) == 255;
                varied |= image.pixel(x, y) != image.pixel(0, 0);
            }
        // Both are required: a fully transparent picture fails the first condition, and a plain
        // one-colour area fails the second.
        EXPECT_TRUE(opaque && varied) << path.toStdString();
    }
    EXPECT_EQ(QImage(":/resource/Images/propertyimage/btn_doublearrow_left.png").size(), QSize(16, 30));
}

} // namespace
