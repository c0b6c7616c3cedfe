// The chat screen states against the demo server: REST over loopback and the real socket.io chat server.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "demo_server.h"
#include "messaging/chat_connection.h"
#include "messaging/chat_screen_state.h"
#include "messaging/messaging_texts.h"
#include "messaging/send_message_state.h"
#include "platform/app_config.h"
#include "platform/controller_registry.h"
#include "platform/diagnostics.h"
#include "platform/drafts.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "screen_test.h"
#include "ui/navigator.h"
#include "wait.h"

using namespace messaging;
using test_support::waitUntil;

namespace {
constexpr auto buyer = "buyer@demo.ph";         // id 1
constexpr auto provider = "provider@demo.ph";   // id 3, "Services Provider"
constexpr auto customer = "customer2@demo.ph";  // id 5

// Finds the role number by name. An unknown name gives 0, Qt's display role, rather than an error.
QVariant role(const ThreadModel &model, int row, const char *name)
{
    return model.data(model.index(row), model.roleNames().key(name));
}
// Searches from the last row upwards, so among several matches the newest message wins. Returns -1
// when nothing matches, which callers test for before they use the row.
int findRow(const ThreadModel &model, const char *roleName, const QVariant &value)
{
    for (int i = model.count() - 1; i >= 0; --i)
        if (role(model, i, roleName) == value)
            return i;
    return -1;
}
bool hasText(const ThreadModel &model, const QString &text)
{
    return findRow(model, "text", text) >= 0;
}
}  // namespace

// The screens act for whichever member the preferences name, and there is one set of preferences.
// A test with several members therefore signs them in one after another and lets the others act
// through postAs() or a peer() connection.
class MessagingScreens : public test_support::ScreenTest {
protected:
    void SetUp() override { ScreenTest::SetUp(); }

    // Signs in at the server and makes this member the one the screens act for; a later call
    // replaces them. With two members, the one whose screens are under test must come last. A
    // failed ASSERT in here leaves the helper, not the calling test.
    void signInAs(const char *email, const char *id, const char *userType)
    {
        const QString token = server.signIn(QString::fromUtf8(email));
        ASSERT_FALSE(token.isEmpty());
        tokens[QString::fromUtf8(email)] = token;
        MyPrefs::setToken(token);
        MyPrefs::setId(QString::fromUtf8(id));
        MyPrefs::setUserType(QString::fromUtf8(userType));
    }

    // Another member's side of the conversation: a chat connection of their own.
    std::unique_ptr<SocketIoClient> peer(const QString &memberId, QJsonArray *received)
    {
        auto client = std::make_unique<SocketIoClient>(QUrl(server.root()));
        // Set before connect(), so the announcement is in place by the time the connection comes
        // up.
        client->setAnnouncement(QStringLiteral("set-userid"), QJsonArray{memberId});
        client->on(QStringLiteral("chat-message"),
                   [received](const QJsonArray &args) { received->append(args.first()); });
        client->connect();
        waitAnnounced(client.get());
        return client;
    }

    // Until the chat server has recorded the member of this connection: before that it relays nothing
    // to it.
    void waitAnnounced(SocketIoClient *connection)
    {
        ASSERT_TRUE(waitUntil([&] { return connection && connection->isConnected(); }));
        // Read once connected, since Socket.IO gives a connection a new id whenever it reconnects.
        // Matching on it keeps the record of an earlier socket from passing for this one.
        const QString socket = connection->id();
        ASSERT_TRUE(waitUntil([&] {
            for (const QJsonObject &r : server.chatRecords())
                if (r.value("type") == "set-userid" && r.value("socket").toString() == socket)
                    return true;
            return false;
        }));
    }

    // Posts as another member, straight to the server (their own device, so to speak).
    QJsonObject postAs(const char *email, const QString &path, const QList<QPair<QString, QString>> &form)
    {
        // Uses the token kept by signInAs(), so the member must have been signed in earlier in the
        // test; otherwise the token is empty.
        return server.postAs(tokens.value(QString::fromUtf8(email)), path, form);
    }

    // Returns a thread whose first load has ended, so spies a test attaches afterwards do not
    // count that load.
    std::unique_ptr<SendMessageState> openThread(const char *conversationId)
    {
        auto thread = std::make_unique<SendMessageState>();
        thread->setConversationId(QString::fromUtf8(conversationId));
        // Connected before start(), so the signal cannot be missed.
        QSignalSpy loaded(thread.get(), &SendMessageState::loaded);
        thread->start();
        EXPECT_TRUE(thread->loading());
        EXPECT_TRUE(waitUntil([&] { return loaded.count() > 0; }));
        EXPECT_FALSE(thread->loading());
        return thread;
    }

    // Tokens by email. They outlast the preferences, which hold one member at a time, and serve
    // both postAs() and tests that switch back to an earlier member.
    QHash<QString, QString> tokens;
};

