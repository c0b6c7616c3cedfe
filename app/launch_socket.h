#pragma once
#include <QString>

// Where a later launch finds the running app of a store, and whether what it finds there is this user's.
// Only a folder no one else can enter keeps another local user from taking the socket's name first (and
// with it the command lines of later launches), so there is no fallback to a shared folder.
namespace launch_socket {

struct Place {
    QString path;     // the socket's path; empty when there is no private folder for it
    QString problem;  // why there is not, for the member
};

// The socket of the store at `storePath`, in this user's runtime folder, which must be this user's own
// and closed to everyone else.
Place forStore(const QString &storePath);

enum class Found { Nothing, Own, Foreign };
// What is at `path`: nothing, a socket of this user's, or something else (another user's socket, a file,
// a link), with why it is not this user's in `problem`.
Found inspect(const QString &path, QString *problem);

}  // namespace launch_socket
