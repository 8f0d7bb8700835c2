#include "datamode.h"
#include "videocontrolosd.h"

#include "inputpropertydata.h"

#include <gtest/gtest.h>

TEST(VideoControlOSD, EveryGetterReturnsWhatItsSetterStoredLast)
{
    VideoControlOSD r;
    r.setOSDNo(3);
    r.setOSDNo(7);
    r.setImageType(6);
    r.setImageGrayDataType(2);
    r.setImage(QByteArray("\x01\x02\x03", 3));
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    r.setImageValue(picture);
    r.setSize(QSize(4, 2));
    r.setCompletionImageWidth(16);
    r.setOSDFileLength(24);
    r.setIsAvailable(true);
    r.setRed(10);
    r.setGreen(20);
    r.setBlue(30);
    r.setSelectColor(QColor(1, 2, 3));
    r.setIsSelectColor(true);
    r.setCutImageSize(QRect(10, 20, 300, 200));

    EXPECT_EQ(r.oSDNo(), 7);
    EXPECT_EQ(r.imageType(), 6);
    EXPECT_EQ(r.getImageGrayDataType(), 2);
    EXPECT_EQ(r.image(), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(r.imageValue(), picture);
    EXPECT_EQ(r.size(), QSize(4, 2));
    EXPECT_EQ(r.completionImageWidth(), 16);
    EXPECT_EQ(r.oSDFileLength(), 24);
    EXPECT_TRUE(r.isAvailable());
    EXPECT_EQ(r.Red(), 10);
    EXPECT_EQ(r.Green(), 20);
    EXPECT_EQ(r.Blue(), 30);
    EXPECT_EQ(r.selectColor(), QColor(1, 2, 3));
    EXPECT_TRUE(r.isSelectColor());
    EXPECT_EQ(r.CutImageSize(), QRect(10, 20, 300, 200));
}

TEST(DataMode, KeepsTheHandedListsWithoutOwningThemAndEmptiesOnClear)
{
    auto *store = DataMode::getInstance();
    EXPECT_EQ(store, DataMode::getInstance());

    VideoControlOSD a;
    VideoControlOSD b;
    SourceData text;
    store->setOSDInfos({&a, &b});
    store->setSourcedatList({nullptr, &text});
    EXPECT_EQ(store->osdInfos(), (QList<VideoControlOSD *>{&a, &b}));
    EXPECT_EQ(store->sourcedatList(), (QList<SourceData *>{nullptr, &text}));

    store->clearDataModel();
    EXPECT_TRUE(store->osdInfos().isEmpty());
    EXPECT_TRUE(store->sourcedatList().isEmpty());
    // The records are still the caller's: destroying them here after the clear is safe.
}
