// What the three invoice pages read from one answer, and the payment badge of the page opened from chat.
#include <gtest/gtest.h>

#include <string>

#include "invoices/invoice_page.h"

using invoices::createdInvoicePage;
using invoices::customerInvoicePage;
using invoices::providerInvoicePage;
using ui::OrderPage;

namespace {

std::string answer(const std::string &invoice)
{
    return R"({"status":200,"msg":"Invoice details","invoice":)" + invoice + "}";
}

std::optional<OrderPage> customer(const std::string &invoice)
{
    auto decoded = my_services_detail_model::myServicesDetailsModelFromJson(answer(invoice));
    return decoded.ok() ? customerInvoicePage(*decoded.value) : std::nullopt;
}
std::optional<OrderPage> provider(const std::string &invoice)
{
    auto decoded = provider_invoice_details_model::myInvoiceDetailsModelFromJson(answer(invoice));
    return decoded.ok() ? providerInvoicePage(*decoded.value) : std::nullopt;
}
std::optional<OrderPage> created(const std::string &invoice, const QString &memberId = QStringLiteral("1"))
{
    auto decoded = my_services_detail_model::myServicesDetailsModelFromJson(answer(invoice));
    return decoded.ok() ? createdInvoicePage(*decoded.value, memberId) : std::nullopt;
}

const std::string sample = R"({"id":57,"invoice_id":"INV-9","customer_id":1,"user_id":1,
    "created_at":"2023-03-07T03:00:00+08:00","total_price":"1500","discount":100,"payable_amount":"1400.00",
    "paid_amount":"0.00","due_amount":"7777.77","payment_status":0,"invoice_status":1,
    "invoice_status_text":"Confirmed",
    "details":[
      {"id":1,"quantity":2,"price":"1.00","total":"900.00",
       "service":{"name":"Aircon cleaning","price":"450.00","first_image":"http://x/a.png"}},
      {"id":2,"quantity":1,"total":300,"service":{"name":"Gas refill","price":300}},
      {"id":3,"quantity":5,"total":"500.00"}]})";

}  // namespace

// One layout told three ways: the heading, the badge and the line texts differ; the amounts do not,
// and the amount still due is never shown.
TEST(InvoicePages, EachPageReadsTheSameInvoiceItsOwnWay)
{
    struct Case {
        const char *page;
        std::optional<OrderPage> shown;
        const char *title, *badge;
        const char *above, *under, *quantity;  // of the first line
    };
    const Case cases[] = {
        {"OrderDetailsInvoice", customer(sample), "INV-9", "UnPaid", "Confirmed", "450.00", " qty- 2"},
        {"MyNewInvoiceDetails", provider(sample), "Order#57", "Unpaid", "Confirmed", "450.00", " qty- 2"},
        // The member 1 is this invoice's customer.
        {"MyNewInvoiceDetails222", created(sample), "Invoice#57", "Pay Now", "₱ 450.00", "900.00", " qty-2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(c.shown.has_value());
        const OrderPage &page = *c.shown;
        EXPECT_EQ(page.title, QString::fromUtf8(c.title));
        EXPECT_EQ(page.badge, QString::fromUtf8(c.badge));
        EXPECT_EQ(page.date, "3/6/2023");  // the UTC date of an offset time
        EXPECT_EQ(page.productCount, "3");
        EXPECT_EQ(page.payment, "₱ 1500");
        EXPECT_EQ(page.statusText, "Confirmed");
        EXPECT_EQ(page.totalAmount, " ₱ 1500");
        EXPECT_EQ(page.discount, "₱ 100");
        EXPECT_EQ(page.payableAmount, " ₱ 1400.00");
        EXPECT_EQ(page.paidAmount, " ₱ 0.00");
        ASSERT_EQ(page.lines.size(), 3u);
        EXPECT_EQ(page.lines[0].above, QString::fromUtf8(c.above));
        EXPECT_EQ(page.lines[0].name, "Aircon cleaning");
        EXPECT_EQ(page.lines[0].under, QString::fromUtf8(c.under));
        EXPECT_EQ(page.lines[0].quantity, QString::fromUtf8(c.quantity));
        EXPECT_EQ(page.lines[0].total, "₱ 900.00");
        EXPECT_EQ(page.lines[0].picture, "http://x/a.png");
        EXPECT_EQ(page.lines[1].total, "₱ 300");  // a number shows its decimal text
        // A line without its service still shows, with empty service texts.
        EXPECT_EQ(page.lines[2].name, "");
        EXPECT_EQ(page.lines[2].picture, "");
        for (const ui::OrderPageLine &line : page.lines)
            for (const QString &text : {line.picture, line.above, line.name, line.under, line.quantity, line.total})
                EXPECT_FALSE(text.contains("7777.77"));
        for (const QString &text : {page.title, page.payment, page.totalAmount, page.payableAmount, page.paidAmount})
            EXPECT_FALSE(text.contains("7777.77"));
    }
}

// The provider's record takes any `invoice_id`; the two others take text only, so a number there makes
// the whole answer undecodable.
TEST(InvoicePages, ANumericInvoiceNumberDecodesOnlyForTheProvider)
{
    const std::string numbered = R"({"id":57,"invoice_id":9001,"payment_status":1})";
    ASSERT_TRUE(provider(numbered).has_value());
    EXPECT_EQ(provider(numbered)->title, "Order#57");
    EXPECT_FALSE(customer(numbered).has_value());
    EXPECT_FALSE(created(numbered).has_value());
}

TEST(InvoicePages, AbsentValuesReadEmptyAndAnAnswerWithoutAnInvoiceHasNoPage)
{
    for (const auto &page : {customer("{}"), provider("{}"), created("{}")}) {
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->date, "");
        EXPECT_EQ(page->productCount, "0");
        EXPECT_EQ(page->payment, "₱ ");
        EXPECT_TRUE(page->lines.empty());
    }
    EXPECT_EQ(customer("{}")->title, "");
    EXPECT_EQ(provider("{}")->title, "Order#");
    EXPECT_EQ(created("{}")->badge, "Unpaid");
    for (const char *body : {R"({"status":200})", R"({"status":404,"msg":"Invoice not found"})"}) {
        EXPECT_FALSE(customerInvoicePage(*my_services_detail_model::myServicesDetailsModelFromJson(body).value));
        EXPECT_FALSE(providerInvoicePage(*provider_invoice_details_model::myInvoiceDetailsModelFromJson(body).value));
        EXPECT_FALSE(createdInvoicePage(*my_services_detail_model::myServicesDetailsModelFromJson(body).value, "1"));
    }
}

