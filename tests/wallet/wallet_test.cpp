// The wallet page, the transaction history and the payment addresses, against the demo server.
#include <gtest/gtest.h>

#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "member.h"
#include "model_rows.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "screen_test.h"
#include "shell/root.h"
#include "ui/navigator.h"
#include "wait.h"
#include "wallet/payment_address.h"
#include "wallet/payment_page_state.h"
#include "wallet/transaction_history_state.h"
#include "wallet/wallet_screen_state.h"

using test_support::rowAt;
using test_support::waitUntil;

namespace {

// One row of the address table: the inputs as plain text and the exact address they must give.
struct AddressCase {
    const char *base;
    const char *type;  // empty for the cash-in page
    const char *id;
    const char *expected;
};

TEST(PaymentAddresses, BaseGetsItsSlashAndIdsStayInTheirPlace)
{
    // The rows pair a base with and without its final slash, which must give the same address. The
    // others put reserved characters into the id: "12&user_id=13" must become 12%26user_id%3D13,
    // so that it stays one query value, and the slash in "../cash-in?x" must become %2F, so that
    // the id stays one path segment.
    const AddressCase cases[] = {
        {"http://pay.example/web/", "", "12", "http://pay.example/web/cash-in?user_id=12"},
        {"http://pay.example/web", "", "12", "http://pay.example/web/cash-in?user_id=12"},
        {"http://pay.example/web/", "", "", "http://pay.example/web/cash-in?user_id="},
        {"http://pay.example/web/", "", "12&user_id=13", "http://pay.example/web/cash-in?user_id=12%26user_id%3D13"},
        {"http://pay.example/web/", "order", "7", "http://pay.example/web/order/7"},
        {"http://pay.example/web", "order", "7", "http://pay.example/web/order/7"},
        {"http://pay.example/web/", "order", "../cash-in?x", "http://pay.example/web/order/..%2Fcash-in%3Fx"},
        {"http://pay.example/web/", "order", "7 #1", "http://pay.example/web/order/7%20%231"},
    };
    for (const AddressCase &c : cases) {
        const QString base = QString::fromUtf8(c.base);
        const QString id = QString::fromUtf8(c.id);
        // An empty type has the terminator as its first character, which selects the cash-in
        // address; any other type goes into the path before the id.
        const QString address =
            *c.type ? wallet::paymentAddress(base, QString::fromUtf8(c.type), id) : wallet::cashInAddress(base, id);
        EXPECT_EQ(address.toStdString(), c.expected) << c.base << " " << c.type << " " << c.id;
    }
}

// Adds a signed-in member to the prepared screens, since the wallet's states ask the server for
// that member's own data.
class WalletScreens : public test_support::ScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it points the preferences at the throw-away store, and the
        // token and id below must land there.
        ScreenTest::SetUp();
        const QString token = server.signIn(QStringLiteral("agent@demo.ph"));
        ASSERT_FALSE(token.isEmpty());
        MyPrefs::setToken(token);
        MyPrefs::setId(QStringLiteral("2"));
    }

    // Starts a state and runs the event loop until its load ends, whatever the outcome. A failed
    // ASSERT leaves only this helper, not the test that called it.
    template <class State>
    void startAndWait(State &state)
    {
        state.start();
        // Loading must be true as soon as start() returns, or the wait below would end before
        // anything had been asked.
        EXPECT_TRUE(state.loading());
        ASSERT_TRUE(waitUntil([&] { return !state.loading(); }, 8000));
    }
};

