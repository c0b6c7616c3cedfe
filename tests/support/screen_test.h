#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "demo_server.h"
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

    DemoServer server;
    QTemporaryDir dir;
};

}  // namespace test_support
