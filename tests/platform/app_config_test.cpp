/*
 * Checks that one server root yields the API base, the web payment base and the chat address,
 * first for given roots and then for the built-in configuration.
 */
#include <gtest/gtest.h>

#include "platform/app_config.h"

namespace {
struct LayoutCase {
    const char *root;
    const char *base, *serverRoot, *payment, *chat;
};

class ServerRootLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ServerRootLayout, DerivesTheOtherAddressesFromTheRoot)
{
    const auto &c = GetParam();
    const auto a = app_config::forServerRoot(QString::fromUtf8(c.root));
    EXPECT_EQ(a.baseUrl.toStdString(), c.base);
    EXPECT_EQ(a.serverRoot.toStdString(), c.serverRoot);
    EXPECT_EQ(a.webPaymentBaseUrl.toStdString(), c.payment);
    EXPECT_EQ(a.chatServerUrl.toStdString(), c.chat);
}

// Only the payment address ends in a slash; the other three must not, even when the root is given
// with one.
INSTANTIATE_TEST_SUITE_P(
    Roots, ServerRootLayout,
    ::testing::Values(LayoutCase{"http://127.0.0.1:8765", "http://127.0.0.1:8765/api/v1", "http://127.0.0.1:8765",
                                 "http://127.0.0.1:8765/web/api/v1/", "http://127.0.0.1:8765"},
                      // A trailing slash must not double up in the joined addresses.
                      LayoutCase{"https://market.example.ph/", "https://market.example.ph/api/v1",
                                 "https://market.example.ph", "https://market.example.ph/web/api/v1/",
                                 "https://market.example.ph"}));

TEST(BuiltInAddresses, PointAtTheDemoServerAndKeepTheirForms)
{
    const auto a = app_config::builtIn();
    EXPECT_TRUE(a.baseUrl.endsWith(QStringLiteral("/api/v1")));
    // Ties the two built-in values together, so changing the server root without the API base
    // fails.
    EXPECT_TRUE(a.baseUrl.startsWith(a.serverRoot));
    EXPECT_TRUE(a.webPaymentBaseUrl.endsWith(QStringLiteral("/api/v1/")));
    // The port is left open, so it can change without touching this test.
    EXPECT_TRUE(a.serverRoot.startsWith(QStringLiteral("http://127.0.0.1:")));
}
}  // namespace
