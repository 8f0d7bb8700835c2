#include "ctooldesksetbutton.h"

CToolDeskSetButton::CToolDeskSetButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoFillBackground(false);
    setCheckable(true);
}

void CToolDeskSetButton::setChecked(bool on)
{
    QAbstractButton::setChecked(on);
}
