// Every server list a view shows, as a list model: Qt's model tester watches each while the server's
// own answer, one with fewer rows, one with more and one with none reach it, one after another.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cctype>
#include <functional>
#include <memory>

#include "catalog/product_details_state.h"
#include "catalog/products_screen_state.h"
#include "catalog/services_screen_state.h"
#include "messaging/send_message_state.h"
#include "orders/buyer_order_list_state.h"
#include "orders/order_details_state.h"
#include "page_state_names.h"
#include "properties/booked_schedules_state.h"
#include "properties/my_property_screen_state.h"
#include "properties/schedule_list_state.h"
#include "screen_test.h"
#include "ui/navigator.h"
#include "wait.h"
#include "wallet/transaction_history_state.h"

using test_support::waitUntil;
using ui::PageState;

namespace {

// The answer with the list at `path` (object keys down to the array) replaced.
QJsonObject withList(QJsonObject answer, const QStringList &path, const QJsonArray &rows)
{
    // The recursion ends at the last key, where insert() overwrites the old list and leaves its
    // sibling fields alone. The path needs at least one key: an empty one would miss this branch
    // and then have no first() to take.
    if (path.size() == 1) {
        answer.insert(path.first(), rows);
        return answer;
    }
    // QJsonObject is a value, so changing a nested object does not change its parent and each
    // level has to be put back. With {"data", "orders"} the inner call sets "orders" in a copy of
    // the "data" object, and this line stores that copy under "data" again.
    answer.insert(path.first(), withList(answer.value(path.first()).toObject(), path.mid(1), rows));
    return answer;
}

// Walks down one key at a time. A key that is missing, or a value that is no object, turns into an
// empty object on the way and an empty array at the end, so a wrong path shows as the failed
// isEmpty() check in the test and not as a crash.
QJsonArray listAt(const QJsonObject &answer, const QStringList &path)
{
    QJsonValue value = answer;
    for (const QString &key : path)
        value = value.toObject().value(key);
    return value.toArray();
}

// A page's state with its rows: `load` asks the server again, `settled` says when the answer is shown.
struct Opened {
    // Held as a plain QObject so that states of different types fit one struct; it keeps the state
    // alive while the test uses the model and the two functions.
    std::shared_ptr<QObject> state;
    // A plain pointer obtained from the state, with no ownership here, so use it only while this
    // Opened exists.
    QAbstractItemModel *rows;
    std::function<void()> load;
    std::function<bool()> settled;
};

// For states that report through pageState(). The returned function captures the shared pointer by
// value, so it stays valid after the caller's own copy is gone.
template <class State>
Opened opened(std::shared_ptr<State> state, QAbstractItemModel *rows, std::function<void()> load)
{
    // Anything but Loading counts as settled, a failed load too. It can also hold before a reload
    // has begun, which is why the test waits for a new request and the row count as well.
    return {state, rows, std::move(load), [state] { return state->pageState() != PageState::Loading; }};
}

// One parameter of the suite. The state is made by a function, since parameters are built before
// any test body runs and the page must be opened after its member has signed in.
struct List {
    // Also becomes the test's name once all but letters and digits are dropped, so it must stay
    // unique after that.
    const char *what;
    const char *member;
    // Compared whole with the path of each received request, so any id in it must be the one that
    // `open` gives the state.
    const char *path;    // after /api/v1
    QStringList rowsAt;  // the keys down to the list in the answer
    std::function<Opened()> open;
};

}  // namespace

class ListModels : public test_support::ScreenTest, public ::testing::WithParamInterface<List> {};

// Fetches the real answer once, derives the variants from it, then feeds them one by one to a
// single open page and checks the model after each.
TEST_P(ListModels, FollowEveryReload)
{
    const List &list = GetParam();
    signInAs(list.member);
    // Asked with the token that signing in stored, hence after signInAs(). Building on the real
    // answer keeps every other field the page may read.
    const QJsonObject sent = server.getAs(MyPrefs::getToken(), QString::fromLatin1(list.path));
    const QJsonArray rows = listAt(sent, list.rowsAt);
    // Stops here on an empty list, because rows.first() below needs a row and doubling nothing
    // would not give "more".
    ASSERT_FALSE(rows.isEmpty()) << "the sample member's answer has the list";
    QJsonArray twice = rows;
    for (const QJsonValue &row : rows)
        twice.append(row);
    // The order matters, as each answer meets the rows the one before it left. With 3 rows sent
    // the counts go 3, 1, 6, 0, 3: a first fill, a shrink, a growth with repeated rows, an
    // emptying and a refill from nothing.
    const struct {
        const char *what;
        QJsonObject answer;
        qsizetype rows;
    } answers[] = {
        {"as sent", sent, rows.size()},
        {"fewer", withList(sent, list.rowsAt, QJsonArray{rows.first()}), 1},
        {"more", withList(sent, list.rowsAt, twice), twice.size()},
        {"none", withList(sent, list.rowsAt, QJsonArray{}), 0},
        {"as sent again", sent, rows.size()},
    };

    const Opened page = list.open();
    // Attached before the first load, so the first fill is watched too. Fatal ends the whole run
    // at the first inconsistency. Being declared after `page`, the tester is destroyed before the
    // model it watches.
    QAbstractItemModelTester tester(page.rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString path = QStringLiteral("/api/v1") + QLatin1String(list.path);
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.what);
        // Counts the matching requests in the whole log, earlier rounds included, so only a rise
        // against `before` means anything.
        const auto asked = [&] {
            qsizetype gets = 0;
            for (const auto &request : server.receivedRequests())
                gets += request.method == QLatin1String("GET") && request.path == path;
            return gets;
        };
        const qsizetype before = asked();
        // Set up before load(), so that the page's next request meets this answer.
        ASSERT_TRUE(server.answerNext(QStringLiteral("GET"), path, 200, QJsonDocument(answer.answer).toJson()));
        page.load();
        // A quiet reload shows no spinner, so the rows themselves say when its answer is in.
        waitUntil([&] { return asked() > before && page.settled() && page.rows->rowCount() == answer.rows; }, 8000);
        // The wait's own result is not used; these two checks tell a page that never asked from
        // one that asked and shows the wrong number of rows.
        ASSERT_GT(asked(), before);
        EXPECT_EQ(page.rows->rowCount(), answer.rows);
        // Every row answers every role by name, as a delegate and a filter ask for them.
        const QHash<int, QByteArray> roles = page.rows->roleNames();
        // With no roles the loops below would check nothing and pass.
        EXPECT_FALSE(roles.isEmpty());
        // An empty string or a zero is a valid QVariant and passes; a role that data() does not
        // handle gives an invalid one and fails. After "none" the loop has no rows to visit.
        for (int row = 0; row < page.rows->rowCount(); ++row)
            for (auto role = roles.cbegin(); role != roles.cend(); ++role)
                EXPECT_TRUE(page.rows->data(page.rows->index(row, 0), role.key()).isValid())
                    << "row " << row << " " << role.value().constData();
    }
}

