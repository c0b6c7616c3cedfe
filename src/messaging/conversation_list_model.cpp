#include "messaging/conversation_list_model.h"

namespace messaging {

ConversationListModel::ConversationListModel(bool followsKeyword, QObject *parent)
        : QAbstractListModel(parent),
          m_followsKeyword(followsKeyword)
{}

void ConversationListModel::setRows(std::vector<ConversationRow> rows)
{
    m_rows = std::move(rows);
    m_lowerTitles.clear();
    m_lowerTitles.reserve(m_rows.size());
    for (const ConversationRow &row : m_rows)
        m_lowerTitles.push_back(row.title ? row.title->toLower() : QString());
    refilter();
}

void ConversationListModel::setKeyword(const QString &keyword)
{
    if (!m_followsKeyword)
        return;
    const QString lower = keyword.toLower();
    if (lower == m_keyword)
        return;
    m_keyword = lower;
    refilter();
}

void ConversationListModel::refilter()
{
    beginResetModel();
    m_visible.clear();
    m_visible.reserve(m_rows.size());
    const bool filtering = searchMode();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // A conversation without a title cannot match a keyword.
        if (!filtering || (m_rows[i].title && m_lowerTitles[i].contains(m_keyword)))
            m_visible.push_back(int(i));
    }
    endResetModel();
    emit countChanged();
}

QVariantMap ConversationListModel::threadArgs(int row) const
{
    if (row < 0 || row >= int(m_visible.size()))
        return {};
    const ConversationRow &c = m_rows[size_t(m_visible[size_t(row)])];
    // The strip and the search form open the thread without a picture, so it shows the placeholder.
    const bool passPicture = m_followsKeyword && !searchMode();
    return {{QStringLiteral("conversationId"), c.id},
            {QStringLiteral("name"), c.title.value_or(QString())},
            {QStringLiteral("picture"), passPicture ? c.pictureUrl : QString()},
            {QStringLiteral("subtitle"), c.subTitle}};
}

int ConversationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant ConversationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_visible.size()))
        return {};
    const ConversationRow &c = m_rows[size_t(m_visible[size_t(index.row())])];
    const bool search = searchMode();
    const bool hasPicture = !c.pictureUrl.isEmpty();
    switch (role) {
    case ConversationIdRole: return c.id;
    case TitleRole: return c.title.value_or(QString());
    case SubTitleRole: return c.subTitle;
    case ShowSubTitleRole: return !c.subTitle.isEmpty();
    case LastMessageRole: return c.lastMessage;
    case TrailingRole: return search ? c.updatedAtJm : c.formattedDate;
    case PictureRole: return hasPicture ? c.pictureUrl : placeholder;
    case HasPictureRole: return hasPicture;
    case UnreadRole: return !c.seen;
    case SearchModeRole: return search;
    case AccessibleNameRole: {
        QString name = c.title.value_or(QString());
        if (!c.subTitle.isEmpty())
            name += QStringLiteral(", ") + c.subTitle;
        if (!c.lastMessage.isEmpty())
            name += QStringLiteral(", ") + c.lastMessage;
        const QString trailing = search ? c.updatedAtJm : c.formattedDate;
        if (!trailing.isEmpty())
            name += QStringLiteral(", ") + trailing;
        if (!c.seen)
            name += QStringLiteral(", unread");
        return name;
    }
    default: return {};
    }
}

QHash<int, QByteArray> ConversationListModel::roleNames() const
{
    return {{ConversationIdRole, "conversationId"},
            {TitleRole, "title"},
            {SubTitleRole, "subTitle"},
            {ShowSubTitleRole, "showSubTitle"},
            {LastMessageRole, "lastMessage"},
            {TrailingRole, "trailing"},
            {PictureRole, "picture"},
            {HasPictureRole, "hasPicture"},
            {UnreadRole, "unread"},
            {SearchModeRole, "searchMode"},
            {AccessibleNameRole, "accessibleName"}};
}

}  // namespace messaging
