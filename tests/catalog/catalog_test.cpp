// The services pages: their texts from the records, and every way a load ends.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "catalog/product_details_state.h"
#include "catalog/products_screen_state.h"
#include "catalog/service_details_state.h"
#include "catalog/services_screen_state.h"
#include "demo_server.h"
#include "page_state_names.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "screen_test.h"
#include "wait.h"

using namespace catalog;
using test_support::waitUntil;
using ui::PageState;

// Feeds literal JSON through the decoder and the view builders, so no server or screen takes part.
// The second service carries only an id, which shows what the other texts become when their fields
// are missing.
TEST(ServiceTexts, PriceOnTheRowAndOnTheDetailsPage)
{
    const auto list = my_services_model::mySerivicesModelFromJson(
        R"({"services":[{"id":11,"name":"Aircon","price":"500","first_image":"http://h/a.png"},{"id":9007199254740993}]})");
    ASSERT_TRUE(list.ok()) << list.error;
    const std::vector<ServiceRow> rows = serviceRows(*list.value);
    ASSERT_EQ(rows.size(), 2u);
    // The row joins the sign and the price directly, while the details page puts a space between
    // them: "₱500" here, "₱ 500" below. The row's name gets a trailing space.
    EXPECT_EQ(rows[0].price, "₱500");
    EXPECT_EQ(rows[0].name, "Aircon ");
    EXPECT_EQ(rows[0].picture, "http://h/a.png");
    // With no price in the record the sign is left standing alone.
    EXPECT_EQ(rows[1].price, "₱");
    EXPECT_EQ(rows[1].serviceId, "9007199254740993");  // past what a double or an int holds

    // The price is text in the list above and a number here; both forms have to decode and show
    // the same digits.
    const auto details = services_details_model::mySerivicesDetailsModelFromJson(
        R"({"description":"<p>Deep <b>clean</b><img src=\"http://x/t.png\"></p>",
            "service":{"price":500,"category":"Cleaning",
                       "service_details":[{"feature":"One"},{"feature":"Two"},{"feature":"Three"}],
                       "added_by":{"name":"Ana Cruz","email":"a@x.ph"}}})");
    ASSERT_TRUE(details.ok()) << details.error;
    const ServiceDetailsView view = serviceDetailsView(*details.value);
    EXPECT_EQ(view.price, "₱ 500");
    EXPECT_EQ(view.features, QStringList({"One", "Two", "Three"}));
    // The image is dropped while the paragraph and bold markup stay. The label belongs to the text
    // itself, so it remains even when there is no description, as the bare view shows.
    EXPECT_EQ(view.description, "Description : <p>Deep <b>clean</b></p>");
    EXPECT_EQ(view.ownerName, "Ana Cruz");

    const ServiceDetailsView bare =
        serviceDetailsView(*services_details_model::mySerivicesDetailsModelFromJson("{}").value);
    EXPECT_EQ(bare.description, "Description : ");
    EXPECT_TRUE(bare.features.isEmpty());
}

TEST(ProductTexts, CardsShowTextFormsAndDetailsShowReviews)
{
    const auto list = my_new_product_model::myNewProductmodelFromJson(
        R"({"products":[{"id":21,"name":"Chair","price":250.0,"available_stock":0},{"id":22,"price":"980.00"}]})");
    ASSERT_TRUE(list.ok()) << list.error;
    const std::vector<ProductRow> rows = productRows(*list.value);
    ASSERT_EQ(rows.size(), 2u);
    // A price is shown the way its record wrote it: the number 250.0 keeps its decimal and the
    // string "980.00" keeps both zeros.
    EXPECT_EQ(rows[0].price, "250.0");
    EXPECT_EQ(rows[0].stock, "0");
    EXPECT_EQ(rows[1].price, "980.00");
    // No stock and unknown stock stay apart: 0 shows as "0", a missing field as an empty text.
    EXPECT_EQ(rows[1].stock, "");

    const auto details = my_product_details_model::myNewProductdetailsModelFromJson(
        R"({"product":{"name":"Chair","price":"2450.00","category":{"name":"Furniture"},
            "description":"<p>Made in <b>Cebu</b><a href=\"http://x\">link</a></p>",
            "reviews":[{"comment":"Nice","created_at":"2024-02-20T04:00:00.000Z"},{"comment":"Late",
                        "created_at":"2024-03-01T23:30:00.000-02:00"}]}})");
    ASSERT_TRUE(details.ok()) << details.error;
    const ProductDetailsView view = productDetailsView(*details.value);
    EXPECT_EQ(view.price, "₱ 2450.00");
    EXPECT_EQ(view.category, "Furniture");
    // Only the link's tags go; its text stays in the sentence.
    EXPECT_EQ(view.description, "Description : <p>Made in <b>Cebu</b>link</p>");
    ASSERT_EQ(view.reviews.size(), 2u);
    EXPECT_EQ(view.reviews[0].date, "Feb 20, 2024");
    // 23:30 at two hours behind UTC is 01:30 UTC on the next day, so a review stamped March 1 is
    // dated March 2.
    EXPECT_EQ(view.reviews[1].date, "Mar 2, 2024");
}

