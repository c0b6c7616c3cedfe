#pragma once
class QQuickWindow;

namespace shell {

// Start-up's push messaging steps: initialise the push messaging service, store the device's registration
// token (MyPrefs::setPushToken), register the background message handler, and the one further request to
// the service (its foreground presentation options). There is no notification channel to create on this
// desktop: the channel's settings go with each notification. A failing step ends the set-up with a
// diagnostics line; the stored token stays as it was and the screens never hear of it. Also hands logout
// the renewal of the device's registration, and renews it whenever a member's session ends.
void runPushSetUp();

// Runs the push set-up once `window` has shown its first frame, so start-up never waits for it.
void runPushSetUpAfterFirstFrame(QQuickWindow *window);

}  // namespace shell
