// Text pictures as a device receives them: sizes, wrapping and exactly two colours.
#include <internal/textimagerenderer.h>

#include <QFontMetrics>
#include <QSet>

#include <gtest/gtest.h>

using namespace TextPicture::Internal;

namespace {

// An RGB32 image reads with alpha 255, so its pixels compare equal to qRgb() values, while an ARGB
// image keeps its own alpha in the set.
QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// A request whose canvas is large enough that a short text is neither wrapped nor cut. The tests
// change single fields of it, and the fields not set here keep their defaults.
TextImageRequest request(const QString &text, int pointSize = 24)
{
    TextImageRequest r;
    r.text = text;
    r.font = QFont(QStringLiteral("DejaVu Sans"), pointSize);
    r.colour = QColor(2, 2, 2);
    r.canvasSize = QSize(1900, 1030);
    return r;
}

} // namespace

TEST(TextRender, ATwoColourPictureIsTwentyWiderThanItsText)
{
    const TextImageRequest r = request(QStringLiteral("Hello picture"));
    const TextImageResult result = renderTextImage(r);
    const QFontMetrics metrics(r.font);
    EXPECT_EQ(result.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(result.image.width(), metrics.horizontalAdvance(r.text) + 20);
    // One line is as high as the font's height plus its leading, but the picture is never lower
    // than 64.
    EXPECT_EQ(result.image.height(), qMax(64, metrics.height() + metrics.leading()));
    EXPECT_EQ(coloursOf(result.image), (QSet<QRgb>{qRgb(2, 2, 2), qRgb(253, 253, 253)}));
    EXPECT_TRUE(result.fits);
    EXPECT_EQ(result.text, r.text);
}

TEST(TextRender, OneCharacterGivesAtLeast64x64)
{
    // At 8 points a single "i" stays below the minimum in both directions, so 64 x 64 comes from
    // the limits alone.
    const TextImageResult result = renderTextImage(request(QStringLiteral("i"), 8));
    EXPECT_EQ(result.image.size(), QSize(64, 64));
}

TEST(TextRender, ATooWideLineIsWrappedToTheCanvas)
{
    // On a canvas 300 wide, 280 remain for the text after the 20 extra pixels. Only the middle
    // line is too wide, so the short ones around it must come out unchanged.
    TextImageRequest r = request(QStringLiteral("short\n") + QString(60, QLatin1Char('w')) + QStringLiteral("\nshort"));
    r.canvasSize = QSize(300, 1000);
    const TextImageResult result = renderTextImage(r);
    const QFontMetrics metrics(r.font);
    EXPECT_EQ(result.image.width(), 300);
    const QStringList lines = result.text.split(QLatin1Char('\n'));
    // The text came with three lines, so a fourth proves that a break was added.
    EXPECT_GT(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("short"));
    EXPECT_EQ(lines.last(), QStringLiteral("short"));
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 280) << line.toStdString();
    // Wrapping may add breaks but must not lose or double a letter.
    EXPECT_EQ(result.text.count(QLatin1Char('w')), 60);
    EXPECT_EQ(result.image.height(), lines.size() * (metrics.height() + metrics.leading()));
    EXPECT_TRUE(result.fits);
}

TEST(TextRender, TheBudgetAndTheCanvasCutTheHeightAndSaySo)
{
    TextImageRequest r = request(QStringLiteral("abcdefgh\nb\nc\nd\ne\nf"));
    // The height is the budget of 7000 pixels divided by the width, but at least 64. A width of
    // 100 would give 70, while a width of 200 would give 35, which is raised to 64.
    r.pixelBudget = 100 * 70;
    const TextImageResult budget = renderTextImage(r);
    EXPECT_EQ(budget.image.height(), qMax(64, r.pixelBudget / budget.image.width()));
    EXPECT_FALSE(budget.fits);

    // With the budget lifted, only the canvas height of 80 can cut the picture.
    r.pixelBudget = INT_MAX;
    r.canvasSize = QSize(400, 80);
    const TextImageResult canvas = renderTextImage(r);
    EXPECT_EQ(canvas.image.height(), 80);
    EXPECT_FALSE(canvas.fits);
}

TEST(TextRender, AnArgbPictureIsAsWideAsTheScreenWithATransparentBackground)
{
    TextImageRequest r = request(QStringLiteral("OSD"));
    r.argb = true;
    r.colour = QColor(200, 10, 10);
    r.screenSize = QSize(1280, 720);
    const TextImageResult result = renderTextImage(r);
    EXPECT_EQ(result.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(result.image.width(), 1280);
    // The background is 255 minus each channel, so (200, 10, 10) gives (55, 245, 245), with alpha
    // 0. The text itself stays opaque.
    EXPECT_EQ(coloursOf(result.image), (QSet<QRgb>{qRgba(55, 245, 245, 0), qRgb(200, 10, 10)}));
}

TEST(TextRender, TextCoveringTheFirstPixelDoesNotInvertThePicture)
{
    // U+2588 is the full block, which fills its cell, so text may cover the corner of the picture.
    // If the background were read from that pixel, the two colours would be swapped.
    TextImageRequest r = request(QString(3, QChar(0x2588)), 48);
    r.font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    r.font.setUnderline(true);
    const TextImageResult result = renderTextImage(r);
    const QImage &image = result.image;
    // The glyphs are solid: most of the left part is text, the margin right of it is background.
    EXPECT_EQ(image.pixel(image.width() - 2, image.height() / 2), qRgb(253, 253, 253));
    EXPECT_EQ(image.pixel(10, image.height() / 2), qRgb(2, 2, 2));
}
