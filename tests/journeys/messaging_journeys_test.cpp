// Members in their conversations, through the accessibility tree, with another member at a second client
// (their REST calls and their own chat connection): what each sees and what the servers received.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "app_insides.h"
#include "journey.h"
#include "other_member.h"
#include "platform/socketio/socket_io_client.h"
#include "wait.h"

using test_support::Journey;
using test_support::OtherMember;
using test_support::waitUntil;

namespace {

const QString messageInput = QStringLiteral("Type a message!");

class MessagingJourney : public Journey {
protected:
    // Each journey starts from the sample data: they remove and add messages.
    void SetUp() override
    {
        ASSERT_TRUE(server().reseed());
        Journey::SetUp();
    }

    int countStarting(QAccessible::Role role, const QString &prefix)
    {
        int n = 0;
        for (const QString &name : member().namesOf(role))
            n += name.startsWith(prefix);
        return n;
    }

    QQuickItem *item(const char *objectName) { return app_insides::shownItem(window(), objectName); }

    // What the chat server saw the app send: "event-send" objects from member `userId`.
    QList<QJsonObject> eventsSentBy(const QString &userId)
    {
        QList<QJsonObject> events;
        for (const QJsonObject &r : server().chatRecords())
            if (r.value("type") == "event-send" && r.value("userId").toString() == userId)
                events << r.value("event").toObject();
        return events;
    }
};

// The Copy/Delete sheet and the deletion dialog act on the message the sheet was opened for, even when
// the rows beneath move (here the message itself is removed for the member while the sheet stays).
TEST_F(MessagingJourney, TheSheetActsOnTheMessageItWasOpenedFor)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Jose Reyes"));
    const QString mine = nameStarting(QAccessible::Button, "My message: Good afternoon!");
    ASSERT_FALSE(mine.isEmpty()) << member().dump().toStdString();
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Sure, Maria.").isEmpty());

    ASSERT_TRUE(press(QAccessible::Button, mine));
    ASSERT_TRUE(press(QAccessible::Button, "Delete"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Remove for everyone"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Remove for you"));
    ASSERT_TRUE(waitUntil([&] { return !member().namesOf(QAccessible::Button).contains(mine); }));
    ASSERT_TRUE(shows(QAccessible::Button, "Copy"));  // the sheet stays open

    ASSERT_TRUE(press(QAccessible::Button, "Copy"));
    EXPECT_TRUE(sees("Copied"));
    // The toast is drawn over the sheet, not under it: its edge shows its own colour.
    if (QQuickItem *toast = item("toast")) {
        ASSERT_TRUE(waitUntil([&] { return toast->opacity() == 1.0; })) << "the toast never faded in fully";
        EXPECT_EQ(app_insides::colourAt(window(), toast, QPointF(3, toast->height() / 2)),
                  toast->property("color").value<QColor>());
    } else {
        ADD_FAILURE() << "no toast shown";
    }
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("<p>Good afternoon!"))
        << QGuiApplication::clipboard()->text().toStdString();
    ASSERT_TRUE(press(QAccessible::Button, "Delete"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Remove for everyone"));
    ASSERT_TRUE(waitUntil([&] { return received("DELETE", "/conversations/message/delete").size() == 2; }));
    const auto deletions = received("DELETE", "/conversations/message/delete");
    const QList<std::pair<QString, QString>> expected{{"1011", "2"}, {"1011", "1"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(deletions[i].query.value("message_id").toString(), expected[i].first) << i;
        EXPECT_EQ(deletions[i].query.value("delete_type").toString(), expected[i].second) << i;
    }
}

// A message the member sends shows once, reaches the other member live, and their answer shows live.
TEST_F(MessagingJourney, ASentMessageShowsOnceAndTheAnswerArrivesLive)
{
    OtherMember provider(server(), "provider@demo.ph", "3");
    ASSERT_TRUE(provider.ready());
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Ana Cruz"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "My message: Hi po!").isEmpty());

    ASSERT_TRUE(type(QAccessible::EditableText, messageInput, "Salamat po, see you"));
    ASSERT_TRUE(press(QAccessible::Button, "Send"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, messageInput), "");
    ASSERT_FALSE(nameStarting(QAccessible::Button, "My message: Salamat po, see you").isEmpty())
        << member().dump().toStdString();
    ASSERT_TRUE(waitUntil([&] { return provider.received().size() == 1; }));
    driver::Member::settle(300);
    EXPECT_EQ(countStarting(QAccessible::Button, "My message: Salamat po, see you"), 1);

    const auto sends = received("POST", "/conversations/message/send");
    ASSERT_EQ(sends.size(), 1);
    EXPECT_EQ(sends[0].body.value("cid").toString(), "1");
    EXPECT_EQ(sends[0].body.value("message").toString(), "Salamat po, see you");
    const auto events = eventsSentBy("1");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].value("receivers").toArray(), (QJsonArray{1, 3}));  // the thread's members_id
    EXPECT_EQ(events[0].value("name").toString(), "chat-message");
    const QJsonObject data = events[0].value("data").toObject();
    EXPECT_EQ(data, provider.received().first().toObject());
    EXPECT_EQ(data.value("message").toString(), "Salamat po, see you");
    EXPECT_EQ(data.value("conversation_id").toString(), "1");
    EXPECT_TRUE(data.value("id").isDouble());

    provider.send("1", "<p>Walang anuman, Maria</p>");
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Walang anuman, Maria").isEmpty());
    driver::Member::settle(300);
    EXPECT_EQ(countStarting(QAccessible::Button, "Message: Walang anuman, Maria"), 1);
}

