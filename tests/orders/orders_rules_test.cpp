// What an order row and an order page show, from small answers.
#include <gtest/gtest.h>

#include <string>

#include "orders/order_page.h"
#include "orders/order_rows.h"

using namespace orders;

namespace {

// Wraps one order's JSON as the only entry of data.orders. The text is pasted in unescaped, so it
// must be a complete JSON object.
std::string listBody(const std::string &order)
{
    return R"({"status":200,"data":{"orders":[)" + order + "]}}";
}

// The first row of a one-order list, decoded as the buyer's or the seller's list; absent when the answer
// does not decode.
template <class Decoded>
std::optional<OrderRow> firstRow(Decoded decoded)
{
    // An answer the decoder refuses has no value to read, so this check must come before the
    // dereference below.
    if (!decoded.ok())
        return std::nullopt;
    auto rows = orderRows(*decoded.value);
    // An answer that decodes but holds no rows also comes back absent, so an absent row alone does
    // not tell which of the two happened. The row is copied out because rows ends with this call.
    return rows.empty() ? std::nullopt : std::optional<OrderRow>(rows.front());
}

std::optional<OrderRow> buyerRow(const std::string &order)
{
    return firstRow(my_order_model::myOrderModelFromJson(listBody(order)));
}

std::optional<OrderRow> sellerRow(const std::string &order)
{
    return firstRow(my_new_order_model::myNewAllOrderModelFromJson(listBody(order)));
}

std::optional<OrderPage> page(bool seller, const std::string &order)
{
    const std::string body = R"({"status":200,"order":)" + order + "}";
    if (seller) {
        auto decoded = order_dm_model::orderDModelFromJson(body);
        return decoded.ok() ? sellerOrderPage(*decoded.value) : std::nullopt;
    }
    auto decoded = order_details_model::orderDetailsModelFromJson(body);
    return decoded.ok() ? buyerOrderPage(*decoded.value) : std::nullopt;
}

}  // namespace

// One order as JSON and the four texts its row must show. The expected texts are UTF-8 because of
// the peso sign, hence the fromUtf8 in the comparisons.
struct RowCase {
    const char *what;
    const char *order;
    const char *title, *date, *price, *status;
};

class OrderRowTexts : public ::testing::TestWithParam<RowCase> {};

// Both families show a row alike wherever both records accept the value.
TEST_P(OrderRowTexts, BuyerAndSellerRowsShowTheSameTexts)
{
    const RowCase &c = GetParam();
    // Both rows are decoded before the first check runs, buyer first. A missing row ends the test
    // at the assertion, before anything is read through it.
    for (const auto &row : {buyerRow(c.order), sellerRow(c.order)}) {
        ASSERT_TRUE(row.has_value()) << c.what;
        EXPECT_EQ(row->title, QString::fromUtf8(c.title)) << c.what;
        EXPECT_EQ(row->date, QString::fromUtf8(c.date)) << c.what;
        EXPECT_EQ(row->price, QString::fromUtf8(c.price)) << c.what;
        EXPECT_EQ(row->status, QString::fromUtf8(c.status)) << c.what;
    }
}

// Prices are sent as text in these cases because the buyer's list refuses a JSON number. A time
// without an offset keeps its own date, so 23:30 on March 7 stays March 7, while 03:00 at +08:00
// is 19:00 UTC on March 6.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, OrderRowTexts,
    ::testing::Values(RowCase{"text number and two-decimal price",
                              R"({"id":1,"order_id":"ORD-1","total_price":"1500.00","order_status_text":"Pending",
                            "created_at":"2023-03-07 23:30:00"})",
                              "Order#ORD-1", "Mar 7, 2023", "₱ 1500.00", "Pending"},
                      RowCase{"price with a thousands comma stays as sent",
                              R"({"id":2,"order_id":"A","total_price":"1,500","created_at":"2023-03-07T09:00:00"})",
                              "Order#A", "Mar 7, 2023", "₱ 1,500", ""},
                      RowCase{"an offset date shows its UTC date",
                              R"({"id":3,"order_id":"B","total_price":"1","created_at":"2023-03-07T03:00:00+08:00"})",
                              "Order#B", "Mar 6, 2023", "₱ 1", ""},
                      RowCase{"order_id as a JSON number", R"({"id":4,"order_id":20240007,"total_price":"5"})",
                              "Order#20240007", "", "₱ 5", ""},
                      RowCase{
                          "absent fields read empty after their prefix, not null",
                          R"({"id":5,"order_id":null,"total_price":null,"order_status_text":null,"created_at":null})",
                          "Order#", "", "₱ ", ""}));

