#pragma once
#include <QString>
#include <vector>

namespace ui {

// One line of an order or invoice page: a picture beside three lines of text, the total at the right.
struct OrderPageLine {
    QString picture;   // `first_image`; "" when absent
    QString above;     // over the name: the status wording (orders, most invoices) or the service's price
    QString name;      // the product's or service's name
    QString under;     // under the name: the item's price as sent, or the line total
    QString quantity;  // " qty " (buyer) or " qty- " (seller) and the quantity
    QString total;     // "₱ " and the line total
};

// What an order or invoice page shows, display-ready; every details page of either shares it.
struct OrderPage {
    QString title;  // "Order#" and the record id (not `order_id`)
    QString date;   // yMd of `created_at`
    QString productCount;
    QString payment;  // "₱ " and the total
    bool paid = false;
    QString badge;         // the payment badge's word
    bool payable = false;  // whether the badge opens the payment page
    QString statusText;
    std::vector<OrderPageLine> lines;
    QString totalAmount;    // " ₱ " and the total
    QString discount;       // "₱ " and the discount
    QString payableAmount;  // " ₱ " and the amount to pay
    QString paidAmount;     // " ₱ " and the amount paid
};

}  // namespace ui
