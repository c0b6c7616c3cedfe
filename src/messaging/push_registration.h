#pragma once
class QObject;

namespace messaging {
// Registers the device's push registration token with the marketplace (POST /update-fcm-token).
// Failures end in a diagnostics line only. Nothing runs after `context` is gone.
void setPushToken(QObject *context);
}  // namespace messaging
