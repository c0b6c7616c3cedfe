// The property pages' rules: schedule dates and times, the telephone address, and the texts of a
// property row and of the details page.
#include <gtest/gtest.h>

#include "model/property_details_model.h"
#include "model/property_model.h"
#include "properties/phone_call.h"
#include "properties/property_details_state.h"
#include "properties/property_list_model.h"
#include "properties/schedule_rules.h"

using namespace properties;

// Only the year of the given day counts. From 15 December 2026 the range therefore reaches back
// almost six years, to 1 January 2021, but ahead little more than four, to 1 January 2031.
TEST(ScheduleRules, PickerRangeRunsFromJanuaryFiveYearsBackToJanuaryFiveYearsAhead)
{
    const DateBounds bounds = scheduleDateBounds(QDate(2026, 12, 15));
    EXPECT_EQ(bounds.first, QDate(2021, 1, 1));
    EXPECT_EQ(bounds.last, QDate(2031, 1, 1));
}

// The picker's days and month arrows ask the range: its first and last days can be chosen, the days
// around it and impossible dates cannot, and an arrow leads on only to a month with a day to choose.
TEST(ScheduleRules, ThePickerChoosesOnlyDaysInTheRangeAndShowsOnlyMonthsThatHaveOne)
{
    const DateBounds bounds = scheduleDateBounds(QDate(2026, 12, 15));
    // Besides both edges this covers dates that don't exist: 29 February is refused in 2026 but
    // accepted in the leap year 2028, and month 13 or day 0 is refused rather than carried over
    // into a neighbouring month.
    const struct {
        int year, month, day;
        bool can;
    } days[] = {
        {2021, 1, 1, true},   {2020, 12, 31, false}, {2031, 1, 1, true},   {2031, 1, 2, false},  {2026, 2, 28, true},
        {2026, 2, 29, false}, {2028, 2, 29, true},   {2026, 13, 1, false}, {2026, 12, 15, true}, {2026, 6, 0, false},
    };
    for (const auto &d : days)
        EXPECT_EQ(bounds.holds(d.year, d.month, d.day), d.can) << d.year << "-" << d.month << "-" << d.day;
    // Unlike holds(), holdsPartOf() carries months over, so an arrow can simply add or subtract
    // one. Month 13 of 2030 is January 2031, shown for its single day in range, and month 0 of
    // 2031 is December 2030. Month 0 of 2021 falls in December 2020 and month 13 of 2031 in
    // January 2032, both outside.
    const struct {
        int year, month;
        bool shows;
    } months[] = {
        {2021, 1, true},  {2020, 12, false}, {2021, 0, false}, {2031, 1, true},  {2031, 2, false},
        {2030, 13, true}, {2031, 0, true},   {2026, 7, true},  {2030, 12, true}, {2031, 13, false},
    };
    for (const auto &m : months)
        EXPECT_EQ(bounds.holdsPartOf(m.year, m.month), m.shows) << m.year << "/" << m.month;
}

