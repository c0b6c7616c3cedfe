/*
 * Runs each text through the email matcher and through a std::regex search, and requires both to
 * give the answer in the table. A wrong table row therefore fails against both, while a slip in
 * the matcher fails alone.
 */
#include "core/email_pattern.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

struct EmailCase {
    const char *text;
    bool matches;
};

// The same pattern run by the standard ECMAScript engine, as an independent check.
bool referenceMatch(const std::string &s)
{
    static const std::regex re(R"(^[a-zA-Z0-9.a-zA-Z0-9.!#$%&'*+-/=?^_`{|}~]+@[a-zA-Z0-9]+\.[a-zA-Z]+)");
    return std::regex_search(s, re);
}

class EmailPattern : public ::testing::TestWithParam<EmailCase> {};

TEST_P(EmailPattern, Decides)
{
    const auto &c = GetParam();
    EXPECT_EQ(core::matchesEmailPattern(c.text), c.matches) << c.text;
    EXPECT_EQ(referenceMatch(c.text), c.matches) << c.text;
}

// Punctuation is allowed widely before the @ but not after it, so "mail-x" fails on its hyphen.
INSTANTIATE_TEST_SUITE_P(Table, EmailPattern,
                         ::testing::Values(EmailCase{"ann@mail.com", true}, EmailCase{"ann@mail", false},
                                           EmailCase{"ann@mail.com and more", true}, EmailCase{"", false},
                                           EmailCase{"@mail.com", false}, EmailCase{"ann@.com", false},
                                           EmailCase{"ann@mail.", false}, EmailCase{"ann@mail.c0", true},
                                           EmailCase{"ann@mail.0c", false},
                                           EmailCase{"a,b@mail.com", true},  // the +-/ range admits the comma
                                           EmailCase{"a/b-c+d@x.io", true}, EmailCase{"a b@mail.com", false},
                                           EmailCase{" ann@mail.com", false},  // anchored at the start
                                           EmailCase{"ANN@MAIL.COM", true}, EmailCase{"ann@sub.mail.com", true},
                                           EmailCase{"ann@mail-x.com", false}, EmailCase{"ann@@mail.com", false},
                                           EmailCase{"a:b@mail.com", false}, EmailCase{"a\"b@mail.com", false},
                                           EmailCase{"ñ@mail.com", false}, EmailCase{"{|}~^`@x.y", true}));

}  // namespace