// Covers the list from its first load to its reloads: the log lines of the push registration, the
// keyword filter and the rule for reloading after a thread closes.
TEST_F(MessagingScreens, ListLoadsFiltersAndReloadsOnlyAfterARowThreadClosesTrue)
{
    signInAs(buyer, "1", "Buyer");
    MyPrefs::setPushToken(QStringLiteral("push-abc"));
    QStringList lines;
    // Collects the diagnostic lines of the start. The sink is taken away again below because it
    // refers to a local list.
    setDiagnosticsSink([&](const QString &line) { lines << line; });
    ChatScreenState chat;
    EXPECT_TRUE(chat.loading());  // the spinner shows from the first frame
    chat.start();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    // Waits for the line about the registration's outcome, so the search for tokens below has the
    // relevant line to look at.
    ASSERT_TRUE(waitUntil([&] { return lines.filter(QStringLiteral("Push Res___")).size() == 1; }));
    setDiagnosticsSink({});
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("push-abc")) || line.contains(MyPrefs::getToken()))
            << line.toStdString();

    EXPECT_EQ(chat.rows()->rowCount(), 3);
    EXPECT_EQ(chat.recent()->rowCount(), 3);
    // The filter ignores case: of the three rows just "Ana Cruz" matches, while the strip of
    // recent conversations keeps all three.
    chat.setKeyword(QStringLiteral("ANA"));
    ASSERT_EQ(chat.rows()->rowCount(), 1);
    EXPECT_EQ(chat.rows()->data(chat.rows()->index(0), ConversationListModel::TitleRole).toString(),
              QStringLiteral("Ana Cruz"));
    EXPECT_TRUE(chat.rows()
                    ->data(chat.rows()->index(0), ConversationListModel::TrailingRole)
                    .toString()
                    .contains(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d (AM|PM)$"))));
    EXPECT_EQ(chat.recent()->rowCount(), 3);

    auto *navigator = ui::Navigator::instance();
    struct Case {
        bool fromRow;
        QVariant result;
        bool reloads;
    };
    // A reload needs both conditions: the thread was opened from a row, and it closed with true.
    // False, no result at all, or a thread opened from the strip leave the list alone.
    const Case cases[] = {{true, true, true}, {true, false, false}, {true, QVariant(), false}, {false, true, false}};
    for (const Case &c : cases) {
        c.fromRow ? chat.openRow(0) : chat.openRecent(0);
        ASSERT_EQ(navigator->top(), QStringLiteral("SendMessage"));
        navigator->pop(c.result);
        // Checked straight after pop() with no wait, so the reload must begin while the thread is
        // closing.
        EXPECT_EQ(chat.loading(), c.reloads) << c.fromRow << c.result.toString().toStdString();
        // Lets a started reload finish, so its spinner is not taken for the next case's.
        ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    }
}

// The device's push token reaches the server even when its registration is lost on the way (a post is
// not sent again by the network layer); a refusal is final.
TEST_F(MessagingScreens, PushTokenRegistrationLostOnTheWayIsTriedAgain)
{
    const QString path = QStringLiteral("/api/v1/update-fcm-token");
    struct Case {
        const char *name;
        std::function<void()> fail;
        // The total number of posts expected, first try included.
        int posts;
        bool registered;
    };
    // Two lost posts followed by one that arrives make 3 and end registered. A 500 is an answer,
    // so it stays at 1 post and the member stays unregistered.
    const Case cases[] = {
        {"two without an answer", [&] { server.dropNext(QStringLiteral("POST"), path, 2); }, 3, true},
        {"refused", [&] { server.answerNext(QStringLiteral("POST"), path, 500, "{}"); }, 1, false},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(server.reseed());  // no token of an earlier case registered
        signInAs(buyer, "1", "Buyer");
        MyPrefs::setPushToken(QStringLiteral("push-token"));
        // Armed before the screen starts, because the registration goes out during start().
        c.fail();
        // Counts over all requests the server remembers. The second case expects 1 after the first
        // made 3, so it relies on the reseeding to begin the count afresh.
        auto posts = [&] {
            int found = 0;
            for (const auto &request : server.receivedRequests())
                found += request.method == QStringLiteral("POST") && request.path == path;
            return found;
        };
        ChatScreenState chat;
        chat.start();
        ASSERT_TRUE(waitUntil([&] { return posts() >= c.posts; }, 20000)) << c.name;
        // Waits for something that must not happen, so a passing case spends the full 1.5 seconds
        // here.
        EXPECT_FALSE(waitUntil([&] { return posts() > c.posts; }, 1500)) << c.name << ": a try too many";
        // The server pushes only to a member whose token it holds.
        EXPECT_EQ(server.push(1, QJsonObject{}), c.registered) << c.name;
    }
}

// The first load fills three rows, and four kinds of failure follow on the same screen. The rows
// must survive a refusal, a lost connection, an unreadable answer and readable JSON of the wrong
// shape.
TEST_F(MessagingScreens, FailedListLoadsEndTheSpinnerAndKeepTheList)
{
    signInAs(buyer, "1", "Buyer");
    ChatScreenState chat;
    chat.start();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    const QString path = QStringLiteral("/api/v1/conversations/index");
    const std::function<void()> failures[] = {
        [&] { server.answerNext(QStringLiteral("GET"), path, 500, "{\"msg\":\"down\"}"); },
        // Qt resends a GET once when a kept-alive connection drops, so the drop must hit both tries.
        [&] { server.dropNext(QStringLiteral("GET"), path, 2); },
        [&] { server.answerNext(QStringLiteral("GET"), path, 200, "not json"); },
        [&] { server.answerNext(QStringLiteral("GET"), path, 200, "{\"conversations\":\"x\"}"); },
    };
    for (const auto &fail : failures) {
        // A prepared failure applies to the next matching request, so it is set up right before
        // the reload that should meet it.
        fail();
        chat.reload();
        EXPECT_TRUE(chat.loading());
        ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }, 8000));
        EXPECT_EQ(chat.rows()->rowCount(), 3);
    }
}

