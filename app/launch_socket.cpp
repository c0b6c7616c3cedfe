#include "launch_socket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace launch_socket {
namespace {

QString octal(mode_t mode)
{
    return QString::number(mode & 07777, 8).rightJustified(4, QLatin1Char('0'));
}

// Empty when `folder` is a folder (not a link to one) of this user's that no one else can enter.
QString privateFolderProblem(const QString &folder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QStringLiteral("the runtime folder %1 is not a folder").arg(folder);
    if (info.st_uid != ::geteuid())
        return QStringLiteral("the runtime folder %1 belongs to another user (uid %2)").arg(folder).arg(info.st_uid);
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        return QStringLiteral("the runtime folder %1 is open to other users (mode %2)")
            .arg(folder, octal(info.st_mode));
    return {};
}

}  // namespace

Place forStore(const QString &storePath)
{
    // Qt names the folder from XDG_RUNTIME_DIR or, without it, makes one of its own in the temporary folder;
    // either way it gives up (saying why on standard error) on a folder that is not this user's alone.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const passwd *user = ::getpwuid(::geteuid());
        const QString fallback = QDir::tempPath() + QStringLiteral("/runtime-") +
                                 (user ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid()));
        return {{},
                QStringLiteral("there is no runtime folder of your own (XDG_RUNTIME_DIR %1, and %2 is another "
                               "user's or open to others)")
                    .arg(named.isEmpty() ? QStringLiteral("is not set") : named + QStringLiteral(" is not yours"),
                         fallback)};
    }
    if (QString problem = privateFolderProblem(folder); !problem.isEmpty())
        return {{}, problem};
    const QFileInfo store(storePath);
    const QString storeFolder = QFileInfo(store.absolutePath()).canonicalFilePath();
    const QByteArray key = (storeFolder + QLatin1Char('/') + store.fileName()).toUtf8();
    const QString name =
        QStringLiteral("market-client-") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    return {folder + QLatin1Char('/') + name, {}};
}

Found inspect(const QString &path, QString *problem)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return Found::Nothing;
    if (!S_ISSOCK(info.st_mode))
        *problem = QStringLiteral("%1 is not a socket").arg(path);
    else if (info.st_uid != ::geteuid())
        *problem = QStringLiteral("the socket %1 belongs to another user (uid %2)").arg(path).arg(info.st_uid);
    else
        return Found::Own;
    return Found::Foreign;
}

}  // namespace launch_socket
