#pragma once
class QObject;

namespace messaging {
// Registers the device's push registration token with the marketplace (POST /update-fcm-token), once
// a renewal of the device's registration under way has stored the new token. Failures end in a
// diagnostics line only. Nothing runs after `context` is gone.
void setPushToken(QObject *context);
}  // namespace messaging
