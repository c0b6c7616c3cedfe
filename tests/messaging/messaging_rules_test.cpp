// Display rules of the chat screens: bubble kinds, the inquiry form, conversation rows, the emoji panel.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <algorithm>

#include "messaging/chat_connection.h"
#include "messaging/composer_state.h"
#include "messaging/conversation_list_model.h"
#include "messaging/delete_controller.h"
#include "messaging/emoji_panel_model.h"
#include "messaging/inquiry_rules.h"
#include "messaging/messaging_texts.h"
#include "messaging/thread_link.h"
#include "messaging/thread_model.h"

using namespace messaging;

// Both sides of the comparison go through plainText(), so markup differences vanish before
// classification. The reference button is built for conversation 7, yet a button naming 99 still
// matches, because the id sits in an attribute and attributes leave no text. Escaped markup
// reduces to the same text as real tags.
TEST(BubbleKind, ClassifiesByPlainText)
{
    const QString request = plainText(inquiryButtonHtml(QStringLiteral("7")));
    struct Case {
        const char *body;
        BubbleKind kind;
    };
    // An answer is recognised by the words "Name" and "Email" in that exact case and in either
    // order: "Name and email" misses the capital E and stays ordinary, while "Email first, Name
    // later" counts.
    const Case cases[] = {
        {"<p>Hello</p>", BubbleKind::Ordinary},
        {"<p><b>Name:</b> Ann<br><b>Email:</b> a@b.co</p>", BubbleKind::InquiryAnswer},
        {"Name and email", BubbleKind::Ordinary},  // case-sensitive
        {"Email first, Name later", BubbleKind::InquiryAnswer},
        // Only the plain text counts, so another conversation's button is a request here too.
        {"<button class=\"btn btn-primary\" onclick=\"getInfoInqueryModal(99)\">We need your basic information.<br>"
         "Click here to fill it</button>",
         BubbleKind::InquiryRequest},
        {"&lt;button onclick=&quot;x()&quot;&gt;We need your basic information.&lt;br&gt;Click here to fill it"
         "&lt;/button&gt;",
         BubbleKind::InquiryRequest},
    };
    for (const Case &c : cases)
        EXPECT_EQ(classifyBubble(plainText(QString::fromUtf8(c.body)), request), c.kind) << c.body;
    // The loop compares bodies with the reference alone, so the reference is pinned here as well.
    // The <br> leaves no character behind, which is why "information." and "Click" touch.
    EXPECT_EQ(request, QStringLiteral("We need your basic information.Click here to fill it"));
}

namespace {
// The date is fixed so that an accessible name can be compared with a whole literal. Inquiry and
// invoice ids stay unset, and a test that needs them fills them in afterwards.
ThreadMessage message(qint64 id, const char *body, const char *by, bool deleted = false)
{
    ThreadMessage m;
    m.id = id;
    m.body = QString::fromUtf8(body);
    m.createdBy = QString::fromUtf8(by);
    m.formattedDate = QStringLiteral("Mar 7, 2023 2:05 PM");
    m.deleted = deleted;
    return m;
}
// Looks a role up by its name, as a QML delegate does. QHash::key() gives 0, which is
// Qt::DisplayRole, for a name it does not hold, so a misspelt role reads another value instead of
// stopping the test.
QVariant role(const QAbstractItemModel &model, int row, const char *name)
{
    const auto names = model.roleNames();
    return model.data(model.index(row, 0), names.key(name));
}
}  // namespace

