/*
 * Decodes JSON bodies into sample structs and writes them back as JSON. Each struct lists its keys
 * once in a `fields` template, and the same listing serves reading and writing, with an extra
 * argument where a key is treated differently. The tests go from which JSON types are accepted,
 * through absent values and error messages, to what is written back.
 */
#include "core/fields.h"
#include "core/text_form.h"

#include <gtest/gtest.h>

namespace {

enum class Tier { GOLD, EMPTY };
// The empty string is a tier of its own, so "" decodes to EMPTY and is written back as "", unlike
// an absent tier.
const core::EnumValues<Tier> tierValues{{"Gold", Tier::GOLD}, {"", Tier::EMPTY}};

// Serves both as a nested object and as a list element, so errors can be followed through either.
struct Inner {
    std::optional<std::int64_t> id;
    template <class F>
    void fields(F &f)
    {
        f("id", id);
    }
};

struct Sample {
    std::optional<std::int64_t> count;
    std::optional<double> amount;
    std::optional<std::string> name;
    std::optional<bool> flag;
    // Takes any JSON value and keeps enough of it to print 250.0 as "250.0".
    core::Any extra;
    std::optional<core::DateTime> at;
    std::optional<core::DateTime> day;
    std::optional<Inner> inner;
    std::optional<std::vector<Inner>> items;
    std::optional<std::vector<std::int64_t>> ids;
    std::optional<std::vector<nlohmann::json>> anything;
    std::optional<Tier> tier;
    std::optional<std::string> hidden;
    // Its type is checked on reading, so a number is an error, but the key is not written back.
    core::Checked<std::string> link;

    template <class F>
    void fields(F &f)
    {
        f("count", count);
        f("amount", amount);
        f("name", name);
        f("flag", flag);
        f("extra", extra);
        f("at", at);
        // Read like `at`, but written as its UTC date without a time.
        f("day", day, core::Write::dateOnly);
        f("inner", inner);
        f("items", items);
        f("ids", ids);
        f("anything", anything);
        // A value outside the table, even one of another type such as 7, does not fail the body.
        f("tier", tier, tierValues);
        // Read from the body and left out when writing.
        f("hidden", hidden, core::Write::skip);
        f("link", link);
    }
};

struct TypeCase {
    const char *body;
    bool ok;
};

class FieldTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FieldTypes, DecideSuccess)
{
    auto d = core::decodeBody<Sample>(GetParam().body);
    EXPECT_EQ(d.ok(), GetParam().ok) << GetParam().body << " -> " << d.error;
    // The error text must be filled exactly when decoding fails.
    EXPECT_EQ(d.error.empty(), GetParam().ok);
}

// Whole numbers are strict: 5.0 is refused for `count`, though 5 is accepted for `amount`. The
// lowest 64-bit value passes and 9223372036854775808, one past the highest, does not. A null field
// counts as absent, but a null element fails a list of objects. Unknown keys are ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldTypes,
    ::testing::Values(
        TypeCase{R"({})", true}, TypeCase{R"({"count":5})", true}, TypeCase{R"({"count":5.0})", false},
        TypeCase{R"({"count":"5"})", false}, TypeCase{R"({"count":true})", false},
        TypeCase{R"({"count":-9223372036854775808})", true}, TypeCase{R"({"count":9223372036854775808})", false},
        TypeCase{R"({"amount":5})", true}, TypeCase{R"({"amount":5.5})", true}, TypeCase{R"({"amount":"5"})", false},
        TypeCase{R"({"name":"x"})", true}, TypeCase{R"({"name":5})", false}, TypeCase{R"({"name":[]})", false},
        TypeCase{R"({"flag":false})", true}, TypeCase{R"({"flag":0})", false}, TypeCase{R"({"extra":{"a":[1]}})", true},
        TypeCase{R"({"at":"2023-03-07"})", true}, TypeCase{R"({"at":"soon"})", false},
        TypeCase{R"({"at":1678150800})", false}, TypeCase{R"({"inner":{"id":1}})", true},
        TypeCase{R"({"inner":[]})", false}, TypeCase{R"({"inner":{"id":1.5}})", false},
        TypeCase{R"({"items":[]})", true}, TypeCase{R"({"items":{}})", false},
        TypeCase{R"({"items":[{"id":1},null]})", false}, TypeCase{R"({"items":[{"id":1},{"id":"2"}]})", false},
        TypeCase{R"({"ids":[1,2]})", true}, TypeCase{R"({"ids":[1,2.0]})", false},
        TypeCase{R"({"anything":[1,null,"a"]})", true}, TypeCase{R"({"tier":"Platinum"})", true},
        TypeCase{R"({"tier":7})", true}, TypeCase{R"({"link":"x"})", true}, TypeCase{R"({"link":5})", false},
        TypeCase{R"({"count":null,"name":null,"inner":null,"items":null,"at":null,"link":null})", true},
        TypeCase{R"({"unknown":[1,{"deep":true}]})", true}));

