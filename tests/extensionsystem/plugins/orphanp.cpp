/*
 * Its load ends in an error naming notthere, before initialize runs.
 */
#include "recordingplugin.h"

class OrphanPlugin : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "orphanp.json")
public:
    OrphanPlugin() : RecordingPlugin("orphan") {}
};

#include "orphanp.moc"