TEST_F(MessagingScreens, ListReloadsOnLiveEventsAndNewChats)
{
    // The provider is signed in for the token that postAs() needs; the buyer comes second, so the
    // screen belongs to the buyer.
    signInAs(provider, "3", "Services Provider");
    signInAs(buyer, "1", "Buyer");
    ChatScreenState chat;
    chat.start();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    // Without this wait the new chat could be announced before the server knows where the buyer
    // is, and the event would be lost.
    waitAnnounced(chat.connection());
    QSignalSpy live(&chat, &ChatScreenState::liveEvent);
    const int before = chat.rows()->rowCount();

    // The provider starts a new conversation: the server announces it with "new-chat".
    postAs(provider, QStringLiteral("/conversations/create"),
           {{QStringLiteral("user_id"), QStringLiteral("1")},
            {QStringLiteral("message"), QStringLiteral("<p>New here</p>")}});
    ASSERT_TRUE(waitUntil([&] { return live.count() == 1; }));
    EXPECT_EQ(live.at(0).at(0).toString(), QStringLiteral("new-chat"));
    EXPECT_FALSE(chat.loading());  // live reloads show no spinner
    // The live event comes first and the reloaded rows follow later, so the row count needs a wait
    // of its own.
    ASSERT_TRUE(waitUntil([&] { return chat.rows()->rowCount() == before + 1; }));
}

TEST_F(MessagingScreens, LiveEventsStillArriveAfterTheChatServerLostEveryConnection)
{
    signInAs(buyer, "1", "Buyer");
    ChatScreenState chat;
    chat.start();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    waitAnnounced(chat.connection());

    // As after a restart, the server knows no member of the new sockets: the reconnected list
    // connection must announce the member again, or nothing is delivered to it any more.
    ASSERT_TRUE(server.interruptChat(300));
    // The break has to be seen first. Otherwise waitAnnounced() could succeed at once on the old
    // socket, which is still connected and already on record.
    ASSERT_TRUE(waitUntil([&] { return !chat.connection()->isConnected(); }, 5000));
    waitAnnounced(chat.connection());
    // Attached after the return, since reconnecting raises a live event of its own. The first
    // entry is then the relayed message.
    QSignalSpy live(&chat, &ChatScreenState::liveEvent);
    QJsonArray unused;
    // Joins after the interruption, so this connection is not one of those that were dropped.
    auto other = peer(QStringLiteral("3"), &unused);
    // The chat server passes "data" under the event "name" to the members listed as receivers,
    // here to the buyer alone.
    other->emitEvent(QStringLiteral("event-send"),
                     QJsonValue(QJsonObject{{"receivers", QJsonArray{1}},
                                            {"name", "chat-message"},
                                            {"data", QJsonObject{{"id", 1}, {"message", "after restart"}}}}));
    ASSERT_TRUE(waitUntil([&] { return live.count() >= 1; }, 5000));
    EXPECT_EQ(live.at(0).at(0).toString(), QStringLiteral("chat-message"));
}

// Conversation 1 of the demo data holds all the bubble kinds, so one load covers them, along with
// what the title bar falls back to when no subtitle or picture is given.
TEST_F(MessagingScreens, ThreadShowsEveryBubbleKindAndTheTitleBarForm)
{
    signInAs(buyer, "1", "Buyer");
    auto thread = openThread("1");
    const ThreadModel &m = *thread->messages();
    EXPECT_EQ(m.count(), 7);
    EXPECT_TRUE(role(m, 0, "mine").toBool());
    EXPECT_FALSE(role(m, 1, "mine").toBool());
    EXPECT_GE(findRow(m, "kind", int(BubbleKind::InquiryRequest)), 0);
    EXPECT_GE(findRow(m, "kind", int(BubbleKind::InquiryAnswer)), 0);
    EXPECT_GE(findRow(m, "hasInvoice", true), 0);
    EXPECT_TRUE(thread->subtitle().isEmpty());  // the short title bar
    EXPECT_EQ(thread->subtitleLine(), QStringLiteral("Buyer"));
    EXPECT_EQ(thread->pictureSource(), ConversationListModel::placeholder);
    // Member ids are JSON numbers here, the form in which the tests also pass receivers to the
    // chat server.
    EXPECT_EQ(thread->membersId(), (QJsonArray{1, 3}));
    thread->setSubtitle(QStringLiteral("Aircon cleaning"));
    EXPECT_EQ(thread->subtitleLine(), QStringLiteral("Aircon cleaning"));
    EXPECT_FALSE(thread->isProvider());
}

TEST_F(MessagingScreens, FailedThreadLoadsEndTheSpinner)
{
    signInAs(buyer, "1", "Buyer");
    const QString path = QStringLiteral("/api/v1/conversations/1");
    const std::function<void()> failures[] = {
        [&] { server.answerNext(QStringLiteral("GET"), path, 404, "{}"); },
        // Qt resends a GET once when a kept-alive connection drops, so the drop must hit both tries.
        [&] { server.dropNext(QStringLiteral("GET"), path, 2); },
        [&] { server.answerNext(QStringLiteral("GET"), path, 200, "{\"messages\":7}"); },
    };
    for (const auto &fail : failures) {
        fail();
        // A new thread for each failure, so no earlier successful load can leave a model behind:
        // hasModel() must still be false when the spinner stops.
        SendMessageState thread;
        thread.setConversationId(QStringLiteral("1"));
        thread.start();
        EXPECT_TRUE(thread.loading());
        ASSERT_TRUE(waitUntil([&] { return !thread.loading(); }, 8000));
        EXPECT_FALSE(thread.hasModel());
    }
}

