/*
 * Holds a thread's messages as list rows and derives what each bubble shows to the current member.
 * Messages arrive as a whole list, which is merged into the present rows, or singly at row 0. The
 * context (conversation, member, user type) decides ownership, bubble kind and buttons. Plain text
 * and kind are worked out when a row is first read and cached in it; a new context voids the kind
 * but keeps the text.
 */
#include "messaging/thread_model.h"

#include "messaging/messaging_texts.h"
#include "model/user_type.h"

namespace messaging {

ThreadModel::ThreadModel(QObject *parent) : QAbstractListModel(parent) {}

void ThreadModel::setContext(const QString &conversationId, const QString &memberId, const QString &userType)
{
    m_conversationId = conversationId;
    m_memberId = memberId;
    m_provider = model::userTypeFromText(userType.toStdString()) == model::UserType::SERVICES_PROVIDER;
    // All context fields must be set before reclassify(), whose signal can make a view read the
    // rows at once.
    m_requestPlain = plainText(inquiryButtonHtml(conversationId));
    reclassify();
}

const ThreadModel::Row &ThreadModel::classified(int index) const
{
    // The index is not checked here; the caller must pass an existing row.
    const Row &row = m_rows[size_t(index)];
    if (!row.classified) {
        if (!row.plain)
            row.plain = plainText(row.message.body);
        row.kind = classifyBubble(*row.plain, m_requestPlain);
        row.classified = true;
    }
    return row;
}

void ThreadModel::reclassify()
{
    // With no rows the range below would end at -1.
    if (m_rows.empty())
        return;
    for (Row &row : m_rows)
        row.classified = false;
    // Naming no roles tells views that all of them may have changed, ownership included.
    emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void ThreadModel::setMessages(std::vector<ThreadMessage> messages)
{
    // The rows a reload leaves where they were stay (changed ones redrawn), and only what follows them
    // goes and comes: a reload that brings new messages at the end keeps the reader's place in the list.
    size_t kept = 0;
    // Counts the leading rows whose ids match. With 1, 2, 3 held and 1, 2, 4, 5 arriving, kept is
    // 2: row 2 is removed, then rows 2 and 3 are inserted. A row without an id ends the match,
    // since two absent ids would compare equal.
    while (kept < m_rows.size() && kept < messages.size() && m_rows[kept].message.id &&
           m_rows[kept].message.id == messages[kept].id)
        ++kept;
    // With no common start the view is reset; an empty list replacing a filled one takes this path
    // too.
    if (kept == 0 && !m_rows.empty()) {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(messages.size());
        for (ThreadMessage &m : messages)
            m_rows.push_back(Row{std::move(m)});
        endResetModel();
        emit countChanged();
        return;
    }
    for (size_t i = 0; i < kept; ++i) {
        if (m_rows[i].message == messages[i])
            continue;
        // A fresh Row also drops the cached plain text, which belonged to the old body.
        m_rows[i] = Row{std::move(messages[i])};
        emit dataChanged(index(int(i)), index(int(i)));
    }
    const size_t before = m_rows.size();
    if (before > kept) {
        beginRemoveRows({}, int(kept), int(before) - 1);
        m_rows.erase(m_rows.begin() + qsizetype(kept), m_rows.end());
        endRemoveRows();
    }
    // Exactly `kept` rows are left by now, so the appended ones land at the positions announced.
    if (messages.size() > kept) {
        beginInsertRows({}, int(kept), int(messages.size()) - 1);
        for (size_t i = kept; i < messages.size(); ++i)
            m_rows.push_back(Row{std::move(messages[i])});
        endInsertRows();
    }
    // Compared with the size before the removal, so swapping three rows for three others sends no
    // count change.
    if (m_rows.size() != before)
        emit countChanged();
}

void ThreadModel::prepend(const ThreadMessage &message)
{
    // The next setMessages() matches from row 0, so an answer that starts with another id resets
    // the list.
    beginInsertRows({}, 0, 0);
    m_rows.insert(m_rows.begin(), Row{message});
    endInsertRows();
    emit countChanged();
}

void ThreadModel::clear()
{
    setMessages({});
}

const ThreadMessage *ThreadModel::at(int row) const
{
    // The pointer leads into the row storage and is good only until the rows next change.
    return row >= 0 && row < count() ? &m_rows[size_t(row)].message : nullptr;
}

bool ThreadModel::isMine(int row) const
{
    const ThreadMessage *m = at(row);
    return m && m->createdBy == m_memberId;
}

QVariantList ThreadModel::deleteChoices(int row) const
{
    const ThreadMessage *m = at(row);
    if (!m)
        return {};
    auto choice = [](const QString &label, const QString &type) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("deleteType"), type}};
    };
    // The member's own message offers both choices, deleted or not. Another's offers removal for
    // this member alone, and nothing once deleted.
    if (isMine(row))
        return {choice(texts::removeForYou(), QStringLiteral("2")),
                choice(texts::removeForEveryone(), QStringLiteral("1"))};
    if (!m->deleted)
        return {choice(texts::removeForYou(), QStringLiteral("2"))};
    return {};
}

