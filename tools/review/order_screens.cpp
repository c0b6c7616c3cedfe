/*
 * Turns a table of named screens into the steps that bring the running app to a list of orders or
 * invoices, or to the details of one row. openOrderScreen looks the name up, signs the row's
 * member in, sets or clears the server's canned answer, then goes through the hub, the "Products"
 * tab and the status tabs to the list. The canned answer is set after signing in and before the
 * hub opens, so that it is in place when the list is requested. A failed step ends the run with
 * false, except a plain reset, whose result is ignored.
 */
#include "order_screens.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickWindow>

#include "member.h"
#include "page_script.h"
#include "platform/app_config.h"

namespace review {
namespace {

// The table below fills these fields by position, so a new field belongs at the end unless every
// row is changed with it.
struct OrderScreen {
    // Has to differ from the other names in screenNames() too, since openScreen asks this table
    // before the others.
    const char *name;
    const char *member;     // the sample member's e-mail name
    bool seller;            // the "Order" hub from the side menu, else the "My Order" tab
    const char *statusTab;  // the tabs to choose after "Products", by '/' (say "Services/Rejected Invoices")
    // The JSON goes to the test control as it stands. No rule is an empty string and not a null
    // pointer, because openOrderScreen reads the first character.
    const char *override;   // a test-control rule for the list, or ""
    // When false the run ends at the list; when true it goes on to press a row that fits the last
    // tab chosen.
    bool openFirstRow;
};

// A rule's "body" is itself a string that holds JSON, hence the escaped quotes inside the raw
// literals. Tab names are passed on letter by letter, so the two spaces in "Completed  Invoices"
// count.
const OrderScreen screens[] = {
    {"orders-buyer-all", "buyer", false, "", "", false},
    {"orders-buyer-pending", "buyer", false, "Pending", "", false},
    {"orders-buyer-processing", "buyer", false, "Processing", "", false},
    {"orders-buyer-complete", "buyer", false, "Complete", "", false},
    {"orders-buyer-reject", "buyer", false, "Reject", "", false},
    {"orders-buyer-loading", "buyer", false, "",
     R"({"method":"GET","path":"/api/v1/my-orders/all","delayMs":30000,"count":3})", false},
    {"orders-buyer-signin", "buyer", false, "",
     R"({"method":"GET","path":"/api/v1/my-orders/all","status":200,"body":"{\"status\":200}","count":3})", false},
    {"orders-buyer-empty", "customer2", false, "Processing", "", false},
    {"orders-buyer-services", "buyer", false, "Services", "", false},
    {"orders-seller-all", "provider", true, "", "", false},
    {"orders-seller-reject", "provider", true, "Reject", "", false},
    {"orders-seller-signin", "provider", true, "",
     R"({"method":"GET","path":"/api/v1/orders/all","status":200,"body":"{\"status\":200}"})", false},
    {"orders-seller-empty", "provider", true, "",
     R"({"method":"GET","path":"/api/v1/orders/all","status":200,"body":"{\"data\":{\"orders\":[]}}"})", false},
    {"order-details", "buyer", false, "", "", true},
    {"order-details-paid", "buyer", false, "Processing", "", true},
    {"order-details-failed", "buyer", false, "",
     R"({"method":"GET","path":"/api/v1/my-orders/details/1","status":500,"body":"oops"})", true},
    {"order-details-seller", "provider", true, "", "", true},
    {"invoices-buyer-all", "buyer", false, "Services", "", false},
    {"invoices-buyer-confirmed", "buyer", false, "Services/Confirmed Invoices", "", false},
    {"invoices-buyer-completed", "buyer", false, "Services/Completed  Invoices", "", false},
    {"invoices-buyer-empty", "agent", false, "Services", "", false},
    {"invoices-buyer-loading", "buyer", false, "Services",
     R"({"method":"GET","path":"/api/v1/my-invoices/all","delayMs":30000})", false},
    {"invoices-provider-all", "provider", true, "Services", "", false},
    {"invoices-provider-processing", "provider", true, "Services/Processing Invoices", "", false},
    {"invoice-details-customer", "buyer", false, "Services/Processing Invoices", "", true},
    {"invoice-details-provider", "provider", true, "Services/Confirmed Invoices", "", true},
    {"invoice-details-failed", "buyer", false, "Services/Processing Invoices",
     R"({"method":"GET","path":"/api/v1/my-invoices/details/502","status":500,"body":"oops"})", true},
    // The members with the longest names, items and amounts.
    {"orders-buyer-long", "long-buyer", false, "", "", false},
    {"order-details-long", "long-buyer", false, "", "", true},
    {"orders-seller-long", "long-provider", true, "", "", false},
    {"order-details-seller-long", "long-provider", true, "", "", true},
    {"invoices-buyer-long", "long-buyer", false, "Services", "", false},
    {"invoices-provider-long", "long-provider", true, "Services", "", false},
    {"invoice-details-customer-long", "long-buyer", false, "Services/Processing Invoices", "", true},
    {"invoice-details-provider-long", "long-provider", true, "Services/Processing Invoices", "", true},
};

// Sends the request and blocks until it has finished, in a nested event loop, so the app's own
// events are still handled meanwhile. Qt reports HTTP statuses from 400 up as errors, so a server
// that answers 404 to a test-control path gives false here.
bool post(const QString &path, const QByteArray &json)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(app_config::serverRoot() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = manager.post(request, json);
    QEventLoop loop;
    // The reply finishes from the event loop and not inside manager.post(), so connecting after
    // the request was sent still catches the signal.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return ok;
}

// A canned answer for this screen alone: what an earlier screen asked for and left unused goes first.
bool control(const QByteArray &rule)
{
    // The rule is posted only after a successful reset; a failure of either request ends in the
    // same message.
    return (post(QStringLiteral("/__test/reset"), "{}") && post(QStringLiteral("/__test/override"), rule)) ||
           fail(QStringLiteral("the server has no test control (start it with --test-control)"));
}

// Needs the app on the page with the "Lets Go" button, and returns true only once the home screen
// is on top, so the caller can tap there at once.
bool signIn(driver::Member &member, QQuickWindow *window, const QString &who)
{
    QAccessibleInterface *go = member.find(QAccessible::Button, QStringLiteral("Lets Go"));
    if (!go || !member.tap(go))
        return fail(member.lastError());
    if (!member.type(QAccessible::EditableText, QStringLiteral("Email"), who + QStringLiteral("@demo.ph")))
        return fail(member.lastError());
    // typeHere is given no field name, so it relies on this Return having moved the focus from the
    // e-mail to the password.
    member.key(Qt::Key_Return);
    member.typeHere(QStringLiteral("demo1234"));
    member.key(Qt::Key_Return);
    return waitForPage(window, QStringLiteral("BottomNavBar"), false, 10000) != nullptr ||
           fail(QStringLiteral("sign-in did not reach the home screen"));
}

bool tap(driver::Member &member, QAccessible::Role role, const QString &name)
{
    // The node gets up to ten seconds to appear, which lets a caller tap straight after a step
    // that opens a new page.
    QAccessibleInterface *node = member.find(role, name, 10000);
    return (node && member.tap(node)) || fail(member.lastError());
}

}  // namespace

QStringList orderScreenNames()
{
    QStringList names;
    for (const OrderScreen &screen : screens)
        names << QString::fromLatin1(screen.name);
    return names;
}

bool openOrderScreen(QQuickWindow *window, const QString &name)
{
    const OrderScreen *screen = nullptr;
    for (const OrderScreen &candidate : screens)
        if (name == QLatin1String(candidate.name))
            screen = &candidate;
    // Checked before signing in, so an unknown name changes nothing in the app or on the server.
    if (!screen)
        return fail(QStringLiteral("unknown screen ") + name);
    driver::Member member(window);
    if (!signIn(member, window, QString::fromLatin1(screen->member)))
        return false;
    if (*screen->override && !control(QByteArray(screen->override)))
        return false;
    // The result is ignored: a server without test control refuses this request, and screens that
    // need no rule can still be opened there.
    if (!*screen->override)
        post(QStringLiteral("/__test/reset"), "{}");  // where there is test control
    // Sellers and buyers see different hubs, reached by different controls: the seller's through
    // the side menu, the buyer's through a tab.
    if (screen->seller) {
        if (!tap(member, QAccessible::Button, QStringLiteral("Menu")) ||
            !tap(member, QAccessible::ListItem, QStringLiteral("Order")))
            return false;
    } else if (!tap(member, QAccessible::PageTab, QStringLiteral("My Order"))) {
        return false;
    }
    if (!tap(member, QAccessible::PageTab, QStringLiteral("Products")))
        return false;
    // A tab scrolled out of the bar is chosen as a screen reader chooses it.
    const QStringList tabs = QString::fromLatin1(screen->statusTab).split(u'/', Qt::SkipEmptyParts);
    // "Services/Confirmed Invoices" gives two presses, "Services" and then "Confirmed Invoices".
    // An empty statusTab gives no parts at all, because empty ones are skipped, and the list stays
    // on the tab it opened with.
    for (const QString &tab : tabs)
        if (!member.press(QAccessible::PageTab, tab))
            return fail(member.lastError());
    if (!screen->openFirstRow)
        return true;
    // The first order row: its accessible name starts with "Order#" (an invoice's, under "Services", with
    // "Order#INV" or, on the customer's first two lists, "INV").
    const QString prefix =
        tabs.value(0) == QLatin1String("Services") ? QStringLiteral("INV-") : QStringLiteral("Order#");
    // The filter looks for the prefix anywhere in a name, so "INV-" finds both forms of an
    // invoice's name. Waiting is needed because the rows come from the server after the tab is
    // shown.
    if (!driver::waitFor([&] { return !member.namesOf(QAccessible::ListItem).filter(prefix).isEmpty(); }, 10000))
        return fail(QStringLiteral("no order row appeared; the screen shows:\n") + member.dump());
    // The first row of the chosen status, pressed as a screen reader presses it (tabs stay side by side).
    const QStringList rows = member.namesOf(QAccessible::ListItem).filter(prefix);
    // The last part is the status: "Processing Invoices" out of "Services/Processing Invoices".
    // With no tabs it stays empty and the first row is taken.
    const QString wanted = tabs.isEmpty() ? QString() : tabs.last();
    // Six letters are enough to tell the statuses apart and leave out the word "Invoices", which a
    // row need not read: "Processing Invoices" is cut to "Proces", which a row with "Processing"
    // contains.
    for (const QString &row : rows)
        if (wanted.isEmpty() || row.contains(wanted.left(6)))
            return member.press(QAccessible::ListItem, row) || fail(member.lastError());
    return fail(QStringLiteral("no row of the tab"));
}

}  // namespace review
