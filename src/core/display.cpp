/*
 * Builds the display texts for amounts and dates. Each date formatter calls shownFields() first,
 * so the date and the time shown for one value agree even when the shift to UTC crosses midnight.
 */
#include "core/display.h"

#include <cstdio>

namespace core {

std::string money(std::string_view text)
{
    return "₱ " + std::string(text);
}
std::string credit(std::string_view text)
{
    return "K€ " + std::string(text);
}

std::string formatYMMMd(const DateTime &dt)
{
    static constexpr const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const DateTime s = dt.shownFields();
    // Needs a month from 1 to 12, which parseDateTime ensures for the values it returns.
    return std::string(months[s.month - 1]) + " " + std::to_string(s.day) + ", " + std::to_string(s.year);
}

std::string formatYMd(const DateTime &dt)
{
    const DateTime s = dt.shownFields();
    return std::to_string(s.month) + "/" + std::to_string(s.day) + "/" + std::to_string(s.year);
}

std::string formatJm(const DateTime &dt)
{
    const DateTime s = dt.shownFields();
    // Hours 0 and 12 both show as 12, and 14 shows as 2; AM or PM still comes from the 24-hour
    // value.
    const int h12 = s.hour % 12 == 0 ? 12 : s.hour % 12;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d %s", h12, s.minute, s.hour < 12 ? "AM" : "PM");
    return buf;
}

std::string formatYyyyMmDd(const DateTime &dt)
{
    const DateTime s = dt.shownFields();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", s.year, s.month, s.day);
    return buf;
}

}  // namespace core
