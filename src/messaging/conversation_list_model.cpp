#include "messaging/conversation_list_model.h"

#include <QHash>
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
    beginResetModel();
    m_rows = std::move(rows);
    m_lowerTitles = std::move(lowerTitles);
    fillShown();
    endResetModel();
    emit countChanged();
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

namespace {
// Which entries of `seq` form a longest increasing run (not necessarily adjacent): the rows that can
// stay where they are while the others move around them.
std::vector<bool> longestIncreasing(const std::vector<int> &seq)
{
    std::vector<int> tails;  // indices into seq: the smallest tail of a run of each length
    std::vector<int> previous(seq.size(), -1);
    for (size_t i = 0; i < seq.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), seq[i],
                                         [&](int index, int value) { return seq[size_t(index)] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(int(i));
        else
            *at = int(i);
    }
    std::vector<bool> stays(seq.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[size_t(i)])
        stays[size_t(i)] = true;
    return stays;
}
}  // namespace

// Turns the shown rows into the new answer's shown rows with as few steps as it takes: removals, then
// moves of the rows that are out of order (a conversation with a new message going to the top is one
// move), then insertions and changed texts.
void ConversationListModel::updateInPlace(std::vector<ConversationRow> rows, std::vector<QString> lowerTitles)
{
    const std::vector<int> newVisible = visibleOf(rows, lowerTitles);
    const size_t countBefore = m_shown.size();
    QHash<QString, int> newPosition;
    newPosition.reserve(qsizetype(newVisible.size()));
    for (size_t i = 0; i < newVisible.size(); ++i)
        newPosition.insert(rows[size_t(newVisible[i])].id, int(i));

    for (int last = int(m_shown.size()) - 1; last >= 0; --last) {
        if (newPosition.contains(m_shown[size_t(last)]->id))
            continue;
        int first = last;
        while (first > 0 && !newPosition.contains(m_shown[size_t(first - 1)]->id))
            --first;
        beginRemoveRows({}, first, last);
        m_shown.erase(m_shown.begin() + first, m_shown.begin() + last + 1);
        endRemoveRows();
        last = first;
    }

    // The rows that stay, in their new order; each one that is out of order goes right after the one
    // before it in that order, taken in that order.
    std::vector<int> order;
    order.reserve(m_shown.size());
    for (const ConversationRow *row : m_shown)
        order.push_back(newPosition.value(row->id));
    const std::vector<bool> stays = longestIncreasing(order);
    std::vector<QString> keptInNewOrder;
    std::vector<bool> keptStays;
    {
        std::vector<std::pair<int, size_t>> byTarget;
        for (size_t j = 0; j < order.size(); ++j)
            byTarget.emplace_back(order[j], j);
        std::sort(byTarget.begin(), byTarget.end());
        for (const auto &[target, j] : byTarget) {
            keptInNewOrder.push_back(m_shown[j]->id);
            keptStays.push_back(stays[j]);
        }
    }
    auto positionOf = [&](const QString &id) {
        return int(std::find_if(m_shown.begin(), m_shown.end(), [&](const ConversationRow *r) { return r->id == id; }) -
                   m_shown.begin());
    };
    for (size_t t = 0; t < keptInNewOrder.size(); ++t) {
        if (keptStays[t])
            continue;
        const int from = positionOf(keptInNewOrder[t]);
        const int to = t == 0 ? 0 : positionOf(keptInNewOrder[t - 1]) + 1;  // the row it goes before
        if (to == from || to == from + 1)
            continue;
        beginMoveRows({}, from, from, {}, to);
        if (from < to)
            std::rotate(m_shown.begin() + from, m_shown.begin() + from + 1, m_shown.begin() + to);
        else
            std::rotate(m_shown.begin() + to, m_shown.begin() + from, m_shown.begin() + from + 1);
        endMoveRows();
    }

    for (size_t i = 0; i < newVisible.size(); ++i) {
        const ConversationRow &row = rows[size_t(newVisible[i])];
        if (i >= m_shown.size() || m_shown[i]->id != row.id) {
            beginInsertRows({}, int(i), int(i));
            m_shown.insert(m_shown.begin() + qsizetype(i), &row);
            endInsertRows();
        } else {
            // Every shown row now reads the new answer, which becomes m_rows below (its elements stay put).
            const bool changed = !(*m_shown[i] == row);
            m_shown[i] = &row;
            if (changed)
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
    fillShown();
    endResetModel();
    emit countChanged();
}

void ConversationListModel::fillShown()
{
    const std::vector<int> visible = visibleOf(m_rows, m_lowerTitles);
    m_shown.clear();
    m_shown.reserve(visible.size());
    for (int index : visible)
        m_shown.push_back(&m_rows[size_t(index)]);
}

QVariantMap ConversationListModel::threadArgs(int row) const
{
    if (row < 0 || row >= int(m_shown.size()))
        return {};
    const ConversationRow &c = *m_shown[size_t(row)];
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
    const ConversationRow &c = *m_shown[size_t(index.row())];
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