TEST(OrderRows, APriceSentAsANumberFailsTheBuyerListButShowsOnTheSellerList)
{
    EXPECT_FALSE(buyerRow(R"({"id":1,"total_price":1500})").has_value());
    // The seller's price keeps the spelling it was sent with: 1500 gains no decimals, 1500.0 keeps
    // its one, and the text form loses only its quotes.
    for (const auto &[json, shown] :
         {std::pair{"1500", "₱ 1500"}, {"1500.0", "₱ 1500.0"}, {"\"1500.00\"", "₱ 1500.00"}}) {
        const auto row = sellerRow(std::string(R"({"id":1,"total_price":)") + json + "}");
        ASSERT_TRUE(row.has_value()) << json;
        EXPECT_EQ(row->price, QString::fromUtf8(shown));
    }
}

TEST(OrderRows, RowsOpenTheRecordIdNotTheOrderNumber)
{
    // The two numbers differ on purpose, so a row that took its id from order_id would give 99 and
    // fail.
    const auto row = buyerRow(R"({"id":57,"order_id":"99"})");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->id, 57);
    // Without an id the order still makes a row, but its id stays unset instead of falling back to
    // order_id.
    EXPECT_FALSE(buyerRow(R"({"order_id":"99"})")->id.has_value());
}

TEST(OrderRows, AnswersWithoutOrdersGiveNoRows)
{
    // The list can be missing at three depths: no data, data without orders, and an empty orders
    // array. Each body must still decode, as its value is read directly.
    for (const char *body : {R"({"status":200})", R"({"data":{}})", R"({"data":{"orders":[]}})"}) {
        EXPECT_TRUE(orderRows(*my_order_model::myOrderModelFromJson(body).value).empty()) << body;
        EXPECT_TRUE(orderRows(*my_new_order_model::myNewAllOrderModelFromJson(body).value).empty()) << body;
    }
}

// paymentStatus is a raw JSON token pasted after the key, so 1 arrives as a number and "1" with
// its quotes as text.
struct BadgeCase {
    const char *paymentStatus;
    bool paid;
};

class OrderBadge : public ::testing::TestWithParam<BadgeCase> {};

// "Paid" only for the number 1; the text "1", 0 and absent are not paid.
TEST_P(OrderBadge, PaidOnlyForTheNumberOne)
{
    const BadgeCase &c = GetParam();
    for (bool seller : {false, true}) {
        const auto shown = page(seller, std::string(R"({"id":1,"payment_status":)") + c.paymentStatus + "}");
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->paid, c.paid) << c.paymentStatus << (seller ? " (seller)" : " (buyer)");
        // Only the buyer of an unpaid order is offered the payment.
        EXPECT_EQ(shown->badge, c.paid ? "Paid" : seller ? "Unpaid" : "Pay Now") << c.paymentStatus;
        // Payable needs both conditions: with status 0 the buyer's page is payable and the
        // seller's is not, and with status 1 neither is.
        EXPECT_EQ(shown->payable, !c.paid && !seller) << c.paymentStatus;
    }
}

// 1.0 equals the number 1 and counts as paid, while true is not converted to 1. The odd types must
// not fail decoding either, since the test requires a page for each value.
INSTANTIATE_TEST_SUITE_P(Values, OrderBadge,
                         ::testing::Values(BadgeCase{"1", true}, BadgeCase{"1.0", true}, BadgeCase{"0", false},
                                           BadgeCase{"null", false}, BadgeCase{"\"1\"", false},
                                           BadgeCase{"true", false}));

