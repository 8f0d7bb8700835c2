/*
 * Ties a rename dialog to one scene number for its whole life: the number enters through the
 * constructor, has no setter and goes out unchanged with renamePreset(). The old name is supplied
 * separately through setCurrentName() and is for display only.
 */
#pragma once

#include "lumeowidgets_global.h"

#include "framelessdialog.h"

class LineEditEx;
class QLabel;
class QRegExpValidator;

// Renames a numbered scene (preset): reports the accepted name with the scene's number
// and closes. Names are CJK characters, letters, digits, "_" and "-", at most 10 or 18.
class LUMEOWIDGETS_EXPORT RenameScene : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // Checked when OK is clicked, and looser than the validator's own limits.
    static constexpr int kMaxNameLength = 20;

    RenameScene(QWidget *parent, int sceneIndex, bool shortNames);

    void setCurrentName(const QString &name);
    QString currentName() const { return m_currentName; }
    void reTranslateUI() override;

    LineEditEx *nameEditor() const { return m_editor; }
    QLabel *currentNameLabel() const { return m_currentNameLabel; }
    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }
    Bx::Widgets::TitleBar *titleBar() const { return m_titleBar; }

signals:
    void renamePreset(int sceneIndex, QString name);

public slots:
    void slot_pushButton_ok_clicked();
    void slot_pushButton_cancel_clicked();
    void slot_onButtonCloseClicked();

private:
    // Last value given to setCurrentName(), null included; accepting a new name does not update
    // it.
    QString m_currentName;
    // Has no default here, so a constructor must set it. Its range is not checked.
    int m_sceneIndex;
    QLabel *m_currentCaption = nullptr;
    QLabel *m_newCaption = nullptr;
    LineEditEx *m_editor = nullptr;
    QLabel *m_currentNameLabel = nullptr;
    QRegExpValidator *m_validator = nullptr;
};
