#include "orders/seller_order_list_state.h"

#include "ui/navigator.h"

namespace orders {
namespace {
constexpr const char *paths[] = {"/orders/all", "/orders/pending", "/orders/processing", "/orders/completed",
                                 "/orders/rejected"};
}

SellerOrderListState::SellerOrderListState(QObject *parent)
        : ScreenLoad(QString::fromLatin1(paths[0]), &my_new_order_model::myNewAllOrderModelFromJson, parent)
{
    connect(this, &LoadState::changed, this, [this] {
        if (!loading())
            m_rows.setRows(record() ? orderRows(*record()) : std::vector<OrderRow>{});
    });
}

void SellerOrderListState::setList(int list)
{
    list = std::clamp(list, 0, int(std::size(paths)) - 1);
    if (list == m_list)
        return;
    m_list = list;
    setPath(QString::fromLatin1(paths[list]));
    emit listChanged();
}

void SellerOrderListState::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

QString SellerOrderListState::view() const
{
    if (loading())
        return QStringLiteral("loading");
    // Unlike the buyer's All list, only an answer that came without `data` asks to sign in.
    if (m_list == 0 && record() && !record()->data)
        return QStringLiteral("signIn");
    return m_rows.count() > 0 ? QStringLiteral("rows") : QStringLiteral("empty");
}

void SellerOrderListState::open(int row)
{
    if (const auto id = m_rows.idAt(row))
        ui::Navigator::instance()->push(QStringLiteral("OrderD"), {{QStringLiteral("orderId"), *id}});
}

}  // namespace orders
