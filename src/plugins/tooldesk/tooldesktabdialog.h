#pragma once

#include "tooldesk_global.h"

#include <framelessdialog.h>

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace Tooldesk {

// The frameless settings dialog of the input and output buttons: a tab widget over the
// frame's one row of OK, Apply and Cancel. OK applies the current tab's page and hides the
// dialog, Apply applies it, Cancel and the title bar's close hide it without writing. Each
// page sits in a scroll area, so the dialog fits a small screen whatever a page's height.
class TOOLDESK_EXPORT TooldeskTabDialog : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    TooldeskTabDialog(QWidget *parent, const QString &objectName, const QString &title);
    ~TooldeskTabDialog() override;

    void initControls();
    void setVisbleWindow(bool visible);
    void setPgmStatueChanged(bool enabled);
    // A line in place of the pages, which then neither show nor take an edit (they would
    // show values the devices do not hold). Empty shows the pages again.
    void setNotice(const QString &text);
    QString notice() const;
    // Places a page widget in a tab (a later call with the same title replaces it).
    void setPage(const QString &title, QWidget *page);
    QTabWidget *tabWidget() const { return m_pTabs; }
    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *applyButton() const { return m_btnApply; }
    QPushButton *cancelButton() const { return m_btnCancel; }
    // The page of the current tab (not the scroll area around it), and its choice.
    QWidget *currentPage() const;
    void setCurrentPage(QWidget *page);
    int tabIndexOf(QWidget *page) const;

    virtual void applyCurrentPage() = 0;
    // Asked before OK and Apply write anything; false writes nothing (the guard says why).
    void setApplyGuard(std::function<bool()> guard) { m_applyGuard = std::move(guard); }

    // Largest size the dialog takes: a 1366 x 768 screen less its task bar.
    static constexpr int MaxWidth = 1300;
    static constexpr int MaxHeight = 700;

protected:
    // Return in an editor commits its value only: OK is for the button itself.
    void keyPressEvent(QKeyEvent *event) override;
    // Adds the page's tab, or renames it when it is there already.
    void showTab(QWidget *page, const QString &title);
    void removeTabOf(QWidget *page);

private:
    QWidget *wrap(QWidget *page);
    void keepStatusLineInSight();
    void fitToPages();

    bool mayApply() const { return !m_applyGuard || m_applyGuard(); }

    QTabWidget *m_pTabs = nullptr;
    QLabel *m_pNotice = nullptr;
    bool m_pgmEnabled = true;
    std::function<bool()> m_applyGuard;
};

} // namespace Tooldesk
