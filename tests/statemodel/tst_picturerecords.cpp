// Picture records and picture layers: their defaults, which fields make two of them
// equal for each picture kind, and a picture's text source read back from its
// serialized children.
#include <imagefiledata.h>
#include <inputpropertydata.h>

#include <QObject>

#include <gtest/gtest.h>

#include <functional>

using namespace StateModel;

namespace {

// These values serve both as a picture's image type and as a layer's OSD type.
constexpr int TextKind = 1;
constexpr int PictureKind = 3;

// Only the content is set. Two sources made from different texts therefore differ in nothing else.
SourceData textSource(const QString &text)
{
    SourceData source;
    source.setContent(text);
    return source;
}

} // namespace

TEST(PictureRecords, DefaultsOfAPictureAndALayer)
{
    const ImageFileData picture;
    EXPECT_EQ(picture.imageSize(), QSize(1920, 300));
    EXPECT_EQ(picture.imageGrayRgb(), 2);
    EXPECT_FALSE(picture.bIsAvailable());
    // A QColor that was never set is invalid, which is not the same as black, so code can tell
    // whether a colour was chosen.
    EXPECT_FALSE(picture.cutoutColor().isValid());
    EXPECT_TRUE(picture.imageByteData().isEmpty());
    EXPECT_TRUE(picture.image().isNull());
    EXPECT_TRUE(picture.name().isEmpty());

    const ImageControlData layer;
    EXPECT_EQ(layer.getTextOpacity(), 100);
    EXPECT_EQ(layer.getTextRowDistance(), 1.0);
    EXPECT_EQ(layer.getTextSize(), 100);
    EXPECT_EQ(layer.getTextColor(), QColor(255, 0, 0, 255));
    EXPECT_EQ(layer.getBackgroundColor(), QColor(50, 50, 50, 255));
    EXPECT_EQ(layer.getBackgroundOpacity(), 50);
    EXPECT_EQ(layer.scrollSpeed(), 5);
    EXPECT_EQ(layer.getOpaqueness(), 100);
    EXPECT_EQ(layer.cropWidth(), 64);
    EXPECT_EQ(layer.cropHeight(), 64);
    EXPECT_EQ(layer.startCropX(), 0);
    // The key colour also starts out invalid, unlike the text and background colours above, which
    // have real defaults.
    EXPECT_FALSE(layer.colorBri().isValid());
    EXPECT_FALSE(layer.osdSwitch());
}

