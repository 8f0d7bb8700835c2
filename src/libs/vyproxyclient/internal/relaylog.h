#pragma once

#include <QLoggingCategory>

// The relay client's lines about single requests and replies. Its debug level is off
// unless the program's log rules switch it on ("lumeo.relayclient.requests.debug=true"):
// qCDebug tests the level before any text is built, so a busy client pays nothing for
// lines nobody keeps.
Q_DECLARE_LOGGING_CATEGORY(lcRelayRequests)
