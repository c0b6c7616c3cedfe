#pragma once
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"
#include "ui/order_list_model.h"
#include "ui/page_state.h"

namespace invoices {

// One tab of an invoice list family: the buyer's (`/my-invoices/…`) or the provider's (`/invoices/…`).
// The list is the screen's own and loads once, when it starts. It is Loading, then Rows or Empty; these
// lists never ask to sign in.
class InvoiceListState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool provider READ provider WRITE setProvider NOTIFY listChanged)
    Q_PROPERTY(int list READ list WRITE setList NOTIFY listChanged)  // All, Confirmed, Processing, Completed, Rejected
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
    Q_PROPERTY(ui::OrderListModel *rows READ rows CONSTANT)
public:
    explicit InvoiceListState(QObject *parent = nullptr);

    bool provider() const { return m_provider; }
    void setProvider(bool provider);
    int list() const { return m_list; }
    void setList(int list);
    ui::PageState pageState() const;
    ui::OrderListModel *rows() { return &m_rows; }
    // The path after the base URL this tab calls.
    QString path() const;

    Q_INVOKABLE void start();
    // A tapped row opens the invoice's details page with the row's `id`.
    Q_INVOKABLE void open(int row);

signals:
    void listChanged();

private:
    bool m_provider = false;
    int m_list = 0;
    bool m_started = false;
    ui::OrderListModel m_rows;
};

}  // namespace invoices
