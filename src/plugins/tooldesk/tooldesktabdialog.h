#pragma once

#include "tooldesk_global.h"

#include <framelessdialog.h>

class QPushButton;
class QTabWidget;

namespace Tooldesk {

// The frameless settings dialog of the input and output buttons: a tab widget over OK,
// Apply and Cancel. OK and Cancel only hide it; Apply runs the current tab's apply.
class TOOLDESK_EXPORT TooldeskTabDialog : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    TooldeskTabDialog(QWidget *parent, const QString &objectName, const QString &title);
    ~TooldeskTabDialog() override;

    void initControls();
    void setVisbleWindow(bool visible);
    void setPgmStatueChanged(bool enabled);
    // Places a page widget in a tab (a later call with the same title replaces it).
    void setPage(const QString &title, QWidget *page);
    QTabWidget *tabWidget() const { return m_pTabs; }
    QPushButton *applyButton() const { return m_pApply; }

    virtual void applyCurrentPage() = 0;

protected:
    // Adds the page's tab, or renames it when it is there already.
    void showTab(QWidget *page, const QString &title);
    void removeTabOf(QWidget *page);

private:
    QTabWidget *m_pTabs = nullptr;
    QPushButton *m_pApply = nullptr;
};

} // namespace Tooldesk
