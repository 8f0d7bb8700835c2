#pragma once

#include "lumeowidgets_global.h"

#include <QFrame>
#include <QList>

class QGridLayout;

// Lays a list of equally sized buttons out in a grid of a set number of columns, sizes
// itself to the grid and reports the index of a clicked button. The widgets are not
// owned.
class LUMEOWIDGETS_EXPORT ShapeWidgetContent : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kMargin = 10;
    static constexpr int kSpacing = 10;

    explicit ShapeWidgetContent(QWidget *parent = nullptr);

    int column() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    QList<QWidget *> lsWidget() const { return m_widgets; }
    void setLsWidget(const QList<QWidget *> &widgets);
    void createWidgetLayout();

signals:
    void sigClickedIndex(int index);

private slots:
    void on_itemClicked();

private:
    QGridLayout *m_grid = nullptr;
    QList<QWidget *> m_widgets;
    int m_column = 3;
};
