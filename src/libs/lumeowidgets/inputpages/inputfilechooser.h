#pragma once

#include "lumeowidgets_global.h"

#include <QString>

class QWidget;

// Where the input pages ask the operator for a file (EDID Browse, timing file). The
// default runs the Qt dialog; tests install their own answers. Not owned by the pages.
// GUI thread only.
class LUMEOWIDGETS_EXPORT InputFileChooser
{
public:
    virtual ~InputFileChooser();
    // A null string when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter);

    // The chooser in use; never null. Passing null restores the default.
    static InputFileChooser *instance();
    static void setInstance(InputFileChooser *chooser);
};
