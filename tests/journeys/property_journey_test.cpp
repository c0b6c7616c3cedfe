// An agent's properties: the list, a property's details and its telephone action, the row menu, a new
// viewing schedule picked and saved, the schedule list, and the booked viewings.
#include <QDate>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

#include "journey.h"
#include "ui/navigator.h"
#include "wait.h"

using test_support::Journey;
using test_support::ReceivedRequest;

namespace {

// Stands in for the desktop's dialler: records the addresses it is asked to open, starts nothing.
class DiallerStandIn : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class PropertyJourney : public Journey {
protected:
    // A picker is gone once "OK" has been taken: its own "OK" must not be pressed again.
    ::testing::AssertionResult pickerCloses(const QString &name)
    {
        if (test_support::waitUntil([&] { return !member().namesOf(QAccessible::Dialog).contains(name); }, 3000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name.toStdString() << " stayed open:\n"
                                             << member().dump().toStdString();
    }
};

TEST_F(PropertyJourney, AgentListsDetailsAndSchedulesAViewing)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));

    const QString avida = "Rent or Lease, Apartment or Condominium, Avida Towers 2BR Condo, ₱ 25,000.00, Avida Towers "
                          "Centera, EDSA corner Reliance, Mandaluyong City, 2 Bed, 1 Bath, 650 sqft";
    // The Property tab: one card per property, with the unit's facts.
    ASSERT_TRUE(press(QAccessible::PageTab, "Property"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));
    ASSERT_TRUE(sees("Avida Towers 2BR Condo", 10000));
    EXPECT_TRUE(sees("Studio near UP Diliman"));
    EXPECT_TRUE(sees("2 Bed"));
    EXPECT_TRUE(sees("1 Bath"));
    EXPECT_TRUE(sees("650 sqft"));
    EXPECT_TRUE(sees("Rent or Lease"));
    // Each card reads what it shows: the offer kind on the photo, then the facts beside it.
    EXPECT_EQ(
        member().namesOf(QAccessible::ListItem),
        QStringList({avida,
                     "For Sale, House and Lot, Bungalow in Lahug, ₱ 8,500,000.00, Lahug, Cebu City, 3 Bed, 2 Bath, "
                     "sqft",
                     "Rent or Lease, Apartment or Condominium, Studio near UP Diliman, ₱ 12,000.00, Maginhawa Street, "
                     "Teachers Village, Quezon City, 1 Bed, 1 Bath, 280 sqft"}));
    const QList<ReceivedRequest> lists = received("GET", "/my-properties");
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(lists.last().query.value("keyword"), QString());
    EXPECT_TRUE(lists.last().authorization.startsWith("Bearer "));

