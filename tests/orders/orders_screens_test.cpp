// The order lists and order pages against the demo server: which path each calls, what it shows, and
// that every outcome ends its spinner.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

#include "accounts/login_screen_state.h"
#include "accounts/logout.h"
#include "demo_server.h"
#include "load_outcomes.h"
#include "orders/buyer_order_list_state.h"
#include "orders/order_details_state.h"
#include "orders/seller_order_list_state.h"
#include "page_state_names.h"
#include "platform/app_config.h"
#include "platform/controller_registry.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "screen_test.h"
#include "ui/navigator.h"
#include "wait.h"

using ui::PageState;
using namespace orders;
using test_support::answeredLate;
using test_support::answeredWith;
using test_support::droppedWithoutAnswer;
using test_support::failingWithStatus;
using test_support::waitUntil;
using ui::OrderListModel;

namespace {
const QString api = QStringLiteral("/api/v1");
const char *const statusPaths[] = {"all", "pending", "processing", "completed", "rejected"};
const char *const statusTexts[] = {"", "Pending", "Processing", "Completed", "Rejected"};

QStringList column(const OrderListModel &rows, int role)
{
    QStringList texts;
    for (int i = 0; i < rows.rowCount(); ++i)
        texts << rows.data(rows.index(i), role).toString();
    return texts;
}
}  // namespace

class OrderScreens : public test_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(server.resetControl());
    }

    // The GETs of `path` (after /api/v1) received so far.
    int gets(const QString &path)
    {
        int n = 0;
        for (const auto &request : server.receivedRequests())
            if (request.method == QLatin1String("GET") && request.path == api + path) {
                EXPECT_EQ(request.authorization, bearer) << path.toStdString();
                EXPECT_TRUE(request.query.isEmpty()) << "no page number is sent";
                ++n;
            }
        return n;
    }

    // What the server sends as each row's status text in every status list under `prefix`, "" where it
    // sends none (it seeds one order so on purpose), asked before the test's own requests are counted.
    std::map<QString, QStringList> statusesSent(const QString &prefix)
    {
        std::map<QString, QStringList> sent;
        for (int list = 0; list < 5; ++list) {
            const QString path = prefix + QLatin1String(statusPaths[list]);
            const QJsonObject answer = server.getAs(MyPrefs::getToken(), path);
            QStringList statuses;
            for (const QJsonValue &order : answer.value("data").toObject().value("orders").toArray())
                statuses << order.toObject().value("order_status_text").toString();
            EXPECT_FALSE(statuses.isEmpty()) << path.toStdString();
            // A status list holds orders of its status, so the rows below show that text.
            EXPECT_TRUE(list == 0 || statuses.contains(QLatin1String(statusTexts[list]))) << path.toStdString();
            sent[path] = statuses;
        }
        EXPECT_TRUE(server.resetControl());
        return sent;
    }

    // Waits until `path` has been asked `count` times and the state is no longer loading.
    bool settles(LoadState *state, const QString &path, int count)
    {
        if (!waitUntil([&] { return gets(path) >= count && !state->loading(); }))
            return false;
        waitUntil([] { return false; }, 200);  // no further request follows
        return !state->loading() && gets(path) == count;
    }
};

// Each buyer tab calls its own path and shows its own orders; the registry's first initialisation and
// the build fetch, and the status tabs once more after their first frame.
TEST_F(OrderScreens, EachBuyerTabCallsItsOwnPathAndShowsItsOwnList)
{
    signInAs("buyer@demo.ph");
    const auto sent = statusesSent(QStringLiteral("/my-orders/"));
    for (int list = 0; list < 5; ++list) {
        SCOPED_TRACE(statusPaths[list]);
        const QString path = QStringLiteral("/my-orders/") + QLatin1String(statusPaths[list]);
        const int allBefore = gets(QStringLiteral("/my-orders/all"));
        BuyerOrderListState state;
        state.setList(list);
        state.build();
        state.afterFirstFrame();
        const int expected = list == 0 ? 2 : 3;
        ASSERT_TRUE(waitUntil([&] { return gets(path) == expected && state.pageState() != PageState::Loading; }));
        ASSERT_EQ(state.pageState(), PageState::Rows);
        // Row by row the server's own list: each order's status, and none where the server sent none.
        EXPECT_EQ(column(*state.rows(), OrderListModel::StatusRole), sent.at(path));
        if (list > 0) {
            EXPECT_EQ(gets(QStringLiteral("/my-orders/all")), allBefore) << "other tabs stay quiet";
        }
        // A second screen of the same tab reuses the registered controller: its build is the only fetch.
        BuyerOrderListState again;
        again.setList(list);
        again.build();
        ASSERT_TRUE(waitUntil([&] { return gets(path) == expected + 1; }));
    }
}

