#include "zelserverstub.h"

#include "zel_tools.h"
#include "zellog.h"

#ifdef LUMEO_STANDIN_WITH_INTAKE
#include "checkthriftconnection.h"
#include "protoadapter.h"
#include "tcpconnectionclient.h"

#include <QCoreApplication>
#include <QMetaObject>
#endif

bool ZelServerStub::startServer()
{
    ZEL_LOG_INFO("startServer begin...curTimePoint:%llu",
                 static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
#ifdef LUMEO_STANDIN_WITH_INTAKE
    TCPConnectionClient::instance()->setServerStub(shared_from_this());
    if (!CheckThriftConnection::instance()->init())
        return false;
    ProtoAdapter::instance()->init();
#endif
    ZEL_LOG_INFO("startServer ok! curTimePoint:%llu", static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
    return true;
}

void ZelServerStub::stopServer()
{
#ifdef LUMEO_STANDIN_WITH_INTAKE
    ZEL_LOG_INFO("stopServer begin... ");
    TCPConnectionClient::instance()->sendServerStatusResponse(false);
    // This runs on the connection thread that carried the exit request; the endpoint,
    // which joins its connection threads, is released from the main thread instead,
    // before the event loop ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        CheckThriftConnection::instance()->unInit();
        ProtoAdapter::instance()->unInit();
        TCPConnectionClient::instance()->unInit();
        ZEL_LOG_INFO("stopServer ok!");
    }, Qt::QueuedConnection);
#endif
}
