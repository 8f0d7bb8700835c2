#pragma once

#include "lumeowidgets_global.h"

#include <QToolButton>

// A checkable tool button carrying the number of the function, layout or effect it
// stands for. Boxes and grids check it through the virtual setChecked.
class LUMEOWIDGETS_EXPORT CToolDeskSetButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CToolDeskSetButton(QWidget *parent = nullptr);

    // Hides QAbstractButton::setChecked; virtual so plain widget holders reach it.
    virtual void setChecked(bool on);
    void setControlNo(int no) { m_controlNo = no; }
    int getControlNo() const { return m_controlNo; }

private:
    int m_controlNo = -1;
};
