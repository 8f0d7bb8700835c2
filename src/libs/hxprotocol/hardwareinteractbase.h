#pragma once

#include "hxprotocol_global.h"
#include "resultdatabase.h"

#include <QObject>

class IZelServerBaseProxy;
class PackageBase;
class ResultDataOfDevice;

// The common base of the card accessors: the server proxy every request goes through
// (borrowed, never owned) and the notification that reports each operation's outcome.
//
// Threads: lives in the thread that created it; completions reach its slots queued
// into that thread. OnNotifyCompletedEvent is emitted there; its receiver owns the
// result.
class HXPROTOCOL_EXPORT HardwareInteractBase : public QObject
{
    Q_OBJECT
public:
    HardwareInteractBase();
    explicit HardwareInteractBase(IZelServerBaseProxy *proxy);
    HardwareInteractBase(const HardwareInteractBase &other);
    HardwareInteractBase &operator=(const HardwareInteractBase &other);
    ~HardwareInteractBase() override;

    IZelServerBaseProxy *serverProxy() const { return m_serverProxy; }
    void NotifyCompletedEvent(ResultDataBase *resultData);

    // Fills a result from a package's codes (kind first, then the three codes, each of
    // which may replace the kind) and the write mark.
    static void fillResult(ResultDataBase *result, const PackageBase *package, EResultType type, bool isWrite);

signals:
    void OnNotifyCompletedEvent(ResultDataBase *resultData);

protected:
    // Hands a package to the proxy by its kind and returns whether it went out. A
    // package that cannot go out (no proxy) completes later, on this thread, as a
    // failed send (communication result 7, package result 9), as the proxy does with
    // one it refuses; so every sent package completes exactly once.
    bool sendPackage(PackageBase *package);

    IZelServerBaseProxy *m_serverProxy = nullptr;
};
