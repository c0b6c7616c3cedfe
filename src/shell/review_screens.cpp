/*
 * Leads the app to a screen given by name. Names that need a member go through signInThen, which
 * signs in with a demo account and continues once home is on top; the others push their pages
 * directly, if there are any to push. open returns true for a recognised name, though the sign-in
 * may still be under way.
 */
#include "shell/review_screens.h"

#include <QMetaObject>

#include "accounts/login_screen_state.h"
#include "platform/diagnostics.h"
#include "ui/navigator.h"

namespace {
QString memberFor(const QString &role)
{
    return role + QStringLiteral("@demo.ph");
}
// Both names and open loop over this list, so a role added here gets its home- and menu- names in
// both, and needs a demo account to match.
const QStringList roles = {QStringLiteral("buyer"), QStringLiteral("agent"), QStringLiteral("provider"),
                           QStringLiteral("admin")};
}  // namespace

ReviewScreens::ReviewScreens(QObject *parent) : QObject(parent) {}

QStringList ReviewScreens::names()
{
    QStringList list = {QStringLiteral("intro"), QStringLiteral("login"), QStringLiteral("login-errors"),
                        QStringLiteral("forgot")};
    for (const QString &role : roles)
        list << QStringLiteral("home-") + role;
    for (const QString &role : roles)
        list << QStringLiteral("menu-") + role;
    list << QStringLiteral("profile") << QStringLiteral("logout-profile") << QStringLiteral("logout-menu");
    return list;
}

void ReviewScreens::signInThen(const QString &email, std::function<void()> then)
{
    auto *login = new LoginScreenState(this);
    login->setEmail(email);
    login->setPassword(QStringLiteral("demo1234"));
    auto *navigator = ui::Navigator::instance();
    // The slot disconnects itself, but its handle exists only after connect returns. The lambda
    // copies the shared pointer first and the handle is filled in afterwards, so the slot sees the
    // final one.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(navigator, &ui::Navigator::stackChanged, this, [=] {
        if (navigator->top() != QLatin1String(ui::homeScreen))
            return;
        // Dropped before then runs: then may push pages, and a later return to home would
        // otherwise run it again.
        disconnect(*connection);
        then();
    });
    // Started last, so that a stack change it causes finds the slot connected.
    login->checkAPI();
}

bool ReviewScreens::open(const QString &name)
{
    auto *navigator = ui::Navigator::instance();
    // Nothing to push: MyAppState makes the introduction screen the root when the stored token is
    // empty.
    if (name == QStringLiteral("intro"))
        return true;
    if (name == QStringLiteral("login") || name == QStringLiteral("login-errors")) {
        navigator->setReviewAction(name);
        navigator->push(QStringLiteral("LoginScreen"));
        return true;
    }
    if (name == QStringLiteral("forgot")) {
        // Login goes underneath, so going back from the second page leads to it.
        navigator->push(QStringLiteral("LoginScreen"));
        navigator->push(QStringLiteral("ForgotPasswordScreen"));
        return true;
    }
    for (const QString &role : roles) {
        if (name == QStringLiteral("home-") + role) {
            signInThen(memberFor(role), [] {});
            return true;
        }
        // chat-ROLE-ACTION: the chat tab of that member; the messaging views act on the rest.
        if (name.startsWith(QStringLiteral("chat-") + role + QLatin1Char('-'))) {
            navigator->setReviewAction(name);
            signInThen(memberFor(role), [] {});
            return true;
        }
        if (name == QStringLiteral("menu-") + role) {
            navigator->setReviewAction(QStringLiteral("menu"));
            signInThen(memberFor(role), [] {});
            return true;
        }
    }
    if (name == QStringLiteral("profile") || name == QStringLiteral("logout-profile")) {
        signInThen(memberFor(QStringLiteral("provider")), [navigator, name] {
            // Set once home is on top, just before the push; the menu names set theirs before
            // signing in.
            navigator->setReviewAction(name);
            navigator->push(QStringLiteral("ProfileScreen"));
        });
        return true;
    }
    if (name == QStringLiteral("logout-menu")) {
        navigator->setReviewAction(QStringLiteral("logout-menu"));
        signInThen(memberFor(QStringLiteral("agent")), [] {});
        return true;
    }
    diag(QStringLiteral("Unknown screen: ") + name);
    return false;
}
