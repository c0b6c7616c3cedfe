#include "invoices/customer_fields.h"

#include "messaging/inquiry_rules.h"
#include "platform/qstring_text.h"

namespace invoices {

using qstring_text::q;

void CustomerFields::edit(Field field, const QString &text)
{
    m_edited[field] = true;
    if (m_texts[field] == text)
        return;
    m_texts[field] = text;
    emit fieldsChanged();
}

void CustomerFields::fill(const invoice_inquiry_model::InvoiceInquiryData &inquiry)
{
    if (m_filled)
        return;
    m_filled = true;
    const QString sent[4] = {q(inquiry.name), q(inquiry.email), q(inquiry.phone), q(inquiry.address)};
    for (int field = Name; field <= Address; ++field)
        if (!m_edited[field])
            m_texts[field] = sent[field];
    emit fieldsChanged();
}

bool CustomerFields::check()
{
    // The same checks, with the same messages, as the customer's "Basic Information" form.
    const messaging::BasicInformationErrors errors =
        messaging::checkBasicInformation(m_texts[Name], m_texts[Email], m_texts[Phone], m_texts[Address]);
    m_errors[Name] = errors.name;
    m_errors[Email] = errors.email;
    m_errors[Phone] = errors.phone;
    m_errors[Address] = errors.address;
    emit errorsChanged();
    return errors.ok();
}

}  // namespace invoices
