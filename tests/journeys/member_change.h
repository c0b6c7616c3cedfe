#pragma once
// What the journeys of one member after another share: the ways the next member comes in, making every
// load of theirs fail, and looking for anything of the previous member on screen.
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include "item_search.h"
#include "journey.h"
#include "platform/my_prefs.h"
#include "ui/navigator.h"
#include "wait.h"

namespace member_change {

enum class WayIn { SignInScreen, PasswordReset, PleaseLogin, NotificationClick };
enum class Failure { Status, NoAnswer };

// Every GET a page of the app makes; the next member's calls of these all fail.
inline const QStringList memberLoads = {"/conversations/index",
                                        "/profile",
                                        "/transaction-history",
                                        "/booked-schedules",
                                        "/my-properties",
                                        "/my-services",
                                        "/my-products",
                                        "/invoice/created/all",
                                        "/my-orders/all",
                                        "/my-orders/pending",
                                        "/my-orders/processing",
                                        "/my-orders/completed",
                                        "/my-orders/rejected",
                                        "/orders/all",
                                        "/orders/pending",
                                        "/orders/processing",
                                        "/orders/completed",
                                        "/orders/rejected",
                                        "/my-invoices/all",
                                        "/my-invoices/confirmed",
                                        "/my-invoices/processing",
                                        "/my-invoices/completed",
                                        "/my-invoices/rejected",
                                        "/invoices/all",
                                        "/invoices/confirmed",
                                        "/invoices/processing",
                                        "/invoices/completed",
                                        "/invoices/rejected"};

class MemberChangeJourney : public test_support::Journey {
protected:
    // From now on the loads above answer 500, or get no answer at all.
    ::testing::AssertionResult failEveryLoad(Failure failure)
    {
        for (const QString &path : memberLoads) {
            const QString full = QStringLiteral("/api/v1") + path;
            const bool set = failure == Failure::Status ? server().answerNext("GET", full, 500, "{}", 100)
                                                        : server().dropNext("GET", full, 100);
            if (!set)
                return ::testing::AssertionFailure() << "the server took no failure for " << path.toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    // Signs in on the sign-in screen shown, up to the home's "Chat".
    ::testing::AssertionResult signInHere(const QString &email)
    {
        // The password reset's own "Email" may still be on its way out.
        if (auto r = sees("Login Account"); !r)
            return r;
        if (auto r = doesNotSee("Please enter your Email to reset your Password"); !r)
            return r;
        if (auto r = type(QAccessible::EditableText, "Email", email); !r)
            return r;
        if (auto r = type(QAccessible::EditableText, "Password", "demo1234"); !r)
            return r;
        if (auto r = press(QAccessible::Button, "Login"); !r)
            return r;
        return shows(QAccessible::TitleBar, "Chat", 10000);
    }

    // The texts shown now that hold one of `fragments`.
    QStringList shownOf(const QStringList &fragments)
    {
        QStringList found;
        for (const QString &text : member().visibleTexts())
            for (const QString &fragment : fragments)
                if (text.contains(fragment))
                    found << text;
        return found;
    }

    // On the sign-in screen a sign-out left, the back key: the screen stays, the only page, and nothing
    // of the member who left shows.
    void expectBackKeyFindsNothingOf(const QStringList &fragments)
    {
        key(Qt::Key_Escape);
        EXPECT_TRUE(shows(QAccessible::EditableText, "Email"));
        EXPECT_TRUE(showsNothingOf(fragments));
        EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList{"LoginScreen"});
    }

    // No text shown holds one of `fragments` once pages on their way out have gone, and still none a
    // moment later (a late redraw counts).
    ::testing::AssertionResult showsNothingOf(const QStringList &fragments)
    {
        QStringList found;
        if (test_support::waitUntil([&] { return shownOf(fragments).isEmpty(); }, 5000)) {
            driver::Member::settle(300);
            found = shownOf(fragments);
        } else {
            found = shownOf(fragments);
        }
        if (found.isEmpty())
            return ::testing::AssertionSuccess();
        QQuickItem *stack = driver::findItemOfClass(window()->contentItem(), "QQuickStackView");
        return ::testing::AssertionFailure()
               << "shown: " << found.join(" | ").toStdString() << "\nthe navigator holds "
               << ui::Navigator::instance()->screens().join(", ").toStdString() << ", the page stack "
               << (stack ? stack->property("depth").toInt() : -1) << " pages; the screen shows:\n"
               << member().dump().toStdString();
    }

    // A place of the app once the signed-in member's loads of `paths` have failed: one of `ended` shows
    // (what the place shows without data), and nothing holding one of `fragments`.
    ::testing::AssertionResult placeShowsNothingOf(const char *place, const QStringList &paths,
                                                   const QStringList &ended, const QStringList &fragments)
    {
        const QString bearer = QStringLiteral("Bearer ") + MyPrefs::getToken();
        const bool asked = test_support::waitUntil([&] {
            for (const QString &path : paths) {
                bool byMember = false;
                for (const auto &request : received("GET", path))
                    byMember = byMember || request.authorization == bearer;
                if (!byMember)
                    return false;
            }
            return true;
        });
        if (!asked)
            return ::testing::AssertionFailure() << place << ": the member's loads were never asked for";
        const bool endedShown = test_support::waitUntil([&] {
            const QStringList texts = member().visibleTexts();
            for (const QString &text : ended)
                if (texts.contains(text))
                    return true;
            return false;
        });
        if (!endedShown)
            return ::testing::AssertionFailure()
                   << place << ": none of \"" << ended.join("\", \"").toStdString() << "\" showed; the screen shows:\n"
                   << member().dump().toStdString();
        if (auto nothing = showsNothingOf(fragments); !nothing)
            return nothing << "\n(at " << place << ")";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace member_change
