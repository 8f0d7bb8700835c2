/*
 * A recording plug-in initialized after lumeocore and navigation, shut down before them.
 */
#include "recordingplugin.h"

class ToolPlugin : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "toolp.json")
public:
    ToolPlugin() : RecordingPlugin("tool") {}
};

#include "toolp.moc"
