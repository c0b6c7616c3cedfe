// Decoded records as the screens read them.

#include "core/display.h"
#include "core/text_form.h"
#include "model/booked_schedules_model.h"
#include "model/created_invoices_model.h"
#include "model/delete_message_model.h"
#include "model/invoices_model.h"
#include "model/login_model.h"
#include "model/member_model.h"
#include "model/message_detail_model.h"
#include "model/my_new_order_model.h"
#include "model/my_order_model.h"
#include "model/my_services_detail_model.h"
#include "model/property_model.h"
#include "model/transaction_history_model.h"

#include <gtest/gtest.h>

namespace {

// One body goes through two decoders: my_order_model takes total_price only as text, so the number
// 1500 fails the whole answer, while my_new_order_model keeps the value as it came.
TEST(OrderLists, TotalPriceAsNumberFailsForBuyerAndShowsForSeller)
{
    const char *body = R"({"data":{"orders":[{"id":7,"order_id":1001,"total_price":1500}]}})";
    EXPECT_FALSE(my_order_model::myOrderModelFromJson(body).ok());

    auto seller = my_new_order_model::myNewAllOrderModelFromJson(body);
    ASSERT_TRUE(seller.ok()) << seller.error;
    const auto &order = seller->data->orders->at(0);
    // money puts "₱ " before the text it is given and does not reformat it, so 1500 shows without
    // decimals here and the text "1500.00" below keeps its two.
    EXPECT_EQ(core::money(core::textForm(order.total_price)), "₱ 1500");
    EXPECT_EQ("Order#" + core::textForm(order.order_id), "Order#1001");

    auto buyer = my_order_model::myOrderModelFromJson(R"({"data":{"orders":[{"total_price":"1500.00"}]}})");
    ASSERT_TRUE(buyer.ok());
    EXPECT_EQ(core::money(core::textForm(buyer->data->orders->at(0).total_price)), "₱ 1500.00");
}

// 03:00 at +08:00 is 19:00 UTC on the day before, so the first case must show March 6 although its
// text says March 7.
TEST(OrderLists, CreatedAtIsShownAsItsUtcDate)
{
    struct Case {
        const char *createdAt;
        const char *list;
        const char *detail;
    };
    // The second time has no offset and sits half an hour before midnight, so a shift forward of
    // 30 minutes or more would turn it into March 8 and fail the case.
    for (const Case &c : {Case{"2023-03-07T03:00:00+08:00", "Mar 6, 2023", "3/6/2023"},
                          Case{"2023-03-07 23:30:00", "Mar 7, 2023", "3/7/2023"}}) {
        const std::string body = std::string(R"({"data":{"orders":[{"created_at":")") + c.createdAt + R"("}]}})";
        auto d = my_order_model::myOrderModelFromJson(body);
        ASSERT_TRUE(d.ok()) << d.error;
        const auto &at = d->data->orders->at(0).created_at;
        ASSERT_TRUE(at);
        EXPECT_EQ(core::formatYMMMd(*at), c.list);
        EXPECT_EQ(core::formatYMd(*at), c.detail);
    }
}

// A screen can meet a page without rows in several forms, and the decoder keeps them apart: data
// absent, data present without its list, and a list that is present but empty. None of them is a
// decode error.
TEST(PageEnvelope, NullDataMissingListAndEmptyList)
{
    auto nullData = invoices_model::invoicesOrderModelFromJson(R"({"status":200,"data":null})");
    ASSERT_TRUE(nullData.ok());
    EXPECT_FALSE(nullData->data);

    // The missing key leaves orders unset rather than empty, so callers have to test it before
    // reading rows.
    auto noList = my_order_model::myOrderModelFromJson(R"({"data":{"total":0}})");
    ASSERT_TRUE(noList.ok());
    ASSERT_TRUE(noList->data);
    EXPECT_FALSE(noList->data->orders);

    auto emptyList = booked_schedules_model::bookSchduleModelFromJson(R"({"data":{"schedules":[]}})");
    ASSERT_TRUE(emptyList.ok());
    ASSERT_TRUE(emptyList->data->schedules);
    EXPECT_TRUE(emptyList->data->schedules->empty());

    // Leaving data out gives the same unset field as the explicit null above.
    auto history = transaction_history_model::trasactionHistoryModelFromJson(R"({"msg":"ok"})");
    ASSERT_TRUE(history.ok());
    EXPECT_FALSE(history->data);
}

// An unrecognised user type does not fail the conversation, it only leaves that member's field
// unset. The empty text counts as recognised and has its own value, EMPTY, so it differs from
// "Martian".
TEST(Conversations, UnknownUserTypeIsAbsentKnownOnesMap)
{
    auto d = member_model::memberModelFromJson(
        R"({"conversations":[{"id":3,"members":[{"user_type":"Martian"},{"user_type":"Services Provider","subscription":"Gold"},{"user_type":""}]}]})");
    ASSERT_TRUE(d.ok()) << d.error;
    const auto &members = *d->conversations->at(0).members;
    EXPECT_FALSE(members[0].user_type);
    EXPECT_EQ(members[1].user_type, member_model::UserType::SERVICES_PROVIDER);
    EXPECT_EQ(members[1].subscription, member_model::Subscription::GOLD);
    EXPECT_EQ(members[2].user_type, member_model::UserType::EMPTY);
    // The encoder writes the server's wording with its space, not the enumerator's spelling. The
    // unrecognised text is not kept, so it comes back as null.
    EXPECT_EQ(member_model::toJson(members[1])["user_type"], "Services Provider");
    EXPECT_TRUE(member_model::toJson(members[0])["user_type"].is_null());
}

TEST(Login, UserEncoderLeavesOutImageAndWritesVisitDates)
{
    auto d = login_model::loginResFromJson(
        R"({"status":200,"user":{"id":5,"api_token":"tok","image":"me.png","name":null,
            "microsite_visit":[{"date_visit":"2023-03-07T10:00:00","date_created":"2023-03-07T10:00:00Z"}]}})");
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d->user->image, "me.png");
    // textForm turns a null into the four letters "null", so code that shows a name has to check
    // for null first.
    EXPECT_EQ(core::textForm(d->user->name), "null");
    EXPECT_EQ(core::textForm(d->user->api_token) + "&&" + "ab12c", "tok&&ab12c");
    const auto out = login_model::toJson(*d);
    // The image was read above, so its absence here is the encoder's doing. A null name, by
    // contrast, still gets its key.
    EXPECT_FALSE(out["user"].contains("image"));
    EXPECT_TRUE(out["user"].contains("name"));
    // date_visit is cut to its day when written, so 10:00:00 is lost, while date_created keeps its
    // time and the Z.
    EXPECT_EQ(out["user"]["microsite_visit"][0]["date_visit"], "2023-03-07");
    EXPECT_EQ(out["user"]["microsite_visit"][0]["date_created"], "2023-03-07T10:00:00Z");
}

