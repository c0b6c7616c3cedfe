// A description is untrusted input: no description may crash the sanitiser or make it slow (the
// runner gives each input a time limit), the only markup in its result is the text-level tags it
// keeps, without attributes, and the pre-scan's count of open elements holds
// (bounded_parse_check.h).

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bounded_parse_check.h"
#include "core/rich_text.h"

namespace {

// Whether every '<' in html starts one of the kept tags and every '>' ends one.
bool onlyKeptTags(const std::string &html)
{
    static constexpr std::string_view kept[] = {"p",  "br", "b",  "strong", "i",  "em", "u",  "ul",
                                                "ol", "li", "h1", "h2",     "h3", "h4", "h5", "h6"};
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '>')
            return false;
        if (html[i] != '<')
            continue;
        const std::size_t close = html.find('>', i);
        if (close == std::string::npos)
            return false;
        std::string_view tag(html.data() + i + 1, close - i - 1);
        if (!tag.empty() && tag[0] == '/')
            tag.remove_prefix(1);
        bool known = false;
        for (const std::string_view k : kept)
            known = known || tag == k;
        if (!known)
            return false;
        i = close;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    if (!onlyKeptTags(core::safeRichText(input)))
        std::abort();
    fuzz_html::checkBoundedParse(input);
    return 0;
}
