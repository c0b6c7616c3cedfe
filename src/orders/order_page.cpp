/*
 * Turns a decoded order answer into the texts and flags of an order page. The buyer's and the
 * seller's entry points unwrap their own model and share one template, where a flag picks the
 * wording and whether payment is offered.
 */
#include "orders/order_page.h"

#include "ui/order_texts.h"
#include "ui/order_values.h"

namespace orders {
namespace {

namespace texts = ui::order_texts;
using ui::isOne;
using ui::pageDate;
using ui::shown;

// The buyer may pay an unpaid order; the seller only reads whether it is paid.
template <class Order>
OrderPage pageOf(const Order &order, bool seller)
{
    // Whatever isOne does not accept, a missing status included if it refuses that, counts as
    // unpaid.
    const bool paid = isOne(order.payment_status);
    const QString quantityPrefix = seller ? texts::sellerQuantity() : texts::buyerQuantity();
    OrderPage page{
        .title = texts::orderPrefix() + shown(order.id),
        .date = pageDate(order.created_at),
        .productCount = QString::number(order.details ? order.details->size() : 0),
        .payment = texts::pesoPrefix + shown(order.total_price),
        .paid = paid,
        .badge = paid     ? texts::paid()
                 : seller ? texts::unpaid()
                          : texts::payNow(),
        .payable = !paid && !seller,
        .statusText = shown(order.order_status_text),
        .lines = {},
        .totalAmount = texts::spacedPesoPrefix + shown(order.total_price),
        .discount = texts::pesoPrefix + shown(order.discount),
        .payableAmount = texts::spacedPesoPrefix + shown(order.payable_amount),
        .paidAmount = texts::spacedPesoPrefix + shown(order.paid_amount),
    };
    if (order.details) {
        for (const auto &detail : *order.details) {
            const auto &product = detail.product;
            // A detail whose product is missing still gets its line, with empty picture, name and
            // price, so the number of lines matches productCount. The text above each line is the
            // whole order's status, which is why the page is filled before its lines.
            page.lines.push_back({
                .picture = product ? shown(product->first_image) : QString(),
                .above = page.statusText,
                .name = product ? shown(product->name) : QString(),
                .under = product ? shown(product->price) : QString(),
                .quantity = quantityPrefix + shown(detail.quantity),
                .total = texts::pesoPrefix + shown(detail.total),
            });
        }
    }
    return page;
}

}  // namespace

std::optional<OrderPage> buyerOrderPage(const order_details_model::OrderDetailsModel &model)
{
    if (!model.order)
        return std::nullopt;
    return pageOf(*model.order, false);
}

std::optional<OrderPage> sellerOrderPage(const order_dm_model::OrderDModel &model)
{
    if (!model.order)
        return std::nullopt;
    return pageOf(*model.order, true);
}

}  // namespace orders
