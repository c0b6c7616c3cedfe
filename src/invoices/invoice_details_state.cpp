/*
 * Loads one invoice and shows it as one of three page kinds. load picks the decoder and page
 * builder by m_page and gives them to fetch, which takes the address from path and ends in show or
 * failed. The setters emit changed only when the value differs, and neither starts a load.
 */
#include "invoices/invoice_details_state.h"

#include "invoices/invoice_page.h"
#include "platform/my_prefs.h"
#include "platform/qstring_text.h"
#include "platform/server_access.h"

namespace invoices {

using qstring_text::shown;

void InvoiceDetailsState::setPage(Page page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit changed();
}

void InvoiceDetailsState::setInvoiceId(const QString &id)
{
    if (id == m_invoiceId)
        return;
    m_invoiceId = id;
    emit changed();
}

QString InvoiceDetailsState::path() const
{
    // Only OrderDetailsInvoice reads the customer's address: id 12 gives "/my-invoices/details/12"
    // there and "/invoices/details/12" for the other two pages.
    const QString base =
        m_page == OrderDetailsInvoice ? QStringLiteral("/my-invoices/details/") : QStringLiteral("/invoices/details/");
    return base + server_access::encode(m_invoiceId);
}

namespace {
// The payment page takes the invoice's own id; the one asked for stands in when the record has none.
template <class Model>
QString paymentIdOf(const Model &model, const QString &asked)
{
    const QString id = model.invoice ? shown(model.invoice->id) : QString();
    return id.isEmpty() ? asked : id;
}
}  // namespace

template <class Model>
void InvoiceDetailsState::fetch(LoadMode mode, DecodeFunction<Model> decode,
                                std::function<std::optional<ui::OrderPage>(const Model &)> pageOf)
{
    // The answer comes after this call has returned, so pageOf is moved into the callback, which
    // then owns it.
    fetchRecord<Model>(
        path(), this, std::move(decode),
        [this, pageOf = std::move(pageOf)](Model model) { show(pageOf(model), paymentIdOf(model, m_invoiceId)); },
        [this](const LoadError &error) { failed(error); }, mode);
}

void InvoiceDetailsState::load(LoadMode mode)
{
    // There is no default branch: a Page value added without its own case would start no load.
    switch (m_page) {
    case OrderDetailsInvoice:
        fetch<my_services_detail_model::MyServicesDetailsModel>(
            mode, &my_services_detail_model::myServicesDetailsModelFromJson, &customerInvoicePage);
        break;
    case MyNewInvoiceDetails:
        fetch<provider_invoice_details_model::MyInvoiceDetailsModel>(
            mode, &provider_invoice_details_model::myInvoiceDetailsModelFromJson, &providerInvoicePage);
        break;
    case CustomerInvoice:
        // Whether the member may pay is decided by who is signed in when the answer arrives.
        fetch<my_services_detail_model::MyServicesDetailsModel>(
            mode, &my_services_detail_model::myServicesDetailsModelFromJson,
            [](const my_services_detail_model::MyServicesDetailsModel &model) {
                // createdInvoicePage needs the member's id as well, which fetch does not pass, so
                // a lambda supplies it.
                return createdInvoicePage(model, MyPrefs::getid());
            });
        break;
    }
}

}  // namespace invoices