TEST_F(WalletScreens, WalletShowsTheCardAndBalanceAndLeadsToItsPages)
{
    WalletScreenState wallet;
    // A wallet counts as waiting from its creation, even before start(), so the page has its
    // placeholders from the beginning.
    EXPECT_TRUE(wallet.waiting());
    wallet.start();
    // No event loop has run since start(), so these reads see the state before any answer is
    // handled.
    EXPECT_EQ(wallet.balance(), "Please Wait...");
    EXPECT_EQ(wallet.accountNumber(), "Please Wait...");
    EXPECT_EQ(wallet.fullName(), "Please Wait...");
    ASSERT_TRUE(waitUntil([&] { return !wallet.loading(); }, 8000));
    EXPECT_FALSE(wallet.waiting());
    EXPECT_EQ(wallet.accountNumber(), "4012 8888 1234 0002");
    EXPECT_EQ(wallet.fullName(), "Jose Reyes");
    EXPECT_EQ(wallet.balance(), "K€ 15800.00");

    // The fixture registered the screen names without views, so only the name on top of the stack
    // is checked and no page is opened. The names must match the routes letter for letter.
    wallet.cashIn();
    EXPECT_EQ(ui::Navigator::instance()->top(), "CashInWebPaymnet");
    wallet.openHistory();
    EXPECT_EQ(ui::Navigator::instance()->top(), "TransactionHistory");
}

// An arranged profile answer, and the name and balance the wallet must show once the wait is over.
struct ProfileAnswer {
    const char *what;
    int status;
    const char *body;
    const char *names;
    const char *balance;
};

TEST_F(WalletScreens, EveryAnswerEndsTheWait)
{
    // The balance is shown only when it comes as text: "12.50" gives K€ 12.50, while the bare
    // number 12.5 gives K€ 0.00, just as a missing balance, a broken body or a server error does.
    const ProfileAnswer answers[] = {
        {"balance as the server's text", 200,
         R"({"status":200,"profile":{"first_name":"A","last_name":"B","available_balance":"12.50"}})", "A B",
         "K€ 12.50"},
        {"no balance", 200, R"({"status":200,"profile":{"first_name":"A","last_name":"B"}})", "A B", "K€ 0.00"},
        {"no profile", 200, R"({"status":200,"msg":"Profile"})", "", "K€ 0.00"},
        {"a number where a text belongs", 200, R"({"status":200,"profile":{"available_balance":12.5}})", "", "K€ 0.00"},
        {"not JSON", 200, "<html>", "", "K€ 0.00"},
        {"server error", 500, R"({"msg":"down"})", "", "K€ 0.00"},
    };
    for (const ProfileAnswer &answer : answers) {
        SCOPED_TRACE(answer.what);
        // The answer has to be arranged before the state starts, because it applies to the next
        // request for this path. A new wallet for each row keeps values from the row before out of
        // the result.
        server.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/profile"), answer.status, answer.body);
        WalletScreenState wallet;
        startAndWait(wallet);
        EXPECT_FALSE(wallet.waiting());
        // Trimmed, so that a space left between two missing names still counts as empty.
        EXPECT_EQ(wallet.fullName().trimmed(), answer.names);
        EXPECT_EQ(wallet.balance(), answer.balance);
    }
}

TEST_F(WalletScreens, HistoryShowsTheFirstPageAsTheServerSentIt)
{
    TransactionHistoryState history;
    startAndWait(history);
    // Fatal on purpose: reading row 0 below makes sense only if the row is there.
    ASSERT_EQ(history.rows()->count(), 1);
    const QVariantMap row = rowAt(*history.rows(), 0);
    EXPECT_EQ(row.value("method").toString(), "Credit Card");
    EXPECT_EQ(row.value("date").toString(), "Mar 1, 2024");
    EXPECT_EQ(row.value("credit").toString(), "K€ 1999.00");
    EXPECT_EQ(row.value("peso").toString(), "₱ 1999.00");
    EXPECT_TRUE(row.value("picture").toString().startsWith(server.root()))
        << row.value("picture").toString().toStdString();
}

