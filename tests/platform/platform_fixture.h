#pragma once
#include "fake_http_server.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "wait.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh preference store in a temporary folder, no secret service, and the REST addresses pointing
// at a fake server on loopback.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
        app_config::setAddresses(app_config::forServerRoot(server.root()));
        server_access::setTransferTimeoutMs(1500);
    }

    // Runs `call` with a handler that records every reply, and waits for the first.
    QList<ServerReply> callAndWait(const std::function<void(ReplyHandler)> &call, int timeoutMs = 5000)
    {
        auto replies = std::make_shared<QList<ServerReply>>();
        call([replies](const ServerReply &r) { replies->append(r); });
        test_support::waitUntil([&] { return !replies->isEmpty(); }, timeoutMs);
        test_support::waitUntil([] { return false; }, 100);  // room for a second, wrong, call
        return *replies;
    }

    QTemporaryDir dir;
    FakeHttpServer server;
};
