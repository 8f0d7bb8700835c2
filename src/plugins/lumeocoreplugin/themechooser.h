#pragma once

#include "lumeocore_global.h"
#include "themeentry.h"

#include <QAbstractListModel>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;

namespace Core {

class LUMEOCORE_EXPORT ThemeListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ThemeListModel(QObject *parent = nullptr);
    void setThemes(const QList<ThemeEntry> &themes);
    ThemeEntry themeAt(int row) const { return m_themes.value(row); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<ThemeEntry> m_themes;
};

class ThemeChooserPrivate;

// Picks the theme for the next start.
class LUMEOCORE_EXPORT ThemeChooser : public QWidget
{
    Q_OBJECT
public:
    explicit ThemeChooser(QWidget *parent = nullptr);
    ~ThemeChooser() override;
    // Stores the chosen theme, after telling that it takes effect at the next start.
    void apply();

    QComboBox *comboBox() const;
    QLabel *currentThemeLabel() const;

private:
    std::unique_ptr<ThemeChooserPrivate> d;
};

} // namespace Core
