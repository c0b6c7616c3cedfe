/*
 * Decodes one order's details from a JSON body through core::decodeBody.
 */
#include "model/order_details_model.h"

namespace order_details_model {

core::Decoded<OrderDetailsModel> orderDetailsModelFromJson(std::string_view body)
{
    return core::decodeBody<OrderDetailsModel>(body);
}

}  // namespace order_details_model