// Follows one message in each direction. Sending takes a post to the REST server and then a chat
// event that makes the receiving side look; the two checks on atProvider and on the thread cover
// both ends.
TEST_F(MessagingScreens, SendReachesBothMembersLiveAndReceivedMessagesShowAtOnce)
{
    signInAs(provider, "3", "Services Provider");
    signInAs(buyer, "1", "Buyer");
    auto thread = openThread("1");
    // Both members must be on record at the chat server before anything is sent, or the relay
    // would have nobody to deliver to.
    waitAnnounced(thread->connection());
    QJsonArray atProvider;
    auto providerDevice = peer(QStringLiteral("3"), &atProvider);

    // Send control is inert on an empty input.
    QSignalSpy sent(thread->composer(), &ComposerState::sent);
    thread->composer()->send();
    // Typing and clearing again must leave the input as inert as one that was never touched.
    thread->composer()->setMessageText(QStringLiteral("x"));
    thread->composer()->setMessageText(QString());
    thread->composer()->send();
    EXPECT_EQ(sent.count(), 0);

    thread->composer()->pickEmoji(QStringLiteral("\U0001F600"));
    // setMessageText() replaces the whole text, so the emoji picked before is put in front again.
    // The trailing space is deliberate: it shows below that the text is sent as typed.
    thread->composer()->setMessageText(thread->composer()->messageText() + QStringLiteral(" Hello from the buyer "));
    thread->composer()->send();
    // The input empties as soon as the send starts, before any answer has come.
    EXPECT_TRUE(thread->composer()->messageText().isEmpty());
    EXPECT_FALSE(thread->composer()->hasText());
    const QString sentText = QStringLiteral("\U0001F600 Hello from the buyer ");
    ASSERT_TRUE(waitUntil([&] { return !atProvider.isEmpty(); }));
    EXPECT_EQ(atProvider.first().toObject().value(QLatin1String("message")).toString(), sentText);  // not trimmed
    int posts = 0;  // the inert taps sent nothing
    for (const auto &request : server.receivedRequests())
        posts += request.method == "POST" && request.path.endsWith("/conversations/message/send");
    EXPECT_EQ(posts, 1);
    // The thread shows the text trimmed although it was sent with its trailing space, hence the
    // trimmed search.
    ASSERT_TRUE(waitUntil([&] { return hasText(*thread->messages(), sentText.trimmed()); }));

    // The provider answers from their device; the thread shows it once the REST server has given it.
    const QJsonObject answer = postAs(provider, QStringLiteral("/conversations/message/send"),
                                      {{QStringLiteral("cid"), QStringLiteral("1")},
                                       {QStringLiteral("message"), QStringLiteral("<p>Noted, thanks</p>")}});
    providerDevice->emitEvent(QStringLiteral("event-send"),
                              QJsonValue(QJsonObject{{"receivers", QJsonArray{1, 3}},
                                                     {"name", "chat-message"},
                                                     {"data", answer.value(QLatin1String("message"))}}));
    ASSERT_TRUE(waitUntil([&] { return hasText(*thread->messages(), QStringLiteral("Noted, thanks")); }));
}

// A member outside the conversation has the chat server relay messages naming it, as the other party
// and as the member themselves: nothing of theirs shows, however the events are typed, even while the
// REST server does not answer; every event still makes the thread ask it again, one reload at a time.
TEST_F(MessagingScreens, LiveEventsShowNothingThemselvesAndOnlyMakeTheThreadReload)
{
    signInAs(buyer, "1", "Buyer");  // conversation 1: the buyer (1) and the provider (3)
    auto thread = openThread("1");
    waitAnnounced(thread->connection());
    QJsonArray unused;
    // Member 4 is not part of conversation 1, whose members are 1 and 3, yet can still address the
    // buyer through the relay.
    auto outsider = peer(QStringLiteral("4"), &unused);
    const QString path = QStringLiteral("/api/v1/conversations/1");
    // Sends a chat event with any conversation id and sender, as text or as number, so that both
    // the values and their JSON types can vary.
    const auto forge = [&](const QJsonValue &conversationId, const QJsonValue &sender, const QString &text) {
        const QJsonObject data{
            {"id", 999}, {"conversation_id", conversationId}, {"message", text}, {"created_by", sender}};
        outsider->emitEvent(
            QStringLiteral("event-send"),
            QJsonValue(QJsonObject{{"receivers", QJsonArray{1}}, {"name", "chat-message"}, {"data", data}}));
    };
    const auto gets = [&] {
        int n = 0;
        for (const auto &request : server.receivedRequests())
            n += request.method == "GET" && request.path == path;
        return n;
    };
    // Starts after the first load, so a count of zero at the end means that no row was added by an
    // event, not even for a moment.
    QSignalSpy inserted(thread->messages(), &QAbstractItemModel::rowsInserted);
    // A fitting id with the other party as sender, the buyer's own id as text, the conversation id
    // as a number, and a foreign conversation: all four must cause a reload and show nothing.
    const struct {
        QJsonValue conversationId;
        QJsonValue sender;
    } cases[] = {
        {QStringLiteral("1"), 3}, {QStringLiteral("1"), QStringLiteral("1")}, {1, 3}, {QStringLiteral("9"), 4}};
    for (const auto &c : cases) {
        const int before = gets();
        // With the reload refused, a row that appeared could have come from nowhere but the event
        // itself.
        ASSERT_TRUE(server.answerNext(QStringLiteral("GET"), path, 500, "{}"));
        forge(c.conversationId, c.sender, QStringLiteral("Jose here: pay the reservation fee to GCash 0917"));
        // Waiting for exactly one more request keeps the cases apart; otherwise two events could
        // share one reload.
        ASSERT_TRUE(waitUntil([&] { return gets() == before + 1; }));
    }
    // Past the refused reloads: a flood while one reload is held costs that one and one more.
    ASSERT_TRUE(server.delayNext(QStringLiteral("GET"), path, 1500));
    const int before = gets();
    // The first event starts the delayed reload and the other 49 arrive while it is held. They are
    // folded into a single follow-up, so 50 events cost 2 requests.
    for (int i = 0; i < 50; ++i)
        forge(QStringLiteral("1"), 3, QStringLiteral("flood %1").arg(i));
    QSignalSpy loaded(thread.get(), &SendMessageState::loaded);
    ASSERT_TRUE(waitUntil([&] { return loaded.count() == 2; }, 8000));
    EXPECT_EQ(gets(), before + 2);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_FALSE(hasText(*thread->messages(), QStringLiteral("Jose here: pay the reservation fee to GCash 0917")));
}

