#pragma once
#include <QString>
#include <vector>

#include "model/order_details_model.h"
#include "model/order_dm_model.h"
#include "ui/order_page.h"

namespace orders {

using ui::OrderPage;
using ui::OrderPageLine;

// The page of the order in an answer; absent when the answer holds no `order`.
std::optional<OrderPage> buyerOrderPage(const order_details_model::OrderDetailsModel &model);
std::optional<OrderPage> sellerOrderPage(const order_dm_model::OrderDModel &model);

}  // namespace orders
