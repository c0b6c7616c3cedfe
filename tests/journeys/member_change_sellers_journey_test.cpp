// One member after another among those who sell: agent Jose with his properties, viewing schedules and
// booked viewings signs out, provider Ana signs in there and uses her services, products, seller orders,
// created invoices and wallet, then leaves through the "Please login" prompt of her services while still
// signed in, and admin Ramon signs in there. Every load of Ramon's fails (an error status or no answer):
// nothing of Jose or Ana shows to him by the back key, in the catalog, the booked viewings, the seller
// orders, the created invoices, the wallet or the profile.
#include "journey.h"
#include "member_change.h"
#include "wait.h"

using namespace member_change;

namespace {

const QStringList ofJose = {"Avida Towers", "Bungalow in Lahug", "Studio near UP Diliman", "Jose Reyes"};
// Ana's own, and her customers as her created invoices name them.
const QStringList ofAna = {"Ana Cruz", "Aircon Cleaning", "Plumbing Repair", "Native Rattan",
                           "Caruncho", "ORD-2024-",       "INV-2024-",       "Maria Santos"};

class Sellers : public MemberChangeJourney, public ::testing::WithParamInterface<Failure> {
protected:
    // Opens a side-menu entry of the page on top.
    ::testing::AssertionResult openFromMenu(const QString &entry)
    {
        if (auto r = press(QAccessible::Button, "Menu"); !r)
            return r;
        return press(QAccessible::ListItem, entry);
    }

    // Everything the member saw of these two, by the back key too.
    QStringList ofBoth() const { return ofJose + ofAna; }
};

TEST_P(Sellers, NothingOfTheEarlierMembersShowsToTheNext)
{
    // Jose: his properties, one of them in detail, its viewing schedules and the booked viewings.
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Property"));
    ASSERT_TRUE(sees("Avida Towers 2BR Condo", 10000));
    ASSERT_TRUE(
        press(QAccessible::ListItem, nameStarting(QAccessible::ListItem, "Rent or Lease, Apartment or "
                                                                         "Condominium, Avida Towers 2BR Condo, ")));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Property Details"));
    ASSERT_TRUE(sees("Jose Reyes", 10000));
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));
    ASSERT_TRUE(openFromMenu("Booked Schedules"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Booked Schedules"));
    ASSERT_TRUE(sees("Avida Towers 2BR Condo", 10000));
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));

    // He signs out from the property list's menu; the replacement of his push registration fails.
    if (GetParam() == Failure::Status)
        ASSERT_TRUE(server().answerNext("POST", "/api/v1/update-fcm-token", 500, "{}"));
    else
        ASSERT_TRUE(server().dropNext("POST", "/api/v1/update-fcm-token"));
    ASSERT_TRUE(openFromMenu("Logout"));
    ASSERT_TRUE(press(QAccessible::Button, "Yes"));
    ASSERT_TRUE(sees("Login Account"));
    expectBackKeyFindsNothingOf(ofJose);

    // Ana signs in there and uses her pages.
    ASSERT_TRUE(signInHere("provider@demo.ph"));
    EXPECT_TRUE(showsNothingOf(ofJose));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Services"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Aircon Cleaning, ₱1500.00", 10000));
    ASSERT_TRUE(press(QAccessible::PageTab, "Chat"));
    ASSERT_TRUE(openFromMenu("My Product"));
    ASSERT_TRUE(sees("Native Rattan Chair", 10000));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(openFromMenu("Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Products"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Order#ORD-2024-0005, May 6, 2024, ₱ 2600.00, Pending", 10000));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(openFromMenu("Invoices"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Maria Santos, buyer@demo.ph, ₱ 750.00", 10000));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Wallet"));
    ASSERT_TRUE(sees("Ana Cruz", 10000));

    // Still signed in, she leaves by the prompt her services show when the server refuses them.
    ASSERT_TRUE(server().answerNext("GET", "/api/v1/my-services", 500, "{}"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Services"));
    ASSERT_TRUE(press(QAccessible::Button, "Please login"));
    ASSERT_TRUE(sees("Login Account"));
    expectBackKeyFindsNothingOf(ofAna);

    // Ramon signs in there, and every load of his fails.
    resetServer();
    ASSERT_TRUE(failEveryLoad(GetParam()));
    ASSERT_TRUE(signInHere("admin@demo.ph"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_TRUE(showsNothingOf(ofBoth()));

    const QStringList nothingLoaded = {"Please login", "Try again"};
    ASSERT_TRUE(press(QAccessible::PageTab, "Property"));  // his services, for members of his kind
    EXPECT_TRUE(placeShowsNothingOf("services", {"/my-services"}, nothingLoaded, ofBoth()));
    ASSERT_TRUE(press(QAccessible::PageTab, "Chat"));
    ASSERT_TRUE(openFromMenu("Booked Schedules"));
    EXPECT_TRUE(placeShowsNothingOf("booked viewings", {"/booked-schedules"}, nothingLoaded, ofBoth()));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(openFromMenu("Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Products"));
    EXPECT_TRUE(
        placeShowsNothingOf("seller orders", {"/orders/all"}, nothingLoaded + QStringList{"No Order Found"}, ofBoth()));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(openFromMenu("Invoices"));
    EXPECT_TRUE(placeShowsNothingOf("created invoices", {"/invoice/created/all"},
                                    nothingLoaded + QStringList{"No Invoices History"}, ofBoth()));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Wallet"));
    EXPECT_TRUE(placeShowsNothingOf("wallet", {"/profile"}, {"Available Funds"}, ofBoth()));
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    EXPECT_TRUE(placeShowsNothingOf("profile", {"/profile"}, {"May Be Internet Issue"}, ofBoth()));
}

INSTANTIATE_TEST_SUITE_P(Loads, Sellers, ::testing::Values(Failure::Status, Failure::NoAnswer),
                         [](const ::testing::TestParamInfo<Failure> &info) {
                             return std::string(info.param == Failure::Status ? "FailingWithErrorStatuses"
                                                                              : "FailingWithoutAnswers");
                         });

}  // namespace
