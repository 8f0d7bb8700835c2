/*
 * Arranges the caller's buttons in a grid and turns a click into the button's list index.
 * setLsWidget() lays the list out at once with the column count of that moment, so setColumn() has
 * to come first.
 */
#include "shapewidgetcontent.h"

#include <QGridLayout>

ShapeWidgetContent::ShapeWidgetContent(QWidget *parent)
    : QFrame(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_grid->setSpacing(kSpacing);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidgetContent::setLsWidget(const QList<QWidget *> &widgets)
{
    m_widgets = widgets;
    createWidgetLayout();
}

void ShapeWidgetContent::createWidgetLayout()
{
    // No column count below 1: it would divide by zero.
    const int columns = qMax(1, m_column);
    const int n = m_widgets.size();
    for (int k = 0; k < n; ++k) {
        QWidget *widget = m_widgets.at(k);
        // Fills row by row: with 3 columns, k = 4 lands in row 1, column 1. Adding a widget also
        // makes this frame its parent, so the frame deletes it on its own destruction.
        m_grid->addWidget(widget, k / columns, k % columns);
        widget->setFocusPolicy(Qt::ClickFocus);
        // The string form is needed because QWidget itself has no clicked(); a widget without that
        // signal causes a runtime warning and reports nothing.
        connect(widget, SIGNAL(clicked()), this, SLOT(on_itemClicked()));
    }
    // Reads current sizes, so the widgets must be sized beforehand. Seven widgets of 40 by 30 in 3
    // columns give 20 + 120 + 20 = 160 wide and, with 3 rows, 90 + 20 + 20 = 130 high.
    int widthSum = 0;
    for (int k = 0; k < qMin(n, columns); ++k)
        widthSum += m_widgets.at(k)->width();
    const int rows = n / columns + (n % columns ? 1 : 0);
    int heightSum = 0;
    for (int k = 0; k < qMin(rows, n); ++k)
        heightSum += m_widgets.at(k)->height();
    const QMargins m = m_grid->contentsMargins();
    resize((columns - 1) * kSpacing + widthSum + m.left() + m.right(),
           heightSum + (rows - 1) * kSpacing + m.top() + m.bottom());
}

void ShapeWidgetContent::on_itemClicked()
{
    // Without a matching sender the index is -1 and nothing is emitted.
    const int index = m_widgets.indexOf(qobject_cast<QWidget *>(sender()));
    if (index >= 0)
        emit sigClickedIndex(index);
}
