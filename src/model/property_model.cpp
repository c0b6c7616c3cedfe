/*
 * Decodes the body of an agent's property list through core::decodeBody.
 */
#include "model/property_model.h"

namespace property_model {

core::Decoded<MyPropertyModel> myPropertyModelFromJson(std::string_view body)
{
    return core::decodeBody<MyPropertyModel>(body);
}

}  // namespace property_model
