/*
 * Words the errors of a field decode and throws them for the decode's top to catch.
 */
#include "core/fields.h"

#include "core/display.h"
#include "core/json_read.h"

namespace core::detail {

std::string typeName(const nlohmann::json &j)
{
    if (j.is_number_integer())
        return "an integer";
    if (j.is_number_float())
        return "a real number";
    if (j.is_string())
        return "a text";
    if (j.is_boolean())
        return "a boolean";
    if (j.is_array())
        return "a list";
    if (j.is_object())
        return "an object";
    if (j.is_null())
        return "null";
    // A container past the parser's depth limit is stored as a discarded value, which matches none
    // of the tests above.
    if (isTooDeep(j))
        return "a value nested too deep";
    return "another value";
}

void fail(const char *expected, const nlohmann::json &got)
{
    // The path starts empty; readers prepend keys and indices as the exception passes through
    // them.
    throw FieldError{{}, std::string("expected ") + expected + ", got " + typeName(got)};
}

std::string dateOnlyText(const DateTime &dt)
{
    return formatYyyyMmDd(dt);
}

}  // namespace core::detail