QVariantMap ThreadModel::actionTarget(int row) const
{
    const ThreadMessage *m = at(row);
    if (!m)
        return {};
    // Values are copied out, so the sheet does not depend on the row number staying the same. A
    // missing id becomes an invalid QVariant, which deleteMessage() ignores.
    return {{QStringLiteral("messageId"), m->id ? QVariant(*m->id) : QVariant()},
            {QStringLiteral("body"), m->body},
            {QStringLiteral("mine"), isMine(row)},
            {QStringLiteral("choices"), deleteChoices(row)}};
}

QVariantMap ThreadModel::get(int row) const
{
    QVariantMap map;
    if (!at(row))
        return map;
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        map.insert(QString::fromUtf8(it.value()), data(index(row), it.key()));
    return map;
}

int ThreadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ThreadModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    // Classifying first also fills the plain text that TextRole dereferences.
    const Row &row = classified(index.row());
    const ThreadMessage &m = row.message;
    const bool mine = m.createdBy == m_memberId;
    switch (role) {
    case KindRole: return int(row.kind);
    case MineRole: return mine;
    // Only an ordinary bubble shows the deleted notice; a deleted inquiry request or answer keeps
    // its text.
    case TextRole: return row.kind == BubbleKind::Ordinary && m.deleted ? texts::messageDeleted() : *row.plain;
    case DeletedRole: return m.deleted;
    case DateRole: return m.formattedDate;
    case BodyRole: return m.body;
    case MessageIdRole: return m.id ? QVariant(*m.id) : QVariant();
    case ShowClickHereRole: return row.kind == BubbleKind::InquiryRequest && !mine;
    case ShowCreateInvoiceRole:
        return row.kind == BubbleKind::InquiryAnswer && m.inquiryDataId.has_value() && m_provider;
    case InquiryIdRole: return m.inquiryDataId.value_or(QString());
    case HasInvoiceRole: return m.createdInvoiceId.has_value();
    case InvoiceIdRole: return m.createdInvoiceId.value_or(QString());
    case AccessibleNameRole: {
        // Reads through TextRole so that the spoken name matches the bubble, deleted notice
        // included, as in "Message: Hello, 10:30".
        const QString text = data(index, TextRole).toString();
        const QString who = mine ? tr("My message") : tr("Message");
        return m.formattedDate.isEmpty() ? who + QStringLiteral(": ") + text
                                         : who + QStringLiteral(": ") + text + QStringLiteral(", ") + m.formattedDate;
    }
    default: return {};
    }
}

QHash<int, QByteArray> ThreadModel::roleNames() const
{
    // Delegates and get() use these names as keys, so a role left out here reaches neither.
    return {{KindRole, "kind"},
            {MineRole, "mine"},
            {TextRole, "text"},
            {DeletedRole, "deleted"},
            {DateRole, "date"},
            {BodyRole, "body"},
            {MessageIdRole, "messageId"},
            {ShowClickHereRole, "showClickHere"},
            {ShowCreateInvoiceRole, "showCreateInvoice"},
            {InquiryIdRole, "inquiryId"},
            {HasInvoiceRole, "hasInvoice"},
            {InvoiceIdRole, "invoiceId"},
            {AccessibleNameRole, "accessibleName"}};
}

}  // namespace messaging
