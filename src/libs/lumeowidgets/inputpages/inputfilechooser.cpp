/*
 * Hands file questions to one replaceable object: instance() returns the chooser last given to
 * setInstance, or a function-local default running the Qt dialog while the pointer is null.
 */
#include "inputfilechooser.h"

#include <QFileDialog>

namespace {
InputFileChooser *g_chooser = nullptr;
}

InputFileChooser::~InputFileChooser() = default;

QString InputFileChooser::openFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter, nullptr, QFileDialog::ReadOnly);
}

InputFileChooser *InputFileChooser::instance()
{
    static InputFileChooser fallback;
    return g_chooser ? g_chooser : &fallback;
}

void InputFileChooser::setInstance(InputFileChooser *chooser)
{
    g_chooser = chooser;
}
