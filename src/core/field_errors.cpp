/*
 * Digs one message out of an error body step by step, and a missing or wrongly shaped step ends in
 * nullopt.
 */
#include "core/field_errors.h"

#include "core/json_read.h"
#include "core/text_form.h"

#include <nlohmann/json.hpp>

namespace core {

std::optional<std::string> firstFieldError(std::string_view body, const std::string &field)
{
    const auto json = parseJson(body);
    // Covers unparsable text too, since a discarded value is not an object.
    if (!json.is_object())
        return std::nullopt;
    const auto errors = json.find("errors");
    if (errors == json.end() || !errors->is_object())
        return std::nullopt;
    const auto list = errors->find(field);
    if (list == errors->end() || !list->is_array() || list->empty())
        return std::nullopt;
    return textForm(list->front());
}

}  // namespace core
