/*
 * Keeps a list of buttons and turns a click on one of them into its list index. setLsWidget stores
 * the list and places it in the row, and on_buttonClicked looks the sender up in that same list,
 * so the index follows the current list order.
 */
#include "widgetcontent.h"

#include <QAbstractButton>
#include <QHBoxLayout>

WidgetContent::WidgetContent(QWidget *parent)
    : QWidget(parent)
{
    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(kSpacing);
    m_rowLayout->addStretch();
}

void WidgetContent::setLsWidget(const QList<QWidget *> &widgets)
{
    m_widgets = widgets;
    createWidgetLayout();
}

void WidgetContent::createWidgetLayout()
{
    for (QWidget *widget : qAsConst(m_widgets)) {
        // The last layout item is the stretch from the constructor, so inserting at count() - 1
        // keeps the buttons to its left, in list order.
        m_rowLayout->insertWidget(m_rowLayout->count() - 1, widget);
        widget->setFocusPolicy(Qt::ClickFocus);
        connect(widget, SIGNAL(clicked()), this, SLOT(on_buttonClicked()));
    }
    const int n = m_widgets.size();
    if (n >= 1) {
        const QSize first = m_widgets.first()->size();
        // Three 40 px buttons give 3 * 40 + 2 * 10 = 140; the first button's size stands for all.
        resize(n * first.width() + (n - 1) * kSpacing, first.height());
    }
}

void WidgetContent::addItem(QWidget *widget)
{
    m_widgets.append(widget);
    m_rowLayout->addWidget(widget);
}

void WidgetContent::removeItem(int index)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    delete m_widgets.takeAt(index);
}

void WidgetContent::removeAll()
{
    qDeleteAll(m_widgets);
    m_widgets.clear();
}

void WidgetContent::on_buttonClicked()
{
    const int index = m_widgets.indexOf(qobject_cast<QWidget *>(sender()));
    // A click from a widget this row does not hold is not one of its choices.
    if (index < 0)
        return;
    emit signal_OnButtonClicke(index);
    emit notifyShpeWidgetHide();
}
