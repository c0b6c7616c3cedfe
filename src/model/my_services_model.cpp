/*
 * Decodes the body listing a member's own services into a MySerivicesModel.
 */
#include "model/my_services_model.h"

namespace my_services_model {

core::Decoded<MySerivicesModel> mySerivicesModelFromJson(std::string_view body)
{
    return core::decodeBody<MySerivicesModel>(body);
}

}  // namespace my_services_model
