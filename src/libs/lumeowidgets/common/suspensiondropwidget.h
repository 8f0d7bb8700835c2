#pragma once

#include "lumeowidgets_global.h"

#include <QPointer>
#include <QWidget>

class QToolButton;

// The drop tab of a floating button box: a small frameless stay-on-top window with one
// 40 x 16 button that places itself centred under its anchor and reports the mouse
// entering and leaving it.
class LUMEOWIDGETS_EXPORT SuspensionDropWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr Qt::WindowFlags kHints =
        Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint;

    explicit SuspensionDropWidget(QWidget *parent = nullptr);
    ~SuspensionDropWidget() override;

    void setParentWidget(QWidget *anchor);
    QToolButton *dropButton() const { return m_dropButton; }

signals:
    void signal_OnButtonClicked(bool checked);
    void signal_OnMouseEnter(bool inside);

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QToolButton *m_dropButton = nullptr;
    QPointer<QWidget> m_anchor;
};
