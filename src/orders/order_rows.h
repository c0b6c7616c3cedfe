#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "model/my_new_order_model.h"
#include "model/my_order_model.h"
#include "ui/order_list_model.h"

namespace orders {

using ui::OrderRow;

// The rows of a page of orders, in the order sent; none when the answer holds no `data` or `orders`.
std::vector<OrderRow> orderRows(const my_order_model::MyOrderModel &model);
std::vector<OrderRow> orderRows(const my_new_order_model::MyNewAllOrderModel &model);

}  // namespace orders
