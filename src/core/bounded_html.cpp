#include "core/bounded_html.h"

#include <gumbo.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/html_scan.h"

namespace core {
namespace {

using html::Token;

constexpr std::size_t kMaxAttributes = 64;
constexpr std::string_view kRenamedPrefix = "x-";

bool isOneOf(GumboTag tag, std::initializer_list<GumboTag> tags)
{
    for (const GumboTag t : tags)
        if (t == tag)
            return true;
    return false;
}

// The parser re-opens these inside every later block when markup closed them early.
bool isFormatting(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_A, GUMBO_TAG_B, GUMBO_TAG_BIG, GUMBO_TAG_CODE, GUMBO_TAG_EM, GUMBO_TAG_FONT,
                       GUMBO_TAG_I, GUMBO_TAG_NOBR, GUMBO_TAG_S, GUMBO_TAG_SMALL, GUMBO_TAG_STRIKE, GUMBO_TAG_STRONG,
                       GUMBO_TAG_TT, GUMBO_TAG_U});
}

// Opened and closed at once by the parser.
bool isVoid(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_AREA,  GUMBO_TAG_BASE,     GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND, GUMBO_TAG_BR,
                       GUMBO_TAG_COL,   GUMBO_TAG_EMBED,    GUMBO_TAG_FRAME,    GUMBO_TAG_HR,      GUMBO_TAG_IMG,
                       GUMBO_TAG_IMAGE, GUMBO_TAG_INPUT,    GUMBO_TAG_ISINDEX,  GUMBO_TAG_KEYGEN,  GUMBO_TAG_LINK,
                       GUMBO_TAG_META,  GUMBO_TAG_MENUITEM, GUMBO_TAG_PARAM,    GUMBO_TAG_SOURCE,  GUMBO_TAG_TRACK,
                       GUMBO_TAG_WBR});
}

// Their contents are text up to their own end tag.
bool isRawText(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_TITLE, GUMBO_TAG_TEXTAREA, GUMBO_TAG_XMP,
                       GUMBO_TAG_IFRAME, GUMBO_TAG_NOEMBED, GUMBO_TAG_NOFRAMES, GUMBO_TAG_PLAINTEXT});
}

// Elements inside which the parser reads markup by other rules: SVG and MathML (where "/>" closes
// an element and a <style> or <title> holds markup), and select, frameset and template (where it
// ignores most start tags, <style> and <textarea> included, and their contents become markup).
bool switchesRules(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_SVG, GUMBO_TAG_MATH, GUMBO_TAG_SELECT, GUMBO_TAG_FRAMESET, GUMBO_TAG_TEMPLATE});
}

// Where "/>" closed an element before it was renamed.
bool isForeignRoot(GumboTag t)
{
    return t == GUMBO_TAG_SVG || t == GUMBO_TAG_MATH;
}

bool isHeading(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6});
}

// Start tags that close an open paragraph (<form> and <table> only sometimes, so not counted).
bool closesParagraph(GumboTag t)
{
    return isHeading(t) ||
           isOneOf(t,
                   {GUMBO_TAG_ADDRESS,    GUMBO_TAG_ARTICLE, GUMBO_TAG_ASIDE,  GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_CENTER,
                    GUMBO_TAG_DETAILS,    GUMBO_TAG_DIR,     GUMBO_TAG_DIV,    GUMBO_TAG_DL,         GUMBO_TAG_FIELDSET,
                    GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,  GUMBO_TAG_FOOTER, GUMBO_TAG_HEADER,     GUMBO_TAG_HGROUP,
                    GUMBO_TAG_MAIN,       GUMBO_TAG_MENU,    GUMBO_TAG_NAV,    GUMBO_TAG_OL,         GUMBO_TAG_P,
                    GUMBO_TAG_SECTION,    GUMBO_TAG_SUMMARY, GUMBO_TAG_UL,     GUMBO_TAG_PRE,        GUMBO_TAG_LISTING,
                    GUMBO_TAG_LI,         GUMBO_TAG_DD,      GUMBO_TAG_DT,     GUMBO_TAG_PLAINTEXT,  GUMBO_TAG_XMP,
                    GUMBO_TAG_HR});
}

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

