// Server answers are untrusted input: no body may crash a decode, and whatever decodes must
// encode and decode again to the same thing.

#include "core/date_time.h"
#include "core/html_text.h"
#include "model/registry.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto models = model::allModels();
    const std::size_t choice = data[0] % (models.size() + 2);
    const std::string_view input(reinterpret_cast<const char *>(data + 1), size - 1);

    if (choice == models.size()) {
        (void)core::getHTMLBodyPlainTextFromHTMLDocument(input);
        return 0;
    }
    if (choice == models.size() + 1) {
        if (auto dt = core::parseDateTime(input)) {
            if (core::parseDateTime(core::toIso(*dt)) != dt)
                std::abort();
        }
        return 0;
    }
    const auto &entry = models[choice];
    auto first = entry.roundTrip(input);
    if (first) {
        auto second = entry.roundTrip(first->dump());
        if (!second || second->dump() != first->dump())
            std::abort();
    }
    return 0;
}
