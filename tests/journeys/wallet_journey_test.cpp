// An agent's wallet: the balance, the history, and a cash-in on the web payment site that the history
// then shows.
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "item_search.h"
#include "journey.h"
#include "processes.h"
#include "wait.h"
#include "web_page.h"

using test_support::Journey;
using test_support::ReceivedRequest;
using test_support::WebPage;

namespace {

// Whether the web engine's libraries are in this process.
bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// The web engine's renderers: its processes that one of its own (a zygote, our child) started.
int webRenderers()
{
    int renderers = 0;
    for (const qint64 child : test_support::childProcesses(QCoreApplication::applicationPid()))
        renderers += int(test_support::childProcesses(child).size());
    return renderers;
}

class WalletJourney : public Journey {
protected:
    QList<ReceivedRequest> webRequests(const QString &method, const QString &path)
    {
        QList<ReceivedRequest> matching;
        for (const ReceivedRequest &request : server().receivedRequests())
            if (request.method == method && request.path == QStringLiteral("/web/api/v1") + path)
                matching << request;
        return matching;
    }
};

TEST_F(WalletJourney, BalanceHistoryAndCashIn)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    resetServer();

    // The wallet tab: the card and the balance from the wallet's own profile request.
    ASSERT_TRUE(press(QAccessible::PageTab, "Wallet"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Wallet"));
    ASSERT_TRUE(sees("K€ 15800.00", 10000));
    EXPECT_TRUE(sees("4012 8888 1234 0002"));
    EXPECT_TRUE(sees("Jose Reyes"));
    EXPECT_TRUE(sees("Available Funds"));
    EXPECT_TRUE(sees("Kolvane Credit - K€ 1.00 = ₱ 1.00 - Philippine peso "));
    ASSERT_EQ(received("GET", "/profile").size(), 1);
    EXPECT_TRUE(received("GET", "/profile")[0].authorization.startsWith("Bearer "));

    // The history: one row, its texts as the server sent them.
    ASSERT_TRUE(press(QAccessible::Button, "History"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Transaction History"));
    ASSERT_TRUE(sees("Credit Card", 10000));
    EXPECT_TRUE(sees("Mar 1, 2024"));
    EXPECT_TRUE(sees("K€ 1999.00"));
    EXPECT_TRUE(sees("₱ 1999.00"));
    EXPECT_EQ(received("GET", "/transaction-history").size(), 1);
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Wallet"));

    // "Cash in": the web payment site's page for this member; only now does the web engine load.
    EXPECT_FALSE(webEngineLoaded());
    ASSERT_TRUE(press(QAccessible::Button, "Cash in"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Cash Payment"));
    ASSERT_TRUE(test_support::waitUntil([&] { return !webRequests("GET", "/cash-in").isEmpty(); }, 15000));
    EXPECT_EQ(webRequests("GET", "/cash-in")[0].query.value("user_id").toString(), "2");
    EXPECT_TRUE(webRequests("GET", "/cash-in")[0].authorization.isEmpty());
    WebPage page;
    ASSERT_TRUE(page);
    EXPECT_TRUE(webEngineLoaded());
    ASSERT_TRUE(test_support::waitUntil([&] { return page.text().contains("Cash in for Jose Reyes"); }, 15000))
        << page.text().toStdString();

    // Pay there.
    page.run(QStringLiteral("document.querySelector('input[name=amount]').value = '250.00';"
                            "document.querySelector('button').click()"));
    ASSERT_TRUE(test_support::waitUntil([&] { return page.text().contains("New balance: K€ 16050.00"); }, 15000))
        << page.text().toStdString();
    const QList<ReceivedRequest> paid = webRequests("POST", "/cash-in");
    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(paid[0].body.value("amount").toString(), "250.00");

    // The back arrow: the web view goes with its renderer process, a fresh home opens alone on the
    // conversation list.
    EXPECT_GE(webRenderers(), 1);
    const QPointer<QObject> view = page.view();
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_TRUE(test_support::waitUntil([&] { return view.isNull(); }, 3000)) << "the web view outlived its page";
    EXPECT_TRUE(test_support::waitUntil([] { return webRenderers() == 0; }, 10000))
        << "the payment page's renderer outlived it";

    // The wallet again: the new balance, and the cash-in heads the history.
    ASSERT_TRUE(press(QAccessible::PageTab, "Wallet"));
    ASSERT_TRUE(sees("K€ 16050.00", 10000));
    ASSERT_TRUE(press(QAccessible::Button, "History"));
    ASSERT_TRUE(sees("Kolvane Pay (demo)", 10000));
    EXPECT_TRUE(sees("K€ 250.00"));
}

TEST_F(WalletJourney, APaymentPageWhoseRendererDiesOffersTheBrowser)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Wallet"));
    ASSERT_TRUE(press(QAccessible::Button, "Cash in"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Cash Payment"));
    ASSERT_TRUE(test_support::waitUntil([&] { return !webRequests("GET", "/cash-in").isEmpty(); }, 15000));
    WebPage page;
    ASSERT_TRUE(page);
    page.view()->setProperty("url", QUrl(QStringLiteral("chrome://crash")));
    ASSERT_TRUE(sees("The payment page stopped working.", 15000));
    EXPECT_TRUE(shows(QAccessible::Button, "Open in browser"));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
}

}  // namespace
