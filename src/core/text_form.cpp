#include "core/text_form.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

// Shortest round-trip digits, laid out the way the server's own clients print doubles:
// plain notation for exponents -7 < e <= 21, otherwise d.ddde+x; always a point or an exponent.
std::string textForm(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return std::signbit(value) ? "-0.0" : "0.0";

    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::string sign;
    if (sci[0] == '-') {
        sign = "-";
        sci.erase(0, 1);
    }
    const auto ePos = sci.find('e');
    const int exp10 = std::atoi(sci.c_str() + ePos + 1);
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    const int k = static_cast<int>(digits.size());
    const int n = exp10 + 1;  // position of the decimal point relative to the digits

    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        const int e = n - 1;
        out = digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += e < 0 ? "e-" : "e+";
        out += std::to_string(e < 0 ? -e : e);
    }
    return sign + out;
}

namespace {

// Appends the text form of `value` to `out`; false when a part of it was nested too deep to read
// (core::parseJson), and then the whole value shows as nothing rather than as a cut-off structure.
bool appendText(const nlohmann::json &value, std::string &out)
{
    using T = nlohmann::json::value_t;
    switch (value.type()) {
    case T::null: out += "null"; return true;
    case T::discarded: return false;
    case T::boolean: out += value.get<bool>() ? "true" : "false"; return true;
    case T::number_integer: out += std::to_string(value.get<std::int64_t>()); return true;
    case T::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); return true;
    case T::number_float: out += textForm(value.get<double>()); return true;
    case T::string: out += value.get_ref<const std::string &>(); return true;
    case T::array: {
        out += '[';
        bool first = true;
        for (const auto &item : value) {
            if (!first)
                out += ", ";
            first = false;
            if (!appendText(item, out))
                return false;
        }
        out += ']';
        return true;
    }
    case T::object: {
        out += '{';
        bool first = true;
        for (const auto &[key, item] : value.items()) {
            if (!first)
                out += ", ";
            first = false;
            out += key;
            out += ": ";
            if (!appendText(item, out))
                return false;
        }
        out += '}';
        return true;
    }
    case T::binary: out += "binary"; return true;
    }
    out += "null";
    return true;
}

}  // namespace

std::string textForm(const nlohmann::json &value)
{
    std::string out;
    if (!appendText(value, out))
        return {};
    return out;
}

std::string textForm(const Any &value)
{
    return value ? textForm(*value) : "null";
}
std::string textForm(const std::optional<std::int64_t> &value)
{
    return value ? std::to_string(*value) : "null";
}
std::string textForm(const std::optional<std::string> &value)
{
    return value ? *value : "null";
}
std::string textForm(const std::optional<double> &value)
{
    return value ? textForm(*value) : "null";
}

}  // namespace core
