/*
 * A recording plug-in, needsbroken, refused before initialize once broken has failed.
 */
#include "recordingplugin.h"

class AfterFailPlugin : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "afterfailp.json")
public:
    AfterFailPlugin() : RecordingPlugin("needsbroken") {}
};

#include "afterfailp.moc"
