#pragma once

#include "picturetool_global.h"

#include <QColor>
#include <QString>

class QWidget;

namespace PictureTool {

// Where the picture tool asks the operator for a file or a colour. The default runs the
// Qt dialogs; tests install their own answers. Not owned by the tool. GUI thread only.
class PICTURETOOL_EXPORT ToolChooser
{
public:
    virtual ~ToolChooser();
    // A null string when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter);
    // A null string when cancelled.
    virtual QString existingDirectory(QWidget *parent, const QString &caption);
    // An invalid colour when cancelled.
    virtual QColor color(QWidget *parent, const QColor &initial);

    // The chooser in use; never null. Passing null restores the default.
    static ToolChooser *instance();
    static void setInstance(ToolChooser *chooser);
};

} // namespace PictureTool
