#pragma once

#include "lumeocore_global.h"

#include <inputinfo.h>

#include <QList>
#include <QMap>

namespace LumeoCore {

// The shell's calls into the main controller. By default they go to
// SYSTEM_CONTROL::MainController; a test may put another in place.
class LUMEOCORE_EXPORT ShellControl
{
public:
    using DeviceCommandMap = QMap<StateModel::DeviceBaseInfo, CommonType::ST_CmdType>;

    virtual ~ShellControl();
    virtual bool read(const DeviceCommandMap &devices);
    virtual bool refreshDeviceProtocolVersion(QList<StateModel::DeviceBaseInfo> &devices);
    virtual bool refreshDeviceData(QList<StateModel::DeviceBaseInfo> &devices);

    static ShellControl *instance();
    // Not owned; null puts the main controller back.
    static void setInstance(ShellControl *control);
};

} // namespace LumeoCore
