#pragma once
#include <QString>
#include <functional>

// Free-form developer lines on standard output. They carry no contract; callers must never pass the
// bearer token, the device id, a password, the push registration token or the sign-in answer.
void diag(const QString &line);

// Replaces the output (tests capture the lines); an empty function restores standard output.
void setDiagnosticsSink(std::function<void(const QString &)> sink);
