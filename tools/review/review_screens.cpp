/*
 * Maps each screen name to the taps, typing and scripts that lead to it from the app's first page.
 * screenNames() gathers the names from the tables here and from the order, property, catalog and
 * invoice creation modules; openScreen checks a name against that list and hands it to the
 * matching opener. Openers sign a member in first, except for the intro and login pages, and then
 * wait for each page to load before acting on it. Signing in starts at the "Lets Go" button, so a
 * run signs in once and opens one screen.
 */
#include "review_screens.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "catalog_screens.h"
#include "invoice_creation_screens.h"
#include "member.h"
#include "order_screens.h"
#include "page_script.h"
#include "property_screens.h"

namespace review {
namespace {

// Shared by the members signed in here; order_screens.cpp types its own copy, so a change has to
// be made in both.
const QString samplePassword = QStringLiteral("demo1234");
// Each entry is both the e-mail name and the second part of a screen name. It must not contain a
// hyphen, because openScreen cuts the name there.
const QStringList roles = {QStringLiteral("buyer"), QStringLiteral("agent"), QStringLiteral("provider"),
                           QStringLiteral("admin")};
// Actions may contain hyphens, since openScreen takes everything after the role:
// "chat-buyer-delete-mine" gives "delete-mine". A new action that should change the thread needs a
// script in threadScript; "thread" has none and shows it as loaded.
const QStringList chatActions = {
    QStringLiteral("search"),         QStringLiteral("thread"),         QStringLiteral("emoji"),
    QStringLiteral("emoji-smileys"),  QStringLiteral("sheet"),          QStringLiteral("delete-mine"),
    QStringLiteral("delete-theirs"),  QStringLiteral("delete-removed"), QStringLiteral("inquiry"),
    QStringLiteral("inquiry-errors"), QStringLiteral("invoice"),        QStringLiteral("invoice-link")};

// `role` may be any sample member's e-mail name, "long-agent" for one. The property, catalog and
// invoice creation openers receive this function as a pointer, so its signature has to stay in
// step with theirs.
bool signIn(QQuickWindow *window, const QString &role)
{
    driver::Member member(window);
    if (!activate(member, QAccessible::Button, QStringLiteral("Lets Go")))
        return false;
    // Return in the e-mail field moves on to the password, and Return there signs in.
    if (!member.type(QAccessible::EditableText, QStringLiteral("Email"), role + QStringLiteral("@demo.ph")))
        return fail(member.lastError());
    member.key(Qt::Key_Return);
    member.typeHere(samplePassword);
    member.key(Qt::Key_Return);
    return waitForPage(window, QStringLiteral("BottomNavBar"), false, 10000) != nullptr ||
           fail(QStringLiteral("sign-in did not reach the home screen"));
}

// What a thread shows for each review action, run in the thread page's own scope once it has loaded.
QString threadScript(const QString &action)
{
    // Source of a helper that is pasted into the scripts below. It searches from the end for the
    // newest ordinary message of the wanted side and falls back to the last row. openChat runs
    // scripts only when there are messages, so that row exists.
    const QString last =
        QStringLiteral("function last(mine) { const rows = threadState.messages;"
                       "  for (let i = rows.count - 1; i >= 0; --i)"
                       "    if (rows.get(i).mine === mine && rows.get(i).kind === 'ordinary') return i;"
                       "  return rows.count - 1 }\n");
    // This toggles, so it opens the keyboard only because it runs once on a freshly opened thread.
    if (action == QLatin1String("emoji"))
        return QStringLiteral("threadState.composer.toggleEmojiKeyboardContainer()");
    if (action == QLatin1String("emoji-smileys"))
        return QStringLiteral(
            "threadState.composer.toggleEmojiKeyboardContainer(); threadState.composer.emoji.currentCategory = 1");
    // Wrapped in a function so that its names stay local and the whole is one expression. It stops
    // at the first message that offers an invoice; if none does, the thread is left as it is.
    if (action == QLatin1String("invoice"))
        return QStringLiteral("(function() { const rows = threadState.messages;"
                              "  for (let i = 0; i < rows.count; ++i)"
                              "    if (rows.get(i).showCreateInvoice) { threadState.createInvoice(i); break } })()");
    if (action == QLatin1String("invoice-link"))
        return QStringLiteral("(function() { const rows = threadState.messages;"
                              "  for (let i = 0; i < rows.count; ++i)"
                              "    if (rows.get(i).hasInvoice) { threadState.tapBubble(i); break } })()");
    if (action == QLatin1String("inquiry"))
        return QStringLiteral("inquiryDialog.open()");
    // Submitted straight after opening, with nothing filled in by the script, to bring up the
    // form's errors.
    if (action == QLatin1String("inquiry-errors"))
        return QStringLiteral("inquiryDialog.open(); threadState.inquiry.submit()");
    if (action == QLatin1String("sheet"))
        return QStringLiteral("(function() {") + last + QStringLiteral("page.openSheet(last(true)) })()");
    // Both differ only in the side whose message is picked. The sheet has to be opened first,
    // because the delete dialog is given the message the sheet holds.
    if (action == QLatin1String("delete-mine") || action == QLatin1String("delete-theirs")) {
        const QString mine = action == QLatin1String("delete-mine") ? QStringLiteral("true") : QStringLiteral("false");
        return QStringLiteral("(function() {") + last +
               QStringLiteral("const row = last(%1);"
                              "page.openSheet(row); page.openDeleteDialog(page.sheet.message) })()")
                   .arg(mine);
    }
    // Starts from the other side's newest ordinary message and replaces it with a removed one of
    // theirs. The loop has no break, so of several removed messages the last is taken.
    if (action == QLatin1String("delete-removed"))
        return QStringLiteral("(function() {") + last +
               QStringLiteral(
                   "let row = last(false); const rows = threadState.messages;"
                   "for (let i = 0; i < rows.count; ++i) if (!rows.get(i).mine && rows.get(i).deleted) row = i;"
                   "page.openSheet(row); page.openDeleteDialog(page.sheet.message) })()");
    // An empty script tells openChat to leave the thread alone.
    return {};
}

// `with`: the conversation's name in the list (empty: the one every bubble kind is in).
bool openChat(QQuickWindow *window, const QString &action, const QString &with = {})
{
    // No tab is tapped before this, so it counts on the home screen showing its chat tab after
    // signing in. Rows are waited for as well, because the script below picks a conversation from
    // them.
    QQuickItem *chat = waitForPage(window, QStringLiteral("ChatScreen"), true);
    if (!chat || !waitUntilTrue(chat, QStringLiteral("!chatState.loading && chatState.rows.count > 0")))
        return fail(QStringLiteral("the chat tab did not load"));
    // The search happens in the list itself, so this action ends before any thread is opened.
    if (action == QLatin1String("search")) {
        driver::Member member(window);
        return member.type(QAccessible::EditableText, QStringLiteral("Search People"), QStringLiteral("ana")) ||
               fail(member.lastError());
    }
    // The thread with the provider shows every bubble kind; the one with the agent holds the other
    // member's removed message.
    const QString wanted = !with.isEmpty()                             ? with
                           : action == QLatin1String("delete-removed") ? QStringLiteral("Jose Reyes")
                                                                       : QStringLiteral("Ana Cruz");
    // The conversation is opened by a script and not by a tap. If no name equals `wanted`, row 0
    // is opened; if several do, the last. The name stands between single quotes in the script, so
    // it must not contain one itself.
    run(chat, QStringLiteral("(function() { let row = 0;"
                             "  for (let i = 0; i < chatState.rows.count; ++i)"
                             "    if (chatState.rows.threadArgs(i).name === '%1') row = i;"
                             "  Navigator.push('SendMessage', chatState.rows.threadArgs(row)) })()")
                  .arg(wanted));
    // The thread is pushed on the root's stack and is no tab page, hence no inTab here.
    QQuickItem *thread = waitForPage(window, QStringLiteral("SendMessage"));
    if (!thread || !waitUntilTrue(thread, QStringLiteral("!threadState.loading && threadState.messages.count > 0")))
        return fail(QStringLiteral("the thread did not load"));
    const QString script = threadScript(action);
    // Run only after the messages are in, because the scripts search them for the row to act on.
    if (!script.isEmpty())
        run(thread, script);
    return true;
}

// The agent's wallet tab, and from it the history, the cash-in page or an order's payment page.
bool openWallet(QQuickWindow *window, const QString &name, const QString &who)
{
    driver::Member member(window);
    // Signs in by itself, so callers must not have done so before.
    if (!signIn(window, who) || !activate(member, QAccessible::PageTab, QStringLiteral("Wallet")))
        return false;
    QQuickItem *wallet = waitForPage(window, QStringLiteral("WalletScreen"), true);
    // Both flags have to be down before going on, so that neither the wallet nor the pages opened
    // from it start from a half-loaded state.
    if (!wallet || !waitUntilTrue(wallet, QStringLiteral("!wallet.waiting && !wallet.loading")))
        return fail(QStringLiteral("the wallet did not load"));
    if (name == QLatin1String("wallet-history"))
        return activate(member, QAccessible::Button, QStringLiteral("History")) &&
               waitForPage(window, QStringLiteral("TransactionHistory"));
    if (name == QLatin1String("wallet-cash-in"))
        return activate(member, QAccessible::Button, QStringLiteral("Cash in")) &&
               waitForPage(window, QStringLiteral("CashInPaymentPage"));
    // Pushed straight onto the stack with fixed arguments, so no payment has to be started first.
    if (name == QLatin1String("wallet-payment")) {
        run(wallet, QStringLiteral("Navigator.push('WebviewPaymentScreen', {paymentId: '1', paymentType: 'order'})"));
        return waitForPage(window, QStringLiteral("WebviewPaymentScreen"));
    }
    // Plain "wallet" ends here, on the loaded tab.
    return true;
}

// openChat compares these names exactly with the conversation names, accents and full stops
// included; a name that differs opens the first conversation instead. They have to stay above
// longScreens, which copies them when it is initialised.
const QString longAgentName = QStringLiteral("Ñiño Bartolomé Emmanuel Macaraeg-Villaroman de la Paz Jr.");
const QString longBuyerName = QStringLiteral("Ma. Concepción Esperanza Villaseñor-Dimaculangan de los Santos");
const QString longProviderName = QStringLiteral("Maria Fe Esperanza Luningning Bautista-Dimaculangan del Rosario");

// The shell, accounts, chat and wallet screens of the members with the longest names and texts: each
// with the member who signs in and, for a thread, the conversation's name in their list.
struct LongScreen {
    const char *name;
    const char *member;
    // Read only for names that start with "chat-"; empty elsewhere.
    QString thread;
};
// The start of a name decides the route in openLongScreen, so a new row has to begin with
// "wallet", "menu-" or "chat-", or it ends on the home screen. "profile-long" is matched as a
// whole.
const LongScreen longScreens[] = {
    {"home-long-buyer", "long-buyer", {}},
    {"home-long-provider", "long-provider", {}},
    {"menu-long-agent", "long-agent", {}},
    {"menu-long-provider", "long-provider", {}},
    {"profile-long", "long-provider", {}},
    {"wallet-long", "long-agent", {}},
    {"wallet-history-long", "long-agent", {}},
    // The agent's name with a property's long name under it, and a conversation of three.
    {"chat-long-buyer-thread", "long-buyer", longAgentName},
    {"chat-long-agent-thread", "long-agent", longBuyerName},
    {"chat-long-buyer-group", "long-buyer", longAgentName + QStringLiteral(", ") + longProviderName},
};

bool openLongScreen(QQuickWindow *window, const LongScreen &screen)
{
    driver::Member member(window);
    const QString name = QString::fromUtf8(screen.name);
    const QString who = QString::fromLatin1(screen.member);
    // Goes first because openWallet signs in itself. Cutting the five characters of "-long" turns
    // "wallet-history-long" into "wallet-history", the name openWallet knows.
    if (name.startsWith(QLatin1String("wallet")))
        return openWallet(window, name.chopped(5), who);
    if (!signIn(window, who))
        return false;
    if (name.startsWith(QLatin1String("menu-")))
        return activate(member, QAccessible::Button, QStringLiteral("Menu"));
    if (name.startsWith(QLatin1String("chat-")))
        return openChat(window, QStringLiteral("thread"), screen.thread);
    // Opened from the home screen's tab, so the page is looked for inside the tab loader, unlike
    // the plain "profile" screen, which comes from the side menu.
    if (name == QLatin1String("profile-long"))
        return activate(member, QAccessible::PageTab, QStringLiteral("Profile")) &&
               waitForPage(window, QStringLiteral("ProfileScreen"), true);
    return true;
}

}  // namespace

QStringList screenNames()
{
    QStringList names = {QStringLiteral("intro"), QStringLiteral("login"), QStringLiteral("login-errors"),
                         QStringLiteral("forgot")};
    for (const QString &role : roles)
        names << QStringLiteral("home-") + role;
    for (const QString &role : roles)
        names << QStringLiteral("menu-") + role;
    names << QStringLiteral("profile") << QStringLiteral("logout-profile") << QStringLiteral("logout-menu");
    names << QStringLiteral("wallet") << QStringLiteral("wallet-history") << QStringLiteral("wallet-cash-in")
          << QStringLiteral("wallet-payment");
    // Four roles with twelve actions give 48 names, from "chat-buyer-search" to
    // "chat-admin-invoice-link".
    for (const QString &role : roles)
        for (const QString &action : chatActions)
            names << QStringLiteral("chat-%1-%2").arg(role, action);
    for (const LongScreen &screen : longScreens)
        names << QString::fromUtf8(screen.name);
    names << orderScreenNames() << propertyScreenNames() << catalogScreenNames() << invoiceCreationScreenNames();
    return names;
}

bool openScreen(QQuickWindow *window, const QString &name)
{
    // Past this check the name is a known one, so the branches below can go by its beginning and
    // the last one needs no test.
    if (!screenNames().contains(name))
        return fail(QStringLiteral("unknown screen ") + name + QStringLiteral("; known: ") + screenNames().join(u' '));
    // Handled before the rest because openOrderScreen has its own sign-in and is not given the one
    // here.
    if (orderScreenNames().contains(name))
        return openOrderScreen(window, name);
    // Has to come before the tests on the beginning of the name: "home-long-buyer" would otherwise
    // be cut to the role "long", and "wallet-long" would open the usual agent's wallet.
    for (const LongScreen &screen : longScreens)
        if (name == QLatin1String(screen.name))
            return openLongScreen(window, screen);
    driver::Member member(window);
    if (name == QLatin1String("intro"))
        return waitForPage(window, QStringLiteral("IntroductionPage")) != nullptr;
    // These pages come before signing in, so only "Lets Go" is tapped.
    if (name == QLatin1String("login") || name == QLatin1String("login-errors") || name == QLatin1String("forgot")) {
        if (!activate(member, QAccessible::Button, QStringLiteral("Lets Go")) ||
            !waitForPage(window, QStringLiteral("LoginScreen")))
            return false;
        // Tapped with both fields still empty, which is what brings up the errors.
        if (name == QLatin1String("login-errors"))
            return activate(member, QAccessible::Button, QStringLiteral("Login"));
        if (name == QLatin1String("forgot"))
            return activate(member, QAccessible::Button, QStringLiteral("Forgot?")) &&
                   waitForPage(window, QStringLiteral("ForgotPasswordScreen"));
        return true;
    }
    if (propertyScreenNames().contains(name))
        return openPropertyScreen(window, name, &signIn);
    if (catalogScreenNames().contains(name))
        return openCatalogScreen(window, name, &signIn);
    if (invoiceCreationScreenNames().contains(name))
        return openInvoiceCreationScreen(window, name, &signIn);
    // The second part between hyphens: "menu-provider" gives "provider". It is a role only for the
    // home, menu and chat names, and only they use it.
    const QString role = name.section(u'-', 1, 1);
    if (name.startsWith(QLatin1String("home-")))
        return signIn(window, role);
    if (name.startsWith(QLatin1String("menu-")))
        return signIn(window, role) && activate(member, QAccessible::Button, QStringLiteral("Menu"));
    if (name.startsWith(QLatin1String("chat-")))
        return signIn(window, role) && openChat(window, name.section(u'-', 2));
    if (name.startsWith(QLatin1String("wallet")))
        return openWallet(window, name, QStringLiteral("agent"));
    if (name == QLatin1String("logout-menu"))
        return signIn(window, QStringLiteral("agent")) &&
               activate(member, QAccessible::Button, QStringLiteral("Menu")) &&
               activate(member, QAccessible::ListItem, QStringLiteral("Logout"));
    // profile, logout-profile: a services provider's profile, reached from the side menu.
    if (!signIn(window, QStringLiteral("provider")) || !activate(member, QAccessible::Button, QStringLiteral("Menu")) ||
        !activate(member, QAccessible::ListItem, QStringLiteral("Profile")))
        return false;
    // Opened from the side menu the profile lies on the root's stack, so it is not searched for in
    // a tab.
    QQuickItem *profile = waitForPage(window, QStringLiteral("ProfileScreen"));
    if (!profile)
        return fail(QStringLiteral("the profile did not open"));
    // The button is tapped only after the profile has loaded; plain "profile" returns without
    // waiting for that.
    if (name == QLatin1String("logout-profile"))
        return waitUntilTrue(profile, QStringLiteral("!profile.loading")) &&
               activate(member, QAccessible::Button, QStringLiteral("Logout"));
    return true;
}

}  // namespace review
