/*
 * Decodes the password-reset answer into ForgotPassModel through core::decodeBody.
 */
#include "model/forgot_password_model.h"

namespace forgot_password_model {

core::Decoded<ForgotPassModel> forgotPassModelFromJson(std::string_view body)
{
    return core::decodeBody<ForgotPassModel>(body);
}

}  // namespace forgot_password_model
