#pragma once
#include <QString>
#include <optional>

// The desktop's secret store, for the bearer token only. Everything here is a no-op that reports
// "unavailable" when the build has no QtKeychain.
namespace secret_store {

struct ProbeResult {
    bool available = false;         // a secret service answered
    std::optional<QString> value;   // the stored secret, when one exists
};

// Reads the secret once, waiting at most timeoutMs in a local event loop. Used as the availability probe.
ProbeResult probe(int timeoutMs);

// Saves or removes the secret in the background. Writes are applied one after another in the order
// issued, and a write superseded while an earlier one runs is skipped, so the last one wins.
void write(const QString &value);
void remove();

}  // namespace secret_store
