#pragma once

#include "core/any.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The text a JSON value shows as: integers as their digits, reals with at least one digit after
// the point (250.0 stays "250.0"), texts unchanged, null as "null"; a value with a part nested too
// deep to read (core::parseJson) as nothing.
std::string textForm(const nlohmann::json &value);
std::string textForm(const Any &value);
std::string textForm(const std::optional<std::int64_t> &value);
std::string textForm(const std::optional<std::string> &value);
std::string textForm(const std::optional<double> &value);
std::string textForm(double value);

}  // namespace core
