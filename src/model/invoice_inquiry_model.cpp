/*
 * Decodes stored inquiry data; InquerySubmitModel here is distinct from inquery_submit_model's
 * type.
 */
#include "model/invoice_inquiry_model.h"

namespace invoice_inquiry_model {

core::Decoded<InquerySubmitModel> inquerySubmitModelFromJson(std::string_view body)
{
    return core::decodeBody<InquerySubmitModel>(body);
}

}  // namespace invoice_inquiry_model
