#pragma once
// Screen states against the demo server: the app pointed at the test's server with a throw-away
// preference store, quick transfer time-outs, no list controller left from an earlier test and a home
// screen at the bottom of the navigation stack.

#include <QTemporaryDir>

#include "demo_server.h"
#include "platform/app_config.h"
#include "platform/controller_registry.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "ui/navigator.h"

namespace test_support {

inline void prepareScreens(const DemoServer &server, const QTemporaryDir &store)
{
    MyPrefs::useSecretStore(false);
    MyPrefs::useStorageDirectory(store.path());
    app_config::setAddresses(app_config::forServerRoot(server.root()));
    server_access::setTransferTimeoutMs(3000);
    ControllerRegistry::clear();
    ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
}

}  // namespace test_support
