// Image-quality records: five layouts of 20 bytes, the short input record both ways.

#include <edidata.h>
#include <inputpropertydata.h>
#include <orincommontransform.h>
#include <outputinfo.h>

#include <gtest/gtest.h>

using OCT = OrinCommonTransform;
using StateModel::ImageQualityAdjustment;

namespace {

// Builds a zeroed record from (offset, value) pairs; offsets must lie below the size. A 16-bit
// value takes two pairs, low byte first: {5, 0xF6}, {6, 0xFF} is 0xFFF6, or -10.
QByteArray bytes(std::initializer_list<std::pair<int, int>> fields, int size = 20)
{
    QByteArray b(size, '\0');
    for (const auto &f : fields)
        b[f.first] = char(f.second);
    return b;
}

// getImageQuality fills an out parameter; these overloads return it by value so that an
// expectation can use it inline.
ImageQualityAdjustment of(const StateModel::InputSourceImageQuality &q)
{
    ImageQualityAdjustment a;
    q.getImageQuality(a);
    return a;
}
ImageQualityAdjustment of(const StateModel::WindowImageQualityData &w)
{
    ImageQualityAdjustment a;
    w.getImageQuality(a);
    return a;
}

} // namespace

TEST(ImageQualityCodecs, InputRecordAtAnOffset)
{
    QByteArray reply(60, '\0');
    const QByteArray third =
        bytes({{0, 0x13}, {1, 60}, {3, 7}, {5, 0xF6}, {6, 0xFF}, {8, 11}, {11, 4}, {12, 0x88}, {13, 0x13}, {17, 0xDC}, {19, 2}});
    // The record takes bytes 40 to 59, the third of three 20-byte slots, and its field offsets
    // count from 40.
    reply.replace(40, 20, third);
    StateModel::InputSourceImageQuality q;
    OCT::bytesToCommunication(&q, reply, 40);
    const ImageQualityAdjustment a = of(q);
    EXPECT_EQ(q.getInputSourceType(), INPUT_HDMI);
    EXPECT_EQ(q.getSourceNo(), 3);
    EXPECT_EQ(q.getSignalGroupNo(), 4);
    EXPECT_EQ(a.getBright(), 60);
    EXPECT_EQ(a.getSharpness(), 7);
    EXPECT_EQ(a.getHue(), -10);
    EXPECT_EQ(a.getRedBright(), 11);
    // Bytes 12 and 13 hold 0x1388 = 5000. Gamma is byte 17 in hundredths: 0xDC = 220 gives 2.20.
    EXPECT_EQ(a.getColorTemperature(), 5000);
    EXPECT_DOUBLE_EQ(a.getGamma(), 2.20);
    // Byte 19 holds 2, so here a value other than 1 also counts as on.
    EXPECT_TRUE(a.getIsLimitToFull());

    StateModel::InputSourceImageQuality tail;
    // From offset 50 only ten bytes are left, so the colour temperature at 12 and the gamma at 17
    // lie beyond the reply.
    OCT::bytesToCommunication(&tail, reply, 50);
    EXPECT_EQ(of(tail).getColorTemperature(), 0) << "fields past the end read as 0";
    EXPECT_DOUBLE_EQ(of(tail).getGamma(), 0.0);
}

TEST(ImageQualityCodecs, OutputRecordKeepsWhatItDoesNotCarry)
{
    ImageQualityAdjustment a;
    // These three switches have no field in the output record, so they must still be on after the
    // read.
    a.setMonochromaSwitch(true);
    a.setColorInvertSwitch(true);
    a.setLimitToFull(true);
    OCT::bytesToImageOutputimgQualityAdjustment(a, bytes({{0, 0x13}, {5, 0xF6}, {6, 0xFF}, {12, 0x88}, {13, 0x13}, {17, 0xDC}}));
    EXPECT_EQ(a.getInputSourceNo(), 19) << "the output number is not a source code";
    EXPECT_EQ(a.getHue(), -10);
    EXPECT_EQ(a.getColorTemperature(), 5000);
    EXPECT_DOUBLE_EQ(a.getGamma(), 2.20);
    EXPECT_TRUE(a.getMonochromaSwitch());
    EXPECT_TRUE(a.getColorInvertSwitch());
    EXPECT_TRUE(a.getIsLimitToFull());
    // Seventeen bytes end just before the gamma at offset 17, so it becomes 0 and the earlier 2.20
    // is not kept.
    OCT::bytesToImageOutputimgQualityAdjustment(a, QByteArray(17, '\0'));
    EXPECT_DOUBLE_EQ(a.getGamma(), 0.0);
}