    // A card opens its details, loaded once; the telephone goes to the desktop's dialler.
    DiallerStandIn dialler;
    QDesktopServices::setUrlHandler("tel", &dialler, "open");
    resetServer();
    ASSERT_TRUE(press(QAccessible::ListItem, avida));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Property Details"));
    ASSERT_TRUE(sees("₱ 25000.00", 10000));
    EXPECT_TRUE(sees("2 Bedrooms"));
    EXPECT_TRUE(sees("1 Bathrooms"));
    EXPECT_TRUE(sees("650 Sq fit"));
    EXPECT_TRUE(sees("Jose Reyes"));
    EXPECT_TRUE(sees("Property owner"));
    EXPECT_TRUE(shows(QAccessible::Graphic, "Photo 3 of Avida Towers 2BR Condo"));
    ASSERT_TRUE(press(QAccessible::Button, "Call the owner"));
    QDesktopServices::unsetUrlHandler("tel");
    ASSERT_EQ(dialler.opened.size(), 1);
    EXPECT_EQ(dialler.opened[0].toString(), "tel:+63 918 555 0202");
    EXPECT_EQ(received("GET", "/my-properties/details/31").size(), 1);
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));

    // The row menu: the property's schedules, none yet.
    ASSERT_TRUE(press(QAccessible::Button, "Options for Studio near UP Diliman"));
    ASSERT_TRUE(shows(QAccessible::Dialog, "Property actions"));
    ASSERT_TRUE(shows(QAccessible::Button, "Add Schedule"));
    ASSERT_TRUE(press(QAccessible::Button, "View Schedule"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Schedeule"));
    ASSERT_TRUE(sees("No Schdule List", 10000));
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));
    ASSERT_TRUE(press(QAccessible::Button, "Add Schedule"));  // the dialog is there again

    // Save with nothing entered says what is missing and sends nothing.
    resetServer();
    ASSERT_TRUE(shows(QAccessible::Dialog, "Add Schedule"));
    ASSERT_TRUE(press(QAccessible::Button, "Save"));
    ASSERT_TRUE(sees("your Date empty"));
    ASSERT_TRUE(sees("your Time empty"));

    // The 7th of this month and 2:05 PM, picked.
    const QDate today = QDate::currentDate();
    const QDate seventh(today.year(), today.month(), 7);
    ASSERT_TRUE(press(QAccessible::Button, "Pick a date"));
    ASSERT_TRUE(press(QAccessible::Button, QLocale(QLocale::English).toString(seventh, "d MMMM yyyy")));
    ASSERT_TRUE(press(QAccessible::Button, "OK"));
    ASSERT_TRUE(pickerCloses("Pick a date"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Date"), seventh.toString("yyyy-MM-dd"));
    ASSERT_TRUE(press(QAccessible::Button, "Pick a time"));
    ASSERT_TRUE(clear(QAccessible::EditableText, "Hour"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Hour", "2"));
    ASSERT_TRUE(clear(QAccessible::EditableText, "Minute"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Minute", "05"));
    ASSERT_TRUE(press(QAccessible::Button, "PM"));
    ASSERT_TRUE(press(QAccessible::Button, "OK"));
    ASSERT_TRUE(pickerCloses("Pick a time"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Time"), "2:05 PM");
    EXPECT_TRUE(received("POST", "/my-properties/33/schedule/create").isEmpty());

    // Save: the schedule list shows the new viewing.
    ASSERT_TRUE(press(QAccessible::Button, "Save"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Schedeule", 10000));
    ASSERT_TRUE(sees(QLocale(QLocale::English).toString(seventh, "MMM d, yyyy"), 10000));
    EXPECT_TRUE(sees("2:05 PM"));
    const QList<ReceivedRequest> posts = received("POST", "/my-properties/33/schedule/create");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].body.value("date"), seventh.toString("yyyy-MM-dd"));
    EXPECT_EQ(posts[0].body.value("time"), "14:05");

    // Escape goes back to the sheet as it was; the schedule list's back arrow to a fresh home.
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::Dialog, "Add Schedule"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Time"), "2:05 PM");
    key(Qt::Key_Escape);
    ASSERT_TRUE(press(QAccessible::Button, "Options for Studio near UP Diliman"));
    ASSERT_TRUE(press(QAccessible::Button, "View Schedule"));
    ASSERT_TRUE(sees("2:05 PM", 10000));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
}

// A row's menu opens at its button, right-aligned with it and just below it, whichever row it is.
TEST_F(PropertyJourney, TheRowMenuOpensAtItsButton)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Property"));
    for (const QString name : {"Avida Towers 2BR Condo", "Studio near UP Diliman"}) {
        QAccessibleInterface *button = member().find(QAccessible::Button, "Options for " + name, 8000);
        ASSERT_TRUE(button) << member().lastError().toStdString();
        const QRect opener = button->rect();
        ASSERT_TRUE(press(QAccessible::Button, "Options for " + name));
        QAccessibleInterface *menu = member().find(QAccessible::Dialog, "Property actions");
        ASSERT_TRUE(menu) << member().lastError().toStdString();
        // What a screen reader knows of the menu: its entries' box, inside the menu's padding.
        const QRect entries = menu->rect();
        EXPECT_NEAR(entries.right(), opener.right(), 2) << name.toStdString();
        EXPECT_GE(entries.top(), opener.bottom()) << name.toStdString();
        EXPECT_LE(entries.top(), opener.bottom() + 24) << name.toStdString();
        key(Qt::Key_Escape);
        ASSERT_TRUE(
            test_support::waitUntil([&] { return !member().find(QAccessible::Dialog, "Property actions", 0); }));
    }
}

TEST_F(PropertyJourney, AgentSeesTheBookedViewings)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Booked Schedules"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Booked Schedules"));
    ASSERT_TRUE(sees("Avida Towers 2BR Condo", 10000));
    EXPECT_TRUE(sees("Date "));
    EXPECT_TRUE(sees("Status "));
    EXPECT_TRUE(sees("Booked"));
    EXPECT_EQ(received("GET", "/booked-schedules").size(), 1);
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
}

// The property list opened from the side menu, on top of the home, has the menu as the tab's list does:
// its menu button opens it, and an entry opens its page over the list.
TEST_F(PropertyJourney, TheListOpenedFromTheSideMenuHasTheMenuToo)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Property"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));
    ASSERT_TRUE(doesNotSee("App Version 1.0.5"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(sees("App Version 1.0.5"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Booked Schedules"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Booked Schedules"));
    EXPECT_TRUE(doesNotSee("App Version 1.0.5"));
    EXPECT_EQ(ui::Navigator::instance()->screens(),
              QStringList({"BottomNavBar", "MyPropertyScreen", "BookSchduleScreen"}));
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    EXPECT_TRUE(sees("App Version 1.0.5"));
}

}  // namespace

#include "property_journey_test.moc"
