/*
 * Keeps one shared progress message on screen until close() is called or the deadline of the
 * latest open() runs out.
 */
#include "operationdialog.h"

#include <iconfigure.h>

#include <QCoreApplication>
#include <QTimer>

namespace OperationDialog {

namespace {
bool g_open = false;
quint64 g_generation = 0;
double g_scale = 1.0;
} // namespace

void open(const QString &text, int deadlineMs)
{
    g_open = true;
    const quint64 generation = ++g_generation;
    IConfigure::showProcessDialog(text, false);
    QTimer::singleShot(int(deadlineMs * g_scale), QCoreApplication::instance(), [generation] {
        // A single-shot timer cannot be withdrawn, so an outdated one must recognise itself: after
        // two opens the first timer holds 1 against a current 2 and leaves the second message
        // alone.
        if (g_open && generation == g_generation)
            close();
    });
}

void close()
{
    g_open = false;
    IConfigure::stopProcessDialog();
}

bool isOpen()
{
    return g_open;
}

void setDeadlineScale(double scale)
{
    // Zero and negative factors fall back to 1, so a deadline cannot collapse to nothing.
    g_scale = scale > 0 ? scale : 1.0;
}

double deadlineScale()
{
    return g_scale;
}

} // namespace OperationDialog
