/*
 * Reduces HTML to trimmed plain text by parsing twice, the second time on the text the first pass
 * produced. Each pass bounds its input, builds a gumbo tree and joins its text nodes; both report
 * through one shared flag whether anything was left out.
 */
#include "core/html_text.h"

#include "core/bounded_html.h"
#include "core/gumbo_document.h"

namespace core {

namespace {

// DOM textContent: every text, CDATA and white-space node below, in document order; comments
// contribute nothing.
std::string textContent(const GumboNode *node)
{
    std::string text;
    walk(
        node,
        [&](const GumboNode *n) {
            switch (n->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_CDATA:
            // Returning false for nodes without children spares the walk a stack frame for them.
            case GUMBO_NODE_WHITESPACE: text += n->v.text.text; return false;
            default: return childrenOf(n) != nullptr;
            }
        },
        [](const GumboNode *) {});
    return text;
}

// The text of html parsed within the limits: its <body>'s, or with wholeDocument all of it.
std::string parsedText(std::string_view html, bool wholeDocument, bool &cut)
{
    const BoundedHtml bounded = boundHtml(html);
    // Accumulates, so a cut in the first pass is not lost when the second needs none.
    cut = cut || bounded.cut;
    const GumboDocument parsed(bounded.html);
    const GumboNode *node = parsed.root();
    if (!wholeDocument && node)
        node = childElement(node, GUMBO_TAG_BODY);
    return node ? textContent(node) : std::string();
}

// Decodes one UTF-8 sequence at s[i]; returns its length (1 for malformed bytes).
std::size_t utf8At(const std::string &s, std::size_t i, char32_t &cp)
{
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        // The length test comes first, so a sequence broken off at the end counts as malformed.
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0 && cont(1)) {
        // The bytes C2 A0 give (0x02 << 6) | 0x20 = 0xA0, the no-break space.
        cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
        return 2;
    }
    if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
        return 3;
    }
    if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        cp = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
             ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
        return 4;
    }
    // The replacement character is not trimmed, so a malformed byte stays in the text, and length
    // 1 keeps callers moving.
    cp = 0xFFFD;
    return 1;
}

bool isTrimmedSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0xFEFF;
}

// Trims Unicode white space (a decoded &nbsp; included), as the text is compared after trimming.
std::string trimUnicode(const std::string &s)
{
    std::size_t begin = 0;
    while (begin < s.size()) {
        char32_t cp;
        const std::size_t len = utf8At(s, begin, cp);
        if (!isTrimmedSpace(cp))
            break;
        begin += len;
    }
    // Scans forward because a sequence's length is known from its first byte. `end` moves only
    // past characters that are kept: " a b " has begin 1 and end 4, giving "a b". For blank text
    // both equal the size and the result is empty.
    std::size_t end = begin;
    for (std::size_t i = begin; i < s.size();) {
        char32_t cp;
        const std::size_t len = utf8At(s, i, cp);
        i += len;
        if (!isTrimmedSpace(cp))
            end = i;
    }
    return s.substr(begin, end - begin);
}

}  // namespace

std::string getHTMLBodyPlainTextFromHTMLDocument(std::string_view html)
{
    bool cut = false;
    // The first pass takes only the body, leaving out a page's title. The second takes everything,
    // since the parser may move parts of that text, such as a title element, into the head.
    const std::string bodyText = parsedText(html, false, cut);
    std::string text = trimUnicode(parsedText(bodyText, true, cut));
    // Added after trimming, so no white space is left between the text and the mark.
    if (cut)
        text += kLeftOut;
    return text;
}

}  // namespace core
