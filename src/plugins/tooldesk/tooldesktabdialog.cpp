/*
 * Builds a settings window lazily: the constructor only names it, and setNotice(), setPage() and
 * showTab() call initControls() before they touch the tabs. wrap() puts a page in a scroll area
 * before it becomes a tab, so the lookups see through that area to the page itself. Showing the
 * window sizes it to the largest page and then moves it clear of the main window's status line.
 * Whether the tabs take input depends on two shared states, the enabled flag and the notice text.
 */
#include "tooldesktabdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>

namespace Tooldesk {

TooldeskTabDialog::TooldeskTabDialog(QWidget *parent, const QString &objectName, const QString &title)
    : Bx::Widgets::FramelessDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
}

TooldeskTabDialog::~TooldeskTabDialog() = default;

void TooldeskTabDialog::initControls()
{
    // Several methods call this, so a repeat must do nothing. A second pass would add another tab
    // widget and connect the buttons again, and one click on Apply would then write twice.
    if (m_pTabs)
        return;
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(8, 8, 8, 0);
    m_pNotice = new QLabel(contentWidget());
    m_pNotice->setObjectName(QStringLiteral("TooldeskTabNotice"));
    m_pNotice->setWordWrap(true);
    m_pNotice->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_pNotice->hide();
    layout->addWidget(m_pNotice);
    m_pTabs = new QTabWidget(contentWidget());
    layout->addWidget(m_pTabs, 1);
    setLayout(layout);
    // The frame's own row is the only one: OK, Apply, Cancel.
    setApplyButtonVisible(true);
    for (QPushButton *b : {m_btnOk, m_btnApply, m_btnCancel})
        b->setProperty("isLumeo", QVariant(true));
    connect(m_btnOk, &QPushButton::clicked, this, [this] {
        if (!mayApply())
            return;
        // The guard has agreed by now. A refusal returns earlier and leaves the window open with
        // its edits.
        applyCurrentPage();
        setVisbleWindow(false);
    });
    connect(m_btnApply, &QPushButton::clicked, this, [this] {
        if (mayApply())
            applyCurrentPage();
    });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { setVisbleWindow(false); });
    resize(760, 560);
}

void TooldeskTabDialog::setVisbleWindow(bool visible)
{
    if (visible) {
        // The window is still hidden on a first show, so fitToPages() skips its own status line
        // check and the call after show() does it.
        fitToPages();
        show();
        keepStatusLineInSight();
        raise();
    } else {
        hide();
    }
}

// Example: a frame at y 100 with height 650 ends at 749. With a limit of 700 the new top is 700 -
// 650 + 1 = 51 and the frame ends exactly at 700. If the main window starts at y 80, the top stops
// there, the frame would end at 729, and the height shrinks to 621 less the chrome.
void TooldeskTabDialog::keepStatusLineInSight()
{
    // The main window tells the outcome of the dialog's writes on its status line: the
    // dialog stays above it, moved up and, on a small screen, made shorter (pages scroll).
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    QLabel *status = main ? main->findChild<QLabel *>(QStringLiteral("pLabelMsg")) : nullptr;
    if (!status || !status->isVisible())
        return;
    QWidget *line = status->parentWidget() ? status->parentWidget() : status;
    // The last pixel row the dialog may cover, in screen coordinates like frameGeometry().
    const int limit = line->mapToGlobal(QPoint(0, 0)).y() - 1;
    QRect frame = frameGeometry();
    if (frame.bottom() <= limit)
        return;
    const int top = std::max(main->frameGeometry().top(), limit - frame.height() + 1);
    // resize() takes the size without the window frame, so the frame's share is taken off the
    // height.
    const int chrome = frame.height() - height();
    if (top + frame.height() - 1 > limit)
        resize(width(), std::max(minimumHeight(), limit - top + 1 - chrome));
    move(x(), top);
}

void TooldeskTabDialog::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With no focused widget the cast also gives null, so the key is swallowed then too. A focused
    // button still gets the base class handling.
    if (enter && !qobject_cast<QAbstractButton *>(QApplication::focusWidget())) {
        event->accept();
        return;
    }
    Bx::Widgets::FramelessDialog::keyPressEvent(event);
}

void TooldeskTabDialog::setPgmStatueChanged(bool enabled)
{
    // Remembered even before the tabs exist, because setNotice() needs it when it decides whether
    // the tabs may be enabled again.
    m_pgmEnabled = enabled;
    if (m_pTabs)
        m_pTabs->setEnabled(enabled && notice().isEmpty());
}

