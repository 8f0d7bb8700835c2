/*
 * Passes the shell's device reads and refreshes on to the main controller through one replaceable
 * object, which callers fetch from instance() at each use.
 */
#include "shellcontrol.h"

#include <dispatch/maincontroller.h>

namespace LumeoCore {

namespace {
ShellControl g_default;
ShellControl *g_control = nullptr;
} // namespace

ShellControl::~ShellControl() = default;

bool ShellControl::read(const DeviceCommandMap &devices)
{
    return SYSTEM_CONTROL::MainController::getInstance()->read(devices);
}

bool ShellControl::refreshDeviceProtocolVersion(QList<StateModel::DeviceBaseInfo> &devices)
{
    return SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceProtocolVersion(devices);
}

bool ShellControl::refreshDeviceData(QList<StateModel::DeviceBaseInfo> &devices)
{
    return SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
}

ShellControl *ShellControl::instance()
{
    return g_control ? g_control : &g_default;
}

void ShellControl::setInstance(ShellControl *control)
{
    // Only the pointer is kept, so the object has to stay alive until null or another one is set.
    g_control = control;
}

} // namespace LumeoCore