// Each seller tab calls its own path once, whatever redraws or restarts follow.
TEST_F(OrderScreens, EachSellerTabCallsItsOwnPathOnceAndShowsItsOwnList)
{
    signInAs("provider@demo.ph");
    const auto sent = statusesSent(QStringLiteral("/orders/"));
    for (int list = 0; list < 5; ++list) {
        SCOPED_TRACE(statusPaths[list]);
        const QString path = QStringLiteral("/orders/") + QLatin1String(statusPaths[list]);
        SellerOrderListState state;
        state.setList(list);
        EXPECT_FALSE(state.loading());
        state.start();
        EXPECT_EQ(state.pageState(), PageState::Loading);  // from the first frame on
        state.start();
        ASSERT_TRUE(settles(&state, path, 1));
        ASSERT_EQ(state.pageState(), PageState::Rows);
        EXPECT_EQ(column(*state.rows(), OrderListModel::StatusRole), sent.at(path));
    }
}

TEST_F(OrderScreens, RowsCarryTheServersTextsAndOpenTheDetailsOfTheirId)
{
    signInAs("provider@demo.ph");
    SellerOrderListState seller;
    seller.start();
    ASSERT_TRUE(settles(&seller, QStringLiteral("/orders/all"), 1));
    // A seeded order sends its total as a JSON number: the seller's list still decodes and shows it.
    const QStringList prices = column(*seller.rows(), OrderListModel::PriceRole);
    EXPECT_TRUE(prices.contains(QStringLiteral("₱ 3750"))) << prices.join(u'|').toStdString();
    seller.open(0);
    EXPECT_EQ(ui::Navigator::instance()->top(), "OrderD");

    signInAs("buyer@demo.ph");
    BuyerOrderListState buyer;
    buyer.build();
    ASSERT_TRUE(waitUntil([&] { return buyer.pageState() == PageState::Rows; }));
    const QStringList titles = column(*buyer.rows(), OrderListModel::TitleRole);
    const QStringList dates = column(*buyer.rows(), OrderListModel::DateRole);
    const int numbered = int(titles.indexOf(QStringLiteral("Order#20240007")));
    ASSERT_GE(numbered, 0) << titles.join(u'|').toStdString();
    EXPECT_EQ(dates[numbered], "Mar 6, 2024");  // sent as 2024-03-07T03:00:00+08:00
    EXPECT_TRUE(column(*buyer.rows(), OrderListModel::StatusRole).contains(QString()));
}

// Every list and order page ends its spinner whatever the answer: another status, no answer, a body
// that does not decode, or a slow answer.
struct Outcome {
    const char *what;
    test_support::ArrangeAnswer arrange;
    bool recordArrives;
};

struct Opened {
    std::shared_ptr<QObject> state;
    std::function<QString()> view;  // the page state's name, "!" after it for a reason shown
    QString reason;                 // a details page's one line once it has ended without an order
};

struct Page {
    const char *what;
    const char *member;
    const char *path;  // after /api/v1
    std::function<Opened()> open;
    const char *stateWithoutRecord;
    const char *stateWithRecord;
};

Opened buyerList(int list)
{
    auto state = std::make_shared<BuyerOrderListState>();
    state->setList(list);
    state->build();
    return {state, [state] { return name(state->pageState()); }, {}};
}

Opened sellerList(int list)
{
    auto state = std::make_shared<SellerOrderListState>();
    state->setList(list);
    state->start();
    return {state, [state] { return name(state->pageState()); }, {}};
}

Opened orderPage(bool seller, qint64 id)
{
    auto state = std::make_shared<OrderDetailsState>();
    state->setSeller(seller);
    state->setOrderId(id);
    state->start();
    return {
        state,
        [state] { return name(state->pageState()) + (state->reason().isEmpty() ? QString() : QStringLiteral("!")); },
        {}};
}

