#pragma once
#include <QString>
#include <functional>

namespace accounts {

// Replaces the member's push registration at the server with a random text, so the server stops
// pushing to this device. The bearer token is read at once, before any logout clears the store; the
// answer is handled even after the page that asked has gone.
void deletePushToken();

// After the server accepted the replacement while the member is still signed in (they answered "No"),
// the device's own registration is renewed through this hook, which deletes the device's token and
// stores a new one. Empty where no push messaging service was set up, with no device token to renew.
// An answer that comes after the member's session ended renews nothing: the end renewed it already.
using PushTokenRenewer = std::function<void()>;
void setPushTokenRenewer(PushTokenRenewer renewer);

enum class LogoutFrom { ProfilePage, SideMenu };

// Clears every stored entry, ends the member's session (MemberSession::end) and leaves the sign-in screen
// as the only page, so nothing of the member lies below it. The profile page also writes "" as the bearer
// token afterwards; the side menu does not.
void logOutMethod(LogoutFrom from);

}  // namespace accounts
