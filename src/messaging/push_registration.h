#pragma once
class QObject;

namespace messaging {
// Registers the device's push registration token with the marketplace (POST /update-fcm-token), once
// a renewal of the device's registration under way has stored the new token. A call that got no answer
// is tried again a few times, a little later each time, while the session lasts; a refusal ends in a
// diagnostics line only. Nothing runs after `context` is gone.
void setPushToken(QObject *context);
}  // namespace messaging
