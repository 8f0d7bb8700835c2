#include "tooldesktabdialog.h"

#include <QHBoxLayout>
#include <QVariant>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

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
    if (m_pTabs)
        return;
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    m_pTabs = new QTabWidget(content);
    layout->addWidget(m_pTabs, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), content);
    m_pApply = new QPushButton(tr("Apply"), content);
    auto *cancel = new QPushButton(tr("Cancel"), content);
    for (QPushButton *b : {ok, m_pApply, cancel}) {
        b->setProperty("isLumeo", true);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { setVisbleWindow(false); });
    connect(cancel, &QPushButton::clicked, this, [this] { setVisbleWindow(false); });
    connect(m_pApply, &QPushButton::clicked, this, [this] { applyCurrentPage(); });
    setLayout(layout);
    resize(760, 560);
}

void TooldeskTabDialog::setVisbleWindow(bool visible)
{
    if (visible) {
        show();
        raise();
    } else {
        hide();
    }
}

void TooldeskTabDialog::setPgmStatueChanged(bool enabled)
{
    if (m_pTabs)
        m_pTabs->setEnabled(enabled);
}

void TooldeskTabDialog::setPage(const QString &title, QWidget *page)
{
    initControls();
    for (int i = 0; i < m_pTabs->count(); ++i) {
        if (m_pTabs->tabText(i) == title) {
            m_pTabs->removeTab(i);
            break;
        }
    }
    m_pTabs->addTab(page, title);
}

void TooldeskTabDialog::showTab(QWidget *page, const QString &title)
{
    initControls();
    const int index = m_pTabs->indexOf(page);
    if (index < 0)
        m_pTabs->addTab(page, title);
    else
        m_pTabs->setTabText(index, title);
}

void TooldeskTabDialog::removeTabOf(QWidget *page)
{
    if (!m_pTabs || !page)
        return;
    const int index = m_pTabs->indexOf(page);
    if (index >= 0)
        m_pTabs->removeTab(index);
}

} // namespace Tooldesk
