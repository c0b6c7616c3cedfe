#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "core/any.h"
#include "core/text_form.h"

// Records and the core rules hold UTF-8 std::string; screens show QString.
namespace qstring_text {

inline std::string u8(const QString &text)
{
    return text.toStdString();
}

inline QString q(const std::string &text)
{
    return QString::fromStdString(text);
}
// An absent text shows as empty (core::textForm is the rule that shows it as "null").
// A text of the pure C++ libraries, marked there for the translation in `context`; empty stays empty.
inline QString translated(const char *context, const std::string &text)
{
    return text.empty() ? QString() : QCoreApplication::translate(context, text.c_str());
}

inline QString q(const std::optional<std::string> &text)
{
    return text ? q(*text) : QString();
}

// How a record's value reads on a page: as the server sent it, and "" where it is absent.
inline QString shown(const core::Any &value)
{
    return value && !value->is_null() ? q(core::textForm(*value)) : QString();
}
inline QString shown(const std::optional<std::string> &value)
{
    return q(value);
}
inline QString shown(const std::optional<std::int64_t> &value)
{
    return value ? QString::number(*value) : QString();
}

}  // namespace qstring_text
