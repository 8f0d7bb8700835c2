#pragma once

#include "lumeowidgets_global.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;

// Content of a scrolling button row: buttons lined up from the left, 10 px apart,
// reporting the index of a clicked one. Deletes its widgets in removeItem/removeAll.
class LUMEOWIDGETS_EXPORT WidgetContent : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSpacing = 10;

    explicit WidgetContent(QWidget *parent = nullptr);

    void setLsWidget(const QList<QWidget *> &widgets);
    void createWidgetLayout();
    QList<QWidget *> lsWidget() const { return m_widgets; }
    void addItem(QWidget *widget);
    void removeItem(int index);
    void removeAll();

signals:
    void notifyShpeWidgetHide();
    void signal_OnButtonClicke(int iIndex);

private slots:
    void on_buttonClicked();

private:
    QList<QWidget *> m_widgets;
    QHBoxLayout *m_rowLayout = nullptr;
};