TEST(PictureRecords, APicturesTextFieldsCountOnlyAgainstATextPicture)
{
    struct Case
    {
        const char *change;
        std::function<void(ImageFileData &)> apply;
        // The two flags give the expected result of left == right for each kind of the right-hand
        // record, whose kind decides whether the text fields are compared.
        bool equalToAPicture; // right-hand kind 3
        bool equalToAText;    // right-hand kind 1
    };
    // The rows fall into three groups: text fields that count only for kind 1, fields that never
    // count, such as the decoded picture and the text flag and length, and fields that count for
    // both kinds.
    const Case cases[] = {
        {"cut-out colour", [](ImageFileData &p) { p.setCutoutColor(Qt::green); }, true, false},
        {"text direction", [](ImageFileData &p) { p.setTextDirection(2); }, true, false},
        {"text source", [](ImageFileData &p) { p.setSourceData(textSource(QStringLiteral("other"))); }, true, false},
        {"decoded picture", [](ImageFileData &p) { p.setImage(QImage(4, 4, QImage::Format_ARGB32)); }, true, true},
        {"text flag and length", [](ImageFileData &p) { p.setTextEnable(true); p.setTextLength(9); }, true, true},
        {"slot", [](ImageFileData &p) { p.setImageIndex(7); }, false, false},
        {"bytes", [](ImageFileData &p) { p.setImageByteData("xy"); }, false, false},
        {"check code", [](ImageFileData &p) { p.setCheckCode(0x5555); }, false, false},
        {"completed width", [](ImageFileData &p) { p.setICompletionImageWidth(1924); }, false, false},
        {"byte format", [](ImageFileData &p) { p.setImageGrayRgb(1); }, false, false},
        {"name", [](ImageFileData &p) { p.setName(QStringLiteral("logo")); }, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        for (const int kind : {PictureKind, TextKind}) {
            ImageFileData right;
            right.setImageType(kind);
            right.setSourceData(textSource(QStringLiteral("hello")));
            // left is copied after right is complete, so the one change applied next is the only
            // difference between them.
            ImageFileData left = right;
            c.apply(left);
            EXPECT_EQ(left == right, kind == TextKind ? c.equalToAText : c.equalToAPicture) << "kind " << kind;
        }
    }
    // The kind itself never counts.
    ImageFileData text;
    // The right-hand record is the text one, so the text fields are compared too. They match
    // because picture was copied from text.
    text.setImageType(TextKind);
    ImageFileData picture = text;
    picture.setImageType(PictureKind);
    EXPECT_TRUE(picture == text);
}

TEST(PictureRecords, ALayerComparesTheFieldsOfItsKindAndNeverItsOpaqueness)
{
    struct Case
    {
        const char *change;
        std::function<void(ImageControlData &)> apply;
        // Picture fields such as the crop switch or key colour count only when both layers are
        // pictures, and text fields such as size or scroll speed only when both are texts. Switch,
        // picture number, position and lock count for both kinds.
        bool equalAsPicture;
        bool equalAsText;
    };
    // The last row flips the kind of the left layer only. The result is unequal in both
    // directions, so a layer's kind does count, unlike that of a picture record.
    const Case cases[] = {
        {"opaqueness", [](ImageControlData &l) { l.setOpaqueness(30); }, true, true},
        {"crop switch", [](ImageControlData &l) { l.setCropSwitch(true); }, false, true},
        {"key mode", [](ImageControlData &l) { l.setKeyMode(2); }, false, true},
        {"key colour", [](ImageControlData &l) { l.setColorBri(Qt::blue); }, false, true},
        {"picture width", [](ImageControlData &l) { l.setImagewidth(640); }, false, true},
        {"text size", [](ImageControlData &l) { l.setTextSize(40); }, true, false},
        {"text colour", [](ImageControlData &l) { l.setTextColor(Qt::white); }, true, false},
        {"scroll speed", [](ImageControlData &l) { l.setScrollSpeed(9); }, true, false},
        {"row distance", [](ImageControlData &l) { l.setTextRowDistance(1.5); }, true, false},
        {"background opacity", [](ImageControlData &l) { l.setBackgroundOpacity(10); }, true, false},
        {"layer on", [](ImageControlData &l) { l.setOsdSwitch(true); }, false, false},
        {"picture number", [](ImageControlData &l) { l.setImageNo(4); }, false, false},
        {"position", [](ImageControlData &l) { l.setStartX(100); }, false, false},
        {"locked", [](ImageControlData &l) { l.setLocked(true); }, false, false},
        {"kind", [](ImageControlData &l) { l.setOsdType(l.osdType() == TextKind ? PictureKind : TextKind); }, false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        for (const int kind : {PictureKind, TextKind}) {
            ImageControlData right;
            right.setOsdType(kind);
            ImageControlData left = right;
            c.apply(left);
            EXPECT_EQ(left == right, kind == TextKind ? c.equalAsText : c.equalAsPicture) << "kind " << kind;
        }
    }
}

TEST(PictureRecords, APicturesTextSourceIsReadBackFromItsSerializedChild)
{
    QObject root;
    // Allocated on the heap because serialize makes it a child of root, which deletes it at the
    // end of the test.
    auto *written = new ImageFileData;
    written->setImageType(TextKind);
    written->setSourceData(textSource(QStringLiteral("Welcome")));
    written->serialize(&root);
    ASSERT_EQ(written->parent(), &root);
    // The text source is the record's only child, and deserialize below takes it from there.
    ASSERT_EQ(written->children().size(), 1);

    ImageFileData read;
    // The new record starts with no text source of its own, so "Welcome" can only come from the
    // serialized child.
    read.deserialize(written);
    EXPECT_EQ(read.sourceData().getContent(), QStringLiteral("Welcome"));

    // Without children, or with another first child, the text source stays as it was.
    ImageFileData untouched;
    untouched.setSourceData(textSource(QStringLiteral("kept")));
    // Three inputs must leave the record as it is: an object without children, one whose first
    // child is a plain QObject, and a null pointer. The content is checked once, after all three.
    QObject empty;
    untouched.deserialize(&empty);
    QObject other;
    new QObject(&other);
    untouched.deserialize(&other);
    untouched.deserialize(nullptr);
    EXPECT_EQ(untouched.sourceData().getContent(), QStringLiteral("kept"));
}
