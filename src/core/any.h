#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace core {

// A field the server may fill with any JSON value; a missing key and null are both absent.
using Any = std::optional<nlohmann::json>;

}  // namespace core
