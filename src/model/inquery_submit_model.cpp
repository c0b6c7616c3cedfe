/*
 * Decodes the inquiry submission answer into this namespace's InquerySubmitModel, using
 * core::decodeBody.
 */
#include "model/inquery_submit_model.h"

namespace inquery_submit_model {

core::Decoded<InquerySubmitModel> inquerySubmitModelFromJson(std::string_view body)
{
    return core::decodeBody<InquerySubmitModel>(body);
}

}  // namespace inquery_submit_model
