#pragma once
// Screen states against the demo server: the app pointed at the test's server with a throw-away
// preference store, quick transfer time-outs, no list controller left from an earlier test, every screen
// name known to the navigator and a home screen at the bottom of the navigation stack.

#include <QTemporaryDir>

#include "demo_server.h"
#include "platform/app_config.h"
#include "platform/controller_registry.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "ui/navigator.h"
#include "ui/routes.h"

namespace test_support {

// Screen states open no views, so their tests give every screen name a view that is never loaded: what a
// state asks the navigator for is still checked by name (a name no table has fails the test), while which
// view shows each name is the route walk's business. A name the app's own tables registered keeps its view.
inline void registerScreensWithoutViews()
{
    ui::Navigator &navigator = *ui::Navigator::instance();
    for (QLatin1String screen : ui::routes::all)
        if (!navigator.routes().contains(screen))
            navigator.registerRoutes(QStringLiteral("Market.NoViews"), {{screen, screen.data()}});
}

inline void prepareScreens(const DemoServer &server, const QTemporaryDir &store)
{
    MyPrefs::useSecretStore(false);
    MyPrefs::useStorageDirectory(store.path());
    app_config::setAddresses(app_config::forServerRoot(server.root()));
    server_access::setTransferTimeoutMs(3000);
    ControllerRegistry::clear();
    registerScreensWithoutViews();
    ui::Navigator::instance()->replaceAll(ui::homeScreen);
}

}  // namespace test_support