void TooldeskTabDialog::setNotice(const QString &text)
{
    initControls();
    m_pNotice->setText(text);
    m_pNotice->setVisible(!text.isEmpty());
    // Clearing the notice must not enable tabs that setPgmStatueChanged(false) has locked, so both
    // conditions are checked here as well.
    m_pTabs->setEnabled(m_pgmEnabled && text.isEmpty());
    m_pTabs->setVisible(text.isEmpty());
}

QString TooldeskTabDialog::notice() const
{
    return m_pNotice ? m_pNotice->text() : QString();
}

QWidget *TooldeskTabDialog::wrap(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("TooldeskTabScrollArea"));
    // The page stretches with the window, and scroll bars appear once the view gets smaller than
    // the page's minimum size.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The page's own background shows through, not the scroll area's.
    area->setStyleSheet(QStringLiteral("QScrollArea#TooldeskTabScrollArea{background:transparent;}"));
    area->viewport()->setAutoFillBackground(false);
    // The scroll area takes ownership of the page here. removeTabOf() has to take it back before
    // the area is deleted.
    area->setWidget(page);
    page->show();
    return area;
}

// Accepts either the page or the scroll area that is the actual tab widget. The result is -1 for
// null, for an unknown page and before initControls().
int TooldeskTabDialog::tabIndexOf(QWidget *page) const
{
    if (!m_pTabs || !page)
        return -1;
    for (int i = 0; i < m_pTabs->count(); ++i) {
        auto *area = qobject_cast<QScrollArea *>(m_pTabs->widget(i));
        if (m_pTabs->widget(i) == page || (area && area->widget() == page))
            return i;
    }
    return -1;
}

QWidget *TooldeskTabDialog::currentPage() const
{
    if (!m_pTabs)
        return nullptr;
    auto *area = qobject_cast<QScrollArea *>(m_pTabs->currentWidget());
    return area ? area->widget() : m_pTabs->currentWidget();
}

void TooldeskTabDialog::setCurrentPage(QWidget *page)
{
    const int index = tabIndexOf(page);
    if (index >= 0)
        m_pTabs->setCurrentIndex(index);
}

void TooldeskTabDialog::setPage(const QString &title, QWidget *page)
{
    initControls();
    for (int i = 0; i < m_pTabs->count(); ++i) {
        // The title is the key here, while showTab() goes by the page pointer. The new tab is
        // appended, so replacing A in A, B, C gives B, C, A.
        if (m_pTabs->tabText(i) == title) {
            removeTabOf(m_pTabs->widget(i));
            break;
        }
    }
    m_pTabs->addTab(wrap(page), title);
}

void TooldeskTabDialog::showTab(QWidget *page, const QString &title)
{
    initControls();
    const int index = tabIndexOf(page);
    if (index < 0)
        m_pTabs->addTab(wrap(page), title);
    else
        m_pTabs->setTabText(index, title);
    // A new page may want more room. A hidden dialog needs no fitting now, as setVisbleWindow()
    // does it before showing.
    if (isVisible())
        fitToPages();
}

void TooldeskTabDialog::removeTabOf(QWidget *page)
{
    const int index = tabIndexOf(page);
    if (index < 0)
        return;
    // Fetched before removeTab(), after which the index no longer names this tab. removeTab()
    // itself deletes neither the area nor the page.
    auto *area = qobject_cast<QScrollArea *>(m_pTabs->widget(index));
    m_pTabs->removeTab(index);
    // The page is kept for a later set-up; only its scroll area goes.
    if (area && area->widget() == page) {
        // Without this the page would be destroyed together with its scroll area. The dialog
        // becomes its parent, so it still has an owner while it is in no tab.
        area->takeWidget();
        page->setParent(this);
        page->hide();
        area->deleteLater();
    }
}

void TooldeskTabDialog::fitToPages()
{
    if (!m_pTabs)
        return;
    // As large as the largest page wants, never beyond the small screen: taller pages scroll.
    QSize want(0, 0);
    for (int i = 0; i < m_pTabs->count(); ++i) {
        auto *area = qobject_cast<QScrollArea *>(m_pTabs->widget(i));
        const QWidget *page = area ? area->widget() : m_pTabs->widget(i);
        if (page)
            want = want.expandedTo(page->sizeHint());
    }
    // Title bar, tab bar, button row and margins around the page.
    const QSize chrome(40, 150);
    // Example: a page that wants 900 x 800 gives 940 x 950 with the chrome and is cut to 940 x
    // 700. One that wants 300 x 200 gives 340 x 350 and is raised to 760 x 560.
    const QSize target = (want + chrome).expandedTo(QSize(760, 560)).boundedTo(QSize(MaxWidth, MaxHeight));
    setMaximumSize(MaxWidth, MaxHeight);
    resize(target);
    // Growing moves the bottom edge down, possibly over the status line again.
    if (isVisible())
        keepStatusLineInSight();
}

} // namespace Tooldesk
