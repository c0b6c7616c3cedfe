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
constexpr std::string_view kFormattingPrefix = "x-";

bool isOneOf(GumboTag tag, std::initializer_list<GumboTag> tags)
{
    for (const GumboTag t : tags)
        if (t == tag)
            return true;
    return false;
}

bool isFormatting(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_A, GUMBO_TAG_B, GUMBO_TAG_BIG, GUMBO_TAG_CODE, GUMBO_TAG_EM, GUMBO_TAG_FONT,
                       GUMBO_TAG_I, GUMBO_TAG_NOBR, GUMBO_TAG_S, GUMBO_TAG_SMALL, GUMBO_TAG_STRIKE, GUMBO_TAG_STRONG,
                       GUMBO_TAG_TT, GUMBO_TAG_U});
}

// Opened and closed at once by the parser in HTML (in SVG and MathML they are ordinary elements).
bool isVoid(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_AREA, GUMBO_TAG_BASE, GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND, GUMBO_TAG_BR,
                       GUMBO_TAG_COL, GUMBO_TAG_EMBED, GUMBO_TAG_FRAME, GUMBO_TAG_HR, GUMBO_TAG_IMG, GUMBO_TAG_IMAGE,
                       GUMBO_TAG_INPUT, GUMBO_TAG_ISINDEX, GUMBO_TAG_KEYGEN, GUMBO_TAG_LINK, GUMBO_TAG_META,
                       GUMBO_TAG_MENUITEM, GUMBO_TAG_PARAM, GUMBO_TAG_SOURCE, GUMBO_TAG_TRACK, GUMBO_TAG_WBR});
}

// Their contents are text up to their own end tag.
bool isRawText(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_TITLE, GUMBO_TAG_TEXTAREA, GUMBO_TAG_XMP,
                       GUMBO_TAG_IFRAME, GUMBO_TAG_NOEMBED, GUMBO_TAG_NOFRAMES, GUMBO_TAG_PLAINTEXT});
}

// Inside these the parser may ignore a raw-text start tag (select, frameset) or read it as an
// ordinary element (SVG, MathML), and then parse its contents as markup.
bool turnsRawTextOff(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_SVG, GUMBO_TAG_MATH, GUMBO_TAG_SELECT, GUMBO_TAG_FRAMESET});
}

bool isForeignRoot(GumboTag t)
{
    return t == GUMBO_TAG_SVG || t == GUMBO_TAG_MATH;
}

// Start tags that take the parser out of SVG and MathML into HTML, where a self-closing "/>"
// means nothing and the element stays open.
bool leavesForeign(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_BR, GUMBO_TAG_CENTER, GUMBO_TAG_DD, GUMBO_TAG_DIV, GUMBO_TAG_DL,
                       GUMBO_TAG_DT, GUMBO_TAG_EMBED, GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4,
                       GUMBO_TAG_H5, GUMBO_TAG_H6, GUMBO_TAG_HR, GUMBO_TAG_IMG, GUMBO_TAG_LI, GUMBO_TAG_LISTING,
                       GUMBO_TAG_MENU, GUMBO_TAG_META, GUMBO_TAG_OL, GUMBO_TAG_P, GUMBO_TAG_PRE, GUMBO_TAG_RUBY,
                       GUMBO_TAG_SPAN, GUMBO_TAG_SUB, GUMBO_TAG_SUP, GUMBO_TAG_TABLE, GUMBO_TAG_UL, GUMBO_TAG_VAR});
}

bool isHeading(GumboTag t)
{
    return isOneOf(t, {GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6});
}

