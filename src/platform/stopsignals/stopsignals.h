#pragma once

#include <QObject>

#include <functional>

// SIGTERM and SIGINT reach the thread of `owner` through a socket pair: the handler only
// writes the signal's number, and `onSignal` runs there with it, once per signal. One
// installation per process. Without a socket pair the signals keep their default action
// and false is returned.
bool installStopSignals(QObject *owner, std::function<void(int)> onSignal);
