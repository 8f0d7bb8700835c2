#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>

#include <QStringList>

class ComboBoxEx;
class QLabel;
class QToolButton;

// Choice of the user-interface language: one combo box of display names; OK reports the
// chosen language's short code when it differs from the one in use.
class LUMEOWIDGETS_EXPORT LanguageSelect : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    LanguageSelect(QWidget *parent, QString title);

    void setLanguageSelectWindowTitle(QString title);
    void setVisbleWindow(bool visible);
    void setCompareStr(const QString &code);
    void setLanguages(const QStringList &languages);
    void getCurrentIndex();
    QString selectLanguage() const { return m_selectLanguage; }
    void setSelectLanguage(const QString &language);
    QStringList languages() const { return m_languages; }

    void reTranslateUI() override;

    ComboBoxEx *comboBox() const { return m_comboBox; }

    // Display name of a code ("English(en)" for an unknown one) and back ("en").
    static QString displayNameOfCode(const QString &code);
    static QString codeOfDisplayName(const QString &name);

signals:
    void signal_LanguageChanged(QString code);

public slots:
    void comboLanguage_SelectChanged(QString text);
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_LanguageSelect_destroyed();
    void slot_OnDestoryWidget(QObject *object);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_selectLanguage;
    QStringList m_languages;
    QString m_compareStr;
    ComboBoxEx *m_comboBox = nullptr;
    QLabel *m_label = nullptr;
    QToolButton *m_closeButton = nullptr;
};
