#pragma once
// Memory figures the benchmarks read from /proc.
#include <QByteArray>
#include <QFile>
#include <QString>

// One field of a /proc file of a process ("VmRSS:" in status, "Pss:" in smaps_rollup), in MiB; 0 when the
// process or the field is not there.
inline double procMiB(qint64 pid, const char *file, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