// The same five messages are judged twice, first for member 12 as a provider and then for member 5
// as a buyer. The rows are not set again in between, so ownership and the offered actions must be
// worked out from the current context.
TEST(ThreadModel, BubblesKnowWhoseTheyAreAndWhatTheyOffer)
{
    ThreadModel model;
    model.setContext(QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("Services Provider"));
    // The body makes this bubble an inquiry answer, and the separate inquiryDataId is what the
    // "inquiryId" role hands out later, here 31.
    ThreadMessage answer = message(4, "<p>Name: Ann<br>Email: a@b.co</p>", "5");
    answer.inquiryDataId = QStringLiteral("31");
    ThreadMessage invoice = message(5, "<p>Invoice made</p>", "12");
    invoice.createdInvoiceId = QStringLiteral("88");
    model.setMessages({message(1, "<p>Hi</p>", "12"), message(2, "<p>Yo</p>", "5", true),
                       message(3, inquiryButtonHtml(QStringLiteral("7")).toUtf8().constData(), "12"), answer, invoice});

    EXPECT_TRUE(role(model, 0, "mine").toBool());
    EXPECT_EQ(role(model, 0, "text").toString(), QStringLiteral("Hi"));
    EXPECT_EQ(role(model, 0, "body").toString(), QStringLiteral("<p>Hi</p>"));
    EXPECT_FALSE(role(model, 1, "mine").toBool());
    // The body is still "<p>Yo</p>"; the deleted flag alone replaces the shown text.
    EXPECT_EQ(role(model, 1, "text").toString(), texts::messageDeleted());
    EXPECT_EQ(role(model, 2, "kind").toInt(), int(BubbleKind::InquiryRequest));
    EXPECT_FALSE(role(model, 2, "showClickHere").toBool());  // the provider's own request
    EXPECT_EQ(role(model, 3, "kind").toInt(), int(BubbleKind::InquiryAnswer));
    EXPECT_TRUE(role(model, 3, "showCreateInvoice").toBool());
    EXPECT_EQ(role(model, 3, "inquiryId").toString(), QStringLiteral("31"));
    EXPECT_TRUE(role(model, 4, "hasInvoice").toBool());
    EXPECT_EQ(role(model, 0, "accessibleName").toString(), QStringLiteral("My message: Hi, Mar 7, 2023 2:05 PM"));

    // A buyer sees the customer side: "Click Here" on a request, no "Create Invoice".
    model.setContext(QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("Buyer"));
    // Message 3 was written by 12, so for member 5 it is now the other party's request and can be
    // clicked.
    EXPECT_TRUE(role(model, 2, "showClickHere").toBool());
    EXPECT_FALSE(role(model, 3, "showCreateInvoice").toBool());
}

// Three rows cover the choices: one's own message offers both removals, another member's offers
// removal for oneself, and another member's removed message offers nothing.
TEST(ThreadModel, DeletionChoicesFollowOwnerAndState)
{
    ThreadModel model;
    model.setContext(QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("Buyer"));
    model.setMessages({message(1, "a", "12", true), message(2, "b", "5"), message(3, "c", "5", true)});
    // Flattens the choices of a row into "label=deleteType" pairs joined by commas, so one string
    // comparison covers their number, order and type codes. A row without choices gives an empty
    // string.
    auto labels = [&](int row) {
        QStringList out;
        for (const QVariant &choice : model.deleteChoices(row)) {
            const QVariantMap map = choice.toMap();
            out << map.value(QStringLiteral("label")).toString() + QLatin1Char('=') +
                       map.value(QStringLiteral("deleteType")).toString();
        }
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(labels(0), QStringLiteral("Remove for you=2,Remove for everyone=1"));  // mine, even when removed
    EXPECT_EQ(labels(1), QStringLiteral("Remove for you=2"));
    EXPECT_EQ(labels(2), QString());
    // The type code goes into the query as it stands in the choice: 1 removes for everyone and 2
    // for the member alone.
    EXPECT_EQ(DeleteServices::path(15, QStringLiteral("1")),
              QStringLiteral("/conversations/message/delete?message_id=15&delete_type=1"));
}

// Types are checked, not converted, for the id and the body: the id must be a JSON number and the
// body a string. The sender is more lenient, and the number 12 becomes the text "12".
TEST(ThreadMessage, LiveEventsAcceptOnlyWellTypedPayloads)
{
    const auto ok = threadMessageFromEvent(
        QJsonObject{{"id", 9}, {"message", "<p>x</p>"}, {"created_by", 12}, {"conversation_id", "7"}});
    // An ASSERT, because the lines below dereference the optional and must not run when it is
    // empty.
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->createdBy, QStringLiteral("12"));
    EXPECT_EQ(*ok->id, 9);
    EXPECT_FALSE(threadMessageFromEvent(QJsonObject{{"id", "9"}, {"message", "x"}}));
    EXPECT_FALSE(threadMessageFromEvent(QJsonObject{{"id", 9}, {"message", 5}}));
    EXPECT_TRUE(threadMessageFromEvent(QJsonObject{}));  // absent id and body are allowed
    EXPECT_EQ(eventText(QJsonValue(QStringLiteral("7"))), QStringLiteral("7"));
    EXPECT_FALSE(eventText(QJsonValue(7)));  // the number 7 never equals the thread's id text
}

