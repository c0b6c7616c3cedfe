#pragma once

#include <string>
#include <string_view>

namespace core {

// The text a chat message body shows as. Bodies are HTML and are sometimes escaped once more
// ("&lt;p&gt;hi&lt;/p&gt;"), so the body's text is parsed as HTML a second time: both forms give
// "hi". Markup such as <br> contributes no text; white space is trimmed at both ends. Past the
// size and depth caps of kHtmlLimits the rest is left out and the text ends in "…".
std::string getHTMLBodyPlainTextFromHTMLDocument(std::string_view html);

}  // namespace core