// A new list is covered by adding an entry here. An entry runs under a name such as
// EveryServerList/ListModels.FollowEveryReload/orderlines.
INSTANTIATE_TEST_SUITE_P(
    EveryServerList, ListModels,
    ::testing::Values(List{"services",
                           "provider@demo.ph",
                           "/my-services",
                           {"services"},
                           [] {
                               auto state = std::make_shared<catalog::MyNewServicesScreen222State>();
                               return opened(state, state->services(), [state] { state->getAllInvoicesData(); });
                           }},
                      List{"products",
                           "provider@demo.ph",
                           "/my-products",
                           {"products"},
                           [] {
                               auto state = std::make_shared<catalog::MyNewProductScreenState>();
                               return opened(state, state->products(), [state] { state->getAllInvoicesData(); });
                           }},
                      List{"reviews",
                           "provider@demo.ph",
                           "/my-products/details/21",
                           {"product", "reviews"},
                           [] {
                               auto state = std::make_shared<catalog::SSState>();
                               // Must be set before the first load and match the 21 in the path
                               // above, or the request would miss the prepared answer.
                               state->setProperty("productId", QStringLiteral("21"));
                               return opened(state, state->reviews(), [state] { state->getAllInvoicesData(); });
                           }},
                      // An order page loads again when the member comes back from paying.
                      List{"order lines",
                           "buyer@demo.ph",
                           "/my-orders/details/1",
                           {"order", "details"},
                           [] {
                               auto state = std::make_shared<orders::OrderDetailsState>();
                               state->setOrderId(1);
                               return opened(state, state->lines(), [state] {
                                   // Only the first of the five rounds should find the page still
                                   // Loading and call start(). The other four go through
                                   // badgeTapped() and pop(), so the reload tested is the one that
                                   // coming back sets off.
                                   if (state->pageState() == PageState::Loading)
                                       return state->start();
                                   state->badgeTapped();
                                   ui::Navigator::instance()->pop();
                               });
                           }},
                      List{"thread",
                           "buyer@demo.ph",
                           "/conversations/1",
                           {"messages"},
                           [] {
                               auto state = std::make_shared<messaging::SendMessageState>();
                               state->setConversationId(QStringLiteral("1"));
                               // Built by hand and not with opened(), because this state is asked
                               // through loading() whether it has settled.
                               return Opened{state, state->messages(), [state] { state->getMessageDetail(true); },
                                             [state] { return !state->loading(); }};
                           }},
                      List{"buyer's orders",
                           "buyer@demo.ph",
                           "/my-orders/all",
                           {"data", "orders"},
                           [] {
                               auto state = std::make_shared<orders::BuyerOrderListState>();
                               return opened(state, state->rows(), [state] { state->build(); });
                           }},
                      List{"transactions",
                           "buyer@demo.ph",
                           "/transaction-history",
                           {"data", "transaction_history"},
                           [] {
                               auto state = std::make_shared<TransactionHistoryState>();
                               return opened(state, state->rows(), [state] { state->start(); });
                           }},
                      List{"properties",
                           "agent@demo.ph",
                           "/my-properties",
                           {"data", "properties"},
                           [] {
                               auto state = std::make_shared<properties::MyPropertyScreenState>();
                               return opened(state, state->rows(), [state] { state->start(); });
                           }},
                      List{"viewing schedules",
                           "agent@demo.ph",
                           "/my-properties/31/schedule/index",
                           {"schedules"},
                           [] {
                               auto state = std::make_shared<properties::ChemberSchduleScreenState>();
                               // The same id as in the path above, given before the first load.
                               state->setPropertyId(QStringLiteral("31"));
                               return opened(state, state->schedules(), [state] { state->getDashBoardData(); });
                           }},
                      List{"booked viewings",
                           "buyer@demo.ph",
                           "/booked-schedules",
                           {"data", "schedules"},
                           [] {
                               auto state = std::make_shared<properties::BookSchduleScreenState>();
                               return opened(state, state->schedules(), [state] { state->getAllInvoicesData(); });
                           }}),
    [](const ::testing::TestParamInfo<List> &info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so "buyer's
        // orders" becomes "buyersorders".
        std::string name;
        // The cast to unsigned char is needed because isalnum() is undefined for a negative char.
        for (const char *c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });
