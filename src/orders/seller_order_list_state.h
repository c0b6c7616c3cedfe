#pragma once
#include <QtQml/qqmlregistration.h>

#include "model/my_new_order_model.h"
#include "platform/screen_load.h"
#include "ui/order_list_model.h"
#include "ui/page_state.h"

namespace orders {

// One tab of the seller's order lists; the list is the screen's own and loads once, when it starts.
// It is Loading, SignIn (All tab, an answer without `data`), Rows or Empty.
class SellerOrderListState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int list READ list WRITE setList NOTIFY listChanged)  // All, Pending, Processing, Complete, Reject
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
    Q_PROPERTY(ui::OrderListModel *rows READ rows CONSTANT)
public:
    explicit SellerOrderListState(QObject *parent = nullptr);

    int list() const { return m_list; }
    void setList(int list);
    ui::PageState pageState() const;
    ui::OrderListModel *rows() { return &m_rows; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void open(int row);

signals:
    void listChanged();

private:
    int m_list = 0;
    bool m_started = false;
    // A failed load keeps what an earlier one stored (nothing, on a list that loads once).
    std::optional<my_new_order_model::MyNewAllOrderModel> m_record;
    ui::OrderListModel m_rows;
};

}  // namespace orders
