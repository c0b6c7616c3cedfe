#include "core/rich_text.h"

#include <gumbo.h>

namespace core {
namespace {

// Kept as they are, attributes dropped.
bool isTextLevel(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_B:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_I:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_U:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6: return true;
    default: return false;
    }
}

// Left out with everything inside: what would fetch, run, style or ask for input.
bool isDropped(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_IMAGE:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_TRACK:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_BUTTON:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_BASE: return true;
    default: return false;
    }
}

void appendEscaped(std::string_view text, std::string &out)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

void appendNode(const GumboNode *node, std::string &out)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE: appendEscaped(node->v.text.text, out); return;
    case GUMBO_NODE_DOCUMENT:
    case GUMBO_NODE_ELEMENT: {
        const bool document = node->type == GUMBO_NODE_DOCUMENT;
        const GumboTag tag = document ? GUMBO_TAG_HTML : node->v.element.tag;
        if (!document && isDropped(tag))
            return;
        const bool kept = !document && isTextLevel(tag);
        const char *name = kept ? gumbo_normalized_tagname(tag) : "";
        if (kept)
            out.append("<").append(name).append(">");
        if (tag == GUMBO_TAG_BR)
            return;
        const GumboVector &children = document ? node->v.document.children : node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendNode(static_cast<const GumboNode *>(children.data[i]), out);
        if (kept)
            out.append("</").append(name).append(">");
        return;
    }
    default: return;
    }
}

}  // namespace

std::string safeRichText(std::string_view html)
{
    GumboOutput *parsed = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    std::string out;
    appendNode(parsed->document, out);
    gumbo_destroy_output(&kGumboDefaultOptions, parsed);
    return out;
}

}  // namespace core
