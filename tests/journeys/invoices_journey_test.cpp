// The invoice lists of both hubs' "Services" tabs, as a member reaches them.
#include "journey.h"
#include "wait.h"

using test_support::Journey;

namespace {

using InvoicesJourney = Journey;

struct StatusTab {
    const char *label;  // as the tab reads to a screen reader: its padding trimmed
    const char *path;
    const char *row;  // the newest invoice of that status, as its row reads
};

TEST_F(InvoicesJourney, BuyerGoesFromMyOrderToServicesAndEachStatusList)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    // The All list shows the invoice number alone.
    ASSERT_TRUE(shows(QAccessible::ListItem, "INV-2024-0505, May 8, 2024, ₱ 750.00, Pending"));
    settle();
    EXPECT_EQ(memberGets("/my-invoices/all"), 1);
    EXPECT_EQ(memberGets("/my-invoices/confirmed"), 0) << "a tab loads when it is first shown";

    const StatusTab tabs[] = {
        {"Confirmed Invoices", "/my-invoices/confirmed", "INV-2024-0501, May 3, 2024, ₱ 3000.00, Confirmed"},
        {"Processing Invoices", "/my-invoices/processing", "Order#INV-2024-0502, Apr 20, 2024, ₱ 3300.00, Processing"},
        {"Completed  Invoices", "/my-invoices/completed", "Order#INV-2024-0503, Mar 11, 2024, ₱ 4300.00, Completed"},
        {"Rejected Invoices", "/my-invoices/rejected", "Order#INV-2024-0504, Feb 2, 2024, ₱ 2500.00, Rejected"},
    };
    for (const StatusTab &tab : tabs) {
        ASSERT_TRUE(press(QAccessible::PageTab, tab.label));
        EXPECT_TRUE(shows(QAccessible::ListItem, tab.row)) << tab.label;
        // The All list may show the same row already, so the tab's own request is waited for.
        EXPECT_TRUE(test_support::waitUntil([&] { return memberGets(tab.path) == 1; }, 5000)) << tab.label;
        settle();
        EXPECT_EQ(memberGets(tab.path), 1) << tab.label;
    }
    EXPECT_FALSE(member().visibleTexts().contains("Sign In"));

    // A row opens the customer's invoice page; coming back loads nothing again.
    ASSERT_TRUE(press(QAccessible::PageTab, "Processing Invoices"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Order#INV-2024-0502, Apr 20, 2024, ₱ 3300.00, Processing"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order Details"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::ListItem, "Order#INV-2024-0502, Apr 20, 2024, ₱ 3300.00, Processing"));
    settle();
    EXPECT_EQ(memberGets("/my-invoices/processing"), 1);
    EXPECT_EQ(memberGets("/my-invoices/all"), 1);
}

TEST_F(InvoicesJourney, ProviderOpensTheOrderHubsServicesAndAnInvoice)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Order"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    // Every provider row carries "Order#".
    ASSERT_TRUE(shows(QAccessible::ListItem, "Order#INV-2024-0505, May 8, 2024, ₱ 750.00, Pending"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Confirmed Invoices"));
    const QString row = "Order#INV-2024-0506, Apr 29, 2024, ₱ 2500.00, Confirmed";
    ASSERT_TRUE(shows(QAccessible::ListItem, row));
    settle();
    EXPECT_EQ(memberGets("/invoices/all"), 1);
    EXPECT_EQ(memberGets("/invoices/confirmed"), 1);
    EXPECT_EQ(memberGets("/invoices/processing"), 0);
    EXPECT_EQ(memberGets("/my-invoices/all"), 0);

    ASSERT_TRUE(press(QAccessible::ListItem, row));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order Details"));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::ListItem, row));
}

TEST_F(InvoicesJourney, AMemberWithoutInvoicesReadsNoOrderFound)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    ASSERT_TRUE(sees("No Order Found"));
    // Run after other journeys, "No Order Found" sometimes shows before the list's request has gone out
    // (about one run in six); the request comes, once.
    EXPECT_TRUE(test_support::waitUntil([&] { return memberGets("/my-invoices/all") > 0; }, 2000));
    settle();
    EXPECT_EQ(memberGets("/my-invoices/all"), 1);
}

}  // namespace
