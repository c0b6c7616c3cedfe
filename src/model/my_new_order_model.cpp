/*
 * Decodes the seller's order list into MyNewAllOrderModel through core::decodeBody.
 */
#include "model/my_new_order_model.h"

namespace my_new_order_model {

core::Decoded<MyNewAllOrderModel> myNewAllOrderModelFromJson(std::string_view body)
{
    return core::decodeBody<MyNewAllOrderModel>(body);
}

}  // namespace my_new_order_model
