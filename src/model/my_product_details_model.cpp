/*
 * Decodes the body of a product details answer, with the outcome wrapped in core::Decoded.
 */
#include "model/my_product_details_model.h"

namespace my_product_details_model {

core::Decoded<MyNewProductdetailsModel> myNewProductdetailsModelFromJson(std::string_view body)
{
    return core::decodeBody<MyNewProductdetailsModel>(body);
}

}  // namespace my_product_details_model
