#include "platform/diagnostics.h"

#include <cstdio>

namespace {
std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> current;
    return current;
}

std::function<QStringList()> &secretSource()
{
    static std::function<QStringList()> current;
    return current;
}

QStringList secrets()
{
    return secretSource() ? secretSource()() : QStringList();
}
}  // namespace

void diag(const QString &given)
{
    // Server answers may echo what the app stored (the profile carries the push registration token),
    // so stored secrets are masked whatever the caller passes.
    QString line = given;
    for (const QString &secret : secrets())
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

void diagHead(const QString &prefix, QByteArrayView text, qsizetype limit)
{
    if (text.size() <= limit) {
        diag(prefix + QString::fromUtf8(text));
        return;
    }
    qsizetype cut = limit;
    while (cut > 0 && (uchar(text[cut]) & 0xC0) == 0x80)  // not inside a character
        --cut;
    QString head = QString::fromUtf8(text.first(cut));
    // diag hides the whole secrets; the start of one running past the cut would stay.
    for (const QString &secret : secrets()) {
        for (qsizetype k = secret.size() - 1; k > 0; --k) {
            if (head.endsWith(QStringView(secret).first(k))) {
                head.chop(k);
                head += QStringLiteral("<hidden>");
                break;
            }
        }
    }
    diag(prefix + head + QStringLiteral("… (%1 bytes in all)").arg(text.size()));
}

void setDiagnosticsSink(std::function<void(const QString &)> s)
{
    sink() = std::move(s);
}

void setDiagnosticsSecrets(std::function<QStringList()> source)
{
    secretSource() = std::move(source);
}
