/*
 * Pins down the plain text that comes out of an HTML body. The table pairs each input with its
 * exact expected text, and one parameterized test runs through the pairs. The expectations imply
 * two rounds of reading: markup that arrives escaped is decoded and then stripped like real tags.
 * Tags, `<br>` included, leave no space behind, and outer white space, `&nbsp;` too, is trimmed. A
 * separate test feeds in broken input.
 */
#include "core/html_text.h"

#include <gtest/gtest.h>

namespace {

struct HtmlCase {
    std::string html;
    std::string text;
};

class PlainText : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(PlainText, OfMessageBody)
{
    EXPECT_EQ(core::getHTMLBodyPlainTextFromHTMLDocument(GetParam().html), GetParam().text) << GetParam().html;
}

std::string inquiryButton(const std::string &conversationId)
{
    // The id sits in an attribute, so it must not reach the text: "5" and "9999" expect the same
    // words.
    return "<button class=\"btn btn-primary\" onclick=\"getInfoInqueryModal(" + conversationId +
           ")\">We need your basic information.<br>Click here to fill it</button>";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlainText,
    ::testing::Values(HtmlCase{"<p>Hi</p>", "Hi"}, HtmlCase{"&lt;p&gt;Hi&lt;/p&gt;", "Hi"},
                      HtmlCase{"&lt;b&gt;Hello&lt;/b&gt; ", "Hello"}, HtmlCase{"plain words", "plain words"},
                      HtmlCase{"a<br>b", "ab"}, HtmlCase{"&lt;br&gt;", ""}, HtmlCase{"", ""},
                      HtmlCase{"  <p>  spaced  </p>\n", "spaced"}, HtmlCase{"&nbsp;Hi&nbsp;", "Hi"},
                      HtmlCase{"Tom &amp; Jerry", "Tom & Jerry"}, HtmlCase{"5 &lt; 6", "5 < 6"},
                      // escaped twice: only one extra level is undone
                      HtmlCase{"&amp;lt;b&amp;gt;x", "<b>x"},
                      HtmlCase{"<div>Name: Ann<br>Email: a@b.co</div>", "Name: AnnEmail: a@b.co"},
                      HtmlCase{"<!-- note -->kept", "kept"}, HtmlCase{"¡Hola! 😀", "¡Hola! 😀"},
                      HtmlCase{inquiryButton("5"), "We need your basic information.Click here to fill it"},
                      // elements the parser reads by rules of their own
                      HtmlCase{"<svg><title>icon</title><path d=\"M0 0\"/></svg>ok", "iconok"},
                      HtmlCase{"<select><option>One<option>Two</select>", "OneTwo"},
                      HtmlCase{"<svg><style>a{}</style></svg>ok", "a{}ok"},
                      HtmlCase{"<b>bold</o:p> still</b>", "bold still"},
                      HtmlCase{inquiryButton("9999"), "We need your basic information.Click here to fill it"}));

TEST(PlainText, SurvivesBrokenMarkup)
{
    EXPECT_EQ(core::getHTMLBodyPlainTextFromHTMLDocument("<p><b>unclosed"), "unclosed");
    // The explicit length keeps the zero byte in the string; a bare literal would end at "a".
    EXPECT_EQ(core::getHTMLBodyPlainTextFromHTMLDocument(std::string("a\0b", 3)), "ab");
    // Bytes that are not UTF-8 may turn into anything here; only the text after them has to
    // survive.
    EXPECT_EQ(core::getHTMLBodyPlainTextFromHTMLDocument("\xff\xfe<p>x</p>").find('x') != std::string::npos, true);
}

}  // namespace
