/*
 * Gives the screen openers their shared steps: finding the page on top, waiting for it, running
 * JavaScript in it, and tapping nodes by name. The page is read anew from the window's stack at
 * each check, so waiting works across page changes. Failures are told on stderr and come back as
 * false or a null page, which lets callers chain steps with && and ||.
 */
#include "page_script.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "item_search.h"
#include "member.h"

namespace review {
namespace {

using driver::waitFor;

// Null at any stage (no stack yet, no loader, nothing loaded) means "not there yet" to
// waitForPage, which simply asks again.
QQuickItem *topPage(QQuickWindow *window, bool inTab)
{
    QQuickItem *stack = driver::findItemOfClass(window->contentItem(), "QQuickStackView");
    // Read as a property by name, which spares including Qt's private header for the stack view's
    // class.
    auto *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    if (page && inTab) {
        QQuickItem *loader =
            driver::findItem(page, [](QQuickItem *item) { return item->objectName() == QLatin1String("pageLoader"); });
        page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    return page;
}

// The page's context makes its ids known to the script and the page as scope object its
// properties. `page` must not be null. A script that throws yields an invalid value, which
// waitUntilTrue takes as "not yet true".
QVariant evaluate(QQuickItem *page, const QString &script)
{
    QQmlExpression expression(qmlContext(page), page, script);
    const QVariant value = expression.evaluate();
    if (expression.hasError())
        std::fprintf(stderr, "review script: %s\n", qPrintable(expression.error().toString()));
    return value;
}

}  // namespace

QQuickItem *waitForPage(QQuickWindow *window, const QString &type, bool inTab, int timeoutMs)
{
    QQuickItem *page = nullptr;
    waitFor(
        [&] {
            page = topPage(window, inTab);
            // Compared by prefix because the QML engine adds a suffix to the type's name, as in
            // "LoginScreen_QMLTYPE_12".
            return page && QString::fromLatin1(page->metaObject()->className()).startsWith(type);
        },
        timeoutMs);
    // Tested again because after a timeout `page` still holds the last page seen, which may be of
    // another type.
    return page && QString::fromLatin1(page->metaObject()->className()).startsWith(type) ? page : nullptr;
}

bool fail(const QString &why)
{
    std::fprintf(stderr, "review: %s\n", qPrintable(why));
    return false;
}

bool activate(driver::Member &member, QAccessible::Role role, const QString &name, int timeoutMs)
{
    QAccessibleInterface *node = member.find(role, name, timeoutMs);
    return node ? member.tap(node) : fail(member.lastError());
}

bool activateReading(driver::Member &member, QAccessible::Role role, const QString &reading, int timeoutMs)
{
    // A reading may hold a comma itself, so it is matched whole between the separators.
    const auto reads = [&](const QString &name) {
        // Separators are put around both strings so that the first and last readings match too:
        // "Avida Towers 2BR Condo" is found in "Apartment, Avida Towers 2BR Condo", but "Avida
        // Towers" alone is not.
        const QString separator = QStringLiteral(", ");
        return (separator + name + separator).contains(separator + reading + separator);
    };
    QString found;
    waitFor(
        [&] {
            const QStringList names = member.namesOf(role);
            const auto at = std::find_if(names.begin(), names.end(), reads);
            found = at == names.end() ? QString() : *at;
            return !found.isEmpty();
        },
        timeoutMs);
    if (found.isEmpty())
        return fail(QStringLiteral("no %1 reads \"%2\"; the screen shows:\n%3")
                        .arg(driver::roleName(role), reading, member.dump()));
    // `found` is the node's full name, and it was on the screen a moment ago, so a short timeout
    // will do.
    return activate(member, role, found, 1000);
}

bool waitUntilTrue(QQuickItem *page, const QString &condition, int timeoutMs)
{
    return waitFor([&] { return evaluate(page, condition).toBool(); }, timeoutMs);
}

// The script's result is dropped, and an error in it is printed but not reported to the caller.
void run(QQuickItem *page, const QString &script)
{
    evaluate(page, script);
}

}  // namespace review
