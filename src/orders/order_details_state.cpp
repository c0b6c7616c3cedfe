#include "orders/order_details_state.h"

#include "model/order_details_model.h"
#include "model/order_dm_model.h"
#include "orders/orders_texts.h"
#include "platform/diagnostics.h"
#include "platform/server_access.h"
#include "ui/navigator.h"

namespace orders {

void OrderDetailsState::setSeller(bool seller)
{
    if (seller == m_seller)
        return;
    m_seller = seller;
    emit changed();
}

void OrderDetailsState::setOrderId(qint64 id)
{
    if (id == m_orderId)
        return;
    m_orderId = id;
    emit changed();
}

QString OrderDetailsState::path() const
{
    const QString base = m_seller ? QStringLiteral("/orders/details/") : QStringLiteral("/my-orders/details/");
    return base + server_access::encode(QString::number(m_orderId));
}

QString OrderDetailsState::view() const
{
    if (loading() || !m_ended)
        return QStringLiteral("loading");
    return m_page ? QStringLiteral("order") : QStringLiteral("failed");
}

QString OrderDetailsState::badge() const
{
    if (paid())
        return texts::paid;
    return m_seller ? texts::unpaid : texts::payNow;
}

void OrderDetailsState::start()
{
    if (m_started)
        return;
    m_started = true;
    diag(QStringLiteral("ID____") + QString::number(m_orderId));
    // Every outcome ends the loading state; without an order the page says why in one line.
    auto end = [this](std::optional<OrderPage> page) {
        m_page = std::move(page);
        m_reason = m_page ? QString() : texts::noOrder;
        m_ended = true;
    };
    auto fail = [this](const LoadError &error) { failed(error); };
    if (m_seller)
        fetchRecord<order_dm_model::OrderDModel>(
            path(), this, &order_dm_model::orderDModelFromJson,
            [end](order_dm_model::OrderDModel model) { end(sellerOrderPage(model)); }, fail);
    else
        fetchRecord<order_details_model::OrderDetailsModel>(
            path(), this, &order_details_model::orderDetailsModelFromJson,
            [end](order_details_model::OrderDetailsModel model) { end(buyerOrderPage(model)); }, fail);
}

void OrderDetailsState::failed(const LoadError &error)
{
    m_page.reset();
    m_ended = true;
    switch (error.kind) {
    case LoadError::Network: m_reason = texts::noAnswer; break;
    case LoadError::Status: m_reason = texts::refused.arg(error.status); break;
    case LoadError::Decode: m_reason = texts::unreadable; break;
    }
    diag(QStringLiteral("Order not loaded: ") + error.text());
}

void OrderDetailsState::badgeTapped()
{
    if (m_seller || paid() || !m_page)
        return;
    ui::Navigator::instance()->push(QStringLiteral("WebviewPaymentScreen"),
                                    {{QStringLiteral("paymentId"), QString::number(m_orderId)},
                                     {QStringLiteral("paymentType"), QStringLiteral("order")}});
}

}  // namespace orders
