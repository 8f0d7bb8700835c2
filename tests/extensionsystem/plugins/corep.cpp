/*
 * A recording plug-in, lumeocore, which initializes first and shuts down last.
 */
#include "recordingplugin.h"

class CorePlugin : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "corep.json")
public:
    CorePlugin() : RecordingPlugin("lumeocore") {}
};

#include "corep.moc"
