#pragma once

#include "textpicture_global.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <climits>

namespace TextPicture {
namespace Internal {

// What a text picture is drawn from.
struct TextImageRequest
{
    QString text;
    QFont font;
    QColor colour;
    // ARGB: as wide as the screen with a transparent background; otherwise a two-colour
    // picture at most as large as the canvas and the pixel budget.
    bool argb = false;
    QSize screenSize = QSize(1920, 1080);
    QSize canvasSize = QSize(64, 64);
    int pixelBudget = INT_MAX;
};

struct TextImageResult
{
    QImage image;
    // The text with the line breaks the wrap inserted.
    QString text;
    // False when lines were cut off at the bottom.
    bool fits = true;
};

// Smallest side of a text picture.
constexpr int kMinimumSide = 64;
// Room right of the widest line of a two-colour picture and beside the canvas edge.
constexpr int kTextMargin = 20;

// Wraps the lines that are wider than the limit before the character that overflows,
// sizes the picture and draws it in exactly two colours: the text colour and its
// inverse (transparent in ARGB mode), without smoothed edges.
TEXTPICTURE_EXPORT TextImageResult renderTextImage(const TextImageRequest &request);

} // namespace Internal
} // namespace TextPicture
