#include "messaging/conversation_list_model.h"

#include "platform/answer_reader.h"

#include <QHash>
#include <algorithm>

namespace messaging {

ConversationRowSet::ConversationRowSet(std::vector<ConversationRow> given) : rows(std::move(given))
{
    idDigests.reserve(rows.size());
    shownDigests.reserve(rows.size());
    rowOfId.reserve(qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const ConversationRow &r = rows[i];
        idDigests.push_back(qHash(r.id));
        shownDigests.push_back(qHashMulti(0, r.id, r.title.has_value(), r.title.value_or(QString()), r.subTitle,
                                          r.lastMessage, r.formattedDate, r.updatedAtJm, r.seen, r.pictureUrl));
        if (idsUnique) {
            idsUnique = !r.id.isEmpty() && !rowOfId.contains(idDigests.back());
            rowOfId.insert(idDigests.back(), int(i));
        }
    }
}

ConversationListModel::ConversationListModel(bool followsKeyword, QObject *parent)
        : QAbstractListModel(parent),
          m_followsKeyword(followsKeyword),
          m_rows(std::make_shared<const ConversationRowSet>())
{}

namespace {
// Separate steps (runs removed, rows moved, runs inserted) past which a new answer resets the list.
constexpr size_t kMostSteps = 48;

std::vector<QString> lowerTitlesOf(const std::vector<ConversationRow> &rows)
{
    std::vector<QString> lower;
    lower.reserve(rows.size());
    for (const ConversationRow &row : rows)
        lower.push_back(row.title ? row.title->toLower() : QString());
    return lower;
}
}  // namespace

void ConversationListModel::setRows(ConversationRows rows)
{
    if (!rows)
        rows = std::make_shared<const ConversationRowSet>();
    if (rows == m_rows)
        return;
    // This list's hold on the rows it showed may be the last on a long answer's texts: it is let go of
    // away from the interface thread.
    ConversationRows previous = m_rows;
    if (m_shown.empty() || !updateInPlace(rows)) {
        beginResetModel();
        m_rows = std::move(rows);
        m_lowerTitles.clear();
        fillShown();
        endResetModel();
        emit countChanged();
    }
    answer_reader::releaseAway(std::move(previous));
}

const std::vector<QString> &ConversationListModel::lowerTitles()
{
    if (m_lowerTitles.size() != m_rows->rows.size())
        m_lowerTitles = lowerTitlesOf(m_rows->rows);
    return m_lowerTitles;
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
    if (std::is_sorted(seq.begin(), seq.end()))  // nothing moved, as after most answers
        return std::vector<bool>(seq.size(), true);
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
// move), then insertions and changed texts, each run of neighbours as one step. The steps are counted
// before any is taken; each pass over the rows is a plain one, so that a long list costs little.
bool ConversationListModel::updateInPlace(const ConversationRows &next)
{
    if (!m_rows->idsUnique || !next->idsUnique)
        return false;  // a row of one answer could not be found in the next
    const auto rowOf = [this](const ConversationRow *shown) { return size_t(shown - m_rows->rows.data()); };
    const std::vector<ConversationRow> &rows = next->rows;
    std::vector<QString> newLowerTitles;
    if (searchMode())
        newLowerTitles = lowerTitlesOf(rows);
    const std::vector<int> newVisible = visibleOf(rows, newLowerTitles);
    std::vector<int> placeOfRow;  // row of the answer -> its place in the view, -1 when filtered out
    if (newVisible.size() != rows.size()) {
        placeOfRow.assign(rows.size(), -1);
        for (size_t place = 0; place < newVisible.size(); ++place)
            placeOfRow[size_t(newVisible[place])] = int(place);
    }

    // Where each shown row goes in the new view, -1 when it goes; a repeated id among the shown rows
    // would take one place twice.
    std::vector<int> target(m_shown.size(), -1);
    std::vector<int> keptAt(newVisible.size(), -1);  // place -> index among the kept rows
    std::vector<int> order;                          // the kept rows' places, in their present order
    order.reserve(m_shown.size());
    size_t removedRuns = 0;
    for (size_t j = 0; j < m_shown.size(); ++j) {
        const int row = next->rowOfId.value(m_rows->idDigests[rowOf(m_shown[j])], -1);
        const int place = row < 0 ? -1 : placeOfRow.empty() ? row : placeOfRow[size_t(row)];
        if (place >= 0) {
            if (keptAt[size_t(place)] >= 0)
                return false;
            keptAt[size_t(place)] = int(order.size());
            order.push_back(place);
        }
        target[j] = place;
        removedRuns += place < 0 && (j == 0 || target[j - 1] >= 0);
    }
    size_t insertedRuns = 0;
    for (size_t place = 0; place < keptAt.size(); ++place)
        insertedRuns += keptAt[place] < 0 && (place == 0 || keptAt[place - 1] >= 0);
    const std::vector<bool> stays = longestIncreasing(order);
    const size_t moving = size_t(std::count(stays.begin(), stays.end(), false));
    if (removedRuns + moving + insertedRuns > kMostSteps)
        return false;

    const size_t countBefore = m_shown.size();
    for (int last = int(m_shown.size()) - 1; last >= 0; --last) {
        if (target[size_t(last)] >= 0)
            continue;
        int first = last;
        while (first > 0 && target[size_t(first - 1)] < 0)
            --first;
        beginRemoveRows({}, first, last);
        m_shown.erase(m_shown.begin() + first, m_shown.begin() + last + 1);
        endRemoveRows();
        last = first;
    }

    // The rows that stay, in their new order; each one that is out of order goes right after the one
    // before it in that order, taken in that order.
    if (moving > 0) {
        std::vector<const ConversationRow *> keptInNewOrder;
        std::vector<bool> keptStays;
        for (int kept : keptAt) {
            if (kept < 0)
                continue;
            keptInNewOrder.push_back(m_shown[size_t(kept)]);
            keptStays.push_back(stays[size_t(kept)]);
        }
        auto positionOf = [&](const ConversationRow *row) {
            return int(std::find(m_shown.begin(), m_shown.end(), row) - m_shown.begin());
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
    }

    // Every shown row now reads the new answer, which becomes m_rows below; runs of new rows go in
    // together, and so do runs of changed ones.
    int changedFrom = -1;
    auto endChangedRun = [&](int end) {
        if (changedFrom >= 0)
            emit dataChanged(index(changedFrom), index(end - 1));
        changedFrom = -1;
    };
    for (size_t place = 0; place < newVisible.size();) {
        const ConversationRow &row = rows[size_t(newVisible[place])];
        if (keptAt[place] < 0) {
            endChangedRun(int(place));
            size_t end = place + 1;
            while (end < newVisible.size() && keptAt[end] < 0)
                ++end;
            beginInsertRows({}, int(place), int(end) - 1);
            std::vector<const ConversationRow *> run;
            run.reserve(end - place);
            for (size_t k = place; k < end; ++k)
                run.push_back(&rows[size_t(newVisible[k])]);
            m_shown.insert(m_shown.begin() + qsizetype(place), run.begin(), run.end());
            endInsertRows();
            place = end;
            continue;
        }
        const bool changed =
            m_rows->shownDigests[rowOf(m_shown[place])] != next->shownDigests[size_t(newVisible[place])];
        m_shown[place] = &row;
        if (!changed)
            endChangedRun(int(place));
        else if (changedFrom < 0)
            changedFrom = int(place);
        ++place;
    }
    endChangedRun(int(m_shown.size()));
    m_rows = next;
    m_lowerTitles = std::move(newLowerTitles);
    if (m_shown.size() != countBefore)
        emit countChanged();
    return true;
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
    static const std::vector<QString> none;
    const std::vector<int> visible = visibleOf(m_rows->rows, searchMode() ? lowerTitles() : none);
    m_shown.clear();
    m_shown.reserve(visible.size());
    for (int index : visible)
        m_shown.push_back(&m_rows->rows[size_t(index)]);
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
            name += tr(", unread");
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
