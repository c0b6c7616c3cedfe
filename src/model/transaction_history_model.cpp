/*
 * Decodes a transaction history body through core::decodeBody and returns its result unchanged,
 * failure included.
 */
#include "model/transaction_history_model.h"

namespace transaction_history_model {

core::Decoded<TrasactionHistoryModel> trasactionHistoryModelFromJson(std::string_view body)
{
    return core::decodeBody<TrasactionHistoryModel>(body);
}

}  // namespace transaction_history_model
