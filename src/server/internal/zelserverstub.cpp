#include "zelserverstub.h"

#include "zel_tools.h"
#include "zellog.h"

bool ZelServerStub::startServer()
{
    ZEL_LOG_INFO("startServer begin...curTimePoint:%llu",
                 static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
    ZEL_LOG_INFO("startServer ok! curTimePoint:%llu", static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
    return true;
}

void ZelServerStub::stopServer()
{
}