TEST(ImageQualityCodecs, WindowRecords)
{
    StateModel::WindowImageQualityData scene;
    OCT::bytesToImageOutputQualityAdjustment(&scene, bytes({{0, 3}, {5, 0xF6}, {6, 0xFF}, {7, 22}, {11, 2}}));
    EXPECT_EQ(scene.getWindowsNo(), 3);
    EXPECT_EQ(of(scene).getHue(), -10);
    // This layout has gamma at byte 7 in tenths: 22 gives 2.2.
    EXPECT_NEAR(of(scene).getGamma(), 2.2, 1e-9);
    EXPECT_EQ(of(scene).getSignalGroupNo(), 2);

    StateModel::WindowImageQualityData preset;
    // Compared with the input record, the colour temperature starts one byte earlier, at 11, and
    // gamma sits one later, at 18, again in hundredths.
    OCT::bytesToImageWindowQualityAdjustment(
        &preset, bytes({{0, 5}, {5, 0xF6}, {6, 0xFF}, {11, 0x88}, {12, 0x13}, {13, 9}, {16, 2}, {17, 1}, {18, 0xDC}}));
    EXPECT_EQ(preset.getWindowsNo(), 5);
    EXPECT_EQ(of(preset).getColorTemperature(), 5000);
    EXPECT_EQ(of(preset).getRedContrast(), 9);
    EXPECT_FALSE(of(preset).getMonochromaSwitch()) << "only 1 is on";
    EXPECT_TRUE(of(preset).getColorInvertSwitch());
    EXPECT_DOUBLE_EQ(of(preset).getGamma(), 2.20);
}

TEST(ImageQualityCodecs, ShortInputRecordBothWays)
{
    StateModel::InputSourceImageQuality q;
    OCT::bytesToImageQualityAdjustment(&q, bytes({{0, 0x6A}, {5, 0xF6}, {6, 0xFF}, {7, 2}, {11, 6}}, 12));
    EXPECT_EQ(q.getInputSourceType(), INPUT_DVI_HDMI14);
    EXPECT_EQ(q.getSourceNo(), 2);
    // The short record holds gamma in whole units, so 2 means 2.0.
    EXPECT_DOUBLE_EQ(of(q).getGamma(), 2.0);
    StateModel::OutputImageQualityData out;
    OCT::bytesToImageOutputimgQualityAdjustment(&out, bytes({{0, 0x11}, {11, 6}}, 12));
    EXPECT_EQ(out.gtInputSourceType(), INPUT_HDMI);
    EXPECT_EQ(out.getSignalNo(), 6);

    ImageQualityAdjustment a;
    a.setInputSourceType(INPUT_DVI_HDMI14);
    a.setInputSourceNo(2);
    a.setHue(-10);
    a.setGamma(2.2);
    StateModel::InputSourceImageQuality record;
    record.setImageQuality(a);
    QByteArray payload = "ab";
    // Writes eleven bytes from offset 2 and keeps the "ab" before them. Gamma 2.2 goes out as 02
    // and loses its fraction. The settings not set above go out with their start values, such as
    // 50 (0x32).
    OCT::communicationToBytes(record, &payload, 2);
    EXPECT_EQ(payload.toHex(), QByteArray("61626a32320432f6ff02323232"));
}
