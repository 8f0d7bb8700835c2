#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace LumeoTest {

// Widget tests measure and lay out texts, so they draw with the fonts the project
// installs (scripts/deps.sh: fonts-dejavu-core, fonts-wqy-microhei), chosen by name:
// what else a machine has installed (ImageMagick brings more) must not change the
// default family or the one a family missing here falls back to. Call it once the
// QApplication exists.
inline void useShippedFonts()
{
    const QString latin = QStringLiteral("DejaVu Sans");
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    const QStringList families = QFontDatabase().families();
    for (const QString &family : {latin, cjk})
        if (!families.contains(family))
            std::fprintf(stderr, "the shipped font \"%s\" is not installed: text sizes in tests may differ\n",
                         qPrintable(family));
    // Families the widgets and style sheets name, and the generic ones.
    for (const char *named : {"Sans Serif", "sans-serif", "Helvetica", "Arial", "Microsoft YaHei", "SimSun",
                              "Monospace", "monospace"})
        QFont::insertSubstitutions(QString::fromLatin1(named), {latin, cjk});
    QFont::insertSubstitution(latin, cjk); // CJK glyphs
    QFont font = QApplication::font();
    font.setFamily(latin);
    QApplication::setFont(font);
}

} // namespace LumeoTest