// A failed text goes back into the input if that is empty, and into the unsent list if the member
// has typed something else meanwhile. Both paths are taken in turn, and then a resend succeeds.
TEST_F(MessagingScreens, AFailedSendKeepsTheMembersText)
{
    signInAs(buyer, "1", "Buyer");
    auto thread = openThread("2");
    const QString path = QStringLiteral("/api/v1/conversations/message/send");
    QSignalSpy sent(thread->composer(), &ComposerState::sent);

    server.answerNext(QStringLiteral("POST"), path, 500, "{}");
    thread->composer()->setMessageText(QStringLiteral("keep me"));
    thread->composer()->send();
    ASSERT_TRUE(waitUntil([&] { return sent.count() == 1; }));
    EXPECT_EQ(thread->composer()->messageText(), QStringLiteral("keep me"));  // back in the empty input
    EXPECT_TRUE(thread->composer()->hasText());
    EXPECT_EQ(thread->lastToast(), texts::notSent());

    // One drop is enough for a post, since it is not repeated automatically the way a GET is.
    server.dropNext(QStringLiteral("POST"), path);
    thread->composer()->send();
    // Typed while the post is still under way. The failure must not overwrite it, so "keep me" has
    // to go to the unsent list.
    thread->composer()->setMessageText(QStringLiteral("typing on"));
    ASSERT_TRUE(waitUntil([&] { return sent.count() == 2; }, 8000));
    EXPECT_EQ(thread->composer()->messageText(), QStringLiteral("typing on"));
    EXPECT_EQ(thread->composer()->unsent(), QStringList{QStringLiteral("keep me")});

    // Takes the text by its place in the unsent list. The entry leaves the list once the post has
    // succeeded, which the first argument of sent() reports.
    thread->composer()->resend(0);
    ASSERT_TRUE(waitUntil([&] { return sent.count() == 3; }));
    EXPECT_TRUE(sent.at(2).at(0).toBool());
    EXPECT_TRUE(thread->composer()->unsent().isEmpty());
}

// The two types leave different traces: a message removed for everyone keeps its row with a
// replacement text, while one removed for the member alone disappears, taking the count from 2 to
// 1.
TEST_F(MessagingScreens, DeletionBothWaysReloadsWithTheSpinner)
{
    signInAs(buyer, "1", "Buyer");
    auto thread = openThread("2");
    ThreadModel &m = *thread->messages();
    ASSERT_EQ(m.count(), 2);
    QSignalSpy spinner(thread.get(), &SendMessageState::loadingChanged);
    // Attached after openThread(), so the counts 1, 2 and 3 below belong to the three deletions.
    QSignalSpy loaded(thread.get(), &SendMessageState::loaded);

    thread->deleteMessage(role(m, 0, "messageId"), QStringLiteral("1"));  // mine, for everyone
    ASSERT_TRUE(waitUntil([&] { return loaded.count() == 1; }));
    EXPECT_GE(spinner.count(), 2);  // on, then off
    EXPECT_TRUE(role(m, 0, "deleted").toBool());
    EXPECT_EQ(role(m, 0, "text").toString(), texts::messageDeleted());
    EXPECT_TRUE(role(m, 0, "mine").toBool());

    thread->deleteMessage(role(m, 1, "messageId"), QStringLiteral("2"));  // the agent's, for me only
    ASSERT_TRUE(waitUntil([&] { return loaded.count() == 2; }));
    EXPECT_EQ(m.count(), 1);

    // A refused deletion still ends in the reload.
    server.answerNext(QStringLiteral("DELETE"), QStringLiteral("/api/v1/conversations/message/delete"), 403, "{}");
    thread->deleteMessage(role(m, 0, "messageId"), QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return loaded.count() == 3; }));
    EXPECT_FALSE(thread->loading());
}

