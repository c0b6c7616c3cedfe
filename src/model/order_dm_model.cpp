/*
 * Decodes a JSON body into an OrderDModel through core::decodeBody.
 */
#include "model/order_dm_model.h"

namespace order_dm_model {

core::Decoded<OrderDModel> orderDModelFromJson(std::string_view body)
{
    return core::decodeBody<OrderDModel>(body);
}

}  // namespace order_dm_model
