#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// How much HTML from outside the app is parsed. The parser's tree construction checks the stack
// of open elements on every tag, so its work grows with input size times nesting depth; both are
// capped before parsing, and what lies past a cap is left out.
struct HtmlLimits {
    std::size_t maxBytes;
    std::size_t maxDepth;
};

// For a phone. A chat message or a description is text a person typed or pasted, a few KiB at
// most; 256 KiB keeps any such text whole while the parse stays a fraction of a second and the
// tree some tens of MiB. Editors and mail programs nest a few dozen levels; 128 leaves room for
// that and keeps each of the parser's walks down the open elements short.
inline constexpr HtmlLimits kHtmlLimits{256 * 1024, 128};

// Shown after the text when something was left out.
inline constexpr std::string_view kLeftOut = "\u2026";

struct BoundedHtml {
    std::string html;  // what to hand the parser
    bool cut = false;  // a cap was reached and the rest left out
};

// The document cut at the size cap (never inside a UTF-8 character or a character reference) and
// at the first start tag that would open more than maxDepth elements, counted the way the parser
// keeps them open, never fewer. The rewriting below keeps the text and, for markup nested as
// written, the tree:
// - attributes are kept to the first 64 of a tag and dropped from <html>, <head> and <body>: the
//   parser compares each attribute with every earlier one, and merges the attributes of repeated
//   <html> and <body> tags, both quadratic;
// - formatting elements (a, b, i, u, font, …) become ordinary elements named "x-b", "x-i", …: the
//   parser re-opens a formatting element that markup closed early inside every later block, and a
//   few dozen of them made a 256 KiB message into 870,000 nodes and 150 MB (so bold that markup
//   closes early now ends there);
// - svg, math, select, frameset and template become "x-svg", … too: inside them the parser reads
//   markup by other rules (a <style> that holds markup, start tags ignored), which a count made
//   before parsing cannot follow. "/>" still closes an element inside svg and math.
// The parser treats every unknown element alike, so an end tag of one closes the innermost open
// one: an unknown end tag with no open element of its name is left out, and for markup nested as
// written the tree is the same. A tag of the input already named "x-…" gets the prefix once more.
BoundedHtml boundHtml(std::string_view html, HtmlLimits limits = kHtmlLimits);

// The element a renamed tag stands for ("b" for "x-b"), or empty for a name that was not renamed.
std::string_view renamedFrom(std::string_view boundedTagName);

}  // namespace core
