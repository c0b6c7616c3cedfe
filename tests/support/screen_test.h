#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "demo_server.h"
#include "platform/my_prefs.h"
#include "screen_fixture.h"

namespace test_support {

// A test of screen states against its own demo server, prepared as prepareScreens says.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning());
        ASSERT_TRUE(dir.isValid());
        prepareScreens(server, dir);
    }

    // Stores a sample member's token as sign-in does; `bearer` is what their requests must carry.
    void signInAs(const char *email)
    {
        const QString token = server.signIn(QString::fromUtf8(email));
        ASSERT_FALSE(token.isEmpty());
        MyPrefs::setToken(token);
        bearer = QStringLiteral("Bearer ") + token;
    }

    DemoServer server;
    QTemporaryDir dir;
    QString bearer;
};

}  // namespace test_support
