/*
 * Offers interface languages by display name in one combo box and reports the short code of a new
 * choice. A static table pairs names with codes, and both lookups scan it from the top.
 * setCompareStr() keeps the language in use as a display name, and setLanguages() fills the box
 * and preselects that name, so setCompareStr() has to come first. OK emits a code when the box
 * shows a different name, while Cancel only hides the dialog.
 */
#include "languageselect.h"

#include "comboboxex.h"
#include "scrollbarex.h"
#include "systemdialogdressing.h"
#include "titlebar.h"

#include <systemconfigconst.h>

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct LanguageEntry {
    const QString &displayName; // the shell's constant
    const char *code;
    const char *alias;          // also accepted by setCompareStr
};

const LanguageEntry kLanguages[] = {
    {SYS_LANG_ZH_CN, "zh_CN", "zh-CN"},
    {SYS_LANG_EN, "en", nullptr},
    {SYS_LANG_FR, "fr", nullptr},
    {SYS_LANG_DE, "de", nullptr},
    {SYS_LANG_ES, "es", nullptr},
    {SYS_LANG_RU, "ru", nullptr},
    {SYS_LANG_PT, "pt", nullptr},
    {SYS_LANG_FA, "fa", nullptr},
};

} // namespace

QString LanguageSelect::displayNameOfCode(const QString &code)
{
    // Either spelling of a code matches, so "zh_CN" and "zh-CN" both give SYS_LANG_ZH_CN. The
    // alias is tested for null first because most rows have none.
    for (const LanguageEntry &e : kLanguages)
        if (code == QLatin1String(e.code) || (e.alias && code == QLatin1String(e.alias)))
            return e.displayName;
    return SYS_LANG_EN;
}

QString LanguageSelect::codeOfDisplayName(const QString &name)
{
    for (const LanguageEntry &e : kLanguages)
        if (name == e.displayName)
            return QString::fromLatin1(e.code);
    return QStringLiteral("en");
}

LanguageSelect::LanguageSelect(QWidget *parent, QString)
    : FramelessDialog(parent)
{
    SystemDialogDressing dressing;
    dressing.closeToolTip = tr("Close");
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    m_closeButton = m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton);
    connect(m_btnOk, &QPushButton::clicked, this, &LanguageSelect::on_pushButton_ok_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &LanguageSelect::on_pushButton_cancel_clicked);

    setFixedSize(380, 235);
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    m_label = new QLabel(this);
    m_label->setFixedHeight(30);
    m_label->setProperty("isLumeo", true);
    m_label->setProperty("isArial", true);
    m_comboBox = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_comboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_comboBox->setFixedHeight(30);
    m_comboBox->setEditable(false);
    m_comboBox->setMaxVisibleItems(10);
    ScrollBarEx(m_comboBox->view()->verticalScrollBar(), false).setVerticalStyle();
    connect(m_comboBox, &QComboBox::currentTextChanged, this, &LanguageSelect::comboLanguage_SelectChanged);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(48, 0, 48, 0);
    row->setSpacing(16);
    row->addWidget(m_label);
    row->addWidget(m_comboBox);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    setLayout(layout);

    setWindowTitle(tr("Language"));
    // Has to come after the label, the combo box and m_closeButton exist, since it writes to them
    // without a check.
    reTranslateUI();
}

void LanguageSelect::reTranslateUI()
{
    setWindowTitle(tr("Language"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
    m_label->setText(tr("Language"));
    m_closeButton->setToolTip(tr("Close"));
}

void LanguageSelect::setLanguageSelectWindowTitle(QString title)
{
    setWindowTitle(title);
}

void LanguageSelect::setVisbleWindow(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void LanguageSelect::setCompareStr(const QString &code)
{
    // Held as a display name, not a code, because it is compared with the texts in the combo box.
    m_compareStr = displayNameOfCode(code);
}

void LanguageSelect::setLanguages(const QStringList &languages)
{
    m_languages.clear();
    m_comboBox->clear();
    if (!languages.isEmpty()) {
        m_languages = languages;
        m_comboBox->addItems(languages);
    } else {
        // Without a list, the box gets at most one entry, taken from the system's first UI
        // language. QLocale turns a form such as "en-US" into "en_US", which the tests below
        // expect. "es_MX" matches by its "es_" part, while "fr_FR" matches nothing and leaves the
        // box empty.
        const QStringList ui = QLocale::system().uiLanguages();
        const QString name = ui.isEmpty() ? QString() : QLocale(ui.first()).name();
        QString item;
        if (name == QLatin1String("zh_CN"))
            item = SYS_LANG_ZH_CN;
        else if (name == QLatin1String("en_US"))
            item = SYS_LANG_EN;
        else if (name.contains(QLatin1String("es_")))
            item = SYS_LANG_ES;
        else if (name.contains(QLatin1String("pt_")))
            item = SYS_LANG_PT;
        else if (name.contains(QLatin1String("fa_")))
            item = SYS_LANG_FA;
        if (!item.isEmpty())
            m_comboBox->addItem(item);
    }
    getCurrentIndex();
}

void LanguageSelect::getCurrentIndex()
{
    // If the language in use is not listed, the first entry is selected instead, and pressing OK
    // then reports that entry as a change.
    const int index = m_comboBox->findText(m_compareStr, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_comboBox->setCurrentIndex(index);
    else if (m_comboBox->count() > 0)
        m_comboBox->setCurrentIndex(0);
}

void LanguageSelect::setSelectLanguage(const QString &language)
{
    m_selectLanguage = language;
    // The box is not editable, so a name that is not listed leaves its selection alone while
    // m_selectLanguage still holds the given name. The OK handler reads the box, not
    // m_selectLanguage.
    m_comboBox->setCurrentText(language);
}

void LanguageSelect::comboLanguage_SelectChanged(QString text)
{
    // Runs for selections made by code as well as by the user, so filling the list also updates
    // the stored name.
    m_selectLanguage = text;
}

void LanguageSelect::on_pushButton_ok_clicked()
{
    // With nothing listed there is no choice to report.
    if (m_comboBox->count() > 0 && m_comboBox->currentText() != m_compareStr)
        emit signal_LanguageChanged(codeOfDisplayName(m_comboBox->currentText()));
    hide();
}

void LanguageSelect::on_pushButton_cancel_clicked()
{
    hide();
}

void LanguageSelect::on_LanguageSelect_destroyed()
{
    hide();
}

void LanguageSelect::slot_OnDestoryWidget(QObject *)
{
    hide();
}

void LanguageSelect::keyPressEvent(QKeyEvent *event)
{
    // Both the main and the keypad Enter key act as OK. The event still goes on to the base class
    // afterwards.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        on_pushButton_ok_clicked();
    FramelessDialog::keyPressEvent(event);
}
