/*
 * Plays the patient operator with an event filter on the application: input for a gated widget is
 * held in a nested event loop until no window write is awaited, then goes on its way. install()
 * sets up one filter for the process, and the Impatient guard raises a shared depth that switches
 * the holding off.
 */
#include "operatorwaits.h"

#include <iconfigure.h>
#include <windowwrite.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

namespace StageDeskTest {

namespace {

// A depth and not a flag, so guards can nest: with two alive it is 2, and holding resumes when
// both are gone.
int &impatience()
{
    static int depth = 0;
    return depth;
}

class Patience : public QObject
{
public:
    // Returns false on every path: an event is delayed at most, not swallowed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        if (impatience() > 0 || !watched->isWidgetType() || !WindowWrite::anyAwaited())
            return false;
        bool gated = false;
        // The property may sit on any ancestor, so a press on a child of a marked widget is held
        // too.
        for (QObject *up = watched; up && !gated; up = up->parent())
            gated = up->property(IConfigure::WaitsForWindowWrites).toBool();
        if (!gated)
            return false;
        QElapsedTimer waited;
        waited.start();
        QDeadlineTimer deadline(60000);
        // Processing events here lets the answer that ends the write arrive.
        while (WindowWrite::anyAwaited() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (waited.elapsed() > 1000 || WindowWrite::anyAwaited())
            qWarning().noquote() << QStringLiteral("operator waited %1 ms for a window write%2")
                                        .arg(waited.elapsed())
                                        .arg(WindowWrite::anyAwaited() ? QStringLiteral(", still awaited") : QString());
        return false;
    }
};

} // namespace

void OperatorWaits::install()
{
    static Patience *patience = nullptr;
    if (patience || !QCoreApplication::instance())
        return;
    // Installed after the program's own gate, so it is asked first.
    WindowWrite::installWaitGate();
    patience = new Patience;
    patience->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(patience);
}

OperatorWaits::Impatient::Impatient()
{
    ++impatience();
}

OperatorWaits::Impatient::~Impatient()
{
    --impatience();
}

} // namespace StageDeskTest
