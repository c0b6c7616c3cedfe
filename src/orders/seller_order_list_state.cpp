#include "orders/seller_order_list_state.h"

#include "orders/order_rows.h"
#include "ui/navigator.h"

namespace orders {
namespace {
constexpr const char *paths[] = {"/orders/all", "/orders/pending", "/orders/processing", "/orders/completed",
                                 "/orders/rejected"};
}

SellerOrderListState::SellerOrderListState(QObject *parent) : LoadState(parent) {}

void SellerOrderListState::setList(int list)
{
    list = std::clamp(list, 0, int(std::size(paths)) - 1);
    if (list == m_list)
        return;
    m_list = list;
    emit listChanged();
}

void SellerOrderListState::start()
{
    if (m_started)
        return;
    m_started = true;
    // The rows are in place before the load's end is announced: views hear of it before any other
    // listener of this object.
    fetchRecord<my_new_order_model::MyNewAllOrderModel>(QString::fromLatin1(paths[m_list]), this,
                                                        &my_new_order_model::myNewAllOrderModelFromJson,
                                                        [this](my_new_order_model::MyNewAllOrderModel model) {
                                                            m_record = std::move(model);
                                                            m_rows.setRows(orderRows(*m_record));
                                                        });
}

ui::PageState SellerOrderListState::pageState() const
{
    if (loading())
        return ui::PageState::Loading;
    // Unlike the buyer's All list, only an answer that came without `data` asks to sign in.
    if (m_list == 0 && m_record && !m_record->data)
        return ui::PageState::SignIn;
    return ui::listed(m_rows.count());
}

void SellerOrderListState::open(int row)
{
    if (const auto id = m_rows.idAt(row))
        ui::Navigator::instance()->push(ui::routes::OrderD, {{QStringLiteral("orderId"), *id}});
}

}  // namespace orders
