// The invoice pages as members reach them: the customer from the invoice link of a conversation to the
// payment page, and both sides from their hubs' "Services" tabs to an invoice.
#include "journey.h"
#include "wait.h"
#include "web_page.h"

using test_support::Journey;
using test_support::ReceivedRequest;
using test_support::WebPage;

namespace {

class InvoiceDetailsJourney : public Journey {
protected:
    // A journey pays an invoice: each starts from the sample data.
    void SetUp() override
    {
        ASSERT_TRUE(server().reseed());
        Journey::SetUp();
    }
    // The requests of the web payment site for `path`.
    int webGets(const QString &path)
    {
        int count = 0;
        for (const ReceivedRequest &request : server().receivedRequests())
            count += request.method == QLatin1String("GET") && request.path == QStringLiteral("/web/api/v1") + path;
        return count;
    }
};

TEST_F(InvoiceDetailsJourney, TheCustomerOpensTheInvoiceLinkOfAThreadAndPays)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Ana Cruz"));
    const QString link = nameStarting(QAccessible::Button, "Message: Invoice INV-2024-0501 has been created.");
    ASSERT_FALSE(link.isEmpty()) << member().dump().toStdString();
    resetServer();
    ASSERT_TRUE(press(QAccessible::Button, link));

    // The invoice as the customer's page from chat shows it: the record id, the services, the amounts.
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Invoice Details"));
    ASSERT_TRUE(sees("Invoice#501"));
    EXPECT_TRUE(sees("5/3/2024"));
    EXPECT_TRUE(sees("Product(s)"));
    EXPECT_TRUE(sees("Payment Method"));
    EXPECT_TRUE(sees("Confirmed"));
    EXPECT_TRUE(sees("List of Order(s)"));
    EXPECT_TRUE(sees("₱ 3000.00"));
    EXPECT_TRUE(sees(" ₱ 3000.00"));
    EXPECT_TRUE(sees(" qty-2"));
    EXPECT_FALSE(member().visibleTexts().contains("Paid"));
    EXPECT_EQ(memberGets("/invoices/details/501"), 1);

    // Its badge opens the payment page of the invoice, over it. Paid there, the invoice shows it as soon
    // as the member is back: the page loads again, once, quietly.
    ASSERT_TRUE(press(QAccessible::Button, "Pay Now"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Payment Screen"));
    EXPECT_TRUE(test_support::waitUntil([&] { return webGets("/order/501") > 0; }, 15000))
        << "the payment site was not asked for the invoice";
    WebPage payment;
    ASSERT_TRUE(payment);
    ASSERT_TRUE(test_support::waitUntil([&] { return payment.text().contains("Pay ₱"); }, 15000))
        << payment.text().toStdString();
    payment.run(QStringLiteral("document.querySelector('button').click()"));
    ASSERT_TRUE(test_support::waitUntil([&] { return payment.text().contains("Paid. Thank you!"); }, 15000))
        << payment.text().toStdString();
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Invoice Details"));
    EXPECT_TRUE(sees("Invoice#501", 0));
    EXPECT_FALSE(member().namesOf(QAccessible::Animation).contains("Loading"));
    EXPECT_TRUE(shows(QAccessible::Button, "Paid"));
    EXPECT_TRUE(doesNotSee("Pay Now"));
    quiet();
    EXPECT_EQ(memberGets("/invoices/details/501"), 2) << "coming back loads the invoice again, once";
}

TEST_F(InvoiceDetailsJourney, TheCustomerOpensAnInvoiceFromMyOrdersServices)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    ASSERT_TRUE(press(QAccessible::ListItem, "INV-2024-0501, May 3, 2024, ₱ 3000.00, Confirmed"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order Details"));
    // The customer's page heads with the invoice number and has its own word for unpaid.
    ASSERT_TRUE(sees("INV-2024-0501"));
    EXPECT_TRUE(sees("Services(s)"));
    EXPECT_TRUE(sees("UnPaid"));
    EXPECT_TRUE(sees(" qty- 2"));
    EXPECT_TRUE(sees("Amount(s)"));
    EXPECT_EQ(memberGets("/my-invoices/details/501"), 1);
    EXPECT_EQ(memberGets("/invoices/details/501"), 0);

    // Its badge leads nowhere.
    ASSERT_TRUE(press(QAccessible::Button, "UnPaid"));
    settle();
    EXPECT_FALSE(member().namesOf(QAccessible::TitleBar).contains("Payment Screen"));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "INV-2024-0501, May 3, 2024, ₱ 3000.00, Confirmed"));
}

TEST_F(InvoiceDetailsJourney, TheProviderOpensAnInvoiceFromTheOrderHubsServices)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Completed  Invoices"));
    const QString row = "Order#INV-2024-0503, Mar 11, 2024, ₱ 4300.00, Completed";
    ASSERT_TRUE(press(QAccessible::ListItem, row));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Order Details"));
    ASSERT_TRUE(sees("Order#503"));
    EXPECT_TRUE(sees("3/11/2024"));
    EXPECT_TRUE(sees("Services(s)"));
    EXPECT_TRUE(sees("Paid"));
    EXPECT_TRUE(sees("Completed"));
    EXPECT_EQ(memberGets("/invoices/details/503"), 1);
    ASSERT_TRUE(press(QAccessible::Button, "Paid"));
    settle();
    EXPECT_FALSE(member().namesOf(QAccessible::TitleBar).contains("Payment Screen"));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::ListItem, row));
}

}  // namespace
