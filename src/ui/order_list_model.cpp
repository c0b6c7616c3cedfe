/*
 * Serves ready-made order rows to a view, with one role for each text and two worked out from the
 * row. The rows change only as a whole, through setRows, which resets the model.
 */
#include "ui/order_list_model.h"

namespace ui {

void OrderListModel::setRows(std::vector<OrderRow> rows)
{
    // Compared before the move, while the old size is still known.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

std::optional<qint64> OrderListModel::idAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return std::nullopt;
    return m_rows[size_t(row)].id;
}

int OrderListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and the rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OrderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const OrderRow &row = m_rows[size_t(index.row())];
    switch (role) {
    case TitleRole: return row.title;
    case DateRole: return row.date;
    case PriceRole: return row.price;
    case StatusRole: return row.status;
    case OpensRole: return row.id.has_value();
    case AccessibleNameRole: {
        // Empty parts are left out so no stray commas are read: "Order#12", no date, "₱ 50" and
        // "Paid" give "Order#12, ₱ 50, Paid".
        QStringList parts{row.title};
        for (const QString &part : {row.date, row.price, row.status})
            if (!part.isEmpty())
                parts << part;
        return parts.join(QStringLiteral(", "));
    }
    default: return {};
    }
}

QHash<int, QByteArray> OrderListModel::roleNames() const
{
    return {{TitleRole, "title"},   {DateRole, "date"},   {PriceRole, "price"},
            {StatusRole, "status"}, {OpensRole, "opens"}, {AccessibleNameRole, "accessibleName"}};
}

}  // namespace ui