class CatalogScreens : public test_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        server.resetControl();
        signInAs("provider@demo.ph");
    }
};

// Each row of the table scripts one outcome, loads the list and then the details page, and
// compares where each page ends up.
TEST_F(CatalogScreens, EveryLoadEndsItsSpinnerAndSaysWhatHappened)
{
    const QString get = QStringLiteral("GET");
    // A refusal asks a list's member to sign in; a page of one record offers "Try again" for it.
    const struct {
        const char *what;
        // Scripts the server's reply for the path about to be loaded. The "records" row does
        // nothing, so the server's own data comes back.
        std::function<void(const QString &)> arm;
        PageState list;
        // Kept apart from the list's state because the same reply can end differently: a body
        // without records makes the list Empty but the details page Shown, and a 401 gives SignIn
        // on the list but Failed here.
        PageState details;
    } outcomes[] = {
        {"records", [&](const QString &) {}, PageState::Rows, PageState::Shown},
        {"no records", [&](const QString &path) { server.answerNext(get, path, 200, R"({"status":200})"); },
         PageState::Empty, PageState::Shown},
        {"refused", [&](const QString &path) { server.answerNext(get, path, 401, "{}"); }, PageState::SignIn,
         PageState::Failed},
        {"no answer", [&](const QString &path) { server.dropNext(get, path, 2); }, PageState::Failed,
         PageState::Failed},
        {"unreadable", [&](const QString &path) { server.answerNext(get, path, 200, "not json"); }, PageState::Failed,
         PageState::Failed},
    };
    for (const auto &outcome : outcomes) {
        SCOPED_TRACE(outcome.what);
        // The reply has to be scripted before the load starts, or the request could be answered
        // with the ordinary data.
        outcome.arm(QStringLiteral("/api/v1/my-services"));
        MyNewServicesScreen222State list;
        // A page counts as loading from construction, before any request is made, so it does not
        // pass for an empty one in between.
        EXPECT_EQ(list.pageState(), PageState::Loading);
        list.getAllInvoicesData();
        // Stops the test if the spinner is still on at the time limit, since the page state would
        // then say nothing about the outcome.
        ASSERT_TRUE(waitUntil([&] { return !list.loading(); }, 8000));
        EXPECT_EQ(list.pageState(), outcome.list);

        // The id in this path must equal the serviceId set below, otherwise the scripted reply is
        // never the one used.
        outcome.arm(QStringLiteral("/api/v1/my-services/details/11"));
        ServicesDetailsScrenn22State details;
        details.setProperty("serviceId", 11);
        details.getAllInvoicesData();
        ASSERT_TRUE(waitUntil([&] { return !details.loading(); }, 8000));
        EXPECT_EQ(details.pageState(), outcome.details);
        // Only the unscripted load returns a real record whose name can be compared.
        if (outcome.list == PageState::Rows) {
            EXPECT_EQ(details.name(), "Aircon Cleaning");
        }
    }
}

// An id is one path segment of the record's address: one that would climb to another address once the
// server normalises it fails without a request, like any id the server does not know.
TEST_F(CatalogScreens, AnIdThatIsNoRecordsAsksTheServerNothing)
{
    // Covers plain dot segments, a percent-encoded one and one in the middle of an id that
    // otherwise starts like a real one.
    for (const char *id : {"..", ".", "%2E%2E", "11/../12"}) {
        server.resetControl();
        SSState details;
        details.setProperty("productId", QString::fromUtf8(id));
        details.getAllInvoicesData();
        ASSERT_TRUE(waitUntil([&] { return !details.loading(); }, 8000)) << id;
        EXPECT_EQ(details.pageState(), PageState::Failed) << id;
        // Any request the server did record must still lie under the product details address; an
        // id that climbed out of it would show here with the path it reached.
        for (const auto &request : server.receivedRequests())
            EXPECT_TRUE(request.path.startsWith("/api/v1/my-products/details/"))
                << id << " reached " << request.path.toStdString();
    }
}
