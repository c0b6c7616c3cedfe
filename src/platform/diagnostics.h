#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

// Free-form developer lines on standard output. They carry no contract; callers must never pass the
// bearer token, the device id, a password, the push registration token or the sign-in answer.
void diag(const QString &line);

// `prefix` and the start of `text` (UTF-8): a text longer than `limit` bytes is cut there, with its size
// said, so that a large answer costs the interface thread little. A stored secret that the cut splits
// is hidden as a whole one is.
void diagHead(const QString &prefix, QByteArrayView text, qsizetype limit = 64 * 1024);

// Replaces the output (tests capture the lines); an empty function restores standard output.
void setDiagnosticsSink(std::function<void(const QString &)> sink);

// Where the texts to hide come from, longest first: the preference store names its stored secrets here
// when it is linked in, so the lines hide them while diagnostics, below the store, knows nothing of it.
void setDiagnosticsSecrets(std::function<QStringList()> secrets);
