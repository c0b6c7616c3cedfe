// The caps on HTML from outside: what lies past them is left out and "…" says so, and the parser's
// tree of a bounded document stays within them however the markup is nested.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/bounded_html.h"
#include "core/gumbo_document.h"
#include "core/html_text.h"
#include "core/rich_text.h"

namespace {

const std::size_t kMaxBytes = core::kHtmlLimits.maxBytes;
const std::size_t kMaxDepth = core::kHtmlLimits.maxDepth;

std::string repeat(std::string_view piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Long texts compared without printing them whole.
::testing::AssertionResult sameText(const std::string &actual, const std::string &expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = std::size_t(diff.first - actual.begin());
    return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                         << ", first difference at " << at << ": \"" << actual.substr(at, 40)
                                         << "\" against \"" << expected.substr(at, 40) << "\"";
}

struct CapCase {
    const char *name;
    std::string html;
    std::string plain;  // the message's plain text
    std::string rich;   // the description's rich text
};

std::vector<CapCase> capCases()
{
    const std::string a = repeat("a", kMaxBytes);
    return {
        {"depth at the cap", "Hello " + repeat("<div>", kMaxDepth) + "world", "Hello world", "Hello world"},
        {"depth one past the cap", "Hello " + repeat("<div>", kMaxDepth + 1) + "world", "Hello\u2026", "Hello \u2026"},
        {"kept markup past the depth cap", "<p>Intro</p>" + repeat("<i>", 200) + "deep", "Intro\u2026",
         "<p>Intro</p>" + repeat("<i>", kMaxDepth) + repeat("</i>", kMaxDepth) + "\u2026"},
        {"100,000 levels", "Top" + repeat("<div>", 100000) + "bottom", "Top\u2026", "Top\u2026"},
        {"size at the cap", a, a, a},
        {"size one past the cap", a + "b", a + "\u2026", a + "\u2026"},
        {"a two-byte character across the cap", "a" + repeat("\u00e9", kMaxBytes / 2),
         "a" + repeat("\u00e9", kMaxBytes / 2 - 1) + "\u2026", "a" + repeat("\u00e9", kMaxBytes / 2 - 1) + "\u2026"},
        {"a four-byte character across the cap", "ab" + repeat("\U0001F600", kMaxBytes / 4),
         "ab" + repeat("\U0001F600", kMaxBytes / 4 - 1) + "\u2026",
         "ab" + repeat("\U0001F600", kMaxBytes / 4 - 1) + "\u2026"},
        {"a character reference across the cap", a.substr(3) + "&amp;", a.substr(3) + "\u2026", a.substr(3) + "\u2026"},
        {"a tag across the cap", a.substr(2) + "<p>more", a.substr(2) + "\u2026", a.substr(2) + "\u2026"},
    };
}

TEST(HtmlLimits, WhatIsPastACapIsLeftOutAndEndsInAnEllipsis)
{
    for (const CapCase &c : capCases()) {
        EXPECT_TRUE(sameText(core::getHTMLBodyPlainTextFromHTMLDocument(c.html), c.plain)) << c.name;
        EXPECT_TRUE(sameText(core::safeRichText(c.html), c.rich)) << c.name;
    }
}

TEST(HtmlLimits, AttributesPastTheCapDoNotCutTheText)
{
    std::string tag = "<p";
    for (int i = 0; i < 20000; ++i)
        tag += " a" + std::to_string(i);
    tag += ">kept</p>";
    EXPECT_EQ(core::getHTMLBodyPlainTextFromHTMLDocument(tag), "kept");
    EXPECT_EQ(core::safeRichText(tag), "<p>kept</p>");
}

struct TreeShape {
    std::size_t nodes = 0;
    std::size_t depth = 0;
};

TreeShape shapeOf(const std::string &html)
{
    const core::GumboDocument parsed(html);
    TreeShape shape;
    std::vector<std::pair<const GumboNode *, std::size_t>> stack{{parsed.document(), 0}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        ++shape.nodes;
        shape.depth = std::max(shape.depth, depth);
        if (const GumboVector *children = core::childrenOf(node))
            for (unsigned i = 0; i < children->length; ++i)
                stack.push_back({static_cast<const GumboNode *>(children->data[i]), depth + 1});
    }
    return shape;
}

// Markup the parser nests deeper than it looks, closes elements of, or reads by other rules. With a
// depth cap of 8 the parser's tree is at most html, body, three elements for each one counted (a
// table cell brings tbody and tr) and text, and it has no more nodes than the document has bytes.
TEST(HtmlLimits, TheParsersTreeStaysWithinTheDepthCap)
{
    const char *const pieces[] = {
        "<div>",
        "<p><b id=N></p>",
        "<b><div></b>",
        "<b><p><b></p></b>",
        "<td><span></td>",
        "<li><ul></li>",
        "<form><div></form>",
        "<table><td>",
        "<table><tr><td><div>",
        "<p><main>",
        "<a><div></a>",
        "<nobr><nobr>",
        "<h1><div><h2>",
        "<dd><dl><dd>",
        "<option><p><b></p>x<option>",
        "<button><p><button>",
        "<ruby><rb><rt>",
        "<svg><p></p><x/>",
        "<svg><g><desc></g><input>",
        "<svg><style><div></style>",
        "<math><mi><svg><mi>",
        "<select><style></select><div></style>",
        "<frameset><style><frameset></style>",
        "<template><td>",
        "<template><col><style></template><div></style>",
        "<textarea><div></textarea><div>",
        "<script><!--<script></script><div></script><div>",
        "<x-b><x-i></x-b>",
        "</p><div>",
        "<isindex>",
    };
    for (const char *piece : pieces) {
        std::string html;
        for (int i = 0; i < 300; ++i) {
            std::string p = piece;
            if (const auto n = p.find('N'); n != std::string::npos)
                p.replace(n, 1, std::to_string(i));
            html += p;
        }
        const core::BoundedHtml bounded = core::boundHtml(html, {1 << 20, 8});
        const TreeShape shape = shapeOf(bounded.html);
        EXPECT_LE(shape.depth, 2 + 3 * 8 + 1) << piece;
        EXPECT_LE(shape.nodes, bounded.html.size() + 8) << piece;
    }
}

// Bold, italic and the other formatting elements that a paragraph's end closed early are re-opened
// by the parser in every later block: with a few dozen of them each block became dozens of nodes.
TEST(HtmlLimits, FormattingClosedEarlyIsNotReopenedInEveryBlock)
{
    const std::string formatting = "<a><b><big><code><em><font><i><nobr><s><small><strike><strong><tt><u>";
    const std::string html = "<p>" + repeat(formatting, 3) + "</p>" + repeat("<div>x</div>", 2000);
    const core::BoundedHtml bounded = core::boundHtml(html);
    EXPECT_FALSE(bounded.cut);
    EXPECT_LE(shapeOf(bounded.html).nodes, bounded.html.size() / 4);
}

}  // namespace
