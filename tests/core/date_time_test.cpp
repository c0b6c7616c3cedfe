/*
 * Checks how ISO 8601 text is read into date, time, fraction and offset, how it is shown, and how
 * it is written back. The parsed value keeps the time and offset as written; the display forms
 * convert to UTC, while the ISO form restores the original offset. A table drives the display
 * forms, and separate tests cover rejected text, the round trip and the single fields.
 */
#include "core/date_time.h"
#include "core/display.h"

#include <gtest/gtest.h>

namespace {

struct ShownCase {
    const char *text;
    const char *yMMMd;
    const char *yMd;
    const char *jm;
    const char *ymd;
};

class DateShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(DateShown, InEnUsWithoutLocalConversion)
{
    const auto &c = GetParam();
    auto dt = core::parseDateTime(c.text);
    ASSERT_TRUE(dt) << c.text;
    EXPECT_EQ(core::formatYMMMd(*dt), c.yMMMd) << c.text;
    EXPECT_EQ(core::formatYMd(*dt), c.yMd) << c.text;
    EXPECT_EQ(core::formatJm(*dt), c.jm) << c.text;
    EXPECT_EQ(core::formatYyyyMmDd(*dt), c.ymd) << c.text;
}

// Offsets are subtracted to reach UTC, which can change the day, month or year: 03:00 at +08:00 is
// 19:00 the day before, and 20:00 at -05:00 on December 31 is 01:00 on January 1.
INSTANTIATE_TEST_SUITE_P(
    Table, DateShown,
    ::testing::Values(
        // no offset: the date and time as written
        ShownCase{"2023-03-07 23:30:00", "Mar 7, 2023", "3/7/2023", "11:30 PM", "2023-03-07"},
        ShownCase{"2023-03-07", "Mar 7, 2023", "3/7/2023", "12:00 AM", "2023-03-07"},
        ShownCase{"2023-03-07T14:05:09.123456", "Mar 7, 2023", "3/7/2023", "2:05 PM", "2023-03-07"},
        ShownCase{"2023-12-31T12:00:00", "Dec 31, 2023", "12/31/2023", "12:00 PM", "2023-12-31"},
        // "Z" or an offset: the UTC date and time
        ShownCase{"2023-03-07T03:00:00+08:00", "Mar 6, 2023", "3/6/2023", "7:00 PM", "2023-03-06"},
        ShownCase{"2023-03-07T03:00:00.000000Z", "Mar 7, 2023", "3/7/2023", "3:00 AM", "2023-03-07"},
        ShownCase{"2023-12-31T20:00:00-05:00", "Jan 1, 2024", "1/1/2024", "1:00 AM", "2024-01-01"},
        ShownCase{"2024-03-01T07:30:00+0800", "Feb 29, 2024", "2/29/2024", "11:30 PM", "2024-02-29"},
        ShownCase{"2023-01-01T00:30:00+05:30", "Dec 31, 2022", "12/31/2022", "7:00 PM", "2022-12-31"}));

TEST(ParseDateTime, RejectsWhatIsNotIso8601)
{
    // Among these are unpadded parts, a February 30, a "T" with no time after it, a minute of 61,
    // a fraction without digits, a one-digit offset and text left over after a complete value.
    for (const char *bad : {"", "2023", "2023-3-7", "07/03/2023", "2023-02-30", "2023-13-01", "2023-03-07T",
                            "2023-03-07T25:00:00", "2023-03-07T10:61", "2023-03-07T03:00:00+08:00x",
                            "2023-03-07T03:00:00.", "2023-03-07X03:00", "yesterday", "2023-03-07T03:00:00+8"})
        EXPECT_FALSE(core::parseDateTime(bad)) << bad;
}

TEST(ParseDateTime, KeepsWhatIsNeededToWriteItBack)
{
    struct Case {
        const char *in;
        const char *iso;
    };
    // The output is normalised, not copied: a missing time becomes midnight, missing seconds
    // become 00, "-0330" gains its colon and "z" becomes "Z". Fraction digits keep their number up
    // to nine; a tenth is dropped.
    for (const Case &c : {Case{"2023-03-07 23:30:00", "2023-03-07T23:30:00"}, Case{"2023-03-07", "2023-03-07T00:00:00"},
                          Case{"2023-03-07T03:00:00.000000Z", "2023-03-07T03:00:00.000000Z"},
                          Case{"2023-03-07T03:00:00.5+08:00", "2023-03-07T03:00:00.5+08:00"},
                          Case{"2023-03-07T03:00:00-0330", "2023-03-07T03:00:00-03:30"},
                          Case{"2023-03-07T03:00z", "2023-03-07T03:00:00Z"},
                          Case{"2023-03-07T03:00:00.1234567891Z", "2023-03-07T03:00:00.123456789Z"}}) {
        auto dt = core::parseDateTime(c.in);
        ASSERT_TRUE(dt) << c.in;
        EXPECT_EQ(core::toIso(*dt), c.iso) << c.in;
        EXPECT_EQ(core::parseDateTime(core::toIso(*dt)), dt) << c.in;
    }
}

TEST(ParseDateTime, Fields)
{
    auto dt = core::parseDateTime("2023-03-07T03:04:05.25+08:00");
    ASSERT_TRUE(dt);
    EXPECT_EQ(dt->year, 2023);
    EXPECT_EQ(dt->month, 3);
    EXPECT_EQ(dt->day, 7);
    // The hour stays 3 as written; the +08:00 is held beside it as 8 * 60 = 480 minutes.
    EXPECT_EQ(dt->hour, 3);
    EXPECT_EQ(dt->minute, 4);
    EXPECT_EQ(dt->second, 5);
    // The fraction .25 is scaled to nanoseconds.
    EXPECT_EQ(dt->nanos, 250000000u);
    EXPECT_EQ(dt->offsetMinutes, 480);
}

}  // namespace
