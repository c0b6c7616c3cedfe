// Which answers decode and which fail, per model file, from small fixtures.

#include "model/registry.h"

#include <gtest/gtest.h>

namespace {

// Runs over the registry instead of a list of names, so a newly registered model has to meet these
// shared rules without a test of its own.
TEST(EveryModel, DecodesAnEmptyObjectAndRejectsOtherBodies)
{
    // Registering or removing a model means changing this count. It also stops an empty registry
    // from passing, since the loop below would then check nothing.
    ASSERT_EQ(model::allModels().size(), 25u);
    for (const auto &entry : model::allModels()) {
        // No field is required in any model, so an object without keys is a valid answer.
        EXPECT_TRUE(entry.roundTrip("{}").ok()) << entry.name;
        EXPECT_TRUE(entry.roundTrip(R"({"status":200,"msg":"ok","description":"d"})").ok()) << entry.name;
        // The bodies are of two kinds: text that does not parse as JSON, such as "{" or an HTML
        // error page, and valid JSON whose top level is not an object. Both must come back as a
        // failed result.
        for (const char *body : {"", "[]", "null", "200", "\"ok\"", "{", "<html>Server Error</html>"})
            EXPECT_FALSE(entry.roundTrip(body).ok()) << entry.name << " " << body;
        // status has to be a JSON integer. The text "200" fails, and so does 200.0, although its
        // value is whole.
        EXPECT_FALSE(entry.roundTrip(R"({"status":"200"})").ok()) << entry.name;
        EXPECT_FALSE(entry.roundTrip(R"({"status":200.0})").ok()) << entry.name;
        // The property details take their message and description as any value.
        const bool textsTyped = entry.name != "property_details_model";
        // The expectation flips with the model: property_details_model must accept the number 5 as
        // msg, and the others must reject it.
        EXPECT_EQ(entry.roundTrip(R"({"msg":5})").ok(), !textsTyped) << entry.name;
        EXPECT_EQ(entry.roundTrip(R"({"description":["d"]})").ok(), !textsTyped) << entry.name;
    }
}

// One row of the tables below: the registry name of a model, the answer it is given, and whether
// decoding should succeed. The pointers refer to string literals, so the rows own nothing.
struct RuleCase {
    const char *model;
    const char *body;
    bool ok;
};

// GoogleTest finds this overload through the namespace of RuleCase, so it has to stay beside the
// struct. Without it a failing row would be printed as raw bytes instead of its model and body.
void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.model << " " << c.body;
}

class TypeRules : public ::testing::TestWithParam<RuleCase> {};

// Runs once for each table row. A row expected to fail ends after the success check; a row that
// decodes also has its output decoded a second time.
TEST_P(TypeRules, DecideSuccess)
{
    const auto &c = GetParam();
    const auto *entry = model::findModel(c.model);
    // A misspelled model name in a table stops here and prints the name, before the pointer is
    // used.
    ASSERT_NE(entry, nullptr) << c.model;
    auto result = entry->roundTrip(c.body);
    EXPECT_EQ(result.ok(), c.ok) << result.error;
    if (result.ok()) {
        // What we write back decodes again to the same thing.
        auto again = entry->roundTrip(result->dump());
        ASSERT_TRUE(again.ok()) << again.error;
        // The two outputs are compared with each other and not with the row's body, because
        // encoding may drop fields. The view_invoice_link row, for example, loses its link on the
        // first pass and must then stay the same on the second.
        EXPECT_EQ(again->dump(), result->dump());
    }
}