// The first two pages say "Paid" only for the payment status 1 (the number; the text "1" is not), and
// never lead anywhere.
TEST(InvoicePages, TheListPagesBadgesReadThePaymentStatusAndAreInert)
{
    struct Case {
        const char *paymentStatus;
        const char *customerBadge, *providerBadge;
    };
    for (const Case &c : {Case{"1", "Paid", "Paid"}, Case{"1.0", "Paid", "Paid"}, Case{"0", "UnPaid", "Unpaid"},
                          Case{"null", "UnPaid", "Unpaid"}, Case{"\"1\"", "UnPaid", "Unpaid"}}) {
        SCOPED_TRACE(c.paymentStatus);
        // A confirmed invoice of member 1: it does not matter here.
        const std::string invoice =
            std::string(R"({"id":5,"customer_id":1,"invoice_status":1,"payment_status":)") + c.paymentStatus + "}";
        EXPECT_EQ(customer(invoice)->badge, c.customerBadge);
        EXPECT_EQ(provider(invoice)->badge, c.providerBadge);
        EXPECT_FALSE(customer(invoice)->payable);
        EXPECT_FALSE(provider(invoice)->payable);
    }
}

// The badge of the page opened from chat: paid → "Paid"; a confirmed invoice of the member looking at it →
// "Pay Now", the only badge that opens the payment page; anything else → "Unpaid". Member 1 is the
// customer, member 3 the provider.
TEST(InvoicePages, OnlyTheCustomerOfAConfirmedUnpaidInvoiceIsOfferedPayment)
{
    struct Case {
        const char *paymentStatus, *invoiceStatus, *viewer;
        const char *badge;
    };
    const Case cases[] = {
        {"1", "1", "1", "Paid"},        {"1", "1", "3", "Paid"},       {"1", "2", "1", "Paid"},
        {"1", "0", "3", "Paid"},        {"0", "1", "1", "Pay Now"},    {"null", "1", "1", "Pay Now"},
        {"0", "1", "3", "Unpaid"},      {"0", "1", "", "Unpaid"},      {"0", "0", "1", "Unpaid"},
        {"0", "2", "1", "Unpaid"},      {"0", "\"1\"", "1", "Unpaid"}, {"0", "null", "1", "Unpaid"},
        {"\"1\"", "1", "1", "Pay Now"}, {"\"1\"", "0", "3", "Unpaid"}, {"0", "4", "3", "Unpaid"},
    };
    for (const Case &c : cases) {
        const std::string invoice = std::string(R"({"id":501,"customer_id":1,"user_id":1,"payment_status":)") +
                                    c.paymentStatus + R"(,"invoice_status":)" + c.invoiceStatus + "}";
        const auto page = created(invoice, QString::fromLatin1(c.viewer));
        SCOPED_TRACE(std::string("payment ") + c.paymentStatus + ", invoice " + c.invoiceStatus + ", viewer " +
                     c.viewer);
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->badge, c.badge);
        EXPECT_EQ(page->payable, page->badge == QLatin1String("Pay Now"));
        // A paid invoice never offers payment; an unpaid one never reads "Paid".
        EXPECT_EQ(page->badge == QLatin1String("Paid"), page->paid);
    }
}

// The customer is named by `customer_id`; `user_id` stands in only when that is absent, and an id sent as
// text names the same member as the number.
TEST(InvoicePages, TheCustomerIsTheInvoicesCustomerIdOrElseItsUserId)
{
    struct Case {
        const char *ids;
        bool customerIsOne;
    };
    for (const Case &c :
         {Case{R"("customer_id":1)", true}, Case{R"("customer_id":"1")", true}, Case{R"("user_id":1)", true},
          Case{R"("customer_id":null,"user_id":1)", true}, Case{R"("customer_id":5,"user_id":1)", false},
          Case{R"("customer_id":11)", false}, Case{"", false}}) {
        SCOPED_TRACE(c.ids);
        const std::string invoice =
            std::string(R"({"id":501,"invoice_status":1,"payment_status":0)") + (*c.ids ? "," : "") + c.ids + "}";
        EXPECT_EQ(created(invoice, "1")->badge, c.customerIsOne ? "Pay Now" : "Unpaid");
    }
}
