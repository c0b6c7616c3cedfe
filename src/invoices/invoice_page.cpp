/*
 * Turns a decoded invoice into a display-ready page. Each of the three page functions gives
 * nothing when the record has no invoice; otherwise pageOf fills the page and calls lineOf for
 * each detail. createdInvoicePage goes one step further and replaces the badge and the payable
 * flag, which depend on who is looking.
 */
#include "invoices/invoice_page.h"

#include <QCoreApplication>

#include "ui/order_texts.h"
#include "ui/order_values.h"

namespace invoices {
namespace texts {
using namespace ui::order_texts;
QString invoicePrefix()
{
    return QCoreApplication::translate("invoices", "Invoice#");
}
QString unPaid()
{
    return QCoreApplication::translate("invoices", "UnPaid");
}
// The leading space belongs to the text, as the quantity is joined on directly: 2 reads " qty-2".
inline const QString createdQuantity = QStringLiteral(" qty-");
}  // namespace texts

namespace {

using qstring_text::shown;
using ui::OrderPage;
using ui::OrderPageLine;

// The kind is passed as a value because the customer's page and the created one are built from the
// same model type, so the templates could not tell them apart by type.
enum class Kind { Customer, Provider, Created };

// The lines read the invoice's status over the service's name, its price under it; an invoice opened
// from chat or the created invoices reads the service's price over the name and the line total under it.
template <class Detail>
OrderPageLine lineOf(const Detail &detail, Kind kind, const QString &statusText)
{
    const auto &service = detail.service;
    // A detail without a service still gives a line, with its picture, name and price left empty.
    const QString price = service ? shown(service->price) : QString();
    const bool created = kind == Kind::Created;
    // With price 50, quantity 2 and total 100, a created invoice has the prefixed 50 above and a
    // plain 100 under the name; the other kinds have the status above and a plain 50 under. The
    // total is the prefixed 100 for all of them.
    return {
        .picture = service ? shown(service->first_image) : QString(),
        .above = created ? texts::pesoPrefix + price : statusText,
        .name = service ? shown(service->name) : QString(),
        .under = created ? shown(detail.total) : price,
        .quantity = (created ? texts::createdQuantity : texts::sellerQuantity()) + shown(detail.quantity),
        .total = texts::pesoPrefix + shown(detail.total),
    };
}

// The customer's page heads with the invoice number; the others with the record id.
template <class Invoice>
OrderPage pageOf(const Invoice &invoice, Kind kind)
{
    const bool paid = ui::isOne(invoice.payment_status);
    // For id 12 and invoice_id 345 the untranslated title is "345" for Customer, the order prefix
    // and 12 for Provider, and "Invoice#12" for Created. Payable starts as false and only
    // createdInvoicePage may change it.
    OrderPage page{
        .title = kind == Kind::Customer   ? shown(invoice.invoice_id)
                 : kind == Kind::Provider ? texts::orderPrefix() + shown(invoice.id)
                                          : texts::invoicePrefix() + shown(invoice.id),
        .date = ui::pageDate(invoice.created_at),
        .productCount = QString::number(invoice.details ? invoice.details->size() : 0),
        .payment = texts::pesoPrefix + shown(invoice.total_price),
        .paid = paid,
        .badge = paid                     ? texts::paid()
                 : kind == Kind::Customer ? texts::unPaid()
                                          : texts::unpaid(),
        .payable = false,
        .statusText = shown(invoice.invoice_status_text),
        .lines = {},
        .totalAmount = texts::spacedPesoPrefix + shown(invoice.total_price),
        .discount = texts::pesoPrefix + shown(invoice.discount),
        .payableAmount = texts::spacedPesoPrefix + shown(invoice.payable_amount),
        .paidAmount = texts::spacedPesoPrefix + shown(invoice.paid_amount),
    };
    // This waits until the page exists because the lines take its statusText. An invoice without
    // details keeps an empty list and a product count of 0.
    if (invoice.details)
        for (const auto &detail : *invoice.details)
            page.lines.push_back(lineOf(detail, kind, page.statusText));
    return page;
}

// The invoice names its customer in `customer_id`, or in `user_id` when it leaves that out.
bool isCustomer(const my_services_detail_model::Invoice &invoice, const QString &memberId)
{
    // customer_id wins when both are filled: with customer_id 9 and user_id 7, member 9 is the
    // customer and member 7 is not.
    const QString customer = shown(invoice.customer_id).isEmpty() ? shown(invoice.user_id) : shown(invoice.customer_id);
    // Without the test for an empty memberId, an invoice that names no customer would match a
    // viewer with no id, as both texts are empty.
    return !memberId.isEmpty() && customer == memberId;
}

}  // namespace

Badge createdInvoiceBadge(bool paid, bool confirmed, bool viewerIsCustomer)
{
    // Paid is tested first, so an invoice that is paid, confirmed and seen by its customer still
    // gives no payment.
    if (paid)
        return {texts::paid(), false};
    if (confirmed && viewerIsCustomer)
        return {texts::payNow(), true};
    return {texts::unpaid(), false};
}

std::optional<OrderPage> customerInvoicePage(const my_services_detail_model::MyServicesDetailsModel &model)
{
    if (!model.invoice)
        return std::nullopt;
    return pageOf(*model.invoice, Kind::Customer);
}

std::optional<OrderPage> providerInvoicePage(const provider_invoice_details_model::MyInvoiceDetailsModel &model)
{
    if (!model.invoice)
        return std::nullopt;
    return pageOf(*model.invoice, Kind::Provider);
}

std::optional<OrderPage> createdInvoicePage(const my_services_detail_model::MyServicesDetailsModel &model,
                                            const QString &memberId)
{
    if (!model.invoice)
        return std::nullopt;
    const auto &invoice = *model.invoice;
    OrderPage page = pageOf(invoice, Kind::Created);
    // "Confirmed" is the invoice status 1.
    const Badge badge =
        createdInvoiceBadge(page.paid, ui::isOne(invoice.invoice_status), isCustomer(invoice, memberId));
    // The word and the flag are taken from the same Badge, so "Pay Now" and payable cannot
    // disagree.
    page.badge = badge.word;
    page.payable = badge.payable;
    return page;
}

}  // namespace invoices
