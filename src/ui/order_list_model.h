#pragma once
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include <QString>
#include <optional>

namespace ui {

// One order or invoice as a list row shows it.
struct OrderRow {
    std::optional<qint64> id;  // what the row opens; a row without one opens nothing
    QString title;             // "Order#" and the order number
    QString date;              // yMMMd of `created_at`
    QString price;             // "₱ " and the total as sent
    QString status;            // the status wording as sent
};

// The rows of one order or invoice list, display-ready.
class OrderListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by an order list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, DateRole, PriceRole, StatusRole, OpensRole, AccessibleNameRole };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<OrderRow> rows);
    const std::vector<OrderRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    // The order id a row opens, when it has one.
    std::optional<qint64> idAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<OrderRow> m_rows;
};

}  // namespace ui