class SpinnerEnds : public OrderScreens, public ::testing::WithParamInterface<std::tuple<Outcome, Page>> {};

TEST_P(SpinnerEnds, WhateverTheAnswer)
{
    const auto &[outcome, page] = GetParam();
    signInAs(page.member);
    ASSERT_TRUE(outcome.arrange(server, api + QLatin1String(page.path)));
    const Opened opened = page.open();
    EXPECT_EQ(opened.view(), "Loading");
    ASSERT_TRUE(waitUntil([&] { return opened.view() != QLatin1String("Loading"); }, 8000)) << outcome.what;
    EXPECT_EQ(opened.view(), outcome.recordArrives ? page.stateWithRecord : page.stateWithoutRecord) << outcome.what;
}

INSTANTIATE_TEST_SUITE_P(
    OutcomesAndPages, SpinnerEnds,
    ::testing::Combine(
        ::testing::Values(Outcome{"status 500", failingWithStatus(500), false},
                          Outcome{"no answer", droppedWithoutAnswer(), false},
                          Outcome{"undecodable body", answeredWith(200, R"({"data":{"orders":7}})"), false},
                          Outcome{"slow answer", answeredLate(), true}),
        ::testing::Values(
            // With nothing ever loaded the buyer's All tab asks to sign in; the status tabs are empty.
            Page{"buyer All", "buyer@demo.ph", "/my-orders/all", [] { return buyerList(0); }, "SignIn", "Rows"},
            Page{"buyer Reject", "buyer@demo.ph", "/my-orders/rejected", [] { return buyerList(4); }, "Empty", "Rows"},
            Page{"seller All", "provider@demo.ph", "/orders/all", [] { return sellerList(0); }, "Empty", "Rows"},
            Page{"seller Pending", "provider@demo.ph", "/orders/pending", [] { return sellerList(1); }, "Empty",
                 "Rows"},
            Page{"buyer order page", "buyer@demo.ph", "/my-orders/details/1", [] { return orderPage(false, 1); },
                 "Failed!", "Shown"},
            Page{"seller order page", "provider@demo.ph", "/orders/details/101", [] { return orderPage(true, 101); },
                 "Failed!", "Shown"})),
    test_support::NameOfPair());

// Controllers live for the run: after a logout and another member's sign-in, a failed load must not
// show the first member's orders, and an answer to the first member's request that arrives late is
// not kept. The controllers themselves stay, for pages that still hold them.
TEST_F(OrderScreens, AfterLogoutAnotherMemberNeverSeesTheFirstMembersOrders)
{
    signInAs("buyer@demo.ph");
    BuyerOrderListState all;
    all.build();
    ASSERT_TRUE(waitUntil([&] { return all.pageState() == PageState::Rows; }));
    BuyerOrderController *controller = obtainBuyerOrderController(BuyerOrderList::All);

    // A load of the first member still under way at logout.
    ASSERT_TRUE(server.delayNext("GET", api + "/my-orders/all", 800));
    all.build();
    accounts::logOutMethod(accounts::LogoutFrom::SideMenu);
    EXPECT_EQ(all.rows()->count(), 0);
    EXPECT_EQ(obtainBuyerOrderController(BuyerOrderList::All), controller);

    ASSERT_TRUE(server.resetControl());  // the delay is under way; the log starts again for the next member
    signInAs("customer2@demo.ph");
    ASSERT_TRUE(server.answerNext("GET", api + "/my-orders/all", 500, "{}", 5));
    all.build();
    ASSERT_TRUE(waitUntil([&] { return gets("/my-orders/all") == 1 && !controller->loading(); }));
    ASSERT_TRUE(waitUntil([] { return server_access::callsInFlight() == 0; }));  // the late answer has come
    EXPECT_FALSE(controller->hasRecord());
    EXPECT_EQ(all.pageState(), PageState::SignIn);
    EXPECT_EQ(all.rows()->count(), 0);
}

