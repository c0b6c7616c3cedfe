#pragma once
#include <QObject>
#include <functional>

namespace push {

// The device's registration with the push service, renewed when a member's session ends (and when the
// server took logout's replacement): the token is deleted, so the device's stream for it closes and
// nothing sent to it arrives any more, and a new one is made and stored (MyPrefs::setPushToken) for the
// next member to register. Registering at the server waits for a renewal under way, so it never sends
// the token being replaced.
class DeviceRegistration {
public:
    static void renew();
    // Runs `step` once no renewal is under way (at once when none is), unless `context` has gone.
    static void whenSettled(QObject *context, std::function<void()> step);
};

}  // namespace push
