/*
 * Carries a different interface id, so the manager does not list it.
 */
#include "recordingplugin.h"

class ForeignPlugin : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Other.Plugin" FILE "foreignp.json")
public:
    ForeignPlugin() : RecordingPlugin("foreign") {}
};

#include "foreignp.moc"