namespace {
// The id is derived from the title and stays below 1000, so two titles may share one. Tests that
// depend on a row's identity overwrite it. Without a sub argument the row has an empty subtitle.
ConversationRow conversation(const char *title, bool seen, const char *sub = "")
{
    ConversationRow row;
    row.id = QString::number(qHash(QByteArray(title)) % 1000);
    row.title = QString::fromUtf8(title);
    row.subTitle = QString::fromUtf8(sub);
    row.seen = seen;
    row.formattedDate = QStringLiteral("2 days ago");
    row.updatedAtJm = QStringLiteral("2:05 PM");
    row.pictureUrl = QStringLiteral("http://x/p.png");
    return row;
}
// Reads through the model, so the result has the filter and the order a view would see. A row
// without a title contributes an empty string.
QStringList titles(const ConversationListModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << role(model, i, "title").toString();
    return out;
}
}  // namespace

// The constructor flag separates the two uses: the model made with true follows the keyword, while
// the one made with false keeps all rows and its usual form. Both get the same data and keyword
// here, so differences come from the flag.
TEST(ConversationList, KeywordFiltersRowsButNotTheStrip)
{
    ConversationListModel rows(true), strip(false);
    std::vector<ConversationRow> data{conversation("Ann", true), conversation("Bob", false),
                                      conversation("JOANNA", false), conversation("Hannah", true)};
    // A row without any title has nothing for a keyword to match. It drops out of the search but
    // still counts among the five rows when there is no keyword.
    ConversationRow untitled = conversation("x", false);
    untitled.title.reset();
    data.push_back(untitled);
    rows.setRows(data);
    strip.setRows(data);

    rows.setKeyword(QStringLiteral("ann"));
    strip.setKeyword(QStringLiteral("ann"));
    // The match ignores case and may sit inside the title: "ann" is found in Ann, joANNa and
    // hANNah, but not in Bob.
    EXPECT_EQ(titles(rows), (QStringList{"Ann", "JOANNA", "Hannah"}));
    EXPECT_EQ(strip.rowCount(), 5);
    EXPECT_EQ(role(rows, 0, "trailing").toString(), QStringLiteral("2:05 PM"));
    EXPECT_TRUE(role(rows, 0, "searchMode").toBool());
    EXPECT_FALSE(role(strip, 0, "searchMode").toBool());  // the strip keeps its one form
    EXPECT_EQ(rows.threadArgs(0).value(QStringLiteral("picture")).toString(), QString());

    // Clearing the keyword brings the hidden rows back without another setRows(), so the model
    // must keep the full list while it filters.
    rows.setKeyword(QString());
    EXPECT_EQ(rows.rowCount(), 5);
    EXPECT_EQ(role(rows, 0, "trailing").toString(), QStringLiteral("2 days ago"));
    EXPECT_FALSE(role(rows, 0, "searchMode").toBool());
    EXPECT_EQ(rows.threadArgs(0).value(QStringLiteral("picture")).toString(), QStringLiteral("http://x/p.png"));
    EXPECT_EQ(strip.threadArgs(0).value(QStringLiteral("picture")).toString(), QString());
}

