/*
 * Builds the list rows for the buyer's and the provider's invoices, one row per invoice. Both
 * overloads go through rowsOf, which puts the fields into display form; they differ in the model
 * and in who chooses the title's prefix.
 */
#include "invoices/invoice_rows.h"

#include "ui/order_texts.h"
#include "ui/order_values.h"

namespace invoices {
namespace {

// The buyer's and the provider's invoices differ only in the JSON types they accept.
template <class Model>
std::vector<ui::OrderRow> rowsOf(const Model &model, NumberLine line)
{
    std::vector<ui::OrderRow> rows;
    if (!model.data || !model.data->invoices)
        return rows;
    // Number 15 reads "15" when Alone, and the order prefix followed by 15 when Ordered.
    const QString prefix = line == NumberLine::Alone ? QString() : ui::order_texts::orderPrefix();
    rows.reserve(model.data->invoices->size());
    for (const auto &invoice : *model.data->invoices) {
        // An invoice without an id keeps its row, but the row's id stays empty rather than
        // becoming 0.
        rows.push_back({
            .id = invoice.id ? std::optional<qint64>(*invoice.id) : std::nullopt,
            .title = prefix + qstring_text::shown(invoice.invoice_id),
            .date = ui::listDate(invoice.created_at),
            .price = ui::order_texts::pesoPrefix + qstring_text::shown(invoice.total_price),
            .status = qstring_text::shown(invoice.invoice_status_text),
        });
    }
    return rows;
}

}  // namespace

std::vector<ui::OrderRow> invoiceRows(const invoices_model::InvoicesOrderModel &model, NumberLine line)
{
    return rowsOf(model, line);
}

std::vector<ui::OrderRow> invoiceRows(const my_new_services_model::MyNewServicesModel &model)
{
    return rowsOf(model, NumberLine::Ordered);
}

}  // namespace invoices
