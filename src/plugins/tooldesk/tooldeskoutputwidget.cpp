#include "tooldeskoutputwidget.h"

#include <QHBoxLayout>
#include <QVariant>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tooldesk {

TooldeskOutputWidget::TooldeskOutputWidget(QWidget *parent, QString title) : Bx::Widgets::FramelessDialog(parent)
{
    setObjectName(QStringLiteral("TooldeskOutputWidget"));
    setWindowTitle(title);
}

TooldeskOutputWidget::~TooldeskOutputWidget() = default;

void TooldeskOutputWidget::initControls()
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
    auto *apply = new QPushButton(tr("Apply"), content);
    auto *cancel = new QPushButton(tr("Cancel"), content);
    for (QPushButton *b : {ok, apply, cancel}) {
        b->setProperty("isLumeo", true);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { setVisbleWindow(false); });
    connect(cancel, &QPushButton::clicked, this, [this] { setVisbleWindow(false); });
    connect(apply, &QPushButton::clicked, this, [this] { setVisbleWindow(false); });
    setLayout(layout);
    resize(760, 560);
}

void TooldeskOutputWidget::setOutputWindowTitle(QString title)
{
    setWindowTitle(title);
}

void TooldeskOutputWidget::setVisbleWindow(bool visible)
{
    if (visible) {
        show();
        raise();
    } else {
        hide();
    }
}

void TooldeskOutputWidget::setPgmStatueChanged(bool enabled)
{
    if (m_pTabs)
        m_pTabs->setEnabled(enabled);
}

void TooldeskOutputWidget::setPage(const QString &title, QWidget *page)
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

} // namespace Tooldesk
