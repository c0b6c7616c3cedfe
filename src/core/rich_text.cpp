/*
 * Rebuilds the markup instead of editing it: the input is bounded, parsed by Gumbo and walked
 * once, and what the walk meets is written to a new string. On the way into a node, text is
 * escaped or an opening tag is written; on the way out, the closing tag follows. Both directions
 * take the tag from shownTag, so the pair agrees. Tag names in the output come from Gumbo's own
 * table, and no attribute is copied.
 */
#include "core/rich_text.h"

#include "core/bounded_html.h"
#include "core/gumbo_document.h"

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
    // An element in neither list, such as div, span or a, loses its tag but keeps its contents.
    // The html and body elements that Gumbo puts around a fragment pass through the same way.
    default: return false;
    }
}

// Gumbo hands text over with its entities decoded, so an escaped less-than sign is a bare one here
// and could open a tag if copied as it is.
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

// The tag an element shows as: some come out of the bounded document renamed.
GumboTag shownTag(const GumboNode *element)
{
    const GumboElement &e = element->v.element;
    if (e.tag != GUMBO_TAG_UNKNOWN || e.original_tag.length == 0)
        return e.tag;
    GumboStringPiece name = e.original_tag;
    // Cuts the piece from the whole tag, attributes included, down to the bare name.
    gumbo_tag_from_original_text(&name);
    const std::string_view original = renamedFrom(std::string_view(name.data, name.length));
    // A name that was not renamed stays UNKNOWN: no tag is written, but the contents are still
    // walked.
    return original.empty() ? GUMBO_TAG_UNKNOWN
                            : gumbo_tagn_enum(original.data(), static_cast<unsigned>(original.size()));
}

}  // namespace

std::string safeRichText(std::string_view html)
{
    // Gumbo's original_tag pieces, which shownTag reads during the walk, point into the parsed
    // buffer, so that buffer must outlive the walk.
    const BoundedHtml bounded = boundHtml(html);
    const GumboDocument parsed(bounded.html);
    std::string out;
    walk(
        parsed.document(),
        [&](const GumboNode *node) {
            switch (node->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_CDATA:
            case GUMBO_NODE_WHITESPACE: appendEscaped(node->v.text.text, out); return false;
            case GUMBO_NODE_DOCUMENT: return true;
            case GUMBO_NODE_ELEMENT: {
                const GumboTag tag = shownTag(node);
                if (isDropped(tag))
                    return false;
                if (isTextLevel(tag))
                    out.append("<").append(gumbo_normalized_tagname(tag)).append(">");
                return tag != GUMBO_TAG_BR;
            }
            // Comments end here, and so do template elements, which Gumbo gives a node type of
            // their own.
            default: return false;
            }
        },
        [&](const GumboNode *node) {
            if (node->type != GUMBO_NODE_ELEMENT)
                return;
            const GumboTag tag = shownTag(node);
            if (isTextLevel(tag))
                out.append("</").append(gumbo_normalized_tagname(tag)).append(">");
        });
    if (bounded.cut)
        out += kLeftOut;
    return out;
}

}  // namespace core
