/*
 * Cuts HTML into tokens that are views into the input, with nothing copied or decoded. One
 * position moves forward through the text: next() judges from the characters after a '<' whether
 * markup begins, and readTag() or readOther() then fills the token and moves the position past it.
 * Raw-text elements follow other rules, so the caller has to use rawText() straight after such a
 * start tag; it stops in front of the end tag, which next() then returns. The input must outlive
 * the scanner and its tokens.
 */
#include "core/html_scan.h"

namespace core::html {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

// Reuses one token for every call, so the returned reference shows new contents after the next
// call; copy what must last.
const Token &Scanner::next()
{
    const std::size_t n = in_.size();
    const std::size_t begin = pos_;
    token_.kind = Token::Text;
    token_.name = {};
    token_.attributes.clear();
    token_.selfClosing = false;
    token_.complete = true;

    // Whether a '<' at i opens a tag, an end tag, a comment or a declaration rather than being text.
    const auto opensMarkup = [&](std::size_t i) {
        // A '<' before a space or digit, or at the end of the input, is plain text, and so is a
        // final "</".
        if (in_[i] != '<' || i + 1 >= n)
            return false;
        const char c = in_[i + 1];
        return isAlpha(c) || c == '!' || c == '?' || (c == '/' && i + 2 < n);
    };

    if (opensMarkup(pos_)) {
        const char c = in_[pos_ + 1];
        if (isAlpha(c)) {
            token_.kind = Token::StartTag;
            readTag(pos_ + 1);
        } else if (c == '/' && isAlpha(in_[pos_ + 2])) {
            token_.kind = Token::EndTag;
            readTag(pos_ + 2);
        } else if (c == '/' && in_[pos_ + 2] == '>') {
            token_.kind = Token::Other;  // "</>" is dropped by the tokenizer
            pos_ += 3;
        } else if (c == '!' && in_.substr(pos_ + 2, 2) == "--") {
            readOther(pos_ + 4, true);
        } else {
            readOther(pos_ + 2, false);  // a declaration, "<?…>" or "</…>": up to the next '>'
        }
        token_.raw = in_.substr(begin, pos_ - begin);
        return token_;
    }

    // The character at pos_ is already known to be text, even if it is '<', so the search starts
    // one further on and each token has at least one byte. In "a < b<i>" the '<' at 2 is passed
    // over and the one at 5 ends the text "a < b".
    std::size_t i = pos_ + 1;
    while (i < n) {
        i = in_.find('<', i);
        if (i == std::string_view::npos) {
            i = n;
            break;
        }
        if (opensMarkup(i))
            break;
        ++i;
    }
    pos_ = i;
    token_.raw = in_.substr(begin, pos_ - begin);
    return token_;
}

// Reads a tag from its name on, leaving pos_ behind the closing '>'. A '>' inside a quoted value
// does not end the tag: `<a t="x>y" b>` gives the attributes `t="x>y"` and `b`.
void Scanner::readTag(std::size_t nameBegin)
{
    const std::size_t n = in_.size();
    std::size_t i = nameBegin;
    while (i < n && !isSpace(in_[i]) && in_[i] != '/' && in_[i] != '>')
        ++i;
    token_.name = in_.substr(nameBegin, i - nameBegin);
    for (;;) {
        while (i < n && isSpace(in_[i]))
            ++i;
        if (i >= n)
            break;
        if (in_[i] == '>') {
            pos_ = i + 1;
            return;
        }
        if (in_[i] == '/') {
            // Only a '/' directly before '>' makes the tag self-closing; elsewhere it just
            // separates attributes.
            ++i;
            if (i < n && in_[i] == '>') {
                token_.selfClosing = true;
                pos_ = i + 1;
                return;
            }
            continue;
        }
        // An attribute's name starts with any other character, '=' included.
        const std::size_t name = i++;
        while (i < n && !isSpace(in_[i]) && in_[i] != '/' && in_[i] != '>' && in_[i] != '=')
            ++i;
        // White space may stand on both sides of '=', so look past it before deciding that the
        // attribute has no value.
        std::size_t j = i;
        while (j < n && isSpace(in_[j]))
            ++j;
        if (j < n && in_[j] == '=') {
            ++j;
            while (j < n && isSpace(in_[j]))
                ++j;
            if (j >= n)
                break;
            if (in_[j] == '"' || in_[j] == '\'') {
                const std::size_t close = in_.find(in_[j], j + 1);
                // Without its closing quote the value swallows the rest of the input, so the tag
                // never ends.
                if (close == std::string_view::npos)
                    break;
                j = close + 1;
            } else {
                // A '/' belongs to an unquoted value: `<a href=/x/>` has the value "/x/" and is
                // not self-closing.
                while (j < n && !isSpace(in_[j]) && in_[j] != '>')
                    ++j;
            }
            token_.attributes.push_back(in_.substr(name, j - name));
        } else {
            token_.attributes.push_back(in_.substr(name, i - name));
        }
        i = j;
    }
    token_.complete = false;  // the input ended inside the tag, which the parser then drops
    pos_ = n;
}

// Moves pos_ past a comment or a bogus one. bodyBegin is the first position after the opening
// characters, so for "<!--" the dashes of the opening are already behind it.
void Scanner::readOther(std::size_t bodyBegin, bool comment)
{
    const std::size_t n = in_.size();
    token_.kind = Token::Other;
    if (!comment) {
        const std::size_t close = in_.find('>', bodyBegin);
        pos_ = close == std::string_view::npos ? n : close + 1;
        token_.complete = close != std::string_view::npos;
        return;
    }
    // "<!-->" and "<!--->" are whole comments; otherwise one ends at "--" (more dashes allowed)
    // followed by ">" or "!>".
    if (bodyBegin < n && in_[bodyBegin] == '>') {
        pos_ = bodyBegin + 1;
        return;
    }
    if (in_.substr(bodyBegin, 2) == "->") {
        pos_ = bodyBegin + 2;
        return;
    }
    // In "<!-- a -- b --->" the first run of dashes is followed by a space and skipped; the second
    // has three dashes, then '>', and ends the comment.
    std::size_t p = bodyBegin;
    for (;;) {
        const std::size_t dashes = in_.find("--", p);
        if (dashes == std::string_view::npos)
            break;
        std::size_t m = dashes + 2;
        while (m < n && in_[m] == '-')
            ++m;
        if (m < n && in_[m] == '>') {
            pos_ = m + 1;
            return;
        }
        if (m + 1 < n && in_[m] == '!' && in_[m + 1] == '>') {
            pos_ = m + 2;
            return;
        }
        p = m;  // no ending starts inside that run of dashes
    }
    token_.complete = false;
    pos_ = n;
}

// Whether in_ at i holds "</name" (any case) followed by white space, '/' or '>'.
bool Scanner::endTagAt(std::size_t i, std::string_view name) const
{
    // Testing this bound first keeps the reads below inside the input. It also means that "</name"
    // as the very last bytes is no end tag, as the character after the name is missing.
    const std::size_t after = i + 2 + name.size();
    return after < in_.size() && in_[i] == '<' && in_[i + 1] == '/' &&
           sameIgnoringCase(in_.substr(i + 2, name.size()), name) &&
           (isSpace(in_[after]) || in_[after] == '/' || in_[after] == '>');
}

// Leaves pos_ on the '<' of the end tag. After "<style>", the input "a</b></style>" gives "a</b>",
// because "</b" does not match the name. The name is compared exactly with "script", so another
// case would miss the script rules.
std::string_view Scanner::rawText(std::string_view elementName)
{
    const std::size_t begin = pos_;
    std::size_t end = elementName == "script" ? scriptEnd() : std::string_view::npos;
    if (elementName != "script") {
        for (std::size_t p = in_.find("</", pos_); p != std::string_view::npos; p = in_.find("</", p + 2)) {
            if (endTagAt(p, elementName)) {
                end = p;
                break;
            }
        }
    }
    pos_ = end == std::string_view::npos ? in_.size() : end;
    return in_.substr(begin, pos_ - begin);
}

// A script ends at "</script" unless it is inside "<!--" and "<script" there, as the
// tokenizer's escaped and double-escaped script states have it.
std::size_t Scanner::scriptEnd() const
{
    // For `<!--<script></script>--></script>` the state goes Escaped at 0, DoubleEscaped at 4,
    // Escaped again at 12 and Data at 23, so the end tag found is the one at 24.
    enum { Data, Escaped, DoubleEscaped } state = Data;
    const std::size_t n = in_.size();
    const auto scriptTagAt = [&](std::size_t i) {  // "script" then white space, '/' or '>'
        return i + 6 < n && sameIgnoringCase(in_.substr(i, 6), "script") &&
               (isSpace(in_[i + 6]) || in_[i + 6] == '/' || in_[i + 6] == '>');
    };
    int dashes = 0;
    for (std::size_t i = pos_; i < n;) {
        const char c = in_[i];
        if (state != Data && c == '-') {
            ++dashes;
            ++i;
            continue;
        }
        if (state != Data && c == '>' && dashes >= 2) {
            state = Data;
            dashes = 0;
            ++i;
            continue;
        }
        // Any other character breaks the run, so only dashes directly before '>' leave the escaped
        // states.
        dashes = 0;
        if (c != '<') {
            ++i;
            continue;
        }
        // Plain "<!--" does not hide an end tag; only the double-escaped state does.
        if (state != DoubleEscaped && endTagAt(i, "script"))
            return i;
        if (state == Data && in_.substr(i, 4) == "<!--") {
            state = Escaped;
            // The opening's own dashes count towards the closing ones, so "<!-->" returns to Data
            // at once.
            dashes = 2;
            i += 4;
        } else if (state == Escaped && scriptTagAt(i + 1)) {
            state = DoubleEscaped;
            // Steps over "<script" but not the delimiter after it, which the loop then reads as an
            // ordinary character.
            i += 7;
        } else if (state == DoubleEscaped && i + 1 < n && in_[i + 1] == '/' && scriptTagAt(i + 2)) {
            state = Escaped;
            i += 8;
        } else {
            ++i;
        }
    }
    return std::string_view::npos;
}

std::string_view Scanner::rest()
{
    const std::size_t begin = pos_;
    pos_ = in_.size();
    return in_.substr(begin);
}

}  // namespace core::html