// A new answer changes the rows in place (the view keeps its scroll position and whatever has the
// focus), checked against a model tester that holds every step to the rules of item models.
TEST(ConversationList, ANewAnswerUpdatesTheRowsInPlace)
{
    auto rowsOf = [](const QString &letters) {  // "A B* C": id and title per letter, * a new last message
        std::vector<ConversationRow> out;
        for (const QString &word : letters.split(u' ', Qt::SkipEmptyParts)) {
            ConversationRow row = conversation(word.left(1).toUtf8().constData(), true);
            // The id is the letter without the star, so "C" and "C*" are the same conversation in
            // two answers. That identity is what lets the model move or change a row instead of
            // replacing it.
            row.id = word.left(1);
            // "Xander" does not contain "ann" while "Ann A" does, which gives the filtered case
            // one hidden row.
            row.title = word.left(1) == "X" ? QStringLiteral("Xander") : QStringLiteral("Ann ") + word.left(1);
            row.lastMessage = word.endsWith(u'*') ? QStringLiteral("new") : QStringLiteral("old");
            out.push_back(row);
        }
        return out;
    };
    struct Case {
        const char *name, *before, *after, *keyword;
        int moves, changes;
    };
    // The counts are the fewest steps that lead to the new order. "A B C" to "C B A" takes two
    // moves: C to the front gives "C A B", then B before A. In the filtered case the visible "A B"
    // becomes "B A" with one move, and the new message of X announces no change because X is
    // hidden.
    const Case cases[] = {
        {"to the top", "A B C D", "C* A B D", "", 1, 1},   {"a changed row", "A B", "A B*", "", 0, 1},
        {"added and removed", "A B C", "D A C", "", 0, 0}, {"reversed", "A B C", "C B A", "", 2, 0},
        {"filtered", "A X B", "X* B A", "ann", 1, 0},
    };
    for (const Case &c : cases) {
        ConversationListModel rows(true);
        // Attached while the model is empty, so the first fill and the filtering are checked too.
        // In Fatal mode the first broken rule ends the test program.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
        rows.setRows(rowsOf(QString::fromUtf8(c.before)));
        rows.setKeyword(QString::fromUtf8(c.keyword));
        // The spies start after the fill and the keyword, so they count just the signals of the
        // second answer.
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy moves(&rows, &QAbstractItemModel::rowsMoved);
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        const auto after = rowsOf(QString::fromUtf8(c.after));
        rows.setRows(after);

        // A model filled from nothing with the same answer is the reference: changing rows step by
        // step must end in exactly that state.
        ConversationListModel fresh(true);
        fresh.setRows(after);
        fresh.setKeyword(QString::fromUtf8(c.keyword));
        EXPECT_EQ(titles(rows), titles(fresh)) << c.name;
        for (int i = 0; i < fresh.rowCount(); ++i)
            EXPECT_EQ(role(rows, i, "lastMessage"), role(fresh, i, "lastMessage")) << c.name << " row " << i;
        EXPECT_EQ(resets.count(), 0) << c.name;
        EXPECT_EQ(moves.count(), c.moves) << c.name;
        EXPECT_EQ(changes.count(), c.changes) << c.name;
    }
}

