/*
 * Decodes a body into this namespace's own TrasactionHistoryModel through core::decodeBody,
 * returning its result unchanged.
 */
#include "model/trasaction_history_model.h"

namespace trasaction_history_model {

core::Decoded<TrasactionHistoryModel> trasactionHistoryModelFromJson(std::string_view body)
{
    return core::decodeBody<TrasactionHistoryModel>(body);
}

}  // namespace trasaction_history_model
