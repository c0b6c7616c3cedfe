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
    const QString base =
        m_page == OrderDetailsInvoice ? QStringLiteral("/my-invoices/details/") : QStringLiteral("/invoices/details/");
    return base + server_access::encode(m_invoiceId);
}

void InvoiceDetailsState::load()
{
    auto fail = [this](const LoadError &error) { failed(error); };
    // The payment page takes the invoice's own id; the one asked for stands in when the record has none.
    auto paymentId = [this](const auto &model) {
        const QString id = model.invoice ? shown(model.invoice->id) : QString();
        return id.isEmpty() ? m_invoiceId : id;
    };
    switch (m_page) {
    case OrderDetailsInvoice:
        fetchRecord<my_services_detail_model::MyServicesDetailsModel>(
            path(), this, &my_services_detail_model::myServicesDetailsModelFromJson,
            [this, paymentId](my_services_detail_model::MyServicesDetailsModel model) {
                show(customerInvoicePage(model), paymentId(model));
            },
            fail);
        break;
    case MyNewInvoiceDetails:
        fetchRecord<my_newInvoices_model::MyInvoiceDetailsModel>(
            path(), this, &my_newInvoices_model::myInvoiceDetailsModelFromJson,
            [this, paymentId](my_newInvoices_model::MyInvoiceDetailsModel model) {
                show(providerInvoicePage(model), paymentId(model));
            },
            fail);
        break;
    case MyNewInvoiceDetails222:
        fetchRecord<my_services_detail_model::MyServicesDetailsModel>(
            path(), this, &my_services_detail_model::myServicesDetailsModelFromJson,
            [this, paymentId](my_services_detail_model::MyServicesDetailsModel model) {
                // Whether the member may pay is decided by who is signed in when the answer arrives.
                show(createdInvoicePage(model, MyPrefs::getid()), paymentId(model));
            },
            fail);
        break;
    }
}

}  // namespace invoices
