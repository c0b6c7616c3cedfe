/*
 * Turns decoded conversation and message records into flat display rows, and checks the raw answer
 * to a post. Loosely typed fields go through two helpers: one folds absence into empty text, the
 * other keeps it as nullopt for code that branches on presence. Lists keep the record's order, and
 * an absent list gives an empty one. The only state is a per-thread cache of stripped message
 * bodies.
 */
#include "messaging/record_adapters.h"

#include <QHash>
#include <QJsonDocument>

#include "core/display.h"
#include "core/html_text.h"
#include "core/text_form.h"
#include "messaging/inquiry_rules.h"
#include "platform/qstring_text.h"

namespace messaging {
namespace {
using qstring_text::q;
// Absent values (missing or null) show as empty text.
QString anyText(const core::Any &value)
{
    return value && !value->is_null() ? q(core::textForm(*value)) : QString();
}
std::optional<QString> presentText(const core::Any &value)
{
    if (!value || value->is_null())
        return std::nullopt;
    return q(core::textForm(*value));
}
}  // namespace

QString plainText(const QString &html)
{
    if (html.isEmpty())
        return {};
    // The view passed below points into this buffer, so it has to stay alive until the call
    // returns.
    const QByteArray utf8 = html.toUtf8();
    return q(core::getHTMLBodyPlainTextFromHTMLDocument(std::string_view(utf8.constData(), size_t(utf8.size()))));
}

namespace {
// Every live event reloads the whole list and brings back the same bodies: each one's plain text is
// worked out once by the thread that reads the answers (each thread keeps its own).
QString lastMessageText(const QString &html)
{
    thread_local QHash<QString, QString> known;
    if (const auto found = known.constFind(html); found != known.constEnd())
        return *found;
    // Bounds the cache by dropping it whole: with 4097 bodies held, the next unknown one clears
    // them and becomes the sole entry.
    if (known.size() > 4096)
        known.clear();
    return *known.insert(html, plainText(html));
}
}  // namespace

std::vector<ConversationRow> conversationRows(const member_model::MemberModel &model)
{
    std::vector<ConversationRow> rows;
    if (!model.conversations)
        return rows;
    rows.reserve(model.conversations->size());
    for (const member_model::Conversation &c : *model.conversations) {
        ConversationRow row;
        row.id = c.id ? QString::number(*c.id) : QString();
        if (c.title)
            row.title = q(*c.title);
        row.subTitle = q(c.sub_title);
        row.lastMessage = lastMessageText(q(c.last_message));
        row.formattedDate = q(c.formatted_last_message_date);
        row.updatedAtJm = c.updated_at ? q(core::formatJm(*c.updated_at)) : QString();
        // An absent value, 0 or 2 all count as unseen.
        row.seen = c.seen && *c.seen == 1;
        row.pictureUrl = q(c.conversation_image_full_url);
        rows.push_back(std::move(row));
    }
    return rows;
}

ThreadMessage threadMessage(const message_detail_model::Message &m)
{
    ThreadMessage t;
    t.id = m.id;
    t.conversationId = anyText(m.conversation_id);
    t.body = q(m.message);
    t.createdBy = anyText(m.created_by);
    t.formattedDate = anyText(m.formatted_date);
    // Presence alone decides: even an empty list marks the message as deleted.
    t.deleted = m.deleted_users && !m.deleted_users->is_null();
    // These two stay optional because the thread tests whether they exist, for its invoice button
    // and for a tap that opens an invoice.
    t.inquiryDataId = presentText(m.invoice_inquiry_data_id);
    t.createdInvoiceId = presentText(m.created_invoice_id);
    return t;
}

std::vector<ThreadMessage> threadMessages(const message_detail_model::MessageDetailModel &model)
{
    std::vector<ThreadMessage> out;
    if (!model.messages)
        return out;
    out.reserve(model.messages->size());
    for (const auto &m : *model.messages)
        out.push_back(threadMessage(m));
    return out;
}

QJsonArray receivers(const message_detail_model::MessageDetailModel &model)
{
    QJsonArray ids;
    // The cast avoids an ambiguous QJsonValue constructor where std::int64_t is long and qint64 is
    // long long.
    if (model.members_id)
        for (std::int64_t id : *model.members_id)
            ids.append(qint64(id));
    return ids;
}

std::optional<QJsonObject> postAnswer(const QByteArray &body, QLatin1String receiversKey)
{
    // A body that does not parse gives a null document, so the object test below rejects it too,
    // as it does an empty body.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject() || !doc.object().value(QLatin1String("message")).isObject())
        return std::nullopt;
    if (!receiversKey.isEmpty() && !doc.object().value(receiversKey).isArray())
        return std::nullopt;
    return doc.object();
}

}  // namespace messaging
