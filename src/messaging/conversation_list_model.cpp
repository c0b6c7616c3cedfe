#include "messaging/conversation_list_model.h"

#include <QSet>
#include <algorithm>

namespace messaging {

ConversationListModel::ConversationListModel(bool followsKeyword, QObject *parent)
        : QAbstractListModel(parent),
          m_followsKeyword(followsKeyword)
{}

namespace {
// Whether every row has an id of its own, so that a row of one answer can be found in the next.
bool idsAreUnique(const std::vector<ConversationRow> &rows)
{
    QSet<QString> seen;
    seen.reserve(qsizetype(rows.size()));
    for (const ConversationRow &row : rows) {
        if (row.id.isEmpty() || seen.contains(row.id))
            return false;
        seen.insert(row.id);
    }
    return true;
}
}  // namespace

void ConversationListModel::setRows(std::vector<ConversationRow> rows)
{
    std::vector<QString> lowerTitles;
    lowerTitles.reserve(rows.size());
    for (const ConversationRow &row : rows)
        lowerTitles.push_back(row.title ? row.title->toLower() : QString());
    if (!m_rows.empty() && idsAreUnique(m_rows) && idsAreUnique(rows)) {
        updateInPlace(std::move(rows), std::move(lowerTitles));
        return;
    }
    m_rows = std::move(rows);
    m_lowerTitles = std::move(lowerTitles);
    refilter();
}

std::vector<int> ConversationListModel::visibleOf(const std::vector<ConversationRow> &rows,
                                                  const std::vector<QString> &lowerTitles) const
{
    std::vector<int> visible;
    visible.reserve(rows.size());
    const bool filtering = searchMode();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A conversation without a title cannot match a keyword.
        if (!filtering || (rows[i].title && lowerTitles[i].contains(m_keyword)))
            visible.push_back(int(i));
    }
    return visible;
}

// Turns the shown rows into the new answer's shown rows step by step: removals first, then for each
// new position the row already there (changed if its texts differ), moved up from further down, or
// inserted.
void ConversationListModel::updateInPlace(std::vector<ConversationRow> rows, std::vector<QString> lowerTitles)
{
    const std::vector<int> newVisible = visibleOf(rows, lowerTitles);
    const size_t countBefore = m_shown.size();
    QSet<QString> kept;
    kept.reserve(qsizetype(newVisible.size()));
    for (int index : newVisible)
        kept.insert(rows[size_t(index)].id);

    for (int last = int(m_shown.size()) - 1; last >= 0; --last) {
        if (kept.contains(m_shown[size_t(last)].id))
            continue;
        int first = last;
        while (first > 0 && !kept.contains(m_shown[size_t(first - 1)].id))
            --first;
        beginRemoveRows({}, first, last);
        m_shown.erase(m_shown.begin() + first, m_shown.begin() + last + 1);
        endRemoveRows();
        last = first;
    }
    for (size_t i = 0; i < newVisible.size(); ++i) {
        const ConversationRow &row = rows[size_t(newVisible[i])];
        const auto found = std::find_if(m_shown.begin() + qsizetype(i), m_shown.end(),
                                        [&](const ConversationRow &shown) { return shown.id == row.id; });
        if (found == m_shown.end()) {
            beginInsertRows({}, int(i), int(i));
            m_shown.insert(m_shown.begin() + qsizetype(i), row);
            endInsertRows();
            continue;
        }
        if (found != m_shown.begin() + qsizetype(i)) {
            const int from = int(found - m_shown.begin());
            beginMoveRows({}, from, from, {}, int(i));
            std::rotate(m_shown.begin() + qsizetype(i), found, found + 1);
            endMoveRows();
        }
        if (!(m_shown[i] == row)) {
            m_shown[i] = row;
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
    m_rows = std::move(rows);
    m_lowerTitles = std::move(lowerTitles);
    if (m_shown.size() != countBefore)
        emit countChanged();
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
    const std::vector<int> visible = visibleOf(m_rows, m_lowerTitles);
    m_shown.clear();
    m_shown.reserve(visible.size());
    for (int index : visible)
        m_shown.push_back(m_rows[size_t(index)]);
    endResetModel();
    emit countChanged();
}

QVariantMap ConversationListModel::threadArgs(int row) const
{
    if (row < 0 || row >= int(m_shown.size()))
        return {};
    const ConversationRow &c = m_shown[size_t(row)];
    // The strip and the search form open the thread without a picture, so it shows the placeholder.
    const bool passPicture = m_followsKeyword && !searchMode();
    return {{QStringLiteral("conversationId"), c.id},
            {QStringLiteral("name"), c.title.value_or(QString())},
            {QStringLiteral("picture"), passPicture ? c.pictureUrl : QString()},
            {QStringLiteral("subtitle"), c.subTitle}};
}

int ConversationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ConversationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_shown.size()))
        return {};
    const ConversationRow &c = m_shown[size_t(index.row())];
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
