#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A timestamp as the server wrote it: the wall-clock fields, plus the offset when one was given.
// Keeping the written fields (rather than an instant) lets us show "the date as written" for
// texts without an offset and write the value back unchanged.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::uint32_t nanos = 0;           // fractional second
    int fractionDigits = 0;            // how many fraction digits were written (0 = none)
    std::optional<int> offsetMinutes;  // absent: no zone given; 0 with zulu: "Z"
    bool zulu = false;

    bool hasOffset() const { return offsetMinutes.has_value(); }
    // The same moment in UTC when an offset is known, otherwise the fields as written.
    DateTime shownFields() const;

    friend bool operator==(const DateTime &, const DateTime &) = default;
};

std::optional<DateTime> parseDateTime(std::string_view text);
std::string toIso(const DateTime &dt);

// Calendar helpers shared by the formatters.
std::int64_t daysFromCivil(int y, int m, int d);
void civilFromDays(std::int64_t z, int &y, int &m, int &d);

}  // namespace core
