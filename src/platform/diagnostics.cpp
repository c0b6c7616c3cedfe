#include "platform/diagnostics.h"

#include "platform/my_prefs.h"

#include <cstdio>

namespace {
std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> current;
    return current;
}
}  // namespace

void diag(const QString &given)
{
    // Server answers may echo what the app stored (the profile carries the push registration token),
    // so stored secrets are masked whatever the caller passes.
    QString line = given;
    for (const QString &secret : MyPrefs::secrets())
        line.replace(secret, QStringLiteral("<hidden>"));
    if (auto &s = sink()) {
        s(line);
        return;
    }
    const QByteArray text = line.toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setDiagnosticsSink(std::function<void(const QString &)> s)
{
    sink() = std::move(s);
}
