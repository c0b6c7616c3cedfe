/*
 * Decodes the member's product list into MyNewProductmodel through core::decodeBody.
 */
#include "model/my_new_product_model.h"

namespace my_new_product_model {

core::Decoded<MyNewProductmodel> myNewProductmodelFromJson(std::string_view body)
{
    return core::decodeBody<MyNewProductmodel>(body);
}

}  // namespace my_new_product_model
