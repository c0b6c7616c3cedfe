/*
 * Maps the envelope and a flat list of services to JSON keys, with no paging record around the
 * list.
 */
#pragma once

// Records of the member's own services.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace my_services_model {

struct Service {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    // Text, not a number: compared as strings, "900" sorts after "1000", so convert before
    // ordering or adding.
    std::optional<std::string> price;
    std::optional<std::string> first_image;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("price", price);
        f("first_image", first_image);
    }
};

struct MySerivicesModel : model::ResponseEnvelope {
    // An empty optional and an empty vector are different states; test the optional first.
    std::optional<std::vector<Service>> services;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("services", services);
    }
};

core::Decoded<MySerivicesModel> mySerivicesModelFromJson(std::string_view body);
using core::toJson;

}  // namespace my_services_model
