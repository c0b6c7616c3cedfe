/*
 * Holds the customer inputs in arrays indexed by Field and remembers which ones were typed into.
 * That mark decides both what fill may overwrite and what draft stores, so inquiry data left
 * untouched is not part of a draft.
 */
#include "invoices/customer_fields.h"

#include "core/basic_information.h"
#include "platform/qstring_text.h"

namespace invoices {

using qstring_text::q;
using qstring_text::u8;

void CustomerFields::edit(Field field, const QString &text)
{
    // Set before the comparison, so an input set to the text it already has is also kept from a
    // later fill.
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

namespace {
// In the order of Field. Stored drafts use these keys, so a renamed one would make restore skip
// the text saved under the old name.
const char *const draftKeys[4] = {"name", "email", "phone", "address"};
}  // namespace

QJsonObject CustomerFields::draft() const
{
    QJsonObject typed;
    for (int field = Name; field <= Address; ++field)
        if (m_edited[field])
            typed.insert(QLatin1String(draftKeys[field]), m_texts[field]);
    return typed;
}

void CustomerFields::restore(const QJsonObject &draft)
{
    bool changed = false;
    for (int field = Name; field <= Address; ++field) {
        const QJsonValue value = draft.value(QLatin1String(draftKeys[field]));
        // A missing key leaves the input open to fill, while an empty text counts as typed: an
        // input the member cleared stays cleared.
        if (!value.isString())
            continue;
        m_edited[field] = true;
        m_texts[field] = value.toString();
        changed = true;
    }
    if (changed)
        emit fieldsChanged();
}

bool CustomerFields::check()
{
    const core::BasicInformationErrors errors =
        core::checkBasicInformation({u8(m_texts[Name]), u8(m_texts[Email]), u8(m_texts[Phone]), u8(m_texts[Address])});
    m_errors[Name] = qstring_text::translated("core", errors.name);
    m_errors[Email] = qstring_text::translated("core", errors.email);
    m_errors[Phone] = qstring_text::translated("core", errors.phone);
    m_errors[Address] = qstring_text::translated("core", errors.address);
    // Sent after a pass too, so the page reads the messages again; typing does not change them
    // until the next check.
    emit errorsChanged();
    return errors.ok();
}

}  // namespace invoices
