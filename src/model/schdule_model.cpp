/*
 * Decodes a schedules body through core::decodeBody, returning its result as is.
 */
#include "model/schdule_model.h"

namespace schdule_model {

core::Decoded<SchduleModel> schduleModelFromJson(std::string_view body)
{
    return core::decodeBody<SchduleModel>(body);
}

}  // namespace schdule_model