GumboTag tagOf(const std::string &lowerName)
{
    return gumbo_tagn_enum(lowerName.data(), static_cast<unsigned>(lowerName.size()));
}

// Where the input is cut at maxBytes: not inside a UTF-8 character, and not inside a character
// reference, which would otherwise show as its first letters.
std::size_t sizeCut(std::string_view html, std::size_t maxBytes)
{
    std::size_t end = maxBytes;
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(html[end]) & 0xC0) == 0x80; ++back)
        --end;
    const std::size_t amp = html.rfind('&', end == 0 ? 0 : end - 1);
    if (amp != std::string_view::npos && end - amp <= 32) {
        bool reference = true;
        for (std::size_t i = amp + 1; i < end && reference; ++i) {
            const char c = html[i];
            reference = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
        }
        if (reference)
            end = amp;
    }
    return end;
}

// Renamed elements are ordinary, unknown elements to the parser.
bool isRenamed(GumboTag t)
{
    return isFormatting(t) || switchesRules(t);
}

// Writes the bounded document while it keeps a stack of the elements the parser will have open.
// The stack is never shallower than the parser's (give or take the tbody and tr it adds to a
// table): an end tag closes only the element on top when it has that name, and a start tag closes
// only what it is sure to close (an open paragraph, list item, definition, option, heading, table
// cell or row on top). Where the parser closes more, the stack keeps what it would have closed;
// that only makes the depth cap come sooner for such markup. With the renamed elements the parser
// is always in HTML's ordinary rules, so raw text (script, style, …) is where this reads it.
class Bounder {
public:
    Bounder(std::string_view html, HtmlLimits limits) : html_(html), limits_(limits) {}

    BoundedHtml run()
    {
        html::Scanner scanner(html_);
        while (!scanner.atEnd()) {
            const Token &token = scanner.next();
            if (token.kind == Token::StartTag) {
                if (!startTag(token, scanner)) {
                    result_.cut = true;
                    break;
                }
            } else if (token.kind == Token::EndTag) {
                endTag(token);
            } else {
                result_.html += token.raw;
            }
        }
        return std::move(result_);
    }

private:
    struct Open {
        std::string name;
        GumboTag tag;  // before renaming
    };

    // False when the element would pass the depth cap.
    bool startTag(const Token &token, html::Scanner &scanner)
    {
        if (!token.complete)
            return true;
        std::string name = lowerAscii(token.name);
        const GumboTag tag = tagOf(name);
        if (tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_HEAD || tag == GUMBO_TAG_BODY) {
            result_.html.append("<").append(name).append(">");
            return true;
        }
        closeImplied(tag);
        if (isVoid(tag)) {
            writeStartTag(name, token, token.selfClosing);
            return true;
        }
        // Inside SVG and MathML a <style> or <title> holds markup, not raw text.
        if (isRawText(tag) && foreign_ == 0) {
            writeStartTag(name, token, token.selfClosing);
            result_.html += tag == GUMBO_TAG_PLAINTEXT ? scanner.rest() : scanner.rawText(name);
            if (!scanner.atEnd() && scanner.next().complete)
                result_.html.append("</").append(name).append(">");
            return true;
        }
        name = boundedName(std::move(name), tag);
        // "/>" closed an SVG or MathML element and everything inside one; in HTML it means nothing.
        if (token.selfClosing && (isForeignRoot(tag) || foreign_ > 0)) {
            writeStartTag(name, token, false);
            result_.html.append("</").append(name).append(">");
            return true;
        }
        if (open_.size() >= limits_.maxDepth)
            return false;
        writeStartTag(name, token, token.selfClosing);
        push(std::move(name), tag);
        return true;
    }

