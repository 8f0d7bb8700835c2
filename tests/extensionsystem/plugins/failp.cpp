/*
 * A recording plug-in whose initialize fails, leaving its spec an error.
 */
#include "recordingplugin.h"

class FailPlugin : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "failp.json")
public:
    FailPlugin() : RecordingPlugin("broken", true) {}
};

#include "failp.moc"