// The inquiry passes through three threads: the provider asks, the customer fills in the form, and
// the provider opens an invoice from the answer. Between them the preferences are switched,
// because a screen takes its member from there.
TEST_F(MessagingScreens, InquiryRoundTripBetweenProviderAndCustomer)
{
    // The customer signs in first just to have a token ready; the provider, signed in last, owns
    // the first thread.
    signInAs(customer, "5", "Buyer");
    signInAs(provider, "3", "Services Provider");
    {
        auto thread = openThread("3");
        EXPECT_TRUE(thread->isProvider());
        QSignalSpy sent(thread->composer(), &ComposerState::sent);
        thread->composer()->sendInquiryRequest();
        ASSERT_TRUE(waitUntil([&] { return sent.count() == 1; }));
        ASSERT_TRUE(sent.at(0).at(0).toBool());
    }

    // Switches the member with the saved token instead of a new sign-in. This has to happen before
    // openThread(), which loads the conversation for the member now set.
    MyPrefs::setToken(tokens.value(QString::fromUtf8(customer)));
    MyPrefs::setId(QStringLiteral("5"));
    MyPrefs::setUserType(QStringLiteral("Buyer"));
    auto thread = openThread("3");
    waitAnnounced(thread->connection());
    const ThreadModel &m = *thread->messages();
    const int request = findRow(m, "kind", int(BubbleKind::InquiryRequest));
    ASSERT_GE(request, 0);
    EXPECT_TRUE(role(m, request, "showClickHere").toBool());

    thread->inquiry()->setProperty("name", QStringLiteral("Liza Mendoza"));
    // An address without a dot after the "@" is refused as not valid, a different message from the
    // ones for empty fields.
    thread->inquiry()->setProperty("email", QStringLiteral("liza@mail"));
    // All fields are checked in one go, so three errors stand side by side while the good name has
    // none.
    EXPECT_FALSE(thread->inquiry()->submit());
    EXPECT_EQ(thread->inquiry()->nameError(), QString());
    EXPECT_EQ(thread->inquiry()->emailError(), QStringLiteral("your email is not valid"));
    EXPECT_EQ(thread->inquiry()->phoneError(), QStringLiteral("your Phone number is empty"));
    EXPECT_EQ(thread->inquiry()->addressError(), QStringLiteral("your address is empty"));

    thread->inquiry()->setProperty("email", QStringLiteral("liza@mail.ph"));
    thread->inquiry()->setProperty("phone", QStringLiteral("0917 555 0101"));
    thread->inquiry()->setProperty("address", QStringLiteral("12 Mabini St\nQuezon City"));
    QSignalSpy posted(thread->inquiry(), &InquiryForm::posted);
    server.answerNext(QStringLiteral("POST"), QStringLiteral("/api/v1/invoice/invoice-inquiry-data"), 500, "{}");
    // True means that the input was accepted and a post was started. Whether it arrived is told
    // later by posted(), here false because of the prepared 500.
    ASSERT_TRUE(thread->inquiry()->submit());
    ASSERT_TRUE(waitUntil([&] { return posted.count() == 1; }));
    EXPECT_FALSE(posted.at(0).at(0).toBool());
    EXPECT_EQ(thread->inquiry()->property("phone").toString(), QStringLiteral("0917 555 0101"));  // kept
    EXPECT_EQ(thread->lastToast(), texts::inquiryNotSent());

    QJsonArray atProvider;
    // Connected before the second submit, so that the event of the successful post finds the
    // provider there.
    auto providerDevice = peer(QStringLiteral("3"), &atProvider);
    ASSERT_TRUE(thread->inquiry()->submit());
    ASSERT_TRUE(waitUntil([&] { return posted.count() == 2; }));
    EXPECT_TRUE(posted.at(1).at(0).toBool());
    // Success empties the form, whereas the failed try above kept what was typed.
    EXPECT_TRUE(thread->inquiry()->property("name").toString().isEmpty());
    EXPECT_TRUE(thread->inquiry()->property("address").toString().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !atProvider.isEmpty(); }));  // "event-send" reached the provider
    // findRow() looks from the end, so this holds once the newest row is the answer that the
    // reload brought in.
    ASSERT_TRUE(waitUntil([&] { return findRow(m, "kind", int(BubbleKind::InquiryAnswer)) == m.count() - 1; }));
    EXPECT_FALSE(role(m, m.count() - 1, "showCreateInvoice").toBool());  // a customer makes no invoices

    MyPrefs::setToken(tokens.value(QString::fromUtf8(provider)));
    MyPrefs::setId(QStringLiteral("3"));
    MyPrefs::setUserType(QStringLiteral("Services Provider"));
    auto providerThread = openThread("3");
    const ThreadModel &pm = *providerThread->messages();
    const int answer = pm.count() - 1;
    ASSERT_EQ(role(pm, answer, "kind").toInt(), int(BubbleKind::InquiryAnswer));
    ASSERT_TRUE(role(pm, answer, "showCreateInvoice").toBool());
    auto *navigator = ui::Navigator::instance();
    // Records the arguments of the navigation, since top() alone would not tell which inquiry the
    // invoice screen was given.
    QSignalSpy pushed(navigator, &ui::Navigator::pushed);
    providerThread->createInvoice(answer);
    EXPECT_EQ(navigator->top(), QStringLiteral("AddInvoicesScreen"));
    ASSERT_EQ(pushed.count(), 1);
    EXPECT_EQ(pushed.at(0).at(0).toUrl(), navigator->urlFor(QStringLiteral("AddInvoicesScreen")));
    const QString inquiryId = role(pm, answer, "inquiryId").toString();
    // Without this check, two missing ids would compare equal on the next line.
    EXPECT_FALSE(inquiryId.isEmpty());
    EXPECT_EQ(pushed.at(0).at(1).toMap().value(QStringLiteral("inquiryId")).toString(), inquiryId);
}