// A long answer goes in as few steps as it takes: neighbouring new rows as one insertion, and a change of
// many separate steps as one reset, never row by row.
TEST(ConversationList, ALongAnswerGoesInRunsOrAtOnce)
{
    // The titles carry the id, so comparing titles also compares which conversation stands where.
    auto rowsOf = [](const std::vector<int> &ids) {
        std::vector<ConversationRow> out;
        for (int id : ids) {
            ConversationRow row = conversation("Ann", true);
            row.id = QString::number(id);
            row.title = QStringLiteral("Ann %1").arg(id);
            out.push_back(row);
        }
        return out;
    };
    // Half open: range(100, 2100) holds 100 to 2099, which is 2000 ids.
    auto range = [](int from, int to) {
        std::vector<int> ids;
        for (int id = from; id < to; ++id)
            ids.push_back(id);
        return ids;
    };
    std::vector<int> grownAround = range(100, 2100);  // the two old rows among new ones
    // Old row 1 goes in after the first 1000 new ids and old row 2 at the very end. The new rows
    // thus form two runs of 1000, which must arrive as two insertions.
    grownAround.insert(grownAround.begin() + 1000, 1);
    grownAround.push_back(2);
    // Turning 300 rows round one move at a time would take 299 moves, so this is the case where a
    // single reset is expected.
    std::vector<int> reversed = range(0, 300);
    std::reverse(reversed.begin(), reversed.end());
    struct Case {
        const char *name;
        std::vector<int> before, after;
        int resets, insertions;
    };
    const Case cases[] = {
        {"grown after the old rows",
         {1, 2},
         [&] {
             // The 5000 new rows stand together behind the two old ones, so a single insertion
             // signal has to cover them all.
             std::vector<int> ids{1, 2};
             const auto more = range(100, 5100);
             ids.insert(ids.end(), more.begin(), more.end());
             return ids;
         }(),
         0,
         1},
        {"grown around the old rows", {1, 2}, grownAround, 0, 2},
        {"reversed", range(0, 300), reversed, 1, 0},
    };
    for (const Case &c : cases) {
        ConversationListModel rows(true);
        rows.setRows(rowsOf(c.before));
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy insertions(&rows, &QAbstractItemModel::rowsInserted);
        rows.setRows(rowsOf(c.after));
        // Row signals alone could be right while the content is wrong, so the result is compared
        // with a freshly filled model here too, after a reset as well as after insertions.
        ConversationListModel fresh(true);
        fresh.setRows(rowsOf(c.after));
        EXPECT_EQ(titles(rows), titles(fresh)) << c.name;
        EXPECT_EQ(resets.count(), c.resets) << c.name;
        EXPECT_EQ(insertions.count(), c.insertions) << c.name;
    }
}

// Unread is the reverse of the row's seen flag, and it shows in the role, in the accessible name
// and in the search form alike.
TEST(ConversationList, SeenDecidesUnread)
{
    ConversationListModel rows(true);
    // An empty address falls back to the placeholder picture, and "hasPicture" tells that apart
    // from a real one.
    ConversationRow noPicture = conversation("C", false);
    noPicture.pictureUrl.clear();
    rows.setRows({conversation("A", true, "Aircon"), conversation("B", false), noPicture});
    EXPECT_FALSE(role(rows, 0, "unread").toBool());
    EXPECT_TRUE(role(rows, 0, "showSubTitle").toBool());
    EXPECT_TRUE(role(rows, 0, "hasPicture").toBool());
    EXPECT_TRUE(role(rows, 1, "unread").toBool());
    EXPECT_FALSE(role(rows, 1, "showSubTitle").toBool());
    EXPECT_EQ(role(rows, 1, "accessibleName").toString(), QStringLiteral("B, 2 days ago, unread"));
    EXPECT_EQ(role(rows, 2, "picture").toString(), ConversationListModel::placeholder);
    EXPECT_FALSE(role(rows, 2, "hasPicture").toBool());
    // The keyword leaves just "B", so row 0 is now the conversation that was row 1 above.
    rows.setKeyword(QStringLiteral("b"));
    EXPECT_TRUE(role(rows, 0, "searchMode").toBool());
    EXPECT_TRUE(role(rows, 0, "unread").toBool());  // the search form still knows what is unread
}

