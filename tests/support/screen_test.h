#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "demo_server.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "ui/navigator.h"

namespace test_support {

// Screen states against the demo server: a throw-away preference store without the secret service,
// the addresses pointing at the server, a short transfer timeout, and a fresh home on the stack.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning());
        ASSERT_TRUE(dir.isValid());
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
        app_config::setAddresses(app_config::forServerRoot(server.root()));
        server_access::setTransferTimeoutMs(3000);
        ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
    }

    DemoServer server;
    QTemporaryDir dir;
};

}  // namespace test_support
