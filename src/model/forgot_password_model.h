#pragma once

// Records of the password-reset answer.

#include "core/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forgot_password_model {

struct ForgotPassModel {
    std::optional<std::int64_t> status;
    std::optional<std::string> msg;
    std::optional<std::string> description;

    template <class F>
    void fields(F &f)
    {
        f("status", status);
        f("msg", msg);
        f("description", description);
    }
};

core::Decoded<ForgotPassModel> forgotPassModelFromJson(std::string_view body);
using core::toJson;

} // namespace forgot_password_model
