// The order hubs, the order lists of both sides and both order pages, as a member reaches them.
#include "journey.h"
#include "wait.h"
#include "web_page.h"

using test_support::Journey;
using test_support::WebPage;

namespace {

class OrdersJourney : public Journey {
protected:
    // A journey pays an order: each starts from the sample data.
    void SetUp() override
    {
        ASSERT_TRUE(server().reseed());
        Journey::SetUp();
    }
    bool asked(const QString &path, int times = 1)
    {
        return test_support::waitUntil([&] { return memberGets(path) >= times; }, 5000);
    }
    // The focused tab lies whole inside the bar that holds it: none of it is scrolled or clipped away.
    ::testing::AssertionResult focusedTabWholeInItsBar()
    {
        QAccessibleInterface *tab = member().focused();
        if (!tab || tab->role() != QAccessible::PageTab)
            return ::testing::AssertionFailure() << "no tab has the focus";
        QAccessibleInterface *bar = tab->parent();
        while (bar && bar->role() != QAccessible::PageTabList)
            bar = bar->parent();
        if (!bar)
            return ::testing::AssertionFailure() << "the tab is in no tab bar";
        const QRect tabRect = tab->rect();
        const QRect barRect = bar->rect();
        if (barRect.contains(tabRect))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << tab->text(QAccessible::Name).toStdString() << " spans x " << tabRect.left() << ".." << tabRect.right()
               << ", its bar x " << barRect.left() << ".." << barRect.right();
    }
};

struct StatusTab {
    const char *label;
    const char *path;
    const char *row;  // the newest order of that status, as its row reads
};

TEST_F(OrdersJourney, BuyerGoesThroughEveryStatusTabToAnOrderAndItsPayment)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Products"));
    const QString unpaidRow = "Order#ORD-2024-0001, May 2, 2024, ₱ 3750.00, Pending";
    ASSERT_TRUE(shows(QAccessible::ListItem, unpaidRow));
    EXPECT_TRUE(asked("/my-orders/all"));

    const StatusTab tabs[] = {
        {"Pending", "/my-orders/pending", "Order#ORD-2024-0001, May 2, 2024, ₱ 3750.00, Pending"},
        {"Processing", "/my-orders/processing", "Order#ORD-2024-0002, Apr 18, 2024, ₱ 1350.00, Processing"},
        {"Complete", "/my-orders/completed", "Order#ORD-2024-0003, Feb 10, 2024, ₱ 7230.00, Completed"},
        {"Reject", "/my-orders/rejected", "Order#ORD-2024-0004, Jan 22, 2024, ₱ 2940.00, Rejected"},
    };
    // A status list is asked for only once its tab is opened, and then more than once (its first
    // showing, and again after its first frame).
    for (const StatusTab &tab : tabs) {
        quiet();
        EXPECT_EQ(memberGets(tab.path), 0) << tab.label << " was asked for before its tab was opened";
        ASSERT_TRUE(press(QAccessible::PageTab, tab.label));
        EXPECT_TRUE(asked(tab.path, 2)) << tab.label;
        EXPECT_TRUE(shows(QAccessible::ListItem, tab.row)) << tab.label;
    }

    // Back to Pending, and its order: the page of the order's record id.
    ASSERT_TRUE(press(QAccessible::PageTab, "Pending"));
    ASSERT_TRUE(press(QAccessible::ListItem, unpaidRow));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order Details"));
    ASSERT_TRUE(sees("Order#1"));
    EXPECT_EQ(memberGets("/my-orders/details/1"), 1);
    EXPECT_TRUE(sees("5/2/2024"));
    EXPECT_TRUE(sees("Product(s)"));
    EXPECT_TRUE(sees("Payment Method"));
    EXPECT_TRUE(sees("₱ 3750.00"));
    EXPECT_TRUE(sees(" ₱ 3750.00"));
    EXPECT_TRUE(sees(" qty 2"));
    EXPECT_TRUE(sees("List of Order(s)"));