// Within one user the strictness differs by field: id must be an integer, so "5" fails, while
// api_token may be the number 12345. created_at has to parse as a date, and date_visit has to be
// text, so 20230307 fails. An answer with status 400 and an errors object still decodes, so
// success here means the shape was right, not that the login worked. In the profile,
// available_balance is text only and total_property rejects 3.0.
INSTANTIATE_TEST_SUITE_P(
    Accounts, TypeRules,
    ::testing::Values(
        RuleCase{"login_model", R"({"status":200,"user":{"id":5,"api_token":"abc","user_type":"Buyer","status":1}})",
                 true},
        RuleCase{"login_model", R"({"user":{"id":"5"}})", false},
        RuleCase{"login_model", R"({"user":{"api_token":12345,"user_type":7,"property":[1,null]}})", true},
        RuleCase{"login_model", R"({"user":{"image":5}})", false},
        RuleCase{"login_model", R"({"user":{"created_at":"not a date"}})", false},
        RuleCase{"login_model", R"({"user":{"microsite_visit":[{"id":"x","date_visit":"2023-03-07"}]}})", true},
        RuleCase{"login_model", R"({"user":{"microsite_visit":[{"date_visit":20230307}]}})", false},
        RuleCase{"login_model", R"({"user":[]})", false},
        RuleCase{"login_model", R"({"status":400,"errors":{"email":["The email field is required."]}})", true},
        RuleCase{"forgot_password_model", R"({"status":400,"errors":{"email":["bad"]}})", true},
        RuleCase{"forgot_password_model", R"({"msg":["bad"]})", false},
        RuleCase{"profile_model", R"({"profile":{"id":1,"available_balance":"25.00","created_at":"2023-03-07"}})",
                 true},
        RuleCase{"profile_model", R"({"profile":{"available_balance":25}})", false},
        RuleCase{"profile_model", R"({"profile":{"i_am_owner":"1"}})", false},
        RuleCase{"profile_model", R"({"profile":{"total_property":3.0}})", false}));

