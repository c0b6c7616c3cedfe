// No answer of any nesting or width may crash a page: every model's decode, then the text of every value
// the way the screens show it. The mutated bytes stay small (libFuzzer's length limit), so the harness
// grows them: the first "[]" or "{}" of the body becomes that many levels of arrays and objects around
// a list of that many elements, up to tens of thousands of each.
//
// Input: [model][depth high][depth low][width][body...]

#include "model/registry.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string grow(std::string body, std::size_t depth, std::size_t width)
{
    const auto at = std::min(body.find("[]"), body.find("{}"));
    if (at == std::string::npos)
        return body;
    std::string value;
    value.reserve(depth * 6 + width * 2);
    // Objects and arrays in turn, as a record that nests lists of records would.
    for (std::size_t i = 0; i < depth; ++i)
        value += i % 2 ? "{\"k\":" : "[";
    value += "[0";
    for (std::size_t i = 1; i < width; ++i)
        value += ",0";
    value += "]";
    for (std::size_t i = depth; i-- > 0;)
        value += i % 2 ? "}" : "]";
    body.replace(at, 2, value);
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    const auto models = model::allModels();
    const auto &entry = models[data[0] % models.size()];
    const std::size_t depth = std::size_t(data[1]) << 8 | data[2];  // up to 65,535 levels
    const std::size_t width = std::size_t(data[3]) * 64;            // up to 16,320 elements
    const std::string body = grow(std::string(reinterpret_cast<const char *>(data + 4), size - 4), depth, width);
    // Every value that decodes is shown, and a record that decodes is encoded again.
    (void)entry.showAll(body);
    if (auto json = entry.roundTrip(body))
        (void)json->dump();
    return 0;
}
