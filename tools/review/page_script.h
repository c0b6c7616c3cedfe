#pragma once
#include <QAccessible>
#include <QString>

class QQuickItem;
class QQuickWindow;
namespace driver {
class Member;
}

namespace review {

// Says on stderr why a review step failed; false.
bool fail(const QString &why);

// A tap, as on a touch screen: a review shows what a member sees after the tap.
bool activate(driver::Member &member, QAccessible::Role role, const QString &name, int timeoutMs = 10000);

// A tap on the first shown node of `role` that reads `reading` among its texts: rows are named by all
// they read ("Apartment or Condominium, Avida Towers 2BR Condo, ₱ 25000.00, …"), so a review asks for
// the part it means and keeps working when a row reads one more thing.
bool activateReading(driver::Member &member, QAccessible::Role role, const QString &reading, int timeoutMs = 10000);

// The page on top of the root's stack (a home screen's tab page when `inTab`), once it is a page of
// `type` (its QML type name); nullptr when none appeared within timeoutMs.
QQuickItem *waitForPage(QQuickWindow *window, const QString &type, bool inTab = false, int timeoutMs = 8000);

// Waits until `condition` (a JavaScript expression in the page's own scope) is true.
bool waitUntilTrue(QQuickItem *page, const QString &condition, int timeoutMs = 8000);

// Runs `script` (JavaScript) in the page's own scope, as a line of the page would.
void run(QQuickItem *page, const QString &script);

}  // namespace review