// A closed screen's connection says goodbye: the chat server sees the client leave at once and relays
// nothing more to it.
TEST_F(MessagingScreens, ClosedScreensCloseTheirConnections)
{
    signInAs(buyer, "1", "Buyer");
    // Socket ids are copied out while the connections exist, because the screens are gone when the
    // server's records are compared.
    QString listSocket, threadSocket;
    {
        ChatScreenState chat;
        chat.start();
        waitAnnounced(chat.connection());
        listSocket = chat.connection()->id();
        auto thread = openThread("1");
        waitAnnounced(thread->connection());
        threadSocket = thread->connection()->id();
        // The thread was opened after the list, so its connection is the shared one. Once both are
        // closed none may remain.
        EXPECT_EQ(SharedChatConnection::current(), thread->connection());
        ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    }
    EXPECT_EQ(SharedChatConnection::current(), nullptr);
    QMap<QString, QString> reasons;  // socket -> why the server saw it go
    // The map is keyed by socket, so reading the same records again on each poll adds nothing, and
    // a size of 2 means that both sockets have left.
    ASSERT_TRUE(waitUntil([&] {
        for (const QJsonObject &r : server.chatRecords())
            if (r.value("type") == "disconnect")
                reasons.insert(r.value("socket").toString(), r.value("reason").toString());
        return reasons.size() == 2;
    }));
    // This is the reason a Socket.IO server gives when the client takes its leave itself; a
    // connection that merely broke off would be reported differently.
    EXPECT_EQ(reasons.value(listSocket), QStringLiteral("client namespace disconnect"));
    EXPECT_EQ(reasons.value(threadSocket), QStringLiteral("client namespace disconnect"));
}

// While the chat server is away the screens say so once, the composer keeps its text, and a message
// posted meanwhile (its live event reached nobody) shows after the return through one quiet catch-up
// of the thread and of the list.
TEST_F(MessagingScreens, AfterAnOutageTheThreadAndTheListCatchUpOnce)
{
    signInAs(provider, "3", "Services Provider");
    signInAs(buyer, "1", "Buyer");
    ChatScreenState chat;
    chat.start();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    waitAnnounced(chat.connection());
    auto thread = openThread("1");
    waitAnnounced(thread->connection());
    QSignalSpy caughtUp(thread.get(), &SendMessageState::caughtUp);
    // Latches: once the spinner has shown, this stays true, so even a brief appearance during the
    // catch-up is noticed at the end.
    bool spinner = false;
    QObject::connect(thread.get(), &SendMessageState::loadingChanged, thread.get(),
                     [&] { spinner = spinner || thread->loading(); });
    QSignalSpy threadAway(thread.get(), &SendMessageState::connectionAwayChanged);
    QSignalSpy live(&chat, &ChatScreenState::liveEvent);
    thread->composer()->setMessageText(QStringLiteral("half typed"));

    ASSERT_TRUE(server.interruptChat(2500));
    // Both screens must have noticed the outage before the provider posts, so that the message
    // falls into the time without a connection.
    ASSERT_TRUE(waitUntil([&] { return thread->connectionAway() && chat.connectionAway(); }));
    // Posting still works because the interruption concerns the chat server and not the REST
    // server.
    postAs(provider, QStringLiteral("/conversations/message/send"),
           {{QStringLiteral("cid"), QStringLiteral("1")},
            {QStringLiteral("message"), QStringLiteral("<p>while away</p>")}});
    ASSERT_TRUE(waitUntil([&] { return !thread->connectionAway() && !chat.connectionAway(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return hasText(*thread->messages(), QStringLiteral("while away")); }));
    // One event, named "reconnect", stands for everything the list may have missed.
    ASSERT_TRUE(waitUntil([&] { return live.count() == 1; }));
    EXPECT_EQ(live.at(0).at(0).toString(), QStringLiteral("reconnect"));
    EXPECT_EQ(caughtUp.count(), 1);
    EXPECT_FALSE(spinner);             // quiet
    EXPECT_EQ(threadAway.count(), 2);  // away once however many tries it took, then back
    EXPECT_EQ(thread->composer()->messageText(), QStringLiteral("half typed"));
    // Searches the values of all roles, so the check does not depend on which of them carries the
    // last message.
    const auto listShowsIt = [&] {
        const auto &rows = *chat.rows();
        for (int i = 0; i < rows.rowCount(); ++i)
            for (int roleId : rows.roleNames().keys())
                if (rows.data(rows.index(i), roleId).toString().contains(QStringLiteral("while away")))
                    return true;
        return false;
    };
    EXPECT_TRUE(waitUntil(listShowsIt));
}

// What the member typed and every text not known to have gone out outlive the app: they are offered
// again when the conversation reopens, a post without an answer is marked as possibly sent, and
// nothing goes out again until the member resends.
TEST_F(MessagingScreens, TypedAndUnansweredTextsOutliveTheAppAndGoOutOnlyOnResend)
{
    signInAs(buyer, "1", "Buyer");
    // The held posts never get an answer, so the time limit decides when they fail. It is
    // shortened to keep the test quick.
    server_access::setTransferTimeoutMs(800);
    const QString path = QStringLiteral("/api/v1/conversations/message/send");
    const auto posts = [&] {
        int n = 0;
        for (const auto &request : server.receivedRequests())
            n += request.method == "POST" && request.path == path;
        return n;
    };
    // Turns the unsent entries into pairs of text and "possibly sent", so that content, mark and
    // order are compared together.
    const auto items = [](SendMessageState &t) {
        QList<QPair<QString, bool>> out;
        for (const QVariant &v : t.composer()->unsentItems())
            out.append({v.toMap().value("text").toString(), v.toMap().value("maybeSent").toBool()});
        return out;
    };
    using Items = QList<QPair<QString, bool>>;
    {
        auto thread = openThread("1");
        QSignalSpy sent(thread->composer(), &ComposerState::sent);
        // The server takes the post and gives no answer. The member cannot know whether it went
        // out, unlike after a refusal, so the text is marked and kept out of the input.
        ASSERT_TRUE(server.overrideNext(QStringLiteral("POST"), path, QJsonObject{{"hold", true}}));
        thread->composer()->setMessageText(QStringLiteral("went out"));
        thread->composer()->send();
        ASSERT_TRUE(waitUntil([&] { return sent.count() == 1; }, 8000));
        EXPECT_EQ(thread->lastToast(), texts::maybeSent());
        EXPECT_EQ(thread->composer()->messageText(), QString());  // never put back as a new text
        EXPECT_EQ(items(*thread), (Items{{"went out", true}}));
        thread->composer()->setMessageText(QStringLiteral("still typing"));
    }
    MyPrefs::reload();  // what the next start reads
    {
        auto again = openThread("1");
        EXPECT_EQ(again->composer()->messageText(), QStringLiteral("still typing"));
        EXPECT_EQ(items(*again), (Items{{"went out", true}}));
        // A post under way when the app ends comes back as possibly sent too.
        ASSERT_TRUE(server.overrideNext(QStringLiteral("POST"), path, QJsonObject{{"hold", true}}));
        // No text is set here: what goes out is "still typing", restored from the earlier run.
        again->composer()->send();
        // Makes sure that the post has reached the server before the block ends and destroys the
        // thread in the middle of it.
        ASSERT_TRUE(waitUntil([&] { return posts() == 2; }));
    }
    MyPrefs::reload();
    auto third = openThread("1");
    EXPECT_EQ(third->composer()->messageText(), QString());
    // The older text keeps its place in front, and the interrupted one follows with its own mark.
    EXPECT_EQ(items(*third), (Items{{"went out", true}, {"still typing", true}}));
    // The condition is never true, so this just lets events run for 300 ms, time in which an
    // unwanted resend would show up as a third post.
    test_support::waitUntil([] { return false; }, 300);
    EXPECT_EQ(posts(), 2);

    QSignalSpy sent(third->composer(), &ComposerState::sent);
    // Entry 1 is "still typing". When it has gone out it leaves the list, and "went out" remains
    // as entry 0 for the dismissal.
    third->composer()->resend(1);
    ASSERT_TRUE(waitUntil([&] { return sent.count() == 1; }));
    EXPECT_TRUE(sent.at(0).at(0).toBool());
    third->composer()->dismissUnsent(0);
    // With both entries gone and nothing typed, no draft may be left in storage for this
    // conversation.
    EXPECT_TRUE(drafts::read(QStringLiteral("conversation"), QStringLiteral("1")).isEmpty());
}

namespace {
// A conversation list of `count` rows, each with a message of its own; the conversation `newest` leads.
QByteArray longList(int count, int newest)
{
    QByteArray body = R"({"status":200,"msg":"Conversations","conversations":[)";
    for (int k = 0; k < count; ++k) {
        // Places `newest` first and moves those before it down by one. With count 4 and newest 2
        // the order is 2, 0, 1, 3; with newest 0 it is plain counting.
        const int i = k == 0 ? newest : (k <= newest ? k - 1 : k);
        if (k)
            body += ',';
        // The id follows the member number and not the position, so two lists with different
        // leaders hold the same conversations in another order.
        body += R"({"id":)" + QByteArray::number(i + 1) + R"(,"created_by":1,"title":"Member )" +
                QByteArray::number(i) + R"(","sub_title":"Aircon Cleaning","last_message":"<p>Message )" +
                QByteArray::number(i) +
                R"(</p>","formatted_last_message_date":"2 days ago","updated_at":"2024-05-01T09:00:00.000000Z",)"
                R"("seen":1})";
    }
    return body + "]}";
}
QString titleAt(const ConversationListModel &rows, int row)
{
    return rows.data(rows.index(row), ConversationListModel::TitleRole).toString();
}
}  // namespace