TEST(FieldBody, MustBeAJsonObject)
{
    // Covers cut-off JSON, text after a complete object, and valid JSON that is not an object. A
    // null is fine for a field but not for the body.
    for (const char *body : {"", "[]", "null", "5", "\"text\"", "{\"count\":", "{} trailing", "<html></html>"}) {
        auto d = core::decodeBody<Sample>(body);
        EXPECT_FALSE(d.ok()) << body;
        EXPECT_FALSE(d.error.empty()) << body;
    }
}

TEST(FieldDecode, MissingAndNullAreAbsent)
{
    auto d = core::decodeBody<Sample>(R"({"count":null,"items":null})");
    ASSERT_TRUE(d.ok());
    EXPECT_FALSE(d->count);
    EXPECT_FALSE(d->items);  // absent, not an empty list
    EXPECT_FALSE(d->inner);
    EXPECT_FALSE(d->extra);

    auto empty = core::decodeBody<Sample>(R"({"items":[]})");
    ASSERT_TRUE(empty.ok());
    ASSERT_TRUE(empty->items);
    EXPECT_TRUE(empty->items->empty());
}

TEST(FieldDecode, KeepsValuesAndOrder)
{
    auto d = core::decodeBody<Sample>(
        R"({"count":3,"amount":250.0,"extra":250.0,"items":[{"id":3},{"id":1},{"id":2}],"tier":"Gold","hidden":"h"})");
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d->count, 3);
    EXPECT_EQ(core::textForm(d->extra), "250.0");
    ASSERT_EQ(d->items->size(), 3u);
    // Elements keep the order of the document and are not sorted by id.
    EXPECT_EQ((*d->items)[0].id, 3);
    EXPECT_EQ((*d->items)[2].id, 2);
    EXPECT_EQ(d->tier, Tier::GOLD);
    EXPECT_EQ(d->hidden, "h");
}

TEST(FieldDecode, ErrorNamesThePath)
{
    auto d = core::decodeBody<Sample>(R"({"items":[{"id":1},{"id":"2"}]})");
    ASSERT_FALSE(d.ok());
    // Elements are counted from zero, so the bad id in the second item is reported at items[1].
    EXPECT_NE(d.error.find("items[1].id"), std::string::npos) << d.error;
    // Dereferencing a failed result throws, so a caller has to check ok() first.
    EXPECT_THROW((void)*d, std::bad_optional_access);
}

TEST(FieldEncode, WritesTheSameKeysBack)
{
    // `at` and `day` start from the same text so that their written forms can be compared: 03:00
    // at +08:00 is 19:00 UTC on the day before.
    auto d = core::decodeBody<Sample>(
        R"({"count":1,"name":"n","at":"2023-03-07T03:00:00+08:00","day":"2023-03-07T03:00:00+08:00",
            "inner":{"id":2},"ids":[4],"tier":"","hidden":"h","link":"l","extra":[1,"a"],"junk":1})");
    ASSERT_TRUE(d.ok()) << d.error;
    const nlohmann::json out = core::toJson(*d);
    EXPECT_EQ(out["count"], 1);
    EXPECT_TRUE(out["amount"].is_null());  // absent values are written as null
    EXPECT_TRUE(out["items"].is_null());
    EXPECT_EQ(out["at"], "2023-03-07T03:00:00+08:00");
    EXPECT_EQ(out["day"], "2023-03-06");  // a written-back date in UTC, as a date only
    EXPECT_EQ(out["inner"], nlohmann::json({{"id", 2}}));
    EXPECT_EQ(out["tier"], "");
    EXPECT_EQ(out["extra"], nlohmann::json::parse(R"([1,"a"])"));
    EXPECT_FALSE(out.contains("hidden"));
    EXPECT_FALSE(out.contains("link"));
    EXPECT_FALSE(out.contains("junk"));

    // One round trip must settle the output. `day` is now a bare date without an offset, so it
    // does not move back another day, and the keys that are not written are already gone.
    auto again = core::decodeJson<Sample>(out);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(core::toJson(*again).dump(), out.dump());
}

}  // namespace
