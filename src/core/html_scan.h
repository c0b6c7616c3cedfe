#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace core::html {

// One token of HTML as the HTML tokenizer splits a document in its data state. Text keeps its
// character references undecoded; comments, doctypes and bogus comments are Other.
struct Token {
    enum Kind { Text, StartTag, EndTag, Other };
    Kind kind = Text;
    std::string_view raw;                      // the bytes of the whole token
    std::string_view name;                     // a tag's name as written
    std::vector<std::string_view> attributes;  // each as written: name, or name=value with its quotes
    bool selfClosing = false;
    bool complete = true;  // false when the input ended inside a tag or a comment
};

// Splits HTML into tokens with the tokenizer's rules for where a tag, a comment and a quoted
// attribute value end, so that what it calls one tag is one tag to the parser too.
class Scanner {
public:
    explicit Scanner(std::string_view input) : in_(input) {}

    bool atEnd() const { return pos_ >= in_.size(); }
    // The next token; call only when not atEnd().
    const Token &next();
    // The contents of a raw-text element whose start tag was just read (script, style, title,
    // textarea, …), named in lower case: everything up to the end tag that closes it, or to the end
    // of the input.
    std::string_view rawText(std::string_view elementName);
    // Everything left, as text (after <plaintext>).
    std::string_view rest();

private:
    void readTag(std::size_t nameBegin);
    void readOther(std::size_t bodyBegin, bool comment);
    bool endTagAt(std::size_t i, std::string_view name) const;
    std::size_t scriptEnd() const;

    std::string_view in_;
    std::size_t pos_ = 0;
    Token token_;
};

}  // namespace core::html
