#pragma once

#include "flashdialog_global.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "customwindowbase.h"

class LineEditEx;
class QLabel;
class QPushButton;

// On int: callers may hand any value, and every other one accepts nothing.
enum EPasswordType : int { ePasswordNormal = 0, ePasswordAdvanced = 1, ePasswordTypeError = 2 };

// Asks for an access code before hidden options are shown. Only a code of the type's
// list (the access-code settings), entered and confirmed, makes isOk() true. The entry
// is never stored or logged. Shown inside the common framed window; the caller runs
// exec(), reads isOk() and deletes the dialog. GUI thread only.
class FLASHDIALOG_EXPORT DialogPasswordEx : public QDialog
{
    Q_OBJECT
public:
    DialogPasswordEx(QWidget *parent, EPasswordType type);
    ~DialogPasswordEx() override;

    bool isOk() const { return m_accepted; }
    CustomWindowBase *frame() const { return m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButto_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_lineEdit_password_returnPressed();

private:
    void refuse(const QString &text);

    bool m_accepted = false;
    QStringList m_advancedCodes;
    QStringList m_normalCodes;
    EPasswordType m_type;
    QWidget *m_parent = nullptr;
    QPointer<CustomWindowBase> m_window;
    QLabel *m_label = nullptr;
    LineEditEx *m_edit = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};