// A live event while the member searches: the rows update in place, the list and the Recent strip stay
// where the member scrolled them, and the search field keeps its text and the focus, so typing goes on.
TEST_F(MessagingJourney, SearchKeepsItsTextFocusAndPlaceWhileLiveEventsArrive)
{
    OtherMember agent(server(), "agent@demo.ph", "2");
    ASSERT_TRUE(agent.ready());
    QStringList created;  // newest last: the list shows it first
    for (int i = 0; i < 8; ++i)
        created << QString::number(
            agent
                .post("/conversations/create",
                      {{"user_id", "1"}, {"message", QStringLiteral("<p>Listing %1</p>").arg(i)}})
                .value("conversation")
                .toObject()
                .value("id")
                .toInt());
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    QQuickItem *list = item("conversationList");
    QQuickItem *strip = item("recentStrip");
    ASSERT_TRUE(list && strip);
    ASSERT_TRUE(waitUntil([&] { return app_insides::rowCount(list) == 11; }));

    ASSERT_TRUE(type(QAccessible::EditableText, "Search People", "jose"));
    ASSERT_TRUE(waitUntil([&] { return app_insides::rowCount(list) == 9; }));
    driver::Member::settle(200);
    const qreal bottom = app_insides::bottomOf(list);
    ASSERT_GT(bottom, 100) << "the rows must be taller than the page";
    app_insides::scroll(list, {0, bottom / 2});
    app_insides::scroll(strip, {120, 0});
    const qreal scrolled = app_insides::scrolledTo(list).y();
    auto *rows = app_insides::rowsOf(list);
    ASSERT_TRUE(rows);
    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
    QSignalSpy moved(rows, &QAbstractItemModel::rowsMoved);
    const int loadsBefore = received("GET", "/conversations/index").size();

    // The second row moves to the top, above where the member is looking.
    agent.send(created.at(6), "<p>Open house this Sunday</p>");
    ASSERT_TRUE(waitUntil([&] { return received("GET", "/conversations/index").size() > loadsBefore; }));
    ASSERT_TRUE(waitUntil([&] { return moved.count() == 1; })) << "the conversation moves to the top";
    driver::Member::settle(300);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(focusedName(), "Search People");
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Search People"), "jose");
    EXPECT_NEAR(app_insides::scrolledTo(list).y(), scrolled, 1.0);
    EXPECT_NEAR(app_insides::scrolledTo(strip).x(), 120, 1.0);

    member().typeHere(" r");
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Search People"), "jose r");
    EXPECT_EQ(focusedName(), "Search People");
}

// The chat server drops every connection while the member sends: the REST post goes through and the
// message shows from its answer, and once the connection is back the member is announced before the
// waiting "event-send", so the other member hears of it.
TEST_F(MessagingJourney, AMessageSentWhileTheChatServerIsAwayShowsOnceItReturns)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Ramon Garcia"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Welcome to Kolvane").isEmpty());
    ASSERT_GE(server().waitForChat("set-userid", 2).size(), 2);  // the list's and the thread's
    resetServer();
    ASSERT_TRUE(server().interruptChat(2500));
    ASSERT_GE(server().waitForChat("disconnect", 2).size(), 2);

    ASSERT_TRUE(type(QAccessible::EditableText, messageInput, "Are you still there?"));
    ASSERT_TRUE(press(QAccessible::Button, "Send"));
    ASSERT_TRUE(waitUntil([&] { return received("POST", "/conversations/message/send").size() == 1; }));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "My message: Are you still there?", 15000).isEmpty())
        << member().dump().toStdString();
    ASSERT_EQ(server().waitForChat("event-send", 1, 15000).size(), 1);

    QString sender;
    QStringList order;  // what the sending connection told the server, in order
    for (const QJsonObject &r : server().chatRecords()) {
        if (r.value("type") == "event-send")
            sender = r.value("socket").toString();
    }
    for (const QJsonObject &r : server().chatRecords())
        if (r.value("socket").toString() == sender)
            order << r.value("type").toString();
    EXPECT_EQ(order.mid(0, 3), (QStringList{"connection", "set-userid", "event-send"}));
}

