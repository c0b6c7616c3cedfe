/*
 * Runs the page that makes out an invoice, from the stored draft to the posted form. The inquiry
 * id must be set first; afterFirstFrame then restores the draft and starts the two loads, one
 * filling the customer inputs and one bringing the services to choose from. From then on, a change
 * to the inputs or lines writes the draft again. A save posts the form, and finishSave either
 * removes the draft or keeps it with a note that the invoice may already exist.
 */
#include "invoices/add_invoices_state.h"

#include "invoices/invoices_texts.h"
#include "platform/diagnostics.h"
#include "platform/drafts.h"
#include "platform/qstring_text.h"
#include "ui/feedback.h"
#include "ui/navigator.h"

namespace invoices {

using qstring_text::q;

namespace {
// Lives as long as the program, so the conditionals below can give a reference to it where no
// services came, without copying the list.
const std::vector<my_services_model::Service> noServices;
const QString draftKind = QStringLiteral("invoice");
}  // namespace

AddInvoicesScreenState::AddInvoicesScreenState(QObject *parent) : LoadState(parent)
{
    // linesReady is read from m_lines but announced by changed, so a change in the line count has
    // to be passed on.
    connect(&m_lines, &InvoiceFormLines::countChanged, this, &LoadState::changed);
    connect(&m_customer, &CustomerFields::fieldsChanged, this, &AddInvoicesScreenState::saveDraft);
    connect(&m_lines, &QAbstractItemModel::dataChanged, this, &AddInvoicesScreenState::saveDraft);
    connect(&m_lines, &InvoiceFormLines::countChanged, this, &AddInvoicesScreenState::saveDraft);
}

// One draft per inquiry, and one for the invoice made out from "Create New".
QString AddInvoicesScreenState::draftId() const
{
    // The prefix keeps the two kinds apart: the inquiry "42" gives "inquiry-42", and even an
    // inquiry "new" would give "inquiry-new".
    return m_inquiryId.isEmpty() ? QStringLiteral("new") : QStringLiteral("inquiry-") + m_inquiryId;
}

void AddInvoicesScreenState::restoreDraft()
{
    if (m_draftRestored)
        return;
    m_draftRestored = true;
    // Read whole before anything is restored: m_customer.restore emits fieldsChanged, which runs
    // saveDraft while the lines are still to come.
    const QJsonObject draft = drafts::read(draftKind, draftId());
    m_customer.restore(draft.value(QLatin1String("customer")).toObject());
    m_lines.restore(draft.value(QLatin1String("lines")).toArray());
    // New lines go on from the highest restored id: after ids 0, 1 and 3, addLine gives 4, so no
    // id is used twice.
    m_lineCounter = m_lines.largestId();
    if (draft.value(QLatin1String("maybeSaved")).toBool()) {
        m_maybeSaved = true;
        m_saveError = texts::maybeSaved();
        emit savingChanged();
    }
}

void AddInvoicesScreenState::saveDraft()
{
    // A change signalled before the stored draft was read must not write over it with emptier
    // inputs.
    if (!m_draftRestored)
        return;
    QJsonObject draft;
    const QJsonObject customer = m_customer.draft();
    const QJsonArray lines = m_lines.draft();
    if (!customer.isEmpty())
        draft.insert(QStringLiteral("customer"), customer);
    if (!lines.isEmpty())
        draft.insert(QStringLiteral("lines"), lines);
    // Until an answer says otherwise, a save under way may make the invoice.
    if (!draft.isEmpty() && (m_saving || m_maybeSaved))
        draft.insert(QStringLiteral("maybeSaved"), true);
    drafts::write(draftKind, draftId(), draft);
}

void AddInvoicesScreenState::setInquiryId(const QString &id)
{
    if (id == m_inquiryId)
        return;
    // Neither the draft nor the inquiry is read again for a new id, so it has to be set before
    // afterFirstFrame.
    m_inquiryId = id;
    emit inquiryIdChanged();
}

void AddInvoicesScreenState::afterFirstFrame()
{
    if (m_started)
        return;
    m_started = true;
    // Comes before the loads so that restored inputs already count as typed when the inquiry's
    // answer reaches CustomerFields::fill.
    restoreDraft();
    getAllInvoicesData();
    // formShown depends on m_started too, so its change is announced here.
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
            // One name per service, in the same order, even where a name is missing: chooseService
            // uses the place in this list as an index into the services.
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
    // Before the services have come the list is empty, so even index 0 is refused and the line
    // stays as it is.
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
    // The test of m_saving comes first, so a second tap during a save neither posts again nor
    // touches the messages.
    if (m_saving || !m_customer.check())
        return false;
    const FormFields fields = invoiceFields();
    m_saving = true;
    m_saveError.clear();
    // Must follow m_saving = true: saveDraft then adds the maybeSaved mark, and if the app ends
    // before the answer, the next opening can warn of a possible invoice.
    saveDraft();
    emit savingChanged();
    diag(QStringLiteral("My Response- invoice with %1 lines").arg(m_lines.entries().size()));
    server_access::postForm(QStringLiteral("/invoice/create"), fields, this,
                            [this](const ServerReply &reply) { finishSave(reply); });
    return true;
}

void AddInvoicesScreenState::finishSave(const ServerReply &reply)
{
    diag(QStringLiteral("Response__ status %1").arg(reply.status));
    // Cleared before the saveDraft below, which would otherwise mark the draft as maybe saved even
    // after a clear refusal.
    m_saving = false;
    if (reply.ok()) {
        m_maybeSaved = false;
        drafts::remove(draftKind, draftId());
        emit savingChanged();
        ui::Feedback::instance()->toast(texts::created());
        ui::Navigator::instance()->push(ui::routes::AllCreatedInvoicesScreen);
        return;
    }
    // Every input stays as typed; the member learns why and may save again. Without an answer the
    // invoice may exist: saving again blindly could make a second one.
    const QString message = reply.serverMessage();
    // Once set, the mark outlasts a later refusal. If the first post gets no answer and the second
    // is refused with a message, that message is shown, but the first may still have made an
    // invoice, so the draft stays marked until a save succeeds.
    m_maybeSaved = m_maybeSaved || reply.outcomeUnknown();
    m_saveError = reply.outcomeUnknown() ? texts::maybeSaved() : message.isEmpty() ? texts::notSaved() : message;
    saveDraft();
    emit savingChanged();
    ui::Feedback::instance()->toast(m_saveError);
}

}  // namespace invoices
