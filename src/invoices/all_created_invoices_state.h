#pragma once
#include <QtQml/qqmlregistration.h>

#include "model/created_invoices_model.h"
#include "platform/screen_load.h"
#include "ui/order_list_model.h"
#include "ui/page_state.h"

namespace invoices {

// A created invoice as a card reads it, in the fields of a list row: title = customer name,
// date = e-mail ("" when absent), price = "₱ " + total.
std::vector<ui::OrderRow> createdInvoiceRows(const created_invoices_model::AllCreatedInvoiceModel &model);

// `AllCreatedInvoicesScreen`: the invoices the provider has made, one server page at a time. Reaching
// the end asks for the next page, whose cards replace the shown ones. A page past the last (no
// invoices) keeps the cards and the page number; an arrival at the end while a page loads is ignored;
// a page that fails to come leaves the number where it was, so the next arrival asks for it again.
class AllCreatedInvoicesScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY changed)                              // the page whose cards are shown
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)  // Loading, Rows or Empty
    Q_PROPERTY(ui::OrderListModel *rows READ rows CONSTANT)
public:
    explicit AllCreatedInvoicesScreenState(QObject *parent = nullptr);

    int page() const { return m_page; }
    ui::PageState pageState() const;
    ui::OrderListModel *rows() { return &m_rows; }

    // The first page, once.
    Q_INVOKABLE void start();
    // The scrolling area arrived at its end.
    Q_INVOKABLE void reachedEnd();
    // A tapped card opens its invoice by the card's `id`.
    Q_INVOKABLE void open(int row);
    // "Create New": the creation page without inquiry data.
    Q_INVOKABLE void createNew();

    void getAllInvoicesData(int page);

private:
    ui::OrderListModel m_rows;
    int m_page = 1;
    bool m_arrived = false;  // page m_page came (its cards, or none on page 1)
    bool m_started = false;
};

}  // namespace invoices
