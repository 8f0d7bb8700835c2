/*
 * Checks the image quality page in both directions: an edit by the operator must leave as signals,
 * while values arriving through the model must be displayed without being sent back. Device flags
 * decide which rows exist, so they are put into the shared models before the page is built. A page
 * shows one record of its model's list, chosen by the source combo. The tests log outgoing records
 * as text and compare them in order.
 */
#include "imagequalityframe.h"
#include "comboboxex.h"
#include "imagequalitymodel.h"
#include "interceptwidget.h"
#include "modalanswer.h"
#include "sliderwithspinwidget.h"
#include "sliderwithspinwidgetfloat.h"
#include "spinboxex.h"
#include "statemodelfixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace StateModelTest;

namespace {

constexpr int kModel = 0x7013;

// One argument drives both RGB flags. The hue flag is negative: noHue set to true writes "1" and
// takes the hue control away.
void selectDevice(bool rgb, bool gamma = false, bool noHue = false)
{
    const QString on = rgb ? "1" : "0";
    resetModels({Capability{"2.0", kModel, "QualityTest", 2,
                            {{"inputProperty",
                              {{"IsSupportBrightRGB", on},
                               {"IsSupportContrastRGB", on},
                               {"IsSupportGamma", gamma ? "1" : "0"},
                               {"NotSupportHue", noHue ? "1" : "0"}}}}}});
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device(kModel, "iq")));
}

// The channel values keep their defaults, so quality(80, 50) has an overall brightness of 80 while
// red, green and blue stay at 50.
StateModel::ImageQualityAdjustment quality(int bright, int contrast)
{
    StateModel::ImageQualityAdjustment q;
    q.setBright(bright);
    q.setContrast(contrast);
    return q;
}

// "bright r g b / contrast r g b / hue sat gamma" of every record that leaves the page,
// tagged by the signal.
struct Sent
{
    QStringList log;
    static QString text(const StateModel::ImageQualityAdjustment &r)
    {
        // The arg calls fill the markers from the lowest number up, so the getters must stay in
        // this order. A default record reads "50 50 50 50/50 50 50 50/0 50 1".
        return QStringLiteral("%1 %2 %3 %4/%5 %6 %7 %8/%9 %10 %11")
            .arg(r.getBright())
            .arg(r.getRedBright())
            .arg(r.getGreenBright())
            .arg(r.getBlueBright())
            .arg(r.getContrast())
            .arg(r.getRedContrast())
            .arg(r.getGreenContrast())
            .arg(r.getBlueContrast())
            .arg(r.getHue())
            .arg(r.getSaturation())
            .arg(r.getGamma());
    }
    void watch(ImageQualityFrame &page)
    {
        // Both signals write to the same list, which makes their relative order testable. One edit
        // gives an "input" entry, ending in the flag as 0 or 1, followed by an "output" entry.
        QObject::connect(&page, &ImageQualityFrame::signal_OnImageQualityChange,
                         [this](StateModel::ImageQualityAdjustment r, bool only) {
                             log << QStringLiteral("input %1 %2").arg(text(r)).arg(only);
                         });
        QObject::connect(&page, &ImageQualityFrame::signal_SendOnImageQualityChange,
                         [this](StateModel::ImageQualityAdjustment r) { log << QStringLiteral("output ") + text(r); });
    }
    // Empties the log while returning it, so each check sees just what was sent since the one
    // before.
    QStringList take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }
};

void type(SliderWithSpinWidget *row, int value)
{
    row->spinBox()->selectAll();
    QTest::keyClicks(row->spinBox(), QString::number(value));
    QTest::keyClick(row->spinBox(), Qt::Key_Return);
}

// Builds a page with one flag and one name per record; three records give the flags 1, 0, 0 and
// the names HDMI1 to HDMI3. The page has no parent, so the caller owns it and must delete it.
ImageQualityFrame *inputPage(QList<StateModel::ImageQualityAdjustment> records)
{
    auto *page = new ImageQualityFrame(nullptr, 10);
    QList<int> online;
    QList<QString> names;
    for (int i = 0; i < records.size(); ++i) {
        online << (i == 0 ? 1 : 0);
        names << QStringLiteral("HDMI%1").arg(i + 1);
    }
    page->setSourceIsOnlineStatus(online);
    page->setSignalList(names);
    page->setImageQualityList(records);
    return page;
}

} // namespace

