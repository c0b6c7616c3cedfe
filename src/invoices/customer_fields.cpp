#include "invoices/customer_fields.h"

#include "core/basic_information.h"
#include "platform/qstring_text.h"

namespace invoices {

using qstring_text::q;
using qstring_text::u8;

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
    const core::BasicInformationErrors errors =
        core::checkBasicInformation({u8(m_texts[Name]), u8(m_texts[Email]), u8(m_texts[Phone]), u8(m_texts[Address])});
    m_errors[Name] = q(errors.name);
    m_errors[Email] = q(errors.email);
    m_errors[Phone] = q(errors.phone);
    m_errors[Address] = q(errors.address);
    emit errorsChanged();
    return errors.ok();
}

}  // namespace invoices
