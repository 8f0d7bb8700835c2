#include "theme.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSettings>

#include <functional>

namespace LUMEO {
namespace Utils {

namespace {
Theme *g_theme = nullptr;

QString replaceAll(const QString &text, const QString &kind,
                   const std::function<QString(const QString &, bool *)> &lookup)
{
    static const QRegularExpression pattern(QStringLiteral("\\$(color|image)\\(([A-Za-z0-9_]+)\\)"));
    QString result;
    int last = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += text.midRef(last, m.capturedStart() - last);
        bool found = false;
        const QString value = m.captured(1) == kind ? lookup(m.captured(2), &found) : QString();
        result += found ? value : m.captured(0);
        last = m.capturedEnd();
    }
    result += text.midRef(last);
    return result;
}
} // namespace

Theme::Theme(const QString &id, QObject *parent) : QObject(parent), m_id(id), m_displayName(id) {}

Theme::~Theme()
{
    if (g_theme == this)
        g_theme = nullptr;
}

void Theme::readSettings(QSettings &settings)
{
    m_displayName = settings.value(QStringLiteral("ThemeName"), m_id).toString();
    settings.beginGroup(QStringLiteral("Colors"));
    for (const QString &key : settings.childKeys()) {
        const QColor colour(settings.value(key).toString());
        if (colour.isValid())
            m_colors.insert(key, colour);
    }
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Images"));
    for (const QString &key : settings.childKeys())
        m_images.insert(key, settings.value(key).toString());
    settings.endGroup();
}

Theme *Theme::instance()
{
    return g_theme;
}

void Theme::setLumeoTheme(Theme *theme)
{
    if (theme == g_theme)
        return;
    Theme *old = g_theme;
    g_theme = theme;
    delete old;
}

QPalette Theme::initialPalette()
{
    static const QPalette palette = QApplication::palette();
    return palette;
}

QPalette Theme::palette(const QPalette &base) const
{
    QPalette p = base;
    auto set = [&](QPalette::ColorRole role, const char *name, QPalette::ColorGroup group = QPalette::All) {
        const QColor c = color(QLatin1String(name));
        if (c.isValid())
            p.setColor(group, role, c);
    };
    set(QPalette::Window, "FrameColor");
    set(QPalette::Base, "BackgroundColor");
    set(QPalette::AlternateBase, "PanelColor");
    set(QPalette::Button, "FrameColor");
    set(QPalette::ToolTipBase, "PanelColor");
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        set(role, "TextColor");
    set(QPalette::BrightText, "HighlightTextColor");
    set(QPalette::PlaceholderText, "SecondaryTextColor");
    set(QPalette::Highlight, "AccentColor");
    set(QPalette::HighlightedText, "HighlightTextColor");
    set(QPalette::Link, "AccentColor");
    set(QPalette::Light, "LineColor");
    set(QPalette::Midlight, "LineColor");
    set(QPalette::Mid, "LineColor");
    set(QPalette::Dark, "BackgroundColor");
    set(QPalette::Shadow, "StatusBarColor");
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        set(role, "OfflineColor", QPalette::Disabled);
    return p;
}

QString Theming::replaceCssColors(const QString &styleSheet)
{
    const Theme *theme = Theme::instance();
    if (!theme)
        return styleSheet;
    return replaceAll(styleSheet, QStringLiteral("color"), [theme](const QString &name, bool *found) {
        const QColor c = theme->color(name);
        *found = c.isValid();
        return c.alpha() == 255 ? c.name() : QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    });
}

QString Theming::replaceCssImages(const QString &styleSheet)
{
    const Theme *theme = Theme::instance();
    if (!theme)
        return styleSheet;
    // A bare theme key ("lumeoTheme.image.<name>") names one picture: its path.
    static const QString kImageKey = QStringLiteral("lumeoTheme.image.");
    if (styleSheet.startsWith(kImageKey)) {
        const QString name = styleSheet.mid(kImageKey.size());
        return theme->images().contains(name) ? theme->image(name) : QString();
    }
    return replaceAll(styleSheet, QStringLiteral("image"), [theme](const QString &name, bool *found) {
        *found = theme->images().contains(name);
        return theme->image(name);
    });
}

} // namespace Utils
} // namespace LUMEO
