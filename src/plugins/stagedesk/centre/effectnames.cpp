/*
 * Maps an effect number to its English name, its translated label and its icon path, with the
 * position in a fixed list as the shared key. names() splits one constant string, while labels()
 * joins the translated pieces and splits the result, so both lists must keep the same order and
 * count. Icon paths are built from the English names, which keeps them independent of the chosen
 * language. parseList() stands apart and only turns a text into numbers.
 */
#include "effectnames.h"

#include <QCoreApplication>

namespace EffectNames {

namespace {

// The position is the effect number, from CutIn at 0 to windowShade at 30, so a new name belongs
// at the end. The adjacent literals are joined by the compiler: without the comma that closes the
// first line, RightFlyIn and UpperRightFlyIn would become one name and every later number would
// shift by one.
const char *const kNames =
    "CutIn,FadeInFadeOut,UpperLeftFlyIn,LeftFlyIn,DownLeftFlyIn,BottomFlyIn,DownRightFlyIn,RightFlyIn,"
    "UpperRightFlyIn,TopFlyIn,LeftRightExtension,UpDownExtension,ZoomIn,UpperLeftCutIn,LeftCutIn,DownLeftCutIn,"
    "BottomCutIn,DownRightCutIn,RightCutIn,UpperRightCutIn,TopCutIn,SplitVerticallyIn,SplitHorizontallyIn,ZoomOut,"
    "ZoomInRectangle,ZoomOutRectangle,ZoomInCircle,ZoomOutCircle,ZoomInDiamond,ZoomOutDiamond,windowShade";

// The source texts the translators see: every name but the last ends in a comma.
const char *const kLabelSources[] = {
    QT_TRANSLATE_NOOP("StageDeskWidget", "CutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "FadeInFadeOut,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "UpperLeftFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "LeftFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "DownLeftFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "BottomFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "DownRightFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "RightFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "UpperRightFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "TopFlyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "LeftRightExtension,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "UpDownExtension,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "UpperLeftCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "LeftCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "DownLeftCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "BottomCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "DownRightCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "RightCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "UpperRightCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "TopCutIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "SplitVerticallyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "SplitHorizontallyIn,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomOut,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomInRectangle,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomOutRectangle,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomInCircle,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomOutCircle,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomInDiamond,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "ZoomOutDiamond,"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "windowShade"),
};

// The preset dialog shows the same names in its own context; "Action" stands for a number past the list.
[[maybe_unused]] const char *const kPresetDialogSources[] = {
    QT_TRANSLATE_NOOP("presetDialog", "CutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "FadeInFadeOut,"),
    QT_TRANSLATE_NOOP("presetDialog", "UpperLeftFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "LeftFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "DownLeftFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "BottomFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "DownRightFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "RightFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "UpperRightFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "TopFlyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "LeftRightExtension,"),
    QT_TRANSLATE_NOOP("presetDialog", "UpDownExtension,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "UpperLeftCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "LeftCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "DownLeftCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "BottomCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "DownRightCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "RightCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "UpperRightCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "TopCutIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "SplitVerticallyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "SplitHorizontallyIn,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomOut,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomInRectangle,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomOutRectangle,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomInCircle,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomOutCircle,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomInDiamond,"),
    QT_TRANSLATE_NOOP("presetDialog", "ZoomOutDiamond,"),
    QT_TRANSLATE_NOOP("presetDialog", "windowShade"),
    QT_TRANSLATE_NOOP("presetDialog", "Action"),
    QT_TRANSLATE_NOOP("StageDeskWidget", "Action"),
};

} // namespace

QStringList names()
{
    // The list is built anew on each call, so a caller that needs many names should keep the
    // result.
    return QString::fromLatin1(kNames).split(QLatin1Char(','));
}

QStringList labels(const char *context)
{
    QString joined;
    // The commas come from the translations themselves, so each translated text must keep exactly
    // the one its source has. If the translation of "CutIn," lost it, entry 0 would read as CutIn
    // and FadeInFadeOut run together, and entry 1 would be the label of effect 2. Without a
    // translation the source text is used, comma included.
    for (const char *source : kLabelSources)
        joined += QCoreApplication::translate(context, source);
    return joined.split(QLatin1Char(','));
}

QString label(const QStringList &labels, int n, const char *context)
{
    // With the full list of 31 labels, 0 to 30 find an entry, while -1 and 31 get the fallback
    // text.
    if (n >= 0 && n < labels.size())
        return labels.at(n);
    return QCoreApplication::translate(context, "Action");
}

QString iconPath(int n)
{
    const QStringList all = names();
    // Effect 0 gives :/Resource/tooldesk/System/Effect/CutIn.png; a number outside the list gives
    // an empty string instead of a path to a missing picture. Resource paths are case-sensitive,
    // so the spelling in kNames, such as the small w of windowShade, has to match the picture's
    // file name.
    if (n < 0 || n >= all.size())
        return QString();
    return QStringLiteral(":/Resource/tooldesk/System/Effect/") + all.at(n) + QStringLiteral(".png");
}

QList<int> parseList(const QString &text)
{
    QList<int> result;
    // Empty parts are kept so that each number stays at its position: "3||x|12" becomes 3, 0, 0,
    // 12. For the same reason an empty text gives a list with one 0, not an empty list.
    const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        // A part that cannot be read and a written 0 look alike in the result, so callers cannot
        // tell them apart.
        result.append(ok ? value : 0);
    }
    return result;
}

} // namespace EffectNames
