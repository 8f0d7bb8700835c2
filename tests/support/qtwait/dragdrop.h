#pragma once
// A drag and drop as an operator makes one, for widget tests under an X server. Needs
// QtWidgets and QtTest.

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace LumeoTest {

// The drag `source` started, while it runs (Qt deletes it once the drop is over).
inline QDrag *runningDrag(QObject *source)
{
    for (QObject *up = source; up; up = up->parent())
        for (QDrag *drag : up->findChildren<QDrag *>(QString(), Qt::FindDirectChildrenOnly))
            return drag;
    return nullptr;
}

// For a `source` the button is already pressed on: a move to its point `far` starts the
// drag; then, inside the drag's own loop and once the drag runs, one step per turn of it:
// a move beside `drop`, a move onto `drop` of `target`, `during` (when given) and the
// release there. Each step waits for the one before to have been taken, not for a time,
// and the moves are sent, not warped through the X server: on a busy machine a warped
// pointer is heard only after the release, and the drop falls where the drag last saw it.
// A drag still running 10 s later is ended with Escape. Returns whether the drag has been
// released by the time the move returns (it has when the move runs the drag's loop).
inline bool dragPressedTo(QWidget *source, QPoint far, QWidget *target, QPoint drop,
                          const std::function<void()> &during = {})
{
    QPointer<QWidget> from(source), to(target);
    auto released = std::make_shared<bool>(false);
    auto *steps = new QTimer;
    steps->setInterval(20);
    auto step = std::make_shared<int>(0);
    auto turns = std::make_shared<int>(0);
    auto idle = std::make_shared<int>(0);
    // While the move has not returned, a turn of the loop is one of the drag's own loop.
    auto inMove = std::make_shared<bool>(false);
    QObject::connect(steps, &QTimer::timeout, steps, [=] {
        const bool dragging = *inMove || (from && runningDrag(from));
        // Done once the drop is over, or when no drag came within 5 s.
        if (!dragging || !to) {
            if (*step > 0 || ++*idle > 250 || !to)
                steps->deleteLater();
            return;
        }
        const auto sendMove = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, to->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(to, &move);
        };
        if (++*turns > 500) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(to, &escape);
            return;
        }
        switch ((*step)++) {
        case 0:
            sendMove(drop - QPoint(10, 0));
            break;
        case 1:
            sendMove(drop);
            break;
        case 2:
            if (during)
                during();
            break;
        case 3: {
            *released = true;
            QMouseEvent release(QEvent::MouseButtonRelease, drop, to->mapToGlobal(drop), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(to, &release);
            break;
        }
        default:
            break;
        }
    });
    steps->start();
    QMouseEvent move(QEvent::MouseMove, far, source->mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    *inMove = true;
    QCoreApplication::sendEvent(source, &move);
    *inMove = false;
    // The drag's loop has ended here when the move started it; a drag that starts later
    // is still stepped through while the caller waits for what the drop does.
    return *released;
}

} // namespace LumeoTest
