#include "platform/diagnostics.h"
#include "platform_fixture.h"

#include <QUrl>

namespace {

class DiagnosticsTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        setDiagnosticsSink([this](const QString &line) { lines.append(line); });
    }
    void TearDown() override { setDiagnosticsSink({}); }
    QStringList lines;
};

TEST_F(DiagnosticsTest, SignInAndAuthorisedCallsNeverWriteSecrets)
{
    const QString password = QStringLiteral("Pa55-word&+secret");
    const QString deviceId = QStringLiteral("q7x2k");
    const QString apiToken = QStringLiteral("T0KEN-9f8e7d6c5b4a");
    const QString pushToken = QStringLiteral("fcm-PUSH-REG-31337");
    const QByteArray signInBody =
        R"({"status":200,"user":{"api_token":")" + apiToken.toUtf8() + R"(","id":7,"name":"Ana Cruz"}})";

    server.answerNext(200, signInBody);
    callAndWait([&](ReplyHandler h) {
        server_access::postAnonymousForm("/login",
                                         {{QStringLiteral("email"), QStringLiteral("ana@example.com")},
                                          {QStringLiteral("password"), password},
                                          {QStringLiteral("device_id"), deviceId}},
                                         nullptr, h);
    });
    MyPrefs::setToken(apiToken + QStringLiteral("&&") + deviceId);
    MyPrefs::setPushToken(pushToken);

    // The profile echoes the stored push registration token.
    server.answerNext(200,
                      R"({"status":200,"profile":{"name":"Ana Cruz","mobile_token":")" + pushToken.toUtf8() + R"("}})");
    callAndWait([](ReplyHandler h) { server_access::get("/profile", nullptr, h); });
    callAndWait([&](ReplyHandler h) {
        server_access::postJson("/update-fcm-token", R"({"fcm_token":")" + pushToken.toUtf8() + R"("})", nullptr, h);
    });
    callAndWait([](ReplyHandler h) { server_access::del("/conversations/message/delete?message_id=4", nullptr, h); });
    server.dropNext();
    callAndWait([](ReplyHandler h) {
        server_access::postForm("/conversations/message/send", {{QStringLiteral("message"), QStringLiteral("hi")}},
                                nullptr, h);
    });

    ASSERT_EQ(server.requests.size(), 5);
    EXPECT_TRUE(server.requests[2].headers.value("authorization").contains(apiToken.toUtf8()));
    // The lines were captured at all, with addresses and an ordinary answer body.
    EXPECT_EQ(lines.filter(QStringLiteral(" URL..>>>>>")).size(), 5);
    EXPECT_EQ(lines.filter(QStringLiteral("Request failed")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("Ana Cruz")).size(), 1);

    const QString secrets[] = {password,  QString::fromUtf8(QUrl::toPercentEncoding(password)),
                               deviceId,  apiToken,
                               pushToken, QString::fromUtf8(signInBody)};
    for (const QString &line : lines)
        for (const QString &secret : secrets)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

// A long answer is written only in part; a stored secret that the cut splits is hidden all the same.
TEST_F(DiagnosticsTest, ALongAnswerIsCutWithoutShowingASecretsStart)
{
    const QString apiToken = QStringLiteral("T0KEN-9f8e7d6c5b4a");
    MyPrefs::setToken(apiToken + QStringLiteral("&&q7x2k"));
    const qsizetype limit = 64 * 1024;
    for (const qsizetype before : {qsizetype(limit - 6), qsizetype(limit - 1), qsizetype(100)}) {
        const QByteArray body =
            "{\"a\":\"" + QByteArray(before - 6, 'x') + apiToken.toUtf8() + "\"," + QByteArray(200000, ' ') + "}";
        server.answerNext(200, body);
        lines.clear();
        callAndWait([](ReplyHandler h) { server_access::get("/profile", nullptr, h); });
        const QStringList answers = lines.filter(QStringLiteral("Response.body======"));
        ASSERT_EQ(answers.size(), 1) << before;
        EXPECT_LT(answers.first().size(), limit + 200) << before;
        EXPECT_TRUE(answers.first().endsWith(QStringLiteral("(%1 bytes in all)").arg(body.size()))) << before;
        EXPECT_FALSE(answers.first().contains(apiToken.left(6))) << before;
    }
}

}  // namespace
