/*
 * Turns the body of a provider's invoice list into a MyNewServicesModel through core::decodeBody.
 */
#include "model/my_new_services_model.h"

namespace my_new_services_model {

core::Decoded<MyNewServicesModel> myNewServicesModelFromJson(std::string_view body)
{
    return core::decodeBody<MyNewServicesModel>(body);
}

}  // namespace my_new_services_model
