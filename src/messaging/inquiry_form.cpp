/*
 * Checks the four inputs, posts them for the thread's conversation and tells the thread how that
 * ended. submit() fills the errors and posts only when all checks pass, while post() sends what it
 * is handed without checking. The answer comes later: success empties the inputs, reloads the
 * thread and announces the message to its receivers; failure keeps the inputs and shows a toast.
 * Both ways end with posted().
 */
#include "messaging/inquiry_form.h"

#include <QJsonObject>

#include "core/basic_information.h"
#include "messaging/chat_connection.h"
#include "messaging/inquiry_rules.h"
#include "messaging/messaging_texts.h"
#include "messaging/record_adapters.h"
#include "messaging/thread_link.h"
#include "platform/diagnostics.h"
#include "platform/qstring_text.h"
#include "platform/server_access.h"

namespace messaging {

InquiryForm::InquiryForm(ThreadLink &thread, QObject *parent) : QObject(parent), m_thread(thread) {}

bool InquiryForm::submit()
{
    using qstring_text::q, qstring_text::u8;
    const core::BasicInformationErrors errors =
        core::checkBasicInformation({u8(m_name), u8(m_email), u8(m_phone), u8(m_address)});
    // The slots follow the order in which the error getters read them. All four are written on
    // every try, before the early return, so the dialog shows each field's current result at once.
    m_errors[0] = qstring_text::translated("core", errors.name);
    m_errors[1] = qstring_text::translated("core", errors.email);
    m_errors[2] = qstring_text::translated("core", errors.phone);
    m_errors[3] = qstring_text::translated("core", errors.address);
    emit errorsChanged();
    if (!errors.ok())
        return false;
    post(m_name, m_email, m_phone, m_address);
    // True says only that the post was started; its outcome arrives through posted().
    return true;
}

void InquiryForm::post(const QString &name, const QString &email, const QString &phone, const QString &address)
{
    const FormFields fields{{QStringLiteral("conv_id"), m_thread.conversationId()},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("email"), email},
                            {QStringLiteral("phone"), phone},
                            {QStringLiteral("address"), address}};
    server_access::postForm(
        QStringLiteral("/invoice/invoice-inquiry-data"), fields, this, [this](const ServerReply &reply) {
            // An ok reply is not enough: its body must also decode, or the failure path runs with
            // an extra line in the diagnostics.
            const auto answer = reply.ok() ? postAnswer(reply.body, QLatin1String("receivers_id")) : std::nullopt;
            if (!answer) {
                if (reply.ok())
                    diag(QStringLiteral("inquiry answer did not decode"));
                // What the member typed stays for the next opening of the dialog; an answer that never
                // came is no proof the information did not arrive.
                m_thread.showToast(reply.outcomeUnknown() ? texts::inquiryMaybeSent() : texts::inquiryNotSent());
                emit posted(false);
                return;
            }
            m_name.clear();
            m_email.clear();
            m_phone.clear();
            m_address.clear();
            // Clearing the members directly notifies nobody, so this one signal, shared by the
            // four properties, refreshes them all.
            emit fieldsChanged();
            m_thread.reloadQuietly();
            SharedChatConnection::emitEventSend(answer->value(QLatin1String("receivers_id")).toArray(),
                                                answer->value(QLatin1String("message")));
            emit posted(true);
        });
}

}  // namespace messaging
