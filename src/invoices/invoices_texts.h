#pragma once
#include <QCoreApplication>
#include <QString>

// The texts the invoice-creation and created-invoice view-models work out; a view's own labels stay in
// that view.
namespace invoices::texts {
inline QString selectedServices()
{
    return QCoreApplication::translate("invoices", "Selected Services");
}
inline QString created()
{
    return QCoreApplication::translate("invoices", "Invoice Create Successfully.");
}
// Our own words for a save that brought no usable answer: the member must not think it went through.
inline QString notSaved()
{
    return QCoreApplication::translate("invoices", "The invoice was not saved. Please try again.");
}
// A save that went out and got no answer: the invoice may exist.
inline QString maybeSaved()
{
    return QCoreApplication::translate(
        "invoices",
        "No answer came: the invoice may have been saved. Check your created invoices before you save again.");
}
}  // namespace invoices::texts
