#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "model/transaction_history_model.h"
#include "platform/screen_load.h"
#include "ui/display_rows.h"
#include "ui/page_state.h"

// One transaction as the history shows it unchanged; its roles are named as its fields.
struct TransactionRow {
    QString picture;
    QString method;
    QString date;
    QString credit;  // "K€ " and the total
    QString peso;    // "₱ " and the payment
};
std::vector<TransactionRow> transactionRows(const transaction_history_model::TrasactionHistoryModel &model);

// The first page of the member's transactions, in the server's order. A load that brings none leaves
// the page Empty; one that fails keeps what an earlier one brought.
class TransactionHistoryState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::RowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
public:
    explicit TransactionHistoryState(QObject *parent = nullptr) : LoadState(parent) {}

    Q_INVOKABLE void start();

    ui::DisplayRows<TransactionRow> *rows() { return &m_rows; }
    ui::PageState pageState() const { return loading() ? ui::PageState::Loading : ui::listed(m_rows.count()); }

private:
    ui::DisplayRows<TransactionRow> m_rows{{{"picture", &TransactionRow::picture},
                                            {"method", &TransactionRow::method},
                                            {"date", &TransactionRow::date},
                                            {"credit", &TransactionRow::credit},
                                            {"peso", &TransactionRow::peso}}};
};
