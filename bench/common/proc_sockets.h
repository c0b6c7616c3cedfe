#pragma once
// The sockets a benchmark's own process holds, read from /proc.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <unistd.h>

// The inodes of this process's open sockets (its file descriptors that link to "socket:[INODE]").
inline QSet<QByteArray> ownSocketInodes()
{
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64];
        const ssize_t size = ::readlink(fds.filePath(fd).toLocal8Bit().constData(), target, sizeof target);
        const QByteArray link(target, size > 0 ? int(size) : 0);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes.insert(link.mid(8).chopped(1));
    }
    return inodes;
}

// This process's established TCP connections, over IPv4 and IPv6, by their sockets' inodes.
inline QSet<QByteArray> ownTcpConnections()
{
    const QSet<QByteArray> sockets = ownSocketInodes();
    QSet<QByteArray> established;
    for (const char *table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines.mid(1)) {
            // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode ...
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 9 && fields[3] == "01" && sockets.contains(fields[9]))
                established.insert(fields[9]);
        }
    }
    return established;
}
