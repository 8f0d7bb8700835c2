#pragma once

#include "devcontroltestsupport.h"

#include <QMutex>
#include <QTemporaryDir>

namespace DispatchTest {

// One process-wide set-up: the threaded fake proxy with register images behind the
// controllers' proxy seam, and a capability folder of the models below, loaded after
// the main controller exists (so it builds its adapters as at start-up).
struct World
{
    World();
    LumeoTest::FakeZelServerProxy fake;
    LumeoTest::RegisterImageResponder images;
    QTemporaryDir dir;
    // Comm ports whose devices never answer.
    void setSilent(const QStringList &ports);
    void restoreResponder();

private:
    QMutex m_lock;
    QStringList m_silentPorts;
};

World &world();

} // namespace DispatchTest
