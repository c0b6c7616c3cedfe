// A message body is untrusted input: no body may crash the plain-text rule or make it slow (the
// runner gives each input a time limit), its result is valid UTF-8, and the pre-scan's count of
// open elements holds (bounded_parse_check.h).

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bounded_parse_check.h"
#include "core/html_text.h"

namespace {

bool validUtf8(const std::string &s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t len = b < 0x80             ? 1
                                : (b & 0xE0) == 0xC0 ? 2
                                : (b & 0xF0) == 0xE0 ? 3
                                : (b & 0xF8) == 0xF0 ? 4
                                                     : 0;
        if (len == 0 || i + len > s.size())
            return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    if (!validUtf8(core::getHTMLBodyPlainTextFromHTMLDocument(input)))
        std::abort();
    fuzz_html::checkBoundedParse(input);
    return 0;
}