TEST(Messages, KeptFieldsAndTheOnesNotWritten)
{
    // The two messages give created_by once as a number and once as text, and both must decode
    // within the same list.
    auto d = message_detail_model::messageDetailModelFromJson(
        R"({"members_id":[3,12],"messages":[{"id":1,"created_by":12,"message":"&lt;b&gt;Hi&lt;/b&gt;",
            "deleted_users":[12],"view_invoice_link":"http://x"},{"id":2,"created_by":"3"}]})");
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(*d->members_id, (std::vector<std::int64_t>{3, 12}));
    const auto &first = d->messages->at(0);
    EXPECT_EQ(core::textForm(first.created_by), "12");
    EXPECT_TRUE(first.deleted_users);
    EXPECT_FALSE(d->messages->at(1).deleted_users);
    // The first message did carry a link, so this shows that the encoder drops it.
    EXPECT_FALSE(message_detail_model::toJson(first).contains("view_invoice_link"));

    // Here message is an object with its own id, whereas in the conversation above it is the text
    // of the message.
    auto deleted = delete_message_model::deleteModelFromJson(R"({"message":{"id":15,"conversation_id":4}})");
    ASSERT_TRUE(deleted.ok());
    EXPECT_EQ(deleted->message->id, 15);
}

// invoice_status_text is only an input: it can be read after decoding but is gone from the written
// invoice, so it cannot be recovered from that output.
TEST(InvoiceDetails, StatusTextIsReadButNotWritten)
{
    auto d = my_services_detail_model::myServicesDetailsModelFromJson(
        R"({"invoice":{"id":9,"invoice_status_text":"Paid","total_price":500}})");
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d->invoice->invoice_status_text, "Paid");
    EXPECT_FALSE(my_services_detail_model::toJson(*d)["invoice"].contains("invoice_status_text"));
    EXPECT_EQ(core::textForm(d->invoice->total_price), "500");
}

// The two ids in one invoice follow different rules: the user's may be text such as "u-3", the
// provider's has to be an integer. The rejected form, a provider id of "4", is in the rule tables.
TEST(CreatedInvoices, UserIdIsAnyProviderIdIsInteger)
{
    auto d = created_invoices_model::allCreatedInvoiceModelFromJson(
        R"({"data":{"current_page":2,"invoices":[{"id":1,"user":{"id":"u-3"},"service_provider":{"id":4}}]}})");
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d->data->current_page, 2);
    EXPECT_EQ(core::textForm(d->data->invoices->at(0).user->id), "u-3");
}

// The name and email of added_by are matched against fixed sets of texts, and a value outside them
// is dropped without an error. property_type is plain text and comes through unchanged.
TEST(Properties, PagingIsAnyAndAddedByTextsOutsideTheirSetAreAbsent)
{
    auto d = property_model::myPropertyModelFromJson(
        R"({"data":{"per_page":"10","properties":[{"id":1,"property_type":"Apartment or Condominium",
            "peso_price":"₱1,000","added_by":{"id":2,"name":"Someone Else","email":"x@y.z"}}]}})");
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(core::textForm(d->data->per_page), "10");
    const auto &p = d->data->properties->at(0);
    EXPECT_EQ(p.property_type, "Apartment or Condominium");
    EXPECT_FALSE(p.added_by->name);
    EXPECT_FALSE(p.added_by->email);
    EXPECT_EQ(core::textForm(p.peso_price), "₱1,000");
}

}  // namespace
