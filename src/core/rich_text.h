#pragma once

#include <string>
#include <string_view>

namespace core {

// Server HTML reduced to what a description may show: paragraphs, breaks, bold, italic, underline,
// lists and headings, without any attribute. Pictures, scripts, styles, frames, forms and media go
// with their contents; a link shows its text but is no longer a link. Text is escaped again, so the
// result can be handed to a rich-text view that then fetches nothing and runs nothing. Past the
// size and depth caps of kHtmlLimits the rest is left out and the result ends in "…".
std::string safeRichText(std::string_view html);

}  // namespace core
