#pragma once

#include "lumeoutils_global.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPalette>
#include <QString>

class QSettings;

namespace LUMEO {
namespace Utils {

// One theme: its name, colours and pictures, from a theme file of this form:
//   ThemeName=Dark
//   [Colors]
//   BackgroundColor=#1e1f22
//   [Images]
//   ArrowDown=:/Resource/Images/arrow_down.png
// Style sheets name them as $color(BackgroundColor) and $image(ArrowDown) (never as
// %1..%9, which QString::arg fills).
class LUMEOUTILS_EXPORT Theme : public QObject
{
    Q_OBJECT
public:
    explicit Theme(const QString &id, QObject *parent = nullptr);
    ~Theme() override;

    QString id() const { return m_id; }
    QString displayName() const { return m_displayName; }
    void readSettings(QSettings &settings);

    QColor color(const QString &name) const { return m_colors.value(name); }
    QString image(const QString &name) const { return m_images.value(name); }
    QMap<QString, QColor> colors() const { return m_colors; }
    QMap<QString, QString> images() const { return m_images; }

    // The application's theme (null until set); setLumeoTheme takes ownership and
    // deletes the previous one.
    static Theme *instance();
    static void setLumeoTheme(Theme *theme);
    // The application palette as it was at the first call.
    static QPalette initialPalette();
    // The theme's colours as a palette over `base`: what style sheets leave unstyled
    // (item views, Qt's own dialogs, plain frames) is drawn in them.
    QPalette palette(const QPalette &base) const;

private:
    QString m_id;
    QString m_displayName;
    QMap<QString, QColor> m_colors;
    QMap<QString, QString> m_images;
};

class LUMEOUTILS_EXPORT Theming
{
public:
    // Unknown names stay as written; without a theme the text is returned unchanged.
    static QString replaceCssColors(const QString &styleSheet);
    static QString replaceCssImages(const QString &styleSheet);
};

} // namespace Utils
} // namespace LUMEO