// The chat server is cut while the other member sends (their post reaches the REST server, their live
// event reaches none of the member's connections). The list, then the open thread, say "Connecting…"
// while it is away; once it is back each catches up by itself: the message shows without any action,
// the line goes, and what the member was typing stays.
TEST_F(MessagingJourney, WhatAnotherMemberSentWhileTheChatServerWasAwayShowsWhenItReturns)
{
    OtherMember provider(server(), "provider@demo.ph", "3");
    ASSERT_TRUE(provider.ready());
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Ana Cruz"));
    ASSERT_GE(server().waitForChat("set-userid", 2).size(), 2);  // the provider's and the list's
    const auto listShows = [&](const QString &text) {
        return waitUntil(
            [&] {
                for (const QString &name : member().namesOf(QAccessible::ListItem))
                    if (name.startsWith("Ana Cruz") && name.contains(text))
                        return true;
                return false;
            },
            10000);
    };

    ASSERT_TRUE(server().interruptChat(2500));
    ASSERT_TRUE(sees("Connecting…"));
    provider.post("/conversations/message/send", {{"cid", "1"}, {"message", "<p>Nandito na po ako</p>"}});
    EXPECT_TRUE(listShows("Nandito na po ako")) << member().dump().toStdString();
    EXPECT_TRUE(waitUntil([&] { return member().doesNotSee("Connecting…"); }, 10000));

    ASSERT_TRUE(press(QAccessible::ListItem, "Ana Cruz"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Nandito na po ako").isEmpty());
    ASSERT_GE(server().waitForChat("set-userid", 4).size(), 4);  // the thread's too, after the list's return
    ASSERT_TRUE(type(QAccessible::EditableText, messageInput, "Sige po"));
    ASSERT_TRUE(server().interruptChat(2500));
    ASSERT_TRUE(sees("Connecting…"));
    provider.post("/conversations/message/send", {{"cid", "1"}, {"message", "<p>Papunta na po</p>"}});
    EXPECT_FALSE(nameStarting(QAccessible::Button, "Message: Papunta na po", 15000).isEmpty())
        << member().dump().toStdString();
    EXPECT_TRUE(waitUntil([&] { return member().doesNotSee("Connecting…"); }, 10000));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, messageInput), "Sige po");
    for (const auto &post : received("POST", "/conversations/message/send"))
        EXPECT_NE(post.body.value("message").toString(), "Sige po");
}

// A 200 answer that does not decode is a failed send: no live event goes out, the text comes back for
// another try, and the member is told.
TEST_F(MessagingJourney, AnUndecodableSendAnswerIsAFailedSend)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Ramon Garcia"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Welcome to Kolvane").isEmpty());
    for (const QByteArray &body : {QByteArray("not json"), QByteArray("{\"message\":\"sent\"}")}) {
        resetServer();
        ASSERT_TRUE(server().answerNext("POST", "/api/v1/conversations/message/send", 200, body));
        ASSERT_TRUE(type(QAccessible::EditableText, messageInput, "Kumusta po"));
        ASSERT_TRUE(press(QAccessible::Button, "Send"));
        ASSERT_TRUE(sees("Not sent")) << body.toStdString();
        EXPECT_TRUE(waitUntil([&] {
            return member().valueOf(QAccessible::EditableText, messageInput) == "Kumusta po";
        })) << body.toStdString();
        driver::Member::settle(300);
        EXPECT_TRUE(eventsSentBy("1").isEmpty()) << body.toStdString();
        ASSERT_TRUE(clear(QAccessible::EditableText, messageInput));
    }
}

// The provider's inquiry request that fails waits under the input with Resend, read as its words; the
// input stays the member's own.
TEST_F(MessagingJourney, AFailedInquiryRequestWaitsForResendWithoutItsMarkup)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Liza Mendoza"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Hello! How much").isEmpty());
    ASSERT_TRUE(server().answerNext("POST", "/api/v1/conversations/message/send", 500, "{}"));
    ASSERT_TRUE(press(QAccessible::Button, "Inquiry"));
    ASSERT_TRUE(press(QAccessible::Button, "Send Inquery"));
    ASSERT_TRUE(sees("Not sent: We need your basic information.Click here to fill it"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, messageInput), "");

    ASSERT_TRUE(press(QAccessible::Button, "Resend"));
    ASSERT_TRUE(waitUntil([&] { return received("POST", "/conversations/message/send").size() == 2; }));
    const auto sends = received("POST", "/conversations/message/send");
    EXPECT_EQ(sends[1].body.value("message"), sends[0].body.value("message"));
    EXPECT_TRUE(sends[1].body.value("message").toString().startsWith("<button class=\"btn btn-primary\""));
    ASSERT_TRUE(doesNotSee("Not sent: We need your basic information.Click here to fill it"));
    ASSERT_FALSE(
        nameStarting(QAccessible::StaticText, "My message: We need your basic information.Click here").isEmpty());
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, messageInput), "");
}