// seen takes 1 but not true, so a boolean does not stand in for an integer. A subscription of 5 is
// tolerated like an unknown text, unlike a wrong type in id. One bad element fails a whole list:
// [3,"12"] is rejected because of its second entry. view_invoice_link is checked for type even
// though it is not written back, which is why 0 fails.
INSTANTIATE_TEST_SUITE_P(
    Messaging, TypeRules,
    ::testing::Values(
        RuleCase{"member_model", R"({"conversations":[{"id":1,"seen":1,"members":[{"user_type":"Agent"}]}]})", true},
        RuleCase{"member_model", R"({"conversations":[{"members":[{"user_type":"Martian","subscription":5}]}]})", true},
        RuleCase{"member_model", R"({"conversations":[{"id":"1"}]})", false},
        RuleCase{"member_model", R"({"conversations":[{"seen":true}]})", false},
        RuleCase{"member_model", R"({"conversations":[{"last_message":null,"updated_at":"2023-03-07 10:00:00"}]})",
                 true},
        RuleCase{"member_model", R"({"conversations":{"id":1}})", false},
        RuleCase{"message_detail_model",
                 R"({"members_id":[3,12],"messages":[{"id":1,"created_by":12,"created_invoice_id":9}]})", true},
        RuleCase{"message_detail_model", R"({"members_id":[3,"12"]})", false},
        RuleCase{"message_detail_model", R"({"messages":[{"view_invoice_link":"http://x"}]})", true},
        RuleCase{"message_detail_model", R"({"messages":[{"view_invoice_link":0}]})", false},
        RuleCase{"message_detail_model", R"({"messages":[{"deleted_users_array":["1",2]}]})", false},
        RuleCase{"message_detail_model", R"({"messages":[{"message":{"html":"x"}}]})", false},
        RuleCase{"delete_message_model", R"({"status":200,"message":{"id":15,"deleted_users":"12"}})", true},
        RuleCase{"delete_message_model", R"({"message":{"id":15.0}})", false}));

// my_order_model and my_new_order_model read the same list with opposite strictness: total_price
// 1500 and customer_id "4" fail in the first and pass in the second. The looser one still wants
// text in order_status_text and an integer id inside customer. In order_details_model the order's
// own updated_at may be any text, such as "whenever", but created_at inside a detail must be a
// real date. A detail's price is text only in order_dm_model.
INSTANTIATE_TEST_SUITE_P(
    Orders, TypeRules,
    ::testing::Values(
        RuleCase{"my_order_model", R"({"data":{"orders":[{"id":1,"order_id":"A-1","total_price":"1500.00"}]}})", true},
        RuleCase{"my_order_model", R"({"data":{"orders":[{"total_price":1500}]}})", false},
        RuleCase{"my_order_model", R"({"data":{"orders":[{"customer_id":"4"}]}})", false},
        RuleCase{"my_order_model", R"({"data":{"orders":[{"order_id":1001}]}})", true},
        RuleCase{"my_order_model", R"({"data":{"per_page":"10"}})", false},
        RuleCase{"my_order_model", R"({"data":{"next_page_url":5,"prev_page_url":null}})", true},
        RuleCase{"my_new_order_model",
                 R"({"data":{"orders":[{"total_price":1500,"customer_id":"4","order_status":"2"}]}})", true},
        RuleCase{"my_new_order_model", R"({"data":{"orders":[{"order_status_text":3}]}})", false},
        RuleCase{"my_new_order_model", R"({"data":{"orders":[{"customer":{"id":"4"}}]}})", false},
        RuleCase{
            "order_details_model",
            R"({"order":{"id":1,"payment_status":1,"updated_at":"whenever","details":[{"product":{"price":5,"first_image":"a.png"}}]}})",
            true},
        RuleCase{"order_details_model", R"({"order":{"first_name":1}})", false},
        RuleCase{"order_details_model", R"({"order":{"details":[{"created_at":"x"}]}})", false},
        RuleCase{
            "order_dm_model",
            R"({"order":{"id":1,"order":{"order_id":"ORD-1"},"details":[{"price":"5","product":{"images":[{"id":1}]}}]}})",
            true},
        RuleCase{"order_dm_model", R"({"order":{"order":{"order_id":1}}})", false},
        RuleCase{"order_dm_model", R"({"order":{"details":[{"price":5}]}})", false},
        RuleCase{"order_dm_model", R"({"order":{"details":[{"product":{"peso_price":5}}]}})", false}));

// Similar invoices do not share their rules, so a body that suits one model can fail in another.
// invoices_model wants total_price as text and invoice_status as an integer; my_new_services_model
// accepts 500 and "2". The two detail models are mirrored: my_services_detail_model rejects
// invoice_id 1 but accepts location_text 5, and my_newInvoices_model does the reverse. In the
// inquiry, conv_id may be the text "7", yet phone must not be a number.
INSTANTIATE_TEST_SUITE_P(
    Invoices, TypeRules,
    ::testing::Values(
        RuleCase{"invoices_model",
                 R"({"data":{"invoices":[{"id":1,"total_price":"500","invoice_status":2,"user":{"id":3}}]}})", true},
        RuleCase{"invoices_model", R"({"data":{"invoices":[{"total_price":500}]}})", false},
        RuleCase{"invoices_model", R"({"data":{"invoices":[{"invoice_status":"2"}]}})", false},
        RuleCase{"my_new_services_model", R"({"data":{"invoices":[{"total_price":500,"invoice_status":"2"}]}})", true},
        RuleCase{"my_new_services_model", R"({"data":{"invoices":[{"service_provider":{"id":"3"}}]}})", false},
        RuleCase{"my_services_detail_model",
                 R"({"invoice":{"invoice_id":"INV-1","details":[{"service":{"location_text":5}}]}})", true},
        RuleCase{"my_services_detail_model", R"({"invoice":{"invoice_id":1}})", false},
        RuleCase{"my_newInvoices_model", R"({"invoice":{"invoice_id":1,"due_amount":"5"}})", true},
        RuleCase{"my_newInvoices_model", R"({"invoice":{"details":[{"service":{"location_text":5}}]}})", false},
        RuleCase{"my_services_detail_model", R"({"invoice":{"invoice_status_text":1}})", false},
        RuleCase{"inquery_submit_model", R"({"invoice_inquiry_data":{"id":4,"name":"Ann","conv_id":"7"}})", true},
        RuleCase{"inquery_submit_model", R"({"invoice_inquiry_data":{"phone":9175550000}})", false},
        RuleCase{"all_crteated_invoices_model",
                 R"({"data":{"invoices":[{"id":1,"user":{"id":"3"},"service_provider":{"id":4}}]}})", true},
        RuleCase{"all_crteated_invoices_model", R"({"data":{"invoices":[{"service_provider":{"id":"4"}}]}})", false}));

// The schedule time shows the split most clearly: sched_t 1000 fails in schdule_model and passes
// in book_schduole_model. Price differs in the same way between the services list, which takes
// only text, and the service details, which take 500. Paging in property_model is loose enough for
// a total of "x". Dates nested deep still count: an unreadable created_at inside a product's
// category fails the whole product. The msg list in the property details row passes because that
// model leaves msg untyped, as the test over every model expects.
INSTANTIATE_TEST_SUITE_P(
    CatalogPropertiesWallet, TypeRules,
    ::testing::Values(
        RuleCase{"my_services_model", R"({"services":[{"id":1,"price":"500"}]})", true},
        RuleCase{"my_services_model", R"({"services":[{"price":500}]})", false},
        RuleCase{
            "services_details_model",
            R"({"service":{"price":500,"added_by":{"services":[{"id":1}]},"service_details":[{"id":"f","feature":"Wifi"}]}})",
            true},
        RuleCase{"services_details_model", R"({"service":{"service_details":[{"feature":1}]}})", false},
        RuleCase{"my_new_product_model", R"({"products":[{"id":1,"price":99.5,"available_stock":"3"}]})", true},
        RuleCase{"my_new_product_model", R"({"products":[{"category_name":1}]})", false},
        RuleCase{"my_product_details_model",
                 R"({"product":{"sub_category":{"id":1},"reviews":[{"comment":"good","created_at":"2023-03-07"}]}})",
                 true},
        RuleCase{"my_product_details_model", R"({"product":{"category":{"created_at":"nope"}}})", false},
        RuleCase{
            "property_model",
            R"({"data":{"per_page":"10","total":"x","properties":[{"id":1,"inquiry":"Sale","added_by":{"id":"u1","name":"Someone"}}]}})",
            true},
        RuleCase{"property_model", R"({"data":{"properties":[{"inquiry":1}]}})", false},
        RuleCase{"property_details_model",
                 R"({"msg":["x"],"property":{"units":[{"bed":2}],"property_photo":[{"id":"p","image":"/a.jpg"}]}})",
                 true},
        RuleCase{"property_details_model", R"({"property":{"added_by":{"phone":639175550000}}})", false},
        RuleCase{"property_details_model", R"({"property":{"property_schedule":[{"sched_d":"2023-03-07"}]}})", true},
        RuleCase{"schdule_model",
                 R"({"schedules":[{"id":1,"sched_d":"2023-03-07","sched_t":"10:00","ddate":"Mar 7"}]})", true},
        RuleCase{"schdule_model", R"({"schedules":[{"sched_t":1000}]})", false},
        RuleCase{"book_schduole_model",
                 R"({"data":{"schedules":[{"sched_t":1000,"created_at":5,"property":{"name":"Loft"}}]}})", true},
        RuleCase{"book_schduole_model", R"({"data":{"schedules":[{"property":{"id":"1"}}]}})", false},
        RuleCase{
            "trasaction_history_model",
            R"({"data":{"transaction_history":[{"id":1,"payment_amount":500,"created_at":"2023-03-07T03:00:00Z"}]}})",
            true},
        RuleCase{"trasaction_history_model",
                 R"({"data":{"transaction_history":[{"payment_method_image_full_url":5}]}})", false}));

}  // namespace
