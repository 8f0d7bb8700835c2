/*
 * Out-of-line constructor and defaulted destructor; the frame gets no window flags.
 */
#include "icontainerwidget.h"

namespace Programming {

IContainerWidget::IContainerWidget(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
{}

IContainerWidget::~IContainerWidget() = default;

} // namespace Programming
