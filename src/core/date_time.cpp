/*
 * Turns timestamp text into wall-clock fields, moves those fields to UTC and writes them out as
 * ISO text. Parsing walks a cursor once from left to right and gives up at the first mismatch. The
 * move to UTC goes through a day number counted from 1970-01-01, so that daysFromCivil and
 * civilFromDays, which are inverses, handle the carries over months, years and leap days.
 */
#include "core/date_time.h"

#include <cstdio>

namespace core {

namespace {

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

struct Cursor {
    std::string_view s;
    std::size_t i = 0;
    bool done() const { return i >= s.size(); }
    // Gives '\0' at the end, so eat() fails there without a bounds check of its own.
    char peek() const { return done() ? '\0' : s[i]; }
    bool digit() const { return !done() && s[i] >= '0' && s[i] <= '9'; }
    // Reads exactly n digits.
    bool digits(int n, int &out)
    {
        out = 0;
        for (int k = 0; k < n; ++k) {
            if (!digit())
                return false;
            out = out * 10 + (s[i++] - '0');
        }
        return true;
    }
    bool eat(char c)
    {
        if (peek() != c)
            return false;
        ++i;
        return true;
    }
};

}  // namespace

// Years are counted from March, so the leap day comes last and shifts no other month of its year.
// Days add up within eras of 400 years, 146097 days each, and subtracting 719468 puts 1970-01-01
// at 0: era 4, yoe 369, doy 306, doe 135080.
std::int64_t daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int &y, int &m, int &d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era: for z = 0, (135080 - 92 + 3 - 0) / 365 is 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Accepts the forms servers send: "2023-03-07", "2023-03-07 23:30:00", "2023-03-07T03:00:00.000000Z",
// "2023-03-07T03:00:00+08:00" (also "+0800", "+08", and a blank before the zone).
std::optional<DateTime> parseDateTime(std::string_view text)
{
    Cursor c{text};
    DateTime dt;
    if (!c.digits(4, dt.year) || !c.eat('-') || !c.digits(2, dt.month) || !c.eat('-') || !c.digits(2, dt.day))
        return std::nullopt;
    // The month is tested before the day because daysInMonth uses it as an array index.
    if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > daysInMonth(dt.year, dt.month))
        return std::nullopt;
    if (c.done())
        return dt;
    if (!c.eat('T') && !c.eat(' '))
        return std::nullopt;
    if (!c.digits(2, dt.hour))
        return std::nullopt;
    if (c.eat(':')) {
        if (!c.digits(2, dt.minute))
            return std::nullopt;
        if (c.eat(':')) {
            if (!c.digits(2, dt.second))
                return std::nullopt;
            if (c.eat('.') || c.eat(',')) {
                if (!c.digit())
                    return std::nullopt;
                std::uint32_t nanos = 0;
                int n = 0;
                while (c.digit()) {
                    if (n < 9) {
                        nanos = nanos * 10 + static_cast<std::uint32_t>(c.peek() - '0');
                        ++n;
                    }
                    // Digits past the ninth are consumed but dropped, so a longer fraction is
                    // truncated, not rejected.
                    ++c.i;
                }
                dt.fractionDigits = n;
                // Scales to nanoseconds: ".5" leaves 5 with n = 1, and eight multiplications make
                // it 500000000.
                for (int k = n; k < 9; ++k)
                    nanos *= 10;
                dt.nanos = nanos;
            }
        }
    }
    if (dt.hour > 23 || dt.minute > 59 || dt.second > 59)
        return std::nullopt;
    if (c.done())
        return dt;
    // The blank is optional, but a zone must follow it; text that ends in a blank is rejected.
    c.eat(' ');
    if (c.eat('Z') || c.eat('z')) {
        dt.offsetMinutes = 0;
        dt.zulu = true;
    } else if (c.peek() == '+' || c.peek() == '-') {
        const int sign = c.peek() == '-' ? -1 : 1;
        ++c.i;
        int oh = 0, om = 0;
        if (!c.digits(2, oh))
            return std::nullopt;
        if (!c.done()) {
            c.eat(':');
            if (!c.digits(2, om))
                return std::nullopt;
        }
        if (oh > 23 || om > 59)
            return std::nullopt;
        dt.offsetMinutes = sign * (oh * 60 + om);
    } else {
        return std::nullopt;
    }
    if (!c.done())
        return std::nullopt;
    return dt;
}

DateTime DateTime::shownFields() const
{
    if (!offsetMinutes || *offsetMinutes == 0) {
        DateTime copy = *this;
        return copy;
    }
    std::int64_t minutes = daysFromCivil(year, month, day) * 1440 + hour * 60 + minute - *offsetMinutes;
    // Rounds down, since plain division rounds toward zero and would leave a negative time of day.
    // 1970-01-01 03:00 at +08:00 gives -300 minutes, hence day -1 and rest 1140, which is
    // 1969-12-31 19:00.
    std::int64_t days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    const int rest = static_cast<int>(minutes - days * 1440);
    DateTime out = *this;
    civilFromDays(days, out.year, out.month, out.day);
    out.hour = rest / 60;
    out.minute = rest % 60;
    out.offsetMinutes = 0;
    out.zulu = true;
    return out;
}

std::string toIso(const DateTime &dt)
{
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                          dt.minute, dt.second);
    std::string out(buf, static_cast<std::size_t>(n));
    if (dt.fractionDigits > 0) {
        // Padding to nine digits keeps leading zeros: ".05" becomes 050000000, of which the first
        // two digits are written.
        std::snprintf(buf, sizeof buf, "%09u", static_cast<unsigned>(dt.nanos));
        out += '.';
        out.append(buf, static_cast<std::size_t>(dt.fractionDigits));
    }
    if (dt.offsetMinutes) {
        if (dt.zulu) {
            out += 'Z';
        } else {
            const int off = *dt.offsetMinutes;
            const int a = off < 0 ? -off : off;
            std::snprintf(buf, sizeof buf, "%c%02d:%02d", off < 0 ? '-' : '+', a / 60, a % 60);
            out += buf;
        }
    }
    return out;
}

}  // namespace core
