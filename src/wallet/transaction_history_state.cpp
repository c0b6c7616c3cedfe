/*
 * Requests the transaction history and turns its records into display strings. The fetch decodes
 * the answer, transactionRows() converts it, and the result goes to the row model that the page
 * reads.
 */
#include "wallet/transaction_history_state.h"

#include "core/display.h"
#include "core/text_form.h"
#include "platform/qstring_text.h"

using qstring_text::q;

std::vector<TransactionRow> transactionRows(const transaction_history_model::TrasactionHistoryModel &model)
{
    std::vector<TransactionRow> rows;
    // An answer without data or without a list counts as an empty history, not as an error.
    if (!model.data || !model.data->transaction_history)
        return rows;
    // The values follow the field order of TransactionRow; all are strings, so a swap would still
    // compile.
    for (const auto &transaction : *model.data->transaction_history)
        rows.push_back({q(transaction.payment_method_image_full_url), q(core::textForm(transaction.payment_method)),
                        transaction.created_at ? q(core::formatYMMMd(*transaction.created_at)) : QString(),
                        q(core::credit(core::textForm(transaction.total_amount))),
                        q(core::money(core::textForm(transaction.payment_amount)))});
    return rows;
}

void TransactionHistoryState::start()
{
    fetchRecord<transaction_history_model::TrasactionHistoryModel>(
        QStringLiteral("/transaction-history"), this, &transaction_history_model::trasactionHistoryModelFromJson,
        [this](const transaction_history_model::TrasactionHistoryModel &model) {
            m_rows.setRows(transactionRows(model));
        });
}
