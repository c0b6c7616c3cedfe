#include "core/html_text.h"

#include <gumbo.h>

namespace core {

namespace {

// DOM textContent: every text, CDATA and white-space node below, in document order; comments
// contribute nothing.
void appendText(const GumboNode *node, std::string &out)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE: out += node->v.text.text; return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
    case GUMBO_NODE_DOCUMENT: {
        const GumboVector &children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendText(static_cast<const GumboNode *>(children.data[i]), out);
        return;
    }
    default: return;
    }
}

const GumboNode *findChild(const GumboNode *parent, GumboTag tag)
{
    if (parent->type != GUMBO_NODE_ELEMENT && parent->type != GUMBO_NODE_DOCUMENT)
        return nullptr;
    const GumboVector &children =
        parent->type == GUMBO_NODE_DOCUMENT ? parent->v.document.children : parent->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == tag)
            return child;
    }
    return nullptr;
}

// Parses a whole document and hands its root <html> element (or, with wantBody, its <body>) to f.
template <class F>
void withParsed(std::string_view html, bool wantBody, F &&f)
{
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    const GumboNode *node = output->root;
    if (wantBody && node)
        node = findChild(node, GUMBO_TAG_BODY);
    std::string text;
    if (node)
        appendText(node, text);
    f(text);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

// Decodes one UTF-8 sequence at s[i]; returns its length (1 for malformed bytes).
std::size_t utf8At(const std::string &s, std::size_t i, char32_t &cp)
{
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0 && cont(1)) {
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
    std::string bodyText;
    withParsed(html, true, [&](const std::string &t) { bodyText = t; });
    std::string docText;
    withParsed(bodyText, false, [&](const std::string &t) { docText = t; });
    return trimUnicode(docText);
}

}  // namespace core
