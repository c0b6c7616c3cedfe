/*
 * Decodes a profile body, passing decodeBody's result straight back.
 */
#include "model/profile_model.h"

namespace profile_model {

core::Decoded<ProfileModel> profileModelFromJson(std::string_view body)
{
    return core::decodeBody<ProfileModel>(body);
}

}  // namespace profile_model
