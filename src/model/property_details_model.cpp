/*
 * Decodes one property's details from a JSON body into a PropertyDetails.
 */
#include "model/property_details_model.h"

namespace property_details_model {

core::Decoded<PropertyDetails> propertyDetailsFromJson(std::string_view body)
{
    return core::decodeBody<PropertyDetails>(body);
}

}  // namespace property_details_model
