#include "relaylog.h"

Q_LOGGING_CATEGORY(lcRelayRequests, "lumeo.relayclient.requests", QtInfoMsg)
