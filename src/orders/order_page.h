#pragma once
#include <QString>
#include <QVariantList>
#include <vector>

#include "model/order_details_model.h"
#include "model/order_dm_model.h"

namespace orders {

// One product line of an order page.
struct OrderPageLine {
    QString picture;   // `first_image`; "" when absent
    QString status;    // the order's status wording
    QString name;      // the product's name
    QString price;     // the product's price as sent, without a sign
    QString quantity;  // " qty " (buyer) or " qty- " (seller) and the quantity
    QString total;     // "₱ " and the line total
};

// What an order page shows, display-ready; the buyer's and the seller's pages share it.
struct OrderPage {
    QString title;  // "Order#" and the record id (not `order_id`)
    QString date;   // yMd of `created_at`
    QString productCount;
    QString payment;  // "₱ " and the total
    bool paid = false;
    QString statusText;
    std::vector<OrderPageLine> lines;
    QString totalAmount;    // " ₱ " and the total
    QString discount;       // "₱ " and the discount
    QString payableAmount;  // " ₱ " and the amount to pay
    QString paidAmount;     // " ₱ " and the amount paid

    QVariantList lineMaps() const;
};

// The page of the order in an answer; absent when the answer holds no `order`.
std::optional<OrderPage> buyerOrderPage(const order_details_model::OrderDetailsModel &model);
std::optional<OrderPage> sellerOrderPage(const order_dm_model::OrderDModel &model);

}  // namespace orders
