/*
 * Shows the provider's invoices one server page at a time, each page replacing the last. start
 * asks for the first page and reachedEnd for the following ones, both through getAllInvoicesData,
 * whose answer alone moves m_page and m_arrived. The cards and the page number therefore change
 * together, and a failed request leaves both as they were.
 */
#include "invoices/all_created_invoices_state.h"

#include "platform/diagnostics.h"
#include "platform/qstring_text.h"
#include "ui/navigator.h"

namespace invoices {

using qstring_text::q;
using qstring_text::shown;

std::vector<ui::OrderRow> createdInvoiceRows(const created_invoices_model::AllCreatedInvoiceModel &model)
{
    std::vector<ui::OrderRow> rows;
    // An answer without a list gives no rows, just like an empty list, so getAllInvoicesData
    // treats the two alike.
    if (!model.data || !model.data->invoices)
        return rows;
    for (const auto &invoice : *model.data->invoices)
        rows.push_back({invoice.id, q(invoice.name), q(invoice.email),
                        QStringLiteral("₱ ") + shown(invoice.total_price), QString()});
    return rows;
}

AllCreatedInvoicesScreenState::AllCreatedInvoicesScreenState(QObject *parent) : LoadState(parent) {}

ui::PageState AllCreatedInvoicesScreenState::pageState() const
{
    return loading() ? ui::PageState::Loading : ui::listed(m_rows.count());
}

void AllCreatedInvoicesScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    getAllInvoicesData(m_page);
}

void AllCreatedInvoicesScreenState::reachedEnd()
{
    // getAllInvoicesData does not check for a load under way itself; this test keeps repeated
    // arrivals at the end from asking for the same page twice.
    if (!m_started || loading())
        return;
    // A page that never came is asked for again rather than skipped.
    getAllInvoicesData(m_arrived ? m_page + 1 : m_page);
}

void AllCreatedInvoicesScreenState::getAllInvoicesData(int page)
{
    fetchRecord<created_invoices_model::AllCreatedInvoiceModel>(
        QStringLiteral("/invoice/created/all?page=%1").arg(page), this,
        &created_invoices_model::allCreatedInvoiceModelFromJson,
        [this, page](created_invoices_model::AllCreatedInvoiceModel model) {
            std::vector<ui::OrderRow> rows = createdInvoiceRows(model);
            diag(QStringLiteral("Response.body====== created invoices page %1: %2").arg(page).arg(rows.size()));
            // Past the last page the server sends none: the member keeps what they were reading.
            if (rows.empty() && m_arrived)
                return;
            m_rows.setRows(std::move(rows));
            // Uses the page that was asked for, since m_page still names the one shown before.
            // With page 1 shown, a failed request for page 2 leaves m_page at 1, and the next
            // arrival asks for 2 again.
            m_page = page;
            m_arrived = true;
        },
        [page](const LoadError &error) {
            diag(QStringLiteral("created invoices page %1: %2").arg(page).arg(error.text()));
        });
}

void AllCreatedInvoicesScreenState::open(int row)
{
    if (const auto id = m_rows.idAt(row))
        ui::Navigator::instance()->push(ui::routes::MyNewInvoiceDetails222, {{QStringLiteral("invoiceId"), *id}});
}

void AllCreatedInvoicesScreenState::createNew()
{
    // The id is passed as an empty text, for which AddInvoicesScreenState keeps its "new" draft.
    ui::Navigator::instance()->push(ui::routes::AddInvoicesScreen, {{QStringLiteral("inquiryId"), QString()}});
}

}  // namespace invoices
