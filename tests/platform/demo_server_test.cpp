#include "demo_server.h"
#include "platform_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

class DemoServerAccessTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // A server that does not start is a failure of this test, not a reason to skip it.
        ASSERT_TRUE(demo.isRunning()) << demo.output().toStdString();
        app_config::setAddresses(app_config::forServerRoot(demo.root()));
    }
    test_support::DemoServer demo;
};

TEST_F(DemoServerAccessTest, SignInThenAuthorisedCallsUntilSignedOut)
{
    const QList<ServerReply> signIn = callAndWait([](ReplyHandler h) {
        server_access::postAnonymousForm("/login",
                                         {{QStringLiteral("email"), QStringLiteral("buyer@demo.ph")},
                                          {QStringLiteral("password"), QStringLiteral("demo1234")},
                                          {QStringLiteral("device_id"), QStringLiteral("ab12c")}},
                                         nullptr, h);
    });
    ASSERT_EQ(signIn.size(), 1);
    ASSERT_TRUE(signIn[0].ok()) << signIn[0].body.constData();
    const QString apiToken =
        QJsonDocument::fromJson(signIn[0].body).object().value("user").toObject().value("api_token").toString();
    ASSERT_FALSE(apiToken.isEmpty());
    MyPrefs::setToken(apiToken + QStringLiteral("&&ab12c"));

    const auto profile = [](ReplyHandler h) { server_access::get("/profile", nullptr, h); };
    EXPECT_TRUE(callAndWait(profile).value(0).ok());

    demo.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/profile"), 201, "{}");
    EXPECT_EQ(callAndWait(profile).value(0).status, 201);
    demo.dropNext(QStringLiteral("GET"), QStringLiteral("/api/v1/profile"), 3);
    EXPECT_TRUE(callAndWait(profile).value(0).networkError);
    demo.resetControl();

    MyPrefs::clearAll();
    const ServerReply signedOut = callAndWait(profile).value(0);
    EXPECT_FALSE(signedOut.networkError);
    EXPECT_FALSE(signedOut.ok());
}

}  // namespace
