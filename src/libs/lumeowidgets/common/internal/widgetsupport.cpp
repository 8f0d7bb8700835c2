#include "internal/widgetsupport.h"

// Debug lines of the widgets are off unless a logging rule switches them on.
Q_LOGGING_CATEGORY(lcLumeoWidgets, "lumeo.widgets", QtInfoMsg)
