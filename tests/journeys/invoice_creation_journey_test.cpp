// A provider makes out invoices: from a customer's inquiry in chat, and from the side menu's
// "Invoices" with "Create New".
#include <QQuickItem>
#include <QQuickWindow>

#include "item_search.h"
#include "journey.h"
#include "platform/server_access.h"
#include "wait.h"

#include <QJsonObject>

using test_support::Journey;

namespace {

class InvoiceCreationJourney : public Journey {
protected:
    ::testing::AssertionResult holds(const QString &input, const QString &text)
    {
        if (test_support::waitUntil([&] { return member().valueOf(QAccessible::EditableText, input) == text; }, 8000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << input.toStdString() << " holds \"" << member().valueOf(QAccessible::EditableText, input).toStdString()
               << "\"";
    }
    // The forms the server received for new invoices.
    QList<QVariantMap> posted()
    {
        QList<QVariantMap> forms;
        for (const auto &request : received("POST", "/invoice/create"))
            forms << request.body;
        return forms;
    }
    // A flick up, as a thumb sends the list to its end. A screen reader has no such gesture, so the
    // list is flicked as Qt's own tests flick one.
    bool flickToEnd()
    {
        QQuickItem *list = driver::findItem(window()->contentItem(), [](QQuickItem *item) {
            return item->objectName() == QLatin1String("createdInvoices") && item->isVisible();
        });
        if (!list || !QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -3000)))
            return false;
        return test_support::waitUntil([&] { return !list->property("moving").toBool(); }, 5000);
    }
    QStringList pagesAsked()
    {
        QStringList pages;
        for (const auto &request : received("GET", "/invoice/created/all"))
            pages << request.query.value("page").toString();
        return pages;
    }
    // The cards shown once the server has been asked for `pageAsked` and its answer has come.
    QStringList cardsOfPage(const QString &pageAsked)
    {
        QStringList cards;
        test_support::waitUntil(
            [&] {
                cards = member().namesOf(QAccessible::ListItem);
                // The cards go while a page loads, and come back (new or as they were) when it has come.
                return pagesAsked().endsWith(pageAsked) && !cards.isEmpty();
            },
            8000);
        settle();
        return member().namesOf(QAccessible::ListItem);
    }
};

TEST_F(InvoiceCreationJourney, ProviderTurnsAnInquiryIntoAnInvoice)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Maria Santos"));
    ASSERT_TRUE(press(QAccessible::Button, "Create Invoice"));
    ASSERT_TRUE(shows(QAccessible::Heading, "Customer Information", 8000));
    EXPECT_TRUE(holds("Name", "Maria Santos"));
    EXPECT_TRUE(holds("Email", "buyer@demo.ph"));
    EXPECT_TRUE(holds("Address", "12 Mabini Street, Barangay Kamuning, Quezon City"));
    const auto inquiry = received("GET", "/invoice/invoice-inquiry-data");
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_EQ(inquiry[0].query.value("data_id"), "301");
    EXPECT_EQ(received("GET", "/my-services").size(), 1);

