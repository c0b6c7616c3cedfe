/*
 * Decodes a buyer's order list body, handing back decodeBody's result unchanged.
 */
#include "model/my_order_model.h"

namespace my_order_model {

core::Decoded<MyOrderModel> myOrderModelFromJson(std::string_view body)
{
    return core::decodeBody<MyOrderModel>(body);
}

}  // namespace my_order_model
