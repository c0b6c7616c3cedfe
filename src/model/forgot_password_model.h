/*
 * Types an answer that consists of the common response envelope alone, under a name of its own.
 */
#pragma once

// Records of the password-reset answer.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forgot_password_model {

struct ForgotPassModel : model::ResponseEnvelope {

    template <class F>
    void fields(F &f)
    {
        // The whole key list of this record; without this call a visitor would see nothing.
        envelopeFields(f);
    }
};

core::Decoded<ForgotPassModel> forgotPassModelFromJson(std::string_view body);
using core::toJson;

}  // namespace forgot_password_model
