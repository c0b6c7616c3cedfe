#include "invoices/invoice_list_state.h"

#include "invoices/invoice_rows.h"
#include "ui/navigator.h"

#include <algorithm>
#include <iterator>

namespace invoices {
namespace {
constexpr const char *statuses[] = {"all", "confirmed", "processing", "completed", "rejected"};
}

InvoiceListState::InvoiceListState(QObject *parent) : LoadState(parent) {}

void InvoiceListState::setProvider(bool provider)
{
    if (provider == m_provider)
        return;
    m_provider = provider;
    emit listChanged();
}

void InvoiceListState::setList(int list)
{
    list = std::clamp(list, 0, int(std::size(statuses)) - 1);
    if (list == m_list)
        return;
    m_list = list;
    emit listChanged();
}

QString InvoiceListState::path() const
{
    return (m_provider ? QStringLiteral("/invoices/") : QStringLiteral("/my-invoices/")) +
           QString::fromLatin1(statuses[m_list]);
}

void InvoiceListState::start()
{
    if (m_started)
        return;
    m_started = true;
    // The rows are in place before the load's end is announced. A failed load leaves them as they were:
    // none, on a list that loads once.
    if (m_provider) {
        fetchRecord<my_new_services_model::MyNewServicesModel>(
            path(), this, &my_new_services_model::myNewServicesModelFromJson,
            [this](my_new_services_model::MyNewServicesModel model) { m_rows.setRows(invoiceRows(model)); });
    } else {
        const NumberLine line = m_list <= 1 ? NumberLine::Alone : NumberLine::Ordered;
        fetchRecord<invoices_model::InvoicesOrderModel>(
            path(), this, &invoices_model::invoicesOrderModelFromJson,
            [this, line](invoices_model::InvoicesOrderModel model) { m_rows.setRows(invoiceRows(model, line)); });
    }
}

ui::PageState InvoiceListState::pageState() const
{
    return loading() ? ui::PageState::Loading : ui::listed(m_rows.count());
}

void InvoiceListState::open(int row)
{
    // QML keeps `id` for itself, so the details pages take the invoice's `id` as `invoiceId`.
    if (const auto id = m_rows.idAt(row))
        ui::Navigator::instance()->push(m_provider ? ui::routes::MyNewInvoiceDetails : ui::routes::OrderDetailsInvoice,
                                        {{QStringLiteral("invoiceId"), *id}});
}

}  // namespace invoices
