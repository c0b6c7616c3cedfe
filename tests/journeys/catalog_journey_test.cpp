// A services provider's own services: the list from the tab, one service's page, and back.
#include "journey.h"

using test_support::Journey;
using test_support::ReceivedRequest;

namespace {

using CatalogJourney = Journey;

// The path runs from the tab to one service and back. Requests are counted at both ends, so a list
// that reloads on return fails even if it looks the same.
TEST_F(CatalogJourney, ProviderOpensAServiceFromTheirList)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Services"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Services"));
    // The wait of up to ten seconds is for the list's answer. It is fatal, because the row names
    // below are read at once, without waiting.
    ASSERT_TRUE(sees("Aircon Cleaning ", 10000));
    EXPECT_TRUE(sees("₱1500.00"));
    EXPECT_EQ(received("GET", "/my-services").size(), 1);
    // Each row reads what it shows: the name, then the price.
    EXPECT_EQ(member().namesOf(QAccessible::ListItem),
              QStringList({"Aircon Cleaning, ₱1500.00", "Plumbing Repair, ₱800.00", "House Deep Cleaning, ₱2500.00",
                           "Electrical Wiring Check, ₱1200.00"}));

    ASSERT_TRUE(press(QAccessible::ListItem, "Aircon Cleaning, ₱1500.00"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Services Details"));
    // The page writes the price with a space after the peso sign, the list row without one, so
    // this text tells the loaded page from the row just pressed.
    ASSERT_TRUE(sees("₱ 1500.00", 10000));
    EXPECT_TRUE(sees("Home Maintenance"));
    EXPECT_TRUE(sees("Service Features"));
    EXPECT_TRUE(sees("Chemical wash of coils"));
    EXPECT_TRUE(sees("Ana Cruz"));
    EXPECT_TRUE(sees("provider@demo.ph"));
    EXPECT_TRUE(
        sees("Description : Full cleaning of window-type and split-type air conditioners, chemical wash included."));
    EXPECT_EQ(received("GET", "/my-services/details/11").size(), 1);

    // Back to the list, which does not load again.
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Services"));
    // Still 1 as before the row was opened; a reload on return would make it 2.
    EXPECT_EQ(received("GET", "/my-services").size(), 1);
}

// Same shape as the services journey, but entered from the menu, with reviews on the product's
// page.
TEST_F(CatalogJourney, ProviderReadsAProductAndItsReviews)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "My Product"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Product"));
    ASSERT_TRUE(sees("Native Rattan Chair", 10000));
    EXPECT_EQ(received("GET", "/my-products").size(), 1);
    // Each card reads its three columns, a label with its value; none in stock reads as 0.
    EXPECT_TRUE(shows(QAccessible::ListItem, "Name Native Rattan Chair, Price 2450.00, Stock 12"));
    // The zero case: a stock of 0 must stay in the name as a number, not drop out as if it were
    // missing.
    EXPECT_TRUE(shows(QAccessible::ListItem, "Name Capiz Shell Lamp, Price 1350.00, Stock 0"));

    // A row is found by its whole composed name, so a change to a label, the price format or the
    // order of columns breaks this step.
    ASSERT_TRUE(press(QAccessible::ListItem, "Name Native Rattan Chair, Price 2450.00, Stock 12"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Product Details"));
    ASSERT_TRUE(sees("₱ 2450.00", 10000));
    EXPECT_TRUE(sees("Furniture"));
    EXPECT_TRUE(sees("Description : Handwoven rattan chair made in Cebu. Sturdy and light."));
    EXPECT_TRUE(sees("Rate Us And Write A Review"));
    EXPECT_TRUE(sees("Maganda at matibay! Fast delivery to Quezon City."));
    EXPECT_TRUE(sees("Feb 20, 2024"));
    EXPECT_TRUE(sees("Nice chair, a bit smaller than expected."));
    EXPECT_EQ(received("GET", "/my-products/details/21").size(), 1);

    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Product"));
    EXPECT_EQ(received("GET", "/my-products").size(), 1);
}

}  // namespace