TEST(ImageQualityFrame, WithoutCapabilitiesEachEditorShowsOnlyItsOverallValue)
{
    resetModels();
    ImageQualityFrame page(nullptr, 10);
    EXPECT_TRUE(page.sourceRow()->isHidden());
    // An editor's x row holds the overall value, and its y, width and height rows hold red, green
    // and blue. Without the RGB flags the last three stay hidden.
    for (InterceptWidget *e : {page.brightEditor(), page.contrastEditor()}) {
        EXPECT_FALSE(e->xRow()->isHidden());
        EXPECT_TRUE(e->yRow()->isHidden());
        EXPECT_TRUE(e->widthRow()->isHidden());
        EXPECT_TRUE(e->heightRow()->isHidden());
    }
    EXPECT_FALSE(page.hueControl()->isHidden());
    EXPECT_TRUE(page.gammaControl()->isHidden());
    EXPECT_TRUE(page.othersEditor()->isHidden());
    EXPECT_EQ(page.resetButton()->text(), "Reback");

    // These flags turn the earlier result round: gamma appears and hue goes. The source row shows
    // up once the page has flags and names.
    selectDevice(false, true, true);
    ImageQualityFrame input(nullptr, 10);
    input.setSourceIsOnlineStatus({1});
    input.setSignalList({"HDMI1"});
    EXPECT_FALSE(input.sourceRow()->isHidden());
    EXPECT_TRUE(input.hueControl()->isHidden());
    EXPECT_FALSE(input.gammaControl()->isHidden());
}

// The overall row and the rectangle it drives both report the value; the record changes
// once, so it is sent once.
TEST(ImageQualityFrame, TypingSeventyIntoTheBrightnessAllFieldSetsEveryChannelAndSendsOnce)
{
    selectDevice(true);
    std::unique_ptr<ImageQualityFrame> page(inputPage({quality(50, 50), quality(20, 30)}));
    EXPECT_FALSE(page->brightEditor()->yRow()->isHidden());
    Sent sent;
    sent.watch(*page);

    type(page->brightEditor()->xRow(), 70);
    const QString record = "70 70 70 70/50 50 50 50/0 50 1";
    EXPECT_EQ(sent.take(), (QStringList{"input " + record + " 0", "output " + record}));
    // The rectangle is a carrier for four numbers, not a geometry: x is the overall value, then y,
    // width and height are red, green and blue.
    EXPECT_EQ(page->brightEditor()->getCurRect(), QRect(70, 70, 70, 70));

    // Contrast's overall value moves alone.
    type(page->contrastEditor()->xRow(), 70);
    EXPECT_EQ(sent.take(), (QStringList{"input 70 70 70 70/70 50 50 50/0 50 1 0", "output 70 70 70 70/70 50 50 50/0 50 1"}));

    // Another source only shows its record.
    page->sourceCombo()->setCurrentIndex(1);
    EXPECT_EQ(page->brightEditor()->xRow()->getSpinBoxValue(), 20);
    EXPECT_EQ(page->contrastEditor()->xRow()->getSpinBoxValue(), 30);
    // Choosing a source loads 20 and 30 into the rows by program, and that must not count as an
    // edit, or the newly chosen source would be written to merely by looking at it.
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST(ImageQualityFrame, ValuesFromTheModelAreShownWithoutEcho)
{
    selectDevice(false, true);
    ImageQualityFrame page(nullptr, 10);
    Sent sent;
    sent.watch(page);
    // The arguments are brightness, contrast, saturation, hue, the three brightness channels and
    // gamma. Contrast has no channel arguments, so its 60 is also copied to red, green and blue.
    page.setDefaultValueOfImgQuality(40, 60, 70, -20, 41, 42, 43, 2.2);
    EXPECT_TRUE(sent.take().isEmpty());
    const StateModel::ImageQualityAdjustment r = page.getMainModel()->getModel().first();
    EXPECT_EQ(Sent::text(r), "40 41 42 43/60 60 60 60/-20 70 2.2");
    EXPECT_EQ(page.hueControl()->getSpinBoxValue(), -20);
    EXPECT_EQ(page.saturationControl()->getSpinBoxValue(), 70);
    EXPECT_DOUBLE_EQ(page.gammaControl()->getSpinBoxValue(), 2.2);

    // Writing to the model moves the controls, whose change signals must not travel back as edits.
    page.getMainModel()->setGamaValue(2.5);
    page.getMainModel()->setHueValue(33);
    EXPECT_DOUBLE_EQ(page.gammaControl()->getSpinBoxValue(), 2.5);
    EXPECT_EQ(page.hueControl()->getSpinBoxValue(), 33);
    EXPECT_TRUE(sent.take().isEmpty());

    type(page.hueControl(), 15);
    // A typed value still produces both signals, so the silence above doesn't come from a page
    // that has stopped sending.
    EXPECT_EQ(sent.take().size(), 2);
}

TEST(ImageQualityFrame, RebackAsksAndSendsEachChangedField)
{
    selectDevice(true, true);
    std::unique_ptr<ImageQualityFrame> page(inputPage({quality(80, 50)}));
    Sent sent;
    sent.watch(*page);
    {
        // The answer has to be prepared before the click, because the question is modal and the
        // click doesn't return until it is closed. The braces end this answer before the next one
        // is set up.
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("No")));
        QTest::mouseClick(page->resetButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains("All data will be default, are you sure to continue?"));
    }
    EXPECT_TRUE(sent.take().isEmpty());
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(page->resetButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
    }
    const QStringList log = sent.take();
    ASSERT_FALSE(log.isEmpty());
    // Fields are reset one after another, and records sent on the way hold a mix of old and
    // default values. The last one is the complete default record, so that is the one compared.
    EXPECT_EQ(log.last(), "output 50 50 50 50/50 50 50 50/0 50 1");
    EXPECT_EQ(page->brightEditor()->getCurRect(), QRect(50, 50, 50, 50));
}

