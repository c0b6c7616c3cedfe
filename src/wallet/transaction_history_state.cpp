#include "wallet/transaction_history_state.h"

#include "core/display.h"
#include "core/text_form.h"
#include "platform/qstring_text.h"

using qstring_text::q;

TransactionHistoryState::TransactionHistoryState(QObject *parent)
        : ScreenLoad(QStringLiteral("/transaction-history"), &transaction_history_model::trasactionHistoryModelFromJson,
                     parent)
{}

QVariantList TransactionHistoryState::rows() const
{
    QVariantList rows;
    if (!record() || !record()->data || !record()->data->transaction_history)
        return rows;
    for (const auto &transaction : *record()->data->transaction_history) {
        rows.append(QVariantMap{
            {QStringLiteral("picture"), q(transaction.payment_method_image_full_url)},
            {QStringLiteral("method"), q(core::textForm(transaction.payment_method))},
            {QStringLiteral("date"),
             transaction.created_at ? q(core::formatYMMMd(*transaction.created_at)) : QString()},
            {QStringLiteral("credit"), q(core::credit(core::textForm(transaction.total_amount)))},
            {QStringLiteral("peso"), q(core::money(core::textForm(transaction.payment_amount)))},
        });
    }
    return rows;
}
