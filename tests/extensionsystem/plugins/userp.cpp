/*
 * Recorded as navigation, it initializes after lumeocore and before tool.
 */
#include "recordingplugin.h"

class UserPlugin : public RecordingPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "userp.json")
public:
    UserPlugin() : RecordingPlugin("navigation") {}
};

#include "userp.moc"