TEST(ImageQualityFrame, SourceListKeepsItsSelectionAcrossRefills)
{
    selectDevice(false);
    std::unique_ptr<ImageQualityFrame> page(inputPage({quality(10, 50), quality(20, 50), quality(30, 50)}));
    EXPECT_EQ(page->sourceCombo()->count(), 3);
    EXPECT_FALSE(page->sourceCombo()->itemIcon(0).isNull());
    page->sourceCombo()->setCurrentIndex(2);
    EXPECT_EQ(page->getMainModel()->getCurIndex(), 2);

    // A combo box that is emptied and filled again lands on its first item. The page therefore has
    // to restore position 2 itself, and the model's index must not follow the combo to 0
    // meanwhile.
    page->autoSyncSourceData({"A", "B", "C", "D"});
    EXPECT_EQ(page->sourceCombo()->currentIndex(), 2);
    EXPECT_EQ(page->getMainModel()->getCurIndex(), 2);

    // Names and flags of different counts leave the list as it is.
    page->setSourceIsOnlineStatus({1, 1});
    // Two flags against three names: the refill is dropped as a whole and the first item is still
    // "A".
    page->updateSourceData({"X", "Y", "Z"});
    EXPECT_EQ(page->sourceCombo()->itemText(0), "A");

    page->setSourceIsOnlineStatus({1, 0, 1});
    page->updateSourceData({"X", "Y", "Z"});
    EXPECT_EQ(page->sourceCombo()->currentIndex(), 2); // the last chosen source

    // A list emptied under the page names no source; the refill comes back to the last one.
    page->sourceCombo()->clear();
    // Clearing moves the combo to index -1. The model keeps 2, which gives the following refill a
    // position to return to.
    EXPECT_EQ(page->getMainModel()->getCurIndex(), 2);
    page->updateSourceData({"X", "Y", "Z"});
    EXPECT_EQ(page->sourceCombo()->currentIndex(), 2);
}
