#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The text form of the first complaint the server lists for one form field, read from the body's
// `errors` object outside any record: {"errors":{"email":["The email field is required."]}} gives
// "The email field is required." for "email". Absent when the body is not a JSON object or the list is
// missing, not a list or empty.
std::optional<std::string> firstFieldError(std::string_view body, const std::string &field);

}  // namespace core
