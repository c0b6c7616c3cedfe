#pragma once

// The member's role: the text the server sends as `user_type` and the app stores at sign-in. It decides
// the home tabs, the side-menu entries and the provider-only parts of the profile and of a thread.

#include "core/enum_values.h"

#include <optional>
#include <string_view>

namespace model {

enum class UserType { ADMIN, AGENT, BUYER, EMPTY, SERVICES_PROVIDER };
inline const core::EnumValues<UserType> userTypeValues{{"Admin", UserType::ADMIN},
                                                       {"Agent", UserType::AGENT},
                                                       {"Buyer", UserType::BUYER},
                                                       {"", UserType::EMPTY},
                                                       {"Services Provider", UserType::SERVICES_PROVIDER}};

// Only the exact texts above are user types: "buyer" or a role the app does not know is absent, and
// screens treat it like "Admin" and "".
inline std::optional<UserType> userTypeFromText(std::string_view text)
{
    return userTypeValues.fromText(text);
}

}  // namespace model