// Through a list's "Please login" prompt the next member signs in while the first is still signed in:
// that sign-in resets the controllers too, so a first load of theirs that fails shows none of the first
// member's orders.
TEST_F(OrderScreens, ASignInOverAnotherMemberNeverShowsTheirOrders)
{
    signInAs("buyer@demo.ph");
    BuyerOrderListState pending;
    pending.setList(int(BuyerOrderList::Pending));
    pending.build();
    ASSERT_TRUE(settles(obtainBuyerOrderController(BuyerOrderList::Pending), "/my-orders/pending", 2));
    ASSERT_EQ(pending.pageState(), PageState::Rows);

    LoginScreenState login;
    login.setEmail(QStringLiteral("customer2@demo.ph"));
    login.setPassword(QStringLiteral("demo1234"));
    login.checkAPI();
    ASSERT_TRUE(waitUntil([] { return MyPrefs::getid() == QLatin1String("5"); }));
    ASSERT_TRUE(server.resetControl());
    bearer = QStringLiteral("Bearer ") + MyPrefs::getToken();
    ASSERT_TRUE(server.answerNext("GET", api + "/my-orders/pending", 500, "{}", 5));
    BuyerOrderListState next;
    next.setList(int(BuyerOrderList::Pending));
    next.build();
    ASSERT_TRUE(settles(obtainBuyerOrderController(BuyerOrderList::Pending), "/my-orders/pending", 1));
    EXPECT_EQ(next.pageState(), PageState::Empty);
    EXPECT_EQ(next.rows()->count(), 0);
    EXPECT_EQ(pending.rows()->count(), 0);
}

TEST_F(OrderScreens, PayNowOpensThePaymentPageOfAnUnpaidOrderOnlyForTheBuyer)
{
    struct Case {
        const char *member;
        bool seller;
        qint64 id;
        const char *badge;
        bool opensPayment;
    };
    // Order 1 is unpaid, order 2 paid; the provider's part 101 belongs to order 1.
    for (const Case &c :
         {Case{"buyer@demo.ph", false, 1, "Pay Now", true}, Case{"buyer@demo.ph", false, 2, "Paid", false},
          Case{"provider@demo.ph", true, 101, "Unpaid", false}}) {
        SCOPED_TRACE(c.id);
        signInAs(c.member);
        ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
        QSignalSpy pushed(ui::Navigator::instance(), &ui::Navigator::pushed);
        OrderDetailsState page;
        page.setSeller(c.seller);
        page.setOrderId(c.id);
        page.start();
        ASSERT_TRUE(waitUntil([&] { return page.pageState() == PageState::Shown; }));
        EXPECT_EQ(page.title(), QStringLiteral("Order#%1").arg(c.id));
        EXPECT_EQ(page.badge(), c.badge);
        page.badgeTapped();
        ASSERT_EQ(pushed.count(), c.opensPayment ? 1 : 0);
        if (c.opensPayment) {
            EXPECT_EQ(ui::Navigator::instance()->top(), "WebviewPaymentScreen");
            const QVariantMap args = pushed.first().at(1).toMap();
            EXPECT_EQ(args.value("paymentId").toString(), "1");
            EXPECT_EQ(args.value("paymentType").toString(), "order");
        }
        EXPECT_EQ(gets(QStringLiteral("%1/details/%2").arg(c.seller ? "/orders" : "/my-orders").arg(c.id)), 1);
    }
}

// Back from the payment page the order loads again without the spinner; a reload that fails keeps the
// order shown as it was rather than turning the page into a failure.
TEST_F(OrderScreens, BackFromThePaymentPageTheOrderLoadsAgainQuietly)
{
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "refused");
        ASSERT_TRUE(server.resetControl());
        signInAs("buyer@demo.ph");
        ui::Navigator::instance()->replaceAll(QStringLiteral("BottomNavBar"));
        OrderDetailsState page;
        page.setOrderId(1);
        page.start();
        ASSERT_TRUE(waitUntil([&] { return page.pageState() == PageState::Shown; }));
        page.badgeTapped();
        ASSERT_EQ(ui::Navigator::instance()->top(), "WebviewPaymentScreen");
        if (!answered) {
            ASSERT_TRUE(server.answerNext("GET", api + "/my-orders/details/1", 500, "{}"));
        }
        bool spinner = false;
        QObject::connect(&page, &OrderDetailsState::changed, [&] { spinner = spinner || page.loading(); });
        ui::Navigator::instance()->pop();
        ASSERT_TRUE(waitUntil([&] { return gets("/my-orders/details/1") == 2; }));
        waitUntil([] { return false; }, 300);
        EXPECT_FALSE(spinner);
        EXPECT_EQ(page.pageState(), PageState::Shown);
        EXPECT_EQ(page.title(), "Order#1");
    }
}
