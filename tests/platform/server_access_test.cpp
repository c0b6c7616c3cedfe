/*
 * Runs server_access calls against the fixture's server and checks both ends of each exchange: the
 * method, target, headers and body the server recorded, and the replies the handler was given. A
 * test usually clears server.requests, passes a call to callAndWait, which supplies the handler
 * and returns the replies, and then inspects both lists. Token, addresses and transfer timeout are
 * set outside the call itself, through MyPrefs, app_config and server_access, so what a call does
 * depends on the state arranged just before it. The last test passes its own handlers instead, to
 * tie an answer to the life of a context object.
 */
#include "platform_fixture.h"

#include <QTcpServer>

namespace {

using Headers = QMap<QByteArray, QByteArray>;

// Headers the HTTP client adds on its own for any request; everything else is the call's header set
// (and the content type of its body).
Headers callHeaders(Headers headers)
{
    // Removing a name that is absent does nothing, so requests need not carry all of these. The
    // map compares names case-sensitively, so this relies on recorded header names being lower
    // case. The map arrives by value, which leaves the recorded request untouched.
    for (const char *transport :
         {"host", "connection", "accept-encoding", "accept-language", "user-agent", "content-length"})
        headers.remove(transport);
    return headers;
}

class ServerAccessTest : public PlatformTest {};

TEST_F(ServerAccessTest, EachKindOfCallSendsExactlyItsHeaderSet)
{
    // The stored token contains "&&" and is expected after "Bearer " exactly as stored, neither
    // split nor encoded.
    MyPrefs::setToken(QStringLiteral("tok123&&ab12c"));
    const QByteArray bearer = "Bearer tok123&&ab12c";
    const QByteArray form = "application/x-www-form-urlencoded; charset=utf-8";
    const FormFields fields{{QStringLiteral("k"), QStringLiteral("v")}};
    // Each call takes its handler as a parameter so that callAndWait can pass in its own and
    // collect the replies.
    struct Case {
        const char *name;
        std::function<void(ReplyHandler)> call;
        QByteArray method;
        Headers expected;
    };
    // A token is stored while all of these run, so the anonymous form proves that the call itself
    // leaves the authorization header out, not that there was none to send. The lambdas hold the
    // form fields by reference, so the fields must outlive this table.
    const Case cases[] = {
        {"get", [](ReplyHandler h) { server_access::get("/profile", nullptr, h); }, "GET", {{"authorization", bearer}}},
        {"delete",
         [](ReplyHandler h) { server_access::del("/conversations/message/delete?message_id=1", nullptr, h); },
         "DELETE",
         {{"authorization", bearer}}},
        {"authorised form",
         [&](ReplyHandler h) { server_access::postForm("/invoice/create", fields, nullptr, h); },
         "POST",
         {{"authorization", bearer}, {"content-type", form}}},
        {"anonymous form",
         [&](ReplyHandler h) { server_access::postAnonymousForm("/login", fields, nullptr, h); },
         "POST",
         {{"accept", "application/json"}, {"content-type", form}}},
        {"authorised json",
         [](ReplyHandler h) { server_access::postJson("/update-fcm-token", R"({"fcm_token":"x"})", nullptr, h); },
         "POST",
         {{"authorization", bearer},
          {"accept", "application/json"},
          {"content-type", "application/json; charset=UTF-8"}}},
    };
    for (const Case &c : cases) {
        // Without clearing, requests[0] would still be the request of the first case. The size
        // assertions below end the whole test when they fail, so index 0 is never read from an
        // empty list.
        server.requests.clear();
        ASSERT_EQ(callAndWait(c.call).size(), 1) << c.name;
        ASSERT_EQ(server.requests.size(), 1) << c.name;
        EXPECT_EQ(server.requests[0].method, c.method) << c.name;
        // Whole maps are compared, so an unexpected extra header fails just as a missing one does.
        EXPECT_EQ(callHeaders(server.requests[0].headers), c.expected) << c.name;
    }

    // Multipart stays out of the table because its content type ends in a boundary that can't be
    // written down beforehand.
    server.requests.clear();
    callAndWait(
        [&](ReplyHandler h) { server_access::postMultipart("/my-properties/3/schedule/create", fields, nullptr, h); });
    ASSERT_EQ(server.requests.size(), 1);
    Headers multipart = callHeaders(server.requests[0].headers);
    // take() checks the content type by its prefix and removes it in the same step, so the
    // comparison after it covers exactly what is left.
    EXPECT_TRUE(multipart.take("content-type").startsWith("multipart/form-data; boundary="));
    EXPECT_EQ(multipart, (Headers{{"authorization", bearer}}));
    // The empty line ends the part's headers. Matching across it also shows that no further
    // header, such as a content type for the part, stands between the name and the value.
    EXPECT_TRUE(server.requests[0].body.contains("Content-Disposition: form-data; name=\"k\"\r\n\r\nv\r\n"));
}

TEST_F(ServerAccessTest, BearerIsReadAfreshBeforeEveryCall)
{
    // The order matters: the second token exposes a bearer kept from the first call, and the null
    // one comes last so that clearAll() has a stored token to remove.
    const QString tokens[] = {QStringLiteral("first&&aa11b"), QStringLiteral("second&&cc22d"), QString()};
    for (const QString &token : tokens) {
        if (token.isEmpty())
            MyPrefs::clearAll();
        else
            MyPrefs::setToken(token);
        server.requests.clear();
        callAndWait([](ReplyHandler h) { server_access::get("/profile", nullptr, h); });
        ASSERT_EQ(server.requests.size(), 1);
        // Signed out: "Bearer " and nothing after it (the header value's trailing space is not significant).
        EXPECT_EQ(server.requests[0].headers.value("authorization"), ("Bearer " + token.toUtf8()).trimmed());
    }
}

TEST_F(ServerAccessTest, FormValuesAndPathValuesArePercentEncodedAsUtf8)
{
    // The first value holds the characters that structure a form body: a bare "&" would start a
    // new field, and a bare "+" would be read back as a space. The last value is a null string.
    const FormFields fields{{QStringLiteral("message"), QStringLiteral("1+1 & more=2")},
                            {QStringLiteral("name"), QStringLiteral("Peña")},
                            {QStringLiteral("amount"), QStringLiteral("₱ 250.0")},
                            {QStringLiteral("empty"), QString()}};
    callAndWait([&](ReplyHandler h) { server_access::postForm("/conversations/message/send", fields, nullptr, h); });
    ASSERT_EQ(server.requests.size(), 1);
    // Spaces become %20 rather than "+", "ñ" becomes its two UTF-8 bytes C3 B1 and "₱" its three,
    // E2 82 B1. Fields keep the order they were given in, and the null value is still sent, as
    // "empty=".
    EXPECT_EQ(server.requests[0].body, "message=1%2B1%20%26%20more%3D2&name=Pe%C3%B1a&amount=%E2%82%B1%20250.0&empty=");

    // Large bodies go through the one-shot upload whole.
    server.requests.clear();
    // The letter x needs no encoding, so the expected body is the 8 characters of "message=" plus
    // 300000, and a cut-off upload shows as a difference.
    const QString longText(300000, QLatin1Char('x'));
    callAndWait([&](ReplyHandler h) {
        server_access::postForm("/conversations/message/send", {{QStringLiteral("message"), longText}}, nullptr, h);
    });
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].body, "message=" + longText.toLatin1());

    struct Case {
        QString path;
        QByteArray target;
    };
    // Only the values go through encode(), so the separators "?", "&" and "=" written in the path
    // keep their meaning, while a "/" or "&" inside a value can't start a new segment or
    // parameter. get() must not encode the path again: %20 would then arrive as %2520.
    const Case cases[] = {
        {"/conversations/" + server_access::encode("a b/c?d#e+ñ"), "/api/v1/conversations/a%20b%2Fc%3Fd%23e%2B%C3%B1"},
        {"/conversations/message/delete?message_id=" + server_access::encode("12") +
             "&delete_type=" + server_access::encode("for me&all=1"),
         "/api/v1/conversations/message/delete?message_id=12&delete_type=for%20me%26all%3D1"},
        {"/invoice/created/all?page=" + server_access::encode("2"), "/api/v1/invoice/created/all?page=2"},
    };
    for (const Case &c : cases) {
        server.requests.clear();
        callAndWait([&](ReplyHandler h) { server_access::get(c.path, nullptr, h); });
        ASSERT_EQ(server.requests.size(), 1);
        EXPECT_EQ(server.requests[0].target, c.target);
    }
}

TEST_F(ServerAccessTest, OnlyStatus200IsSuccess)
{
    // 201 and 204 are successes in HTTP but not here: ok() holds for 200 alone. Since the server
    // did answer, networkError stays false even for 500.
    const int statuses[] = {200, 201, 204, 401, 404, 500};
    for (int status : statuses) {
        // A 204 response has no body in HTTP, so an empty one is expected. The others carry their
        // own number, such as {"status":404}, which shows that the body of an error answer reaches
        // the handler too.
        const QByteArray body = status == 204 ? QByteArray() : "{\"status\":" + QByteArray::number(status) + "}";
        server.answerNext(status, body);
        const QList<ServerReply> replies =
            callAndWait([](ReplyHandler h) { server_access::get("/my-orders/all", nullptr, h); });
        ASSERT_EQ(replies.size(), 1) << status;
        EXPECT_EQ(replies[0].ok(), status == 200) << status;
        EXPECT_FALSE(replies[0].networkError) << status;
        EXPECT_EQ(replies[0].status, status);
        EXPECT_EQ(replies[0].body, body) << status;
    }
}

TEST_F(ServerAccessTest, NoAnswerIsANetworkErrorReportedOnce)
{
    // Listening and closing again yields a port where nothing answers, so connections to it are
    // refused. The port has to be read before close(), because a closed server reports 0.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QString refusedRoot = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();

    // Keeps the stalled case short: its reply comes only when the transfer timeout runs out.
    server_access::setTransferTimeoutMs(800);
    const auto postForm = [](ReplyHandler h) {
        server_access::postForm("/invoice/create", {{"name", "Liza"}}, nullptr, h);
    };
    const auto get = [](ReplyHandler h) { server_access::get("/profile", nullptr, h); };
    struct Case {
        const char *name;
        std::function<void()> arrange;
        std::function<void(ReplyHandler)> call;
        int mostRequests;
        // The request went out and nothing came back: the server may have carried it out.
        bool outcomeUnknown;
    };
    // The refused cases must stay last. They point the addresses at the closed port and nothing in
    // the loop points them back, so a case placed after them would not reach the server.
    const Case cases[] = {
        // A POST is never sent twice, so a message or an invoice cannot arrive twice.
        {"dropped post", [&] { server.dropNext(); }, postForm, 1, true},
        // The HTTP client itself may send a GET again (up to twice) on a kept-alive connection that
        // closed before any answer; only a connection that keeps closing is a failure.
        {"dropped get", [&] { server.dropNext(3); }, get, 3, true},
        {"timed out", [&] { server.stallNext(); }, postForm, 1, true},
        {"refused", [&] { app_config::setAddresses(app_config::forServerRoot(refusedRoot)); }, get, 0, false},
        {"refused post", [&] { app_config::setAddresses(app_config::forServerRoot(refusedRoot)); }, postForm, 0, false},
    };
    for (const Case &c : cases) {
        server.requests.clear();
        c.arrange();
        const QList<ServerReply> replies = callAndWait(c.call);
        // One reply per call, however many times the HTTP client tried: the dropped GET may reach
        // the server three times and still reports once.
        ASSERT_EQ(replies.size(), 1) << c.name;
        EXPECT_TRUE(replies[0].networkError) << c.name;
        EXPECT_FALSE(replies[0].ok()) << c.name;
        EXPECT_FALSE(replies[0].errorText.isEmpty()) << c.name;
        EXPECT_EQ(replies[0].outcomeUnknown(), c.outcomeUnknown) << c.name;
        EXPECT_LE(server.requests.size(), c.mostRequests) << c.name;
        // The lower bound is 1 where requests are possible and 0 where none are. Together the two
        // bounds allow one to three requests for the dropped GET, exactly one for a dropped or
        // stalled POST, and none when refused.
        EXPECT_GE(server.requests.size(), std::min(c.mostRequests, 1)) << c.name;
        // The client may give up before all three planned drops are used, and a leftover one would
        // hit the next case.
        server.forgetPlans();
    }
}

TEST_F(ServerAccessTest, ClosedScreenGetsNoLateAnswer)
{
    int calls = 0;
    auto *screen = new QObject;
    // The screen is deleted straight after the call, before this test waits for anything, so the
    // answer finds its context already gone.
    server_access::get("/profile", screen, [&](const ServerReply &) { ++calls; });
    delete screen;
    // A live context does get its answer; once no call is left waiting, the closed one's has come too.
    QObject alive;
    server_access::get("/profile", &alive, [&](const ServerReply &) { ++calls; });
    // Waiting for calls == 1 alone could end while the first answer is still on its way, and a
    // late call of its handler would go unnoticed.
    ASSERT_TRUE(test_support::waitUntil([&] { return calls == 1 && server_access::callsInFlight() == 0; }));
    // Both requests reach the server: deleting the context silences the handler but doesn't take
    // the request back.
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
