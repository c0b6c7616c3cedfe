/*
 * Lists the invoice page names and opens one by signing in a sample account and pressing through
 * the app. The routes are the created invoices through the menu, the empty form through "Create
 * New", and a form started from a chat. The last is walked in stages, each named page stopping
 * where its steps end.
 */
#include "invoice_creation_screens.h"

#include <QQuickWindow>

#include "member.h"
#include "page_script.h"

namespace review {
QStringList invoiceCreationScreenNames()
{
    return {QStringLiteral("invoice-create"),         QStringLiteral("invoice-create-lines"),
            QStringLiteral("invoice-service-choice"), QStringLiteral("invoice-create-errors"),
            QStringLiteral("invoices-created"),       QStringLiteral("invoices-created-empty"),
            QStringLiteral("invoices-created-long")};
}

bool openInvoiceCreationScreen(QQuickWindow *window, const QString &name,
                               bool (*signIn)(QQuickWindow *, const QString &))
{
    driver::Member member(window);
    // The admin has created none.
    const QString who = name == QLatin1String("invoices-created-empty")  ? QStringLiteral("admin")
                        : name == QLatin1String("invoices-created-long") ? QStringLiteral("long-provider")
                                                                         : QStringLiteral("provider");
    if (!signIn(window, who))
        return false;
    // One route serves all three names with this prefix; they differ only in the account signed in
    // above. "invoice-create" does not match, lacking the "s".
    if (name.startsWith(QLatin1String("invoices-created")))
        return activate(member, QAccessible::Button, QStringLiteral("Menu")) &&
               activate(member, QAccessible::ListItem, QStringLiteral("Invoices"));
    // Waiting up to 8000 ms for "Selected Services" makes sure the new form is there before Save
    // is pressed on it.
    if (name == QLatin1String("invoice-create-errors"))
        return activate(member, QAccessible::Button, QStringLiteral("Menu")) &&
               activate(member, QAccessible::ListItem, QStringLiteral("Invoices")) &&
               activate(member, QAccessible::Button, QStringLiteral("Create New")) &&
               member.find(QAccessible::Button, QStringLiteral("Selected Services"), 8000) &&
               member.press(QAccessible::Button, QStringLiteral("Save"));
    if (!activateReading(member, QAccessible::ListItem, QStringLiteral("Maria Santos")) ||
        !member.press(QAccessible::Button, QStringLiteral("Create Invoice"), 8000) ||
        !member.find(QAccessible::Button, QStringLiteral("Selected Services"), 8000))
        return fail(member.lastError());
    if (name == QLatin1String("invoice-create"))
        return true;
    // From here on the choice of services is opened from the form, so "invoice-create" has to
    // return before this press.
    if (!member.press(QAccessible::Button, QStringLiteral("Selected Services")))
        return fail(member.lastError());
    if (name == QLatin1String("invoice-service-choice"))
        return true;
    // Only "invoice-create-lines" is left of the listed names. The labels must equal the
    // accessible names letter for letter, as find() compares whole names. The quantity goes in
    // before the last press asks for another line.
    return (member.press(QAccessible::ListItem, QStringLiteral("Plumbing Repair")) &&
            member.type(QAccessible::EditableText, QStringLiteral("Quantity"), QStringLiteral("2")) &&
            member.press(QAccessible::Button, QStringLiteral("Addd More +"))) ||
           fail(member.lastError());
}

}  // namespace review
