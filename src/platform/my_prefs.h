#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// The six persistent text entries of the application (the only state kept across runs).
//
// Served from an in-memory copy loaded on first use, so every call completes before it returns: a read
// issued after a write sees it even before the disk does, and a clear cannot reach back into a read that
// already returned. Every write is saved at once, atomically, to an owner-only file under the platform's
// settings location. The bearer token goes to the desktop's secret store instead when one answers, under
// an entry of this store's own (token_entry.h), so that two stores of one user are two members. The
// file keeps it in a run the secret store does not answer, and until the secret store confirms a change;
// a token in the file (an empty one too) outranks the secret store's at the next start.
//
// The secret store is asked in the background when the token is first needed, not when the file is
// read: start-up asks after its first frame, so nothing before that frame waits for the session bus.
class MyPrefs {
public:
    static QString getToken();
    static void setToken(const QString &value);
    static QString getid();
    static void setId(const QString &value);
    static QString getName();
    static void setName(const QString &value);
    static QString getImage();
    static void setImage(const QString &value);
    static QString getUserType();
    static void setUserType(const QString &value);
    static QString getPushToken();
    static void setPushToken(const QString &value);

    // Entries of the member's typed input kept across a crash (see Drafts), under keys of the caller's
    // making; saved like the six, at once and atomically. An empty value removes the entry.
    static QString getEntry(const QString &key);
    static void setEntry(const QString &key, const QString &value);
    static void removeEntriesStartingWith(const QString &prefix);

    // Removes every entry, these six and any other the file may hold. The secret store's copy of the
    // token goes at once when the secret store answers, otherwise at the next start that reaches it; the
    // file keeps an empty token until then.
    static void clearAll();

    // Where the file lives (default: the platform's settings location). Takes effect on the next
    // operation, which loads from there; tests point it at a temporary folder.
    static void useStorageDirectory(const QString &directory);
    // Whether to try the desktop's secret store for the bearer token (default: yes). Tests turn it off
    // so they never depend on a secret service.
    static void useSecretStore(bool enabled);
    // Reads the store's file now if it is not loaded yet; runs no event loop and does not ask the secret
    // store.
    static void open();
    // Whether the bearer token's value is known: the file holds it, or the secret store answered (or
    // could not, or is not tried). Until then getToken() waits for the secret store in a local event
    // loop, as long as it takes (a locked keyring asks its password first).
    static bool tokenRead();
    // Runs `then` once the bearer token's value is known: at once when it is, otherwise when the secret
    // store has answered, unless `context` (when given) has gone by then. Asks the secret store if no
    // one has yet. The root's token read and every authorised server call wait this way, so no screen
    // waits in a local event loop, where another screen's events could run in the middle of its own.
    static void whenTokenRead(QObject *context, std::function<void()> then);
    // Waits, a bounded time in a local event loop, for the secret store to apply the token changes made
    // so far (asking it first when the file holds a token and no one has asked yet); a change it has not
    // confirmed by then is kept in the file, which outranks the secret store at the next start. Runs
    // when the application quits.
    static void finishPendingWork();
    // Finishes pending work and forgets the in-memory copy; the next operation loads from disk as a
    // fresh start of the app does.
    static void reload();
    // The file the entries are saved to.
    static QString storagePath();

    // Stored texts that must never reach diagnostics even when a server answer echoes them: the bearer
    // token, its two parts and the push registration token. Longest first; empty before the first load.
    static QStringList secrets();

private:
    static QString get(const char *key);
    static void set(const char *key, const QString &value);
};
