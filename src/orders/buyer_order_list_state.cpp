/*
 * Binds one buyer tab to the registered controller of its list and turns that controller's record
 * into rows and a page state. Choosing a list or building the tab attaches a controller, whose
 * change signal then leads to refresh. The rows are refilled there before the change is announced,
 * so a view that reads both finds them in step.
 */
#include "orders/buyer_order_list_state.h"

#include "orders/order_rows.h"
#include "ui/navigator.h"

namespace orders {

BuyerOrderListState::BuyerOrderListState(QObject *parent) : QObject(parent) {}

void BuyerOrderListState::setList(int list)
{
    const auto chosen = BuyerOrderList(std::clamp(list, int(BuyerOrderList::All), int(BuyerOrderList::Reject)));
    // The same list still goes through while no controller is attached, so a first call choosing
    // the default All attaches one.
    if (m_controller && chosen == m_list)
        return;
    m_list = chosen;
    attach();
    emit listChanged();
}

void BuyerOrderListState::attach()
{
    // Controllers outlive a switch of list; a connection left behind would keep refreshing these
    // rows, and attaching twice would refresh them twice.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = obtainBuyerOrderController(m_list);
    connect(m_controller, &ListControllerBase::changed, this, &BuyerOrderListState::refresh);
    refresh();
}

ui::PageState BuyerOrderListState::pageState() const
{
    if (!m_controller || m_controller->loading())
        return ui::PageState::Loading;
    const auto &record = m_controller->record();
    // Only All can ask to sign in; another list without a record falls through to its row count.
    if (m_list == BuyerOrderList::All && (!record || !record->data))
        return ui::PageState::SignIn;
    return ui::listed(m_rows.count());
}

void BuyerOrderListState::refresh()
{
    // The rows wait for the load to end, except that a forgotten record takes its rows at once.
    if (m_controller && (!m_controller->loading() || !m_controller->record())) {
        const auto &record = m_controller->record();
        m_rows.setRows(record ? orderRows(*record) : std::vector<OrderRow>{});
    }
    emit changed();
}

void BuyerOrderListState::build()
{
    if (!m_controller)
        attach();
    m_controller->getDataCalling();
}

void BuyerOrderListState::afterFirstFrame()
{
    if (m_list != BuyerOrderList::All)
        build();
}

void BuyerOrderListState::open(int row)
{
    if (const auto id = m_rows.idAt(row))
        ui::Navigator::instance()->push(ui::routes::OrderDetails, {{QStringLiteral("orderId"), *id}});
}

}  // namespace orders
