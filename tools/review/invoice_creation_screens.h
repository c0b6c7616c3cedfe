#pragma once
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace review {

// Invoice creation and the created invoices: "invoice-create" (from the inquiry in chat),
// "invoice-create-lines" (a service chosen, a second line), "invoice-service-choice",
// "invoice-create-errors" (Save on an empty "Create New" form), "invoices-created",
// "invoices-created-empty" and "invoices-created-long" (the provider with the longest names).
QStringList invoiceCreationScreenNames();

// Signs the member in (with `signIn`) and presses through to the named page.
bool openInvoiceCreationScreen(QQuickWindow *window, const QString &name,
                               bool (*signIn)(QQuickWindow *, const QString &));

}  // namespace review
