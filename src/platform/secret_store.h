#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "platform/token_entry.h"

// The desktop's secret store, for the bearer token only. Everything here is a no-op that reports
// "unavailable" when the build has no QtKeychain.
namespace secret_store {

struct ProbeResult {
    bool available = false;        // a secret service answered
    bool timedOut = false;         // nothing answered in time: whether there is one is unknown
    std::optional<QString> value;  // the stored secret, when one exists
};

using Entry = token_entry::Entry;

// Reads the entry's secret once in the background: `done` runs once, on this thread's event loop, with
// the secret service's answer, or with timedOut when none came within timeoutMs; never when `context`
// has gone first. A late answer after the time-out is dropped. Used as the availability probe.
using ReadDone = std::function<void(const ProbeResult &)>;
void read(const Entry &entry, int timeoutMs, QObject *context, ReadDone done);

// The same read, waiting for it at most timeoutMs in a local event loop.
ProbeResult probe(const Entry &entry, int timeoutMs);

// Told whether the secret service applied a change (true) or refused it (false). Not called for a change
// superseded before it started, nor for one still running when the process ends.
using Done = std::function<void(bool applied)>;

// Saves or removes the entry's secret in the background. Writes are applied one after another in the
// order issued, and a write to an entry superseded while an earlier one runs is skipped, so the last
// one to each entry wins.
void write(const Entry &entry, const QString &value, Done done = {});
void remove(const Entry &entry, Done done = {});

// Runs a local event loop until every change issued so far has been applied or refused, for at most
// timeoutMs. Returns whether none is left.
bool flush(int timeoutMs);

}  // namespace secret_store