TEST(ScheduleRules, PickedValuesAreWrittenAndSentInTheirForms)
{
    EXPECT_EQ(dateInputText(QDate(2026, 3, 7)), "2026-03-07");
    // The hour is shown without a leading zero but sent with one. Midnight and noon are the edges
    // of the 12-hour form: 00:30 is shown as 12:30 AM, and 12:00 stays 12 but turns PM.
    const struct {
        QTime time;
        const char *shown;
        const char *sent;
    } cases[] = {
        {QTime(14, 5), "2:05 PM", "14:05"},
        {QTime(9, 0), "9:00 AM", "09:00"},
        {QTime(0, 30), "12:30 AM", "00:30"},
        {QTime(12, 0), "12:00 PM", "12:00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(timeInputText(c.time), c.shown);
        EXPECT_EQ(sentTimeText(c.time), c.sent);
        // What the input shows reads back as the same time.
        EXPECT_EQ(parseTimeInput(timeInputText(c.time)), c.time) << c.shown;
    }
}

TEST(ScheduleRules, TypedTimesReadAsTheMemberMeansThem)
{
    // With AM or PM the hour must lie from 1 to 12, so "13:00 PM" and "0:30 AM" give no time;
    // without it the 24-hour clock applies and "24:00" is too late. Letter case, outer spaces and
    // the space before PM don't matter, but minutes need both digits, so "9:5" is refused.
    const struct {
        const char *typed;
        std::optional<QTime> time;
    } cases[] = {
        {"2:05 PM", QTime(14, 5)}, {"2:05pm", QTime(14, 5)}, {" 11:59 am ", QTime(11, 59)}, {"12:00 AM", QTime(0, 0)},
        {"14:05", QTime(14, 5)},   {"9:00", QTime(9, 0)},    {"13:00 PM", std::nullopt},    {"0:30 AM", std::nullopt},
        {"24:00", std::nullopt},   {"9", std::nullopt},      {"9:5", std::nullopt},         {"noon", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseTimeInput(QString::fromUtf8(c.typed)), c.time) << c.typed;
}

TEST(PhoneCall, OnlyANumberWithDigitsIsCalledAndOnlyItsDialCharactersAreKept)
{
    // Digits, "+", "-", ".", spaces and parentheses are kept. In the third case ";rm", "rf" and
    // "/" drop out, and the space left at the end goes too, giving "+63 918 -". The last case
    // consists of dial characters only, yet has no digit, so the address stays empty.
    const struct {
        const char *phone;
        const char *url;  // "" when no call is offered
    } cases[] = {
        {"+63 918 555 0202", "tel:+63 918 555 0202"},
        {"(02) 8-555.0101", "tel:(02) 8-555.0101"},
        {"+63 918;rm -rf /", "tel:+63 918 -"},
        {"null", ""},
        {"", ""},
        {"+ - ()", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(telUrl(QString::fromUtf8(c.phone)).toString(), QString::fromUtf8(c.url)) << c.phone;
}

TEST(PropertyRows, ShowTheServersTextsAndTheUnitFactsWithTheirWords)
{
    // The second property mixes the awkward inputs: an id of 2^63 - 1, which a double can't hold
    // exactly, a fractional bed count, a null bath, a price sent as a number, and no area or image
    // at all.
    const auto decoded = property_model::myPropertyModelFromJson(R"({"data":{"properties":[
        {"id":31,"name":"Avida","property_type":"Apartment or Condominium","inquiry":"Rent or Lease",
         "first_image":"http://h/a.png","location_text":"Makati","peso_price":"₱ 25,000.00",
         "unit_bed":3,"unit_bath":2,"unit_sqft":850},
        {"id":9223372036854775807,"name":"Bungalow","unit_bed":2.5,"unit_bath":null,"peso_price":15000}]}})");
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const std::vector<PropertyRow> rows = propertyRows(*decoded.value);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "31");
    EXPECT_EQ(rows[1].id, "9223372036854775807");  // an id keeps its full range
    EXPECT_EQ(rows[0].price, "₱ 25,000.00");
    EXPECT_EQ(rows[0].photoUrl, "http://h/a.png");
    EXPECT_EQ(rows[0].bed, "3 Bed");
    EXPECT_EQ(rows[0].bath, "2 Bath");
    EXPECT_EQ(rows[0].area, "850 sqft");
    // A price sent as a number is shown as its digits; the row adds no peso sign.
    EXPECT_EQ(rows[1].price, "15000");
    EXPECT_EQ(rows[1].bed, "2.5 Bed");
    // Null and absent values both become empty text in front of the word, so the leading space
    // remains.
    EXPECT_EQ(rows[1].bath, " Bath");
    EXPECT_EQ(rows[1].area, " sqft");
    EXPECT_EQ(rows[1].photoUrl, "");

    // No list, an empty list and no data object at all must each decode and give zero rows, not an
    // error.
    for (const char *body : {R"({"data":{}})", R"({"data":{"properties":[]}})", R"({})"})
        EXPECT_TRUE(propertyRows(*property_model::myPropertyModelFromJson(body).value).empty()) << body;
}

TEST(PropertyRows, TheMenuMarkMovesToTheRowOpenedLast)
{
    PropertyListModel model;
    std::vector<PropertyRow> rows(2);
    rows[0].id = "31";
    rows[1].id = "32";
    model.setRows(rows);
    // Reads the mark through the model's role, the way a view gets it.
    const auto marked = [&](int row) {
        return model.data(model.index(row), PropertyListModel::MenuOpenedRole).toBool();
    };
    model.setMenuRow(1);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
    // Marking row 0 must also clear row 1, since one row at most carries the mark.
    model.setMenuRow(0);
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(model.propertyId(1), "32");
}

TEST(PropertyDetailsView, PhotosFactsPriceAndOwner)
{
    // The lambda returns a value, so it can't use ASSERT_TRUE, which leaves through a plain
    // return; a failed decode is recorded with its error text instead.
    const auto decode = [](const char *body) {
        auto decoded = property_details_model::propertyDetailsFromJson(body);
        EXPECT_TRUE(decoded.ok()) << decoded.error;
        return propertyDetailsView(*decoded.value->property, QStringLiteral("http://root"));
    };
    const PropertyDetailsView three = decode(R"({"property":{"id":31,"name":"Avida","price":15000,
        "property_type":"Apartment or Condominium",
        "units":[{"bed":2,"bath":1}],
        "property_photo":[{"image":"/s/a.png"},{"image":"/s/b.png"},{"image":"/s/c.png"}],
        "added_by":{"name":"Jose Reyes","address":"Makati","phone":"+63 918 555 0202"}}})");
    // The photo paths are relative: each gets the server root in front, and the server's order is
    // kept.
    EXPECT_EQ(three.photos, QStringList({"http://root/s/a.png", "http://root/s/b.png", "http://root/s/c.png"}));
    // Here the peso sign is added to the plain number, whereas a property row shows the server's
    // price text unchanged.
    EXPECT_EQ(three.price, "₱ 15000");
    EXPECT_EQ(three.beds, "2 Bedrooms");
    EXPECT_EQ(three.baths, "1 Bathrooms");
    // The unit gives no area, so only the words after the number are left.
    EXPECT_EQ(three.area, " Sq fit");
    EXPECT_EQ(three.ownerName, "Jose Reyes");
    EXPECT_EQ(three.tel.toString(), "tel:+63 918 555 0202");

    // Nothing but the id: no photos, empty facts before their words, no call offered.
    const PropertyDetailsView bare = decode(R"({"property":{"id":33,"added_by":{"phone":null}}})");
    EXPECT_TRUE(bare.photos.isEmpty());
    // There is no units list here, so the facts must come out empty without a first unit to read.
    EXPECT_EQ(bare.beds, " Bedrooms");
    EXPECT_EQ(bare.price, "₱ ");
    EXPECT_TRUE(bare.tel.isEmpty());
}
