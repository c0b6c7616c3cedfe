#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "model/my_new_order_model.h"
#include "model/my_order_model.h"

namespace orders {

// One order as a list row shows it.
struct OrderRow {
    std::optional<qint64> id;  // what the row opens; a row without one opens nothing
    QString title;             // "Order#" and the order number
    QString date;              // yMMMd of `created_at`
    QString price;             // "₱ " and the total as sent
    QString status;            // the status wording as sent
};

// The rows of a page of orders, in the order sent; none when the answer holds no `data` or `orders`.
std::vector<OrderRow> orderRows(const my_order_model::MyOrderModel &model);
std::vector<OrderRow> orderRows(const my_new_order_model::MyNewAllOrderModel &model);

}  // namespace orders