// The recents are static and shared by all panels in the process, so the test clears them before
// it starts and again when it ends.
TEST(EmojiPanel, RecentsKeepTheNewest28)
{
    EmojiPanelModel::clearRecents();
    EmojiPanelModel panel;
    EXPECT_TRUE(panel.showNoRecents());
    EXPECT_EQ(panel.noRecentsText(), QStringLiteral("No Recents"));
    panel.setCurrentCategory(1);
    const QStringList smileys = panel.emojis();
    // The loop below indexes up to 29, so a shorter category has to stop the test here.
    ASSERT_GE(smileys.size(), 30);
    // Thirty picks overflow the limit of 28: the newest stands first, so 29 down to 2 remain and 0
    // and 1 fall out. Picking 5 again moves it to the front and leaves the size at 28.
    for (int i = 0; i < 30; ++i)
        panel.picked(smileys[i]);
    panel.picked(smileys[5]);  // picked again: moves to the front, no duplicate
    // Takes the panel from category 1 back to the recents, which the checks below then read
    // through emojis().
    panel.reset();
    EXPECT_FALSE(panel.showNoRecents());
    EXPECT_EQ(panel.emojis().size(), 28);
    EXPECT_EQ(panel.emojis().first(), smileys[5]);
    EXPECT_EQ(panel.emojis().count(smileys[5]), 1);
    EXPECT_FALSE(panel.emojis().contains(smileys[0]));
    EmojiPanelModel::clearRecents();
}

namespace {
// The input row without a thread behind it: nothing here reaches the server.
struct NoThread final : ThreadLink {
    QString conversationId() const override { return QStringLiteral("7"); }
    std::optional<QJsonArray> receivers() const override { return std::nullopt; }
    void reloadQuietly() override {}
    void showToast(const QString &) override {}
    void showSent(const QJsonObject &) override {}
};
}  // namespace

TEST(Composer, EmojiToggleTradesTheKeyboardForThePanelOpeningOnRecents)
{
    EmojiPanelModel::clearRecents();
    // Declared before the composer and therefore destroyed after it, so the link is there for the
    // composer's whole life.
    NoThread thread;
    ComposerState composer(thread);
    QSignalSpy hidden(&composer, &ComposerState::hideKeyboard);
    QSignalSpy shown(&composer, &ComposerState::showKeyboard);
    // Starts away from the recents; otherwise finding category 0 after the toggle would prove
    // nothing.
    composer.emoji()->setCurrentCategory(2);

    composer.toggleEmojiKeyboardContainer();
    EXPECT_TRUE(composer.emojiPanelShown());
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(composer.emoji()->currentCategory(), 0);

    composer.setMessageText(QStringLiteral("Hi "));
    // The emoji is added to the typed text and recorded in the shared recents in one step.
    composer.pickEmoji(QStringLiteral("\U0001F600"));
    EXPECT_EQ(composer.messageText(), QStringLiteral("Hi \U0001F600"));
    EXPECT_EQ(EmojiPanelModel::recents(), QStringList{QStringLiteral("\U0001F600")});

    composer.toggleEmojiKeyboardContainer();
    EXPECT_FALSE(composer.emojiPanelShown());
    EXPECT_EQ(shown.count(), 1);
    composer.toggleEmojiKeyboardContainer();
    composer.hideEmojiContainer();
    EXPECT_FALSE(composer.emojiPanelShown());
    EXPECT_EQ(shown.count(), 1);  // hiding the panel alone leaves the keyboard where it is
    EmojiPanelModel::clearRecents();
}

// The connections behave like a stack: replace() puts a new one on top without ending the former,
// and a deleted one drops out by itself. No deleted pointer may remain as current().
TEST(SharedChatConnection, TheThreadBeneathTakesOverWhenTheTopOneCloses)
{
    // Neither client is told to connect, so no server is needed at this address. The test owns
    // both and deletes them itself.
    auto *beneath = new SocketIoClient(QUrl(QStringLiteral("http://127.0.0.1:9")));
    auto *top = new SocketIoClient(QUrl(QStringLiteral("http://127.0.0.1:9")));
    SharedChatConnection::replace(beneath);
    SharedChatConnection::replace(top);
    EXPECT_EQ(SharedChatConnection::current(), top);
    delete top;
    EXPECT_EQ(SharedChatConnection::current(), beneath);
    delete beneath;
    EXPECT_EQ(SharedChatConnection::current(), nullptr);
    // With no connection left the event cannot be sent, which is reported as false.
    EXPECT_FALSE(SharedChatConnection::emitEventSend(QJsonArray{1}, QJsonObject{}));
}
