#pragma once

#include "core/date_time.h"

#include <string>
#include <string_view>

namespace core {

// Amounts are shown exactly as the server sent them, behind the unit's prefix.
std::string money(std::string_view text);
std::string credit(std::string_view text);

// en_US date texts. No conversion to the device's zone: a timestamp without an offset shows the
// date as written, one with "Z" or an offset shows its UTC date and time.
std::string formatYMMMd(const DateTime &dt);     // Mar 7, 2023
std::string formatYMd(const DateTime &dt);       // 3/7/2023
std::string formatJm(const DateTime &dt);        // 2:05 PM
std::string formatYyyyMmDd(const DateTime &dt);  // 2023-03-07

}  // namespace core
