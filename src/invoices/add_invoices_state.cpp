#include "invoices/add_invoices_state.h"

#include "invoices/invoices_texts.h"
#include "platform/diagnostics.h"
#include "platform/qstring_text.h"
#include "ui/feedback.h"
#include "ui/navigator.h"

namespace invoices {

using qstring_text::q;

namespace {
const std::vector<my_services_model::Service> noServices;
}  // namespace

AddInvoicesScreenState::AddInvoicesScreenState(QObject *parent) : LoadState(parent)
{
    connect(&m_lines, &InvoiceFormLines::countChanged, this, &LoadState::changed);
}

void AddInvoicesScreenState::setInquiryId(const QString &id)
{
    if (id == m_inquiryId)
        return;
    m_inquiryId = id;
    emit inquiryIdChanged();
}

void AddInvoicesScreenState::afterFirstFrame()
{
    if (m_started)
        return;
    m_started = true;
    getAllInvoicesData();
    emit changed();
    getDropDownData();
}

void AddInvoicesScreenState::getAllInvoicesData()
{
    // The id comes from a chat message as the text of any JSON value: it goes out percent-encoded.
    fetchRecord<invoice_inquiry_model::InquerySubmitModel>(
        QStringLiteral("/invoice/invoice-inquiry-data?data_id=") + server_access::encode(m_inquiryId), this,
        &invoice_inquiry_model::inquerySubmitModelFromJson, [this](invoice_inquiry_model::InquerySubmitModel model) {
            diag(QStringLiteral("Response.body====== inquiry data"));
            if (model.invoice_inquiry_data)
                m_customer.fill(*model.invoice_inquiry_data);
        });
}

void AddInvoicesScreenState::getDropDownData()
{
    // The first line comes whatever the outcome (with an empty choice when the services did not come),
    // and before the load's end is announced, so the form never shows without it.
    const auto firstLine = [this] {
        if (!m_lines.hasLine(0))
            m_lines.append(0);
    };
    fetchRecord<my_services_model::MySerivicesModel>(
        QStringLiteral("/my-services"), this, &my_services_model::mySerivicesModelFromJson,
        [this, firstLine](my_services_model::MySerivicesModel model) {
            diag(QStringLiteral("Response.body====== services: %1").arg(model.services ? model.services->size() : 0));
            m_services = std::move(model);
            m_serviceNames.clear();
            for (const auto &service : m_services->services ? *m_services->services : noServices)
                m_serviceNames << q(service.name);
            firstLine();
        },
        [firstLine](const LoadError &) { firstLine(); });
}

void AddInvoicesScreenState::addLine()
{
    m_lines.append(++m_lineCounter);
}

void AddInvoicesScreenState::chooseService(int row, int service)
{
    const auto &services = m_services && m_services->services ? *m_services->services : noServices;
    if (service < 0 || size_t(service) >= services.size())
        return;
    const my_services_model::Service &s = services[size_t(service)];
    m_lines.choose(row, s.id ? QString::number(*s.id) : QString(), q(s.name), q(s.price));
}

FormFields AddInvoicesScreenState::invoiceFields() const
{
    return {{QStringLiteral("inquiry_id"), m_inquiryId},
            {QStringLiteral("name"), m_customer.name()},
            {QStringLiteral("email"), m_customer.email()},
            {QStringLiteral("phone"), m_customer.phone()},
            {QStringLiteral("address"), m_customer.address()},
            {QStringLiteral("invoice_data"), invoiceDataJson(m_lines.entries())}};
}

bool AddInvoicesScreenState::invoicePostData()
{
    if (m_saving || !m_customer.check())
        return false;
    const FormFields fields = invoiceFields();
    m_saving = true;
    m_saveError.clear();
    emit savingChanged();
    diag(QStringLiteral("My Response- invoice with %1 lines").arg(m_lines.entries().size()));
    server_access::postForm(QStringLiteral("/invoice/create"), fields, this,
                            [this](const ServerReply &reply) { finishSave(reply); });
    return true;
}

void AddInvoicesScreenState::finishSave(const ServerReply &reply)
{
    diag(QStringLiteral("Response__ status %1").arg(reply.status));
    m_saving = false;
    if (reply.ok()) {
        emit savingChanged();
        ui::Feedback::instance()->toast(texts::created);
        ui::Navigator::instance()->push(QStringLiteral("AllCreatedInvoicesScreen"));
        return;
    }
    // Every input stays as typed; the member learns why and may save again.
    const QString message = reply.serverMessage();
    m_saveError = message.isEmpty() ? texts::notSaved : message;
    emit savingChanged();
    ui::Feedback::instance()->toast(m_saveError);
}

}  // namespace invoices