// Start tags that close an open paragraph (<form> and <table> only sometimes, so not counted).
bool closesParagraph(GumboTag t)
{
    return isHeading(t) ||
           isOneOf(t, {GUMBO_TAG_ADDRESS, GUMBO_TAG_ARTICLE, GUMBO_TAG_ASIDE, GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_CENTER,
                       GUMBO_TAG_DETAILS, GUMBO_TAG_DIR, GUMBO_TAG_DIV, GUMBO_TAG_DL, GUMBO_TAG_FIELDSET,
                       GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE, GUMBO_TAG_FOOTER, GUMBO_TAG_HEADER, GUMBO_TAG_HGROUP,
                       GUMBO_TAG_MAIN, GUMBO_TAG_MENU, GUMBO_TAG_NAV, GUMBO_TAG_OL, GUMBO_TAG_P, GUMBO_TAG_SECTION,
                       GUMBO_TAG_SUMMARY, GUMBO_TAG_UL, GUMBO_TAG_PRE, GUMBO_TAG_LISTING, GUMBO_TAG_LI, GUMBO_TAG_DD,
                       GUMBO_TAG_DT, GUMBO_TAG_PLAINTEXT, GUMBO_TAG_XMP, GUMBO_TAG_HR});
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

// Writes the bounded document while it keeps a stack of the elements the parser will have open.
// The stack is never shallower than the parser's (give or take the tbody and tr it adds to a
// table): an end tag closes only the element on top when it has that name, and a start tag closes
// only what it is sure to close (an open paragraph, list item, definition, option, heading, table
// cell or row on top). Where the parser closes more, the stack keeps what it would have closed;
// that only makes the depth cap come sooner for such markup.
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
        GumboTag tag;
    };

    // False when the element would pass the depth cap.
    bool startTag(const Token &token, html::Scanner &scanner)
    {
        if (!token.complete)
            return true;
        std::string name = lowerAscii(token.name);
        GumboTag tag = tagOf(name);
        if (tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_HEAD || tag == GUMBO_TAG_BODY) {
            result_.html.append("<").append(name).append(">");
            return true;
        }
        if (isFormatting(tag)) {
            name.insert(0, kFormattingPrefix);
            tag = GUMBO_TAG_UNKNOWN;
        }
        closeImplied(tag);
        const bool inForeign = foreign_ > 0;
        if (isVoid(tag) && (!inForeign || token.selfClosing)) {
            writeStartTag(name, token, token.selfClosing);
            return true;
        }
        if (isRawText(tag) && rawTextOff_ == 0) {
            writeStartTag(name, token, token.selfClosing);
            if (tag == GUMBO_TAG_PLAINTEXT) {
                result_.html += scanner.rest();
                return true;
            }
            result_.html += scanner.rawText(name);
            if (!scanner.atEnd() && scanner.next().complete)
                result_.html.append("</").append(name).append(">");
            return true;
        }
        if (isForeignRoot(tag) && token.selfClosing) {
            writeStartTag(name, token, true);
            return true;
        }
        if (inForeign && token.selfClosing && !leavesForeign(tag)) {
            // Closed by "/>" in SVG and MathML but left open in HTML, and which one applies here
            // is not known: written open and closed, it is closed in both.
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
        if (isFormatting(tagOf(name)))
            name.insert(0, kFormattingPrefix);
        result_.html.append("</").append(name).append(">");
        if (!open_.empty() && open_.back().name == name)
            pop();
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
        rawTextOff_ += turnsRawTextOff(tag);
        open_.push_back({std::move(name), tag});
    }

    void pop()
    {
        foreign_ -= isForeignRoot(open_.back().tag);
        rawTextOff_ -= turnsRawTextOff(open_.back().tag);
        open_.pop_back();
    }

    std::string_view html_;
    HtmlLimits limits_;
    BoundedHtml result_;
    std::vector<Open> open_;
    int foreign_ = 0;     // svg and math elements open
    int rawTextOff_ = 0;  // elements open inside which raw-text start tags may be markup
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

std::string_view formattingNameOf(std::string_view boundedTagName)
{
    if (boundedTagName.substr(0, kFormattingPrefix.size()) != kFormattingPrefix)
        return {};
    const std::string_view name = boundedTagName.substr(kFormattingPrefix.size());
    return isFormatting(tagOf(lowerAscii(name))) ? name : std::string_view();
}

}  // namespace core