    void endTag(const Token &token)
    {
        if (!token.complete)
            return;
        std::string name = lowerAscii(token.name);
        const GumboTag tag = tagOf(name);
        name = boundedName(std::move(name), tag);
        // The parser tells unknown elements apart by nothing, so an unknown end tag closes the
        // innermost unknown element, renamed ones included: one that closes nothing of its name
        // is left out.
        const bool unknown = tag == GUMBO_TAG_UNKNOWN || name != lowerAscii(token.name);
        if (unknown && std::none_of(open_.begin(), open_.end(), [&](const Open &o) { return o.name == name; })) {
            // A '<' of the text before stays text only while no letter follows it.
            if (!result_.html.empty() && result_.html.back() == '<')
                result_.html += "<!---->";
            return;
        }
        result_.html.append("</").append(name).append(">");
        if (!open_.empty() && open_.back().name == name)
            pop();
    }

    // The name the parser is given for an element (other than html, head, body, a void or a raw-text
    // element outside SVG and MathML). A name of the input that already starts with the prefix
    // gets it once more, so that renamedFrom never takes it for a renamed one.
    std::string boundedName(std::string name, GumboTag tag) const
    {
        if (isRenamed(tag) || (isRawText(tag) && foreign_ > 0) ||
            name.compare(0, kRenamedPrefix.size(), kRenamedPrefix) == 0)
            name.insert(0, kRenamedPrefix);
        return name;
    }

    void closeImplied(GumboTag tag)
    {
        const auto topIs = [&](std::initializer_list<GumboTag> tags) {
            return !open_.empty() && isOneOf(open_.back().tag, tags);
        };
        if (closesParagraph(tag) && topIs({GUMBO_TAG_P}))
            pop();
        if (tag == GUMBO_TAG_LI && topIs({GUMBO_TAG_LI}))
            pop();
        else if ((tag == GUMBO_TAG_DD || tag == GUMBO_TAG_DT) && topIs({GUMBO_TAG_DD, GUMBO_TAG_DT}))
            pop();
        else if (isHeading(tag) && !open_.empty() && isHeading(open_.back().tag))
            pop();
        else if ((tag == GUMBO_TAG_OPTION || tag == GUMBO_TAG_OPTGROUP) && topIs({GUMBO_TAG_OPTION}))
            pop();
        else if ((tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) && topIs({GUMBO_TAG_TD, GUMBO_TAG_TH}))
            pop();
        else if (tag == GUMBO_TAG_TR) {
            if (topIs({GUMBO_TAG_TD, GUMBO_TAG_TH}))
                pop();
            if (topIs({GUMBO_TAG_TR}))
                pop();
        }
    }

    void writeStartTag(const std::string &name, const Token &token, bool selfClosing)
    {
        std::string &out = result_.html;
        out.append("<").append(name);
        const std::size_t kept = std::min(token.attributes.size(), kMaxAttributes);
        for (std::size_t i = 0; i < kept; ++i)
            out.append(" ").append(token.attributes[i]);
        // The space keeps the slash out of an unquoted value before it.
        out.append(selfClosing ? " />" : ">");
    }

    void push(std::string name, GumboTag tag)
    {
        foreign_ += isForeignRoot(tag);
        open_.push_back({std::move(name), tag});
    }

    void pop()
    {
        foreign_ -= isForeignRoot(open_.back().tag);
        open_.pop_back();
    }

    std::string_view html_;
    HtmlLimits limits_;
    BoundedHtml result_;
    std::vector<Open> open_;
    int foreign_ = 0;  // renamed svg and math elements open
};

}  // namespace

BoundedHtml boundHtml(std::string_view html, HtmlLimits limits)
{
    const bool tooLong = html.size() > limits.maxBytes;
    if (tooLong)
        html = html.substr(0, sizeCut(html, limits.maxBytes));
    BoundedHtml bounded = Bounder(html, limits).run();
    bounded.cut = bounded.cut || tooLong;
    return bounded;
}

std::string_view renamedFrom(std::string_view boundedTagName)
{
    if (boundedTagName.substr(0, kRenamedPrefix.size()) != kRenamedPrefix)
        return {};
    const std::string_view name = boundedTagName.substr(kRenamedPrefix.size());
    return name.substr(0, kRenamedPrefix.size()) == kRenamedPrefix ? std::string_view() : name;
}

}  // namespace core
