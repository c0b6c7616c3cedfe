#pragma once

namespace shell {

// Start-up's push messaging steps, run once the window is on screen: initialise the push messaging
// service, store the device's registration token (MyPrefs::setPushToken), register the background
// message handler, create the notification channel where the platform has one, and the one further
// request to the service. A failure here never reaches the screens. The notifications work fills this in;
// until then there is no push messaging service on this platform and it does nothing.
void runPushSetUp();

}  // namespace shell