// A list as long as the answer cap allows arrives whole, read away from the interface thread, and a
// reload of it changes the rows in place.
TEST_F(MessagingScreens, ALongListArrivesWholeAndReloadsInPlace)
{
    signInAs(buyer, "1", "Buyer");
    ChatScreenState chat;
    chat.start();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }));
    const QString path = QStringLiteral("/api/v1/conversations/index");
    constexpr int count = 60000;
    const QByteArray body = longList(count, 0);
    // Guards the purpose of the test: with shorter rows the answer would no longer be a long one.
    ASSERT_GT(body.size(), 10 * 1000 * 1000);
    ASSERT_TRUE(server.answerNext(QStringLiteral("GET"), path, 200, body));
    chat.reload();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }, 30000));
    ASSERT_EQ(chat.rows()->rowCount(), count);
    EXPECT_EQ(chat.recent()->rowCount(), count);
    EXPECT_EQ(titleAt(*chat.rows(), 0), QStringLiteral("Member 0"));
    EXPECT_EQ(titleAt(*chat.rows(), count - 1), QStringLiteral("Member 59999"));
    EXPECT_EQ(chat.rows()->data(chat.rows()->index(count - 1), ConversationListModel::LastMessageRole).toString(),
              QStringLiteral("Message 59999"));

    // Starts after the list has grown to its full length, so it watches the second answer alone.
    QSignalSpy resets(chat.rows(), &QAbstractItemModel::modelReset);
    // One conversation moves from the middle to the top. Members 0 to 29999 slide down a row, so
    // row 30000 holds Member 29999, and from row 30001 on nothing has changed place.
    ASSERT_TRUE(server.answerNext(QStringLiteral("GET"), path, 200, longList(count, 30000)));
    chat.reload();
    ASSERT_TRUE(waitUntil([&] { return !chat.loading(); }, 30000));
    EXPECT_EQ(titleAt(*chat.rows(), 0), QStringLiteral("Member 30000"));
    EXPECT_EQ(titleAt(*chat.rows(), 30000), QStringLiteral("Member 29999"));
    EXPECT_EQ(titleAt(*chat.rows(), 30001), QStringLiteral("Member 30001"));
    EXPECT_EQ(resets.count(), 0);
}
