#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "core/any.h"
#include "core/date_time.h"
#include "platform/qstring_text.h"

// How order values read on the pages: as the server sent them, and "" where a value is absent (the
// core text form would show "null").
namespace ui {

using qstring_text::shown;

// Dates as the lists (Mar 7, 2023) and the order pages (3/7/2023) show them; "" when absent.
QString listDate(const std::optional<core::DateTime> &at);
QString pageDate(const std::optional<core::DateTime> &at);

// A payment or invoice status is set ("paid", "confirmed") only when it is the JSON number 1 (the text
// "1" is not).
bool isOne(const core::Any &status);

}  // namespace ui