    ASSERT_TRUE(press(QAccessible::Button, "Selected Services"));
    ASSERT_TRUE(shows(QAccessible::Heading, "Select Service"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Plumbing Repair"));
    ASSERT_TRUE(shows(QAccessible::Button, "Plumbing Repair"));
    EXPECT_TRUE(holds("Price", "800.00"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Quantity", "2"));
    // A second line left untouched sends nothing.
    ASSERT_TRUE(press(QAccessible::Button, "Addd More +"));
    ASSERT_TRUE(shows(QAccessible::Button, "Selected Services"));
    // The customer's e-mail, corrected by hand.
    ASSERT_TRUE(clear(QAccessible::EditableText, "Email"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", "maria@demo"));
    ASSERT_TRUE(press(QAccessible::Button, "Save"));
    ASSERT_TRUE(sees("your email is not valid"));
    EXPECT_TRUE(posted().isEmpty());
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", ".ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Save"));

    ASSERT_TRUE(shows(QAccessible::Button, "Create New", 8000));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Maria Santos, maria@demo.ph, ₱ 1600.00", 8000));
    const auto forms = posted();
    ASSERT_EQ(forms.size(), 1);
    EXPECT_EQ(forms[0], (QVariantMap{{"inquiry_id", "301"},
                                     {"name", "Maria Santos"},
                                     {"email", "maria@demo.ph"},
                                     {"phone", "+63 917 555 0101"},
                                     {"address", "12 Mabini Street, Barangay Kamuning, Quezon City"},
                                     {"invoice_data", R"([{"service_id":"12","price":"800.00","qty":"2","id":0}])"}}));
    EXPECT_EQ(pagesAsked(), QStringList{"1"});
    // The new invoice opens on its details page.
    ASSERT_TRUE(doesNotSee("Customer Information"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Maria Santos, maria@demo.ph, ₱ 1600.00"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Invoice Details", 8000));
    ASSERT_TRUE(doesNotSee("Create New"));  // the page has come to rest on top
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Maria Santos, maria@demo.ph, ₱ 1600.00"));
    ASSERT_TRUE(doesNotSee("Invoice Details"));
    // The list's back arrow leads to a fresh home, the only page: the back key finds no list below it.
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(doesNotSee("Maria Santos, maria@demo.ph, ₱ 1600.00"));
    EXPECT_TRUE(shows(QAccessible::TitleBar, "Chat"));
}

// A member without a touch screen turns the pages with the keyboard alone: moving on from the last card
// (Down, or Tab) asks for the next page, whose first card then has the focus; past the last page the
// last card keeps it, and the next Tab leaves the list instead of asking again.
TEST_F(InvoiceCreationJourney, ProviderPagesTheCreatedInvoicesByKeyboard)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Invoices"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Invoice"));
    const QStringList first = cardsOfPage("1");
    ASSERT_EQ(first.size(), 5) << member().dump().toStdString();
    ASSERT_TRUE(focus(QAccessible::ListItem, first[0]));

    // Down the first page with the arrow, and on from its last card.
    for (int i = 1; i < first.size(); ++i) {
        key(Qt::Key_Down);
        EXPECT_EQ(focusedName(), first[i]);
    }
    EXPECT_EQ(pagesAsked(), QStringList{"1"}) << "reaching the last card is not yet leaving it";
    key(Qt::Key_Down);
    const QStringList second = cardsOfPage("2");
    EXPECT_EQ(pagesAsked(), QStringList({"1", "2"}));
    ASSERT_FALSE(second.isEmpty());
    for (const QString &card : second)
        EXPECT_FALSE(first.contains(card)) << card.toStdString() << " was on the first page";
    ASSERT_TRUE(test_support::waitUntil([&] { return focusedName() == second[0]; }, 3000))
        << focusedName().toStdString();

    // Down the second page with Tab, and on from its last card to the third and last page.
    for (int i = 1; i < second.size(); ++i) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), second[i]);
    }
    key(Qt::Key_Tab);
    const QStringList third = cardsOfPage("3");
    EXPECT_EQ(pagesAsked(), QStringList({"1", "2", "3"}));
    ASSERT_FALSE(third.isEmpty());
    ASSERT_TRUE(test_support::waitUntil([&] { return focusedName() == third[0]; }, 3000))
        << focusedName().toStdString();
    for (int i = 1; i < third.size(); ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(focusedName(), third.last());

    // The server has no fourth page: the third stays, its last card keeps the focus, and Tab moves on.
    key(Qt::Key_Tab);
    ASSERT_TRUE(test_support::waitUntil([&] { return pagesAsked().size() == 4; }, 5000));
    EXPECT_EQ(pagesAsked().last(), "4");
    EXPECT_EQ(cardsOfPage("4"), third);
    EXPECT_TRUE(test_support::waitUntil([&] { return focusedName() == third.last(); }, 3000))
        << focusedName().toStdString();
    key(Qt::Key_Tab);
    settle();
    EXPECT_FALSE(third.contains(focusedName())) << "Tab stayed on " << focusedName().toStdString();
    EXPECT_EQ(pagesAsked().size(), 4);
}

TEST_F(InvoiceCreationJourney, ProviderCreatesANewInvoiceFromTheMenusInvoices)
{
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Invoices"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Invoice"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Maria Santos, buyer@demo.ph, ₱ 750.00", 8000));
    EXPECT_EQ(pagesAsked(), QStringList{"1"});
    // A short page flicked bounces back to its end and asks for the next page, whose cards replace the
    // shown ones.
    ASSERT_TRUE(flickToEnd());
    ASSERT_TRUE(shows(QAccessible::ListItem, "Maria Santos, buyer@demo.ph, ₱ 4300.00", 8000));
    EXPECT_FALSE(member().namesOf(QAccessible::ListItem).contains("Maria Santos, buyer@demo.ph, ₱ 750.00"));
    EXPECT_EQ(pagesAsked(), QStringList({"1", "2"}));
    resetServer();
    ASSERT_TRUE(press(QAccessible::Button, "Create New"));
    ASSERT_TRUE(shows(QAccessible::Button, "Selected Services", 8000));
    const auto inquiry = received("GET", "/invoice/invoice-inquiry-data");
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_EQ(inquiry[0].query.value("data_id"), "");
    EXPECT_TRUE(holds("Name", ""));
    ASSERT_TRUE(press(QAccessible::Button, "Save"));
    for (const char *message :
         {"your Name is empty", "your email is not valid", "your Phone number is empty", "your address is empty"})
        EXPECT_TRUE(sees(message));

    ASSERT_TRUE(type(QAccessible::EditableText, "Name", "Liza Mendoza"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", "customer2@demo.ph"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Phone", "+63 917 555 0105"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Address", "Cebu City"));
    ASSERT_TRUE(press(QAccessible::Button, "Selected Services"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Aircon Cleaning"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Quantity", "1"));
    // The first try finds the server failing; the member is told and keeps the form.
    server().answerNext("POST", "/api/v1/invoice/create", 503, "");
    ASSERT_TRUE(press(QAccessible::Button, "Save"));
    ASSERT_TRUE(sees("The invoice was not saved. Please try again.", 8000));
    EXPECT_TRUE(holds("Name", "Liza Mendoza"));
    ASSERT_TRUE(press(QAccessible::Button, "Save"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Liza Mendoza, customer2@demo.ph, ₱ 1500.00", 8000));
    const auto forms = posted();
    ASSERT_EQ(forms.size(), 2);
    EXPECT_EQ(forms[1].value("inquiry_id"), "");
    EXPECT_EQ(forms[1].value("invoice_data"), R"([{"service_id":"11","price":"1500.00","qty":"1","id":0}])");

    // Its back arrow leads home.
    ASSERT_TRUE(doesNotSee("Customer Information"));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
}

// The save goes out and its answer never comes: the invoice may exist, so the member is told to look
// at the created invoices before saving again, and nothing is posted again by itself. There it is.
TEST_F(InvoiceCreationJourney, ASaveWhoseAnswerNeverComesSaysToCheckBeforeSavingAgain)
{
    server_access::setTransferTimeoutMs(1500);
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Invoices"));
    ASSERT_TRUE(press(QAccessible::Button, "Create New"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Name", "Liza Mendoza"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", "customer2@demo.ph"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Phone", "+63 917 555 0105"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Address", "Cebu City"));
    ASSERT_TRUE(press(QAccessible::Button, "Selected Services"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Aircon Cleaning"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Quantity", "2"));
    resetServer();
    ASSERT_TRUE(server().overrideNext("POST", "/api/v1/invoice/create", QJsonObject{{"hold", true}}));
    ASSERT_TRUE(press(QAccessible::Button, "Save"));
    const bool told = sees(
        "No answer came: the invoice may have been saved. Check your created invoices before you save again.", 8000);
    server_access::setTransferTimeoutMs(30000);
    ASSERT_TRUE(told);
    EXPECT_TRUE(doesNotSee("The invoice was not saved. Please try again."));
    EXPECT_TRUE(holds("Name", "Liza Mendoza"));
    settle(500);
    EXPECT_EQ(posted().size(), 1);

    // Where the member is told to look, it is.
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Invoices"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Liza Mendoza, customer2@demo.ph, ₱ 3000.00", 8000))
        << member().dump().toStdString();
}

}  // namespace
