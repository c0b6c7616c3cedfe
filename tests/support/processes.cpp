#include "processes.h"

#include <QDir>
#include <QFile>

namespace test_support {
namespace {
qint64 parentOf(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // "pid (name) state ppid ...": the name may hold spaces and brackets, the fields after its last ")" not.
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}
}  // namespace

QList<qint64> childProcesses(qint64 parent)
{
    QList<qint64> children;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs))
        if (parentOf(pid) == parent)
            children << pid.toLongLong();
    return children;
}
}  // namespace test_support
