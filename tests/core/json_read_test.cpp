#include "core/fields.h"
#include "core/json_read.h"
#include "core/shown_fields.h"
#include "core/text_form.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `levels` arrays (or objects keyed "k") around `inner`.
std::string nested(std::size_t levels, const std::string &inner, bool objects = false)
{
    std::string out;
    for (std::size_t i = 0; i < levels; ++i)
        out += objects ? "{\"k\":" : "[";
    out += inner;
    out += std::string(levels, objects ? '}' : ']');
    return out;
}

struct Message {
    std::optional<std::int64_t> id;
    std::optional<std::string> message;
    core::Any created_by;
    std::optional<std::vector<nlohmann::json>> members;
    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("message", message);
        f("created_by", created_by);
        f("members", members);
    }
};

TEST(JsonRead, ReadsWhatTheStandardParserReads)
{
    for (const char *text : {R"({"a":1,"b":[true,null,2.5,"x"],"c":{"d":{}}})", R"([1,[2,[3]]])", "5", "\"t\"", "null",
                             R"({"a":1,"a":2})", R"({"big":18446744073709551615,"neg":-3})"}) {
        SCOPED_TRACE(text);
        const auto bounded = core::parseJson(text);
        EXPECT_EQ(bounded, nlohmann::json::parse(text));
        EXPECT_EQ(bounded.dump(), nlohmann::json::parse(text).dump());
    }
}

TEST(JsonRead, RefusesWhatIsNoJson)
{
    for (const char *text : {"", "{", "[1,]", "{} trailing", "<html>", R"({"a":})", "[[[[["})
        EXPECT_TRUE(core::parseJson(text).is_discarded()) << text;
}

// A part nested past the limit reads as the marker, the rest of the document as it came, and the
// value that holds it shows as nothing.
TEST(JsonRead, CutsWhatIsNestedTooDeep)
{
    const struct {
        const char *what;
        std::size_t levels;
        bool objects;
        bool kept;
    } cases[] = {
        {"at the limit", core::kMaxJsonDepth - 1, false, true},
        {"one past", core::kMaxJsonDepth, false, false},
        {"objects one past", core::kMaxJsonDepth, true, false},
        {"a million levels", 1'000'000, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One level is the outer object.
        const auto doc =
            core::parseJson(R"({"before":1,"deep":)" + nested(c.levels, "7", c.objects) + R"(,"after":"x"})");
        ASSERT_TRUE(doc.is_object());
        EXPECT_EQ(doc["before"], 1);
        EXPECT_EQ(doc["after"], "x");
        // The whole of a value with a part too deep shows as nothing, the values beside it as usual.
        EXPECT_EQ(core::textForm(doc["deep"]).empty(), !c.kept);
        EXPECT_EQ(core::textForm(doc["after"]), "x");
    }
}

// The conversation answer that once crashed the thread: its sender twenty thousand lists deep.
TEST(JsonRead, ATooDeepValueShowsAsNothingAndFailsATypedField)
{
    const std::string deep = nested(20000, "12");
    auto any = core::decodeBody<Message>(R"({"id":1,"message":"Hi","created_by":)" + deep + "}");
    ASSERT_TRUE(any.ok()) << any.error;
    EXPECT_EQ(any->message, "Hi");
    EXPECT_EQ(core::textForm(any->created_by), "");
    EXPECT_EQ(core::showEveryField(*any), std::string("1Hi").size());

    // A typed field refuses it as it refuses any list, and one that is only the marker as such.
    auto typed = core::decodeBody<Message>(R"({"id":1,"message":)" + deep + "}");
    ASSERT_FALSE(typed.ok());
    EXPECT_EQ(typed.error, "message: expected text, got a list");
    auto marker = core::parseJson(R"({"message":)" + deep + "}", 1);
    EXPECT_TRUE(core::isTooDeep(marker["message"]));
    EXPECT_FALSE(core::decodeJson<Message>(marker).ok());
    EXPECT_EQ(core::decodeJson<Message>(marker).error, "message: expected text, got a value nested too deep");

    // Inside a list of any values, and copied and compared as a record's value would be.
    auto listed = core::decodeBody<Message>(R"({"members":[3,)" + nested(100000, "{}", true) + "]}");
    ASSERT_TRUE(listed.ok()) << listed.error;
    const auto copy = *listed->members;
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.front(), 3);
    EXPECT_EQ(core::textForm(copy.front()), "3");
    EXPECT_EQ(core::textForm(nlohmann::json(copy)), "");
}

}  // namespace
