/*
 * Decodes the body of an invoice details answer into a MyServicesDetailsModel through
 * core::decodeBody.
 */
#include "model/my_services_detail_model.h"

namespace my_services_detail_model {

core::Decoded<MyServicesDetailsModel> myServicesDetailsModelFromJson(std::string_view body)
{
    return core::decodeBody<MyServicesDetailsModel>(body);
}

}  // namespace my_services_detail_model
