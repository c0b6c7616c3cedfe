#pragma once
#include <QString>

// The texts the invoice-creation and created-invoice view-models work out; a view's own labels stay in
// that view.
namespace invoices::texts {
inline const QString selectedServices = QStringLiteral("Selected Services");
inline const QString created = QStringLiteral("Invoice Create Successfully.");
// Our own words for a save that brought no usable answer: the member must not think it went through.
inline const QString notSaved = QStringLiteral("The invoice was not saved. Please try again.");
// A save that went out and got no answer: the invoice may exist.
inline const QString maybeSaved = QStringLiteral(
    "No answer came: the invoice may have been saved. Check your created invoices before you save again.");
}  // namespace invoices::texts