// The customer answers a provider's inquiry: the form goes to the server, the answer reaches the
// provider live, and the form opens empty again afterwards, even after Enter in its one-line inputs.
TEST_F(MessagingJourney, TheCustomerAnswersAnInquiryAndTheFormStartsAfresh)
{
    OtherMember provider(server(), "provider@demo.ph", "3");
    ASSERT_TRUE(provider.ready());
    ASSERT_TRUE(signIn("customer2@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Ana Cruz"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Hi Liza").isEmpty());
    provider.send("3", "<button class=\"btn btn-primary\" onclick=\"getInfoInqueryModal(3)\">We need your basic "
                       "information.<br>Click here to fill it</button>");
    ASSERT_TRUE(shows(QAccessible::Button, "Click Here", 8000));
    ASSERT_TRUE(press(QAccessible::Button, "Click Here"));
    ASSERT_TRUE(shows(QAccessible::Dialog, "Basic Information"));
    for (const auto &[input, text] : std::vector<std::pair<QString, QString>>{
             {"Name", "Liza Mendoza"}, {"Email", "liza@mail.ph"}, {"Phone", "0917 555 0101"}}) {
        ASSERT_TRUE(type(QAccessible::EditableText, input, text));
        key(Qt::Key_Return);
        EXPECT_EQ(member().valueOf(QAccessible::EditableText, input), text);
    }
    ASSERT_TRUE(type(QAccessible::EditableText, "Address", "12 Mabini St"));
    for (const char *label : {"Name", "Email", "Phone", "Address"})  // labels stay over filled inputs
        EXPECT_TRUE(shows(QAccessible::StaticText, label)) << label;
    ASSERT_TRUE(press(QAccessible::Button, "Submit"));
    ASSERT_TRUE(waitUntil([&] { return received("POST", "/invoice/invoice-inquiry-data").size() == 1; }));
    const QVariantMap posted = received("POST", "/invoice/invoice-inquiry-data")[0].body;
    EXPECT_EQ(posted, (QVariantMap{{"conv_id", "3"},
                                   {"name", "Liza Mendoza"},
                                   {"email", "liza@mail.ph"},
                                   {"phone", "0917 555 0101"},
                                   {"address", "12 Mabini St"}}));
    ASSERT_TRUE(waitUntil([&] { return provider.received().size() == 2; }));  // the request, then the answer
    const auto events = eventsSentBy("5");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].value("receivers").toArray(), (QJsonArray{5, 3}));
    EXPECT_EQ(events[0].value("data").toObject(), provider.received().last().toObject());
    ASSERT_FALSE(nameStarting(QAccessible::StaticText, "My message: Name: Liza Mendoza").isEmpty())
        << member().dump().toStdString();

    ASSERT_TRUE(press(QAccessible::Button, "Click Here"));
    ASSERT_TRUE(shows(QAccessible::Dialog, "Basic Information"));
    for (const char *input : {"Name", "Email", "Phone", "Address"})
        EXPECT_EQ(member().valueOf(QAccessible::EditableText, input), "") << input;
}

// A tap on the page outside the controls takes the focus from the message input.
TEST_F(MessagingJourney, ATapOutsideTheControlsPutsTheKeyboardAway)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Ramon Garcia"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "Message: Welcome to Kolvane").isEmpty());
    ASSERT_TRUE(focus(QAccessible::EditableText, messageInput));
    ASSERT_EQ(focusedName(), messageInput);
    QQuickItem *list = item("messageList");
    ASSERT_TRUE(list);
    // The driver found the input only once the page had slid in: the tap lands on a page at rest.
    app_insides::tapAt(window(), list, QPointF(list->width() / 2, list->height() - 20));
    EXPECT_TRUE(waitUntil([&] { return focusedName() != messageInput; }, 2000)) << focusedName().toStdString();
}

// The newest messages stay in view when the emoji panel opens below them.
TEST_F(MessagingJourney, TheNewestMessagesStayInViewWhenTheEmojiPanelOpens)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Ana Cruz"));
    QQuickItem *list = item("messageList");
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return app_insides::rowCount(list) > 0 && app_insides::atEnd(list); }));
    const qreal before = list->height();
    ASSERT_TRUE(press(QAccessible::Button, "Emoji"));
    ASSERT_TRUE(waitUntil([&] { return list->height() < before; }));
    EXPECT_TRUE(waitUntil([&] { return app_insides::atEnd(list); }, 2000))
        << "contentY " << app_insides::scrolledTo(list).y();
}

}  // namespace
