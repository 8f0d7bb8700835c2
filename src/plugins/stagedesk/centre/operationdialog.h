#pragma once

#include "stagedesk_global.h"

#include <QString>

// The processing message an operation shows while the devices answer. Whoever opens it
// names a deadline; the first answer of the operation closes it (close()), and if none
// comes the deadline does. A later open replaces the earlier one and its deadline.
namespace OperationDialog {

// Request time-out plus a margin.
constexpr int kDefaultDeadlineMs = 15000;

STAGEDESK_EXPORT void open(const QString &text, int deadlineMs = kDefaultDeadlineMs);
STAGEDESK_EXPORT void close();
STAGEDESK_EXPORT bool isOpen();
// Tests shorten every deadline (1 = as given).
STAGEDESK_EXPORT void setDeadlineScale(double scale);
STAGEDESK_EXPORT double deadlineScale();

} // namespace OperationDialog
