#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace core {

// How many arrays and objects deep an answer is read. The app's own records nest a handful of levels;
// anything deeper is no data a member can use, and every walk of a value (its text form, a copy, a
// comparison) then stays within a few dozen frames whatever the server sends.
inline constexpr std::size_t kMaxJsonDepth = 64;

// Parses `text` as one JSON document; a syntax error gives the discarded value. An array or object that
// would sit deeper than `maxDepth` is not built: it reads as the too-deep marker (see isTooDeep) and
// its contents are skipped, so the rest of the document reads as usual and the work stays linear.
nlohmann::json parseJson(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

// The value that stands in for a part of a document nested past the limit: no field type accepts it,
// a field of any JSON value keeps it, and it shows as nothing.
bool isTooDeep(const nlohmann::json &value);

}  // namespace core
