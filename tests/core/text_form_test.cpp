/*
 * Checks how server values become the text a member reads. JSON values and absent optionals go
 * through core::textForm, the first complaint about a form field is picked out of an error body,
 * and amounts get their currency sign put in front. The parts meet where a JSON number passes
 * through textForm and then money.
 */
#include "core/display.h"
#include "core/field_errors.h"
#include "core/text_form.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char *json;
    const char *text;
};

class TextFormOfJson : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFormOfJson, ShowsServerValue)
{
    const auto &c = GetParam();
    EXPECT_EQ(core::textForm(nlohmann::json::parse(c.json)), c.text) << c.json;
}

INSTANTIATE_TEST_SUITE_P(Numbers, TextFormOfJson,
                         ::testing::Values(TextCase{"250", "250"}, TextCase{"250.0", "250.0"},
                                           TextCase{"1500.50", "1500.5"}, TextCase{"1500.00", "1500.0"},
                                           TextCase{"-3", "-3"}, TextCase{"0", "0"}, TextCase{"0.0", "0.0"},
                                           TextCase{"0.1", "0.1"}, TextCase{"-2.5", "-2.5"},
                                           TextCase{"0.000001", "0.000001"}, TextCase{"1e-7", "1e-7"},
                                           TextCase{"1.5e-7", "1.5e-7"}, TextCase{"1e21", "1e+21"},
                                           TextCase{"123456789012345680000.0", "123456789012345680000.0"},
                                           TextCase{"9007199254740993", "9007199254740993"},
                                           TextCase{"18446744073709551615", "18446744073709551615"}));

// Strings lose their quotes, inside a list as well, and an empty string stays empty where null
// reads "null".
INSTANTIATE_TEST_SUITE_P(Others, TextFormOfJson,
                         ::testing::Values(TextCase{"\"1,500\"", "1,500"}, TextCase{"\"\"", ""},
                                           TextCase{"null", "null"}, TextCase{"true", "true"},
                                           TextCase{"false", "false"}, TextCase{"[1, 2.5, \"a\"]", "[1, 2.5, a]"},
                                           TextCase{"{\"a\": 1}", "{a: 1}"}));

TEST(TextForm, AbsentOptionalsReadNull)
{
    EXPECT_EQ(core::textForm(core::Any{}), "null");
    EXPECT_EQ(core::textForm(std::optional<std::int64_t>{}), "null");
    EXPECT_EQ(core::textForm(std::optional<std::string>{}), "null");
    EXPECT_EQ(core::textForm(std::optional<double>{}), "null");
    EXPECT_EQ(core::textForm(std::optional<std::int64_t>{12}), "12");
    EXPECT_EQ(core::textForm(std::optional<std::string>{"x"}), "x");
    EXPECT_EQ(core::textForm(std::optional<double>{250.0}), "250.0");
    EXPECT_EQ(core::textForm(core::Any{nlohmann::json(7)}), "7");
}

TEST(FieldErrors, FirstComplaintAboutAFieldAsText)
{
    // Only a non-empty list under the field's own key gives a text. Its first item need not be a
    // string: 404 reads "404" and a JSON null reads "null", which is not the same as no complaint.
    // A body that is not JSON or has another shape gives nullopt.
    const struct {
        const char *body;
        std::optional<std::string> text;
    } cases[] = {
        {R"({"status":400,"errors":{"email":["The email field is required.","second"]}})",
         "The email field is required."},
        {R"({"errors":{"email":[404]}})", "404"},
        {R"({"errors":{"email":[null]}})", "null"},
        {R"({"errors":{"email":[]}})", std::nullopt},
        {R"({"errors":{"email":"not a list"}})", std::nullopt},
        {R"({"errors":{"password":["other field"]}})", std::nullopt},
        {R"({"errors":["email"]})", std::nullopt},
        {R"({"status":400,"msg":"bad"})", std::nullopt},
        {R"([{"errors":{"email":["in a list"]}}])", std::nullopt},
        {"<html>oops</html>", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::firstFieldError(c.body, "email"), c.text) << c.body;
}

TEST(Display, AmountsKeepTheServersText)
{
    // The amount is not parsed or regrouped, so "1,500" keeps its comma and an empty amount leaves
    // the sign and its space.
    EXPECT_EQ(core::money("1500.00"), "₱ 1500.00");
    EXPECT_EQ(core::money("1,500"), "₱ 1,500");
    EXPECT_EQ(core::money(core::textForm(nlohmann::json::parse("1500"))), "₱ 1500");
    EXPECT_EQ(core::credit("25.5"), "K€ 25.5");
    EXPECT_EQ(core::money(""), "₱ ");
}

}  // namespace
