/*
 * Flattens a decoded page of orders into list rows, one for each order and in the same sequence.
 * Both overloads go through one template, so a field it reads must exist under the same name in
 * both models.
 */
#include "orders/order_rows.h"

#include "ui/order_texts.h"
#include "ui/order_values.h"

namespace orders {

namespace texts = ui::order_texts;
using ui::listDate;
using ui::shown;
namespace {

// The buyer's and the seller's orders differ only in the JSON types they accept.
template <class Model>
std::vector<OrderRow> rowsOf(const Model &model)
{
    std::vector<OrderRow> rows;
    if (!model.data || !model.data->orders)
        return rows;
    rows.reserve(model.data->orders->size());
    for (const auto &order : *model.data->orders) {
        rows.push_back({
            .id = order.id ? std::optional<qint64>(*order.id) : std::nullopt,
            .title = texts::orderPrefix() + shown(order.order_id),
            .date = listDate(order.created_at),
            .price = texts::pesoPrefix + shown(order.total_price),
            .status = shown(order.order_status_text),
        });
    }
    return rows;
}

}  // namespace

std::vector<OrderRow> orderRows(const my_order_model::MyOrderModel &model)
{
    return rowsOf(model);
}

std::vector<OrderRow> orderRows(const my_new_order_model::MyNewAllOrderModel &model)
{
    return rowsOf(model);
}

}  // namespace orders
