/*
 * Decodes a service details body through core::decodeBody and returns its result unchanged,
 * failure included.
 */
#include "model/services_details_model.h"

namespace services_details_model {

core::Decoded<MySerivicesDetailsModel> mySerivicesDetailsModelFromJson(std::string_view body)
{
    return core::decodeBody<MySerivicesDetailsModel>(body);
}

}  // namespace services_details_model