TEST(OrderPageTexts, HeaderBandLinesAndAmountsWithTheirOwnSignSpacing)
{
    // The fixture mixes amounts sent as text with amounts sent as numbers (discount 0, price 100),
    // and its last line has no product. The quantities add up to 8 over 3 lines, so counting the
    // wrong thing would show.
    const char *order = R"({"id":57,"order_id":"ORD-9","created_at":"2023-03-07 09:15:00","total_price":"1500.00",
        "discount":0,"payable_amount":"1500.00","paid_amount":"0.00","order_status_text":"Processing",
        "details":[
          {"id":1,"quantity":2,"total":"900.00","product":{"name":"Rice","price":"450.00","first_image":"http://x/r.png"}},
          {"id":2,"quantity":1,"total":"100.00","product":{"name":"Salt","price":100}},
          {"id":3,"quantity":5,"total":"500.00"}]})";
    for (bool seller : {false, true}) {
        const auto shown = page(seller, order);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->title, "Order#57");  // the record id, not the order number
        // The page writes the date in figures without leading zeros, unlike the list rows, which
        // would show "Mar 7, 2023".
        EXPECT_EQ(shown->date, "3/7/2023");
        EXPECT_EQ(shown->productCount, "3");  // lines, not the sum of quantities
        EXPECT_EQ(shown->payment, "₱ 1500.00");
        EXPECT_EQ(shown->statusText, "Processing");
        // Total, payable and paid amounts start with a space before the sign; payment and discount
        // do not. The comparison is exact, so dropping that space fails here.
        EXPECT_EQ(shown->totalAmount, " ₱ 1500.00");
        EXPECT_EQ(shown->discount, "₱ 0");
        EXPECT_EQ(shown->payableAmount, " ₱ 1500.00");
        EXPECT_EQ(shown->paidAmount, " ₱ 0.00");
        ASSERT_EQ(shown->lines.size(), 3u);
        const OrderPageLine &first = shown->lines[0];
        // The lines carry no status of their own; the text above each one is the order's status.
        EXPECT_EQ(first.above, "Processing");
        EXPECT_EQ(first.name, "Rice");
        // The unit price is shown bare, while the line total further down gets the peso sign.
        EXPECT_EQ(first.under, "450.00");
        EXPECT_EQ(first.picture, "http://x/r.png");
        EXPECT_EQ(first.quantity, seller ? " qty- 2" : " qty 2");
        EXPECT_EQ(first.total, "₱ 900.00");
        EXPECT_EQ(shown->lines[1].under, "100");
        // A line without its product still shows, with empty product texts.
        EXPECT_EQ(shown->lines[2].name, "");
        EXPECT_EQ(shown->lines[2].picture, "");
        EXPECT_EQ(shown->lines[2].quantity, seller ? " qty- 5" : " qty 5");
    }
}

TEST(OrderPageTexts, AbsentValuesReadEmptyAndAnAnswerWithoutAnOrderHasNoPage)
{
    for (bool seller : {false, true}) {
        const auto shown = page(seller, R"({"id":3})");
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->date, "");
        EXPECT_EQ(shown->productCount, "0");
        // An absent amount leaves its sign and spacing in place, whereas an absent date or status
        // leaves nothing at all.
        EXPECT_EQ(shown->payment, "₱ ");
        EXPECT_EQ(shown->discount, "₱ ");
        EXPECT_EQ(shown->totalAmount, " ₱ ");
        EXPECT_EQ(shown->statusText, "");
        EXPECT_TRUE(shown->lines.empty());
    }
    // These call the builders directly because page() would also return nothing for a failed
    // decode. Here the answer decodes and the builder itself must report that there is no order.
    EXPECT_FALSE(buyerOrderPage(*order_details_model::orderDetailsModelFromJson(R"({"status":200})").value));
    EXPECT_FALSE(sellerOrderPage(*order_dm_model::orderDModelFromJson(R"({"status":200})").value));
}
