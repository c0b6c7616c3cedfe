#pragma once
#include <QString>
#include <functional>
#include <optional>

// The desktop's secret store, for the bearer token only. Everything here is a no-op that reports
// "unavailable" when the build has no QtKeychain.
namespace secret_store {

struct ProbeResult {
    bool available = false;        // a secret service answered
    bool timedOut = false;         // nothing answered in time: whether there is one is unknown
    std::optional<QString> value;  // the stored secret, when one exists
};

// Reads the secret once, waiting at most timeoutMs in a local event loop. Used as the availability probe.
ProbeResult probe(int timeoutMs);

// Told whether the secret service applied a change (true) or refused it (false). Not called for a change
// superseded before it started, nor for one still running when the process ends.
using Done = std::function<void(bool applied)>;

// Saves or removes the secret in the background. Writes are applied one after another in the order
// issued, and a write superseded while an earlier one runs is skipped, so the last one wins.
void write(const QString &value, Done done = {});
void remove(Done done = {});

// Runs a local event loop until every change issued so far has been applied or refused, for at most
// timeoutMs. Returns whether none is left.
bool flush(int timeoutMs);

}  // namespace secret_store
