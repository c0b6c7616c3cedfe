#pragma once
#include <QString>
#include <optional>
#include <string>

// Records and the core rules hold UTF-8 std::string; screens show QString.
namespace qstring_text {

inline QString q(const std::string &text)
{
    return QString::fromStdString(text);
}
// An absent text shows as empty (core::textForm is the rule that shows it as "null").
inline QString q(const std::optional<std::string> &text)
{
    return text ? q(*text) : QString();
}

}  // namespace qstring_text
