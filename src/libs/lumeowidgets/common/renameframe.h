/*
 * Holds the name being replaced and the widgets of a rename dialog. A caller may pick a character
 * set, listens for signal_getRenamedName(), judges the text and then calls CloseWidget(). The
 * widgets handed out by the getters still belong to the dialog and must not be deleted.
 */
#pragma once

#include "lumeowidgets_global.h"

#include "framelessdialog.h"

class LineEditEx;
class QHBoxLayout;
class QLabel;
class QRegExpValidator;
class QVBoxLayout;

// Renames a signal or a group: reports whatever the editor holds (also an empty text;
// receivers check it) and stays open until the caller closes it.
class LUMEOWIDGETS_EXPORT RenameFrame : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // Number of characters before the forced break in the label.
    static constexpr int kLineBreakAfter = 31;

    RenameFrame(QWidget *parent, QString title, QString currentName);

    void setRenameQRegExpValidator(bool allowChinese);
    QString getDefaltName() const { return m_defaultName; }
    void setDefaltName(const QString &name);
    void CloseWidget();
    void setControlFocus();

    LineEditEx *nameEditor() const { return m_editor; }
    QLabel *currentNameLabel() const { return m_currentNameLabel; }
    QPushButton *okButton() const { return m_btnOk; }

signals:
    void signal_getRenamedName(QString str);

public slots:
    void slot_OnButtonCancelClicked();
    void slot_OnButtonOkClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCurrentName(const QString &name);

    LineEditEx *m_editor = nullptr;
    QLabel *m_currentCaption = nullptr;
    QLabel *m_currentNameLabel = nullptr;
    QHBoxLayout *m_secondRow = nullptr;
    // Last name given to the constructor or setDefaltName(); a reported rename does not change it
    // by itself.
    QString m_defaultName;
    QLabel *m_newCaption = nullptr;
    QHBoxLayout *m_firstRow = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    // Null until a rule is first set, then the one validator in use, with the dialog as its
    // parent.
    QRegExpValidator *m_validator = nullptr;
};
