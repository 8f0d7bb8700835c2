/*
 * Pins a device item's defaults outside any scene and its output-text lookup, which reads the
 * first child alone, so a rectangle parented ahead of the output leaves the text empty; the
 * children are freed with the stack-allocated device items that are their parents.
 */
#include <deviceitem.h>

#include <gtest/gtest.h>

#include <QGraphicsRectItem>

TEST(DeviceItems, OutsideASceneWindowsMayNotLieAnywhere)
{
    DeviceItem device(nullptr);
    EXPECT_EQ(device.type(), 65537);
    EXPECT_FALSE(device.isSupportAnyPosition());
    EXPECT_EQ(device.getTextFont(), QStringLiteral("Helvetica"));
}

TEST(DeviceItems, TheOutputTextIsThatOfTheFirstChildWhenItIsAnOutput)
{
    DeviceItem device(nullptr);
    EXPECT_TRUE(device.getOutPutItemText().isEmpty());
    auto *output = new OutputItem(&device);
    EXPECT_EQ(output->type(), 65538);
    output->setText(QStringLiteral("DVI1"));
    EXPECT_EQ(device.getOutPutItemText(), QStringLiteral("DVI1"));

    DeviceItem other(nullptr);
    new QGraphicsRectItem(0, 0, 10, 10, &other); // a child of another kind first
    auto *late = new OutputItem(&other);
    late->setText(QStringLiteral("DVI2"));
    EXPECT_TRUE(other.getOutPutItemText().isEmpty());
}
