#pragma once

#include "lumeowidgets_global.h"

#include <QLabel>

// A label that reports clicks, enter and leave, has its own text colour and elides a
// text that does not fit, with the full text as tool tip. GUI thread only.
class LUMEOWIDGETS_EXPORT LabelEx : public QLabel
{
    Q_OBJECT
public:
    explicit LabelEx(QWidget *parent = nullptr);

    // Replaces the label's whole style sheet.
    void setFontColor(const QColor &color);
    // Measured and elided once, against the label's width now; hides QLabel::setText.
    void setText(const QString &text);

signals:
    void signal_mouseclicked();
    void signal_mouseenter();
    void signal_mouseleave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_ownToolTip = false;
};