TEST_F(WalletScreens, HistoryRowsAndEmptyAnswers)
{
    // An arranged history answer and the number of rows that must be left when loading ends.
    struct Case {
        const char *what;
        int status;
        const char *body;
        int rows;
    };
    // Answers without a usable list must end as an empty history. The last row announces three
    // pages but sends two entries, and exactly those two must be there when the first load ends.
    const Case cases[] = {
        {"empty list", 200, R"({"status":200,"data":{"current_page":1,"last_page":1,"transaction_history":[]}})", 0},
        {"no list", 200, R"({"status":200,"data":{}})", 0},
        {"server error", 500, R"({"msg":"down"})", 0},
        {"not JSON", 200, "oops", 0},
        {"first page only", 200,
         R"({"status":200,"data":{"current_page":1,"last_page":3,"transaction_history":[{"id":1},{"id":2}]}})", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/transaction-history"), c.status, c.body);
        TransactionHistoryState history;
        startAndWait(history);
        EXPECT_EQ(history.rows()->count(), c.rows);
    }

    // Amounts come as any JSON value and show as their text form; a missing one shows as null.
    server.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/transaction-history"), 200,
                      R"({"status":200,"data":{"transaction_history":[{"payment_method":"GCash",)"
                      R"("total_amount":250.0,"created_at":"2023-03-07T10:00:00"}]}})");
    // The amount keeps the form it was sent in, so 250.0 shows as "K€ 250.0" and not as 250.00.
    // The answer has no page numbers either, and its row must still appear.
    TransactionHistoryState history;
    startAndWait(history);
    ASSERT_EQ(history.rows()->count(), 1);
    const QVariantMap row = rowAt(*history.rows(), 0);
    EXPECT_EQ(row.value("credit").toString(), "K€ 250.0");
    EXPECT_EQ(row.value("peso").toString(), "₱ null");
    EXPECT_EQ(row.value("date").toString(), "Mar 7, 2023");
}

TEST_F(WalletScreens, PaymentPagesLoadTheirAddressesFromTheConfiguredBase)
{
    // Changes a copy of the current addresses, so that only the payment base differs and the rest
    // still lead to the demo server. The base has no final slash, so the page has to add it.
    app_config::Addresses addresses = app_config::addresses();
    addresses.webPaymentBaseUrl = QStringLiteral("http://pay.example/web");
    app_config::setAddresses(addresses);
    PaymentPageState page;
    page.openCashIn(QStringLiteral("2"));
    EXPECT_EQ(page.address(), "http://pay.example/web/cash-in?user_id=2");
    // The id comes first and the type second here, the reverse of wallet::paymentAddress.
    page.openPayment(QStringLiteral("31"), QStringLiteral("order"));
    EXPECT_EQ(page.address(), "http://pay.example/web/order/31");
}

// Without the web engine's QML module the payment page says so and offers the browser instead of a blank
// page. The module is made missing for this engine alone: its qmldir is looked for where there is none.
class NoWebEngine : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        // Only the qmldir of this one module is redirected, to a path that does not exist, so the
        // import fails as if the module were not installed.
        if (type == QmldirFile && url.path().endsWith(QLatin1String("/QtWebEngine/qmldir")))
            return QUrl::fromLocalFile(QStringLiteral("/nonexistent/QtWebEngine/qmldir"));
        // Every other address passes unchanged, so the remaining modules load as usual.
        return url;
    }
};

TEST(PaymentPage, WithoutTheWebEngineItSaysSoAndOffersTheBrowser)
{
    // Declared before the engine and so destroyed after it: the engine keeps only a pointer to the
    // interceptor and does not own it.
    NoWebEngine noWebEngine;
    QQmlApplicationEngine engine;
    shell::prepareEngine(engine);
    // Has to be in place before loadData, which resolves the imports.
    engine.addUrlInterceptor(&noWebEngine);
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Window
        import Market.Wallet
        Window {
            width: 400; height: 800; visible: true
            CashInPaymentPage { anchors.fill: parent; memberId: "2" }
        })");
    // A QML error leaves no root object, so this stops the test before first() is called on an
    // empty list.
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_TRUE(window);
    driver::Member member(window);
    EXPECT_TRUE(member.sees(QStringLiteral("The payment page cannot be shown in the app.")))
        << member.dump().toStdString();
    EXPECT_TRUE(member.sees(QStringLiteral("You can pay in your web browser instead.")));
    EXPECT_TRUE(member.find(QAccessible::Button, QStringLiteral("Open in browser"), 2000))
        << member.dump().toStdString();
}

}  // namespace
