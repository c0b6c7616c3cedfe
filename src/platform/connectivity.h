#pragma once
#include <QObject>
#include <functional>

// Whether a working connection exists, answered asynchronously on the event loop (never before the call
// returns), and not at all once `context` is gone. Uses the platform's reachability report where a backend
// exists; only a definite "disconnected" counts as offline, because the marketplace server may sit on the
// local network or on this machine. Without a backend the answer is "online".
void checkConnection(QObject *context, std::function<void(bool)> done);
