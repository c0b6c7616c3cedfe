#pragma once
#include <QString>

// Settings of the device rather than of a member: how the app looks, where its window was. Kept beside
// the preference store (and following it to a test's folder), in a file of their own that the end of a
// member's session leaves alone, since they hold nothing of any member. Saved at once, atomically.
class DeviceSettings {
public:
    static QString get(const QString &key);
    // An empty value removes the entry.
    static void set(const QString &key, const QString &value);
    static QString storagePath();
    // Forgets the in-memory copy (tests that restart the app in one process, or move the store).
    static void reload();
};
