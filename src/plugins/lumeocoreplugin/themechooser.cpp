/*
 * Shows the available themes in a combo box and stores the one picked. The constructor fills the
 * list model from ThemeEntry and preselects the stored theme. apply() compares the pick with the
 * stored id and writes the setting only when they differ; the theme in use is left as it is.
 */
#include "themechooser.h"

#include "iconfigure.h"
#include "mainwindow.h"

#include <framelessmessagebox.h>
#include <theme.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>

namespace Core {

ThemeListModel::ThemeListModel(QObject *parent) : QAbstractListModel(parent) {}

void ThemeListModel::setThemes(const QList<ThemeEntry> &themes)
{
    // The reset encloses the swap, so attached views drop their old indexes before the rows
    // change.
    beginResetModel();
    m_themes = themes;
    endResetModel();
}

int ThemeListModel::rowCount(const QModelIndex &parent) const
{
    // The entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_themes.size();
}

QVariant ThemeListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_themes.size())
        return QVariant();
    return m_themes.at(index.row()).displayName();
}

class ThemeChooserPrivate
{
public:
    // The model is created without a parent, so nothing else deletes it.
    ~ThemeChooserPrivate() { delete model; }
    ThemeListModel *model = new ThemeListModel;
    QComboBox *comboBox = nullptr;
    QLabel *label = nullptr;
};

ThemeChooser::ThemeChooser(QWidget *parent) : QWidget(parent), d(std::make_unique<ThemeChooserPrivate>())
{
    auto *layout = new QHBoxLayout(this);
    layout->setMargin(0);
    d->comboBox = new QComboBox(this);
    layout->addWidget(d->comboBox);
    const LUMEO::Utils::Theme *current = LUMEO::Utils::Theme::instance();
    d->label = new QLabel(tr("Current theme: %1").arg(current ? current->displayName() : QString()), this);
    layout->addWidget(d->label);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QList<ThemeEntry> themes = ThemeEntry::availableThemes();
    d->model->setThemes(themes);
    d->comboBox->setModel(d->model);
    // Setting the model selects a row by itself. Clearing that leaves nothing selected when the
    // stored theme is not listed, and apply() then changes nothing.
    d->comboBox->setCurrentIndex(-1);
    const Bx::Utils::Id stored = ThemeEntry::themeSetting();
    for (int i = 0; i < themes.size(); ++i) {
        if (themes.at(i).id() == stored) {
            d->comboBox->setCurrentIndex(i);
            break;
        }
    }
}

ThemeChooser::~ThemeChooser()
{
    // The combo box goes with the widget; the model after it.
    delete d->comboBox;
    d->comboBox = nullptr;
}

QComboBox *ThemeChooser::comboBox() const
{
    return d->comboBox;
}

QLabel *ThemeChooser::currentThemeLabel() const
{
    return d->label;
}

void ThemeChooser::apply()
{
    const int index = d->comboBox->currentIndex();
    if (index < 0)
        return;
    const Bx::Utils::Id id = d->model->themeAt(index).id();
    // Picking the stored theme again brings neither a message nor a write.
    if (id.toString() == ThemeEntry::themeSetting().toString())
        return;
    Bx::Widgets::FramelessMessageBox::information(IConfigure::mainWindow(), tr("Restart Required"),
                                                  tr("The theme change will take effect after a restart of Lumeo."));
    if (QSettings *settings = IConfigure::settings())
        settings->setValue(QLatin1String(Constants::SETTINGS_THEME), id.toSetting());
}

} // namespace Core
