#pragma once
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "orders/buyer_order_controllers.h"
#include "ui/order_list_model.h"
#include "ui/page_state.h"

namespace orders {

// One tab of the buyer's order lists over its registered controller: which body shows (Loading, SignIn
// on the All tab without a page of orders, Rows or Empty) and the rows.
class BuyerOrderListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int list READ list WRITE setList NOTIFY listChanged)  // a BuyerOrderList, All first
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
    Q_PROPERTY(ui::OrderListModel *rows READ rows CONSTANT)
public:
    explicit BuyerOrderListState(QObject *parent = nullptr);

    int list() const { return int(m_list); }
    void setList(int list);
    ui::PageState pageState() const;
    ui::OrderListModel *rows() { return &m_rows; }

    // Each build of the tab loads the list again.
    Q_INVOKABLE void build();
    // After the tab's first frame the four status lists load once more.
    Q_INVOKABLE void afterFirstFrame();
    // A tapped row opens its order page with the row's `id`.
    Q_INVOKABLE void open(int row);

signals:
    void listChanged();
    void changed();

private:
    void attach();
    void refresh();

    BuyerOrderList m_list = BuyerOrderList::All;
    QPointer<BuyerOrderController> m_controller;
    ui::OrderListModel m_rows;
};

}  // namespace orders
