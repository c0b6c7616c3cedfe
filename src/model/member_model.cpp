/*
 * Decodes the conversation list into MemberModel through core::decodeBody.
 */
#include "model/member_model.h"

namespace member_model {

core::Decoded<MemberModel> memberModelFromJson(std::string_view body)
{
    return core::decodeBody<MemberModel>(body);
}

}  // namespace member_model
