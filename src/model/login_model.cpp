/*
 * Decodes the sign-in answer into LoginRes through core::decodeBody.
 */
#include "model/login_model.h"

namespace login_model {

core::Decoded<LoginRes> loginResFromJson(std::string_view body)
{
    return core::decodeBody<LoginRes>(body);
}

}  // namespace login_model
