#pragma once

// Every model file by name, each with its top-level decode, for tools that pick a model at run
// time (the decode tool, the fuzzer).

#include "core/decoded.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace model {

struct ModelEntry {
    std::string_view name;     // the model file's name, e.g. "my_order_model"
    std::string_view decoder;  // its top-level function, e.g. "myOrderModelFromJson"
    // Decodes a body and encodes the record back.
    core::Decoded<nlohmann::json> (*roundTrip)(std::string_view body);
    // Decodes a body and works out every value's text as pages show it: the total size, or nothing
    // when the body does not decode.
    std::optional<std::size_t> (*showAll)(std::string_view body);
};

std::span<const ModelEntry> allModels();
const ModelEntry *findModel(std::string_view name);

}  // namespace model