    // "Pay Now" opens the payment page over the order. Paid there, the order shows it as soon as the
    // member is back: the page loads again, once, quietly (the order stays shown while it does).
    ASSERT_TRUE(press(QAccessible::Button, "Pay Now"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Payment Screen"));
    WebPage payment;
    ASSERT_TRUE(payment);
    ASSERT_TRUE(test_support::waitUntil([&] { return payment.text().contains("Pay ₱"); }, 15000))
        << payment.text().toStdString();
    payment.run(QStringLiteral("document.querySelector('button').click()"));
    ASSERT_TRUE(test_support::waitUntil([&] { return payment.text().contains("Paid. Thank you!"); }, 15000))
        << payment.text().toStdString();
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order Details"));
    EXPECT_TRUE(sees("Order#1", 0));
    EXPECT_FALSE(member().namesOf(QAccessible::Animation).contains("Loading"));
    EXPECT_TRUE(shows(QAccessible::Button, "Paid"));
    EXPECT_TRUE(doesNotSee("Pay Now"));
    quiet();
    EXPECT_EQ(memberGets("/my-orders/details/1"), 2) << "coming back loads the order again, once";

    // A paid order's badge does nothing.
    key(Qt::Key_Escape);
    ASSERT_TRUE(press(QAccessible::PageTab, "Processing"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Order#ORD-2024-0002, Apr 18, 2024, ₱ 1350.00, Processing"));
    ASSERT_TRUE(shows(QAccessible::Button, "Paid"));
    ASSERT_TRUE(press(QAccessible::Button, "Paid"));
    settle();
    EXPECT_TRUE(member().namesOf(QAccessible::TitleBar).contains("Order Details"));
    EXPECT_FALSE(member().namesOf(QAccessible::TitleBar).contains("Payment Screen"));
}

// The padded status tabs are wider together than the window: each one the keyboard (or a screen reader's
// focus) reaches scrolls into view, both ways along the bar.
TEST_F(OrdersJourney, StatusTabsTheKeyboardReachesComeIntoView)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Order"));
    ASSERT_TRUE(focus(QAccessible::PageTab, "All"));
    EXPECT_TRUE(focusedTabWholeInItsBar());
    for (const char *label : {"Pending", "Processing", "Complete", "Reject"}) {
        key(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), label);
        EXPECT_TRUE(focusedTabWholeInItsBar());
    }
    for (const char *label : {"Complete", "Processing", "Pending", "All"}) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focusedName(), label);
        EXPECT_TRUE(focusedTabWholeInItsBar());
    }
}

TEST_F(OrdersJourney, ProviderOpensTheOrderHubFromTheMenuAndASellersOrder)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Order"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Products"));
    // The seller's part of order 5 (record id 105), newest first.
    const QString row = "Order#ORD-2024-0005, May 6, 2024, ₱ 2600.00, Pending";
    ASSERT_TRUE(shows(QAccessible::ListItem, row));
    EXPECT_EQ(memberGets("/orders/all"), 1);

    // "Services" and back to "Products": the product lists are still there, not loaded again.
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Products"));
    ASSERT_TRUE(shows(QAccessible::ListItem, row));
    quiet();
    EXPECT_EQ(memberGets("/orders/all"), 1);

    ASSERT_TRUE(press(QAccessible::ListItem, row));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order Details"));
    ASSERT_TRUE(sees("Order#105"));
    EXPECT_EQ(memberGets("/orders/details/105"), 1);
    EXPECT_TRUE(sees("Unpaid"));
    EXPECT_TRUE(sees(" qty- 4"));
    EXPECT_FALSE(member().visibleTexts().contains("Payment Method"));
    EXPECT_EQ(member().visibleTexts().count("Payment"), 2);
    ASSERT_TRUE(press(QAccessible::Button, "Unpaid"));
    settle();
    EXPECT_FALSE(member().namesOf(QAccessible::TitleBar).contains("Payment Screen"));

    // The standard back arrow closes the page; the hub's opens a fresh home in place of every page.
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(test_support::waitUntil(
        [&] { return !member().namesOf(QAccessible::TitleBar).contains("Order Details"); }, 3000));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_TRUE(shows(QAccessible::PageTab, "Chat"));
}

}  // namespace
