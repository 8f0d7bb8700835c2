#pragma once

#include "vyproxyclient_global.h"

#include <QObject>

#include <memory>

class ZelServerMessageProxy;

// An optional process-wide relay client: created and set up on the first getInstance,
// never again after deleteInstance. Safe to call from several threads.
class VYPROXYCLIENT_EXPORT InstanceServer : public QObject
{
    Q_OBJECT
public:
    ~InstanceServer() override;
    static ZelServerMessageProxy *getInstance();
    static void deleteInstance();
};
