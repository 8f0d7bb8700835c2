/*
 * Tests the model behind the image quality page, which keeps a list of records, a current index
 * and the values on display. Setters write to the current record, selecting or syncing reloads the
 * displayed values from it, and sendModelData publishes it. The checks centre on an index that
 * points past the list, which must neither crash nor touch another record. The last test covers
 * how the capability getters choose between input and output flags.
 */
#include "imagequalitymodel.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicebookmodel.h>

#include <gtest/gtest.h>

using WidgetTest::SignalLog;

namespace {

// Splits the signals in two: log gets the six display values and published gets the three forms of
// sendModelData, so a refresh can be told from a publication. The lambdas hold published by
// reference, so it must outlive the last emission.
void watch(SignalLog &log, ImageQualityModel *m, QStringList &published)
{
    log.watch(m, &ImageQualityModel::signal_OnBrightValueChanged, "bright");
    log.watch(m, &ImageQualityModel::signal_OnContrastValueChanged, "contrast");
    log.watch(m, &ImageQualityModel::signal_OnOthersValueChanged, "others");
    log.watch(m, &ImageQualityModel::signal_OnGamaValueChanged, "gamma");
    log.watch(m, &ImageQualityModel::signal_OnHueValueChanged, "hue");
    log.watch(m, &ImageQualityModel::signal_OnSaturationValueChanged, "saturation");
    QObject::connect(m, &ImageQualityModel::signal_OnImageModelChangedOnIndex,
                     [&published](int i, StateModel::ImageQualityAdjustment r) {
                         published << QStringLiteral("onIndex(%1,%2)").arg(i).arg(r.getBright());
                     });
    QObject::connect(m, &ImageQualityModel::signal_OnCurImageModelChanged, [&published](StateModel::ImageQualityAdjustment r) {
        published << QStringLiteral("current(%1)").arg(r.getBright());
    });
    QObject::connect(m, &ImageQualityModel::signal_OnImageModelValueChanged,
                     [&published](QList<StateModel::ImageQualityAdjustment> l) {
                         published << QStringLiteral("list(%1)").arg(l.size());
                     });
}

StateModel::ImageQualityAdjustment quality(int bright, int hue)
{
    StateModel::ImageQualityAdjustment q;
    q.setBright(bright);
    q.setHue(hue);
    return q;
}

} // namespace

TEST(ImageQualityModel, StartsWithOneDefaultRecordShownAsItsRectangles)
{
    ImageQualityModel model;
    EXPECT_EQ(model.getModel().size(), 1);
    EXPECT_EQ(model.getBrightValue(), QRect(50, 50, 50, 50));
    EXPECT_EQ(model.getContrastValue(), QRect(50, 50, 50, 50));
    // The "others" rectangle has hue as x and saturation as y; a default record gives 0 and 50.
    EXPECT_EQ(model.getOthersValue(), QRect(0, 50, 50, 50));
    EXPECT_DOUBLE_EQ(model.getGamaValue(), 1.0);
    EXPECT_EQ(model.getHueValue(), 0);
    EXPECT_EQ(model.getSaturationValue(), 50);
}

TEST(ImageQualityModel, EditsPackIntoTheCurrentRecordAndUnpackUnchanged)
{
    ImageQualityModel model;
    model.setBrightValue(QRect(10, 20, 30, 40));
    model.setContrastValue(QRect(70, 71, 72, 73)); // per-channel contrast kept apart
    model.setOthersValue(QRect(-180, 60, 50, 50));
    const StateModel::ImageQualityAdjustment r = model.getModel().first();
    EXPECT_EQ(r.getBright(), 10);
    EXPECT_EQ(r.getRedBright(), 20);
    EXPECT_EQ(r.getGreenBright(), 30);
    EXPECT_EQ(r.getBlueBright(), 40);
    EXPECT_EQ(r.getContrast(), 70);
    EXPECT_EQ(r.getRedContrast(), 71);
    EXPECT_EQ(r.getGreenContrast(), 72);
    EXPECT_EQ(r.getBlueContrast(), 73);
    EXPECT_EQ(r.getHue(), -180);
    // QRect::right() is x + width - 1, here -180 + 50 - 1 = -131. It moves with the hue, so it
    // can't be read as a stored value.
    EXPECT_EQ(model.getOthersValue().right(), -131);
    EXPECT_EQ(model.getHueValue(), 0); // the others path leaves the hue member alone
    // Selecting the record again reloads the displayed members from it, and this is when the hue
    // member catches up with the stored -180.
    model.setIndexModel(0);
    EXPECT_EQ(model.getBrightValue(), QRect(10, 20, 30, 40));
    EXPECT_EQ(model.getHueValue(), -180);
}

