#pragma once
#include <QString>
#include <functional>

namespace accounts {

// Replaces the member's push registration at the server with a random text, so the server stops
// pushing to this device. The bearer token is read at once, before any logout clears the store; the
// answer is handled even after the page that asked has gone.
void deletePushToken();

// After the server accepted the replacement, the device's own registration is renewed through this
// hook: it deletes the device's token and hands the new one to `done`. Empty on platforms without a
// push messaging service, where there is no device token to renew.
using PushTokenRenewer = std::function<void(std::function<void(const QString &)> done)>;
void setPushTokenRenewer(PushTokenRenewer renewer);

enum class LogoutFrom { ProfilePage, SideMenu };

// Clears every stored entry, makes every registered list controller forget its record and pushes the
// sign-in screen. The profile page also writes "" as the bearer token afterwards; the side menu does not.
void logOutMethod(LogoutFrom from);

}  // namespace accounts
