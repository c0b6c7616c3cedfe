#include "invoices/invoice_rows.h"

#include "orders/order_texts.h"
#include "orders/orders_texts.h"

namespace invoices {
namespace {

// The buyer's and the provider's invoices differ only in the JSON types they accept.
template <class Model>
std::vector<orders::OrderRow> rowsOf(const Model &model, NumberLine line)
{
    std::vector<orders::OrderRow> rows;
    if (!model.data || !model.data->invoices)
        return rows;
    const QString prefix = line == NumberLine::Alone ? QString() : orders::texts::orderPrefix;
    rows.reserve(model.data->invoices->size());
    for (const auto &invoice : *model.data->invoices) {
        rows.push_back({
            .id = invoice.id ? std::optional<qint64>(*invoice.id) : std::nullopt,
            .title = prefix + orders::shown(invoice.invoice_id),
            .date = orders::listDate(invoice.created_at),
            .price = orders::texts::pesoPrefix + orders::shown(invoice.total_price),
            .status = orders::shown(invoice.invoice_status_text),
        });
    }
    return rows;
}

}  // namespace

std::vector<orders::OrderRow> invoiceRows(const invoices_model::InvoicesOrderModel &model, NumberLine line)
{
    return rowsOf(model, line);
}

std::vector<orders::OrderRow> invoiceRows(const my_new_services_model::MyNewServicesModel &model)
{
    return rowsOf(model, NumberLine::Ordered);
}

}  // namespace invoices
