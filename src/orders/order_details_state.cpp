/*
 * Loads one order for the buyer or the seller and shows it as the same kind of page. The side and
 * the id together decide the address, and the side also decides which model reads the answer. The
 * setters only store and announce a change; neither calls load itself.
 */
#include "orders/order_details_state.h"

#include "model/order_details_model.h"
#include "model/order_dm_model.h"
#include "orders/order_page.h"
#include "platform/diagnostics.h"
#include "platform/server_access.h"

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
    // Id 42 gives "/orders/details/42" for the seller and "/my-orders/details/42" for the buyer.
    return base + server_access::encode(QString::number(m_orderId));
}

void OrderDetailsState::load(LoadMode mode)
{
    diag(QStringLiteral("ID____") + QString::number(m_orderId));
    // Taken now and captured by value, so the page shown carries the id that was asked for even if
    // the order id changes before the answer comes.
    const QString paymentId = QString::number(m_orderId);
    auto fail = [this](const LoadError &error) { failed(error); };
    if (m_seller)
        fetchRecord<order_dm_model::OrderDModel>(
            path(), this, &order_dm_model::orderDModelFromJson,
            [this, paymentId](order_dm_model::OrderDModel model) { show(sellerOrderPage(model), paymentId); }, fail,
            mode);
    else
        fetchRecord<order_details_model::OrderDetailsModel>(
            path(), this, &order_details_model::orderDetailsModelFromJson,
            [this, paymentId](order_details_model::OrderDetailsModel model) { show(buyerOrderPage(model), paymentId); },
            fail, mode);
}

}  // namespace orders