TEST(ImageQualityModel, SelectionSyncAndPublishing)
{
    ImageQualityModel model;
    SignalLog log;
    QStringList published;
    watch(log, &model, published);

    model.updateModel({quality(11, 1), quality(22, 2)});
    // Loading a list refreshes the whole display, one signal for each of the six values.
    EXPECT_EQ(log.take().size(), 6);
    model.setCurIndex(2); // not below the count: nothing
    EXPECT_EQ(model.getCurIndex(), 0);
    EXPECT_TRUE(log.take().isEmpty());
    model.setIndexModel(2); // shows record 0, index unchanged
    EXPECT_EQ(model.getBrightValue().left(), 11);
    log.take();
    model.setCurIndex(1);
    const QStringList shown = log.take();
    ASSERT_EQ(shown.size(), 6);
    EXPECT_TRUE(shown.first().startsWith("bright("));
    EXPECT_EQ(shown.last(), "saturation(50)");
    model.sendModelData();
    // One call publishes the current record three ways, in this order: with its index, alone, and
    // as part of the full list.
    EXPECT_EQ(published, (QStringList{"onIndex(1,22)", "current(22)", "list(2)"}));

    // The list shrinks to one record while the index stays at 1. With no record at that position,
    // there is nothing to display and no signal goes out.
    model.autoSyncModel({quality(33, 3)});
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(model.getModel().size(), 1);
    published.clear();
    model.sendModelData(); // index 1 is past the one record
    // The edit is dropped too: it must not fall through to record 0, which keeps its 33.
    model.setBrightValue(QRect(1, 1, 1, 1));
    EXPECT_TRUE(published.isEmpty());
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(model.getModel().first().getBright(), 33);

    // The index survived the shorter list, so once a second record exists it is displayed without
    // a new selection: 55, not the 44 of record 0.
    model.autoSyncModel({quality(44, 4), quality(55, 5)});
    EXPECT_EQ(log.take().size(), 6);
    EXPECT_EQ(model.getBrightValue().left(), 55);

    // An empty list has no current record, so both the setter and the publishing call must return
    // without reading one.
    model.updateModel({});
    model.setGamaValue(2.2);
    model.sendModelData();
    EXPECT_TRUE(model.getModel().isEmpty());
    EXPECT_TRUE(published.isEmpty());
}

// An output page asks the output capabilities, except for hue, which only inputs describe.
TEST(ImageQualityModel, CapabilitiesFollowThePageKindButHueAlwaysComesFromTheInputs)
{
    // The groups answer differently for brightness, and gamma appears in the input group alone, so
    // each result shows which group was asked.
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.0"), 0x7201, QStringLiteral("W"), 2,
        {{QStringLiteral("inputProperty"),
          {{QStringLiteral("NotSupportHue"), QStringLiteral("true")},
           {QStringLiteral("IsSupportGamma"), QStringLiteral("true")},
           {QStringLiteral("IsSupportBrightRGB"), QStringLiteral("false")}}},
         {QStringLiteral("outputProperty"),
          {{QStringLiteral("IsSupportBrightRGB"), QStringLiteral("true")},
           {QStringLiteral("SupportRename"), QStringLiteral("true")}}}}}});
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(
        StateModel::DeviceDataInfo(StateModelTest::device(0x7201, "p")));
    ImageQualityModel model;
    EXPECT_TRUE(model.getIsNotSupportHue());
    EXPECT_TRUE(model.getIsSupportGamma());
    EXPECT_FALSE(model.getIsSupportBrightRGB());
    EXPECT_FALSE(model.getIsSupportContrastRGB());
    // Switching the page kind takes effect on the next query. Gamma turns false because the output
    // group has no such flag, and a missing flag counts as unsupported.
    model.setIsInputResSetting(false);
    EXPECT_TRUE(model.getIsNotSupportHue());
    EXPECT_FALSE(model.getIsSupportGamma());
    EXPECT_TRUE(model.getIsSupportBrightRGB());
    // The registry's output contrast flag is the output group's "SupportRename".
    EXPECT_TRUE(model.getIsSupportContrastRGB());
    // The models are shared by the tests in this process, so the device is removed again to keep
    // it from affecting later ones.
    StateModelTest::resetModels();
}
