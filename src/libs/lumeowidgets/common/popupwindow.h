#pragma once

#include "lumeowidgets_global.h"

#include <QFrame>
#include <QPointer>

class Ui_PopUpWindow;

// A frameless pop-up that opens centred under its anchor, with a pointer at the middle
// of its top edge and one content widget below; any hiding closes it (it survives and
// can be shown again). The anchor is not owned.
class LUMEOWIDGETS_EXPORT PopUpWindow : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kPointerHeight = 12;

    explicit PopUpWindow(QWidget *parent = nullptr);
    ~PopUpWindow() override;

    void setWidget(QWidget *widget, bool fit);
    void setScrollAreaSize(QSize size);
    void setParentGeometry(QWidget *anchor);
    void chanPoint();
    void setHide();
    Ui_PopUpWindow *form() const { return ui; }

protected:
    bool event(QEvent *event) override;

private:
    Ui_PopUpWindow *ui;
    QPointer<QWidget> m_anchor;
};
